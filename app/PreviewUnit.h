// The printed report of one rated coil: a one-page layout of labels filled from
// the calculation records, drawn by one painter on the preview, a printer or a PDF.
#pragma once

#include <QWidget>

class QPrinter;

class TPreviewForm : public QWidget {
    Q_OBJECT
public:
    explicit TPreviewForm(QWidget* parent = nullptr);

    // Writes every variable label of the report from the calculation records,
    // the settings and the main window's project texts and warnings memo.
    void FillReport();

    // Opens the report's print preview (modal) with the last fill.
    void Preview(QWidget* parent);

    // Draws the report as last filled onto the printer (a PDF when the printer
    // writes to a file).
    void Print(QPrinter& printer);
};

// The report form, created at start-up after the units dialog; lives for the run.
extern TPreviewForm* PreviewForm;
