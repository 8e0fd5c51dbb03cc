/*
 * Builds a dialog with a wrapped text label on the left and a scrollable picture, loaded through
 * TImage, on the right, above a single OK button that closes it.
 */
#include "LimitsUnit.h"

#include "widgets/controls.h"
#include "widgets/conventions.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

TLimitsDlg::TLimitsDlg(QWidget* parent) : QDialog(parent)
{
    InitResources();
    setObjectName(QStringLiteral("LimitsDlg"));
    setWindowTitle(QStringLiteral("Limitations of software"));

    auto* column = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* text = new QLabel(
        QStringLiteral("The air-side and tube-side correlations of Zorvane are most accurate when "
                       "the tube and fin dimensions of a coil lie within the recommended ranges "
                       "shown here.\n\nOutside these ranges the correlations are extrapolated: "
                       "the program still rates the coil, but its results should be checked "
                       "against test data or the maker's figures."),
        this);
    text->setObjectName(QStringLiteral("Label1"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // The label keeps a fixed 210-pixel width, so any extra width the dialog gains goes to the
    // scroll area, which is added with stretch 1.
    text->setFixedWidth(210);
    row->addWidget(text);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    Image1 = new TImage(scroll);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->LoadBitmap(QStringLiteral("LIMITS"));
    // The image is sized to its bitmap before it is placed, so the scroll area scrolls over a
    // picture larger than its 380 x 300 view.
    Image1->adjustSize();
    scroll->setWidget(Image1);
    scroll->setMinimumSize(380, 300);
    row->addWidget(scroll, 1);
    column->addLayout(row, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKBtn"));
    // OK is the only button; it closes the dialog through accept, so exec returns Accepted.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    column->addWidget(buttons);
    resize(660, 400);
}
