/*
 * Builds the modal errors-and-warnings dialog: a read-only, word-wrapped memo that takes all extra
 * height, above a centred default OK button that accepts the dialog.
 */
#include "ErrorWarningUnit.h"

#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TErrorDlg::TErrorDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ErrorDlg"));
    setWindowTitle(QStringLiteral("Errors and warnings"));
    setModal(true);

    auto* column = new QVBoxLayout(this);
    Msg = new TMemo(this);
    Msg->setObjectName(QStringLiteral("Msg"));
    Msg->setReadOnly(true);
    Msg->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The minimum size comes from the memo's own font, so about 60 average characters by 10 lines
    // stay visible at any font size.
    const int line = Msg->fontMetrics().lineSpacing();
    Msg->setMinimumSize(Msg->fontMetrics().averageCharWidth() * 60, line * 10);
    column->addWidget(Msg, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(OKBtn);
    buttons->addStretch();
    column->addLayout(buttons);
}

void TErrorDlg::AddMessage(const QString& text)
{
    // The blank line keeps consecutive messages apart in the memo.
    Msg->appendPlainText(text);
    Msg->appendPlainText(QStringLiteral(" "));
}
