// The layout of the printed report: one A4 portrait page of three bands (page
// header, detail, page footer) holding labels, rules, the logo picture and the
// notes memo. Positions are layout units of 1/96 inch in the band's own
// coordinates; the table is the report's design, the labels' texts its state.
#pragma once

#include <QList>
#include <QString>
#include <Qt>

// Page: A4 portrait, 210 x 297 mm.
constexpr double ReportPageWidth = 793.7;
constexpr double ReportPageHeight = 1122.5;
constexpr double ReportMargin = 38;             // 10 mm round the page
constexpr double ReportBandWidth = 717;         // between the side margins
constexpr double ReportUnitsPerInch = 96;

enum TReportBand : int { rbPageHeader, rbDetail, rbPageFooter };
constexpr int ReportBandCount = 3;
// Height of each band and its top on the page.
constexpr double ReportBandHeight[ReportBandCount] = {59, 737, 32};
constexpr double ReportBandTop[ReportBandCount] = {ReportMargin, ReportMargin + 59 + 6,
                                                   ReportPageHeight - ReportMargin - 32};

// The lowest point of the notes memo in the detail band: above the "Tube
// Material" row, from which the left column's names may run across the page,
// and so clear of the "N/A = Not Applicable" note and the page footer. Notes
// longer than the room down to it end in a line "...".
constexpr double ReportNotesBottom = 559;

// The report font is Arial (Liberation Sans, metric-compatible, stands in for it).
enum TReportFont : int {
    rfNormal,  // the rows and the header
    rfBold,    // "Errors and Warnings:"
    rfCompany, // the company name, bold and larger
    rfProduct, // the product name under it, small italic
    rfNotes,   // the notes memo, italic
};

enum TReportLabelKind : int {
    lkText,    // a fixed caption or a value: its text as it stands
    lkCaption, // the caption of a row: its words, then a leader of spaced dots filling the label
    lkDate,    // the date the page is produced, short date text
    lkTime,    // the time the page is produced
    lkMemo,    // the notes: word-wrapped, growing downward with its text to ReportNotesBottom
    lkPicture, // the logo: its picture stretched over the label
};

struct TReportLabel {
    TReportBand Band;
    QString Name;
    double X;
    double Y;
    double Width;  // a one-line text wider than this is drawn narrowed to it
    double Height; // the memo's and the picture's; a text label is one line high
    TReportFont Font;
    TReportLabelKind Kind;
    QString Text; // the caption's words, or a value label's "N/A"
    Qt::Alignment Align = Qt::AlignLeft;
};

struct TReportRule {
    TReportBand Band;
    double X1, Y1, X2, Y2;
    double Pen;
    bool Grey;
};

// The labels of the report as designed, in band and row order.
QList<TReportLabel> ReportLayoutLabels();
// The rules of the report.
QList<TReportRule> ReportLayoutRules();

// A caption's words with any leader of " ." pairs at its end taken off.
QString CaptionWords(const QString& caption);
