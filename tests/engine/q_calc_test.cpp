// One evaluation of the coil (CoilHeatTransfer), its helpers (MicrofinPerimeter,
// FluidLMTD, OverallResistance, RowEffectiveness), the evaporator model
// (WetCoilCalc) and the rules of the rating iteration around them.
//
// The helpers keep their working values (film resistance, air capacity rate, tube
// passes, wet flag) between calls. Tests that call a helper on its own first rate
// the dry hot-water sample, which leaves those values known: no condensate film,
// the dry flag, NRows = the coil's rows and Cair = MoistCp x air MassFlow.
#include "airside.h"
#include "coilrate.h"
#include "prop.h"
#include "proprange.h"
#include "psycalc.h"
#include "q_calc.h"
#include "records.h"
#include "sample_coils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.141592653589793;

// The three calculation records, saved and put back whole, so that one
// evaluation can be repeated from the same state with one input changed.
struct Records {
    TFluidRec fluid;
    TAirRec air;
    TCoilRec coil;
};

Records SaveRecords() { return {FluidRec, AirRec, CoilRec}; }

void RestoreRecords(const Records& r)
{
    FluidRec = r.fluid;
    AirRec = r.air;
    CoilRec = r.coil;
}

// Rates the hot-water sample with the given rows and returns the air capacity
// rate (W/K) that the helpers now hold.
double RateDryHeatingCoil(double rows)
{
    samples::HotWater();
    CoilRec.Rows = rows;
    EXPECT_EQ(RateCoil(), 0);
    return AirRec.MoistCp * AirRec.MassFlow;
}

// State after a rating, ready for one more evaluation that is not the final one.
Records RatedState(void (*fill)())
{
    fill();
    EXPECT_EQ(RateCoil(), 0);
    AirRec.FinalPass = 0;
    return SaveRecords();
}

// ---------------------------------------------------------------------------
// MicrofinPerimeter

TEST(MicrofinPerimeter, DevelopsTipsGroovesAndFlanksOverTheFins)
{
    CoilRec = TCoilRec{};
    CoilRec.MicrofinNo = 60;
    CoilRec.MicrofinHeight = 0.0002;
    CoilRec.MicrofinGrooveWidth = 0.0003;
    CoilRec.MicrofinTipWidth = 0.0001;
    CoilRec.MicrofinPitch = 0.0008;
    CoilRec.MicrofinTwistAngle = Pi / 10; // 18 degrees
    // s = cos 18 x 0.4 mm; 60 x (0.4 mm + sqrt(s^2 + 4 h^2) / cos 18)
    EXPECT_NEAR(MicrofinPerimeter(CoilRec), 0.05882542085867804, 1e-15);
    CoilRec.MicrofinTwistAngle = 0;
    EXPECT_NEAR(MicrofinPerimeter(CoilRec), 0.05794112549695428, 1e-15);

    // Fins of no height leave the smooth circumference, n x pitch, at any helix angle.
    CoilRec.MicrofinHeight = 0;
    for (double beta : {0.0, 0.3, 0.5}) {
        CoilRec.MicrofinTwistAngle = beta;
        EXPECT_NEAR(MicrofinPerimeter(CoilRec), 60 * 0.0008, 1e-15) << beta;
    }
}

// ---------------------------------------------------------------------------
// FluidLMTD

TEST(FluidLMTD, CapacityPerFaceAreaAndLogMeanDegree)
{
    struct Case {
        const char* what;
        double airIn, airOut, fluidIn, fluidOut, direction, load, expected;
    };
    // Face 3.28 ft2; expected values by hand: |3.412 Q/1000 / (A x 1.8 (dT1 - dT2)/ln(dT1/dT2))|.
    const Case cases[] = {
        {"cooling", 26.7, 14, 7, 12, -1, 15000, 0.8352768385785014},
        {"cooling, water leaves warmer than the air enters: dT1 := 0.1", 26.7, 14, 7, 28, -1, 15000,
         5.3375256885061},
        {"cooling, air leaves colder than the water enters: dT2 := 0.1", 26.7, 5, 7, 12, -1, 15000,
         2.963051979982642},
        {"heating", 15, 40, 80, 60, 1, 20000, 0.27227352144958017},
        {"heating, water leaves colder than the air enters: dT1 := -0.1", 15, 40, 80, 10, 1, 20000,
         1.7356124928456333},
        {"heating, air leaves hotter than the water enters: dT2 := -0.1", 15, 85, 80, 60, 1, 20000,
         1.572657150819347},
        {"a negative load gives the same magnitude", 15, 40, 80, 60, 1, -20000, 0.27227352144958017},
    };
    for (const auto& c : cases) {
        FluidRec = TFluidRec{};
        AirRec = TAirRec{};
        CoilRec = TCoilRec{};
        AirRec.InletDryBulb = c.airIn;
        AirRec.OutletDryBulb = c.airOut;
        FluidRec.InletTemp = c.fluidIn;
        FluidRec.OutletTemp = c.fluidOut;
        FluidRec.Direction = c.direction;
        AirRec.TotalLoad = c.load;
        CoilRec.FaceAreaFt2 = 3.28;
        EXPECT_NEAR(FluidLMTD(FluidRec, AirRec, CoilRec), c.expected, 1e-12) << c.what;
    }
}

// ---------------------------------------------------------------------------
// OverallResistance

// hi 3000, ho 80, fin efficiency 0.8, fin-to-inside ratio 20, 12.7 / 11.7 mm
// copper tube, 12.9 mm collar, 0.1 mm aluminium fin, no wet area.
void FillResistanceInputs(double rows)
{
    FluidRec.InsideHtc = 3000;
    AirRec.OutsideHtc = 80;
    AirRec.FinEfficiency = 0.8;
    AirRec.WetArea = 0;
    AirRec.WetOutsideHtc = 100;
    CoilRec.Rows = rows;
    CoilRec.OutsideArea = 25;
    CoilRec.FinToInsideRatio = 20;
    CoilRec.TubeOD = 0.0127;
    CoilRec.TubeID = 0.0117;
    CoilRec.CollarDia = 0.0129;
    CoilRec.TubeK = 390.5;
    CoilRec.FinThk = 0.0001;
    CoilRec.FinK = 221.7;
}

TEST(OverallResistance, OutsideFoulingOnlyForTwoRows)
{
    RateDryHeatingCoil(4);
    // Ri + Rwall + Rcollar + R1 R3 / (R1 + R3); two rows add 7.5e-5 to R1 and R3.
    const struct {
        double rows;
        double expected;
    } cases[] = {{1, 0.0010658556140948738}, {2, 0.0011314609801952183}, {3, 0.0010658556140948738},
                 {4, 0.0010658556140948738}};
    for (const auto& c : cases) {
        FillResistanceInputs(c.rows);
        EXPECT_NEAR(OverallResistance(FluidRec, AirRec, CoilRec), c.expected, 1e-15) << c.rows;
        EXPECT_EQ(AirRec.OutsideHtc, 80) << "a dry evaluation keeps its air-side coefficient";
    }
}

TEST(OverallResistance, WetCoefficientIsKeptAtLeastHalfTheDryOne)
{
    RateDryHeatingCoil(4);
    const struct {
        double wetHtc;
        double expected;
    } cases[] = {{0, 0.84 * 80}, {39.9, 0.84 * 80}, {40, 40}, {100, 100}};
    for (const auto& c : cases) {
        FillResistanceInputs(3);
        AirRec.WetOutsideHtc = c.wetHtc;
        // The dry resistance does not depend on the wet coefficient.
        EXPECT_NEAR(OverallResistance(FluidRec, AirRec, CoilRec), 0.0010658556140948738, 1e-15) << c.wetHtc;
        EXPECT_DOUBLE_EQ(AirRec.WetOutsideHtc, c.expected) << c.wetHtc;
    }
}

// ---------------------------------------------------------------------------
// RowEffectiveness

TEST(RowEffectiveness, PassFormulasForBothCapacityOrderings)
{
    // NTU 1.5 and capacity ratio 0.6, by hand from the pass formulas. One pass is
    // plain crossflow with the tube side mixed; 0 and more than 4 passes take the
    // general form 1 - exp(NTU^0.22 / Cr (exp(-Cr NTU^0.78) - 1)).
    struct Case {
        double rows;
        bool doubleCircuiting; // Circuits = 2 x TubesInFace: half the rows are passes
        bool fluidSmaller;
        double expected;
    };
    const double general = 0.6401932091181524;
    const Case cases[] = {
        {1, false, true, 0.6280703543153826},  {2, false, true, 0.6357787550961079},
        {3, false, true, 0.6372343027428057},  {4, false, true, 0.6377458129152669},
        {6, false, true, general},             {1, false, false, 0.6209486781372714},
        {2, false, false, 0.63401017367114},   {3, false, false, 0.6364501853479131},
        {4, false, false, 0.6373051656204336}, {6, false, false, general},
        // "Double" circuiting: 4 and 5 rows are two passes, 1 row is no pass at all.
        {4, true, true, 0.6357787550961079},   {5, true, false, 0.63401017367114},
        {1, true, true, general},              {1, true, false, general},
    };
    for (const auto& c : cases) {
        const double cair = RateDryHeatingCoil(c.rows);
        FluidRec.TwoPhase = 0;
        if (c.doubleCircuiting)
            CoilRec.Circuits = 2 * CoilRec.TubesInFace;
        FluidRec.CapacityRate = c.fluidSmaller ? 0.6 * cair : cair / 0.6;
        const double cmin = c.fluidSmaller ? FluidRec.CapacityRate : cair;
        CoilRec.InsideArea = 1.5 * OverallResistance(FluidRec, AirRec, CoilRec) * cmin;
        EXPECT_NEAR(RowEffectiveness(FluidRec, AirRec, CoilRec), c.expected, 1e-12)
            << c.rows << " rows, double " << c.doubleCircuiting << ", fluid smaller " << c.fluidSmaller;
    }
}

TEST(RowEffectiveness, TwoPhaseFluidTakesOneMinusExpNtu)
{
    for (bool fluidSmaller : {true, false}) {
        const double cair = RateDryHeatingCoil(3);
        FluidRec.TwoPhase = 1;
        FluidRec.CapacityRate = fluidSmaller ? 0.6 * cair : cair / 0.6;
        const double cmin = fluidSmaller ? FluidRec.CapacityRate : cair;
        CoilRec.InsideArea = 1.5 * OverallResistance(FluidRec, AirRec, CoilRec) * cmin;
        EXPECT_NEAR(RowEffectiveness(FluidRec, AirRec, CoilRec), 0.7768698398515702, 1e-12) << fluidSmaller;
    }
}

// ---------------------------------------------------------------------------
// WetCoilCalc

// One circuit of an evaporator: 8 tubes of 1 m (6 circuits), refrigerant entering
// at 5 degC (its saturation or bubble pressure there) with quality 0.2, its
// two-phase zone at 6 degC (Tm 5.5 degC), leaving vapour last at 10 degC and the
// refrigerant at 8 degC; no pressure drop (the refrigerant leaves at its inlet
// pressure); air entering at 26.7 degC, leaving at 15 degC. R-407c's dew point is
// then 11.1 degC, R-410a's 5.1. The loads are set by each test.
void FillEvaporator(int fluidIndex)
{
    ClearCalcRecords();
    SetAltitude(0);
    ErrorCode = NoError;
    FluidRec.FluidIndex = fluidIndex;
    const bool blend = fluidIndex == 5 || fluidIndex == 7;
    FluidRec.InletPressure = blend ? RefPbubble(FluidRec, 5) : RefPsat(FluidRec, 5);
    FluidRec.SatTemp = 6;
    FluidRec.InletTemp = 5;
    FluidRec.SuperheatTemp = 10;
    FluidRec.OutletTemp = 8;
    FluidRec.InletQuality = 0.2;
    FluidRec.MassFlow = 0.05;
    FluidRec.MassFlux = 200;
    FluidRec.InsideHtc = 3000;
    FluidRec.TubesPerCircuit = 8;
    FluidRec.IterationNo = 1;
    FluidRec.LoadFactor = 1;
    AirRec.InletDryBulb = 26.7;
    AirRec.OutletDryBulb = 15;
    AirRec.MeanTemp = 20.85;
    AirRec.FinEfficiency = 0.8;
    AirRec.MassFlow = 0.98;
    AirRec.InletHumRatio = 0.011;
    AirRec.SensibleHeatRatio = 0.75;
    AirRec.EvapAirHtc = 60;
    AirRec.FinalPass = 0;
    CoilRec.TubeLength = 1;
    CoilRec.TubeOD = 0.0127;
    CoilRec.TubeID = 0.011684;
    CoilRec.FinsPerMetre = 551.2;
    CoilRec.FinThk = 0.0001143;
    CoilRec.OutsideArea = 25;
    CoilRec.PrimeArea = 1.4;
    CoilRec.TubeInsideArea = 1.76;
    CoilRec.Circuits = 6;
    CoilRec.InsideTech = 0;
}

const double CircuitLength = 8; // TubesPerCircuit x TubeLength

// Latent heat of the glide x mass flow x (1 - inlet quality), W.
double EvaporationCapacity()
{
    return EvaporatingGlide(FluidRec).LatentHeat * FluidRec.MassFlow * (1 - FluidRec.InletQuality) * 1000;
}

// The vapour's heat from its dew point to t (its enthalpy change at the dew
// pressure), W, and the temperature a superheat duty of q W takes it to.
double VapourHeat(double t)
{
    const double dew = EvaporatingGlide(FluidRec).Dew;
    return 1000 * RefSuperheatDh(FluidRec, dew, t - dew) * FluidRec.MassFlow;
}

double VapourTempFor(double q)
{
    const double dew = EvaporatingGlide(FluidRec).Dew;
    return dew + RefSuperheatFor(FluidRec, dew, q / FluidRec.MassFlow / 1000);
}

// Sets the load brought in: total = evaporation capacity + superheatDuty, with the
// given sensible share of it and the rest latent.
void SetLoads(double superheatDuty, double sensibleShare)
{
    AirRec.TotalLoad = EvaporationCapacity() + superheatDuty;
    AirRec.SensibleLoad = sensibleShare * AirRec.TotalLoad;
    AirRec.LatentLoad = AirRec.TotalLoad - AirRec.SensibleLoad;
}

TEST(WetCoilCalc, IncompleteEvaporationLeavesTwoPhaseAndFlagsTooMuchRefrigerantOnTheFinalState)
{
    struct Case {
        int fluidIndex;
        double loadShare; // of the evaporation capacity
        int iteration;
        int finalPass;
        int errorCode;
    };
    const Case cases[] = {
        {4, 0.5, 19, 0, NoError}, // quality 0.6: no pass of the iteration raises it
        {4, 0.5, 3, 1, -3},       // the final evaluation does, whichever pass came before
        {4, 0.5, 20, 1, -3},
        {4, 0.9, 20, 1, NoError}, // quality 0.92 is enough
        {7, 0.5, 1, 1, -3},
    };
    for (const auto& c : cases) {
        FillEvaporator(c.fluidIndex);
        FluidRec.IterationNo = c.iteration;
        AirRec.FinalPass = c.finalPass;
        SetLoads(0, 0.7);
        AirRec.TotalLoad = c.loadShare * EvaporationCapacity();
        WetCoilCalc(FluidRec, AirRec, CoilRec);
        EXPECT_NEAR(FluidRec.OutletQuality, 0.2 + 0.8 * c.loadShare, 1e-12) << c.fluidIndex;
        EXPECT_EQ(ErrorCode, c.errorCode) << c.fluidIndex << " pass " << c.iteration;
        EXPECT_EQ(FluidRec.SuperheatTemp, FluidRec.SatTemp);
        EXPECT_EQ(FluidRec.LoadFactor, 1);
        // No superheat zone: the two-phase zone is the whole circuit.
        EXPECT_EQ(CoilRec.EvapSuperheatLength, 0);
        EXPECT_EQ(CoilRec.EvapTwoPhaseLength, CircuitLength);
    }
}

// Refrigerant left two-phase leaves at the temperature of its quality on the
// glide at its outlet pressure: a blend's between its bubble and dew points
// there, a pure refrigerant's at its saturation temperature there. The iteration
// moves the leaving temperature halfway there from the one brought in (8 degC),
// a pure refrigerant's never above Tm; the final evaluation takes it. Before, a
// blend left at the mean of the glide whatever its quality, up to half a glide
// (3 K for R-407c) below the refrigerant's own temperature.
TEST(WetCoilCalc, LeavingTwoPhaseAtTheTemperatureOfItsQuality)
{
    for (int fluidIndex : {4, 6, 5, 7}) {
        for (int finalPass : {0, 1}) {
            FillEvaporator(fluidIndex);
            AirRec.FinalPass = finalPass;
            SetLoads(0, 0.7);
            AirRec.TotalLoad = 0.5 * EvaporationCapacity(); // quality 0.2 + 0.8 x 0.5
            WetCoilCalc(FluidRec, AirRec, CoilRec);
            const bool blend = fluidIndex == 5 || fluidIndex == 7;
            const double bubble = blend ? RefTbubble(FluidRec, FluidRec.InletPressure)
                                        : RefTsat(FluidRec, FluidRec.InletPressure);
            const double dew = blend ? RefTdew(FluidRec, FluidRec.InletPressure) : bubble;
            const double own = bubble + 0.6 * (dew - bubble);
            const double expected = finalPass ? own : blend ? (8 + own) / 2 : 5.5; // pure: never above Tm
            EXPECT_NEAR(FluidRec.OutletQuality, 0.6, 1e-12) << fluidIndex;
            EXPECT_NEAR(FluidRec.OutletTemp, expected, 1e-9) << fluidIndex << " final " << finalPass;
        }
    }
    // R-407c at 60 % quality: 8.7 degC on the glide from 5 to 11.1.
    FillEvaporator(5);
    AirRec.FinalPass = 1;
    SetLoads(0, 0.7);
    AirRec.TotalLoad = 0.5 * EvaporationCapacity();
    WetCoilCalc(FluidRec, AirRec, CoilRec);
    EXPECT_NEAR(FluidRec.OutletTemp, 8.7, 0.1);
}

// The glide an evaporating refrigerant takes, at the inlet pressure less the
// drop of its two-phase zone: a blend's bubble and dew points there, and its
// latent heat at the middle of that glide against the reference (R-407C at the
// bubble pressure of 0 degC: 212.27 kJ/kg, dew point 6.13 degC; R-410A at the
// bubble pressure of 10 degC: 208.62 kJ/kg, dew point 10.11 degC; Lemmon 2003,
// within the latent heat fit's 2 %); a pure refrigerant's saturation temperature
// there, both.
TEST(EvaporatingGlide, BubbleAndDewAtTheEvaporatingPressureLatentHeatAtTheMiddle)
{
    struct Case {
        int fluidIndex;
        double bubble, dew, latent; // reference
    };
    for (const Case c : {Case{5, 0, 6.13, 212.27}, Case{7, 10, 10.11, 208.62}, Case{4, 5, 5, 201.4}}) {
        TFluidRec f{};
        f.FluidIndex = c.fluidIndex;
        f.TwoPhaseDP = 2000;
        const bool blend = c.fluidIndex != 4;
        f.InletPressure = (blend ? RefPbubble(f, c.bubble) : RefPsat(f, c.bubble)) + f.TwoPhaseDP;
        f.InletTemp = blend ? RefTbubble(f, f.InletPressure) : RefTsat(f, f.InletPressure);
        const TEvaporatingGlide g = EvaporatingGlide(f);
        EXPECT_NEAR(g.Bubble, c.bubble, 1e-3) << c.fluidIndex;
        EXPECT_NEAR(g.Dew, c.dew, 0.3) << c.fluidIndex;
        EXPECT_EQ(g.Dew, blend ? RefTdew(f, f.InletPressure - f.TwoPhaseDP) : g.Bubble);
        EXPECT_NEAR(g.LatentHeat / c.latent, 1, 0.02) << c.fluidIndex;
        EXPECT_EQ(g.LatentHeat, RefHfg(f, (g.Bubble + g.Dew) / 2));
        EXPECT_NEAR(g.TempAt(0.25), g.Bubble + 0.25 * (g.Dew - g.Bubble), 1e-12);
    }
}

// The refrigerant's enthalpy along its evaporator, counted from what it enters
// with: at the inlet pressure (no drop) it evaporates the liquid of its quality
// with the latent heat there; where its pressure has fallen, the saturated liquid
// lies lower by the liquid's heat over the fall of its bubble point, so it takes
// up less to reach saturated vapour and, at the same load, leaves at a higher
// quality (it flashes). A pressure below the property data holds the state at its
// lower bound.
TEST(EvaporatingGlide, TheLiquidFlashesAsThePressureFalls)
{
    for (int fluidIndex : {4, 5, 6, 7}) {
        SCOPED_TRACE(fluidIndex);
        TFluidRec f{};
        f.FluidIndex = fluidIndex;
        const bool blend = fluidIndex == 5 || fluidIndex == 7;
        f.InletPressure = blend ? RefPbubble(f, 5) : RefPsat(f, 5);
        f.InletTemp = 5;
        f.InletQuality = 0.2;
        const TEvaporatingGlide in = EvaporatingGlideAt(f, f.InletPressure);
        EXPECT_NEAR(in.Evaporation(), 0.8 * in.LatentHeat, 1e-9);
        EXPECT_NEAR(in.QualityAfter(0.5 * in.Evaporation()), 0.6, 1e-12);
        // 3 K lower.
        const double pOut = blend ? RefPbubble(f, 2) : RefPsat(f, 2);
        const TEvaporatingGlide out = EvaporatingGlideAt(f, pOut);
        EXPECT_NEAR(out.Bubble, 2, 1e-3);
        const double liquid = RefSubcoolDh(f, 5, 5 - out.Bubble);
        EXPECT_NEAR(liquid / (3 * RefCpL(f, 3.5) / 1000), 1, 0.02);
        EXPECT_NEAR(out.LiquidBelowInlet, 0.2 * in.LatentHeat + liquid, 1e-4);
        EXPECT_NEAR(out.Evaporation(), out.LatentHeat - 0.2 * in.LatentHeat - liquid, 1e-4);
        EXPECT_GT(out.QualityAfter(0), 0.2);
        EXPECT_NEAR(out.QualityAfter(out.Evaporation()), 1, 1e-12);
        // Far below the data.
        const TEvaporatingGlide held = EvaporatingGlideAt(f, 1000);
        EXPECT_EQ(held.Bubble, SatTempRange(fluidIndex).Lo);
        EXPECT_TRUE(std::isfinite(held.Evaporation()));
    }
}

TEST(WetCoilCalc, VapourSuperheatedBelowTheEnteringAir)
{
    FillEvaporator(4);
    SetLoads(600, 0.7);
    WetCoilCalc(FluidRec, AirRec, CoilRec);
    const double sh = VapourTempFor(600);
    ASSERT_LT(sh, 26.7);
    EXPECT_NEAR(FluidRec.SuperheatTemp, sh, 1e-9);
    EXPECT_NEAR(FluidRec.OutletTemp, sh, 1e-9); // the vapour leaves at its superheat temperature
    EXPECT_EQ(FluidRec.OutletQuality, 1);
    EXPECT_EQ(FluidRec.LoadFactor, 1);
    EXPECT_EQ(ErrorCode, NoError);
    // Latent load, condensate and leaving humidity from the loads brought in.
    const double latent = 0.3 * AirRec.TotalLoad;
    EXPECT_NEAR(AirRec.LatentLoad, latent, 1e-9);
    EXPECT_NEAR(AirRec.CondensateFlow, latent / 2504100, 1e-15);
    EXPECT_NEAR(AirRec.OutletHumRatio, 0.011 - latent / 2504100 / 0.98, 1e-15);
}

// The superheat a duty gives the vapour, against the enthalpy change of its
// reference equation of state: R-410A (Lemmon 2003) at the dew pressure of -10 degC
// takes 10.080 kJ/kg from its dew point to 0 degC. Before, the saturated vapour's
// specific heat (11 % low there) took the vapour 2 K further.
TEST(WetCoilCalc, SuperheatOfTheDutyFollowsTheReference)
{
    FillEvaporator(7);
    FluidRec.InletPressure = RefPdew(FluidRec, -10);
    FluidRec.SatTemp = -10;
    FluidRec.InletTemp = -10;
    FluidRec.SuperheatTemp = -5;
    FluidRec.OutletTemp = -8;
    AirRec.FinalPass = 1; // the vapour temperature the duty asks for, not relaxed
    SetLoads(FluidRec.MassFlow * 10080, 0.7);
    WetCoilCalc(FluidRec, AirRec, CoilRec);
    EXPECT_EQ(FluidRec.LoadFactor, 1);
    EXPECT_NEAR(FluidRec.SuperheatTemp, 0, 0.02 * 10);
}

TEST(WetCoilCalc, VapourBeyondTheEnteringAirIsPulledBackAndTheLoadRebuilt)
{
    // The total becomes what the refrigerant takes up, whatever the sensible load
    // brought in; the air's sensible and latent loads shrink in proportion.
    struct Case {
        double sensibleShare;
        bool sensibleAboveRebuilt; // the sensible load brought in exceeds the rebuilt total
    };
    for (const Case c : {Case{0.5, false}, Case{0.95, true}}) {
        FillEvaporator(4);
        const double qe = EvaporationCapacity();
        SetLoads(4000, c.sensibleShare);
        const double q0 = AirRec.TotalLoad;
        const double sensible = AirRec.SensibleLoad;
        const double sh4 = VapourTempFor(4000);
        ASSERT_GT(sh4, 26.7);
        // Apparent coefficient from the load brought in (step 2 precedes the rebuild).
        const double lmtd = (26.7 - 15) / std::log((26.7 - 5.5) / (15 - 5.5));
        const double u = q0 / (25 * 0.8 * lmtd);
        const double residual = 1 / u - 25 / (1.76 * 3000);
        ASSERT_GT(residual, 0);

        const double htc = WetCoilCalc(FluidRec, AirRec, CoilRec);

        const double sh = 5.5 + 4 * (26.7 - 5.5) / 5; // four fifths of the way from Tm to the air
        EXPECT_NEAR(FluidRec.SuperheatTemp, sh, 1e-12);
        EXPECT_NEAR(FluidRec.OutletTemp, sh, 1e-9);
        const double rebuilt = VapourHeat(sh) + qe;
        EXPECT_NEAR(FluidRec.LoadFactor, (rebuilt / q0 + 1) / 2, 1e-12);
        EXPECT_GT(FluidRec.LoadFactor, rebuilt / q0);
        EXPECT_LT(FluidRec.LoadFactor, 1);
        EXPECT_EQ(FluidRec.OutletQuality, 1);
        ASSERT_EQ(sensible > rebuilt, c.sensibleAboveRebuilt);
        EXPECT_NEAR(AirRec.TotalLoad, rebuilt, 1e-9);
        EXPECT_NEAR(AirRec.SensibleLoad, c.sensibleShare * rebuilt, 1e-9);
        EXPECT_NEAR(AirRec.LatentLoad, (1 - c.sensibleShare) * rebuilt, 1e-9);
        EXPECT_NEAR(htc, FluidRec.LoadFactor / residual, 1e-9 * htc);
    }
}

// The vapour is held at four fifths of the way from Tm to the entering air as a
// limit: a load asking for less keeps its vapour temperature and its total; one
// asking for more (the entering air itself or only 0.9 of the way) gets the
// total of the vapour at the limit. Through the limit the total has no step.
TEST(WetCoilCalc, SuperheatLimitIsContinuous)
{
    const double limit = 5.5 + 4 * (26.7 - 5.5) / 5;
    for (double way : {0.70, 0.79999, 0.80001, 0.9, 1.2}) {
        // Vapour brought in at the limit; a superheat duty that asks for
        // Tm + way (26.7 - Tm) before the relaxation.
        FillEvaporator(4);
        FluidRec.SuperheatTemp = limit;
        SetLoads(VapourHeat(5.5 + way * (26.7 - 5.5)), 0.7);
        const double q0 = AirRec.TotalLoad;
        const double atLimit = EvaporationCapacity() + VapourHeat(limit);
        WetCoilCalc(FluidRec, AirRec, CoilRec);
        EXPECT_LE(FluidRec.SuperheatTemp, limit + 1e-9) << way;
        if (way < 0.8) {
            EXPECT_EQ(FluidRec.LoadFactor, 1) << way;
            EXPECT_NEAR(AirRec.TotalLoad, q0, 1e-9 * q0) << way;
        } else {
            EXPECT_NEAR(FluidRec.SuperheatTemp, limit, 1e-12) << way;
            EXPECT_NEAR(AirRec.TotalLoad, atLimit, 1e-9 * atLimit) << way;
        }
        // Next to the limit, on either side, the total is the one at the limit.
        if (std::fabs(way - 0.8) < 1e-3) {
            EXPECT_NEAR(AirRec.TotalLoad, atLimit, 1e-4 * atLimit) << way;
        }
    }
}

// Leaving air brought in just below or just above the circuit's mean
// refrigerant temperature (Tm here, no superheat zone) is not moved by the log
// mean that holds it off that temperature: the two evaluations agree.
TEST(WetCoilCalc, LeavingAirAtTheRefrigerantTemperatureIsNotMoved)
{
    double outs[2];
    double htcs[2];
    int i = 0;
    for (double offset : {-0.001, 0.001}) {
        FillEvaporator(4);
        FluidRec.MassFlow = 1; // the refrigerant takes all: no superheat, no limit
        AirRec.OutletDryBulb = 5.5 + offset;
        SetLoads(-40000, 0.7);
        htcs[i] = WetCoilCalc(FluidRec, AirRec, CoilRec);
        outs[i++] = AirRec.OutletDryBulb;
    }
    EXPECT_NEAR(outs[0], 5.5 - 0.001, 1e-12);
    EXPECT_NEAR(outs[1], 5.5 + 0.001, 1e-12);
    EXPECT_NEAR(htcs[0], htcs[1], 1e-9 * htcs[1]);
}

// Very humid air (31.75 degC, W 0.0215) leaving at 7.86 degC below saturation:
// the line through the two states meets the saturation line above the leaving
// air, which is no apparatus dew point to move the leaving air to.
TEST(WetCoilCalc, HumidAirLeavingBelowSaturationKeepsItsState)
{
    FillEvaporator(4);
    FluidRec.MassFlow = 1; // incomplete evaporation: the total stays as brought in
    AirRec.InletDryBulb = 31.75;
    AirRec.InletHumRatio = 0.0215;
    AirRec.OutletDryBulb = 7.86;
    const double wOut = 0.00606;
    AirRec.TotalLoad = 60000;
    AirRec.LatentLoad = (AirRec.InletHumRatio - wOut) * AirRec.MassFlow * 2504100;
    AirRec.SensibleLoad = AirRec.TotalLoad - AirRec.LatentLoad;
    const double sensible = AirRec.SensibleLoad;
    WetCoilCalc(FluidRec, AirRec, CoilRec);
    ASSERT_LT(FluidRec.OutletQuality, 1);
    EXPECT_NEAR(AirRec.OutletHumRatio, wOut, 1e-12);
    ASSERT_LT(AirRec.OutletHumRatio, SatHumRatio(AirRec.OutletDryBulb));
    EXPECT_EQ(AirRec.OutletDryBulb, 7.86);
    EXPECT_EQ(AirRec.SensibleLoad, sensible);
}

TEST(WetCoilCalc, TooLittleRefrigerantFlaggedLateOrOnTheFinalEvaluation)
{
    // R-410a vapour (Tm 5 degC) asking for a leaving temperature: the final
    // evaluation leaves it there and judges it; the passes before never flag.
    struct Case {
        const char* what;
        double airIn;
        double leaving;
        int iteration;
        int finalPass;
        int errorCode;
    };
    const Case cases[] = {
        // r = 5.2 / 21.7 < 0.25
        {"r below 0.25, pass 19", 26.7, 21.5, 19, 0, NoError},
        {"r below 0.25, final evaluation", 26.7, 21.5, 3, 1, -4},
        // 21 K above Tm: r = 14 / 35
        {"21 K above Tm, pass 20", 40, 26, 20, 0, NoError},
        {"21 K above Tm, final evaluation", 40, 26, 3, 1, -4},
        // 19 K above Tm: r = 16 / 35
        {"neither, final evaluation", 40, 24, 20, 1, NoError},
    };
    for (const auto& c : cases) {
        FillEvaporator(7);
        FluidRec.SatTemp = 5;
        AirRec.InletDryBulb = c.airIn;
        FluidRec.IterationNo = c.iteration;
        AirRec.FinalPass = c.finalPass;
        SetLoads(VapourHeat(c.leaving), 0.7);
        WetCoilCalc(FluidRec, AirRec, CoilRec);
        ASSERT_EQ(FluidRec.OutletQuality, 1) << c.what;
        if (c.finalPass == 1) {
            EXPECT_NEAR(FluidRec.OutletTemp, c.leaving, 1e-6) << c.what;
        }
        EXPECT_EQ(ErrorCode, c.errorCode) << c.what;
    }

    // Refrigerant that leaves two-phase never has too little, however near the
    // entering air its glide takes it: R-407c at quality 0.96 leaving 0.775 of
    // the way from Tm to the air (r 0.225). Before, it was flagged -4.
    FillEvaporator(5);
    FluidRec.SatTemp = 8; // Tm 6.5
    AirRec.FinalPass = 1;
    SetLoads(0, 0.7);
    AirRec.TotalLoad = 0.95 * EvaporationCapacity();
    const double own = EvaporatingGlide(FluidRec).TempAt(0.96);
    AirRec.InletDryBulb = 6.5 + (own - 6.5) / 0.775;
    WetCoilCalc(FluidRec, AirRec, CoilRec);
    EXPECT_NEAR(FluidRec.OutletQuality, 0.96, 1e-12);
    EXPECT_NEAR(FluidRec.OutletTemp, own, 1e-9);
    EXPECT_LT((AirRec.InletDryBulb - FluidRec.OutletTemp) / (AirRec.InletDryBulb - 6.5), 0.25);
    EXPECT_EQ(ErrorCode, NoError);
}

TEST(WetCoilCalc, SaturatedLeavingAirReportedAt98Point5Percent)
{
    // Air brought down to 12 degC with no moisture removed is above saturation.
    FillEvaporator(4);
    AirRec.OutletDryBulb = 12;
    SetLoads(600, 1.0);
    WetCoilCalc(FluidRec, AirRec, CoilRec);
    EXPECT_EQ(AirRec.OutletHumRatio, 0.011);
    ASSERT_GE(RelHumFromHumRatio(AirRec.OutletDryBulb, AirRec.OutletHumRatio), 1);
    EXPECT_EQ(AirRec.OutletRelHum, 0.985);

    // Unsaturated leaving air keeps its relative humidity and wet bulb.
    FillEvaporator(4);
    SetLoads(600, 0.7);
    WetCoilCalc(FluidRec, AirRec, CoilRec);
    const double rh = RelHumFromHumRatio(AirRec.OutletDryBulb, AirRec.OutletHumRatio);
    ASSERT_LT(rh, 1);
    EXPECT_DOUBLE_EQ(AirRec.OutletRelHum, rh);
    EXPECT_DOUBLE_EQ(AirRec.OutletWetBulb, WetBulbFromHumRatio(AirRec.OutletDryBulb, AirRec.OutletHumRatio));
}

TEST(WetCoilCalc, ApparatusDewPointOutsideItsRangeIsNotFound)
{
    struct Case {
        const char* what;
        double refrigerantFlow, inletHumRatio, outletDryBulb, totalLoad, sensibleLoad;
        bool found;
    };
    const Case cases[] = {
        // 26 kW of condensate from 0.98 kg/s: the coil line meets saturation at about 29 degC.
        {"above the entering dry bulb", 0.2, 0.011, 25, 30000, 4000, false},
        // Air with a dew point of about -46 degC, no condensate.
        {"below -40 degC", 0.05, 0.00004, 15, 8000, 8000, false},
        {"within range", 0.05, 0.011, 15, 8000, 6000, true},
    };
    for (const auto& c : cases) {
        FillEvaporator(4);
        FluidRec.MassFlow = c.refrigerantFlow;
        AirRec.InletHumRatio = c.inletHumRatio;
        AirRec.OutletDryBulb = c.outletDryBulb;
        AirRec.TotalLoad = c.totalLoad;
        AirRec.SensibleLoad = c.sensibleLoad;
        WetCoilCalc(FluidRec, AirRec, CoilRec);
        const double adp = ApparatusDewPoint(26.7, c.inletHumRatio, AirRec.OutletDryBulb, AirRec.OutletHumRatio);
        if (c.found) {
            ASSERT_GT(adp, -40) << c.what;
            ASSERT_LT(adp, AirRec.OutletDryBulb) << c.what;
            EXPECT_EQ(AirRec.ApparatusDewPoint, adp) << c.what;
        } else {
            ASSERT_TRUE((adp > 26.7 && adp <= 200) || (adp < -40 && adp >= -50)) << c.what << ": " << adp;
            EXPECT_EQ(AirRec.ApparatusDewPoint, -100) << c.what;
        }
    }
}

// The zone lengths come with the loads (CoilHeatTransfer): vapour leaving
// superheated keeps them; refrigerant leaving two-phase evaporates over the whole
// circuit.
TEST(WetCoilCalc, TwoPhaseLeavingTakesTheWholeCircuit)
{
    for (double superheatDuty : {600.0, -600.0}) {
        SCOPED_TRACE(superheatDuty);
        FillEvaporator(4);
        CoilRec.EvapTwoPhaseLength = 6;
        CoilRec.EvapSuperheatLength = 2;
        SetLoads(superheatDuty, 0.7);
        WetCoilCalc(FluidRec, AirRec, CoilRec);
        EXPECT_EQ(CoilRec.EvapTwoPhaseLength, superheatDuty > 0 ? 6 : CircuitLength);
        EXPECT_EQ(CoilRec.EvapSuperheatLength, superheatDuty > 0 ? 2 : 0);
    }
}

TEST(WetCoilCalc, NonPositiveRemainingResistanceTakes0Point0012)
{
    FillEvaporator(4);
    FluidRec.InsideHtc = 10; // the inside resistance alone exceeds 1/U
    SetLoads(600, 0.7);
    EXPECT_NEAR(WetCoilCalc(FluidRec, AirRec, CoilRec), 1 / 0.0012, 1e-9);

    // With the vapour pulled back from beyond the entering air: LoadFactor / 0.0012.
    FillEvaporator(4);
    FluidRec.InsideHtc = 10;
    SetLoads(4000, 0.5);
    const double htc = WetCoilCalc(FluidRec, AirRec, CoilRec);
    ASSERT_LT(FluidRec.LoadFactor, 1);
    EXPECT_NEAR(htc, FluidRec.LoadFactor / 0.0012, 1e-9);
}

// ---------------------------------------------------------------------------
// CoilHeatTransfer

TEST(CoilHeatTransfer, HeatingWaterMovesHalfwayTowardTheHeatBalance)
{
    // 0.5 kg/s of water has the larger capacity rate, 0.1 kg/s the smaller.
    for (double waterFlow : {0.5, 0.1}) {
        samples::HotWater();
        FluidRec.MassFlow = waterFlow;
        ASSERT_EQ(RateCoil(), 0);
        AirRec.FinalPass = 0;
        FluidRec.OutletTemp = 70;
        AirRec.TotalLoad = 20000;
        const double oldAirOut = AirRec.OutletDryBulb;
        const double capacityRate = FluidRec.CapacityRate;
        CoilHeatTransfer(FluidRec, AirRec, CoilRec);

        EXPECT_NEAR(FluidRec.OutletTemp, (70 + 80 - 20000 / capacityRate) / 2, 1e-9) << waterFlow;
        // Dry duty: eps x Cmin x (InletTemp - InletDryBulb) over the whole (dry) surface.
        const double cair = AirRec.MoistCp * AirRec.MassFlow;
        const double eps = RowEffectiveness(FluidRec, AirRec, CoilRec);
        EXPECT_NEAR(AirRec.DryDuty, eps * std::min(cair, capacityRate) * (80 - 15), 1e-9 * AirRec.DryDuty)
            << waterFlow;
        EXPECT_EQ(AirRec.WetDuty, 0);
        EXPECT_EQ(AirRec.LatentLoad, 0);
        EXPECT_EQ(AirRec.SensibleLoad, AirRec.DryDuty);
        EXPECT_EQ(AirRec.TotalLoad, AirRec.SensibleLoad);
        EXPECT_NEAR(AirRec.OutletDryBulb, (15 + AirRec.SensibleLoad / cair + oldAirOut) / 2, 1e-12) << waterFlow;
    }
}

TEST(CoilHeatTransfer, WaterLeavingBeyondTheEnteringAirIsPulledBack)
{
    struct Case {
        const char* what;
        void (*fill)();
        double overshoot; // K beyond the entering air, after averaging
        double expected;
    };
    const Case cases[] = {
        {"chilled water 0.05 K warmer than the air: kept", samples::ChilledWater, 0.05, 26.75},
        {"chilled water 0.15 K warmer: 2 - 0.015 K below the air", samples::ChilledWater, 0.15, 26.7 - 1.985},
        {"chilled water 5 K warmer: 1.5 K below the air", samples::ChilledWater, 5, 25.2},
        {"hot water 1 K colder than the air: 1.9 K above it", samples::HotWater, 1, 16.9},
    };
    for (const auto& c : cases) {
        RestoreRecords(RatedState(c.fill));
        const double d = FluidRec.Direction;
        const double t0 = FluidRec.InletTemp + 5 * -d; // a leaving temperature brought in
        const double target = AirRec.InletDryBulb - d * c.overshoot;
        FluidRec.OutletTemp = t0;
        // (t0 + InletTemp - d TotalLoad / CapacityRate) / 2 = target
        AirRec.TotalLoad = (t0 + FluidRec.InletTemp - 2 * target) * FluidRec.CapacityRate / d;
        CoilHeatTransfer(FluidRec, AirRec, CoilRec);
        EXPECT_NEAR(FluidRec.OutletTemp, c.expected, 1e-9) << c.what;
    }
}

// The evaporator's duties at fixed coefficients, as the entering dew point (and
// with it the air's humidity) rises from below its refrigerant to above the
// surface where the air enters: the total never falls, runs on without a step
// where the first part of the surface turns wet and where the last dry part
// vanishes, and the wet share of the two-phase part grows from none to all of it.
TEST(CoilHeatTransfer, EvaporatorDutiesRunOnAsTheDewPointRises)
{
    const Records rated = RatedState(samples::R410aEvaporator);
    const double tRef = rated.fluid.SatTemp;
    const double tIn = rated.air.InletDryBulb;
    double lastTotal = 0, lastWet = 0;
    bool dry = false, partly = false, allWet = false;
    for (double dewPoint = tRef - 2; dewPoint < tIn; dewPoint += 0.01) {
        RestoreRecords(rated);
        AirRec.InletDewPoint = dewPoint;
        AirRec.InletHumRatio = SatHumRatio(dewPoint);
        CoilHeatTransfer(FluidRec, AirRec, CoilRec);
        const double total = AirRec.DryDuty + AirRec.WetTotalDuty;
        const double wet = AirRec.WetArea / CoilRec.OutsideArea;
        const double twoPhase = CoilRec.EvapTwoPhaseLength / (FluidRec.TubesPerCircuit * CoilRec.TubeLength);
        ASSERT_GE(total, lastTotal * (1 - 1e-12)) << dewPoint;
        if (lastTotal > 0) {
            ASSERT_LT(total, lastTotal * 1.003) << dewPoint;
        }
        // More load evaporates the liquid over less of the circuit: the wet share
        // of the two-phase part grows.
        ASSERT_GE(wet / twoPhase, lastWet - 1e-9) << dewPoint;
        ASSERT_LE(wet, twoPhase * (1 + 1e-12)) << dewPoint;
        dry = dry || wet == 0;
        partly = partly || (wet > 0.1 * twoPhase && wet < 0.9 * twoPhase);
        allWet = allWet || wet > twoPhase * (1 - 1e-9);
        lastTotal = total;
        lastWet = wet / twoPhase;
    }
    EXPECT_TRUE(dry);
    EXPECT_TRUE(partly);
    EXPECT_TRUE(allWet);
}

TEST(CoilHeatTransfer, WetCoefficientIsTheDryOneOfTheSameEvaluation)
{
    // Whatever wet coefficient an earlier evaluation or rating left, the wet part
    // works with the dry coefficient of this evaluation.
    for (auto fill : {samples::ChilledWater, samples::R410aEvaporator}) {
        const Records rated = RatedState(fill);
        struct Result {
            double dry, wet, wetTotal, wetHtc, outsideHtc;
        };
        const auto evaluate = [&](double wetHtc) {
            RestoreRecords(rated);
            AirRec.WetOutsideHtc = wetHtc;
            CoilHeatTransfer(FluidRec, AirRec, CoilRec);
            return Result{AirRec.DryDuty, AirRec.WetDuty, AirRec.WetTotalDuty, AirRec.WetOutsideHtc,
                          AirRec.OutsideHtc};
        };
        const Result none = evaluate(0);
        ASSERT_GT(none.wetTotal, 0);
        for (double wetHtc : {0.3 * rated.air.OutsideHtc, 100.0, 2 * rated.air.OutsideHtc}) {
            const Result r = evaluate(wetHtc);
            EXPECT_EQ(r.dry, none.dry) << wetHtc;
            EXPECT_EQ(r.wet, none.wet) << wetHtc;
            EXPECT_EQ(r.wetTotal, none.wetTotal) << wetHtc;
            EXPECT_EQ(r.wetHtc, none.wetHtc) << wetHtc;
        }
        // The wet coefficient is the dry one this evaluation started from.
        RestoreRecords(rated);
        AirSideSetup(FluidRec, AirRec, CoilRec);
        EXPECT_DOUBLE_EQ(none.wetHtc, AirRec.OutsideHtc);
    }
}

TEST(CoilHeatTransfer, QFactorOnlyForWaterOnTheFinalEvaluation)
{
    struct Case {
        void (*fill)();
        int finalPass;
        bool set;
    };
    const Case cases[] = {
        {samples::ChilledWater, 1, true}, {samples::ChilledWater, 0, false}, {samples::HotWater, 1, true},
        {samples::R410aEvaporator, 1, false}, {samples::R22Condenser, 1, false},
    };
    for (const auto& c : cases) {
        RestoreRecords(RatedState(c.fill));
        AirRec.QFactor = -1;
        AirRec.FinalPass = c.finalPass;
        // Taken before the evaluation changes the leaving temperatures and the load.
        const double expected = FluidLMTD(FluidRec, AirRec, CoilRec);
        CoilHeatTransfer(FluidRec, AirRec, CoilRec);
        EXPECT_EQ(AirRec.QFactor, c.set ? expected : 0) << FluidRec.FluidIndex << " final " << c.finalPass;
    }
}

TEST(CoilHeatTransfer, ApparatusDewPointBelowMinus40IsNotFound)
{
    // A cooling coil in air with a dew point of about -46 degC: the surface stays dry,
    // the coil line is level and meets saturation at the entering dew point.
    for (int finalPass : {0, 1}) {
        RestoreRecords(RatedState(samples::ChilledWater));
        AirRec.FinalPass = finalPass;
        AirRec.InletHumRatio = 0.00004;
        AirRec.InletDewPoint = DewPointFromHumRatio(0.00004);
        AirRec.LatentLoad = 0;
        AirRec.CondensateFlow = 0;
        CoilHeatTransfer(FluidRec, AirRec, CoilRec);
        const double adp = ApparatusDewPoint(AirRec.InletDryBulb, AirRec.InletHumRatio, AirRec.OutletDryBulb,
                                             AirRec.OutletHumRatio);
        ASSERT_LT(adp, -40) << finalPass;
        ASSERT_GE(adp, -50) << finalPass;
        EXPECT_EQ(AirRec.ApparatusDewPoint, -100) << finalPass;
    }
}

TEST(CoilHeatTransfer, ApparatusDewPointAboveTheEnteringAirIsNotFound)
{
    // A fully wet surface over which the air is made to leave slightly warmer and
    // much wetter than it entered: the coil line climbs steeply and meets saturation
    // above the entering dry bulb. Dry entering air and 12 degC water condense nothing.
    Records state = RatedState(samples::ChilledWater);
    state.fluid.InletTemp = 12;
    state.air.InletHumRatio = 0.001;
    state.air.InletDewPoint = 30;
    state.air.LatentLoad = 0;
    state.air.FirstWetPass = 0;
    state.air.CondensateFlow = -0.004 * state.air.MassFlow; // leaves at W 0.005
    const auto leavingAir = [&](double previous) {
        RestoreRecords(state);
        AirRec.OutletDryBulb = previous;
        CoilHeatTransfer(FluidRec, AirRec, CoilRec);
        return AirRec.OutletDryBulb;
    };
    // The averaged leaving air is (InletDryBulb - SensibleLoad / Cair + previous) / 2;
    // the sensible load of a fully wet surface does not depend on the previous value.
    const double drop = 26.7 + 30 - 2 * leavingAir(30);
    leavingAir(2 * 27.0 - 26.7 + drop);
    ASSERT_NEAR(AirRec.OutletDryBulb, 27.0, 1e-6);
    ASSERT_LT(AirRec.SurfaceTempIn, AirRec.InletDewPoint) << "the whole surface is wet";
    const double adp = ApparatusDewPoint(AirRec.InletDryBulb, AirRec.InletHumRatio, AirRec.OutletDryBulb,
                                         AirRec.OutletHumRatio);
    ASSERT_GT(adp, AirRec.InletDryBulb);
    EXPECT_EQ(AirRec.ApparatusDewPoint, -100);
}

// ---------------------------------------------------------------------------
// RateCoil

TEST(RatingIteration, ConvergedAtTheFirstEvaluationStillRunsTheFinalOne)
{
    samples::ChilledWater();
    AirRec.Tolerance = 1e9; // any change is small enough
    ASSERT_EQ(RateCoil(), 0);
    EXPECT_EQ(FluidRec.IterationNo, 1);
    EXPECT_EQ(AirRec.FinalPass, 1);
    // Set by the final evaluation only.
    EXPECT_GT(AirRec.FrictionF, 0);
    EXPECT_GT(AirRec.PressureDrop, 0);
    EXPECT_GT(AirRec.QFactor, 0);
    // The first evaluation leaves the water exactly at its starting guess, InletTemp + 7.2
    // (half of the guess plus the guess's own heat balance); only a second one moves it.
    EXPECT_GT(std::fabs(FluidRec.OutletTemp - (7 + 7.2)), 0.1);
    // The final evaluation's leaving air is the full sensible balance, not an average.
    EXPECT_NEAR(AirRec.OutletDryBulb, 26.7 - AirRec.SensibleLoad / (AirRec.MoistCp * AirRec.MassFlow), 1e-9);
}

TEST(RatingIteration, EvaporatorEntersAtSaturationAndReportsTheMeanSaturation)
{
    struct Case {
        int fluidIndex;
        double pressure;
        double refrigerantFlow; // 0.18 kg/s leaves two-phase
    };
    const Case cases[] = {{4, 0.6e6, 0.08}, {4, 0.6e6, 0.18}, {7, 1.0e6, 0.08}, {7, 1.0e6, 0.18}};
    for (const auto& c : cases) {
        samples::R410aEvaporator();
        FluidRec.FluidIndex = c.fluidIndex;
        FluidRec.InletPressure = c.pressure;
        FluidRec.MassFlow = c.refrigerantFlow;
        FluidRec.InletTemp = 99; // whatever the window held
        ASSERT_EQ(RateCoil(), 0);
        const bool blend = c.fluidIndex == 7;
        const double entering = blend ? RefTbubble(FluidRec, c.pressure) : RefTsat(FluidRec, c.pressure);
        // The evaluations set SatTemp to the two-phase zone's temperature: a pure
        // refrigerant's the mean of its saturation temperatures at the inlet and
        // where the zone ends (the last evaluation's drop of the zone, within a
        // hundredth of a kelvin of the final one's); a blend's the mean of the glide
        // it covers.
        const double zoneEnd = RefTsat(FluidRec, c.pressure - FluidRec.TwoPhaseDP);
        const double evaluated = blend ? FluidRec.CondMeanTemp : (entering + zoneEnd) / 2;
        EXPECT_EQ(FluidRec.InletTemp, entering) << c.fluidIndex;
        EXPECT_NEAR(FluidRec.SatTemp, (evaluated + entering) / 2, blend ? 1e-12 : 0.01) << c.fluidIndex;
        if (blend) {
            EXPECT_GT(FluidRec.SatTemp, FluidRec.InletTemp - EvaporatorDrop.SatTempFall);
        }
        // Two-phase, it leaves at the temperature of its quality on the glide at
        // the outlet pressure; vapour leaves superheated from its dew point there.
        const double p = c.pressure - FluidRec.PressureDrop;
        const double bubble = blend ? RefTbubble(FluidRec, p) : RefTsat(FluidRec, p);
        const double dew = blend ? RefTdew(FluidRec, p) : bubble;
        if (FluidRec.OutletQuality < 1) {
            EXPECT_NEAR(FluidRec.OutletTemp, bubble + FluidRec.OutletQuality * (dew - bubble), 1e-9) << c.fluidIndex;
        } else {
            EXPECT_GT(FluidRec.OutletTemp, dew) << c.fluidIndex;
        }
    }
}

TEST(RatingIteration, EvaporatorNeverReportsSaturatedLeavingAir)
{
    // Leaving air at or above saturation is reported at 98.5 % relative humidity.
    struct Case {
        double dryBulb, wetBulb;
    };
    for (const Case c : {Case{26.7, 19.4}, Case{26, 25}}) {
        samples::R410aEvaporator();
        AirRec.InletDryBulb = c.dryBulb;
        AirRec.InletWetBulb = c.wetBulb;
        ASSERT_EQ(RateCoil(), 0);
        EXPECT_GT(AirRec.OutletRelHum, 0) << c.wetBulb;
        EXPECT_LT(AirRec.OutletRelHum, 1) << c.wetBulb;
    }
}

TEST(RatingIteration, ZoneLengthsAreForTheWholeCoil)
{
    // An evaporator that cannot evaporate all its refrigerant has no superheat zone:
    // its two-phase zone is the whole circuit, and after scaling the whole coil.
    for (double perCircuit : {1.0, 2.0, 4.0}) { // 12, 6 and 3 circuits
        samples::R410aEvaporator();
        CoilRec.FaceTubesPerCircuit = perCircuit;
        FluidRec.MassFlow = 0.18;
        ASSERT_EQ(RateCoil(), 0);
        ASSERT_LT(FluidRec.OutletQuality, 1) << perCircuit;
        EXPECT_EQ(CoilRec.EvapSuperheatLength, 0) << perCircuit;
        EXPECT_DOUBLE_EQ(CoilRec.EvapTwoPhaseLength, 48) << perCircuit;
        EXPECT_DOUBLE_EQ(CoilRec.TotalTubeLength, 48) << perCircuit;
    }
}

TEST(RatingIteration, TooMuchRefrigerantFlaggedOnTheFinalStateWhateverThePass)
{
    // Leaving quality below 0.9: a rating that settles early and one that never
    // settles (no tolerance can be met) both end in that state and both raise -3.
    struct Case {
        double tolerance;
        int passes;
        int errorCode;
    };
    for (const Case c : {Case{0.001, 0, -3}, Case{0, 20, -3}}) {
        samples::R410aEvaporator();
        FluidRec.MassFlow = 0.3;
        AirRec.Tolerance = c.tolerance;
        ASSERT_EQ(RateCoil(), 0);
        EXPECT_LT(FluidRec.OutletQuality, 0.9);
        if (c.passes > 0)
            EXPECT_EQ(FluidRec.IterationNo, c.passes);
        else
            EXPECT_LE(FluidRec.IterationNo, 18);
        EXPECT_EQ(ErrorCode, c.errorCode);
    }
}

// ---------------------------------------------------------------------------
// Ratings in a row: the window copies fresh inputs into the same records and
// clears them only for a new or opened project.

TEST(RatingsInARow, EvaporatorRatedAgainGivesTheSameResults)
{
    samples::R410aEvaporator();
    const double windowInletTemp = FluidRec.InletTemp;
    ASSERT_EQ(RateCoil(), 0);
    const double load = AirRec.TotalLoad;
    const double superheat = CoilRec.EvapSuperheatLength;
    const double twoPhase = CoilRec.EvapTwoPhaseLength;
    FluidRec.InletTemp = windowInletTemp; // the only input the rating overwrote
    ErrorCode = NoError;
    ASSERT_EQ(RateCoil(), 0);
    EXPECT_EQ(AirRec.TotalLoad, load);
    EXPECT_EQ(CoilRec.EvapSuperheatLength, superheat);
    EXPECT_EQ(CoilRec.EvapTwoPhaseLength, twoPhase);
}

TEST(RatingsInARow, DryCoolingCoilReportsItsOwnLeavingHumidity)
{
    samples::R410aEvaporator();
    ASSERT_EQ(RateCoil(), 0);
    // Now a chilled-water coil in air too dry to condense on it.
    AirRec.InletWetBulb = 12;
    FluidRec.FluidIndex = 1;
    FluidRec.InletTemp = 7;
    FluidRec.MassFlow = 1;
    FluidKind = 0;
    ErrorCode = NoError;
    ASSERT_EQ(RateCoil(), 0);
    ASSERT_EQ(AirRec.LatentLoad, 0);
    EXPECT_NEAR(AirRec.OutletRelHum, RelHumFromHumRatio(AirRec.OutletDryBulb, AirRec.OutletHumRatio), 1e-9);
}

} // namespace
