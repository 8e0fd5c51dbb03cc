/*
 * Builds the non-modal, always-on-top dialog shown beside a running design search. It holds a
 * caption line, a time label starting at "0/0", a bar starting at 0 with no text, and Cancel. Both
 * the Cancel button and Escape (through reject) go through CancelBtnClick. That method asks
 * DesignThread to terminate when one exists and then hides the dialog.
 */
#include "ProgressUnit.h"

#include "ThreadUnit.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

TProgressDlg* ProgressDlg = nullptr;

TProgressDlg::TProgressDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("ProgressDlg"));
    setWindowTitle(QStringLiteral("Calculation"));
    setModal(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Progrees of design process"), this), 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Esplashed/Remaining time:"), this), 1, 0);
    TimeLabel = new QLabel(QStringLiteral("0/0"), this);
    TimeLabel->setObjectName(QStringLiteral("TimeLabel"));
    grid->addWidget(TimeLabel, 1, 1);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setMinimum(0);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    ProgressBar->setMinimumWidth(280);
    grid->addWidget(ProgressBar, 2, 0, 1, 2);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // Without auto-default, pressing Enter while the button has focus does not cancel the search.
    CancelBtn->setAutoDefault(false);
    grid->addWidget(CancelBtn, 3, 0, 1, 2, Qt::AlignHCenter);
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });

    // The dialog is sized first so that rect() is final when it is centred on the primary screen's
    // available area. Without a primary screen the dialog stays where Qt puts it.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TProgressDlg::CancelBtnClick()
{
    if (DesignThread)
        DesignThread->Terminate();
    hide();
}

// Replaces QDialog's own reject, so Escape stops the search too instead of only dismissing the
// dialog.
void TProgressDlg::reject()
{
    CancelBtnClick();
}
