#include "evapdp.h"

#include "prop.h"

#include <algorithm>
#include <cmath>

double SinglePhaseGradient(double g, double d, double rho, double mu)
{
    const double re = g * d / mu;
    const double f = re < 1187 ? 64 / re : 0.3164 / std::pow(re, 0.25);
    return f * g * g / (2 * d * rho);
}

double MshGradient(double lo, double go, double x)
{
    const double lambda = lo + 2 * (go - lo) * x;
    return lambda * std::cbrt(1 - x) + go * x * x * x;
}

double EvaporatorDP(const TFluidRec& fluid, const TCoilRec& coil, double tm, double tv, double* twoPhase)
{
    if (twoPhase)
        *twoPhase = 0;
    const double g = fluid.MassFlux;
    const double d = coil.InsideHydraulicDia;
    if (!(g > 0) || !(d > 0))
        return 0;
    const double rhoL = RefRhoL(fluid, tm);
    const double rhoV = RefRhoV(fluid, tm);
    const double lo = SinglePhaseGradient(g, d, rhoL, RefMuL(fluid, tm));
    const double go = SinglePhaseGradient(g, d, rhoV, RefMuV(fluid, tm));

    // Two-phase zone: the mean gradient over the quality change (quality taken to
    // rise linearly along the zone). The gradient integrates in closed form: with
    // s = 1 - x, (lo + 2 (go - lo) x) s^(1/3) = (a - b s) s^(1/3), a = 2 go - lo,
    // b = 2 (go - lo), and go x^3 gives go x^4 / 4.
    const double xIn = std::clamp(fluid.InletQuality, 0.0, 1.0);
    const double xOut = std::clamp(fluid.OutletQuality, xIn, 1.0);
    double meanGradient;
    if (xOut - xIn < 1e-9) {
        meanGradient = MshGradient(lo, go, xIn);
    } else {
        const double a = 2 * go - lo;
        const double b = 2 * (go - lo);
        const auto primitive = [a, b, go](double x) {
            const double s = 1 - x;
            const double s43 = s * std::cbrt(s);
            return -(0.75 * a * s43 - (3.0 / 7.0) * b * s43 * s) + go * x * x * x * x / 4;
        };
        meanGradient = (primitive(xOut) - primitive(xIn)) / (xOut - xIn);
    }
    const double friction = meanGradient * std::max(coil.EvapTwoPhaseLength, 0.0);

    // Acceleration of the evaporating flow (homogeneous specific volumes).
    const double acceleration = g * g * (xOut - xIn) * (1 / rhoV - 1 / rhoL);
    if (twoPhase)
        *twoPhase = friction + acceleration;

    // Superheated vapour flowing alone.
    const double vapour = SinglePhaseGradient(g, d, RefRhoV(fluid, tv), RefMuV(fluid, tv))
                        * std::max(coil.EvapSuperheatLength, 0.0);
    return friction + acceleration + vapour;
}
