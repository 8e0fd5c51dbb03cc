/*
 * Builds the rating run's texts about the tube-side fluid from the global records FluidRec,
 * CoilRec and AirRec, so they describe whichever rating last filled them. Small helpers write
 * values in the output units with their unit names. RefrigerantFlowCause chooses one of six
 * sentences from ErrorCode, RateCoil's result, the flow direction and the coil's lengths.
 * InletBelowSaturationWarning returns warning 109 only after a successful rating of a condensing
 * two-phase side.
 */
#include "FlowWarnings.h"

#include "OutputValues.h"
#include "records.h"

#include <algorithm>

namespace {

QString Temperature(double celsius)
{
    return ValueText(OutTemperature(celsius)) + QLatin1Char(' ') + OutUnitName(ufTemperature);
}

QString Quantity(double base, int slot)
{
    return ValueText(OutValue(base, slot)) + QLatin1Char(' ') + OutUnitName(slot);
}

// 0.25 gives the value text of 25 followed by " %".
QString Percent(double fraction)
{
    return ValueText(100 * fraction) + QStringLiteral(" %");
}

QString FluidWord()
{
    return FluidKind == 1 ? QStringLiteral("steam") : QStringLiteral("refrigerant");
}

bool Steam()
{
    return FluidKind == 1;
}

} // namespace

QString FlowWarningFluid()
{
    return Steam() ? QStringLiteral("Steam") : QStringLiteral("Refrigerant");
}

QString RefrigerantFlowCause(int result)
{
    const TFluidRec& fluid = FluidRec;
    const TCoilRec& coil = CoilRec;
    // ErrorCode -3 is the high-flow case, whose texts call the coil too small; -4 is the low-flow
    // case, whose texts call it too large.
    const bool high = ErrorCode == -3;
    if (!high && ErrorCode != -4)
        return {};

    // Refused before any pass: the mass flux lies outside the range of the model.
    if (result == -3 || result == -4) {
        // The range is also given as a mass flow through the circuits' flow area: a flux of 100
        // kg/(m² s) over 0.002 m² is 0.2 kg/s before output conversion; only the upper value
        // carries the unit name.
        return QStringLiteral("Its mass flux in the tubes is ") + ValueText(fluid.MassFlux)
             + (high ? QStringLiteral(" kg/(m² s), above") : QStringLiteral(" kg/(m² s), below"))
             + QStringLiteral(" the range of ") + ValueText(MinRefMassFlux) + QStringLiteral(" to ")
             + ValueText(MaxRefMassFlux)
             + QStringLiteral(" kg/(m² s) that the tube-side model covers; in the circuits of this coil that is a ")
             + FluidWord() + QStringLiteral(" flow rate of ")
             + ValueText(OutValue(MinRefMassFlux * coil.FlowArea, ufMassFlow)) + QStringLiteral(" to ")
             + Quantity(MaxRefMassFlux * coil.FlowArea, ufMassFlow) + QLatin1Char('.');
    }

    // A positive Direction is condensing; any other value falls through to the evaporating texts.
    if (fluid.Direction > 0) {
        // Condensing.
        if (high) {
            // The negated test also takes a NaN length as no condensing section.
            if (!(coil.TwoPhaseLength > 0))
                return QStringLiteral("The ") + FluidWord()
                     + QStringLiteral(" vapour needs the whole circuit to cool down to its saturation temperature "
                                      "and leaves the coil without condensing (quality ")
                     + Percent(fluid.OutletQuality)
                     + QStringLiteral("): the coil is too small to condense this flow.");
            return QStringLiteral("The ") + FluidWord() + QStringLiteral(" leaves the coil still two-phase, at a quality of ")
                 + Percent(fluid.OutletQuality) + QStringLiteral(" (at most ") + Percent(MaxCondenserOutletQuality)
                 + QStringLiteral(" is expected): the coil is too small to condense this flow.");
        }
        const double circuit = coil.CircuitLength;
        // The total subcooled length is split over the circuits to compare with one circuit: 3 m
        // over 4 circuits is 0.75 m, which is 37.5 % of a 2 m circuit; with a zero circuit length
        // the share is written as 100 %.
        const double subcool = coil.Circuits > 0 ? coil.SubcoolLength / coil.Circuits : coil.SubcoolLength;
        // A steam coil's subcooled liquid is its condensate.
        return QStringLiteral("The subcooled ") + (Steam() ? QStringLiteral("condensate") : QStringLiteral("liquid"))
             + QStringLiteral(" takes ")
             + Percent(circuit > 0 ? subcool / circuit : 1)
             + QStringLiteral(" of each circuit (") + Quantity(subcool, ufLength) + QStringLiteral(" of ")
             + Quantity(circuit, ufLength)
             + QStringLiteral("; at most a third is expected): the coil is too large for this flow.");
    }

    // Evaporating.
    if (high)
        return QStringLiteral("The refrigerant leaves the coil not fully evaporated, at a quality of ")
             + Percent(fluid.OutletQuality) + QStringLiteral(" (at least ") + Percent(MinEvaporatorOutletQuality)
             + QStringLiteral(" is expected): the coil is too small to evaporate this flow.");
    const double sat = fluid.SatTemp;
    const double air = AirRec.InletDryBulb;
    // Takes the lower of two limits: e.g. saturation 5, air 25, a superheat limit of 8 and a share
    // of 0.5 give min(13, 15) = 13.
    const double highest = std::min(sat + MaxEvaporatorSuperheat, air - MinShareToEnteringAir * (air - sat));
    return QStringLiteral("The refrigerant vapour leaves the coil at ") + Temperature(fluid.OutletTemp)
         + QStringLiteral(", above the ") + Temperature(highest)
         + QStringLiteral(" up to which it is expected (saturation at ") + Temperature(sat)
         + QStringLiteral(", entering air at ") + Temperature(air)
         + QStringLiteral("): the coil is too large for this flow.");
}

QString InletBelowSaturationWarning(int result, double typedInletTemp)
{
    const TFluidRec& fluid = FluidRec;
    const bool condensing = fluid.TwoPhase == 1 && fluid.Direction == 1;
    // Because the comparison is negated, a NaN typed temperature gives no warning.
    if (result != 0 || !condensing || !(typedInletTemp < fluid.DewTemp))
        return {};
    return QStringLiteral("[WARNING 109] The entering ") + FluidWord() + QStringLiteral(" temperature, ")
         + Temperature(typedInletTemp) + QStringLiteral(", is below its saturation temperature at the inlet "
                                                        "pressure of ")
         + Quantity(fluid.InletPressure, ufPressure) + QStringLiteral(", ") + Temperature(fluid.DewTemp)
         + QStringLiteral(": the coil is rated with saturated vapour entering at ") + Temperature(fluid.DewTemp)
         + QStringLiteral(". Please check the inlet temperature and pressure.");
}
