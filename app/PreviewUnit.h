// The printed report of one rated coil: a one-page layout of labels filled from
// the calculation records, drawn by one painter on the preview, a printer or a PDF.
#pragma once

#include "ReportRenderer.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QWidget>
#include <memory>

class QPrinter;

class TPreviewForm : public QWidget {
    Q_OBJECT
public:
    explicit TPreviewForm(QWidget* parent = nullptr);
    ~TPreviewForm() override;

    // Writes every variable label of the report from the calculation records,
    // the settings and the main window's project texts; the notes hold the
    // messages kept from the rating of those records, then the warnings memo.
    // A company logo file that exists but is not a picture throws
    // std::runtime_error naming the file, before anything of the report changes.
    void FillReport();

    // Puts every label back as the layout has it (captions as designed, values
    // "N/A", the layout's picture): the report of no coil.
    void ClearReport();

    // Opens the report's print preview (modal) with the last fill, as large as
    // the window it opens over. Its page-setup button is the print setup
    // below; the page it shows when it closes is kept.
    void Preview(QWidget* parent);

    // Draws the report as last filled onto the printer (a PDF when the printer
    // writes to a file), on the page kept. Throws std::runtime_error when the
    // printer or the file cannot be written.
    void Print(QPrinter& printer);

    // ---- The page
    // The paper size and orientation that the preview, the printer and a PDF
    // file take: A4 portrait until the print setup chooses another.
    const QPageLayout& PageLayout() const { return FPageLayout; }
    void SetPageLayout(const QPageLayout& layout);
    // Runs the print setup dialog over parent on the page kept; keeps what it
    // chooses. False when cancelled.
    bool PrintSetup(QWidget* parent);

    // ---- The report as it stands
    // The text of a label by name (a caption's words as set, a value's text);
    // an empty text for a name the report does not have.
    QString LabelText(const QString& name) const;
    // The position of a label in its band, layout units.
    QPointF LabelPos(const QString& name) const;
    // The picture of QRLogo.
    const QImage& Logo() const { return FLogo; }
    // The page as it would print now: labels, rules, logo, notes (QRNotes).
    TReportPage Page() const;
    // The printer that the print command and the preview use, made on first
    // use: the default printer, or a PDF file where no printer is installed.
    QPrinter& Printer();

private:
    TReportLabel* Label(const QString& name);
    void SetText(const QString& name, const QString& text);
    void SetY(const QString& name, double y);

    QList<TReportLabel> FLabels;
    QList<TReportRule> FRules;
    QImage FLogo;
    QPageLayout FPageLayout;
    std::unique_ptr<QPrinter> FPrinter;
};

// The report form, created at start-up after the units dialog; lives for the run.
extern TPreviewForm* PreviewForm;
