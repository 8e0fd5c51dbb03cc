/*
 * Paints one report page from a TReportPage. DrawReport maps layout units onto the device's pixels
 * and centres the page across the paper. DrawReportPage then walks the bands, drawing each band's
 * rules and then its labels, with coordinates taken relative to the band. DrawLabel sends each
 * label to a picture, a dotted caption, wrapped notes or a single line of text. RenderReportImage
 * and SetReportPage only prepare a device for DrawReport. All text uses ReportFont, whose
 * unhinted, unkerned metrics let measured widths add up the same way on every device.
 */
#include "ReportRenderer.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>
#include <algorithm>

QFont ReportFont(TReportFont kind)
{
    // Debian carries no Arial; Liberation Sans has its widths.
    static const bool substituted = [] {
        // The substitution is process-wide, so the static initialiser runs it only on the first
        // call.
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)substituted;
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without kerning a string's advance is the sum of its characters' advances, which
    // DrawCaption's dot grid relies on.
    font.setKerning(false);
    // Size in layout units (8 pt is 10.7), bold, italic; in TReportFont order.
    struct TFontKind {
        int Size;
        bool Bold;
        bool Italic;
    };
    static const TFontKind kinds[] = {{11, false, false}, {11, true, false}, {19, true, false}, {9, false, true},
                                      {11, false, true}};
    // kind indexes the table directly, so the five entries must keep TReportFont's order.
    const TFontKind& k = kinds[kind];
    // A pixel size, not a point size, because the painter is already scaled to layout units.
    font.setPixelSize(k.Size);
    font.setBold(k.Bold);
    font.setItalic(k.Italic);
    return font;
}

namespace {

QString LabelText(const TReportLabel& label, const TReportPage& page)
{
    switch (label.Kind) {
    case lkDate:
        // Date and time labels show page.Produced in the current locale's short format; every
        // other kind shows its own Text.
        return QLocale().toString(page.Produced.date(), QLocale::ShortFormat);
    case lkTime:
        return QLocale().toString(page.Produced.time(), QLocale::ShortFormat);
    default:
        return label.Text;
    }
}

// A caption: its words, then dots spaced as in " . . ." up to a little short
// of the label's right edge. The dots sit on a grid counted from that edge, so
// the leaders of captions sharing a right edge line up from row to row.
void DrawCaption(QPainter& painter, const TReportLabel& label, const QFontMetricsF& metrics)
{
    const QString words = CaptionWords(label.Text);
    const double baseline = label.Y + metrics.ascent();
    painter.drawText(QPointF(label.X, baseline), words);
    // Example: X 0, Width 200, words 50 wide, space 3, dot 3, pitch 6. Then right is 197,
    // firstAllowed 53 and span 141, so there are 24 dots starting at 56, and the last dot ends
    // exactly at 197.
    const double right = label.X + label.Width - 3;
    const double pitch = metrics.horizontalAdvance(QStringLiteral(" ."));
    const double dot = metrics.horizontalAdvance(QLatin1Char('.'));
    const double firstAllowed = label.X + metrics.horizontalAdvance(words) + metrics.horizontalAdvance(QLatin1Char(' '));
    const double span = right - dot - firstAllowed;
    // Blank words get no leader, and neither do words too long to leave room for one dot.
    if (words.trimmed().isEmpty() || span < 0)
        return;
    const int dots = static_cast<int>(span / pitch) + 1;
    QString leader(QLatin1Char('.'));
    for (int i = 1; i < dots; ++i)
        leader += QStringLiteral(" .");
    // The start is counted back from right, so the dot positions depend only on the right edge,
    // never on the length of the words.
    painter.drawText(QPointF(right - dot - (dots - 1) * pitch, baseline), leader);
}

// The notes, word-wrapped at the memo's width and growing downward with their
// text, down to ReportNotesBottom at most: notes that would pass it show the
// lines that fit with room for one more, and that last line reads "...".
void DrawNotes(QPainter& painter, const TReportLabel& label, const QStringList& notes, const QFont& font)
{
    const QFontMetricsF metrics(font, painter.device());
    QStringList lines;
    for (const QString& paragraph : notes) {
        QTextLayout layout(paragraph, font, painter.device());
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        int count = 0;
        // count rises once per valid line, so it stays 0 only when the layout yields no line at
        // all.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++count) {
            // Setting the width lays the line out; only then are textStart and textLength known.
            line.setLineWidth(label.Width);
            lines.append(paragraph.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
        // A paragraph that yields no line still keeps a blank row, so paragraph spacing survives.
        if (count == 0)
            lines.append(QString());
    }
    const double pitch = metrics.lineSpacing();
    // Example: 60 units of room at a pitch of 13 gives 4 rows; 6 lines become 3 lines plus "...".
    // With no room left the minimum of 1 applies, so any overflow shows "..." alone.
    const int room = std::max(1, static_cast<int>((ReportNotesBottom - label.Y) / pitch));
    if (lines.size() > room) {
        lines.erase(lines.begin() + (room - 1), lines.end());
        lines.append(QStringLiteral("..."));
    }
    double y = label.Y + metrics.ascent();
    for (const QString& line : lines) {
        painter.drawText(QPointF(label.X, y), line);
        y += pitch;
    }
}

void DrawLabel(QPainter& painter, const TReportLabel& label, const TReportPage& page)
{
    if (label.Kind == lkPicture) {
        // A null logo leaves its rectangle empty.
        if (!page.Logo.isNull())
            painter.drawImage(QRectF(label.X, label.Y, label.Width, label.Height), page.Logo);
        return;
    }
    const QFont font = ReportFont(label.Font);
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    if (label.Kind == lkCaption) {
        DrawCaption(painter, label, metrics);
        return;
    }
    if (label.Kind == lkMemo) {
        DrawNotes(painter, label, page.Notes, font);
        return;
    }
    // One line, never cut: a text wider than its label is drawn narrowed to
    // the label's width rather than run into its neighbour.
    const QString text = LabelText(label, page);
    const double width = metrics.horizontalAdvance(text);
    // The fitting case honours the label's alignment, and AlignTop puts its baseline at Y plus
    // ascent, just as the narrowed case does.
    if (width <= label.Width) {
        painter.drawText(QRectF(label.X, label.Y, label.Width, label.Height),
                         static_cast<int>(label.Align | Qt::AlignTop) | Qt::TextSingleLine | Qt::TextDontClip, text);
        return;
    }
    painter.save();
    painter.translate(label.X, label.Y + metrics.ascent());
    // Example: text 120 wide in a 100 wide label is drawn at 0.833 of its width, filling the label
    // exactly, so alignment no longer matters.
    painter.scale(label.Width / width, 1);
    painter.drawText(QPointF(0, 0), text);
    painter.restore();
}

} // namespace

void DrawReportPage(QPainter& painter, const TReportPage& page)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int band = 0; band < ReportBandCount; ++band) {
        painter.save();
        // Rules and labels carry coordinates relative to their band; this shift places them on the
        // page.
        painter.translate(ReportMargin, ReportBandTop[band]);
        // Every band scans all rules and labels and draws only its own; within a band, rules are
        // drawn before labels, so text lies over lines.
        for (const TReportRule& rule : page.Rules) {
            if (rule.Band != band)
                continue;
            QPen pen(rule.Grey ? QColor(160, 160, 160) : QColor(Qt::black), rule.Pen);
            // A flat cap ends each line exactly at its endpoints instead of half a pen width
            // beyond them.
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(QPointF(rule.X1, rule.Y1), QPointF(rule.X2, rule.Y2));
        }
        // The last rule's pen may be grey or wide, so text gets a plain black pen.
        painter.setPen(Qt::black);
        for (const TReportLabel& label : page.Labels)
            if (label.Band == band)
                DrawLabel(painter, label, page);
        painter.restore();
    }
    painter.restore();
}

void DrawReport(QPainter& painter, const QRectF& paperRect, const TReportPage& page)
{
    const QPaintDevice* device = painter.device();
    const double dpiX = device->logicalDpiX();
    const double dpiY = device->logicalDpiY();
    // Device pixels per layout unit: the device's resolution, less when the
    // paper is smaller than the page.
    double scaleX = dpiX / ReportUnitsPerInch;
    double scaleY = dpiY / ReportUnitsPerInch;
    // Example: at 600 dpi with 96 units per inch, a unit is 6.25 pixels and A4 portrait gives a
    // fit of 1. On paper shorter than the page, the height ratio drops below 1 and shrinks both
    // axes alike.
    const double fit = std::min({1.0, paperRect.width() / (ReportPageWidth * scaleX),
                                 paperRect.height() / (ReportPageHeight * scaleY)});
    scaleX *= fit;
    scaleY *= fit;
    // Only the width is centred; the page stays at the top of the paper.
    const double aside = std::max(0.0, (paperRect.width() - ReportPageWidth * scaleX) / 2);
    painter.save();
    painter.translate(paperRect.topLeft() + QPointF(aside, 0));
    painter.scale(scaleX, scaleY);
    DrawReportPage(painter, page);
    painter.restore();
}

QImage RenderReportImage(const TReportPage& page, double zoom)
{
    QImage image(qRound(ReportPageWidth * zoom), qRound(ReportPageHeight * zoom), QImage::Format_RGB32);
    // The resolution is set to zoom times the unit rate, so DrawReport scales by about zoom and
    // the page fills the image. Example: zoom 2 gives about 192 dpi.
    image.setDotsPerMeterX(qRound(ReportUnitsPerInch * zoom / 0.0254));
    image.setDotsPerMeterY(qRound(ReportUnitsPerInch * zoom / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawReport(painter, QRectF(0, 0, image.width(), image.height()), page);
    return image;
}

QPageLayout DefaultReportPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
}

void SetReportPage(QPrinter& printer, const QPageLayout& layout)
{
    // Only the size and orientation are taken; the margins are dropped, so the paper's corner is
    // the origin DrawReport expects.
    printer.setPageLayout(QPageLayout(layout.pageSize(), layout.orientation(), QMarginsF()));
    // A full-page printer reports the whole paper, which is what DrawReport's paperRect must span.
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("Zorvane Output"));
}
