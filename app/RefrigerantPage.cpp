#include "RefrigerantPage.h"

#include "MainUnit.h"
#include "prop.h"
#include "records.h"
#include "widgets/controls.h"
#include "widgets/conventions.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

const char* const RefrigerantItems[] = {"R-22", "R-407c", "R-134a", "R-410a"};
// Formula or blend composition, in the list's order.
const char* const RefrigerantFormulas[] = {"CHClF2", "R-32/125/134a (23/25/52 %)", "CH2FCF3",
                                           "R-32/125 (50/50 %)"};
// Fluid index of the list's first item.
constexpr int FirstRefrigerant = 4;

// The data boxes: member, name, caption, place (row, column pair).
struct TDataBox {
    QLineEdit* TRefrigerantPage::*Box;
    const char* Name;
    const char* Caption;
    int Row, Column;
};

const TDataBox DataBoxes[] = {
    {&TRefrigerantPage::RFormula, "RFormula", "Formula", 1, 0},
    {&TRefrigerantPage::RMW, "RMW", "Molecular Weigth", 2, 0},
    {&TRefrigerantPage::RTc, "RTc", "Critical Temperature", 3, 0},
    {&TRefrigerantPage::RPc, "RPc", "Critical Pressure", 1, 1},
    {&TRefrigerantPage::RODP, "RODP", "Ozone Depletion Potential (ODP)", 2, 1},
    {&TRefrigerantPage::RGWP, "RGWP", "Global Warming Potential (GWP)", 3, 1},
};

QString Text(double x)
{
    return QString::fromStdString(FormatValue(x));
}

} // namespace

TRefrigerantPage::TRefrigerantPage(TMainForm& form, QWidget* sheet) : QObject(&form), Form(form)
{
    auto* row = new QHBoxLayout(sheet);
    row->setContentsMargins(4, 4, 4, 4);
    RefrigerantImage = new TImage(sheet);
    RefrigerantImage->setObjectName(QStringLiteral("RefrigerantImage"));
    RefrigerantImage->LoadBitmap(QStringLiteral("REFRIGERANT"));
    RefrigerantImage->setAlignment(Qt::AlignCenter);
    row->addWidget(RefrigerantImage);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    row->addLayout(grid, 1);
    SelectedRefrigerant = new QComboBox(sheet);
    SelectedRefrigerant->setObjectName(QStringLiteral("SelectedRefrigerant"));
    for (const char* item : RefrigerantItems)
        SelectedRefrigerant->addItem(QString::fromLatin1(item));
    SelectedRefrigerant->setCurrentIndex(0);
    auto* caption = new QLabel(QStringLiteral("Refrigerant"), sheet);
    caption->setBuddy(SelectedRefrigerant);
    grid->addWidget(caption, 0, 0);
    grid->addWidget(SelectedRefrigerant, 0, 1, Qt::AlignLeft);
    for (const TDataBox& def : DataBoxes) {
        auto* box = new QLineEdit(sheet);
        box->setObjectName(QString::fromLatin1(def.Name));
        box->setReadOnly(true);
        const QString widest = def.Box == &TRefrigerantPage::RFormula ? QString::fromLatin1(RefrigerantFormulas[1])
                                                                      : QStringLiteral("0000.000 MPa");
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(widest) + 12);
        this->*def.Box = box;
        auto* label = new QLabel(QString::fromLatin1(def.Caption), sheet);
        label->setBuddy(box);
        grid->addWidget(label, def.Row, def.Column * 2);
        grid->addWidget(box, def.Row, def.Column * 2 + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(4, 1);

    SelectedRefrigerantChange();
    OnComboChange(SelectedRefrigerant, this, [this] { SelectedRefrigerantChange(); });
    form.installEventFilter(this);
}

bool TRefrigerantPage::eventFilter(QObject* watched, QEvent* event)
{
    // A new project puts every list of the window on its default item without
    // running a handler, while the new-project dialog keeps the window
    // disabled: when the window takes input again, the data follow the list.
    if (watched == &Form && event->type() == QEvent::EnabledChange && Form.isEnabled())
        SelectedRefrigerantChange();
    return QObject::eventFilter(watched, event);
}

void TRefrigerantPage::SelectedRefrigerantChange()
{
    const int i = SelectedRefrigerant->currentIndex();
    if (i < 0 || i >= static_cast<int>(std::size(RefrigerantFormulas)))
        return;
    const int k = i + FirstRefrigerant;
    RFormula->setText(QString::fromLatin1(RefrigerantFormulas[i]));
    RMW->setText(Text(RefMolarMass(k)));
    RTc->setText(Text(RefTcrit(k)) + QStringLiteral(" °C"));
    RPc->setText(Text(RefPcrit(k) / 1e6) + QStringLiteral(" MPa"));
    RODP->setText(Text(RefODP(k)));
    RGWP->setText(Text(RefGWP(k)));
}
