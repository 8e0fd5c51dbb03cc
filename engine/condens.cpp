// Condens: tube side of a condensing coil (steam or refrigerant), zone by zone
// (desuperheating, condensing, subcooling), and its tube-side pressure drop.
//
// Each circuit is divided, in flow order, into a desuperheating zone (vapour above
// saturation), a condensing zone (two-phase, marched in 100 quality steps) and a
// subcooling zone (liquid). Lengths are per circuit; duties, coefficients and
// pressure drops are written into the calculation records. SI throughout; the
// property routines give latent heats in kJ/kg, hence the factors of 1000.
#include "condens.h"

#include "prop.h"
#include "proprange.h"

#include <algorithm>
#include <cmath>
#include <limits>

thread_local double CondQuality = 0;
thread_local double CondLiquidRe = 0;
thread_local double CondLiquidPr = 0;
thread_local double CondXtt = 0;
thread_local double CondResistance = 0;
thread_local double CondEffectiveness = 0;
thread_local double DesuperheatHtc = 0;
thread_local double SubcoolHtc = 0;
thread_local double SubcoolNtuTerm = 0;
thread_local int32_t SubcoolPass = 0;
thread_local double CondEndLatentHeat = 0;

void ResetCondenserState()
{
    CondQuality = 0;
    CondLiquidRe = 0;
    CondLiquidPr = 0;
    CondXtt = 0;
    CondResistance = 0;
    CondEffectiveness = 0;
    DesuperheatHtc = 0;
    SubcoolHtc = 0;
    SubcoolNtuTerm = 0;
    SubcoolPass = 0;
    CondEndLatentHeat = 0;
}

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Gravity = 9.81;        // m/s2
constexpr int CondensingSteps = 100;    // quality steps of the condensing march
constexpr int MaxSubcoolPasses = 5;
constexpr int OverCircuitRounds = 3;    // capacity rate of vapour cooled over the whole circuit
constexpr double EntryLoss = 1.6129032 * 1.6129032; // entry (or exit) loss coefficient

// Correction factors c0 + c1 G on the condensation coefficient and the two-phase
// pressure drop, by refrigerant (R-22, R-407c, R-134a, R-410a) and inside
// surface (smooth, microfin).
struct TCorrection {
    double c0, c1;
};
constexpr TCorrection HtcCorrectionTable[4][2] = {
    {{0.94, -0.0002}, {0.7686, 0.0001}},
    {{1.002, -0.0004}, {0.8527, 0.001}},  // R-407c
    {{1.0368, -0.0011}, {1.311, -0.0012}}, // R-134a
    {{1.0, 0.0}, {1.2745, -0.0008}},      // R-410a
};
constexpr TCorrection DpCorrectionTable[4][2] = {
    {{1.0, 0.0}, {1.0, 0.0}},
    {{0.8283, -0.0006}, {0.9204, -0.0003}}, // R-407c
    {{1.1287, -0.0011}, {0.9258, -0.0003}}, // R-134a
    {{1.0, 0.0}, {1.1879, -0.0011}},       // R-410a
};

bool IsBlend(const TFluidRec& fluid) { return fluid.FluidIndex == 5 || fluid.FluidIndex == 7; }
bool IsMicrofin(const TCoilRec& coil) { return coil.InsideTech == 1; }

} // namespace

double MicrofinHtcFactor(const TCoilRec& coil)
{
    return IsMicrofin(coil) ? 1.3 * coil.InnerPerimeter / (Pi * coil.TubeID) : 1.0;
}

namespace {

// c0 + c1 G from a table; 1.0 for a fluid without a row (steam).
double Correction(const TCorrection (&table)[4][2], const TFluidRec& fluid, const TCoilRec& coil)
{
    if (fluid.FluidIndex < 4 || fluid.FluidIndex > 7)
        return 1.0;
    const TCorrection& c = table[fluid.FluidIndex - 4][IsMicrofin(coil) ? 1 : 0];
    return c.c0 + c.c1 * fluid.MassFlux;
}

// Saturated properties at one temperature, taken once per condensing step.
struct TSatProps {
    double rhoL, rhoV; // kg/m3
    double muL, muV;   // Pa s
    double kL;         // W/(m K)
    double cpL;        // J/(kg K)
    double hfg;        // J/kg
};

TSatProps SatPropsAt(const TFluidRec& fluid, double T)
{
    TSatProps p;
    p.rhoL = RefRhoL(fluid, T);
    p.rhoV = RefRhoV(fluid, T);
    p.muL = RefMuL(fluid, T);
    p.muV = RefMuV(fluid, T);
    p.kL = RefKL(fluid, T);
    p.cpL = RefCpL(fluid, T);
    p.hfg = RefHfg(fluid, T) * 1000;
    return p;
}

// Quality term ((1 - x)/x)^0.9 of the Lockhart-Martinelli parameter.
double MartinelliQualityTerm(double x)
{
    return std::pow((1 - x) / x, 0.9);
}

// Lockhart-Martinelli parameter (turbulent-turbulent) from its quality term.
double MartinelliXtt(const TSatProps& p, double qualityTerm)
{
    return qualityTerm * std::sqrt(p.rhoV / p.rhoL) * std::pow(p.muL / p.muV, 0.1);
}

// The condensing march takes its steps at the same mid qualities every time
// (1 - dx/2, then dx less at each step), so their quality terms are worked out
// once per thread, from the very same qualities, and looked up after that.
struct TMarchQualityTerms {
    bool ready;
    double term[CondensingSteps + 1]; // by step, 1..CondensingSteps
};
thread_local TMarchQualityTerms MarchQualityTerms{};

const TMarchQualityTerms& MarchTerms()
{
    TMarchQualityTerms& t = MarchQualityTerms;
    if (!t.ready) {
        const double dx = 1.0 / CondensingSteps;
        double x = 1 - dx / 2;
        for (int step = 1; step <= CondensingSteps; ++step) {
            t.term[step] = MartinelliQualityTerm(x);
            x = x - dx;
        }
        t.ready = true;
    }
    return t;
}

// Dimensionless vapour velocity of the whole mass flux.
double VelocityNumber(const TSatProps& p, double G, double Di)
{
    return G / std::sqrt(Gravity * Di * p.rhoV * (p.rhoL - p.rhoV));
}

// Frictional gradient of the vapour flowing alone, Pa/m (Blasius form).
double VapourOnlyFriction(const TSatProps& p, double G, double Di, double x)
{
    const double ReV = G * x * Di / p.muV;
    return 0.092 * (G * x) * (G * x) / (std::pow(ReV, 0.2) * p.rhoV * Di);
}

// Homogeneous two-phase specific volume, m3/kg.
double HomogeneousSpecVol(const TSatProps& p, double x)
{
    return 1 / p.rhoL + x * (1 / p.rhoV - 1 / p.rhoL);
}

// Smith's void fraction with entrainment ratio K = 0.4.
double SmithAlpha(const TSatProps& p, double x)
{
    const double K = 0.4;
    const double r = (1 - x) / x;
    const double e = K + (1 - K) * std::sqrt((p.rhoL / p.rhoV + K * r) / (1 + K * r));
    return 1 / (1 + (p.rhoV / p.rhoL) * r * e);
}

// Inside wall temperature seen by the condensate film; a wall not clearly below
// the saturation temperature (less than 0.2 K) is put a tenth of the air-to-fluid
// difference below it. Between 0.2 and 0.4 K below saturation the wall passes
// over to that stand-in linearly: the step there jumped the film coefficient at
// one step of the condensing march, and a coil whose wall lay near it swung
// between two states without settling.
double FilmWallTemp(const TAirRec& air, double Ts)
{
    const double below = Ts - air.TubeWallTemp;
    const double standIn = std::fabs(air.MeanTemp - Ts) / 10;
    if (below >= 0.4)
        return air.TubeWallTemp;
    if (below <= 0.2)
        return Ts - standIn;
    const double w = (below - 0.2) / 0.2;
    return Ts - (w * below + (1 - w) * standIn);
}

// State of one condensing step: quality, saturation temperature and properties,
// and the two-phase groups that the coefficient and the pressure drop share.
struct TCondStep {
    double x;
    double Ts;
    TSatProps p;
    double Xtt;
    double Jg;
    double PhiSmooth; // smooth-tube two-phase multiplier 1 + 0.5 Jg^0.75 Xtt^0.35
};

// qualityTerm is MartinelliQualityTerm(x).
TCondStep MakeStep(const TFluidRec& fluid, const TCoilRec& coil, double x, double qualityTerm, double Ts)
{
    TCondStep s;
    s.x = x;
    s.Ts = Ts;
    s.p = SatPropsAt(fluid, Ts);
    s.Xtt = MartinelliXtt(s.p, qualityTerm);
    s.Jg = VelocityNumber(s.p, fluid.MassFlux, coil.TubeID);
    const double rootJg = std::sqrt(s.Jg);
    s.PhiSmooth = 1 + 0.5 * (rootJg * std::sqrt(rootJg)) * std::pow(s.Xtt, 0.35); // Jg^0.75
    return s;
}

// Smooth-tube condensation after Dobson and Chato: film (gravity-driven) and
// forced-convection Nusselt numbers combined as a vector sum. prFactor is
// 1 + 0.6 CondLiquidPr^0.8.
double SmoothCondensationHtc(const TAirRec& air, const TCoilRec& coil, const TCondStep& s, double prFactor)
{
    const TSatProps& p = s.p;
    const double x = s.x;
    const double Di = coil.TubeID;
    const double alpha = SmithAlpha(p, x);
    const double sa = std::sqrt(alpha);
    const double F1 = alpha + (10 * (std::pow(1 - alpha, 0.1) - 1) + 0.00017 * CondLiquidRe) * sa * (1 - sa);
    const double Ga = p.rhoL * p.rhoL * Gravity * Di * Di * Di / (p.muL * p.muL);
    const double Tw = FilmWallTemp(air, s.Ts);
    const double Ja = p.cpL * (s.Ts - Tw) / p.hfg;
    double NuF = 0.725 * F1 * std::sqrt(std::sqrt(Ga * CondLiquidPr / Ja)); // ()^0.25
    if (NuF == 0)
        NuF = 300;
    const double NuC = 0.0152 * prFactor * s.PhiSmooth / s.Xtt * std::pow((1 - x) * CondLiquidRe, 0.77);
    return p.kL * std::sqrt(NuF * NuF + NuC * NuC) / Di;
}

// Microfin-tube condensation after Yu and Koyama's form, on the inside hydraulic
// diameter. prTerm is CondLiquidPr^0.393.
double MicrofinHtc(const TFluidRec& fluid, const TAirRec& air, const TCoilRec& coil, const TCondStep& s,
                   double prTerm)
{
    const TSatProps& p = s.p;
    const double x = s.x;
    const double Ts = s.Ts;
    const double Dh = coil.InsideHydraulicDia;
    const double P = IsBlend(fluid) ? (RefPbubble(fluid, Ts) + RefPdew(fluid, Ts)) / 2 : RefPsat(fluid, Ts);
    const double pr = P / RefPcrit(fluid.FluidIndex);
    const double Sv = (1 / p.rhoV - 1 / p.rhoL) / ((1 - x) / p.rhoL + x / p.rhoV);
    const double ReLh = fluid.MassFlux * Dh / p.muL;
    const double Tw = FilmWallTemp(air, Ts);
    const double J = p.hfg / (std::fabs(Ts - Tw) * p.cpL);
    const double Nu = 2.256 * std::pow(ReLh, 0.303) * std::pow(J, 0.232 * x) * prTerm
                    * std::pow(pr, -0.578 * x * x) * std::pow(-std::log10(pr), -0.474 * x * x)
                    * std::pow(Sv, 2.531 * x);
    return p.kL * Nu / Dh;
}

// --- Pressure-drop terms -----------------------------------------------------

// Fanning friction factor of a smooth tube (Filonenko form).
double FanningFriction(double Re)
{
    const double d = 1.58 * std::log(Re) - 3.28;
    return 1 / (d * d);
}

// Loss coefficient of one return bend.
double BendLoss(const TCoilRec& coil)
{
    const double r = coil.TransPitch / (2 * coil.TubeOD);
    return 0.107 * r * r - 0.4256 * r + 0.6138;
}

// Whole return bends in a zone of the given length.
double BendCount(const TCoilRec& coil, double length) { return std::trunc(length / coil.TubeLength); }

double InletHeaderTerm(const TCoilRec& coil, double f)
{
    return 4 * f * (coil.Circuits + 1) * coil.TransPitch / coil.InletHeaderDia - 2 * SubcoolNtuTerm;
}

double OutletHeaderTerm(const TCoilRec& coil, double f)
{
    return 4 * f * (coil.Circuits + 1) * coil.TransPitch / coil.OutletHeaderDia + 2 * SubcoolNtuTerm;
}

// Smallest temperature difference between the condensing fluid and the air that
// a zone is rated with, K: a fluid not warmer than the air gives up no heat, and
// its zone length becomes very long instead of infinite.
constexpr double MinDriving = 0.01;

// Log-mean of two end temperature differences, both held at MinDriving or more;
// equal ends give their common value.
double LogMeanDifference(double d1, double d2)
{
    d1 = std::max(d1, MinDriving);
    d2 = std::max(d2, MinDriving);
    if (std::fabs(d1 - d2) < 1e-9 * d1)
        return (d1 + d2) / 2;
    return (d1 - d2) / std::log(d1 / d2);
}

// Effectiveness of a crossflow zone with the refrigerant mixed and the air
// unmixed (Kays and London), for tube-side capacity rate cf, air capacity rate ca
// and conductance ua (W/K). Gives the smaller capacity rate in cmin and the
// exponent term t of the effectiveness in term.
double MixedUnmixedEffectiveness(double cf, double ca, double ua, double& cmin, double& term)
{
    if (ca > cf) {
        cmin = cf;
        const double cr = cf / ca;
        term = (1 - std::exp(-ua / cmin * cr)) / cr;
        return 1 - std::exp(-term);
    }
    cmin = ca;
    const double cr = ca / cf;
    term = cr * (1 - std::exp(-ua / cmin));
    return (1 / cr) * (1 - std::exp(-term));
}

// A saturation temperature from a fit at pressure p, held inside the fits' range.
template <class Fit>
double HeldSatTempAt(const TFluidRec& fluid, double p, Fit fit)
{
    const double t = p > 0 ? fit(fluid, p) : -std::numeric_limits<double>::infinity();
    return HoldSatTemp(fluid.FluidIndex, t);
}

// Temperature at which the vapour reaches saturation, where the desuperheating zone
// ends: the dew temperature of the condensing zone for a blend (its condensing
// zone takes the latent heat from dew to bubble point), the saturation temperature
// for a pure fluid (CondenserRating takes it where the condensing zone starts).
double VapourEndTemp(const TFluidRec& fluid)
{
    return IsBlend(fluid) ? fluid.CondDewTemp : fluid.SatTemp;
}

// Heat given up by one kg of liquid cooled from its bubble point b down to a, J/kg:
// the enthalpy change of the subcooled liquid at the bubble pressure of b.
double LiquidHeat(const TFluidRec& fluid, double a, double b)
{
    return 1000 * RefSubcoolDh(fluid, b, b - a);
}

// Temperature of liquid that leaves its bubble point T having given up q J/kg.
double LiquidTempAfter(const TFluidRec& fluid, double T, double q)
{
    return T - RefSubcoolFor(fluid, T, q / 1000);
}

// Mean specific heat of liquid cooled from its bubble point T down to t, J/(kg K):
// the saturated liquid's where the two (nearly) meet.
double LiquidMeanCp(const TFluidRec& fluid, double T, double t)
{
    const double d = T - t;
    return d > 1e-6 ? LiquidHeat(fluid, t, T) / d : RefCpL(fluid, T);
}

// Heat given up by one kg of vapour cooled from t down to the temperature Tv at
// which it reaches saturation (its dew point), J/kg: the enthalpy change of the
// superheated vapour at the dew pressure of Tv.
double VapourHeat(const TFluidRec& fluid, double t, double Tv)
{
    return 1000 * RefSuperheatDh(fluid, Tv, t - Tv);
}

// Temperature of vapour that enters at t, Tv its dew point, and gives up q J/kg.
double VapourTempAfter(const TFluidRec& fluid, double t, double Tv, double q)
{
    return Tv + RefSuperheatFor(fluid, Tv, (VapourHeat(fluid, t, Tv) - q) / 1000);
}

} // namespace

double SinglePhaseHtc(double k, double Di, double Pr, double Re, double phi)
{
    return 0.0225 * (k / Di) * std::pow(Pr, 0.495) * std::pow(Re, 0.795)
         * std::exp(-0.0225 * std::log(Pr) * std::log(Pr)) * phi * phi;
}

double CondensingTsat(const TFluidRec& fluid, double p)
{
    return HeldSatTempAt(fluid, p, RefTsat);
}

double CondensingTdew(const TFluidRec& fluid, double p)
{
    return HeldSatTempAt(fluid, p, RefTdew);
}

double CondensingTbubble(const TFluidRec& fluid, double p)
{
    return HeldSatTempAt(fluid, p, RefTbubble);
}

double HtcCorrection(const TFluidRec& fluid, const TCoilRec& coil)
{
    return Correction(HtcCorrectionTable, fluid, coil);
}

double DpCorrection(const TFluidRec& fluid, const TCoilRec& coil)
{
    return Correction(DpCorrectionTable, fluid, coil);
}

double CondensingEffectiveness(const TFluidRec&, const TAirRec& air, const TCoilRec& coil)
{
    const double Ca = air.MoistCp * air.MassFlow;
    const double NTU = coil.InsideArea / (CondResistance * Ca);
    CondEffectiveness = 1 - std::exp(-NTU);
    return CondEffectiveness;
}

double CondensationHtc(const TFluidRec& fluid, const TAirRec& air, const TCoilRec& coil)
{
    const TCondStep s = MakeStep(fluid, coil, CondQuality, MartinelliQualityTerm(CondQuality), fluid.SatTemp);
    CondXtt = s.Xtt;
    return SmoothCondensationHtc(air, coil, s, 1 + 0.6 * std::pow(CondLiquidPr, 0.8));
}

double MicrofinCondensationHtc(const TFluidRec& fluid, const TAirRec& air, const TCoilRec& coil)
{
    const TCondStep s = MakeStep(fluid, coil, CondQuality, MartinelliQualityTerm(CondQuality), fluid.SatTemp);
    return MicrofinHtc(fluid, air, coil, s, std::pow(CondLiquidPr, 0.393));
}

double MixtureSpecVol(const TFluidRec& fluid, double x)
{
    const double T = fluid.SatTemp;
    const double rhoL = RefRhoL(fluid, T);
    return 1 / rhoL + x * (1 / RefRhoV(fluid, T) - 1 / rhoL);
}

// Air temperature the desuperheating zone is rated against, degC: the mean air
// temperature, held at most halfway between the entering air and the saturation
// temperature. The vapour zone lies at the start of the circuit and meets air
// between its entering and leaving temperatures; the hold keeps the log-mean
// defined (the air below saturation) and changes smoothly with the mean air
// temperature, so the zone's length has no jump from one pass to the next.
static double DesuperheatAirTemp(const TFluidRec& fluid, const TAirRec& air)
{
    return std::min(air.MeanTemp, (air.InletDryBulb + VapourEndTemp(fluid)) / 2);
}

double AirLMTD(const TFluidRec& fluid, const TAirRec& air)
{
    // Vapour from SuperheatTemp down to saturation against the air of the zone.
    const double Ta = DesuperheatAirTemp(fluid, air);
    return LogMeanDifference(fluid.SuperheatTemp - Ta, VapourEndTemp(fluid) - Ta);
}

double SmithVoidFraction(const TFluidRec& fluid, double x, double T)
{
    TSatProps p{};
    p.rhoL = RefRhoL(fluid, T);
    p.rhoV = RefRhoV(fluid, T);
    return SmithAlpha(p, x);
}

double VapourVelocityNumber(const TFluidRec& fluid, const TCoilRec& coil)
{
    TSatProps p{};
    p.rhoL = RefRhoL(fluid, fluid.SatTemp);
    p.rhoV = RefRhoV(fluid, fluid.SatTemp);
    return VelocityNumber(p, fluid.MassFlux, coil.TubeID);
}

double TwoPhaseFriction(const TFluidRec& fluid, const TCoilRec& coil, double x)
{
    TSatProps p{};
    p.rhoV = RefRhoV(fluid, fluid.SatTemp);
    p.muV = RefMuV(fluid, fluid.SatTemp);
    return VapourOnlyFriction(p, fluid.MassFlux, coil.TubeID, x);
}

void DesuperheatingZone(TFluidRec& fluid, TAirRec& air, TCoilRec& coil)
{
    const double G = fluid.MassFlux;
    const double Di = coil.TubeID;
    fluid.SuperheatTemp = fluid.InletTemp;
    const double Ft = MicrofinHtcFactor(coil);

    // The vapour is cooled to saturation: its dew temperature for a blend.
    const double Tv = VapourEndTemp(fluid);
    const double Tm = (fluid.SuperheatTemp + Tv) / 2;
    const double muV = RefMuV(fluid, Tm);
    const double ReV = G * Di / muV;
    const double phi = std::pow(muV / RefMuV(fluid, air.TubeWallTemp), 0.18);
    const double cpV = RefCpV(fluid, Tv);
    const double kV = RefKV(fluid, Tm);
    const double PrV = muV * cpV / kV;
    const double h = SinglePhaseHtc(kV, Di, PrV, ReV, phi);
    DesuperheatHtc = ((35 * h + fluid.CondensingHtc) / 34) * Ft;

    const double invU = 1 / (air.OutsideHtc * air.FinEfficiency * coil.FinToInsideRatio)
                      + coil.TubeOD / (DesuperheatHtc * Di);
    fluid.DesuperheatDuty = fluid.MassFlow * VapourHeat(fluid, fluid.SuperheatTemp, Tv);
    const double area = fluid.DesuperheatDuty / (AirLMTD(fluid, air) * (1 / invU));
    coil.SuperheatLength = area / (Pi * coil.TubeOD * coil.Circuits);
    coil.RemainingLength = fluid.TubesPerCircuit * coil.TubeLength - coil.SuperheatLength;
    if (coil.SuperheatLength > 0)
        fluid.DesuperheatDP = VapourZoneDP(fluid, coil, Tm);
}

void CondensingZone(TFluidRec& fluid, TAirRec& air, TCoilRec& coil)
{
    const bool steam = fluid.FluidIndex == 3;
    const bool blend = IsBlend(fluid);
    const bool microfin = IsMicrofin(coil);
    const double G = fluid.MassFlux;
    const double Di = coil.TubeID;

    // Shah's reduced-pressure term, steam only.
    const double prSteam = steam ? std::pow(RefPsat(fluid, fluid.SatTemp) / RefPcrit(3), 0.38) : 0.0;

    coil.TwoPhaseLength = 0;
    const double dx = 1.0 / CondensingSteps;
    CondQuality = 1 - dx / 2; // each step is taken at its mid quality
    double sumHL = 0;         // coefficient times length
    double sumDP = 0;         // pressure drop before correction
    double lastH = 3000;      // coefficient of the last step taken
    fluid.OutletQuality = 0.1;

    if (blend) {
        fluid.CondDewTemp = CondensingTdew(fluid, fluid.InletPressure - fluid.DesuperheatDP);
        fluid.CondBubbleTemp = CondensingTbubble(fluid, fluid.InletPressure - fluid.TwoPhaseDP - fluid.DesuperheatDP);
        fluid.CondMeanTemp = (fluid.CondDewTemp + fluid.CondBubbleTemp) / 2;
        fluid.SatTemp = fluid.CondMeanTemp;
    }

    // Latent duty of one quality step (all circuits) times the circuit length:
    // divided by the heat rate of the whole coil it gives the step's length per circuit.
    const double T0 = fluid.SatTemp;
    const double Qs = RefHfg(fluid, T0) * 1000 * fluid.MassFlow * dx * coil.CircuitLength;
    CondLiquidPr = RefCpL(fluid, T0) * RefMuL(fluid, T0) / RefKL(fluid, T0);

    // Constant over the march.
    const double prFactor = steam ? std::pow(CondLiquidPr, 0.4)
                          : microfin ? std::pow(CondLiquidPr, 0.393)
                                     : 1 + 0.6 * std::pow(CondLiquidPr, 0.8);
    const double dpCorrection = DpCorrection(fluid, coil);
    const double htcFactor = steam ? 1.0
                           : microfin ? coil.InnerPerimeter / (Pi * Di) * HtcCorrection(fluid, coil)
                                      : HtcCorrection(fluid, coil);
    const double airResistance = coil.InsideArea / (air.OutsideHtc * air.FinEfficiency * coil.OutsideArea);
    const double Ca = air.MoistCp * air.MassFlow;
    const TMarchQualityTerms& qualityTerms = MarchTerms();
    const double startPressure = fluid.InletPressure - fluid.DesuperheatDP;
    const double dewStart = blend ? fluid.CondDewTemp : fluid.SatTemp;
    double endPressure = startPressure;

    for (int step = 1; step <= CondensingSteps; ++step) {
        const double x = CondQuality;

        // Local saturation temperature at the pressure reached so far.
        // A pressure drop that eats the whole inlet pressure (or a temperature
        // outside the fits) is held at the fits' bound and noted for the rating.
        const double p = fluid.InletPressure - dpCorrection * sumDP - fluid.DesuperheatDP;
        endPressure = p;
        if (blend) {
            fluid.CondBubbleTemp = CondensingTbubble(fluid, p);
            fluid.SatTemp = fluid.CondDewTemp - (fluid.CondDewTemp - fluid.CondBubbleTemp) * (1 - x);
        } else {
            fluid.SatTemp = CondensingTsat(fluid, p);
        }
        const double Ts = fluid.SatTemp;
        const TCondStep s = MakeStep(fluid, coil, x, qualityTerms.term[step], Ts);
        CondXtt = s.Xtt;

        // Coefficient of the step.
        double h;
        if (steam) {
            // Shah's correlation on the all-liquid Dittus-Boelter coefficient.
            const double ReL = G * Di / s.p.muL;
            const double hL = 0.023 * (s.p.kL / Di) * prFactor * std::pow(ReL, 0.8);
            h = hL * (std::pow(1 - x, 0.8) + 3.8 * std::pow(x, 0.76) * std::pow(1 - x, 0.04) / prSteam);
        } else if (microfin) {
            h = MicrofinHtc(fluid, air, coil, s, prFactor) * htcFactor;
        } else {
            h = SmoothCondensationHtc(air, coil, s, prFactor) * htcFactor;
        }

        // Length of the step.
        CondResistance = 1 / h + airResistance;
        const double eps = CondensingEffectiveness(fluid, air, coil);
        const double dL = Qs / (eps * Ca * std::max(Ts - air.InletDryBulb, MinDriving));
        coil.TwoPhaseLength += dL;
        sumHL += h * dL;
        lastH = h;

        // Pressure drop of the step.
        double stepDP;
        if (steam || !microfin) {
            const double gV = VapourOnlyFriction(s.p, G, Di, x);
            const double Phi = microfin ? 1.1 + 1.3 * std::pow(s.Jg * s.Xtt, 0.35) : s.PhiSmooth;
            stepDP = steam ? Phi * Phi * gV * dL / 2 : Phi * Phi * gV * dL;
        } else {
            // Microfin refrigerant: friction and momentum change over the step.
            const double Dh = coil.InsideHydraulicDia;
            const double Kf = s.p.hfg * dx / (Gravity * dL);
            const double ReLh = G * Dh / s.p.muL;
            const double f = 0.00506 * std::pow(ReLh, -0.0951) * std::pow(Kf, 0.1554);
            const double vLow = HomogeneousSpecVol(s.p, x - dx / 2);
            const double vHigh = HomogeneousSpecVol(s.p, x + dx / 2);
            stepDP = G * G * (f * dL * (vHigh + vLow) / Dh + (vLow - vHigh));
        }
        sumDP += stepDP;

        CondQuality = x - dx;

        if (coil.TwoPhaseLength >= coil.RemainingLength) {
            // The condensing zone fills the rest of the circuit. Within the step the
            // quality falls in proportion to the length: the circuit ends at the
            // quality reached over the share of the step that fits (so that the duty
            // follows the length without a jump of a whole step), and only that
            // share counts in the mean coefficient and the pressure drop. The last
            // step too: its leaving quality was the overshoot of the zone's length
            // over the circuit's, which jumped from 0.01 to several hundredths as
            // the zone's end passed into it (less duty for a longer coil).
            const double used = (coil.RemainingLength - (coil.TwoPhaseLength - dL)) / dL;
            fluid.OutletQuality = std::max(x + dx / 2 - used * dx, 0.0);
            sumHL -= (1 - used) * h * dL;
            sumDP -= (1 - used) * stepDP;
            // The fluid leaves at the saturation state where the zone ends: the
            // pressure reached over the share of the step, and for a blend the
            // point of the glide of its leaving quality. (The temperature at the
            // start of the step would jump by a whole step's pressure drop as the
            // zone's end passes from one step to the next.)
            endPressure = fluid.InletPressure - dpCorrection * sumDP - fluid.DesuperheatDP;
            if (blend) {
                fluid.CondBubbleTemp = CondensingTbubble(fluid, endPressure);
                fluid.SatTemp = fluid.CondDewTemp
                              - (fluid.CondDewTemp - fluid.CondBubbleTemp) * (1 - fluid.OutletQuality);
            } else {
                fluid.SatTemp = CondensingTsat(fluid, endPressure);
            }
            if (fluid.OutletQuality > MaxCondenserOutletQuality)
                ErrorCode = -3;
            coil.TwoPhaseLength = coil.RemainingLength;
            break;
        }
        fluid.OutletQuality = 0;
    }

    fluid.CondEndTemp = fluid.SatTemp;
    // A zone with no length at all (no room left in the circuit) has the
    // coefficient of its first step, the limit of the mean over a vanishing length.
    fluid.CondensingHtc = coil.TwoPhaseLength > 0 ? sumHL / coil.TwoPhaseLength : lastH;
    // Duty: the enthalpy change from dew-point vapour where the zone starts to the
    // state it leaves in. Where the pressure falls along the zone the condensate
    // formed at the start cools with the saturation temperature, so the liquid's heat
    // over that fall is counted besides the latent heat; vapour left at the end has
    // the latent heat there still in it.
    const double bubbleStart = blend ? CondensingTbubble(fluid, startPressure) : dewStart;
    const double bubbleEnd = blend ? fluid.CondBubbleTemp : fluid.CondEndTemp;
    const double condensedHeat = 1000 * RefHfgBetween(fluid, dewStart, bubbleStart)
                               + LiquidHeat(fluid, bubbleEnd, bubbleStart);
    const double dewEnd = blend ? CondensingTdew(fluid, endPressure) : bubbleEnd;
    CondEndLatentHeat = 1000 * RefHfgBetween(fluid, dewEnd, bubbleEnd);
    fluid.TwoPhaseDuty = fluid.MassFlow * (condensedHeat - fluid.OutletQuality * CondEndLatentHeat);
    fluid.TwoPhaseDP = dpCorrection * sumDP;
}

double CrossflowEffectiveness(const TFluidRec& fluid, const TAirRec& air, const TCoilRec& coil,
                              double UA, double* cmin)
{
    // Refrigerant mixed, air unmixed; the air stream is the air's share of the
    // zone's length along the circuit, as the condensing zone takes its own: on a
    // coil of several rows the liquid meets no more air per metre of tube than the
    // condensing vapour does. The liquid's capacity rate at its mean specific heat
    // from the saturation temperature down to where it leaves (as the pass before
    // found it).
    const double Cf = LiquidMeanCp(fluid, fluid.SatTemp, fluid.SubcoolOutTemp) * fluid.MassFlow;
    const double Ca = air.MoistCp * air.MassFlow * coil.SubcoolLength / coil.CircuitLength;
    double Cmin = 0;
    double t = 0;
    const double eps = MixedUnmixedEffectiveness(Cf, Ca, UA, Cmin, t);
    SubcoolNtuTerm = t;
    CondEffectiveness = eps;
    if (cmin)
        *cmin = Cmin;
    return eps;
}

void SubcoolingZone(TFluidRec& fluid, TAirRec& air, TCoilRec& coil)
{
    const double G = fluid.MassFlux;
    const double Di = coil.TubeID;
    const double circuitLength = fluid.TubesPerCircuit * coil.TubeLength;
    const double Ft = MicrofinHtcFactor(coil);

    // Constant over the passes (the Prandtl number on the saturated liquid's
    // specific heat).
    const double Ts = fluid.SatTemp;
    const double cpL = RefCpL(fluid, Ts);
    const double nuAir = RefNuL(fluid, air.MeanTemp);
    const double airResistance = 1 / (air.OutsideHtc * air.FinEfficiency * coil.FinToInsideRatio);

    fluid.SubcoolOutTemp = Ts - 4;
    SubcoolPass = 1;
    for (;;) {
        const double Tm = (Ts + fluid.SubcoolOutTemp) / 2;
        const double muL = RefMuL(fluid, Tm);
        const double kL = RefKL(fluid, Tm);
        const double ReL = G * Di / muL;
        const double phi = std::pow(RefRhoL(fluid, Tm) * nuAir / muL, 0.18);
        CondLiquidPr = cpL * muL / kL;
        SubcoolHtc = SinglePhaseHtc(kL, Di, CondLiquidPr, ReL, phi) * Ft;

        const double invU = coil.TubeOD / (SubcoolHtc * Di) + airResistance;
        coil.SubcoolLength = coil.RemainingLength - coil.TwoPhaseLength;
        if (coil.SubcoolLength > circuitLength / SubcooledShareDivisor)
            ErrorCode = -4;
        const double UA = Pi * coil.TubeOD * coil.SubcoolLength * coil.Circuits / invU;

        double Cmin = 0;
        const double eps = CrossflowEffectiveness(fluid, air, coil, UA, &Cmin);
        // Liquid no warmer than the entering air (a blend whose air lies in its
        // glide) gives up nothing and is not warmed either.
        fluid.SubcoolDuty = eps * Cmin * std::max(Ts - air.InletDryBulb, 0.0);

        // The liquid leaves where its heat, over the fall of its temperature, is the
        // duty. Liquid that would leave no warmer than the entering air leaves at
        // the air's temperature, having given up what that leaves it. (It was put
        // 1 K above the air: a liquid just reaching the air then gave up a kelvin
        // less, or no subcooling at all where it condensed within 1 K of the air,
        // and a coil given one more row, longer tubes or more air rated lower.)
        double outTemp = LiquidTempAfter(fluid, Ts, fluid.SubcoolDuty / fluid.MassFlow);
        if (!(outTemp > air.InletDryBulb)) {
            outTemp = std::min(air.InletDryBulb, Ts);
            fluid.SubcoolDuty = fluid.MassFlow * LiquidHeat(fluid, outTemp, Ts);
        }
        const double change = std::fabs(outTemp - fluid.SubcoolOutTemp);
        fluid.SubcoolOutTemp = outTemp;
        fluid.OutletTemp = outTemp;

        if (coil.SubcoolLength > 0)
            fluid.SubcoolDP = LiquidZoneDP(fluid, coil, Tm);

        if (change < air.Tolerance || SubcoolPass >= MaxSubcoolPasses)
            break;
        ++SubcoolPass;
    }
}

double DesuperheatDutyOverCircuit(const TFluidRec& fluid, const TAirRec& air, const TCoilRec& coil)
{
    // The same model of the vapour zone as DesuperheatingZone: vapour cooled against
    // the air temperature AirLMTD rates it with, by the log-mean difference. Over the
    // whole circuit's conductance UA the vapour leaves at
    //   Tout = Ta + (Tsh - Ta) exp(-UA / cf),
    // for which UA x log-mean = cf (Tsh - Tout): at a zone length equal to the
    // circuit this is the full desuperheat, so the duty does not jump where the zone
    // just fills the circuit. The vapour cannot leave below saturation.
    const double circuitLength = fluid.TubesPerCircuit * coil.TubeLength;
    const double invU = 1 / (air.OutsideHtc * air.FinEfficiency * coil.FinToInsideRatio)
                      + coil.TubeOD / (DesuperheatHtc * coil.TubeID);
    const double ua = Pi * coil.TubeOD * circuitLength * coil.Circuits / invU;
    // The vapour's capacity rate is at its mean specific heat over the fall it
    // takes: first over the whole superheat, then over the fall that rate gives (a
    // fixed count of rounds; the specific heat changes little over the change in fall).
    const double Tv = VapourEndTemp(fluid);
    const double Tsh = fluid.SuperheatTemp;
    const double full = fluid.MassFlow * VapourHeat(fluid, Tsh, Tv);
    const double Ta = DesuperheatAirTemp(fluid, air);
    double cf = Tsh - Tv > 1e-6 ? full / (Tsh - Tv) : RefCpV(fluid, Tv) * fluid.MassFlow;
    double q = 0;
    for (int round = 0; round < OverCircuitRounds; ++round) {
        q = std::min(cf * std::max(Tsh - Ta, 0.0) * -std::expm1(-ua / cf), full);
        const double tOut = VapourTempAfter(fluid, Tsh, Tv, q / fluid.MassFlow);
        if (!(Tsh - tOut > 1e-6))
            break;
        cf = q / (Tsh - tOut);
    }
    return q;
}

void BoundZoneDuties(TFluidRec& fluid, const TAirRec& air)
{
    // The air cannot leave hotter than the fluid that heats it: the condensing and
    // subcooling zones heat it at most to the condensing temperature at the inlet
    // (the dew temperature), all three zones at most to the entering vapour. What
    // the zones claim beyond that comes off the subcooling zone first, then the
    // condensing zone (whose leaving quality rises to match), then the vapour zone.
    const double ca = air.MoistCp * air.MassFlow;
    const double tCond = std::max(fluid.DewTemp, fluid.SatTemp);
    const double tHot = std::max(fluid.InletTemp, tCond);
    const double condMax = ca * std::max(tCond - air.InletDryBulb, 0.0);
    const double totalMax = ca * std::max(tHot - air.InletDryBulb, 0.0);

    const double latent = fluid.TwoPhaseDuty;
    double excess = fluid.SubcoolDuty + fluid.TwoPhaseDuty - condMax;
    excess = std::max(excess, fluid.SubcoolDuty + fluid.TwoPhaseDuty + fluid.DesuperheatDuty - totalMax);
    if (!(excess > 0))
        return;
    const double subcoolCut = std::min(excess, fluid.SubcoolDuty);
    fluid.SubcoolDuty -= subcoolCut;
    excess -= subcoolCut;
    const double twoPhaseCut = std::min(excess, fluid.TwoPhaseDuty);
    fluid.TwoPhaseDuty -= twoPhaseCut;
    excess -= twoPhaseCut;
    fluid.DesuperheatDuty = std::max(fluid.DesuperheatDuty - excess, 0.0);
    if (twoPhaseCut > 0 && latent > 0) {
        // Vapour left uncondensed at the outlet: the quality whose enthalpy is what
        // the kept duty leaves.
        const double x = fluid.OutletQuality + twoPhaseCut / (fluid.MassFlow * CondEndLatentHeat);
        fluid.OutletQuality = fluid.TwoPhaseDuty > 0 ? std::min(x, 1.0) : 1.0;
        if (fluid.OutletQuality > MaxCondenserOutletQuality)
            ErrorCode = -3;
    }
}

void LeavingTempOfKeptDuties(TFluidRec& fluid, double subcoolDuty, double outletQuality)
{
    double t;
    if (fluid.OutletQuality >= 1) {
        // Nothing condenses: the vapour leaves as warm as the duty it gave up leaves it.
        t = VapourTempAfter(fluid, fluid.InletTemp, VapourEndTemp(fluid), fluid.DesuperheatDuty / fluid.MassFlow);
    } else if (fluid.OutletQuality > outletQuality) {
        // The condensing zone gave up less: the fluid leaves at the saturation
        // temperature of its leaving quality (along the glide of a blend).
        t = IsBlend(fluid)
            ? fluid.CondDewTemp - (fluid.CondDewTemp - fluid.CondBubbleTemp) * (1 - fluid.OutletQuality)
            : fluid.CondEndTemp;
    } else if (fluid.SubcoolDuty < subcoolDuty) {
        // The liquid is cooled below the end of condensing by the duty kept.
        t = LiquidTempAfter(fluid, fluid.CondEndTemp, fluid.SubcoolDuty / fluid.MassFlow);
    } else {
        return; // as the zones left it
    }
    fluid.SubcoolOutTemp = t;
    fluid.OutletTemp = t;
}

void LeaveNoColderThanAir(TFluidRec& fluid, const TAirRec& air)
{
    const double ta = air.InletDryBulb;
    if (!(fluid.OutletTemp < ta))
        return;
    if (fluid.OutletQuality >= 1) {
        // Vapour gives up at most what cools it to the air.
        const double Tv = VapourEndTemp(fluid);
        const double toAir = fluid.InletTemp > ta
                                 ? VapourHeat(fluid, fluid.InletTemp, Tv) - VapourHeat(fluid, std::max(ta, Tv), Tv)
                                 : 0.0;
        fluid.DesuperheatDuty = std::min(fluid.DesuperheatDuty, fluid.MassFlow * toAir);
    } else if (fluid.OutletQuality > 0 && IsBlend(fluid) && fluid.CondDewTemp > ta
               && fluid.CondDewTemp > fluid.CondBubbleTemp) {
        // A blend leaving inside its glide stops condensing where its temperature
        // along the glide meets the air: the vapour beyond that quality stays.
        const double x = 1 - (fluid.CondDewTemp - ta) / (fluid.CondDewTemp - fluid.CondBubbleTemp);
        if (x > fluid.OutletQuality) {
            fluid.TwoPhaseDuty =
                std::max(fluid.TwoPhaseDuty - fluid.MassFlow * (x - fluid.OutletQuality) * CondEndLatentHeat, 0.0);
            fluid.OutletQuality = x;
            if (x > MaxCondenserOutletQuality)
                ErrorCode = -3;
        }
    }
    // Otherwise the saturation temperature itself fell to the air or below it
    // (the condensing pressure drop, which the rating reports): the fluid is held
    // at the air's temperature.
    fluid.OutletTemp = ta;
    fluid.SubcoolOutTemp = ta;
}

void CondenserRating(TFluidRec& fluid, TAirRec& air, TCoilRec& coil)
{
    const double circuitLength = fluid.TubesPerCircuit * coil.TubeLength;
    CondLiquidRe = fluid.MassFlux * coil.TubeID / RefMuL(fluid, fluid.SatTemp);
    // A pure fluid's vapour reaches saturation where the condensing zone starts,
    // past the pressure drop of the vapour zone (of the last evaluation).
    if (!IsBlend(fluid))
        fluid.SatTemp = CondensingTsat(fluid, fluid.InletPressure - fluid.DesuperheatDP);

    // Desuperheating zone: vapour entering above its saturation (dew) temperature.
    if (fluid.InletTemp > VapourEndTemp(fluid)) {
        DesuperheatingZone(fluid, air, coil);
    } else {
        fluid.DesuperheatDP = 0;
        coil.SuperheatLength = 0;
        fluid.DesuperheatDuty = 0;
        coil.RemainingLength = circuitLength;
        DesuperheatHtc = 0;
    }

    // Condensing zone.
    if (circuitLength > coil.SuperheatLength) {
        CondensingZone(fluid, air, coil);
    } else {
        // The vapour needs the whole circuit to desuperheat: nothing condenses.
        // The condensing zone is still rated over no length, for the coefficient
        // at its start that the next evaluation's vapour zone blends in (as a
        // zone of vanishing length would leave it: no jump where the vapour zone
        // reaches the end of the circuit). Its other results must not carry into
        // this evaluation's load, pressure drop and outlet state.
        const double satTemp = fluid.SatTemp;
        coil.RemainingLength = 0;
        CondensingZone(fluid, air, coil);
        fluid.SatTemp = satTemp;
        coil.TwoPhaseLength = 0;
        coil.SuperheatLength = circuitLength;
        ErrorCode = -3;
        fluid.TwoPhaseDuty = 0;
        fluid.TwoPhaseDP = 0;
        fluid.OutletQuality = 1;
        // Its pressure drop over the circuit, not the longer zone it would need, and
        // the dew temperature at the pressure the vapour leaves at.
        fluid.DesuperheatDP = VapourZoneDP(fluid, coil, (fluid.SuperheatTemp + VapourEndTemp(fluid)) / 2);
        const double outletPressure = fluid.InletPressure - fluid.DesuperheatDP;
        if (IsBlend(fluid))
            fluid.CondDewTemp = CondensingTdew(fluid, outletPressure);
        else
            fluid.SatTemp = CondensingTsat(fluid, outletPressure);
        fluid.CondEndTemp = fluid.SatTemp;
        // What the vapour gives up over the whole circuit, not its full desuperheat.
        fluid.DesuperheatDuty = DesuperheatDutyOverCircuit(fluid, air, coil);
    }

    // Subcooling zone.
    if (circuitLength > coil.TwoPhaseLength + coil.SuperheatLength + 0.001) {
        SubcoolingZone(fluid, air, coil);
        fluid.PressureDrop = CondenserDP(fluid, coil);
    } else {
        coil.SubcoolLength = 0;
        fluid.SubcoolDuty = 0;
        SubcoolHtc = 0;
        fluid.SubcoolDP = 0;
        fluid.PressureDrop = CondenserDP(fluid, coil);
        fluid.OutletPressure = fluid.InletPressure - fluid.PressureDrop;
        fluid.OutletTemp = fluid.CondEndTemp;
        fluid.SubcoolOutTemp = fluid.FluidIndex < 5 && fluid.OutletPressure > 0
            ? CondensingTsat(fluid, fluid.OutletPressure)
            : fluid.CondEndTemp;
    }

    if (air.FinalPass == 1) {
        fluid.OutletPressure = fluid.InletPressure - fluid.PressureDrop;
        // The fluid must still be within the property data where it leaves: a
        // pressure drop that leaves no pressure, or one below the fits' range, is
        // noted for the rating (which then reports it instead of results).
        if (IsBlend(fluid))
            CondensingTbubble(fluid, fluid.OutletPressure);
        else
            CondensingTsat(fluid, fluid.OutletPressure);
    }

    const double subcoolDuty = fluid.SubcoolDuty;
    const double outletQuality = fluid.OutletQuality;
    BoundZoneDuties(fluid, air);
    LeavingTempOfKeptDuties(fluid, subcoolDuty, outletQuality);
    LeaveNoColderThanAir(fluid, air);
    air.TotalLoad = fluid.SubcoolDuty + fluid.DesuperheatDuty + fluid.TwoPhaseDuty;
    fluid.InsideHtc = (fluid.CondensingHtc * coil.TwoPhaseLength + DesuperheatHtc * coil.SuperheatLength
                       + SubcoolHtc * coil.SubcoolLength)
                    / (coil.TwoPhaseLength + coil.SuperheatLength + coil.SubcoolLength);
}

// --- Tube-side pressure drop ---------------------------------------------------

double VapourZoneDP(const TFluidRec& fluid, const TCoilRec& coil, double T)
{
    const double G = fluid.MassFlux;
    const double Fv = IsMicrofin(coil) ? 1.125 * coil.InnerPerimeter / (Pi * coil.TubeID) : 1.0;
    const double Fg = 8.375e-5 * G + 1.2308;
    const double f = FanningFriction(G * coil.TubeID / RefMuV(fluid, T));
    const double Ke = fluid.FluidIndex == 3 ? 0.0 : EntryLoss;
    double K = BendLoss(coil) * BendCount(coil, coil.SuperheatLength) + 4 * f * coil.SuperheatLength / coil.TubeID
             + Ke + InletHeaderTerm(coil, f);
    // A coefficient that comes out negative (the header term's recovery larger than
    // the losses) is taken as one velocity head; just above zero it runs over to
    // that value, so that the pressure drop has no jump where the sign changes.
    constexpr double RunOver = 0.1;
    if (K < 0)
        K = 1.0;
    else if (K < RunOver)
        K = 1.0 - (1.0 - RunOver) * K / RunOver;
    return G * G * K / (2 * RefRhoV(fluid, T)) * Fg * Fv;
}

double LiquidZoneDP(const TFluidRec& fluid, const TCoilRec& coil, double T)
{
    const double G = fluid.MassFlux;
    const double f = FanningFriction(G * coil.TubeID / RefMuL(fluid, T));
    const double K = BendLoss(coil) * BendCount(coil, coil.SubcoolLength) + 4 * f * coil.SubcoolLength / coil.TubeID
                   + EntryLoss + OutletHeaderTerm(coil, f);
    return 4 * K * G * G / (2 * RefRhoL(fluid, T));
}

double CondenserDP(const TFluidRec& fluid, const TCoilRec& coil)
{
    const double G = fluid.MassFlux;
    const double T = fluid.SatTemp;
    // Header terms of a missing zone: Fanning factor of the liquid Reynolds number
    // of the two-phase zone, G Di / muL(SatTemp).
    const double f = FanningFriction(G * coil.TubeID / RefMuL(fluid, T));
    const double inletTerms = coil.SuperheatLength > 0 ? 0.0 : EntryLoss + InletHeaderTerm(coil, f);
    const double outletTerms = coil.SubcoolLength > 0 ? 0.0 : EntryLoss + OutletHeaderTerm(coil, f);
    const double K = BendLoss(coil) * BendCount(coil, coil.TwoPhaseLength) + inletTerms + outletTerms;
    const double rhoMean = (RefRhoL(fluid, T) + RefRhoV(fluid, T)) / 2;
    return (fluid.TwoPhaseDP + K * G * G / (2 * rhoMean)) + fluid.DesuperheatDP + fluid.SubcoolDP;
}
