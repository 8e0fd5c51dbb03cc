// The print setup of the report: its paper size and orientation. With no
// printer of the system's own to ask (a PDF file stands in for one), the
// choice is made here and kept by the report form, which the preview, the
// printer and a PDF file all take their page from.
#pragma once

#include <QDialog>
#include <QList>
#include <QPageLayout>
#include <QPageSize>

class QComboBox;
class QPushButton;
class QRadioButton;

class TPrintSetupDlg : public QDialog {
    Q_OBJECT
public:
    // Opens on the page given; a paper size not among the usual ones is offered too.
    explicit TPrintSetupDlg(const QPageLayout& page, QWidget* parent = nullptr);

    // The page chosen: the paper size and orientation, no margins.
    QPageLayout Layout() const;

    QComboBox* PaperSize = nullptr;
    QRadioButton* Portrait = nullptr;
    QRadioButton* Landscape = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

private:
    QList<QPageSize> FSizes; // in the order of PaperSize's items
};
