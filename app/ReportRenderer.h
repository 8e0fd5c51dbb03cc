// The painter of the printed report: draws the report's labels, rules, logo and
// notes as text and lines on any paint device (the preview, a printer, a PDF
// file, a picture), so that every output carries the same drawing.
#pragma once

#include "ReportLayout.h"

#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QStringList>

class QPainter;
class QPrinter;

// What one page of the report shows: its labels with their present texts and
// positions, its rules, the logo picture, the notes and the moment the page
// is produced (date and time labels).
struct TReportPage {
    QList<TReportLabel> Labels;
    QList<TReportRule> Rules;
    QImage Logo;
    QStringList Notes;
    QDateTime Produced;
};

// The report font of a kind: Arial, for which Liberation Sans (Arial's
// metrics) stands in where Arial is not installed; sizes in layout units,
// unhinted so that widths scale exactly from the screen to a printer.
QFont ReportFont(TReportFont kind);

// Draws the page on a painter whose coordinates are layout units (1/96 inch),
// the paper's top left corner at 0, 0.
void DrawReportPage(QPainter& painter, const TReportPage& page);

// Draws the page on the painter's device, whose paper spans paperRect in
// device pixels: layout units are scaled to the device's resolution, a paper
// smaller than A4 (or A4 on its side) takes the page scaled down to fit, and
// the page stands in the middle of the paper's width.
void DrawReport(QPainter& painter, const QRectF& paperRect, const TReportPage& page);

// The page drawn into a picture at zoom times 96 dots per inch, on white.
QImage RenderReportImage(const TReportPage& page, double zoom);

// The report's page as designed: A4 portrait, no margins.
QPageLayout DefaultReportPageLayout();

// Sets the printer to the report's page: the paper size and orientation of
// the layout given, the whole paper as the drawing area (the report keeps its
// own margins), "Zorvane Output" as title.
void SetReportPage(QPrinter& printer, const QPageLayout& layout = DefaultReportPageLayout());
