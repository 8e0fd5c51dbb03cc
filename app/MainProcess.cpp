// Process and geometry choices: the handlers through which the air-side and
// tube-side process, the refrigerant, the tube and fin choices and the numeric
// inputs shape the input pages, set the process globals HeatingMode and
// FluidKind, mark the project changed and refresh their summary line.
#include "MainUnit.h"

#include "InputUnits.h"
#include "NumEdit.h"
#include "prop.h"
#include "records.h"
#include "widgets/controls.h"
#include "widgets/conventions.h"
#include "widgets/formbuilder.h"

#include <QComboBox>
#include <QGroupBox>
#include <cmath>

namespace {

// Circuiting position of "User Defined".
constexpr int UserDefinedCircuiting = 8;

} // namespace

// ---- Air side: cooling or heating ---------------------------------------------------

void TMainForm::AirSideProcessClick()
{
    FModified = 1;
    const int tubeSide = TubeSideProcess->ItemIndex();
    const bool heating = AirSideProcess->ItemIndex() != 0;
    if (heating)
        TubeSideProcess->SetItems({QStringLiteral("Hot Water"), QStringLiteral("Steam"), QStringLiteral("Condenser")});
    else
        TubeSideProcess->SetItems({QStringLiteral("Chilled Water"), QStringLiteral("DX Evaporator")});
    // The position carries over (its last item when it no longer exists); the
    // new choice runs TubeSideProcessClick, still under the previous HeatingMode.
    TubeSideProcess->SetItemIndex(std::max(tubeSide, 0));
    HeatingMode = heating ? 1 : 0;

    // The fluid inlets stay on the right side of the entering air dry bulb, in
    // the shown temperature unit: at least 1 degree above it when heating (else
    // raised to 5 above), at least 1 degree below it when cooling (else lowered to
    // 5 below). Rewriting a box runs its change handler.
    const double dryBulb = TDryAir->Value();
    if (heating) {
        for (TNumEdit* inlet : {TWater, TSteam, TRefrigerant})
            if (!(inlet->Value() >= dryBulb + 1))
                inlet->setText(QString::fromStdString(FormatValue(dryBulb + 5)));
    } else {
        for (TNumEdit* inlet : {TWater, TRefrigerant})
            if (inlet->Value() > dryBulb - 1)
                inlet->setText(QString::fromStdString(FormatValue(dryBulb - 5)));
    }

    TubeSideProcessClick();
    FSummaryLine = 2;
    UpdateSummaryLine();
    FSummaryLine = 3;
    UpdateSummaryLine();
    CheckWarnings();
}

// ---- Tube side: water, steam or refrigerant ------------------------------------------

void TMainForm::TubeSideProcessClick()
{
    FModified = 1;
    // The three fluid groups share one place on the process page; one shows.
    switch (TubeSideProcess->ItemIndex()) {
    case 0:
        FluidKind = 0;
        break;
    case 1:
        FluidKind = HeatingMode == 1 ? 1 : 2;
        break;
    case 2:
        FluidKind = 2;
        break;
    default: // no choice: the fluid stays as it was
        break;
    }
    TSWater->setVisible(false);
    TSSteam->setVisible(false);
    TSRXX->setVisible(false);
    (FluidKind == 0 ? TSWater : FluidKind == 1 ? TSSteam : TSRXX)->setVisible(true);

    // Microfin tubes are offered for refrigerants only.
    if (FluidKind != 2) {
        SetComboItems(TubeInsideTech, {QStringLiteral("Smooth")});
        SetComboIndex(TubeInsideTech, 0);
    } else {
        const int inside = TubeInsideTech->currentIndex();
        SetComboItems(TubeInsideTech, {QStringLiteral("Smooth"), QStringLiteral("Microfin")});
        SetComboIndex(TubeInsideTech, inside);
    }
    MicroFinDimBox->setVisible(TubeInsideTech->currentIndex() == 1);

    // The fluid line follows the fluid, then the fluid inlet line.
    for (int line : {3, 6}) {
        FSummaryLine = line;
        UpdateSummaryLine();
    }
    ShowEvaporatingTemperature();
    CheckWarnings();
}

void TMainForm::ShowEvaporatingTemperature()
{
    using namespace inputunits;
    const bool evaporator = HeatingMode == 0 && FluidKind == 2;
    const int refrigerant = Refrigerant->currentIndex();
    if (!evaporator || FState == 4 || FWritingDefaults || refrigerant < 0)
        return;
    // The pressure as the rating takes it; a text that is not a number (yet)
    // leaves the temperature as it stands.
    double pressure = 0;
    if (!KeptBase(PRefrigerant, ufPressure, pressure)) {
        try {
            pressure = ToBase(PRefrigerant->Value(), ufPressure);
        } catch (const EConvertError&) {
            return;
        }
    }
    TFluidRec fluid{};
    fluid.FluidIndex = refrigerant + 4;
    const bool blend = fluid.FluidIndex == 5 || fluid.FluidIndex == 7;
    const double evaporating = blend ? RefTbubble(fluid, pressure) : RefTsat(fluid, pressure);
    if (!std::isfinite(evaporating))
        return;
    // The shown temperature follows the pressure; it is no change of its own.
    const uint8_t modified = FModified;
    TRefrigerant->setText(Num(FromCelsius(evaporating))); // summary line 6
    KeepBase(TRefrigerant, evaporating, TemperatureSlot);
    FModified = modified;
}

// ---- Choices of the process, tube and fin pages --------------------------------------

void TMainForm::RefrigerantChange()
{
    FModified = 1;
    // The refrigerant data page follows the refrigerant chosen.
    if (auto* selected = findChild<QComboBox*>(QStringLiteral("SelectedRefrigerant"))) {
        const int index = Refrigerant->currentIndex();
        SetComboIndex(selected, index);
        emit selected->activated(index); // runs its change handler
    }
    ToolsPageControl->SetActivePageIndex(tpProperty);
    for (int line : {3, 6}) {
        FSummaryLine = line;
        UpdateSummaryLine();
    }
}

void TMainForm::TubeMaterialChange()
{
    FModified = 1;
    FSummaryLine = 9;
    UpdateSummaryLine();
}

void TMainForm::TubeThkChange()
{
    FModified = 1;
    FSummaryLine = 10;
    UpdateSummaryLine();
}

void TMainForm::TubeInsideTechChange()
{
    FModified = 1;
    const int inside = TubeInsideTech->currentIndex();
    InsideImage->LoadBitmap(inside != 0 ? QStringLiteral("MICROFIN") : QStringLiteral("SMOOTH"));
    MicroFinDimBox->setVisible(inside == 1);
    FSummaryLine = 11;
    UpdateSummaryLine();
}

void TMainForm::RowNumberChange()
{
    FModified = 1;
    FSummaryLine = 14;
    UpdateSummaryLine();
}

void TMainForm::CircutingChange()
{
    FModified = 1;
    SetFieldVisible(UserCircuting, Circuting->currentIndex() == UserDefinedCircuiting);
    FSummaryLine = 15;
    UpdateSummaryLine();
}

void TMainForm::ShowChosenFinSheet()
{
    // A design project chooses its fin types in a list; its sheets show by tab.
    if (!IsDesignProject())
        FinPageControl->SetActivePageIndex(FinType->currentIndex());
}

void TMainForm::FinTypeChange()
{
    FModified = 1;
    FinPageControl->SetActivePageIndex(FinType->currentIndex());
    FSummaryLine = 20;
    UpdateSummaryLine();
}

void TMainForm::DesFinMaterialChange()
{
    FModified = 1;
    FSummaryLine = 21;
    UpdateSummaryLine();
}

void TMainForm::DesFinThkChange()
{
    FModified = 1;
    FSummaryLine = 22;
    UpdateSummaryLine();
}

void TMainForm::FinPerInchChange()
{
    FModified = 1;
    FSummaryLine = 23;
    UpdateSummaryLine();
}

void TMainForm::TDryAirChange(QObject* sender)
{
    FModified = 1;
    FSummaryLine = Tag(sender);
    UpdateSummaryLine();
}

// ---- Pages coming into view ------------------------------------------------------------

void TMainForm::TubeTabShow()
{
    // No inlet header for a direct-expansion evaporator.
    SetInputEnabled(InletDia, !(HeatingMode == 0 && FluidKind == 2));
}

void TMainForm::ProcessTabShow()
{
    // A direct-expansion evaporator is fed by its inlet quality, every other
    // refrigerant process by its inlet temperature.
    const bool evaporator = HeatingMode == 0 && FluidKind == 2;
    SetInputEnabled(InletQuality, evaporator);
    SetInputEnabled(TRefrigerant, !evaporator);
}

// ---- Connections -----------------------------------------------------------------------

void TMainForm::ConnectProcessHandlers()
{
    connect(AirSideProcess, &TRadioGroup::Click, this, [this] { RunHandler([this] { AirSideProcessClick(); }); });
    connect(TubeSideProcess, &TRadioGroup::Click, this, [this] { RunHandler([this] { TubeSideProcessClick(); }); });
    connect(TubeSideProcess, &TRadioGroup::Entered, this,
            [this] { RunHandler([this] { TubeSideProcessClick(); }); });

    OnComboChange(Refrigerant, this, [this] { RefrigerantChange(); });
    OnEnter(Refrigerant, [this] { RefrigerantChange(); });
    // An evaporator's inlet temperature follows its refrigerant and pressure,
    // whoever sets them.
    OnComboChoice(Refrigerant, this, [this] { RunHandler([this] { ShowEvaporatingTemperature(); }); });
    OnEditChange(PRefrigerant, this, [this] { ShowEvaporatingTemperature(); });

    const std::pair<QComboBox*, void (TMainForm::*)()> choices[] = {
        {TubeMaterial, &TMainForm::TubeMaterialChange},     {TubeDia, &TMainForm::TubeMaterialChange},
        {TubeThk, &TMainForm::TubeThkChange},               {TubeInsideTech, &TMainForm::TubeInsideTechChange},
        {RowNumber, &TMainForm::RowNumberChange},           {Circuting, &TMainForm::CircutingChange},
        {FinType, &TMainForm::FinTypeChange},               {FinMaterial, &TMainForm::DesFinMaterialChange},
        {DesFinMaterial, &TMainForm::DesFinMaterialChange}, {FinThk, &TMainForm::DesFinThkChange},
        {DesFinThk, &TMainForm::DesFinThkChange},           {FinPerInch, &TMainForm::FinPerInchChange},
    };
    for (const auto& [combo, handler] : choices)
        OnComboChange(combo, this, [this, handler = handler] { (this->*handler)(); });
    // The fin sheet follows the list on every path that sets it (New, Open,
    // the user).
    OnComboChoice(FinType, this, [this] { ShowChosenFinSheet(); });

    for (TNumEdit* edit : {TDryAir, TWetAir, TWater, TSteam, Altitude, TubePt, TubePl, TubeInFace, DesTubeInFace,
                           LCoil, InletDia, OutletDia, UserCircuting, DesUserCircuting})
        OnEditChange(edit, this, [this, edit] { TDryAirChange(edit); });

    connect(PageControl, &TPageControl::PageShown, this, [this](int page) {
        if (page == pgTube)
            RunHandler([this] { TubeTabShow(); });
        else if (page == pgProcess)
            RunHandler([this] { ProcessTabShow(); });
    });
}
