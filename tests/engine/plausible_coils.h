// Seeded random coils of the kinds users rate: condensers, DX evaporators, steam
// coils, chilled-water and hot-water coils on the usual tube sizes, fins,
// circuitings and inlet states. Used by the sweeps that check the engine never
// faults, balances its energy and follows the trends a coil must follow.
#pragma once

#include "coilrate.h"
#include "prop.h"
#include "proprange.h"
#include "psycalc.h"
#include "records.h"

#include <cmath>
#include <cstdint>
#include <random>

namespace plausible {

enum class TKind { Condenser, Evaporator, Steam, ChilledWater, HotWater };

// The zeotropic blends, R-407C and R-410A, which glide from bubble to dew point.
inline bool IsBlend(const TFluidRec& f) { return f.FluidIndex == 5 || f.FluidIndex == 7; }

// Uniform numbers from a fixed seed, so that every run rates the same coils.
class TDraw {
public:
    explicit TDraw(uint32_t seed) : gen_(seed) {}
    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(gen_); }
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }

private:
    std::mt19937 gen_;
};

// A buildable geometry with the fin type's own dimensions. A wide draw also takes
// in the longer circuits of the usual range: coils up to 3.5 m long, and one in
// six with one to three circuits over its whole face.
inline void Geometry(TDraw& d, bool wide = false)
{
    ClearCalcRecords();
    struct TTube {
        double od, pt, pl;
    };
    const TTube tubes[] = {{0.00952, 0.0254, 0.01905}, {0.0127, 0.0254, 0.022}, {0.0159, 0.0381, 0.033}};
    const TTube& t = tubes[d.Pick(0, 2)];
    CoilRec.TubeOD = t.od;
    CoilRec.TransPitch = t.pt;
    CoilRec.LongPitch = t.pl;
    CoilRec.TubeThk = d.Uniform(0.00035, 0.0006);
    CoilRec.Rows = d.Pick(1, 8);
    CoilRec.TubeLength = d.Uniform(0.4, 2.5);
    CoilRec.FinsPerInch = d.Pick(6, 16);
    CoilRec.FinThk = d.Uniform(0.0001, 0.00015);
    CoilRec.Arrangement = d.Pick(1, 2);
    CoilRec.FinType = d.Pick(1, 7);
    CoilRec.WaveLength = 0.005;
    CoilRec.WaveHeight = 0.001;
    CoilRec.LouverPitch = 0.0024;
    CoilRec.LouverHeight = 0.001;
    CoilRec.LouverAngle = 15;
    CoilRec.SlitNo = 6;
    CoilRec.SlitWidth = CoilRec.FinType == 7 ? 0.0016 : 0.0022;
    CoilRec.SlitHeight = 0.001;
    CoilRec.SlitLength = 0.004;
    CoilRec.FinMaterial = static_cast<uint16_t>(d.Pick(1, 5));
    CoilRec.TubeMaterial = static_cast<uint16_t>(d.Pick(1, 2));
    CoilRec.InsideTech = d.Pick(0, 3) == 0 ? 1 : 0;
    CoilRec.MicrofinNo = 60;
    CoilRec.MicrofinHeight = 0.0002;
    CoilRec.MicrofinTwistAngle = 18 * 3.141592653589793 / 180;
    CoilRec.MicrofinAngle = 40 * 3.141592653589793 / 180;
    CoilRec.MicrofinTipWidth = 0.00005;
    // Circuits: tubes in face a whole multiple of the tubes in face per circuit.
    const double perCircuit[] = {0.5, 1, 2, 3, 4};
    CoilRec.FaceTubesPerCircuit = perCircuit[d.Pick(0, 4)];
    if (CoilRec.FaceTubesPerCircuit == 0.5 && static_cast<int>(CoilRec.Rows) % 2 == 1)
        CoilRec.FaceTubesPerCircuit = 1;
    const double base = CoilRec.FaceTubesPerCircuit < 1 ? 1 : CoilRec.FaceTubesPerCircuit;
    CoilRec.TubesInFace = base * d.Pick(static_cast<int>(std::ceil(4 / base)), static_cast<int>(40 / base));
    if (wide) {
        CoilRec.TubeLength = d.Uniform(0.4, 3.5);
        if (d.Pick(0, 5) == 0) {
            const int circuits = d.Pick(1, 3);
            CoilRec.FaceTubesPerCircuit = d.Pick(2, 12);
            CoilRec.TubesInFace = circuits * CoilRec.FaceTubesPerCircuit;
        }
    }
    CoilRec.InletHeaderDia = 0.0413;
    CoilRec.OutletHeaderDia = 0.0413;
    AirRec.Altitude = d.Pick(0, 3) == 0 ? d.Uniform(0, 1500) : 0;
    AirRec.Tolerance = 0.001;
    AirRec.DesignRun = 0;
    SetAltitude(AirRec.Altitude);
    ErrorCode = NoError;
}

// Tube-side flow area of the drawn geometry, m2.
inline double FlowArea()
{
    const double id = CoilRec.TubeOD - 2 * CoilRec.TubeThk;
    return 3.141592653589793 * id * id / 4 * CoilRec.TubesInFace / CoilRec.FaceTubesPerCircuit;
}

inline void FaceVelocity(double fpm)
{
    const double faceFt2 = CoilRec.TubesInFace * CoilRec.TransPitch * CoilRec.TubeLength / (0.304812 * 0.304812);
    AirRec.VolumeFlowCfm = fpm * faceFt2;
}

// Air mass flow of the drawn face velocity, kg/s (dry air at sea level is near enough).
inline double AirMassFlow()
{
    return 1.2 * AirRec.VolumeFlowCfm * 0.304812 * 0.304812 * 0.304812 / 60;
}

// A refrigerant (R-22 to R-410a) saturated at a temperature drawn from lo to hi:
// its pressure (dew pressure of a blend when condensing, bubble when evaporating)
// into FluidRec, the fluid into probe. Returns the temperature.
inline double Refrigerant(TDraw& d, double lo, double hi, bool condensing, TFluidRec& probe)
{
    const int fluid = d.Pick(4, 7);
    probe.FluidIndex = fluid;
    const double t = d.Uniform(lo, hi);
    const bool blend = fluid == 5 || fluid == 7;
    FluidRec.FluidIndex = fluid;
    FluidRec.InletPressure = !blend ? RefPsat(probe, t) : condensing ? RefPdew(probe, t) : RefPbubble(probe, t);
    return t;
}

// Fills the records with the next coil of the kind. A wide draw (see Geometry)
// also lets a condenser's entering air come up to 0.5 K below its condensing (dew)
// temperature (inside the glide of a blend, a small approach at the liquid end),
// and a blend evaporator's entering air lie inside its glide.
inline void Next(TDraw& d, TKind kind, bool wide = false)
{
    Geometry(d, wide);
    TFluidRec probe{};
    switch (kind) {
    case TKind::Condenser: {
        const double tCond = Refrigerant(d, 35, 55, true, probe);
        FluidRec.InletTemp = tCond + d.Uniform(5, 35);
        FluidRec.InletQuality = 0;
        AirRec.InletDryBulb = d.Uniform(20, tCond - 8);
        if (wide && d.Pick(0, 3) == 0)
            AirRec.InletDryBulb = d.Uniform(tCond - 8, tCond - 0.5);
        AirRec.InletWetBulb = AirRec.InletDryBulb - d.Uniform(3, 10);
        FluidKind = 2;
        HeatingMode = 1;
        FaceVelocity(d.Uniform(250, 900));
        // Refrigerant for a share of what the air could take up to the condensing temperature.
        FluidRec.MassFlow = d.Uniform(0.2, 1.2) * AirMassFlow() * 1006 * (tCond - AirRec.InletDryBulb)
                          / (1000 * RefHfg(probe, tCond) + RefCpV(probe, tCond) * (FluidRec.InletTemp - tCond));
        break;
    }
    case TKind::Evaporator: {
        double tEvap = Refrigerant(d, 0, 10, false, probe);
        FluidRec.InletQuality = d.Uniform(0.1, 0.3);
        AirRec.InletDryBulb = d.Uniform(22, 32);
        AirRec.InletWetBulb = AirRec.InletDryBulb - d.Uniform(4, 10);
        // A wide draw lets one blend evaporator in three take its air inside the
        // glide: between the bubble and the dew temperature at its inlet pressure,
        // bubbling at -5 to 10 degC.
        if (wide && IsBlend(probe) && d.Pick(0, 2) == 0) {
            tEvap = d.Uniform(-5, 10);
            FluidRec.InletPressure = RefPbubble(probe, tEvap);
            AirRec.InletDryBulb = d.Uniform(tEvap, RefTdew(probe, FluidRec.InletPressure));
            AirRec.InletWetBulb = AirRec.InletDryBulb - d.Uniform(0.2, 2);
        }
        FluidKind = 2;
        HeatingMode = 0;
        FaceVelocity(d.Uniform(250, 700));
        // Refrigerant for a share (starved to overfed) of the air's enthalpy above
        // saturation at the evaporating temperature.
        {
            const double hIn = MoistAirEnthalpy(AirRec.InletDryBulb,
                                                HumRatioFromWetBulb(AirRec.InletDryBulb, AirRec.InletWetBulb));
            const double hSat = MoistAirEnthalpy(tEvap, SatHumRatio(tEvap));
            FluidRec.MassFlow = d.Uniform(0.2, 1.5) * AirMassFlow() * (hIn - hSat)
                              / (RefHfg(probe, tEvap) * (1 - FluidRec.InletQuality));
        }
        break;
    }
    case TKind::Steam: {
        probe.FluidIndex = 3;
        const double p = d.Uniform(1.5e5, 10e5);
        FluidRec.FluidIndex = 3;
        FluidRec.InletPressure = p;
        FluidRec.InletTemp = RefTsat(probe, p) + d.Uniform(0, 5);
        FluidRec.InletQuality = 0;
        AirRec.InletDryBulb = d.Uniform(-15, 20);
        AirRec.InletWetBulb = AirRec.InletDryBulb - d.Uniform(0.5, 4);
        FluidKind = 1;
        HeatingMode = 1;
        FaceVelocity(d.Uniform(250, 1000));
        FluidRec.MassFlow = d.Uniform(0.2, 1.2) * AirMassFlow() * 1006 * (FluidRec.InletTemp - AirRec.InletDryBulb)
                          / (1000 * RefHfg(probe, FluidRec.InletTemp));
        break;
    }
    case TKind::ChilledWater: {
        // 4 to 12 degC water; 20 to 35 degC air from humid to very humid.
        FluidRec.FluidIndex = 1;
        FluidRec.InletTemp = d.Uniform(4, 12);
        AirRec.InletDryBulb = d.Uniform(20, 35);
        const double w = HumRatioFromRelHum(AirRec.InletDryBulb, d.Uniform(0.5, 0.95));
        AirRec.InletWetBulb = WetBulbFromHumRatio(AirRec.InletDryBulb, w);
        FluidKind = 0;
        HeatingMode = 0;
        FaceVelocity(d.Uniform(200, 800));
        // Water for a 2 to 10 K rise on a share of the air's enthalpy above
        // saturation at the water temperature, or a velocity of 0.3 to 2.5 m/s.
        const double hSat = MoistAirEnthalpy(FluidRec.InletTemp, SatHumRatio(FluidRec.InletTemp));
        const double q = d.Uniform(0.3, 1) * AirMassFlow() * 1000 * (MoistAirEnthalpy(AirRec.InletDryBulb, w) - hSat);
        FluidRec.MassFlow = q / (4190 * d.Uniform(2, 10));
        if (d.Pick(0, 1) == 0)
            FluidRec.MassFlow = 1000 * d.Uniform(0.3, 2.5) * FlowArea();
        return;
    }
    case TKind::HotWater: {
        // 40 to 90 degC water; -10 to 20 degC air from dry to humid.
        FluidRec.FluidIndex = 1;
        FluidRec.InletTemp = d.Uniform(40, 90);
        AirRec.InletDryBulb = d.Uniform(-10, 20);
        const double w = HumRatioFromRelHum(AirRec.InletDryBulb, d.Uniform(0.3, 0.9));
        AirRec.InletWetBulb = WetBulbFromHumRatio(AirRec.InletDryBulb, w);
        FluidKind = 0;
        HeatingMode = 1;
        FaceVelocity(d.Uniform(200, 800));
        // Water for a 2 to 10 K fall on a share of what the air could take up to
        // the water temperature, or a velocity of 0.3 to 2.5 m/s.
        const double q = d.Uniform(0.3, 1) * AirMassFlow() * 1006 * (FluidRec.InletTemp - AirRec.InletDryBulb);
        FluidRec.MassFlow = q / (4190 * d.Uniform(2, 10));
        if (d.Pick(0, 1) == 0)
            FluidRec.MassFlow = 1000 * d.Uniform(0.3, 2.5) * FlowArea();
        return;
    }
    }
    // Half the coils take a tube-side mass flux drawn over the usual range instead;
    // all are held inside the range a rating accepts (30 to 600 kg/(m2 s)).
    // Steam's upper bound is its own limit for the inlet pressure.
    double lo = 31;
    double hi = 590;
    if (kind == TKind::Steam) {
        const double p = FluidRec.InletPressure;
        hi = 0.95 * (2.4591e-16 * p * p * p - 3.9579e-10 * p * p + 0.00047 * p - 19 - 5.66e-23 * p * p * p * p);
        lo = 0.1 * hi;
    }
    if (d.Pick(0, 1) == 0)
        FluidRec.MassFlow = d.Uniform(lo, hi) * FlowArea();
    const double g = FluidRec.MassFlow / FlowArea();
    if (g < lo)
        FluidRec.MassFlow = lo * FlowArea();
    if (g > hi)
        FluidRec.MassFlow = hi * FlowArea();
}

// Fills the records with the coil of the given index (from 0) that draws of the
// kind make from the seed: a coil a sweep found, to be rated again on its own.
inline void DrawnCoil(uint32_t seed, TKind kind, int index, bool wide = false)
{
    TDraw d(seed);
    for (int i = 0; i <= index; ++i)
        Next(d, kind, wide);
}

// The inputs of a coil in the records (or any state of them), to rate it again
// as it was or with one change.
struct TInputs {
    TCoilRec coil;
    TAirRec air;
    TFluidRec fluid;
    uint8_t fluidKind;
    uint8_t heatingMode;

    static TInputs Take() { return {CoilRec, AirRec, FluidRec, FluidKind, HeatingMode}; }

    void Put() const
    {
        CoilRec = coil;
        AirRec = air;
        FluidRec = fluid;
        FluidKind = fluidKind;
        HeatingMode = heatingMode;
        SetAltitude(air.Altitude);
        ErrorCode = NoError;
    }
};

// Integral of a specific heat over temperature from a to b by Simpson's rule on
// eight intervals, J/kg.
template <class Cp>
double HeatBetween(const Cp& cp, double a, double b)
{
    const int n = 8;
    const double h = (b - a) / n;
    double s = cp(a) + cp(b);
    for (int i = 1; i < n; ++i)
        s += (i % 2 ? 4 : 2) * cp(a + i * h);
    return s * h / 3;
}

// Tube side of a condensing coil (refrigerant condenser or steam coil) after a
// rating, from the state its fluid enters in and the state it leaves in, on our
// own property fits, W. Each part of the enthalpy change once:
// - vapour: the enthalpy change of the superheated vapour at the dew pressure where
//   condensing starts (past the vapour zone's pressure drop), from the inlet
//   temperature down to that dew temperature; vapour that never condenses only over
//   its own temperature drop, to the temperature it leaves at;
// - condensing: the latent heat at the pressure where condensing starts (for a
//   blend the enthalpy change over its whole glide, dew-point vapour to
//   bubble-point liquid, once), less the latent heat still in the vapour that
//   leaves (at the bubble temperature where it leaves);
// - liquid: the enthalpy change of the liquid at the bubble pressure where
//   condensing starts, from that bubble temperature (the condensate formed there
//   cools as the pressure, and with it the saturation temperature, falls along the
//   zone) down to the temperature it leaves at, or to the bubble temperature at the
//   outlet when it leaves two-phase.
// Nothing here is taken from the zones' duties: the states are the inlet
// temperature and pressure, the vapour zone's pressure drop, the leaving quality
// and temperature (and, where it leaves two-phase, the saturation temperature at
// the end of condensing: a blend's bubble temperature there).
inline double CondensingSideDuty()
{
    const TFluidRec& f = FluidRec;
    const bool blend = IsBlend(f);
    const double p = f.InletPressure - f.DesuperheatDP; // where condensing starts
    const double dew = blend ? RefTdew(f, p) : RefTsat(f, p);
    const double bubble = blend ? RefTbubble(f, p) : dew;
    auto vapour = [&f, dew](double t) { return 1000 * RefSuperheatDh(f, dew, t - dew); };
    auto liquid = [&f, bubble](double t) { return 1000 * RefSubcoolDh(f, bubble, bubble - t); };
    auto latent = [&f, blend](double d, double b) { return 1000 * RefHfg(f, blend ? (d + b) / 2 : b); };
    const double x = f.OutletQuality;
    double q;
    if (x >= 1) {
        q = vapour(f.InletTemp) - vapour(f.OutletTemp);
    } else {
        q = f.InletTemp > dew ? vapour(f.InletTemp) : 0.0;
        q += latent(dew, bubble);
        if (x <= 0) {
            q += liquid(f.OutletTemp);
        } else {
            // Quality and saturation state of the end of the condensing zone: the
            // losses at the outlet beyond it throttle the fluid, leaving its
            // enthalpy as it is.
            const double bubbleOut = blend ? f.CondBubbleTemp : f.CondEndTemp;
            const double dewOut = blend ? RefTdew(f, RefPbubble(f, bubbleOut)) : bubbleOut;
            q += liquid(bubbleOut) - x * latent(dewOut, bubbleOut);
        }
    }
    return q * f.MassFlow;
}

// Water coil, water side of the rating in the records: what the water takes up
// (cooling) or gives up (heating) at its mean temperature's specific heat, W.
inline double WaterSideDuty()
{
    const double tm = (FluidRec.InletTemp + FluidRec.OutletTemp) / 2;
    return FluidRec.MassFlow * WaterCp(tm) * std::fabs(FluidRec.InletTemp - FluidRec.OutletTemp);
}

// Air side of the rating in the records: dry air times its enthalpy drop
// (cooling) or humid heat times the temperature rise (heating), W.
inline double AirSideDuty()
{
    if (FluidRec.Direction < 0)
        return 1000 * AirRec.MassFlow
             * (MoistAirEnthalpy(AirRec.InletDryBulb, AirRec.InletHumRatio)
                - MoistAirEnthalpy(AirRec.OutletDryBulb, AirRec.OutletHumRatio));
    return AirRec.MoistCp * AirRec.MassFlow * (AirRec.OutletDryBulb - AirRec.InletDryBulb);
}

// An evaporator's refrigerant at pressure p on our own fits, as a rating reports
// it: bubble and dew temperatures (a pure refrigerant's both its saturation
// temperature), degC, held at the lower bound of the property data as the rating
// holds them; latent heat at the middle of the glide, kJ/kg.
struct TEvaporatingState {
    double bubble, dew, hfg;
};

inline TEvaporatingState EvaporatingStateAt(double p)
{
    const TFluidRec& f = FluidRec;
    const double lo = SatTempRange(f.FluidIndex).Lo;
    if (IsBlend(f)) {
        const double bubble = std::fmax(RefTbubble(f, p), lo);
        const double dew = std::fmax(RefTdew(f, p), lo);
        return {bubble, dew, RefHfg(f, (bubble + dew) / 2)};
    }
    const double t = std::fmax(RefTsat(f, p), lo);
    return {t, t, RefHfg(f, t)};
}

// Evaporator, refrigerant side of the rating in the records, W: the enthalpy it
// leaves with at its outlet pressure (InletPressure - PressureDrop) less the
// enthalpy it enters with at its inlet pressure, on our own fits. Entering: liquid
// at its bubble point there with the vapour of its inlet quality. Leaving:
// two-phase at the outlet's bubble point with the vapour of its leaving quality,
// or dew-point vapour at the outlet pressure superheated to its leaving
// temperature. Between the two the liquid's enthalpy falls with its bubble
// temperature (the liquid flashes as its pressure falls).
inline double EvaporatingSideDuty()
{
    const TFluidRec& f = FluidRec;
    const TEvaporatingState in = EvaporatingStateAt(f.InletPressure);
    const TEvaporatingState out = EvaporatingStateAt(f.InletPressure - f.PressureDrop);
    const double liquid = RefSubcoolDh(f, in.bubble, in.bubble - out.bubble);
    const double x = f.OutletQuality;
    double dh = std::fmin(x, 1.0) * out.hfg - f.InletQuality * in.hfg - liquid;
    if (x >= 1)
        dh += RefSuperheatDh(f, out.dew, f.OutletTemp - out.dew);
    return 1000 * dh * f.MassFlow;
}

// An evaporator's refrigerant leaves in a state its outlet pressure allows:
// two-phase at the temperature of its quality on the glide there (a pure
// refrigerant at its saturation temperature there), vapour no colder than its dew
// point there.
inline bool EvaporatorLeavesAtItsOwnState()
{
    const TFluidRec& f = FluidRec;
    const TEvaporatingState out = EvaporatingStateAt(f.InletPressure - f.PressureDrop);
    const double x = f.OutletQuality;
    // A blend whose glide temperature at the inlet quality is already past four
    // fifths of the way to the entering air (its air inside the glide) takes no
    // load and is held there, short of the air.
    if (!(AirRec.TotalLoad > 1e-6))
        return f.OutletTemp <= out.bubble + x * (out.dew - out.bubble) + 1e-9 && f.OutletTemp < AirRec.InletDryBulb;
    if (x >= 1)
        return f.OutletTemp >= out.dew - 1e-9;
    return std::fabs(f.OutletTemp - (out.bubble + x * (out.dew - out.bubble))) <= 1e-6;
}

// What came of rating the coil in the records.
enum class TOutcome { Rated, Refused, Fault, OutOfRange };

inline TOutcome Rate()
{
    try {
        const int result = RateCoil();
        return result == 0 && CaseIsReal ? TOutcome::Rated : TOutcome::Refused;
    } catch (const EPropertyRange&) {
        return TOutcome::OutOfRange;
    } catch (const ECalcFault&) {
        return TOutcome::Fault;
    }
}

// Whether the window would show the results of the rating that came out as given
// (app/MainRun.cpp: RatingWarnings, where a warning whose results are not shown
// withholds them). Rated: RateCoil returned 0 (no steam flux refusal, 408) for a
// buildable case (605), with no fault or property-range error (604, 410). Then
// none of: the refrigerant or steam flow flags (103, 104); an evaporator's drop
// taking its whole inlet pressure (413); a condensing drop taking the condensing
// temperature down to the entering air (415); a face velocity outside 200 to 800
// ft/min cooling, 200 to 1500 heating (201); air cooled with no apparatus dew
// point found (202); an iteration that did not settle (102).
inline bool Shown(TOutcome outcome)
{
    if (outcome != TOutcome::Rated)
        return false;
    if (ErrorCode == -3 || ErrorCode == -4)
        return false;
    if (EvaporatorDrop.Overdrawn)
        return false;
    if (FluidRec.TwoPhase == 1 && FluidRec.Direction > 0 && CondenserDrop.BelowAir)
        return false;
    const double face = AirRec.FaceVelocityFpm;
    if (face < 200 || face > (HeatingMode == 1 ? 1500 : 800))
        return false;
    if (FluidRec.Direction < 0 && AirRec.ApparatusDewPoint == -100)
        return false;
    return RatingConverged;
}

} // namespace plausible
