/*
 * Builds the settings dialog, which edits the company name, address and logo path. The Browse
 * button fills the read-only logo box from a file dialog. It also loads logo pictures: LoadPicture
 * sends data that starts like JPEG to DecodeJpeg and everything else to Qt. DecodeJpeg drives
 * libjpeg through StartJpeg and then ReadJpegLines. Each of the two sets its own setjmp, because
 * libjpeg's error exit longjmps back into the phase that is still running. A memory source serves
 * the whole buffer at once.
 */
#include "SettingUnit.h"

#include "widgets/controls.h"

#include "widgets/conventions.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include <csetjmp>
#include <cstdio>
#include <cstring>

extern "C" {
#include <jpeglib.h>
#include <jerror.h>
}

// ---- The settings dialog ------------------------------------------------------------

TSettingDlg::TSettingDlg(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("SettingDlg"));
    setWindowTitle(QStringLiteral("Setting"));

    auto* grid = new QGridLayout(this);
    // Each call adds a caption in column 0 and a line edit in column 1 of the given row.
    auto field = [this, grid](QLineEdit*& edit, const char* name, const char* caption, int row) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromUtf8(name));
        // 255 characters matches the settings file's short strings.
        edit->setMaxLength(255);
        edit->setMinimumWidth(320);
        grid->addWidget(edit, row, 1);
    };
    field(Company, "Company", "Company", 0);
    field(Address, "Address", "Address", 1);
    field(CompanyLogo, "CompanyLogo", "Company logo", 2);
    // The logo path is set only by Button1Click, so it is read-only and takes no focus.
    SetReadOnlyField(CompanyLogo);
    CompanyLogo->setFocusPolicy(Qt::NoFocus);

    Button1 = new QPushButton(QStringLiteral("Browse ..."), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Not an auto-default, so Enter in a line edit triggers the dialog's default button rather
    // than Browse.
    Button1->setAutoDefault(false);
    grid->addWidget(Button1, 2, 2);

    QHBoxLayout* buttons = NewOkCancelRow(this, OKBtn, CancelBtn);
    grid->addLayout(buttons, 3, 0, 1, 3);
    // The layout fixes the dialog at its size hint, so the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize); // a fixed dialog border

    OpenPictureDialog = new QFileDialog(this, QStringLiteral("Select compant logo"));
    OpenPictureDialog->setObjectName(QStringLiteral("OpenPictureDialog"));
    OpenPictureDialog->setOption(QFileDialog::DontUseNativeDialog);
    OpenPictureDialog->setFileMode(QFileDialog::ExistingFile);
    OpenPictureDialog->setAcceptMode(QFileDialog::AcceptOpen);
    OpenPictureDialog->setDefaultSuffix(QStringLiteral("bmp"));
    OpenPictureDialog->setNameFilters({QStringLiteral("All pictures (*.jpg *.jpeg *.bmp *.ico *.png *.gif)"),
                                       QStringLiteral("JPEG Image File (*.jpg *.jpeg)"),
                                       QStringLiteral("Bitmaps (*.bmp)"), QStringLiteral("Icons (*.ico)")});

    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button1, &QPushButton::clicked, this, &TSettingDlg::Button1Click);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void TSettingDlg::Button1Click()
{
    // Cancelling the file dialog leaves the logo path as it was.
    if (OpenPictureDialog->exec() != QDialog::Accepted)
        return;
    const QStringList files = OpenPictureDialog->selectedFiles();
    if (!files.isEmpty())
        CompanyLogo->setText(QFileInfo(files.first()).absoluteFilePath());
}

// ---- Pictures -----------------------------------------------------------------------
//
// JPEG through the IJG libjpeg 6b interface: a memory source manager, errors
// returned by longjmp to the phase that was running. The decoder's state is a
// plain C struct; no C++ object lives in a frame that a longjmp can leave.

namespace {

struct TJpegError {
    // Pub comes first, so the err pointer libjpeg holds can be cast back to the whole struct in
    // JpegErrorExit.
    jpeg_error_mgr Pub;
    std::jmp_buf Jump;
};

struct TMemorySource {
    // Pub comes first, so info->src points at the whole struct, whose Data and Size start the
    // buffer.
    jpeg_source_mgr Pub;
    const JOCTET* Data;
    std::size_t Size;
};

// One block so that a single heap object, zeroed once, holds all of libjpeg's state.
struct TJpegDecoder {
    jpeg_decompress_struct Info;
    TJpegError Error;
    TMemorySource Source;
};

// Served after the data runs out, so the decoder meets an end-of-image marker rather than more
// reads.
const JOCTET FakeEoi[2] = {0xFF, JPEG_EOI};

extern "C" void JpegErrorExit(j_common_ptr info)
{
    // libjpeg requires error_exit not to return; this jumps to the setjmp of whichever phase is
    // running.
    std::longjmp(reinterpret_cast<TJpegError*>(info->err)->Jump, 1);
}

// Warnings and errors print nothing; a fault shows only as a null image.
extern "C" void JpegQuietMessage(j_common_ptr) {}

extern "C" void SourceInit(j_decompress_ptr) {}

// All the data was given at the start: past its end the stream is closed with
// an end-of-image marker, as a truncated file reads.
extern "C" boolean SourceFill(j_decompress_ptr info)
{
    // Records a premature-end warning before ending the stream.
    WARNMS(info, JWRN_JPEG_EOF);
    info->src->next_input_byte = FakeEoi;
    info->src->bytes_in_buffer = sizeof FakeEoi;
    return TRUE;
}

extern "C" void SourceSkip(j_decompress_ptr info, long count)
{
    if (count <= 0)
        return;
    jpeg_source_mgr* src = info->src;
    // A skip reaching past the buffer ends the stream, as in a truncated file.
    if (static_cast<unsigned long>(count) >= src->bytes_in_buffer) {
        SourceFill(info);
        return;
    }
    src->next_input_byte += count;
    src->bytes_in_buffer -= static_cast<std::size_t>(count);
}

extern "C" void SourceTerm(j_decompress_ptr) {}

// Reads the header and starts the decompression. False on a fault.
bool StartJpeg(TJpegDecoder* d)
{
    d->Info.err = jpeg_std_error(&d->Error.Pub);
    d->Error.Pub.error_exit = JpegErrorExit;
    d->Error.Pub.output_message = JpegQuietMessage;
    // A fault anywhere below, jpeg_create_decompress included, returns here with false.
    if (setjmp(d->Error.Jump))
        return false;
    jpeg_create_decompress(&d->Info);
    d->Source.Pub.init_source = SourceInit;
    d->Source.Pub.fill_input_buffer = SourceFill;
    d->Source.Pub.skip_input_data = SourceSkip;
    d->Source.Pub.resync_to_restart = jpeg_resync_to_restart;
    d->Source.Pub.term_source = SourceTerm;
    d->Source.Pub.next_input_byte = d->Source.Data;
    d->Source.Pub.bytes_in_buffer = d->Source.Size;
    d->Info.src = &d->Source.Pub;
    jpeg_read_header(&d->Info, TRUE);
    // Grayscale stays grayscale, CMYK and YCCK decode to CMYK, and everything else decodes to RGB.
    // The output components then pick the QImage format.
    switch (d->Info.jpeg_color_space) {
    case JCS_GRAYSCALE:
        d->Info.out_color_space = JCS_GRAYSCALE;
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        d->Info.out_color_space = JCS_CMYK;
        break;
    default:
        d->Info.out_color_space = JCS_RGB;
        break;
    }
    // Only after this are output_width, output_height and output_components set.
    jpeg_start_decompress(&d->Info);
    return true;
}

// Reads every scan line into the rows of a picture. False on a fault.
bool ReadJpegLines(TJpegDecoder* d, unsigned char* bits, std::size_t bytesPerLine)
{
    // StartJpeg's frame has returned, so this phase needs its own jump target.
    if (setjmp(d->Error.Jump))
        return false;
    while (d->Info.output_scanline < d->Info.output_height) {
        // Each scan line goes to the start of its image row; any row padding past width times
        // components is left alone.
        JSAMPROW row = bits + static_cast<std::size_t>(d->Info.output_scanline) * bytesPerLine;
        if (jpeg_read_scanlines(&d->Info, &row, 1) != 1)
            return false;
    }
    jpeg_finish_decompress(&d->Info);
    return true;
}

// Largest picture side accepted, in pixels.
constexpr JDIMENSION MaxPictureSide = 16384;

} // namespace

QImage DecodeJpeg(const QByteArray& data)
{
    TJpegDecoder* d = new TJpegDecoder;
    // Zeroing leaves libjpeg's pointers null, so the single jpeg_destroy_decompress below also
    // serves the path where creation never ran.
    std::memset(d, 0, sizeof *d);
    d->Source.Data = reinterpret_cast<const JOCTET*>(data.constData());
    d->Source.Size = static_cast<std::size_t>(data.size());

    QImage image;
    // Data under 2 bytes is not decoded at all.
    if (data.size() >= 2 && StartJpeg(d)) {
        const JDIMENSION width = d->Info.output_width;
        const JDIMENSION height = d->Info.output_height;
        const int components = d->Info.output_components;
        QImage::Format format = QImage::Format_Invalid;
        if (components == 1)
            format = QImage::Format_Grayscale8;
        else if (components == 3)
            format = QImage::Format_RGB888;
        else if (components == 4)
            format = QImage::Format_RGB32;
        if (format != QImage::Format_Invalid && width > 0 && height > 0 && width <= MaxPictureSide
            && height <= MaxPictureSide)
            image = QImage(static_cast<int>(width), static_cast<int>(height), format);
        // A failed read discards the partly filled image.
        if (!image.isNull()
            && !ReadJpegLines(d, image.bits(), static_cast<std::size_t>(image.bytesPerLine())))
            image = QImage();
        if (!image.isNull() && components == 4) {
            // CMYK, stored inverted when an Adobe marker says so.
            const bool inverted = d->Info.saw_Adobe_marker;
            for (int y = 0; y < image.height(); ++y) {
                uchar* line = image.scanLine(y);
                auto* pixel = reinterpret_cast<QRgb*>(line);
                for (int x = 0; x < image.width(); ++x) {
                    // All four bytes of a pixel are read before that same pixel is written, so the
                    // conversion can work in place.
                    int c = line[4 * x], m = line[4 * x + 1], yy = line[4 * x + 2], k = line[4 * x + 3];
                    if (!inverted) {
                        c = 255 - c;
                        m = 255 - m;
                        yy = 255 - yy;
                        k = 255 - k;
                    }
                    // Example: without an Adobe marker, raw 0, 0, 0, 0 becomes 255 each after
                    // inversion and gives white.
                    pixel[x] = qRgb(c * k / 255, m * k / 255, yy * k / 255);
                }
            }
        }
    }
    // Runs on every path, including data under 2 bytes and images rejected for size or format.
    jpeg_destroy_decompress(&d->Info);
    delete d;
    return image;
}

QImage LoadPicture(const QString& fileName)
{
    QFile file(fileName);
    // An unreadable file gives a null image.
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const QByteArray data = file.readAll();
    // JPEG streams start with a start-of-image marker.
    if (data.size() >= 3 && static_cast<uchar>(data[0]) == 0xFF && static_cast<uchar>(data[1]) == 0xD8
        && static_cast<uchar>(data[2]) == 0xFF)
        return DecodeJpeg(data);
    // Qt guesses the format from the data itself, whatever the file's suffix.
    return QImage::fromData(data);
}
