// TNewPrjDlg: the new-project dialog. It asks whether the project rates an
// existing unit or designs a new one, switches the main window to the matching
// layout (SetProjectMode) and sets every input of a new project to its default,
// in the input units in force.
//
// The dialog is created at start-up and kept for the whole run. It is shown
// without being modal, by the main window's one-shot timer after start-up and by
// the New command; while it is up the main window is disabled. Cancel (also
// Escape and the close box) enables the main window again and, before any
// project exists, ends the program.
#pragma once

#include <QDialog>
#include <cstdint>

class QComboBox;
class QPushButton;
class TMainForm;

class TNewPrjDlg : public QDialog {
    Q_OBJECT
public:
    // Acts on mainForm, or on the program's main window when none is given.
    explicit TNewPrjDlg(TMainForm* mainForm = nullptr);

    QComboBox* PrjMode = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // The dialog coming up: rating offered first, the main window disabled.
    void FormShow();
    // Sets up the new project and closes the dialog.
    void OKBtnClick();
    // Enables the main window; ends the program when no project exists yet,
    // otherwise closes the dialog leaving the project as it was.
    void CancelBtnClick();
    // Switches the main window to the layout of a project mode: 0 rating, any
    // other value design. Also used when a project file is opened.
    void SetProjectMode(uint8_t mode);

    // Escape and the close box act as Cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TMainForm* Main() const;

    TMainForm* FMainForm;
};

// The new-project dialog, created at start-up.
extern TNewPrjDlg* NewPrjDlg;
