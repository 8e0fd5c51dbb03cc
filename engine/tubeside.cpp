// TubeSide: heat transfer and friction of single-phase water inside the tubes.
#include "tubeside.h"

#include "prop.h"

#include <cmath>

namespace {

constexpr double ReLaminar = 2300;   // end of laminar flow
constexpr double ReTurbulent = 1e4;  // start of fully turbulent flow
constexpr double CopperRoughness = 1.5e-6; // m, drawn copper tube

// Laminar mean Nusselt number, constant wall temperature, thermal entry over the
// length (Gnielinski, VDI Heat Atlas 2013, G1 eqs. for Nu1, Nu2, Nu3).
double LaminarNusselt(double re, double pr, double dOverL)
{
    const double gz = re * pr * dOverL;
    const double nu1 = 3.66;
    const double nu2 = 1.615 * std::cbrt(gz);
    const double nu3 = std::pow(2 / (1 + 22 * pr), 1.0 / 6.0) * std::sqrt(gz);
    const double a = nu2 - 0.7;
    return std::cbrt(nu1 * nu1 * nu1 + 0.7 * 0.7 * 0.7 + a * a * a + nu3 * nu3 * nu3);
}

// Turbulent mean Nusselt number with the entry term [1 + (d/L)^(2/3)]
// (Gnielinski, VDI Heat Atlas 2013, G1), friction factor xi of Konakov.
double TurbulentNusselt(double re, double pr, double dOverL)
{
    const double a = 1.8 * std::log10(re) - 1.5;
    const double xi8 = 1 / (a * a) / 8;
    return xi8 * re * pr / (1 + 12.7 * std::sqrt(xi8) * (std::pow(pr, 2.0 / 3.0) - 1))
         * (1 + std::pow(dOverL, 2.0 / 3.0));
}

// Water properties at t: kinematic viscosity, Prandtl number, conductivity.
struct TWaterState {
    double nu, pr, k, rho;
};

TWaterState WaterAt(double t)
{
    TWaterState s;
    s.nu = WaterNu(t);
    s.k = WaterK(t);
    s.rho = WaterRho(t);
    s.pr = s.nu * s.rho * WaterCp(t) / s.k;
    return s;
}

} // namespace

double TubeNusselt(double re, double pr, double dOverL)
{
    if (re <= ReLaminar)
        return LaminarNusselt(re, pr, dOverL);
    if (re >= ReTurbulent)
        return TurbulentNusselt(re, pr, dOverL);
    const double gamma = (re - ReLaminar) / (ReTurbulent - ReLaminar);
    return (1 - gamma) * LaminarNusselt(ReLaminar, pr, dOverL) + gamma * TurbulentNusselt(ReTurbulent, pr, dOverL);
}

double ChurchillFriction(double re, double relRoughness)
{
    const double a = std::pow(2.457 * std::log(1 / (std::pow(7 / re, 0.9) + 0.27 * relRoughness)), 16);
    const double b = std::pow(37530 / re, 16);
    return 8 * std::pow(std::pow(8 / re, 12) + std::pow(a + b, -1.5), 1.0 / 12.0);
}

// Idelchik, Handbook of Hydraulic Resistance (3rd ed.), diagram 6-1, smooth bend of
// angle delta = 180 degrees: zeta = A1 B1 C1 + 0.0175 delta lambda R0/D0 with
// A1 = 0.7 + 0.35 delta/90 = 1.4, C1 = 1 (round section), and
// B1 = 0.21 / (R0/D0)^2.5 for 0.5 <= R0/D0 < 1, 0.21 / (R0/D0)^0.5 from 1 on.
double ReturnBendLoss(double rOverD, double fD)
{
    const double b1 = rOverD < 1 ? 0.21 / std::pow(rOverD, 2.5) : 0.21 / std::sqrt(rOverD);
    return 1.4 * b1 + 0.0175 * 180 * fD * rOverD;
}

double WaterInsideHtc(const TFluidRec& fluid, const TCoilRec& coil)
{
    const TWaterState w = WaterAt(fluid.MeanTemp);
    const double d = coil.InsideHydraulicDia;
    const double re = std::fabs(fluid.Velocity) * d / w.nu;
    // Each return bend starts the thermal entry again: the entry length is one tube pass.
    return TubeNusselt(re, w.pr, d / coil.TubeLength) * w.k / d;
}

double WaterPressureDrop(const TFluidRec& fluid, const TCoilRec& coil)
{
    const TWaterState w = WaterAt(fluid.MeanTemp);
    const double d = coil.InsideHydraulicDia;
    const double v = std::fabs(fluid.Velocity);
    const double re = v * d / w.nu;
    const double fD = ChurchillFriction(re, CopperRoughness / d);
    const double tubes = fluid.TubesPerCircuit;
    // A return bend joins two tubes of the face: its centre-line radius is half the
    // transverse pitch.
    const double bends = std::fmax(tubes - 1, 0.0);
    const double zeta = fD * tubes * coil.TubeLength / d + bends * ReturnBendLoss(coil.TransPitch / 2 / d, fD);
    return zeta * w.rho * v * v / 2;
}
