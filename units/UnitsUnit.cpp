/*
 * Builds the units dialog and turns its unit lists into the unit state. BuildLists lays out one
 * grid row per quantity from UnitRows, with an input and an output list kept in FInLists and
 * FOutLists by TUnitQuantity index; the named In.../Out... members point into these arrays.
 * ShowUnits copies the stored selections into the lists, and the SI and English presets move the
 * selections too, without changing any factor. OKBtnClick first recomputes every TUnitComboBox
 * Factor, then ApplyUnits writes factors, names and selections through ApplyColumn for both
 * columns. The fin-density pair are plain lists whose factor is fixed by item.
 */
#include "UnitsUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <vector>

#include "UnitComboBox.h"
#include "cnvtbl.h"

// Null until the application creates the dialog; code that dereferences it must run after that.
TUnitsDlg* UnitsDlg = nullptr;

namespace {

// One row of the dialog: caption, list names and the unit items (item 0 the base unit).
struct TUnitRow {
    const char* Caption;
    const char* Name; // the lists are In<Name> and Out<Name>
    std::vector<const char*> Items;
    // Index of the item the English preset selects in both lists of the row.
    int EnglishItem;
};

// Shared by the Pressure and Pressure Drop rows, so both have Pa as base unit and Psi (item 3) as
// English unit.
const std::vector<const char*> PressureItems = {
    "Pa", "KPa", "MPa", "Psi", "Bar", "mm Hg", "in Hg", "ft H2O", "in H2O"};
// Shared by the five small-length rows: mm as base unit, in as item 1.
const std::vector<const char*> SmallLengthItems = {"mm", "in"};

// In TUnitQuantity order.
const std::array<TUnitRow, UnitQuantityCount> UnitRows = {{
    {"Temperature", "Temperature", {"C", "F", "R", "K"}, 1},
    {"Pressure", "Pressure", PressureItems, 3},
    {"Pressure Drop", "PD", PressureItems, 3},
    {"Fluid flow rate", "MassFlow", {"Kg/s", "kg/min", "Kg/hr", "lb/s", "lb/min", "lb/hr"}, 3},
    {"Air flow rate", "VolumeFlow",
     {"cu m/hr", "cu m/min", "cu m/s", "cu ft/hr", "cu ft/min", "cfm", "cu ft/s", "gal/hr",
      "gal/min", "gpm", "gal/s", "lit/hr", "lit/min", "lpm", "lit/s"},
     5},
    {"Velocity", "Velocity", {"m/s", "cm/s", "ft/s", "ft/min", "in/s", "fpm", "fps"}, 3},
    {"Altitude", "Altitude", {"m", "ft", "km"}, 1},
    {"Length", "Length", {"m", "ft", "in", "mm", "cm"}, 1},
    {"Area", "Area", {"sq m", "sq ft", "sq cm", "sq in", "sq mm"}, 1},
    {"Header diameter", "Nozzle", SmallLengthItems, 1},
    {"Tube pitch", "TubePitch", SmallLengthItems, 1},
    {"Tube diameter", "TubeDia", SmallLengthItems, 1},
    {"Tube thickness", "TubeThk", SmallLengthItems, 1},
    {"Fin dimentions", "FinDim", SmallLengthItems, 1},
    {"Fin per unit length", "FinPer", {"Fin per m", "Fin per inch"}, 1},
    {"Heat load", "Heat", {"Kw", "Mw", "KCal/hr", "Btu/hr", "MBH"}, 3},
    {"Latent heat", "Latent", {"KJ/Kg", "KCal/Kg", "Btu/lb"}, 2},
}};

// Prefixed to the temperature unit name only, in ApplyColumn.
const char* const DegreeSign = "\xC2\xB0"; // U+00B0 in UTF-8

} // namespace

TUnitsDlg::TUnitsDlg(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("UnitsDlg"));
    setWindowTitle(QStringLiteral("Units setting"));
    // Must run before the casts below, which read the arrays BuildLists fills.
    BuildLists();

    // BuildLists makes every list except the uqFinPer pair a TUnitComboBox, so these casts match
    // the real type.
    InTemperature = static_cast<TUnitComboBox*>(FInLists[uqTemperature]);
    OutTemperature = static_cast<TUnitComboBox*>(FOutLists[uqTemperature]);
    InPressure = static_cast<TUnitComboBox*>(FInLists[uqPressure]);
    OutPressure = static_cast<TUnitComboBox*>(FOutLists[uqPressure]);
    InPD = static_cast<TUnitComboBox*>(FInLists[uqPD]);
    OutPD = static_cast<TUnitComboBox*>(FOutLists[uqPD]);
    InMassFlow = static_cast<TUnitComboBox*>(FInLists[uqMassFlow]);
    OutMassFlow = static_cast<TUnitComboBox*>(FOutLists[uqMassFlow]);
    InVolumeFlow = static_cast<TUnitComboBox*>(FInLists[uqVolumeFlow]);
    OutVolumeFlow = static_cast<TUnitComboBox*>(FOutLists[uqVolumeFlow]);
    InVelocity = static_cast<TUnitComboBox*>(FInLists[uqVelocity]);
    OutVelocity = static_cast<TUnitComboBox*>(FOutLists[uqVelocity]);
    InAltitude = static_cast<TUnitComboBox*>(FInLists[uqAltitude]);
    OutAltitude = static_cast<TUnitComboBox*>(FOutLists[uqAltitude]);
    InLength = static_cast<TUnitComboBox*>(FInLists[uqLength]);
    OutLength = static_cast<TUnitComboBox*>(FOutLists[uqLength]);
    InArea = static_cast<TUnitComboBox*>(FInLists[uqArea]);
    OutArea = static_cast<TUnitComboBox*>(FOutLists[uqArea]);
    InNozzle = static_cast<TUnitComboBox*>(FInLists[uqNozzle]);
    OutNozzle = static_cast<TUnitComboBox*>(FOutLists[uqNozzle]);
    InTubePitch = static_cast<TUnitComboBox*>(FInLists[uqTubePitch]);
    OutTubePitch = static_cast<TUnitComboBox*>(FOutLists[uqTubePitch]);
    InTubeDia = static_cast<TUnitComboBox*>(FInLists[uqTubeDia]);
    OutTubeDia = static_cast<TUnitComboBox*>(FOutLists[uqTubeDia]);
    InTubeThk = static_cast<TUnitComboBox*>(FInLists[uqTubeThk]);
    OutTubeThk = static_cast<TUnitComboBox*>(FOutLists[uqTubeThk]);
    InFinDim = static_cast<TUnitComboBox*>(FInLists[uqFinDim]);
    OutFinDim = static_cast<TUnitComboBox*>(FOutLists[uqFinDim]);
    // The fin-density lists are plain QComboBox objects and are kept without a cast.
    InFinPer = FInLists[uqFinPer];
    OutFinPer = FOutLists[uqFinPer];
    InHeat = static_cast<TUnitComboBox*>(FInLists[uqHeat]);
    OutHeat = static_cast<TUnitComboBox*>(FOutLists[uqHeat]);
    InLatent = static_cast<TUnitComboBox*>(FInLists[uqLatent]);
    OutLatent = static_cast<TUnitComboBox*>(FOutLists[uqLatent]);

    // Runs last: the unit state is all zeros until the first ApplyUnits.
    FormCreate();
}

void TUnitsDlg::BuildLists()
{
    // Grid rows: 0 the heading, 1 the column heads, q + 2 for quantity q, and UnitQuantityCount +
    // 2 for the check box.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(3);

    auto* heading = new QLabel(QStringLiteral("Select your desired input/output units:"));
    grid->addWidget(heading, 0, 0, 1, 3);

    QFont headFont = font();
    headFont.setBold(true);
    int col = 0;
    for (const char* head : {"Items", "Input units", "Output units"}) {
        auto* l = new QLabel(QString::fromLatin1(head));
        l->setFont(headFont);
        grid->addWidget(l, 1, col++);
    }

    for (int q = 0; q < UnitQuantityCount; ++q) {
        const TUnitRow& row = UnitRows[q];
        const int r = q + 2;
        grid->addWidget(new QLabel(QString::fromLatin1(row.Caption)), r, 0);
        for (int side = 0; side < 2; ++side) {
            // The fin-density factor does not come from UnitFactor, so its lists need no Factor;
            // ApplyColumn sets it from the item index.
            QComboBox* list = q == uqFinPer ? new QComboBox : new TUnitComboBox;
            list->setEditable(false);
            // For example "InPressure" or "OutPD", built from the row's Name.
            list->setObjectName(QString::fromLatin1(side == 0 ? "In" : "Out")
                                + QString::fromLatin1(row.Name));
            for (const char* item : row.Items)
                list->addItem(QString::fromLatin1(item));
            list->setCurrentIndex(-1); // the lists open at no item until ShowUnits
            list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            grid->addWidget(list, r, side + 1);
            (side == 0 ? FInLists : FOutLists)[q] = list;
        }
    }

    SetAsDefault = new QCheckBox(QStringLiteral("Use as defalult units settings"));
    SetAsDefault->setObjectName(QStringLiteral("SetAsDefault"));
    SetAsDefault->setChecked(false);
    grid->addWidget(SetAsDefault, UnitQuantityCount + 2, 0, 1, 3);

    SIBtn = new QPushButton(QStringLiteral("SI"));
    SIBtn->setObjectName(QStringLiteral("SIBtn"));
    EnglishBtn = new QPushButton(QStringLiteral("English"));
    EnglishBtn->setObjectName(QStringLiteral("EnglishBtn"));
    OKBtn = new QPushButton(QStringLiteral("OK"));
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    // Enter in the dialog clicks OK.
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // Only OK is the default button; the others act on a click alone.
    for (QPushButton* b : {SIBtn, EnglishBtn, CancelBtn})
        b->setAutoDefault(false);

    // Buttons in a column at the right, so the 17 rows fit an 800x600 screen.
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addSpacing(16);
    buttons->addWidget(SIBtn);
    buttons->addWidget(EnglishBtn);
    buttons->addStretch(1);

    auto* top = new QHBoxLayout(this);
    top->addLayout(grid);
    top->addSpacing(8);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize); // a fixed dialog border

    connect(OKBtn, &QPushButton::clicked, this, &TUnitsDlg::OKBtnClick);
    // Cancel closes the dialog and leaves the unit state as it was.
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(SIBtn, &QPushButton::clicked, this, &TUnitsDlg::SIBtnClick);
    connect(EnglishBtn, &QPushButton::clicked, this, &TUnitsDlg::EnglishBtnClick);
}

void TUnitsDlg::FormCreate()
{
    // Zeroes every factor table and selection; names are left untouched.
    OldInFactors.fill(0.0);
    InFactors.fill(0.0);
    OutFactors.fill(0.0);
    InUnitSel.fill(0);
    OutUnitSel.fill(0);
}

void TUnitsDlg::ShowUnits()
{
    for (int q = 0; q < UnitQuantityCount; ++q) {
        // The selection arrays are indexed by UnitSelByte, not by quantity, so the byte is looked
        // up once for both sides.
        const int byte = UnitSelByte[q];
        for (int side = 0; side < 2; ++side) {
            QComboBox* list = (side == 0 ? FInLists : FOutLists)[q];
            int item = (side == 0 ? InUnitSel : OutUnitSel)[byte];
            // A selection read from a damaged file may name an item the list does
            // not have; the base unit stands in for it, never an empty unit.
            if (item >= list->count())
                item = 0;
            list->setCurrentIndex(item); // fires no change handler
        }
    }
}

// Per quantity, writes the factor at UnitFactorSlot[q], the name one slot lower, and the item
// index at UnitSelByte[q]. The factor is read from the list's Factor field, so it is only current
// if UnitChange has run since the last selection.
void TUnitsDlg::ApplyColumn(const std::array<QComboBox*, UnitQuantityCount>& lists,
                            TUnitFactors& factors, TUnitNames& names, TUnitSelection& sel)
{
    for (int q = 0; q < UnitQuantityCount; ++q) {
        QComboBox* list = lists[q];
        if (list->currentIndex() < 0) {
            // Only before the first ShowUnits: take the base unit rather than no unit.
            list->setCurrentIndex(0);
            if (auto* u = qobject_cast<TUnitComboBox*>(list))
                u->UnitChange();
        }
        const int item = list->currentIndex();
        const std::string text = list->currentText().toStdString();
        const int slot = UnitFactorSlot[q];
        // Item 0 is "Fin per m", the base unit with factor 1; item 1 ("Fin per inch") uses
        // FinsPerInchFactor.
        if (q == uqFinPer)
            factors[slot] = item == 0 ? 1.0 : FinsPerInchFactor;
        else
            factors[slot] = static_cast<TUnitComboBox*>(list)->Factor;
        if (q == uqTemperature) {
            // The offset is the chosen scale's value converted to Celsius. For F the FC row gives
            // 0.5556 × 0 − 17.78 = −17.78, for K the KC row gives −273.15, and for C it is 0.
            factors[ufTempOffset] = ConvertTemperature(text, "C", 0.0);
            // For example "F" becomes the degree sign followed by F.
            names[slot - 1] = DegreeSign + text;
        } else {
            names[slot - 1] = text;
        }
        // Item indexes stay below 16, the longest list being 15 items, so the byte holds them.
        sel[UnitSelByte[q]] = static_cast<uint8_t>(item);
    }
}

void TUnitsDlg::ApplyUnits()
{
    // Keeps the input factors that were in force before this call. The input column is applied
    // before the output column.
    OldInFactors = InFactors;
    ApplyColumn(FInLists, InFactors, InUnitNames, InUnitSel);
    ApplyColumn(FOutLists, OutFactors, OutUnitNames, OutUnitSel);
}

void TUnitsDlg::OKBtnClick()
{
    // Selections made by ShowUnits or the presets fire no activated signal, so each Factor is
    // recomputed here. The qobject_cast skips the fin-density lists.
    for (const auto* lists : {&FInLists, &FOutLists})
        for (QComboBox* list : *lists)
            if (auto* u = qobject_cast<TUnitComboBox*>(list))
                u->UnitChange();
    // ApplyUnits must follow the refresh, or ApplyColumn would read the factors of the previously
    // selected items.
    ApplyUnits();
    accept();
}

void TUnitsDlg::SIBtnClick()
{
    // Item 0 is the base unit of every row, fin density included.
    for (int q = 0; q < UnitQuantityCount; ++q) {
        FInLists[q]->setCurrentIndex(0);
        FOutLists[q]->setCurrentIndex(0);
    }
}

void TUnitsDlg::EnglishBtnClick()
{
    for (int q = 0; q < UnitQuantityCount; ++q) {
        // For example, Pressure selects item 3 ("Psi") and Air flow rate selects item 5 ("cfm").
        FInLists[q]->setCurrentIndex(UnitRows[q].EnglishItem);
        FOutLists[q]->setCurrentIndex(UnitRows[q].EnglishItem);
    }
}
