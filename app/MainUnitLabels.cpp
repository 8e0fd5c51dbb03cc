// The unit captions of the main window: every unit label beside an input shows
// the name of its quantity's input unit in force, the editable geometry lists
// offer millimetre or inch values by their input unit, and the design result
// grid's unit row shows the output units. Run at the window's first showing,
// after a project is opened and after a change of units.
#include "MainUnit.h"

#include "UnitsUnit.h"
#include "records.h"
#include "widgets/conventions.h"

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>

namespace {

// Each unit label and the quantity whose input unit it shows.
struct TUnitLabel {
    const char* Name;
    TUnitQuantity Quantity;
};

const TUnitLabel UnitLabels[] = {
    {"TDryAirUnit", uqTemperature},
    {"TWetAirUnit", uqTemperature},
    {"TWaterUnit", uqTemperature},
    {"TSteamUnit", uqTemperature},
    {"TRefrigerantUnit", uqTemperature},
    {"DesTAirUnit", uqTemperature},
    {"DesTFluidUnit", uqTemperature},
    {"TToleranceUnit", uqTemperature},
    {"PSteamUnit", uqPressure},
    {"PlRefrigerantUnit", uqPressure},
    {"PvRefrigerantUnit", uqPressure},
    {"AirAllowPDUnit", uqPD},
    {"FluidAllowPDUnit", uqPD},
    {"WaterFlowRateUnit", uqMassFlow},
    {"SteamFlowRateUnit", uqMassFlow},
    {"RefrigerantFlowRateUnit", uqMassFlow},
    {"AirFlowRateUnit", uqVolumeFlow},
    {"AltitudeUnit", uqAltitude},
    {"LCoilUnit", uqLength},
    {"InletDiaUnit", uqNozzle},
    {"OutletDiaUnit", uqNozzle},
    {"TubePtUnit", uqTubePitch},
    {"TubePlUnit", uqTubePitch},
    {"TubeDiaUnit", uqTubeDia},
    {"FinThkUnit", uqFinDim},
    {"DesFinThkUnit", uqFinDim},
    {"HWavyHeightUnit", uqFinDim},
    {"HWavyLengthUnit", uqFinDim},
    {"SWavyHeightUnit", uqFinDim},
    {"SWavyLengthUnit", uqFinDim},
    {"LouverHeightUnit", uqFinDim},
    {"LouverPitchUnit", uqFinDim},
    {"CLouverHeightUnit", uqFinDim},
    {"CLouverPitchUnit", uqFinDim},
    {"SlitHeightUnit", uqFinDim},
    {"SlitWidthUnit", uqFinDim},
    {"SlitLengthUnit", uqFinDim},
    {"SSlitHeightUnit", uqFinDim},
    {"SSlitWidthUnit", uqFinDim},
    {"SSlitLengthUnit", uqFinDim},
    {"MicrofinHeightUnit", uqFinDim},
    {"FinPerUnit", uqFinPer},
    {"FinPerListUnit", uqFinPer},
    {"DesCapacityUnit", uqHeat},
    {"TubeThkUnit", uqTubeThk},
};

// The choice lists of an editable geometry field, by its input unit.
struct TUnitList {
    QComboBox* TMainForm::*List;
    TUnitQuantity Quantity;
    const char* Millimetres; // input unit item 0 ("mm")
    const char* Inches;      // otherwise ("in")
};

const TUnitList UnitLists[] = {
    {&TMainForm::TubeDia, uqTubeDia, "7.9375,9.525,12.70,15.875", "0.3125,0.375,0.5,0.625"},
    {&TMainForm::TubeThk, uqTubeThk, "0.4318,0.508,0.635,0.7112,0.8128,0.889,1.016,1.0668,1.143,1.2446,1.651,2.7686",
     "0.017,0.020,0.025,0.028,0.032,0.035,0.040,0.042,0.049,0.065,0.109"},
    {&TMainForm::FinThk, uqFinDim, "0.0889,0.1143,0.1397", "0.0035,0.0045,0.0055"},
    {&TMainForm::DesFinThk, uqFinDim, "0.0889,0.1143,0.1397", "0.0035,0.0045,0.0055"},
};

QString Name(const TUnitNames& names, TUnitQuantity q)
{
    return QString::fromStdString(names[static_cast<std::size_t>(UnitNameIndex(q))]);
}

// The item chosen in a quantity's input (or output) list of the units dialog;
// the selection in force when there is no dialog.
int ChosenItem(TUnitQuantity q, bool input)
{
    if (UnitsDlg) {
        const QComboBox* list = input ? UnitsDlg->InList(q) : UnitsDlg->OutList(q);
        return list->currentIndex();
    }
    return (input ? InUnitSel : OutUnitSel)[static_cast<std::size_t>(UnitSelByte[q])];
}

void SetGridText(QTableWidget* grid, int row, int column, const QString& text)
{
    if (row >= grid->rowCount() || column >= grid->columnCount())
        return;
    if (QTableWidgetItem* item = grid->item(row, column))
        item->setText(text);
    else
        grid->setItem(row, column, new QTableWidgetItem(text));
}

} // namespace

void TMainForm::UpdateUnitLabels()
{
    for (const TUnitLabel& unit : UnitLabels)
        if (auto* label = findChild<QLabel*>(QString::fromUtf8(unit.Name)))
            label->setText(Name(InUnitNames, unit.Quantity));

    // The texts in the fields stay as they are.
    for (const TUnitList& unit : UnitLists) {
        const char* items = ChosenItem(unit.Quantity, true) == 0 ? unit.Millimetres : unit.Inches;
        SetComboItems(this->*unit.List, QString::fromUtf8(items).split(QLatin1Char(',')));
    }

    // The unit row of the design result grid, in output units.
    const int row = 1;
    SetGridText(ResultGrid, row, 2,
                OutUnitNames[static_cast<std::size_t>(UnitNameIndex(uqFinPer))] == "Fin per inch"
                    ? QStringLiteral("inch")
                    : QStringLiteral("m"));
    SetGridText(ResultGrid, row, 4, QStringLiteral("rows"));
    SetGridText(ResultGrid, row, 5, Name(OutUnitNames, uqLength));
    SetGridText(ResultGrid, row, 6, Name(OutUnitNames, uqHeat));
    SetGridText(ResultGrid, row, 7, Name(OutUnitNames, uqPD));
    SetGridText(ResultGrid, row, 8, Name(OutUnitNames, uqPD));
    SetGridText(ResultGrid, row, 9, Name(OutUnitNames, uqTemperature));
    SetGridText(ResultGrid, row, 10, Name(OutUnitNames, uqTemperature));

    for (int line = 1; line <= 23; ++line) {
        FSummaryLine = line;
        UpdateSummaryLine();
    }
}
