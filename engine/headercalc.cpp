// HeaderCalc: standard tube sizes and the inlet and outlet header diameters.
//
// A header is sized for a fixed velocity of the fluid it carries and snapped to
// the nearest of 17 standard copper tube sizes.

#include "headercalc.h"

#include "prop.h"

#include <cmath>
#include <limits>

namespace {

constexpr int SizeCount = 17;

// Outer diameters and walls of the standard sizes 0..16, mm.
constexpr double StdTubeOD[SizeCount] = {
    9.52, 12.7, 15.9, 19.1, 22.3, 28.6, 34.9, 41.3, 54,
    66.7, 79.4, 92.1, 105, 127, 152.4, 177.8, 203.2,
};
constexpr double StdTubeWall[SizeCount] = {
    0.762, 0.889, 1.02, 1.07, 1.14, 1.27, 1.4, 1.52, 1.78,
    2.03, 2.29, 2.54, 2.79, 3, 3, 3, 3,
};

// Header design velocities, m/s.
constexpr double LiquidVelocity = 0.57;
constexpr double VapourVelocity = 8.75;
constexpr double SteamVapourVelocity = 8.0 * VapourVelocity;          // 70
constexpr double CondenserVapourVelocity = VapourVelocity / 1.25;     // 7
constexpr double CondensateVelocity = 0.16285714285714287;            // steam condensate

constexpr int SteamIndex = 3;

// Inner diameter, m, that carries the mass flow m (kg/s) of density rho at velocity v.
// A density that is not positive cannot be sized: the division or the root then
// raises a floating-point fault, which the rating reports.
double RequiredDia(double m, double rho, double v)
{
    return 2.0 * std::sqrt((m / rho) / (3.14159 * v));
}

// Header outer diameter for a required inner diameter.
double HeaderFor(double requiredDia)
{
    return NearestPipeSize(requiredDia);
}

} // namespace

double TubeInnerDia(int i)
{
    // The tables hold sizes 0..16 only; an index outside is held at the nearer end.
    if (i < 0)
        i = 0;
    else if (i >= SizeCount)
        i = SizeCount - 1;
    return (StdTubeOD[i] - 2.0 * StdTubeWall[i]) / 1000.0;
}

double NearestPipeSize(double& D)
{
    // A required diameter that is not a number cannot be sized: D stays NaN and
    // so does the result.
    if (std::isnan(D))
        return std::numeric_limits<double>::quiet_NaN();

    int size;
    if (D < TubeInnerDia(1)) {
        // Size 0 is never chosen: every request below size 1, also one below the
        // inner diameter of size 0, takes size 1.
        size = 1;
    } else if (D >= TubeInnerDia(SizeCount - 1)) {
        size = SizeCount - 1;
    } else {
        int i = 2;
        while (i < SizeCount - 1 && !(TubeInnerDia(i) > D))
            ++i;
        // Nearer neighbour; a tie goes to the larger size.
        size = (D - TubeInnerDia(i - 1) < TubeInnerDia(i) - D) ? i - 1 : i;
    }
    D = TubeInnerDia(size);
    return 2.0 * StdTubeWall[size] / 1000.0 + D;
}

void HeaderSizing(const TFluidRec& fluid, const TAirRec& /*air*/, TCoilRec& coil)
{
    // Single phase: from the tube-side flow area (1.273240620195506 is 4/3.14159).
    coil.InletHeaderDia =
        HeaderFor(std::sqrt(1.273240620195506 * 3.1623 * 0.16290726817042606 * coil.FlowArea));

    if (fluid.TwoPhase != 1.0) {
        coil.OutletHeaderDia = coil.InletHeaderDia;
        return;
    }

    const double rhoV = RefRhoV(fluid, fluid.SatTemp);
    const double rhoL = RefRhoL(fluid, fluid.SatTemp);
    const bool steam = fluid.FluidIndex == SteamIndex;

    if (fluid.Direction == 1.0) {
        // Steam coil or condenser: vapour enters, liquid leaves.
        const double vV = steam ? SteamVapourVelocity : CondenserVapourVelocity;
        const double vL = steam ? CondensateVelocity : LiquidVelocity;
        coil.InletHeaderDia = HeaderFor(RequiredDia(fluid.MassFlow, rhoV, vV));
        coil.OutletHeaderDia = HeaderFor(RequiredDia(fluid.MassFlow, rhoL, vL));
    } else {
        // Evaporator: liquid enters, vapour leaves.
        coil.InletHeaderDia = HeaderFor(RequiredDia(fluid.MassFlow, rhoL, LiquidVelocity));
        coil.OutletHeaderDia = HeaderFor(RequiredDia(fluid.MassFlow, rhoV, VapourVelocity));
    }
}
