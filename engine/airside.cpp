// Airside: fin efficiency, air velocities and Reynolds numbers, the outside
// heat-transfer coefficient and the air-side pressure drop of one coil evaluation.
//
// No checks on the geometry: a zero clear fin spacing, a collar as wide as the
// transverse pitch, a zero fin conductivity or thickness or a zero Reynolds
// number divides by zero, and the floating-point fault is left to the rating's
// caller. Not re-entrant: the fin parameter and the fin type code of the current
// evaluation are module state.
#include "airside.h"

#include "finenvelope.h"
#include "finsurface.h"
#include "prop.h"

#include <cmath>

namespace {

// Fin parameter m = sqrt(2 h / (k t)), 1/m, of the current AirSideSetup.
thread_local double FinParamM = 0.0;
// Fin type code (1..7) of the current AirSideSetup.
thread_local int FinCode = 0;

} // namespace

// Schmidt's equivalent circular fin for a rectangular (inline) or hexagonal
// (staggered) fin around each tube. r is the fin root radius: half the tube
// diameter plus 0.2 mm for the collar.
double FinEfficiencyFor(const TCoilRec& coil, double m)
{
    const double xm = coil.TransPitch / 2.0;
    const double pl = RowPitch(coil);
    const double xl = std::sqrt(xm * xm + pl * pl) / 2.0;
    const double r = coil.TubeOD / 2.0 + 0.0002;

    double reqByR; // Req / r
    if (coil.Arrangement == 1.0) // staggered
        reqByR = 1.27 * (xm / r) * std::sqrt(xl / xm - 0.3);
    else // inline
        reqByR = 1.28 * (xm / r) * std::sqrt(xl / xm - 0.2);

    const double phi = (reqByR - 1.0) * (1.0 + 0.35 * std::log(reqByR));
    const double mrPhi = m * r * phi;
    return std::tanh(mrPhi) / mrPhi;
}

double FinEfficiency(const TAirRec& /*air*/, const TCoilRec& coil)
{
    return FinEfficiencyFor(coil, FinParamM);
}

// The one place where a fin type's surface correlation is chosen: the fit of the
// fin type with its j held to what more surface and more air can do. A code
// outside 1..7 leaves ColburnJ and FrictionF as they are (the rating starts j at
// 0.01 and clears no friction factor).
void FinSurfaceCorrelation(TAirRec& air, const TCoilRec& coil, int finCode)
{
    if (finCode >= 1 && finCode <= 7)
        StoreFinJF(air, HeldFinJF(finCode, air, coil));
}

// One evaluation of the air side, with the outside coefficient that the
// previous evaluation left (85 W/(m2 K) at the start of a rating).
void AirSideSetup(const TFluidRec& /*fluid*/, TAirRec& air, TCoilRec& coil)
{
    FinParamM = std::sqrt(2.0 * air.OutsideHtc / (coil.FinK * coil.FinThk));
    air.FinEfficiency = FinEfficiency(air, coil);

    // Velocity between the collars and between the fins.
    air.MaxVelocity = air.FaceVelocity * coil.TransPitch / (coil.TransPitch - coil.CollarDia)
                    / (1.0 - coil.FinsPerMetre * coil.FinThk);
    air.ReDc = air.MaxVelocity * coil.CollarDia / air.KinViscosity;
    air.ReDh = air.MaxVelocity * coil.HydraulicDia / air.KinViscosity;
    coil.Sigma = coil.MinFlowArea / coil.FaceArea;

    // Integer part of the fin type. Anything outside 0..7 (never produced by
    // the window) is taken as 0, a code without a surface correlation.
    FinCode = (coil.FinType >= 0.0 && coil.FinType < 8.0) ? static_cast<int>(coil.FinType) : 0;

    air.MassVelocity = AirRho(air.MeanTemp, air.Pressure) * air.MaxVelocity;
    air.CondensateFilmRe = 2.0 * air.CondensateLoading / (WaterRho(air.SurfaceTemp) * WaterNu(air.SurfaceTemp));

    FinSurfaceCorrelation(air, coil, FinCode);

    // Colburn analogy: h = j G cp Pr^(-2/3).
    air.OutsideHtc = air.ColburnJ * air.MassVelocity * air.MoistCp * std::pow(air.Prandtl, -2.0 / 3.0);
}

// Air-side pressure drop of the final evaluation: core friction, leaving
// density, flow acceleration and entrance terms over the dry and the wet part
// of the surface, in Pa. The wet part of the surface
// carries its own friction factor, which is only ever raised (each rating
// starts it at 0). 0.85 trims the sum.
void AirPressureDrop(const TFluidRec& fluid, TAirRec& air, const TCoilRec& coil)
{
    // Where the surface is wet: a water coil judges it by the surface at the air
    // outlet (at the dew point exactly, neither wet nor at the mean temperature);
    // an evaporator has its wet area from its own dry/wet boundary.
    const bool evaporator = fluid.TwoPhase == 1 && fluid.Direction == -1;
    const bool wet = evaporator ? air.WetArea > 0 : air.InletDewPoint > air.SurfaceTempOut;
    const bool dry = evaporator ? !wet : air.InletDewPoint < air.SurfaceTempOut;

    const double tIn = air.InletDryBulb;
    const double tOut = air.OutletDryBulb;
    const double tm = (tOut + tIn) / 2.0;

    // Leaving-density temperature: the mean temperature when the entering dew
    // point is below the leaving-face surface; otherwise extrapolated over the
    // wet fraction of the surface.
    double t2;
    if (dry)
        t2 = tm;
    else
        t2 = tOut + (1.0 - air.DryArea / coil.OutsideArea) * (tOut - tIn);

    const double p = air.Pressure;
    const double rhoIn = AirRho(tIn, p);
    const double rhoM = AirRho(tm, p);
    const double rho2 = AirRho(t2, p);
    const double g = air.MassVelocity;
    const double halfG2 = g * g / 2.0;
    const double sigma2 = coil.Sigma * coil.Sigma;
    const double rhoMAc = rhoM * coil.MinFlowArea;
    // Leaving-density and acceleration terms shared by the dry and wet parts.
    const double densityTerms = (1.0 + sigma2) / rho2 + 2.0 * (rhoIn / rho2 - 1.0);

    if (wet) {
        if (1.3 * air.FrictionF > air.WetFrictionF)
            air.WetFrictionF = 1.4 * air.FrictionF;
        air.WetPressureDrop = halfG2 * (air.WetFrictionF * air.WetArea / rhoMAc + densityTerms);
    } else {
        air.WetPressureDrop = 0.0;
    }

    air.PressureDrop = 0.85 * (halfG2 * (air.FrictionF * air.DryArea / rhoMAc + densityTerms
                                         + (1.0 - sigma2) / rhoIn)
                               + air.WetPressureDrop);
}
