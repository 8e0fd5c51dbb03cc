// The settings: the dialog TSettingDlg that edits the company data printed on
// the report (name, address, logo picture), the picture loader used for the
// logo, and the settings record's file format.
//
// Settings file "Zorvane.Cfg": exactly one record of SettingsRecSize (820)
// bytes at position 0, no header; integers little-endian; strings are short
// strings of 255 single-byte (Latin-1) characters, one length byte first.
//
//   offset size field
//        0   18 OutUnitSel        default output units (raw unit selection)
//       18   18 InUnitSel         default input units
//       36  256 Company           company name, report page header
//      292  256 Address           company address, report footer
//      548  256 CompanyLogo       full path of the logo picture
//      804    1 ShowTools         tools panel shown (0/1)
//      805    1 ShowSummaryWindow summary panel shown
//      806    1 ShowSpeedBar      tool bar shown
//      807    1 ShowStatusBar     status bar shown
//      808    4 AccurBarPos       accuracy slider (signed 32-bit)
//      812    4 TToleranceBarPos  temperature-tolerance slider
//      816    4 QToleranceBarPos  capacity-tolerance slider
#pragma once

#include "records.h"

#include <QDialog>
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;

class TSettingDlg : public QDialog {
    Q_OBJECT
public:
    explicit TSettingDlg(QWidget* owner = nullptr);

    QLineEdit* Company = nullptr;
    QLineEdit* Address = nullptr;
    // The logo picture's full path; chosen with Browse, not typed.
    QLineEdit* CompanyLogo = nullptr;
    QPushButton* Button1 = nullptr; // "Browse ..."
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QFileDialog* OpenPictureDialog = nullptr;

    // Runs the picture dialog; a picked file's full path goes into CompanyLogo.
    void Button1Click();
};

// ---- Pictures -------------------------------------------------------------------
// A picture file: JPEG decoded by libjpeg, other formats (bitmaps, icons, PNG,
// GIF) by Qt. A null image when the file cannot be read or decoded.
QImage LoadPicture(const QString& fileName);
// JPEG data (a JFIF / EXIF stream) decoded by libjpeg: grayscale, RGB and CMYK
// pictures. A null image when the data is not a JPEG picture.
QImage DecodeJpeg(const QByteArray& data);

// ---- The settings record and its file ---------------------------------------------
// The record as the file holds it: SettingsRecSize bytes.
std::vector<uint8_t> EncodeSettingsRec(const TSettingsRec& rec);
// Reads a record from the first SettingsRecSize bytes of data. False, and rec
// unchanged, when there is no whole record. A field that cannot be used (a
// string whose length byte passes its field) keeps its value in rec.
bool DecodeSettingsRec(const uint8_t* data, std::size_t size, TSettingsRec& rec);
// Writes the record whole to the file: a new file is written beside it and
// replaces it only when complete, so an interrupted write leaves the old file
// as it was. False when the file could not be written.
bool WriteSettingsFile(const QString& fileName, const TSettingsRec& rec);
