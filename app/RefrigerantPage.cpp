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
#include <QLayout>
#include <QLineEdit>

namespace {

const char* const RefrigerantItems[] = {"R-22", "R-407c", "R-134a", "R-410a"};
// Formula or blend composition, in the list's order.
const char* const RefrigerantFormulas[] = {"CHClF2", "R-32/125/134a (23/25/52 %)", "CH2FCF3",
                                           "R-32/125 (50/50 %)"};
// Fluid index of the list's first item.
constexpr int FirstRefrigerant = 4;

// The data boxes under the formula: member, name, caption, place (row, column
// pair). The two long captions share the right-hand pair, beside the short
// numbers they caption.
struct TDataBox {
    QLineEdit* TRefrigerantPage::*Box;
    const char* Name;
    const char* Caption;
    int Row, Column;
};

const TDataBox DataBoxes[] = {
    {&TRefrigerantPage::RMW, "RMW", "Molecular Weigth", 0, 0},
    {&TRefrigerantPage::RTc, "RTc", "Critical Temperature", 1, 0},
    {&TRefrigerantPage::RPc, "RPc", "Critical Pressure", 2, 0},
    {&TRefrigerantPage::RODP, "RODP", "Ozone Depletion Potential (ODP)", 0, 1},
    {&TRefrigerantPage::RGWP, "RGWP", "Global Warming Potential (GWP)", 1, 1},
};

QLineEdit* NewDataBox(const char* name, const QString& widest, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(widest) + 14);
    return box;
}

QString Text(double x)
{
    return QString::fromStdString(FormatValue(x));
}

} // namespace

TRefrigerantPage::TRefrigerantPage(TMainForm& form, QWidget* sheet) : QObject(&form), Form(form), Sheet(sheet)
{
    // The picture, where the panel has room for it, beside the data: the list
    // and the formula on the first line, the five numbers in two columns under them.
    auto* row = new QHBoxLayout(sheet);
    row->setContentsMargins(4, 4, 4, 4);
    RefrigerantImage = new TImage(sheet);
    RefrigerantImage->setObjectName(QStringLiteral("RefrigerantImage"));
    RefrigerantImage->LoadBitmap(QStringLiteral("REFRIGERANT"));
    RefrigerantImage->setAlignment(Qt::AlignCenter);
    row->addWidget(RefrigerantImage);

    auto* data = new QVBoxLayout;
    data->setSpacing(3);
    row->addLayout(data, 1);
    auto* top = new QHBoxLayout;
    SelectedRefrigerant = new QComboBox(sheet);
    SelectedRefrigerant->setObjectName(QStringLiteral("SelectedRefrigerant"));
    for (const char* item : RefrigerantItems)
        SelectedRefrigerant->addItem(QString::fromLatin1(item));
    SelectedRefrigerant->setCurrentIndex(0);
    auto* caption = new QLabel(QStringLiteral("Refrigerant"), sheet);
    caption->setBuddy(SelectedRefrigerant);
    top->addWidget(caption);
    top->addWidget(SelectedRefrigerant);
    top->addSpacing(10);
    RFormula = NewDataBox("RFormula", QString::fromLatin1(RefrigerantFormulas[1]), sheet);
    auto* formula = new QLabel(QStringLiteral("Formula"), sheet);
    formula->setBuddy(RFormula);
    top->addWidget(formula);
    top->addWidget(RFormula, 1);
    data->addLayout(top);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    grid->setHorizontalSpacing(4);
    data->addLayout(grid);
    for (const TDataBox& def : DataBoxes) {
        // The left column holds values such as "101.1 °C", the right one short numbers.
        auto* box = NewDataBox(def.Name, def.Column == 0 ? QStringLiteral("000.00 MPa") : QStringLiteral("00000"),
                               sheet);
        this->*def.Box = box;
        auto* label = new QLabel(QString::fromLatin1(def.Caption), sheet);
        label->setBuddy(box);
        if (def.Column == 1)
            label->setContentsMargins(8, 0, 0, 0); // apart from the left pair
        grid->addWidget(label, def.Row, def.Column * 2);
        grid->addWidget(box, def.Row, def.Column * 2 + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    data->addStretch(1);
    if (sheet->parentWidget())
        sheet->parentWidget()->installEventFilter(this);

    SelectedRefrigerantChange();
    OnComboChange(SelectedRefrigerant, this, [this] { SelectedRefrigerantChange(); });
    form.installEventFilter(this);
}

int TRefrigerantPage::DataWidth() const
{
    const int picture = RefrigerantImage->isHidden() ? 0 : RefrigerantImage->sizeHint().width() + Sheet->layout()->spacing();
    return Sheet->layout()->minimumSize().width() - picture;
}

bool TRefrigerantPage::eventFilter(QObject* watched, QEvent* event)
{
    // The picture shows only where the data have their full width beside it,
    // in the view that the page scrolls in.
    if (watched == Sheet->parentWidget() && event->type() == QEvent::Resize) {
        const int withPicture = RefrigerantImage->sizeHint().width() + Sheet->layout()->spacing();
        RefrigerantImage->setHidden(Sheet->parentWidget()->width() < DataWidth() + withPicture);
    }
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
