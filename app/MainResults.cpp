// ShowRatingResults: the two result pages filled from the calculation records,
// every value taken from the engine's unit to the output unit in force (shown =
// base / factor; shown temperature = (degC - F0) / F1) and written with
// FormatValue. A value that does not apply to the process shows "N/A".
#include "MainUnit.h"

#include "OutputValues.h"
#include "prop.h"
#include "records.h"
#include "widgets/formbuilder.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

QString Text(double x)
{
    return ValueText(x);
}

// Two values as one text, "25/13.61".
QString Pair(double a, double b)
{
    return Text(a) + QLatin1Char('/') + Text(b);
}

// Cubic feet per minute to the air-flow unit, whose base is the cubic metre per hour.
double OutAirFlow(double cfm)
{
    return static_cast<double>(static_cast<long double>(cfm) / (0.58857459L * OutFactors[ufVolumeFlow]));
}

QString Unit(int entry)
{
    return QString::fromStdString(OutUnitNames[static_cast<std::size_t>(entry)]);
}

const QString NA = QStringLiteral("N/A");

} // namespace

void TMainForm::ShowRatingResults()
{
    if (FState == 0 || FResultsValid == 0)
        return;
    const bool cooling = HeatingMode == 0;
    const bool water = FluidKind == 0;
    const TAirRec& air = AirRec;
    const TFluidRec& fluid = FluidRec;
    const TCoilRec& coil = CoilRec;

    // Page 4: air side and overall.
    TotalLoadLabel->setText(cooling ? QStringLiteral("Total Cooling Load") : QStringLiteral("Total Heating Load"));
    rTotalCooling->setText(Text(OutHeat(air.TotalLoad)));
    rSensibility->setText(cooling ? Text(air.SensibleHeatRatio) : NA);
    rSensibleCooling->setText(cooling ? Text(OutHeat(air.SensibleLoad)) : NA);
    rDewPoint->setText(cooling ? Text(OutTemperature(air.ApparatusDewPoint)) : NA);
    rTWetAirLabel->setText(cooling ? QStringLiteral("Wet bulb temperature (Inlet/Outlet)")
                                   : QStringLiteral("Wet bulb temperature (Inlet)"));
    rTWetAir->setText(cooling ? Pair(OutTemperature(air.InletWetBulb), OutTemperature(air.OutletWetBulb)) : NA);
    rAirHumidity->setText(cooling ? Pair(100 * air.InletRelHum, 100 * air.OutletRelHum) : NA);
    rWetArea->setText(cooling ? Text(100 * air.WetArea / coil.OutsideArea) : NA);
    rBypassFactor->setText(cooling ? Text(air.BypassFactor) : NA);
    rFaceVelocity->setText(Text(OutValue(air.FaceVelocity, ufVelocity)));
    rAirDP->setText(Text(OutValue(air.PressureDrop, ufPD)));
    rTDryAir->setText(Pair(OutTemperature(air.InletDryBulb), OutTemperature(air.OutletDryBulb)));
    rAirFlowRate->setText(Text(OutAirFlow(air.VolumeFlowCfm)));
    rQFactor->setText(Text(air.QFactor));

    // Page 5: fluid side and coil data.
    rTFluid->setText(Pair(OutTemperature(fluid.InletTemp), OutTemperature(fluid.OutletTemp)));
    if (water) {
        rTsatRef->setText(NA);
        rLatentHeat->setText(NA);
        rRefVelocity->setText(Text(OutValue(0.3048 * fluid.VelocityFps, ufVelocity)));
    } else {
        rTsatRef->setText(Text(OutTemperature(fluid.SatTemp)));
        // The latent heat of the fluid at its saturation temperature, as the
        // printed report shows it.
        rLatentHeat->setText(Text(OutValue(SaturationLatentHeat(fluid), ufLatent)));
        rRefVelocity->setText(NA);
    }
    rRefDP->setText(Text(OutValue(fluid.PressureDrop, ufPD)));
    rFaceArea->setText(Text(OutValue(coil.FaceArea, ufArea)));

    // Evaporator / condenser zones.
    for (QLineEdit* box : {rRefQuality, rLSuper, rLTwoPhase, rLSubCool})
        box->setText(NA);
    TubeLenLabel->setText(QStringLiteral("Superheat tube length"));
    if (cooling && FluidKind == 2) {
        rRefQuality->setText(Pair(100 * fluid.InletQuality, 100 * fluid.OutletQuality));
        rLSuper->setText(Text(OutValue(coil.EvapSuperheatLength, ufLength)));
        rLTwoPhase->setText(Text(OutValue(coil.EvapTwoPhaseLength, ufLength)));
        EvapCondBox->setTitle(QStringLiteral(" Evaporator "));
    } else if (!cooling && !water) {
        rRefQuality->setText(QStringLiteral("N/A /") + Text(100 * fluid.OutletQuality));
        rLSuper->setText(Text(OutValue(coil.SuperheatLength, ufLength)));
        rLTwoPhase->setText(Text(OutValue(coil.TwoPhaseLength, ufLength)));
        rLSubCool->setText(Text(OutValue(coil.SubcoolLength, ufLength)));
        EvapCondBox->setTitle(QStringLiteral(" Condenser "));
    } else if (water) {
        rLSuper->setText(Text(OutValue(coil.TotalTubeLength, ufLength)));
        TubeLenLabel->setText(QStringLiteral("Total tube length"));
    }

    // Unit labels from the output unit names.
    rTotalCoolingUnit->setText(Unit(ueHeat));
    rSensibleCoolingUnit->setText(Unit(ueHeat));
    rFaceVelocityUnit->setText(Unit(ueVelocity));
    rAirDPUnit->setText(Unit(uePD));
    rAirFlowRateUnit->setText(Unit(ueVolumeFlow));
    for (QLabel* label : {rDewPointUnit, rTDryAirUnit, rTWetAirUnit, rTFluidUnit, rTsatRefUnit})
        label->setText(Unit(ueTemperature));
    rRefDPUnit->setText(Unit(uePD));
    rLatentHeatUnit->setText(Unit(ueLatent));
    rRefVelocityUnit->setText(Unit(ueVelocity));
    rFaceAreaUnit->setText(Unit(ueArea));
    for (QLabel* label : {rLSuperUnit, rLTwoPhaseUnit, rLSubCoolUnit})
        label->setText(Unit(ueLength));
}
