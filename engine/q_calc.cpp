#include "q_calc.h"

#include "airside.h"
#include "boiling.h"
#include "condens.h"
#include "evapdp.h"
#include "headercalc.h"
#include "prop.h"
#include "proprange.h"
#include "psycalc.h"
#include "tubeside.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double CondensationHeat = 2504100; // J/kg, latent heat of the condensate

// Resistances per inside tube area, m2 K/W, of the current evaluation.
thread_local double Rfilm;   // condensate film on a wet surface
thread_local double Rfo;     // outside fouling
thread_local double Rfi;     // inside fouling (always 0)
thread_local double R1;      // fin path
thread_local double R2;      // surface
thread_local double R3;      // collar path
thread_local double Rpar;    // R1 parallel to R3
thread_local double Ri;      // inside film
thread_local double Rwall;   // tube wall
thread_local double Rcollar; // fin collar contact

thread_local double Cair; // air capacity rate, W/K
thread_local double Cmin; // smaller capacity rate
thread_local double Cr;   // capacity ratio
thread_local double NTU;
thread_local double WetFlag = -1; // 1.0 while the wet part is evaluated
thread_local int NRows;           // tube passes seen by the effectiveness

bool IsBlend(const TFluidRec& f) { return f.FluidIndex == 5 || f.FluidIndex == 7; }

// Effectiveness of a coil of nRows tube passes in counter-crossflow, with cr the
// capacity ratio and fluidSmaller telling which stream has the smaller capacity rate.
// Any other number of passes takes the general crossflow form.
double PassEffectiveness(int nRows, double ntu, double cr, bool fluidSmaller)
{
    double eps;
    double K;
    if (fluidSmaller) {
        switch (nRows) {
        case 1:
            K = (1 - std::exp(-ntu * cr)) / cr;
            eps = 1 - std::exp(-K);
            break;
        case 2:
            K = 1 - std::exp(-ntu * cr / 2);
            eps = 1 - std::exp(-2 * K / cr) * (1 + K * K / cr);
            break;
        case 3:
            K = 1 - std::exp(-ntu * cr / 3);
            eps = 1 - std::exp(-3 * K / cr)
                        * (1 + K * K * (3 - K) / cr + 3 * (K * K) * (K * K) / (2 * cr * cr));
            break;
        case 4:
            K = 1 - std::exp(-ntu * cr / 4);
            eps = 1 - std::exp(-4 * K / cr)
                        * (1 + K * K * (6 - 4 * K + K * K) / cr + 4 * (K * K) * (K * K) * (2 - K) / (cr * cr)
                           + 8 * (K * K) * (K * K) * (K * K) / (3 * cr * cr * cr));
            break;
        default:
            eps = 1 - std::exp((std::pow(ntu, 0.22) / cr) * (std::exp(-cr * std::pow(ntu, 0.78)) - 1));
        }
    } else {
        switch (nRows) {
        case 1:
            K = 1 - std::exp(-ntu);
            eps = (1 - std::exp(-K * cr)) / cr;
            break;
        case 2:
            K = 1 - std::exp(-ntu / 2);
            eps = (1 - std::exp(-2 * K * cr) * (1 + cr * K * K)) / cr;
            break;
        case 3:
            K = 1 - std::exp(-ntu / 3);
            eps = (1 - std::exp(-3 * K * cr) * (1 + cr * K * K * (3 - K) + 3 * cr * cr * (K * K) * (K * K) / 2)) / cr;
            break;
        case 4:
            K = 1 - std::exp(-ntu / 4);
            eps = (1 - std::exp(-4 * K * cr)
                           * (1 + cr * K * K * (6 - 4 * K + K * K) + 4 * cr * cr * (K * K) * (K * K) * (2 - K)
                              + 8 * cr * cr * cr * (K * K) * (K * K) * (K * K) / 3)) / cr;
            break;
        default:
            eps = 1 - std::exp((std::pow(ntu, 0.22) / cr) * (std::exp(-cr * std::pow(ntu, 0.78)) - 1));
        }
    }
    return eps;
}


// Sensible heat ratio of the loads; a coil that takes no load (its refrigerant
// no colder than what the air offers it) counts as all sensible.
double SensibleRatio(double sensible, double total)
{
    return total > 0 ? sensible / total : 1.0;
}

// Saturated-air enthalpy, J/kg dry air.
double SatAirEnthalpy(double t)
{
    return 1000 * MoistAirEnthalpy(t, SatHumRatio(t));
}

// Secant of the saturated-air enthalpy from t1, where it is hs1, to t2, J/(kg K);
// its slope over 1 K about t1 when the two lie together.
double SatEnthalpySecant(double t1, double hs1, double t2)
{
    if (std::fabs(t2 - t1) < 0.01)
        return SatAirEnthalpy(t1 + 0.5) - SatAirEnthalpy(t1 - 0.5);
    return (SatAirEnthalpy(t2) - hs1) / (t2 - t1);
}

// Effectiveness of a counterflow exchanger.
double CounterflowEffectiveness(double ntu, double cr)
{
    if (std::fabs(1 - cr) < 1e-9)
        return ntu / (1 + ntu);
    const double e = std::exp(-ntu * (1 - cr));
    return (1 - e) / (1 - cr * e);
}

// Humidity ratio of moist air at dry bulb t with enthalpy h (kJ/kg dry air): the
// enthalpy of the psychrometric module solved for W.
double HumRatioFromEnthalpy(double t, double h)
{
    const double a = 1.8 * t + 32;
    return (h / 2.326 - 0.24 * a) / (1061 + 0.444 * a);
}

// Root of f between lo and hi, whose values fLo and fHi there have opposite signs:
// regula falsi in the Illinois form (the value at an end that stays twice is
// halved), until |f| < fTol or the bracket is narrower than xTol. A handful of
// evaluations instead of a bisection's sixty.
template <class F>
double IllinoisRoot(const F& f, double lo, double hi, double fLo, double fHi, double xTol, double fTol, int maxIter)
{
    int side = 0;
    double x = lo;
    for (int i = 0; i < maxIter && hi - lo > xTol; ++i) {
        x = (lo * fHi - hi * fLo) / (fHi - fLo);
        const double fx = f(x);
        if (std::fabs(fx) < fTol)
            break;
        if ((fx > 0) == (fHi > 0)) {
            hi = x;
            fHi = fx;
            if (side == 1)
                fLo /= 2;
            side = 1;
        } else {
            lo = x;
            fLo = fx;
            if (side == -1)
                fHi /= 2;
            side = -1;
        }
    }
    return x;
}

// Temperature of saturated air with enthalpy h (kJ/kg dry air), between lo and hi
// (the saturated enthalpy rises with temperature).
double SaturationTempFromEnthalpy(double h, double lo, double hi)
{
    const auto f = [h](double t) { return MoistAirEnthalpy(t, SatHumRatio(t)) - h; };
    const double fLo = f(lo);
    const double fHi = f(hi);
    if (!(fLo < 0))
        return lo;
    if (!(fHi > 0))
        return hi;
    return IllinoisRoot(f, lo, hi, fLo, fHi, 1e-7, 1e-9, 60);
}

// Duties of a cooling coil whose surface is partly or wholly wet, W, the air
// leaving it, and the share of the surface that is wet.
struct TWetCoil {
    double DryDuty;          // dry part, sensible
    double WetTotalDuty;     // wet part, total (enthalpy)
    double WetSensibleDuty;  // wet part, sensible
    double LeavingDryBulb;   // degC
    double WetFinEfficiency; // fin efficiency of the wet fins
    double WetShare;         // wet over whole outside area
};

// Share of the tube side (film, wall and collar: rInside, per inside area, m2 K/W)
// in the dry resistances between the fluid and the air, all per outside area: the
// surface lies that share of the way from the fluid to the air.
double InsideShare(const TCoilRec& coil, double ho, double finEfficiencyDry, double rInside)
{
    const double finShare = coil.FinSurfaceArea / coil.OutsideArea;
    const double roDry = 1 / ((1 - finShare * (1 - finEfficiencyDry)) * ho);
    const double riOut = rInside * coil.OutsideArea / coil.InsideArea;
    return riOut / (roDry + riOut);
}

// Threlkeld's wet fin efficiency and the enthalpy conductance of the whole
// surface wet: the air side on the wet fins (Lewis number 1), for the slope cs of
// the saturated-air enthalpy (J/(kg K)) over the tube-side temperatures of the wet
// part, and the chain between the tube-side fluid and the wet surface, that is the
// tube side, wall and collar (rInside, per inside area, m2 K/W) and the condensate
// film on the outside wetted surface. The heat the chain carries is its
// temperature difference over its resistance, so the enthalpy difference across it
// is that heat times its resistance times the secant of the saturated-air enthalpy
// between its two ends, from the fluid to the wet surface (Threlkeld's b'_r).
struct TWetSurface {
    double FinEfficiency;     // wet fins
    double SurfaceEfficiency; // wet fins and bare tube, by area
    double AirSide;           // the air side's enthalpy resistance, s/kg
    double ChainResistance;   // fluid to wet surface, whole surface, K/W

    // Enthalpy conductance of the whole surface wet, kg/s, for the secant csChain
    // (J/(kg K)) across the chain.
    double Conductance(double csChain) const { return 1 / (AirSide + csChain * ChainResistance); }
};

TWetSurface WetSurface(const TAirRec& air, const TCoilRec& coil, double ho, double rInside, double cs)
{
    TWetSurface w{};
    const double finShare = coil.FinSurfaceArea / coil.OutsideArea;
    const double mWet = std::sqrt(2 * ho * cs / (air.MoistCp * coil.FinK * coil.FinThk));
    w.FinEfficiency = FinEfficiencyFor(coil, mWet);
    w.SurfaceEfficiency = 1 - finShare * (1 - w.FinEfficiency);
    w.AirSide = air.MoistCp / (w.SurfaceEfficiency * ho * coil.OutsideArea);
    w.ChainResistance = rInside / coil.InsideArea + air.WaterFilmThk / WaterK(air.SurfaceTemp) / coil.OutsideArea;
    return w;
}

// The secant of the saturated-air enthalpy across the chain of a wet part whose
// fluid is at tFluid (its mean; hsFluid the saturated-air enthalpy there) and which
// takes wetTotal (W) over wetShare of the whole surface, J/(kg K): its mean surface
// lies above the fluid by the heat the chain carries times the chain's resistance.
double ChainSlope(const TWetSurface& wet, double tFluid, double hsFluid, double wetTotal, double wetShare)
{
    return SatEnthalpySecant(tFluid, hsFluid, tFluid + wetTotal * wet.ChainResistance / wetShare);
}

// Dry bulb of the air leaving a wet part (degC) that it enters at tAirX with
// enthalpy hAirX and leaves with enthalpy hOut (J/kg dry air), over ntuOut
// transfer units of its wet outside surface on the air's capacity rate: from the
// effective saturated surface state, h_s,eff = h_x - (h_x - h_out)/(1 - e^-NTUo),
// t_out = t_s,eff + (t_x - t_s,eff) e^-NTUo.
double WetPartLeavingDryBulb(double tAirX, double hAirX, double hOut, double ntuOut)
{
    const double e = std::exp(-ntuOut);
    const double hsEff = hAirX - (hAirX - hOut) / -std::expm1(-ntuOut); // 1 - e, exact for a small wet share
    const double tsEff = SaturationTempFromEnthalpy(hsEff / 1000, -50, tAirX);
    double t = tsEff + (tAirX - tsEff) * e;
    // The straight line from the air to the surface state bends below the
    // saturation line only while the air is dry enough for it: very humid air on
    // a cold surface would cross it. The vapour beyond saturation condenses as
    // mist on the wet surface, and the air leaves saturated at its leaving enthalpy.
    if (HumRatioFromEnthalpy(t, hOut / 1000) > SatHumRatio(t))
        t = SaturationTempFromEnthalpy(hOut / 1000, t, tAirX);
    return t;
}

// The dry part lies at the air inlet (the fluid outlet), the wet part at the air
// outlet, in counterflow: the water enters the wet part at tFluidIn (the coil's
// water inlet) and reaches the dry part at the boundary temperature tFluidB.
//
// Dry part: an ordinary exchanger on the dry share of the coil's dry NTU, between
// the entering air and the fluid at the boundary.
// Wet part: the enthalpy-potential method of Threlkeld in the effectiveness form
// of Braun, Klein and Mitchell (Lewis number 1): the air stream against a
// fictitious saturated-air stream standing for the tube side, over the wet share
// of the surface, with Threlkeld's wet fin efficiency and the dry outside
// coefficient of this evaluation (Wang, Lin and Lee found the wet j of plate fins
// within 0 to 15 % of the dry one). The condensate film lies on the outside wetted
// surface. The air leaving the wet part follows from the effective saturated
// surface state (WetPartLeavingDryBulb).
// The boundary: the share of dry surface at which the surface temperature there
// (between the fluid and the air by the dry resistances) is the entering dew
// point, so that the air reaches the wet part above its dew point. For a given
// share both duties follow at once (the air enthalpy at a fixed humidity is
// linear in its temperature); the share is found by regula falsi.
// The wet analysis takes the fins as wholly wet. Where the entering dew point
// lies only just above the coldest surface most of each fin is in fact dry, and
// it gives less than the same surface worked dry: the coil would cool less as its
// air grows more humid. The wet part then works dry (Braun's simplified coil
// analysis takes the larger of the two): the coil gives its dry duty
// (allDryDuty, W), all sensible.
// rInside: tube-side film, wall and collar resistances per inside area, m2 K/W.
TWetCoil WetCoilDuties(const TFluidRec& fluid, const TAirRec& air, const TCoilRec& coil, double ho,
                       double finEfficiencyDry, double rInside, double allDryDuty)
{
    TWetCoil r{};
    const double tFluidIn = fluid.InletTemp;
    const double cpa = air.MoistCp;
    const double tIn = air.InletDryBulb;
    const double hsFluidIn = SatAirEnthalpy(tFluidIn);
    const double hIn = 1000 * MoistAirEnthalpy(tIn, air.InletHumRatio);
    // Enthalpy of the entering air per kelvin at its own humidity, J/(kg K).
    const double hPerK = 1000 * (MoistAirEnthalpy(tIn + 1, air.InletHumRatio) - MoistAirEnthalpy(tIn, air.InletHumRatio));
    const bool fluidSmaller = Cair > fluid.CapacityRate;
    const double invCw = 1 / fluid.CapacityRate;
    const double insideShare = InsideShare(coil, ho, finEfficiencyDry, rInside);

    double tFluidB = std::max(fluid.OutletTemp, tFluidIn);
    TWetSurface wet{};
    double conductance = 0; // kg/s
    double tAirX = tIn;
    double mMin = air.MassFlow;
    double mStar = 0;
    double dryShare = 0;
    // Duties for a dry share fd; returns the surface temperature at the boundary
    // less the entering dew point.
    const auto duties = [&](double fd) {
        double aDry = 0;
        if (fd > 0)
            aDry = PassEffectiveness(NRows, fd * NTU, Cr, fluidSmaller) * Cmin;
        double aWet = 0;
        if (fd < 1) {
            const double ntu = (1 - fd) * conductance / mMin;
            double eps;
            if (coil.Rows >= 3)
                eps = CounterflowEffectiveness(ntu, mStar);
            else
                eps = PassEffectiveness(NRows, ntu, mStar, mMin < air.MassFlow);
            aWet = eps * mMin;
        }
        const double dT0 = tIn - tFluidIn;
        const double dh0 = hIn - hsFluidIn;
        r.DryDuty = aDry * (dT0 - aWet * dh0 * invCw) / (1 - aDry * aWet * hPerK * invCw / Cair);
        r.WetTotalDuty = aWet * (dh0 - hPerK * r.DryDuty / Cair);
        tAirX = tIn - r.DryDuty / Cair;
        tFluidB = tFluidIn + r.WetTotalDuty * invCw;
        return tFluidB + insideShare * (tAirX - tFluidB) - air.InletDewPoint;
    };

    // The slope of the saturation line is taken over the tube-side temperatures of the
    // wet part for the water's own stream, and across the chain from the water to
    // the wet surface for the chain's resistance: the wet surface lies well above
    // the water where the tube side carries most of the resistance, and a slope
    // over the water alone would let the chain carry more there than the same
    // surface gives dry where it meets the dew point. The boundary temperature and
    // both slopes move with the wet duty: a few rounds settle them, the first from
    // the surface temperature of the last evaluation.
    double cs = SatEnthalpySecant(tFluidIn, hsFluidIn, tFluidB);
    double csChain = cs;
    if (air.SurfaceTemp > (tFluidIn + tFluidB) / 2 && air.SurfaceTemp < tIn) {
        const double tFluidMean = (tFluidIn + tFluidB) / 2;
        csChain = SatEnthalpySecant(tFluidMean, SatAirEnthalpy(tFluidMean), air.SurfaceTemp);
    }
    for (int round = 0; round < 12; ++round) {
        wet = WetSurface(air, coil, ho, rInside, cs);
        conductance = wet.Conductance(csChain);
        const double mFluid = fluid.CapacityRate / cs;
        mMin = std::min(air.MassFlow, mFluid);
        mStar = mMin / std::max(air.MassFlow, mFluid);
        // The dry share: the surface at the boundary falls as the share grows.
        const double gWet = duties(0);
        if (!(gWet > 0)) {
            dryShare = 0; // the surface is wet from the air inlet on
        } else {
            const double gDry = duties(1);
            if (!(gDry < 0))
                dryShare = 1; // no part of the surface reaches the dew point
            else
                dryShare = IllinoisRoot(duties, 0, 1, gWet, gDry, 1e-9, 1e-7, 40);
        }
        duties(dryShare);
        const double csNext = SatEnthalpySecant(tFluidIn, hsFluidIn, tFluidB);
        double chainNext = csNext;
        if (dryShare < 1 && r.WetTotalDuty > 0) {
            const double tFluidMean = (tFluidIn + tFluidB) / 2;
            chainNext = ChainSlope(wet, tFluidMean, SatAirEnthalpy(tFluidMean), r.WetTotalDuty, 1 - dryShare);
        }
        const bool settled = std::fabs(chainNext - csChain) < 2e-5 * csChain && std::fabs(csNext - cs) < 2e-5 * cs;
        cs = csNext;
        csChain = chainNext;
        if (settled)
            break;
    }
    r.WetFinEfficiency = wet.FinEfficiency;
    const double hAirX = 1000 * MoistAirEnthalpy(tAirX, air.InletHumRatio);
    r.WetShare = 1 - dryShare;
    if (!(r.WetTotalDuty > 0) || !(r.WetShare > 0) || !(r.DryDuty + r.WetTotalDuty > allDryDuty)) {
        // No enthalpy potential, or less than the surface gives dry: the whole
        // surface works dry.
        r.DryDuty = allDryDuty;
        r.WetTotalDuty = 0;
        r.WetSensibleDuty = 0;
        r.WetShare = 0;
        r.LeavingDryBulb = tIn - r.DryDuty / Cair;
        r.WetFinEfficiency = finEfficiencyDry;
        return r;
    }
    const double ntuOut = wet.SurfaceEfficiency * ho * r.WetShare * coil.OutsideArea / (air.MassFlow * cpa);
    const double hOut = hAirX - r.WetTotalDuty / air.MassFlow;
    r.LeavingDryBulb = WetPartLeavingDryBulb(tAirX, hAirX, hOut, ntuOut);
    r.WetSensibleDuty = Cair * (tAirX - r.LeavingDryBulb);
    return r;
}

// Coefficient of the superheated vapour in an evaporator's tubes, W/(m2 K), with
// the vapour between its dew point and superheatTemp: single-phase forced
// convection (SinglePhaseHtc) at the vapour's mean temperature, raised in a
// microfin tube by 1.063 times its developed perimeter over pi TubeID.
double SuperheatVapourHtc(const TFluidRec& fluid, const TAirRec& air, const TCoilRec& coil, double dew,
                          double superheatTemp)
{
    const double Tsp = (dew + superheatTemp) / 2;
    const double m = coil.InsideTech == 1 ? 1.063 * coil.InnerPerimeter / (Pi * coil.TubeID) : 1.0;
    const double muv = RefMuV(fluid, Tsp);
    const double kv = RefKV(fluid, Tsp);
    const double Re = fluid.MassFlux * coil.TubeID / muv;
    const double Pr = muv * RefCpV(fluid, Tsp) / kv;
    const double phi = std::pow(RefNuV(fluid, air.MeanTemp) * RefRhoV(fluid, Tsp) / muv, 0.18);
    return SinglePhaseHtc(kv, coil.TubeID, Pr, Re, phi) * m;
}

// Duties of a DX evaporator, W, and how its circuits and surface share them.
struct TEvaporatorDuties {
    TWetCoil Coil;        // dry part (two-phase dry part and superheat part), wet part
    double TwoPhaseShare; // two-phase length over the circuit length
};

// A DX evaporator's circuits evaporate their refrigerant over the first part of
// their length (the two-phase part, the refrigerant at one temperature tRef) and
// superheat its vapour over the rest; each part has its share of the surface and
// of the air in proportion to its length, and each sees the entering air (the
// moving-boundary coil models).
//
// Two-phase part, with the air the only stream that changes, so that every
// effectiveness is 1 - e^-NTU (Braun, Klein and Mitchell): the surface, between
// the refrigerant and the air by the dry resistances (s the tube side's share of
// them), is at tRef + s (t_a - tRef). It is all dry when the
// surface where the air leaves a dry analysis is no colder than the entering dew
// point, all wet when the surface where the air enters is no warmer. Otherwise
// the boundary is where the air has cooled to t_x = tRef + (t_dp - tRef)/s: the
// dry part is the share of the surface that cools the air that far on the coil's
// dry transfer units, and gives up c_a (t_in - t_x); the rest works wet by
// Threlkeld's enthalpy potential (WetSurface) against saturated air at tRef,
// from the air at t_x and the entering humidity, its fins on the slope of the
// saturated-air enthalpy at tRef and its chain on the secant from tRef to its mean
// surface (ChainSlope). A wet part that would give less than the same surface dry
// works dry (as for a water coil).
// All of this is linear in the part's share of the circuit: the two-phase part
// takes the share that evaporates the liquid entering (evaporationDuty, W), or
// the whole circuit when that is not enough.
//
// Superheat part: dry, counterflow between its share of the air and the vapour
// from its dew point, on the coil's dry resistances with the vapour's own
// coefficient in place of the boiling one.
// rInside: the boiling film, wall and collar resistances of the dry chain per
// inside area, m2 K/W; rOutside: its outside resistances (fins, collars), per
// inside area; dew: where the vapour leaves the two-phase part, degC.
TEvaporatorDuties EvaporatorDuties(const TFluidRec& fluid, const TAirRec& air, const TCoilRec& coil, double ho,
                                   double finEfficiencyDry, double rInside, double rOutside, double tRef, double dew,
                                   double evaporationDuty)
{
    TEvaporatorDuties e{};
    TWetCoil& r = e.Coil;
    r.WetFinEfficiency = finEfficiencyDry;
    const double tIn = air.InletDryBulb;
    const double dT = tIn - tRef;
    const double ntu = coil.InsideArea / ((rInside + rOutside) * Cair);
    // The whole circuit evaporating (two-phase share 1).
    double dry1 = 0, wetTotal1 = 0, wetSensible1 = 0, wetShare1 = 0;
    if (dT > 0) {
        const double s = InsideShare(coil, ho, finEfficiencyDry, rInside);
        const double allDry = -std::expm1(-ntu) * Cair * dT;
        const double tDp = air.InletDewPoint;
        dry1 = allDry;
        if (tDp > tRef + s * (dT - allDry / Cair)) {
            // Some of the surface lies below the entering dew point.
            double tAirX = tIn;
            double dryShare = 0;
            if (tRef + s * dT > tDp) {
                tAirX = tRef + (tDp - tRef) / s;
                dryShare = std::log(dT / (tAirX - tRef)) / ntu;
            }
            const double hsRef = SatAirEnthalpy(tRef);
            const double csRef = SatEnthalpySecant(tRef, hsRef, tRef);
            const TWetSurface wet = WetSurface(air, coil, ho, rInside, csRef);
            const double hAirX = 1000 * MoistAirEnthalpy(tAirX, air.InletHumRatio);
            const double potential = hAirX - hsRef;
            // The chain's slope, from the refrigerant to the wet part's mean surface
            // (ChainSlope), moves with the wet duty: the one that gives itself back,
            // by the secant method from the surface temperature of the last
            // evaluation.
            const auto wetDuty = [&](double csChain) {
                return -std::expm1(-(1 - dryShare) * wet.Conductance(csChain) / air.MassFlow) * air.MassFlow
                     * potential;
            };
            const auto excess = [&](double csChain) {
                const double q = wetDuty(csChain);
                return q > 0 ? ChainSlope(wet, tRef, hsRef, q, 1 - dryShare) - csChain : 0.0;
            };
            double c0 = air.SurfaceTemp > tRef && air.SurfaceTemp < tIn ? SatEnthalpySecant(tRef, hsRef, air.SurfaceTemp)
                                                                          : csRef;
            double e0 = excess(c0);
            double c1 = c0 + e0;
            for (int round = 0; round < 20 && std::fabs(c1 - c0) > 1e-7 * c0; ++round) {
                const double e1 = excess(c1);
                if (e1 == e0)
                    break;
                double c2 = c1 - e1 * (c1 - c0) / (e1 - e0);
                if (!(c2 > 0))
                    c2 = c1 + e1; // plain substitution: the secant of a rising curve
                c0 = c1;
                e0 = e1;
                c1 = c2;
            }
            const double wetTotal = wetDuty(c1);
            const double dryPart = Cair * (tIn - tAirX);
            if (dryPart + wetTotal > allDry) {
                const double ntuOut = wet.SurfaceEfficiency * ho * (1 - dryShare) * coil.OutsideArea
                                    / (air.MassFlow * air.MoistCp);
                const double tOut = WetPartLeavingDryBulb(tAirX, hAirX, hAirX - wetTotal / air.MassFlow, ntuOut);
                dry1 = dryPart;
                wetTotal1 = wetTotal;
                // The wet surface holds no water but the condensate it takes from
                // the air: it cannot cool the air by more than the enthalpy it takes.
                wetSensible1 = std::min(Cair * (tAirX - tOut), wetTotal);
                wetShare1 = 1 - dryShare;
                r.WetFinEfficiency = wet.FinEfficiency;
            }
        }
    }
    const double whole = dry1 + wetTotal1;
    const double share = whole > evaporationDuty && evaporationDuty > 0 ? evaporationDuty / whole : 1.0;
    e.TwoPhaseShare = share;
    r.DryDuty = share * dry1;
    r.WetTotalDuty = share * wetTotal1;
    r.WetSensibleDuty = share * wetSensible1;
    r.WetShare = share * wetShare1;

    if (share < 1 && tIn > dew) {
        // The vapour's capacity rate at its mean specific heat from the dew point to
        // where the last evaluation left it.
        const double sh = fluid.SuperheatTemp - dew;
        const double cpv = sh > 0.1 ? 1000 * RefSuperheatDh(fluid, dew, sh) / sh : RefCpV(fluid, dew);
        const double cVapour = cpv * fluid.MassFlow;
        const double cAir = (1 - share) * Cair;
        const double hv = SuperheatVapourHtc(fluid, air, coil, dew, std::max(fluid.SuperheatTemp, dew));
        const double ua = (1 - share) * coil.InsideArea / (rInside - 1 / fluid.InsideHtc + 1 / hv + rOutside);
        const double cMin = std::min(cVapour, cAir);
        const double cr = cMin / std::max(cVapour, cAir);
        r.DryDuty += CounterflowEffectiveness(ua / cMin, cr) * cMin * (tIn - dew);
    }
    r.LeavingDryBulb = tIn - (r.DryDuty + r.WetSensibleDuty) / Cair;
    return e;
}

// Leaving state of a wet cooling coil: the air's enthalpy drops by the total load,
// so the leaving humidity ratio follows from the enthalpy at the leaving dry bulb,
// and the condensate from the humidity it gave up. Air that would leave
// supersaturated leaves saturated at that enthalpy instead: the dry bulb, the
// sensible load and the latent load are moved to match, the total kept.
void SettleWetLeavingAir(TAirRec& air)
{
    const double hIn = MoistAirEnthalpy(air.InletDryBulb, air.InletHumRatio);
    const double hOut = hIn - air.TotalLoad / (1000 * air.MassFlow);
    double w = std::min(HumRatioFromEnthalpy(air.OutletDryBulb, hOut), air.InletHumRatio);
    if (w > SatHumRatio(air.OutletDryBulb)) {
        air.OutletDryBulb = SaturationTempFromEnthalpy(hOut, -50, air.InletDryBulb);
        w = SatHumRatio(air.OutletDryBulb);
        air.SensibleLoad = (air.InletDryBulb - air.OutletDryBulb) * Cair;
        air.LatentLoad = std::max(air.TotalLoad - air.SensibleLoad, 0.0);
        air.SensibleHeatRatio = SensibleRatio(air.SensibleLoad, air.TotalLoad);
    }
    air.OutletHumRatio = w;
    air.CondensateFlow = air.MassFlow * (air.InletHumRatio - w);
}

} // namespace

double MicrofinPerimeter(const TCoilRec& coil)
{
    const double cb = std::cos(coil.MicrofinTwistAngle);
    const double h = coil.MicrofinHeight;
    const double g = coil.MicrofinGrooveWidth;
    const double t = coil.MicrofinTipWidth;
    const double s = cb * (coil.MicrofinPitch - g - t);
    return coil.MicrofinNo * (g + t + std::sqrt(s * s + 4 * h * h) / cb);
}

double FluidLMTD(const TFluidRec& fluid, const TAirRec& air, const TCoilRec& coil)
{
    double dT1 = air.InletDryBulb - fluid.OutletTemp;
    double dT2 = air.OutletDryBulb - fluid.InletTemp;
    if (dT1 * dT2 < 0) {
        // The temperatures cross: the offending difference is held just off zero.
        if (fluid.Direction < 0) {
            if (dT1 < 0)
                dT1 = 0.1;
            else
                dT2 = 0.1;
        } else {
            if (dT1 > 0)
                dT1 = -0.1;
            else
                dT2 = -0.1;
        }
    }
    const double lmtdF = 1.8 * (dT1 - dT2) / std::log(dT1 / dT2);
    return std::fabs(3.412 * air.TotalLoad / 1000 / (coil.FaceAreaFt2 * lmtdF));
}

double OverallResistance(const TFluidRec& fluid, TAirRec& air, const TCoilRec& coil)
{
    Rfi = 0;
    Rfo = coil.Rows == 2 ? 7.5e-5 : 0;
    if (air.WetOutsideHtc == 0 || air.WetOutsideHtc < air.OutsideHtc / 2)
        air.WetOutsideHtc = 0.84 * air.OutsideHtc;
    if (WetFlag == 1)
        air.OutsideHtc = air.WetOutsideHtc;
    R1 = 1.6 * Rfilm * air.WetArea / coil.OutsideArea
       + 1 / (air.OutsideHtc * air.FinEfficiency * coil.FinToInsideRatio) + Rfo;
    R2 = 1 / (air.OutsideHtc * coil.FinToInsideRatio) + Rfilm;
    R3 = coil.TubeID / (coil.CollarDia * air.OutsideHtc) + Rfilm + Rfo;
    Rpar = R1 * R3 / (R1 + R3);
    Ri = 1 / fluid.InsideHtc + Rfi;
    Rwall = std::log(coil.TubeOD / coil.TubeID) * coil.TubeID / (2 * coil.TubeK);
    Rcollar = (coil.FinThk / coil.FinK) * (coil.TubeID / coil.CollarDia);
    return Ri + Rwall + Rcollar + Rpar;
}

double RowEffectiveness(const TFluidRec& fluid, TAirRec& air, const TCoilRec& coil)
{
    // "Double" circuiting: half a tube in face per circuit, two tubes side by side per pass.
    if (coil.TubesInFace * 2 == coil.Circuits)
        NRows = static_cast<int>(coil.Rows / 2);
    const bool fluidSmaller = Cair > fluid.CapacityRate;
    if (fluidSmaller) {
        Cmin = fluid.CapacityRate;
        Cr = fluid.CapacityRate / Cair;
    } else {
        Cmin = Cair;
        Cr = Cair / fluid.CapacityRate;
    }
    NTU = coil.InsideArea / (OverallResistance(fluid, air, coil) * Cmin);

    double eps = PassEffectiveness(NRows, NTU, Cr, fluidSmaller);
    if (fluid.TwoPhase == 1)
        eps = 1 - std::exp(-NTU);
    return eps;
}

TEvaporatingGlide EvaporatingGlideAt(const TFluidRec& fluid, double p)
{
    return p == fluid.InletPressure ? EvaporatingGlideAt(fluid, p, TEvaporatingGlide{})
                                    : EvaporatingGlideAt(fluid, p, EvaporatingGlideAt(fluid, fluid.InletPressure));
}

TEvaporatingGlide EvaporatingGlideAt(const TFluidRec& fluid, double p, const TEvaporatingGlide& inlet)
{
    const double lo = SatTempRange(fluid.FluidIndex).Lo;
    TEvaporatingGlide g{};
    if (IsBlend(fluid)) {
        g.Bubble = std::max(RefTbubble(fluid, p), lo);
        g.Dew = std::max(RefTdew(fluid, p), lo);
        g.LatentHeat = RefHfgBetween(fluid, g.Dew, g.Bubble);
    } else {
        g.Bubble = g.Dew = std::max(RefTsat(fluid, p), lo);
        g.LatentHeat = RefHfg(fluid, g.Bubble);
    }
    if (p == fluid.InletPressure)
        g.LiquidBelowInlet = fluid.InletQuality * g.LatentHeat;
    else
        g.LiquidBelowInlet = fluid.InletQuality * inlet.LatentHeat
                           + RefSubcoolDh(fluid, fluid.InletTemp, fluid.InletTemp - g.Bubble);
    return g;
}

TEvaporatingGlide EvaporatingGlide(const TFluidRec& fluid)
{
    return EvaporatingGlideAt(fluid, fluid.InletPressure - fluid.TwoPhaseDP);
}

double EvaporatingHtc(const TFluidRec& fluid, const TCoilRec& coil, const TEvaporatingGlide& glide, double xOut,
                      double twoPhaseLength)
{
    const double t = (glide.Bubble + glide.Dew) / 2;
    const TBoilingFluid p{RefRhoL(fluid, t), RefRhoV(fluid, t), RefMuL(fluid, t), RefKL(fluid, t), RefCpL(fluid, t),
                          1000 * glide.LatentHeat};
    const double d = coil.TubeID;
    const double L = fluid.TubesPerCircuit * coil.TubeLength;
    // A two-phase length not yet settled (none, or less than a twentieth of the
    // circuit) is taken as a twentieth, so that the heat flux stays bounded.
    const double length = std::clamp(twoPhaseLength, L / 20, L);
    const double duty = p.Hfg * fluid.MassFlow * std::max(xOut - fluid.InletQuality, 0.0);
    const double q = duty / (Pi * d * length * coil.Circuits);
    const double h = ShahMeanHtc(p, fluid.MassFlux, d, q, fluid.InletQuality, xOut);
    return h * MicrofinHtcFactor(coil);
}

double WetCoilCalc(TFluidRec& fluid, TAirRec& air, TCoilRec& coil, bool reportLeaving)
{
    return WetCoilCalc(fluid, air, coil, reportLeaving,
                       EvaporatingGlideAt(fluid, fluid.InletPressure - fluid.PressureDrop));
}

double WetCoilCalc(TFluidRec& fluid, TAirRec& air, TCoilRec& coil, bool reportLeaving,
                   const TEvaporatingGlide& glide)
{
    const double Tm = (fluid.SatTemp + fluid.InletTemp) / 2;
    // The refrigerant leaves at the outlet pressure (the glide given): vapour
    // superheated from its dew point there, or two-phase at the temperature of its
    // quality on the glide there.
    const double dew = glide.Dew;
    const double Ts = (dew + fluid.SuperheatTemp) / 2; // mean temperature of the superheated vapour
    const double L = fluid.TubesPerCircuit * coil.TubeLength;
    // The vapour's heat from its dew point to t, J/kg: the enthalpy change of the
    // superheated vapour at the dew pressure.
    const auto vapourHeat = [&fluid, dew](double t) { return 1000 * RefSuperheatDh(fluid, dew, t - dew); };

    // 1. Mean refrigerant temperature along the circuit. The log mean below takes
    // the leaving air at least 0.1 K above it; the leaving air itself is not moved
    // (air leaving the two-phase rows may well be colder than the circuit's mean,
    // and a leaving state pushed up by 0.1 K at each crossing kept the iteration
    // swinging about it).
    const double Tw = (coil.EvapSuperheatLength * Ts + (L - coil.EvapSuperheatLength) * Tm) / L;
    const double tOutLmtd = std::max(air.OutletDryBulb, Tw + 0.1);

    // 2. Air log-mean difference and apparent coefficient.
    const double lmtd = (air.InletDryBulb - tOutLmtd) / std::log((air.InletDryBulb - Tw) / (tOutLmtd - Tw));
    const double U = air.TotalLoad / (coil.OutsideArea * air.FinEfficiency * lmtd);

    // 3. Evaporation capacity (from the state entering to saturated vapour at the
    // outlet pressure) and superheat duty.
    const double Qe = glide.Evaporation() * fluid.MassFlow * 1000;
    const double Qs = air.TotalLoad - Qe;

    // 4. The state the load brought in leaves the refrigerant in: vapour
    // superheated from its dew point by the superheat duty, or, evaporated only
    // in part, at the temperature of its quality on the glide (a blend's rises
    // from its bubble towards its dew point; a pure refrigerant's is its
    // saturation temperature). The quality is that of the enthalpy it leaves with
    // at the outlet pressure: liquid whose pressure fell has flashed in part.
    // The iteration relaxes the leaving temperature; the final evaluation takes
    // the state that carries the load brought in.
    const bool finalPass = air.FinalPass == 1;
    const double quality = Qs > 0 ? 1.0 : glide.QualityAfter(air.TotalLoad / fluid.MassFlow / 1000);
    const double target = Qs > 0 ? dew + RefSuperheatFor(fluid, dew, Qs / fluid.MassFlow / 1000)
                                 : glide.TempAt(quality);
    fluid.OutletQuality = quality;
    if (Qs > 0) {
        // The vapour leaves at the temperature its superheat duty takes it to. (It was
        // relaxed two thirds of the way back to the last one, while the superheat
        // length followed it after the loads; now that the length comes with the
        // loads it needs no damping, and the relaxing had cost a DX rating half of
        // its evaluations.)
        fluid.SuperheatTemp = target;
        fluid.OutletTemp = fluid.SuperheatTemp;
    } else {
        // 5. Incomplete evaporation: no superheated vapour.
        fluid.SuperheatTemp = fluid.SatTemp;
        fluid.OutletTemp = finalPass ? target : (fluid.OutletTemp + target) / 2;
        if (fluid.OutletTemp > Tm && !IsBlend(fluid))
            fluid.OutletTemp = Tm;
    }

    // 6. Refrigerant leaving beyond four fifths of the way from Tm to the entering
    // air: it cannot take up the load brought in. The total is what it takes up
    // (evaporation of the liquid and superheat to those four fifths; a blend whose
    // dew point lies beyond them evaporates up to the quality whose glide
    // temperature they are), and the air gives up only that: its sensible and
    // latent loads shrink in proportion. The test is on the temperature the load
    // asks for, not on its relaxed value, which could creep up to the entering air
    // and leave the refrigerant no driving force. (Tested against the entering air
    // itself, a vapour asking for 0.9 of the way stayed there while one asking for
    // 1.01 fell back to 0.8: the leaving state jumped between the two at every
    // evaluation of such a rating.)
    const double mostLeaving = Tm + 4 * (air.InletDryBulb - Tm) / 5;
    if (target > mostLeaving || (Qs > 0 && fluid.SuperheatTemp > mostLeaving)) {
        const double Q0 = air.TotalLoad;
        if (mostLeaving >= dew || !(dew > glide.Bubble)) {
            fluid.SuperheatTemp = mostLeaving;
            air.TotalLoad = fluid.MassFlow * vapourHeat(mostLeaving) + Qe;
            fluid.OutletQuality = 1;
        } else {
            const double x = std::min(std::max((mostLeaving - glide.Bubble) / (dew - glide.Bubble),
                                               std::max(fluid.InletQuality, glide.QualityAfter(0))), 1.0);
            fluid.SuperheatTemp = fluid.SatTemp;
            air.TotalLoad = std::max(x * glide.LatentHeat - glide.LiquidBelowInlet, 0.0) * fluid.MassFlow * 1000;
            fluid.OutletQuality = x;
        }
        fluid.OutletTemp = mostLeaving;
        // A load of nothing brought in has no share to give.
        fluid.LoadFactor = Q0 > 0 ? (air.TotalLoad / Q0 + 1) / 2 : 1.0;
    } else {
        fluid.LoadFactor = 1;
    }
    // The air gives up the total and no more (the total brought in may also carry
    // the load factor of the evaluation before).
    const double airSide = air.SensibleLoad + std::max(air.LatentLoad, 0.0);
    if (airSide > air.TotalLoad) {
        air.SensibleLoad *= air.TotalLoad / airSide;
        air.LatentLoad *= air.TotalLoad / airSide;
    }

    // 7. Refrigerant flow errors, judged on the final evaluation (the state the
    // rating reports), whichever pass the iteration ended in: too much refrigerant
    // when it leaves short of the least quality; too little when its vapour leaves
    // too near the entering air or too far above Tm. Refrigerant that leaves
    // two-phase never has too little.
    if (finalPass) {
        if (fluid.OutletQuality < MinEvaporatorOutletQuality)
            ErrorCode = -3;
        const double r = (air.InletDryBulb - fluid.OutletTemp) / (air.InletDryBulb - Tm);
        if (fluid.OutletQuality >= 1 && (r < MinShareToEnteringAir || fluid.OutletTemp - Tm > MaxEvaporatorSuperheat))
            ErrorCode = -4;
    }

    // 8. Dehumidification.
    air.LatentLoad = std::max(air.TotalLoad - air.SensibleLoad, 0.0);
    air.CondensateFlow = air.LatentLoad / CondensationHeat;
    air.OutletHumRatio = air.InletHumRatio - air.CondensateFlow / air.MassFlow;

    // 9. Apparatus dew point. The leaving air is not moved here: between
    // evaluations it stays where the loads put it, and the final evaluation settles
    // air beyond saturation at the enthalpy of its total load (CoilHeatTransfer).
    // (Settled here only where an apparatus dew point was found, which air beyond
    // saturation mostly has not, a starved coil's leaving air jumped between the
    // settled and the unsettled state at every other evaluation and never converged.)
    air.ApparatusDewPoint = ApparatusDewPoint(air.InletDryBulb, air.InletHumRatio, air.OutletDryBulb,
                                              air.OutletHumRatio);
    if (air.ApparatusDewPoint < -40 || air.ApparatusDewPoint > air.InletDryBulb)
        air.ApparatusDewPoint = -100;

    if (reportLeaving) {
        // 10. Leaving wet bulb.
        air.OutletWetBulb = WetBulbFromHumRatio(air.OutletDryBulb, air.OutletHumRatio);
        if (air.OutletDryBulb - air.OutletWetBulb <= 0.0001) {
            air.ApparatusDewPoint = air.OutletDryBulb - air.SensibleHeatRatio / 10;
            air.OutletWetBulb = air.OutletDryBulb - air.SensibleHeatRatio / 7;
        }

        // 11. Leaving relative humidity, reported below saturation.
        air.OutletRelHum = RelHumFromHumRatio(air.OutletDryBulb, air.OutletHumRatio);
        if (air.OutletRelHum >= 1)
            air.OutletRelHum = 0.985;
    }

    // 12. Superheat and two-phase lengths of one circuit: as the evaporator's
    // duties shared the circuit (CoilHeatTransfer), unless the refrigerant leaves
    // two-phase, evaporating over the whole circuit.
    if (!(dew < fluid.SuperheatTemp && Qs > 0)) {
        coil.EvapSuperheatLength = 0;
        coil.EvapTwoPhaseLength = L;
    }

    // 13. Apparent air-side coefficient for the next evaluation.
    // A remaining resistance below 0.0012 m2 K/W (none left, or so little that the
    // coefficient would leap) is held there, so that the coefficient has no jump.
    // An evaluation that brought in no load tells nothing of the coefficient: the
    // last one stands.
    if (!(U > 0))
        return air.EvapAirHtc;
    double R = 1 / U - coil.OutsideArea / (coil.TubeInsideArea * fluid.InsideHtc);
    if (!(R > 0.0012))
        R = 0.0012;
    return fluid.LoadFactor / R;
}

void CoilHeatTransfer(TFluidRec& fluid, TAirRec& air, TCoilRec& coil)
{
    const double L = fluid.TubesPerCircuit * coil.TubeLength;
    const bool condensing = fluid.TwoPhase == 1 && fluid.Direction == 1;
    const bool evaporator = fluid.TwoPhase == 1 && fluid.Direction == -1;

    // 1. Saturation temperature; an evaporator's glide at its inlet pressure and
    // where its two-phase zone ends.
    TEvaporatingGlide inlet{};
    TEvaporatingGlide glide{};
    if (evaporator) {
        inlet = EvaporatingGlideAt(fluid, fluid.InletPressure);
        glide = EvaporatingGlideAt(fluid, fluid.InletPressure - fluid.TwoPhaseDP, inlet);
    }
    if (IsBlend(fluid)) {
        if (fluid.Direction == 1) {
            // Held inside the fits' range: the pressure drops of the last evaluation
            // may exceed the inlet pressure.
            fluid.CondDewTemp = CondensingTdew(fluid, fluid.InletPressure - fluid.DesuperheatDP);
            fluid.CondBubbleTemp =
                CondensingTbubble(fluid, fluid.InletPressure - fluid.TwoPhaseDP - fluid.DesuperheatDP);
        } else {
            fluid.GlidePressure = fluid.InletPressure
                + (fluid.InletPressure - RefPdew(fluid, inlet.Bubble)) * fluid.InletQuality;
            fluid.CondBubbleTemp = RefTbubble(fluid, fluid.GlidePressure);
            fluid.CondDewTemp = glide.Dew;
            // Air that enters inside the glide evaporates the blend only as far as
            // its own temperature: the glide the refrigerant covers ends at most four
            // fifths of the way from its bubble point at the inlet to the entering air,
            // so that the refrigerant stays colder than the air it cools.
            const double warmest = fluid.InletTemp + 0.8 * (air.InletDryBulb - fluid.InletTemp);
            fluid.CondBubbleTemp = std::min(fluid.CondBubbleTemp, warmest);
            fluid.CondDewTemp = std::min(fluid.CondDewTemp, warmest);
        }
        fluid.CondMeanTemp = (fluid.CondBubbleTemp + fluid.CondDewTemp) / 2;
        fluid.SatTemp = fluid.CondMeanTemp;
    } else if (evaporator) {
        // The refrigerant's saturation temperature falls with its pressure along
        // the two-phase zone: the zone works at the mean of its saturation
        // temperatures at the inlet and where the zone ends (its error is of the
        // second order in the fall, and the fall is nearly linear along the zone).
        fluid.SatTemp = (inlet.Bubble + glide.Dew) / 2;
    } else {
        fluid.SatTemp = RefTsat(fluid, fluid.InletPressure);
    }

    // 2. Inside area.
    coil.InsideArea = 3.1415926536 * coil.TubeID * coil.Rows * coil.TubesInFace * coil.TubeLength;

    // Water: the inside coefficient follows the water's velocity and properties.
    if (fluid.FluidIndex == 1)
        fluid.InsideHtc = WaterInsideHtc(fluid, coil);

    // 3. Surface temperatures at the two air faces, counterflow.
    if (air.WallTemp == 0)
        air.WallTemp = air.SurfaceTemp;
    air.WallTempRatio = (air.WallTemp - fluid.MeanTemp) / (air.MeanTemp - fluid.MeanTemp);
    air.SurfaceTempIn = fluid.OutletTemp + (air.InletDryBulb - fluid.OutletTemp) * air.WallTempRatio;
    air.SurfaceTempOut = fluid.InletTemp + (air.OutletDryBulb - fluid.InletTemp) * air.WallTempRatio;

    // 4. Air side.
    AirSideSetup(fluid, air, coil);
    const double hoDry = air.OutsideHtc;
    const double finEfficiencyDry = air.FinEfficiency;

    // 5. Dry or wet surface. The surface temperatures brought in decide the
    // condensate film of a water coil's resistance chain; its wet part is found by
    // its own boundary (WetCoilDuties) wherever the entering dew point lies above
    // the water, so that the turn from a dry to a wet coil does not hang on the
    // last evaluation's surface temperatures. An evaporator finds its wet part
    // on its own boundary too (EvaporatorDuties), and its dry resistances carry no
    // condensate film: the wet part's conductance has its own.
    const bool wetSurface = air.InletDewPoint > air.SurfaceTempOut && fluid.Direction == -1 && !evaporator;
    const bool wet = fluid.TwoPhase == 0 && fluid.Direction == -1 && air.InletDewPoint > fluid.InletTemp;
    air.WetTotalDuty = 0;
    if (wetSurface) {
        if (air.SurfaceTempIn > air.InletDewPoint) {
            air.DryArea = coil.OutsideArea * (air.SurfaceTempIn - air.InletDewPoint)
                        / (air.SurfaceTempIn - air.SurfaceTempOut);
            air.WetArea = coil.OutsideArea - air.DryArea;
        } else {
            air.WetArea = coil.OutsideArea;
            air.DryArea = 0;
        }
        // The condensate film covers the outside wetted surface; per inside area.
        Rfilm = air.WaterFilmThk / WaterK(air.SurfaceTemp) * coil.TubeInsideArea / coil.OutsideArea;
        // The wet surface keeps the dry coefficient of this evaluation.
        air.WetOutsideHtc = hoDry;
        air.OutletHumRatio = air.InletHumRatio - air.CondensateFlow / air.MassFlow;
    } else {
        air.DryArea = coil.OutsideArea;
        air.LatentLoad = 0;
        air.WetArea = 0;
        air.WetDuty = 0;
        Rfilm = 0;
        // An evaporator's wet part, like a water coil's, works with the dry
        // coefficient of this evaluation.
        air.WetOutsideHtc = evaporator ? hoDry : 0;
        air.OutletHumRatio = air.InletHumRatio;
    }

    // 6. A design search sizes the headers in every evaluation.
    if (air.DesignRun == 1)
        HeaderSizing(fluid, air, coil);

    // 7. Condensing tube side.
    if (condensing)
        CondenserRating(fluid, air, coil);

    // 8. Capacity rates.
    Cair = air.MoistCp * air.MassFlow;
    Cmin = Cair > fluid.CapacityRate ? fluid.CapacityRate : Cair;

    // 9. Effectiveness of the dry surface.
    NRows = static_cast<int>(coil.Rows);
    WetFlag = -1;
    const double epsDry = RowEffectiveness(fluid, air, coil);

    // 10. Dry duty; a partly wet coil's dry part comes with its wet part (step 12).
    TWetCoil wetCoil{};
    if (condensing) {
        fluid.SuperheatTemp = fluid.InletTemp;
        air.DryDuty = air.TotalLoad;
    } else if (evaporator) {
        // The refrigerant's two-phase and superheat parts, and the lengths of one
        // circuit they take.
        const double evaporation = 1000 * glide.Evaporation() * fluid.MassFlow;
        const TEvaporatorDuties e = EvaporatorDuties(fluid, air, coil, hoDry, finEfficiencyDry, Ri + Rwall + Rcollar,
                                                     Rpar, fluid.SatTemp, glide.Dew, evaporation);
        wetCoil = e.Coil;
        air.DryDuty = wetCoil.DryDuty;
        air.WetArea = wetCoil.WetShare * coil.OutsideArea;
        air.DryArea = coil.OutsideArea - air.WetArea;
        coil.EvapTwoPhaseLength = e.TwoPhaseShare * L;
        coil.EvapSuperheatLength = L - coil.EvapTwoPhaseLength;
    } else {
        const double allDry = epsDry * Cmin * std::fabs(fluid.InletTemp - air.InletDryBulb);
        air.DryDuty = allDry * air.DryArea / coil.OutsideArea;
        if (wet) {
            wetCoil = WetCoilDuties(fluid, air, coil, hoDry, finEfficiencyDry, Ri + Rwall + Rcollar, allDry);
            air.DryDuty = wetCoil.DryDuty;
            air.WetArea = wetCoil.WetShare * coil.OutsideArea;
            air.DryArea = coil.OutsideArea - air.WetArea;
        }
    }

    // 11. Capacity per face area and degree (single-phase fluids, final evaluation).
    air.QFactor = fluid.TwoPhase == 0 && air.FinalPass == 1 ? FluidLMTD(fluid, air, coil) : 0;

    // 12. Sensible and total duty of the wet part, both from the enthalpy potential,
    // for water and an evaporating refrigerant alike.
    if (wet || evaporator) {
        air.WetDuty = wetCoil.WetSensibleDuty;
        air.WetTotalDuty = wetCoil.WetTotalDuty;
    }

    // 13. Leaving fluid temperature.
    if (fluid.TwoPhase == 0) {
        fluid.OutletTemp = (fluid.OutletTemp + fluid.InletTemp - fluid.Direction * air.TotalLoad / fluid.CapacityRate) / 2;
        if (fluid.OutletTemp * fluid.Direction + 0.1 < air.InletDryBulb * fluid.Direction) {
            // The fluid would leave beyond the entering air: pull it back.
            const double x = (fluid.OutletTemp - air.InletDryBulb) * fluid.Direction / 10 + 2;
            fluid.OutletTemp = air.InletDryBulb + fluid.Direction * x;
            air.TotalLoad = (fluid.InletTemp - fluid.OutletTemp) * fluid.CapacityRate * fluid.Direction;
        }
    } else if (condensing) {
        fluid.OutletTemp = fluid.SubcoolOutTemp;
    }

    // 14. Latent load and condensate: what the wet part's total duty holds beyond
    // its sensible duty; a total below the sensible duty halves the previous latent load.
    if (air.WetTotalDuty >= air.WetDuty)
        air.LatentLoad = air.WetTotalDuty - air.WetDuty;
    else
        air.LatentLoad = air.LatentLoad / 2;
    air.CondensateFlow = air.LatentLoad / CondensationHeat;
    if (!(air.LatentLoad > 0)) {
        air.LatentLoad = 0;
        air.WetArea = 0;
        air.DryArea = coil.OutsideArea;
    }

    // 15. Sensible and total load.
    air.SensibleLoad = air.DryDuty + air.WetDuty;
    air.TotalLoad = (air.SensibleLoad + air.LatentLoad) * fluid.LoadFactor;
    // An evaporator whose refrigerant took less than the air offered (load factor
    // below 1) gives up that share of its sensible and latent loads alike, so that
    // the leaving air below is settled on loads that add up to the total.
    if (fluid.LoadFactor != 1) {
        air.SensibleLoad *= fluid.LoadFactor;
        air.LatentLoad *= fluid.LoadFactor;
    }

    // 16. Condensate loading of the fins.
    air.CondensateLoading = air.CondensateFlow == 0 ? 0.001 : air.CondensateFlow / (coil.Rows * coil.TubeLength);

    // 17. Leaving air, averaged with the previous value.
    air.OutletDryBulb = (air.InletDryBulb + fluid.Direction * air.SensibleLoad / Cair + air.OutletDryBulb) / 2;

    // 18. Cooling: first wet estimate, apparatus dew point, sensible heat ratio.
    if (fluid.Direction == -1) {
        // A wet coil's leaving state comes from its wet part and its total load,
        // never beyond saturation: the line through it may meet saturation again
        // above it (humid air), which is no apparatus dew point to hold it above.
        const bool settled = air.LatentLoad > 0;
        if (air.LatentLoad > 0)
            SettleWetLeavingAir(air);
        if (air.FirstWetPass == 1 && air.InletDewPoint > air.SurfaceTempOut) {
            air.OutletHumRatio = air.InletHumRatio
                - 0.2 * (air.WetArea / coil.OutsideArea) * air.TotalLoad / (CondensationHeat * air.MassFlow);
            air.FirstWetPass = 0;
        }
        // The apparatus dew point moves only leaving air not settled by the wet
        // part; for settled air it would not be read before it is taken afresh
        // (WetCoilCalc, the next evaluation, the final one), so it is left out.
        if (!settled) {
            air.ApparatusDewPoint = ApparatusDewPoint(air.InletDryBulb, air.InletHumRatio, air.OutletDryBulb,
                                                      air.OutletHumRatio);
            if (air.ApparatusDewPoint < -40 || air.ApparatusDewPoint > air.InletDryBulb) {
                air.ApparatusDewPoint = -100;
            } else if (air.OutletDryBulb < air.ApparatusDewPoint && 0 < air.ApparatusDewPoint
                       && air.ApparatusDewPoint < air.InletDryBulb) {
                air.OutletDryBulb = air.ApparatusDewPoint + air.SensibleHeatRatio / 7;
                air.SensibleLoad = (air.InletDryBulb - air.OutletDryBulb) * Cair;
            }
        }
        air.SensibleHeatRatio = SensibleRatio(air.SensibleLoad, air.TotalLoad);
    } else {
        air.TotalLoad = air.SensibleLoad;
    }

    // 19. Mean air temperature.
    air.MeanTemp = (air.InletDryBulb + air.OutletDryBulb) / 2;

    // 20. Wall and surface temperatures for the next evaluation.
    // One resistance chain serves all three: nothing it reads changes between them.
    const double Rtot = OverallResistance(fluid, air, coil);
    air.TubeWallTemp = fluid.MeanTemp + (air.MeanTemp - fluid.MeanTemp) * Ri / Rtot;
    air.SurfaceTemp = air.MeanTemp - (air.MeanTemp - fluid.MeanTemp) * Rpar / Rtot;
    air.WallTemp = air.MeanTemp + (air.SurfaceTemp - air.MeanTemp) * R2 / R1;

    // 21. Cooling: leaving wet bulb. Nothing in an evaluation reads the leaving
    // wet bulb, and the apparatus dew point is always taken afresh before it is
    // read: both are reported from the final evaluation only. An evaporator's
    // WetCoilCalc below takes them afresh too, so they are worked out here for
    // water coils only.
    if (fluid.Direction == -1 && fluid.TwoPhase != 1 && air.FinalPass == 1) {
        air.OutletWetBulb = WetBulbFromHumRatio(air.OutletDryBulb, air.OutletHumRatio);
        if (air.OutletDryBulb - air.OutletWetBulb <= 0.0001) {
            air.ApparatusDewPoint = (air.OutletWetBulb + fluid.InletTemp) / 2;
            air.OutletWetBulb = air.OutletDryBulb - air.SensibleHeatRatio / 10;
        }
    }

    // 22. Evaporator.
    if (evaporator) {
        // The refrigerant's pressure drop along a circuit, with the zone lengths of
        // this evaluation and the leaving quality of the last: the refrigerant
        // leaves at the outlet pressure, and the two-phase zone's own drop sets
        // where the next evaluation's two-phase zone ends.
        const double tm = (fluid.SatTemp + fluid.InletTemp) / 2;
        const double tv = (fluid.SatTemp + std::max(fluid.SuperheatTemp, fluid.SatTemp)) / 2;
        double twoPhaseDrop = 0;
        fluid.PressureDrop = EvaporatorDP(fluid, coil, tm, tv, &twoPhaseDrop);
        fluid.TwoPhaseDP = twoPhaseDrop;
        fluid.OutletPressure = fluid.InletPressure - fluid.PressureDrop;
        // Nothing below or in the next evaluation reads the leaving wet bulb or
        // relative humidity, and the apparatus dew point is taken afresh before it
        // is read: the final evaluation works them out (and step 23 again).
        air.EvapAirHtc =
            WetCoilCalc(fluid, air, coil, air.FinalPass == 1, EvaporatingGlideAt(fluid, fluid.OutletPressure, inlet));
        air.SensibleHeatRatio = std::min(SensibleRatio(air.SensibleLoad, air.TotalLoad), 1.0);
        // The boiling coefficient of the next evaluation, from the state this one
        // leaves; the final evaluation's stays the one it rated with. Its saturated
        // liquid and vapour are those of the inlet pressure (the middle of the
        // glide there): they change little over the fall of the pressure, and the
        // same properties at every evaluation let the terms of the correlation be
        // taken once.
        if (air.FinalPass != 1)
            fluid.InsideHtc = EvaporatingHtc(fluid, coil, inlet, fluid.OutletQuality, coil.EvapTwoPhaseLength);
    }

    if (air.FinalPass == 1) {
        // 23. Cooling: the leaving dry bulb from the full sensible balance.
        if (fluid.Direction == -1) {
            air.OutletDryBulb = air.InletDryBulb - air.SensibleLoad / Cair;
            // An evaporator's leaving state always follows from its total load:
            // sensible cooling alone may bring the air to saturation.
            if (air.LatentLoad > 0 || fluid.TwoPhase == 1) {
                SettleWetLeavingAir(air);
                air.OutletWetBulb = WetBulbFromHumRatio(air.OutletDryBulb, air.OutletHumRatio);
            }
            air.ApparatusDewPoint = ApparatusDewPoint(air.InletDryBulb, air.InletHumRatio, air.OutletDryBulb,
                                                      air.OutletHumRatio);
            if (air.ApparatusDewPoint < -40)
                air.ApparatusDewPoint = -100;
        }
        // The leaving humidity of this coil (never one left by an earlier rating).
        // Water coils never leave the air supersaturated and show what they compute;
        // the evaporator's saturated air is reported as 98.5 %.
        air.OutletRelHum = RelHumFromHumRatio(air.OutletDryBulb, air.OutletHumRatio);
        if (air.OutletRelHum >= 1)
            air.OutletRelHum = fluid.TwoPhase == 1 ? 0.985 : 1.0;
        // The fin efficiency the rating used: the dry fins' and the wet fins' by area.
        if ((wet || evaporator) && air.WetArea > 0)
            air.FinEfficiency = (air.DryArea * finEfficiencyDry + air.WetArea * wetCoil.WetFinEfficiency)
                              / coil.OutsideArea;
        // 24. Air pressure drop.
        AirPressureDrop(fluid, air, coil);
    }
}
