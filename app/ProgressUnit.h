// TProgressDlg: the small dialog beside a running design search: case counter
// in the caption, elapsed and remaining time, the bar, and Cancel (also Escape),
// which asks the search to stop after the case in progress.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class TProgressDlg : public QDialog {
    Q_OBJECT
public:
    explicit TProgressDlg(QWidget* parent = nullptr);

    // Sets the running search's terminate flag and hides the dialog.
    void CancelBtnClick();

    QLabel* TimeLabel = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QPushButton* CancelBtn = nullptr;

protected:
    // Escape is the dialog's Cancel.
    void reject() override;
};

// The progress dialog of the running search (created by the run command,
// released when the search has ended); nullptr otherwise.
extern TProgressDlg* ProgressDlg;
