/*
 * Builds the About dialog: a framed panel whose grid puts the program picture in the left column
 * across four rows, with the name, version, subtitle and description stacked in the right column,
 * and an OK button under the panel that accepts the dialog.
 */
#include "AboutUnit.h"

#include "widgets/controls.h"
#include "widgets/conventions.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    InitResources();
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));

    auto* column = new QVBoxLayout(this);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(panel);

    ProgramIcon = new TImage(panel);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->LoadBitmap(QStringLiteral("ABOUT"));
    // The picture spans rows 0 to 3 of column 0, so the four labels in column 1 sit beside it,
    // top-aligned.
    grid->addWidget(ProgramIcon, 0, 0, 4, 1, Qt::AlignTop);

    // Makes one word-wrapped label in column 1 at the given row; a bold label also gets 1.4 times
    // the default point size, as the product name does.
    auto label = [&](const char* name, const QString& text, int row, bool bold) {
        auto* item = new QLabel(text, panel);
        item->setObjectName(QString::fromUtf8(name));
        item->setWordWrap(true);
        if (bold) {
            QFont font = item->font();
            font.setBold(true);
            font.setPointSizeF(font.pointSizeF() * 1.4);
            item->setFont(font);
        }
        grid->addWidget(item, row, 1);
    };
    label("ProductName", QStringLiteral("Zorvane"), 0, true);
    label("Version", QStringLiteral("Version 1.0"), 1, false);
    label("Copyright", QStringLiteral("Rating and design of finned-tube coils"), 2, false);
    label("Comments",
          QStringLiteral("Zorvane rates existing finned-tube heating and cooling coils and searches "
                         "for new ones that meet a leaving air temperature, a leaving fluid "
                         "temperature or a capacity. Tube-side fluids: water, steam, R-22, R-407c, "
                         "R-134a and R-410a."),
          3, false);
    // Column 1 takes all spare width, so the wrapped text fills the dialog's fixed width and the
    // picture column keeps its own size.
    grid->setColumnStretch(1, 1);
    column->addWidget(panel);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    column->addWidget(buttons);
    // With the width fixed, the word-wrapped labels decide the dialog's height.
    setFixedWidth(440);
}
