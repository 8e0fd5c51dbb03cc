#include "condens.h"
#include "plausible_coils.h"
#include "prop.h"
#include "records.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double EntryLoss = 1.6129032 * 1.6129032;
constexpr int FaultFlags = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

void ExpectRel(double actual, double expected, double rel = 1e-12)
{
    EXPECT_NEAR(actual, expected, rel * std::fabs(expected));
}

// Duty of a condensing zone from the state it starts in (dew-point vapour at
// dewStart, at the pressure past the vapour zone) to the state it leaves in,
// worked out on the fits: the latent heat at the start (a blend's over its whole
// glide, at the middle of it), the liquid's heat over the fall of the bubble
// temperature along the zone (the liquid's enthalpy change at the pressure where
// the zone starts), less the latent heat still in vapour that leaves.
double CondensingZoneDuty(const TFluidRec& fluid, double dewStart)
{
    const bool blend = fluid.FluidIndex == 5 || fluid.FluidIndex == 7;
    const double bubbleStart = blend ? RefTbubble(fluid, fluid.InletPressure - fluid.DesuperheatDP) : dewStart;
    const double bubbleEnd = blend ? fluid.CondBubbleTemp : fluid.CondEndTemp;
    const double dewEnd = blend ? RefTdew(fluid, RefPbubble(fluid, bubbleEnd)) : bubbleEnd;
    auto latent = [&](double d, double b) { return 1000 * RefHfg(fluid, blend ? (d + b) / 2 : b); };
    const double liquid = 1000 * RefSubcoolDh(fluid, bubbleStart, bubbleStart - bubbleEnd);
    return fluid.MassFlow
         * (latent(dewStart, bubbleStart) + liquid - fluid.OutletQuality * latent(dewEnd, bubbleEnd));
}

// One condensing coil: fluid, inlet state and air stream.
struct CondenserCase {
    const char* name;
    int32_t fluidIndex;
    double inletPressure; // Pa
    double inletTemp;     // degC
    double massFlow;      // kg/s
    double airDryBulb;    // degC
    double airMassFlow;   // kg/s
    bool microfin;
};

const CondenserCase R22 = {"R22", 4, 1.9e6, 75, 0.035, 35, 1.6, false};
const CondenserCase Steam = {"Steam", 3, 2e5, 130, 0.03, 20, 1.6, false};

bool IsBlend(int32_t index) { return index == 5 || index == 7; }

// A 4-row coil of 12 tubes of 12.7 mm in face on 25.4 x 22 mm pitches, 1 m long,
// 14 fins per inch, two tubes in face per circuit (6 circuits of 8 m), with the
// records as the rating leaves them before an evaluation of a condensing coil.
class Condenser : public ::testing::Test {
protected:
    TFluidRec fluid{};
    TAirRec air{};
    TCoilRec coil{};

    void SetUp() override { Load(R22); }

    void Load(const CondenserCase& c)
    {
        fluid = TFluidRec{};
        air = TAirRec{};
        coil = TCoilRec{};

        coil.TubeLength = 1.0;
        coil.TubeOD = 0.0127;
        coil.TubeThk = 0.000508;
        coil.TransPitch = 0.0254;
        coil.LongPitch = 0.022;
        coil.TubesInFace = 12;
        coil.Rows = 4;
        coil.FinThk = 0.0001143;
        coil.FinsPerInch = 14;
        coil.FaceTubesPerCircuit = 2;
        coil.InletHeaderDia = 0.0413;
        coil.OutletHeaderDia = 0.0413;
        coil.FinsPerMetre = coil.FinsPerInch / 0.0254;
        coil.CoilHeight = coil.TubesInFace * coil.TransPitch;
        coil.FaceArea = coil.CoilHeight * coil.TubeLength;
        coil.CoilDepth = coil.Rows * coil.LongPitch;
        const double tubes = coil.Rows * coil.TubesInFace;
        coil.FinArea = 2 * coil.FinsPerMetre * coil.TubeLength
                     * (coil.CoilDepth * coil.CoilHeight - Pi * coil.TubeOD * coil.TubeOD * tubes / 4);
        coil.FinSurfaceArea = coil.FinArea;
        coil.PrimeArea = Pi * coil.TubeOD * coil.TubeLength * tubes * (1 - coil.FinsPerMetre * coil.FinThk);
        coil.OutsideArea = coil.FinSurfaceArea + coil.PrimeArea;
        coil.TubeID = coil.TubeOD - 2 * coil.TubeThk;
        coil.TubeInsideArea = 3.1416 * coil.TubeID * coil.TubeLength * tubes;
        coil.InsideArea = 3.1415926536 * coil.TubeID * tubes * coil.TubeLength;
        coil.FinToInsideRatio = coil.FinSurfaceArea / coil.TubeInsideArea;
        coil.Circuits = coil.TubesInFace / coil.FaceTubesPerCircuit;
        coil.FlowArea = Pi * coil.TubeID * coil.TubeID * coil.Circuits / 4;
        coil.InsideHydraulicDia = coil.TubeID;
        coil.InsideTech = 0;
        if (c.microfin) {
            coil.InsideTech = 1;
            coil.InnerPerimeter = 1.6 * Pi * coil.TubeID;
            coil.InsideHydraulicDia = 0.0085;
        }
        fluid.TubesPerCircuit = coil.Rows * coil.FaceTubesPerCircuit;
        coil.CircuitLength = fluid.TubesPerCircuit * coil.TubeLength;

        fluid.FluidIndex = c.fluidIndex;
        fluid.InletPressure = c.inletPressure;
        fluid.InletTemp = c.inletTemp;
        fluid.MassFlow = c.massFlow;
        fluid.MassFlux = fluid.MassFlow / coil.FlowArea;
        fluid.TwoPhase = 1;
        fluid.Direction = 1;
        fluid.TwoPhaseDP = 2000;
        fluid.DesuperheatDP = 1000;
        fluid.SubcoolDP = 300;
        fluid.CondensingHtc = 2000;
        fluid.OutletPressure = -1; // marks "not written"
        if (IsBlend(c.fluidIndex)) {
            fluid.DewTemp = RefTdew(fluid, fluid.InletPressure);
            fluid.CondDewTemp = RefTdew(fluid, fluid.InletPressure - fluid.DesuperheatDP);
            fluid.CondBubbleTemp = RefTbubble(fluid, fluid.InletPressure - fluid.TwoPhaseDP - fluid.DesuperheatDP);
            fluid.CondMeanTemp = (fluid.CondDewTemp + fluid.CondBubbleTemp) / 2;
            fluid.SatTemp = fluid.CondMeanTemp;
        } else {
            fluid.DewTemp = RefTsat(fluid, fluid.InletPressure);
            fluid.SatTemp = fluid.DewTemp;
        }
        fluid.MeanTemp = fluid.SatTemp;
        fluid.OutletTemp = fluid.SatTemp;

        air.InletDryBulb = c.airDryBulb;
        air.OutletDryBulb = c.airDryBulb + 7.2;
        air.MeanTemp = c.airDryBulb + 3.6;
        air.TubeWallTemp = fluid.MeanTemp - 0.01;
        air.MoistCp = 1010;
        air.MassFlow = c.airMassFlow;
        air.OutsideHtc = 60;
        air.FinEfficiency = 0.8;
        air.Tolerance = 0.001;
        air.FinalPass = 0;

        ErrorCode = NoError;
        SubcoolNtuTerm = 0;
    }

    double CircuitLength() const { return fluid.TubesPerCircuit * coil.TubeLength; }
};

// ---------------------------------------------------------------------------
// Whole condenser

TEST_F(Condenser, NoDesuperheatingZoneWhenInletIsNotAboveSaturation)
{
    for (const double below : {0.0, 5.0}) {
        SCOPED_TRACE(below);
        Load(R22);
        // Saturation where condensing starts, past the vapour zone's drop.
        fluid.InletTemp = RefTsat(fluid, fluid.InletPressure - fluid.DesuperheatDP) - below;
        // Values an earlier evaluation may have left.
        coil.SuperheatLength = 0.7;
        coil.RemainingLength = 0;
        fluid.DesuperheatDuty = 99;
        DesuperheatHtc = 123;

        CondenserRating(fluid, air, coil);

        EXPECT_EQ(coil.SuperheatLength, 0);
        EXPECT_EQ(fluid.DesuperheatDuty, 0);
        EXPECT_EQ(fluid.DesuperheatDP, 0);
        EXPECT_EQ(DesuperheatHtc, 0);
        EXPECT_EQ(coil.RemainingLength, CircuitLength());
        EXPECT_NEAR(coil.TwoPhaseLength + coil.SubcoolLength, CircuitLength(), 1e-12);
        EXPECT_DOUBLE_EQ(air.TotalLoad, fluid.TwoPhaseDuty + fluid.SubcoolDuty);
    }
}

TEST_F(Condenser, DesuperheatingZoneTakingTheWholeCircuit)
{
    air.OutsideHtc = 1; // far too little air-side transfer to cool the vapour
    // Results of an earlier evaluation that did condense.
    fluid.TwoPhaseDuty = 5000;
    fluid.TwoPhaseDP = 2000;
    fluid.OutletQuality = 0;
    fluid.CondEndTemp = 0;
    coil.SubcoolLength = 1;
    fluid.SubcoolDuty = 300;

    CondenserRating(fluid, air, coil);
    // The vapour leaves at the pressure past the vapour zone over the whole circuit.
    const double satTemp = RefTsat(fluid, fluid.InletPressure - fluid.DesuperheatDP);

    EXPECT_EQ(ErrorCode, -3);
    EXPECT_EQ(coil.SuperheatLength, CircuitLength());
    EXPECT_EQ(coil.TwoPhaseLength, 0);
    EXPECT_EQ(coil.SubcoolLength, 0);
    EXPECT_DOUBLE_EQ(fluid.InsideHtc, DesuperheatHtc);
    EXPECT_GT(DesuperheatHtc, 0);
    // Nothing condenses: no stale two-phase duty or pressure drop is counted.
    EXPECT_EQ(fluid.TwoPhaseDuty, 0);
    EXPECT_EQ(fluid.TwoPhaseDP, 0);
    EXPECT_EQ(fluid.OutletQuality, 1);
    EXPECT_DOUBLE_EQ(air.TotalLoad, fluid.DesuperheatDuty);
    EXPECT_EQ(fluid.CondEndTemp, satTemp);
    // The vapour leaves as warm as the duty it gave up leaves it, above saturation:
    // its enthalpy change from there down to saturation is what is left of the
    // change over its whole superheat.
    ExpectRel(1000 * RefSuperheatDh(fluid, satTemp, fluid.OutletTemp - satTemp),
              1000 * RefSuperheatDh(fluid, satTemp, fluid.InletTemp - satTemp)
                  - fluid.DesuperheatDuty / fluid.MassFlow, 1e-9);
    EXPECT_GT(fluid.OutletTemp, satTemp);
    EXPECT_EQ(fluid.SubcoolOutTemp, fluid.OutletTemp);
    EXPECT_EQ(fluid.PressureDrop, CondenserDP(fluid, coil));
}

// Inlet superheat raised in small steps, from a vapour zone ending inside the
// circuit to one that needs more than the circuit: where the zone just fills
// the circuit its duty over the whole circuit must be what its log-mean length
// gives at that length, so the total changes there no more than on either side.
// (The duty over the circuit was once taken by crossflow effectiveness against
// the entering air, and dropped by a third where the zone reached the end.)
TEST_F(Condenser, DesuperheatingZoneReachingTheCircuitEndIsContinuous)
{
    air.OutsideHtc = 3;
    air.MassFlow = 0.04;
    const TFluidRec fluid0 = fluid;
    const TCoilRec coil0 = coil;
    std::vector<double> totals;
    int boundary = -1;
    for (double inletTemp = 55; inletTemp < 160; inletTemp += 0.25) {
        fluid = fluid0;
        coil = coil0;
        fluid.InletTemp = inletTemp;
        fluid.CondensingHtc = 2000;
        ErrorCode = NoError;
        CondenserRating(fluid, air, coil);
        if (boundary < 0 && coil.TwoPhaseLength == 0)
            boundary = static_cast<int>(totals.size());
        totals.push_back(air.TotalLoad);
    }
    ASSERT_GT(boundary, 3);
    ASSERT_LT(boundary, static_cast<int>(totals.size()) - 3);
    const auto step = [&](int i) { return std::fabs(totals[i] - totals[i - 1]); };
    const double across = step(boundary);
    const double neighbours = std::max({step(boundary - 2), step(boundary - 1), step(boundary + 1), step(boundary + 2)});
    EXPECT_LT(across, 3 * neighbours) << "at " << 55 + 0.25 * boundary << " degC";
    // Air heated by the vapour alone leaves below the vapour's inlet temperature.
    EXPECT_LT(totals[boundary], air.MoistCp * air.MassFlow * (55 + 0.25 * boundary - air.InletDryBulb));
}

// Every fluid and inside surface, condensing completely with a subcooling zone.
class CondenserFluids : public Condenser, public ::testing::WithParamInterface<CondenserCase> {};

TEST_P(CondenserFluids, FullCondensationWithSubcooling)
{
    Load(GetParam());
    // The vapour reaches saturation at the dew temperature of a blend's condensing
    // zone: the latent heat from there to the bubble point is the condensing zone's.
    // A pure fluid's where condensing starts, past the vapour zone's pressure drop
    // (of the evaluation before).
    const double satTemp = IsBlend(fluid.FluidIndex) ? fluid.CondDewTemp
                                                     : RefTsat(fluid, fluid.InletPressure - fluid.DesuperheatDP);
    std::feclearexcept(FE_ALL_EXCEPT);
    CondenserRating(fluid, air, coil);
    EXPECT_FALSE(std::fetestexcept(FaultFlags)) << "floating-point fault in a sound case";

    // Desuperheating zone: the vapour's enthalpy change down to saturation (at the
    // dew pressure), its pressure drop at the zone's mean temperature (header term
    // of the previous subcooling, here none).
    EXPECT_EQ(fluid.SuperheatTemp, fluid.InletTemp);
    ExpectRel(fluid.DesuperheatDuty,
              1000 * RefSuperheatDh(fluid, satTemp, fluid.InletTemp - satTemp) * fluid.MassFlow);
    const double ntuTerm = SubcoolNtuTerm;
    SubcoolNtuTerm = 0;
    ExpectRel(fluid.DesuperheatDP, VapourZoneDP(fluid, coil, (fluid.InletTemp + satTemp) / 2));
    SubcoolNtuTerm = ntuTerm;

    const double L = CircuitLength();
    EXPECT_EQ(fluid.OutletQuality, 0);
    EXPECT_GT(coil.SuperheatLength, 0);
    EXPECT_GT(coil.TwoPhaseLength, 0);
    EXPECT_GT(coil.SubcoolLength, 0.001);
    ExpectRel(coil.SuperheatLength + coil.TwoPhaseLength + coil.SubcoolLength, L);
    EXPECT_EQ(ErrorCode, coil.SubcoolLength > L / 3 ? -4 : NoError);

    EXPECT_DOUBLE_EQ(air.TotalLoad, fluid.SubcoolDuty + fluid.DesuperheatDuty + fluid.TwoPhaseDuty);
    ExpectRel(fluid.InsideHtc,
              (fluid.CondensingHtc * coil.TwoPhaseLength + DesuperheatHtc * coil.SuperheatLength
               + SubcoolHtc * coil.SubcoolLength) / L);

    // The condensing zone ends at the last step's saturation temperature and
    // releases the enthalpy from dew-point vapour to liquid there.
    EXPECT_EQ(fluid.CondEndTemp, fluid.SatTemp);
    ExpectRel(fluid.TwoPhaseDuty,
              CondensingZoneDuty(fluid, IsBlend(fluid.FluidIndex) ? fluid.CondDewTemp : satTemp), 1e-9);

    // The liquid leaves between the saturation and the entering air temperature,
    // by the heat balance of the last subcooling pass.
    EXPECT_EQ(fluid.OutletTemp, fluid.SubcoolOutTemp);
    EXPECT_LT(fluid.SubcoolOutTemp, fluid.SatTemp);
    EXPECT_GT(fluid.SubcoolOutTemp, air.InletDryBulb);
    const double liquidHeat = 1000 * RefSubcoolDh(fluid, fluid.SatTemp, fluid.SatTemp - fluid.SubcoolOutTemp);
    ExpectRel(liquidHeat * fluid.MassFlow, fluid.SubcoolDuty, 1e-8);

    // Pressure drop: zone drops plus return bends; the outlet pressure only on the final pass.
    EXPECT_EQ(fluid.PressureDrop, CondenserDP(fluid, coil));
    EXPECT_GT(fluid.PressureDrop, fluid.TwoPhaseDP + fluid.DesuperheatDP + fluid.SubcoolDP);
    EXPECT_EQ(fluid.OutletPressure, -1);

    Load(GetParam());
    air.FinalPass = 1;
    CondenserRating(fluid, air, coil);
    EXPECT_EQ(fluid.OutletPressure, fluid.InletPressure - fluid.PressureDrop);
}

INSTANTIATE_TEST_SUITE_P(
    Condens, CondenserFluids,
    ::testing::Values(R22,
                      CondenserCase{"R22Microfin", 4, 1.9e6, 75, 0.035, 35, 1.6, true},
                      CondenserCase{"R407c", 5, 1.9e6, 75, 0.035, 30, 1.6, false},
                      CondenserCase{"R407cMicrofin", 5, 1.9e6, 75, 0.035, 30, 1.6, true},
                      CondenserCase{"R134a", 6, 1.2e6, 70, 0.035, 30, 1.6, false},
                      CondenserCase{"R410a", 7, 2.9e6, 75, 0.035, 30, 1.6, false},
                      CondenserCase{"R410aMicrofin", 7, 2.9e6, 75, 0.035, 30, 1.6, true},
                      Steam,
                      CondenserCase{"SteamMicrofin", 3, 2e5, 130, 0.03, 20, 1.6, true}),
    [](const ::testing::TestParamInfo<CondenserCase>& info) { return std::string(info.param.name); });

TEST_F(Condenser, NoSubcoolingZoneOutletTemperature)
{
    // Flows too large to condense within the circuit. Steam and R-22 leave at the
    // saturation temperature of the outlet pressure, the others at the end of
    // the condensing zone.
    const struct {
        CondenserCase coil;
        bool saturationAtOutlet;
    } cases[] = {
        {{"Steam", 3, 2e5, 125, 0.06, 20, 1.6, false}, true},
        {{"R22", 4, 1.9e6, 75, 0.08, 35, 1.6, false}, true},
        {{"R407c", 5, 1.9e6, 75, 0.08, 35, 1.6, false}, false},
        {{"R134a", 6, 1.2e6, 70, 0.08, 35, 1.6, false}, false},
        {{"R410a", 7, 2.9e6, 75, 0.08, 35, 1.6, false}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coil.name);
        Load(c.coil);
        coil.SubcoolLength = 1;
        fluid.SubcoolDuty = 300;
        SubcoolHtc = 500;

        CondenserRating(fluid, air, coil);

        EXPECT_GT(fluid.OutletQuality, 0);
        EXPECT_EQ(coil.SubcoolLength, 0);
        EXPECT_EQ(fluid.SubcoolDuty, 0);
        EXPECT_EQ(fluid.SubcoolDP, 0);
        EXPECT_EQ(SubcoolHtc, 0);
        // Written on every pass when there is no subcooling zone.
        EXPECT_EQ(fluid.OutletPressure, fluid.InletPressure - fluid.PressureDrop);
        EXPECT_EQ(fluid.OutletTemp, fluid.CondEndTemp);
        const double outletSat = RefTsat(fluid, fluid.OutletPressure);
        if (c.saturationAtOutlet) {
            EXPECT_EQ(fluid.SubcoolOutTemp, outletSat);
            EXPECT_NE(fluid.SubcoolOutTemp, fluid.CondEndTemp);
        } else {
            EXPECT_EQ(fluid.SubcoolOutTemp, fluid.CondEndTemp);
            EXPECT_NE(fluid.SubcoolOutTemp, outletSat);
        }
    }
}

// ---------------------------------------------------------------------------
// Condensing zone

TEST_F(Condenser, CondensingZoneFillingTheCircuit)
{
    const TFluidRec fluid0 = fluid;
    const TCoilRec coil0 = coil;
    const auto run = [&](double remaining) {
        fluid = fluid0;
        coil = coil0;
        coil.RemainingLength = remaining;
        ErrorCode = NoError;
        CondensingZone(fluid, air, coil);
    };

    // Room enough: all 100 steps condense everything.
    run(1e6);
    const double fullLength = coil.TwoPhaseLength;
    EXPECT_EQ(fluid.OutletQuality, 0);
    EXPECT_EQ(ErrorCode, NoError);
    EXPECT_EQ(fluid.CondEndTemp, fluid.SatTemp);
    EXPECT_NEAR(CondQuality, -0.005, 1e-12); // one step past the last mid quality
    ExpectRel(fluid.TwoPhaseDuty, CondensingZoneDuty(fluid, fluid0.SatTemp), 1e-9);

    // Filled by the last step: the outlet quality is the quality reached over the
    // share of that step that fits, below its 0.01 and falling to nothing as the
    // room nears the full length. (It was the relative overshoot of the length,
    // which jumped to several hundredths as the zone's end passed into the step.)
    double lastStep = 0.01;
    for (double share : {0.998, 0.999, 0.9995, 1.0}) {
        const double remaining = share * fullLength;
        run(remaining);
        EXPECT_GE(fluid.OutletQuality, 0) << share;
        EXPECT_LT(fluid.OutletQuality, lastStep) << share;
        EXPECT_EQ(coil.TwoPhaseLength, remaining);
        EXPECT_EQ(ErrorCode, NoError);
        ExpectRel(fluid.TwoPhaseDuty, CondensingZoneDuty(fluid, fluid0.SatTemp), 1e-9);
        lastStep = fluid.OutletQuality;
    }
    EXPECT_NEAR(lastStep, 0, 1e-12);

    // Filled halfway: the outlet quality is the quality reached in the share of the
    // last step that fits, so it follows the length without jumps of a whole step.
    run(0.5 * fullLength);
    EXPECT_GT(fluid.OutletQuality, 0.2);
    EXPECT_LT(fluid.OutletQuality, 0.995);
    EXPECT_EQ(ErrorCode, -3);
    EXPECT_EQ(coil.TwoPhaseLength, 0.5 * fullLength);
    EXPECT_EQ(fluid.CondEndTemp, fluid.SatTemp);
    // It leaves at the saturation temperature of the pressure where it ends.
    EXPECT_NEAR(fluid.CondEndTemp, RefTsat(fluid, fluid.InletPressure - fluid.DesuperheatDP - fluid.TwoPhaseDP),
                1e-9);
    double previous = fluid.OutletQuality;
    double previousEnd = fluid.CondEndTemp;
    double largestJump = 0;
    double largestEndJump = 0;
    for (int i = 1; i <= 300; ++i) {
        run((0.5 + 0.3 * i / 300) * fullLength); // about a tenth of a step apart
        EXPECT_LE(fluid.OutletQuality, previous);
        largestJump = std::max(largestJump, previous - fluid.OutletQuality);
        largestEndJump = std::max(largestEndJump, std::fabs(previousEnd - fluid.CondEndTemp));
        previous = fluid.OutletQuality;
        previousEnd = fluid.CondEndTemp;
    }
    EXPECT_LT(largestJump, 0.003);
    // Nor does its leaving temperature jump by a whole step's pressure drop.
    EXPECT_LT(largestEndJump, 0.002);

    // Filled near the end, at a step quality of at most 0.2: no warning.
    run(0.95 * fullLength);
    EXPECT_GT(fluid.OutletQuality, 0);
    EXPECT_LE(fluid.OutletQuality, 0.2);
    EXPECT_EQ(ErrorCode, NoError);

    // No room at all: the first step fills it; the zone has no length and
    // condenses nothing. Its coefficient is that of its first step, what a zone
    // of vanishing length has (compared at a length well above the rounding of
    // the zone's mean over its length).
    run(1e-7 * fullLength);
    const double firstStepHtc = fluid.CondensingHtc;
    run(0);
    EXPECT_EQ(coil.TwoPhaseLength, 0);
    ExpectRel(fluid.CondensingHtc, firstStepHtc, 1e-9);
    EXPECT_NEAR(fluid.OutletQuality, 1, 1e-12);
    EXPECT_EQ(ErrorCode, -3);
}

TEST_F(Condenser, FirstCondensingStepByHand)
{
    // A zone that the first step already fills: the march stops within one step
    // taken at quality 0.995, whose coefficient, length and pressure drop are
    // worked out here from the saturation state at the inlet pressure; the zone
    // keeps the share of the step that fits.
    const CondenserCase cases[] = {
        R22,
        {"R22Microfin", 4, 1.9e6, 75, 0.035, 35, 1.6, true},
        {"R134a", 6, 1.2e6, 70, 0.035, 30, 1.6, false},
        {"R134aMicrofin", 6, 1.2e6, 70, 0.035, 30, 1.6, true},
        Steam,
        {"SteamMicrofin", 3, 2e5, 130, 0.03, 20, 1.6, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c);
        const bool steam = c.fluidIndex == 3;
        const double G = fluid.MassFlux;
        const double Di = coil.TubeID;
        const double x = 0.995;
        const double dx = 0.01;
        const double T0 = fluid.SatTemp;
        CondLiquidRe = G * Di / RefMuL(fluid, T0);
        const double Pr = RefCpL(fluid, T0) * RefMuL(fluid, T0) / RefKL(fluid, T0);
        const double Qs = RefHfg(fluid, T0) * 1000 * fluid.MassFlow * dx * coil.CircuitLength;

        TFluidRec local = fluid;
        const double Ts = RefTsat(fluid, fluid.InletPressure - fluid.DesuperheatDP);
        local.SatTemp = Ts;
        const double rhoL = RefRhoL(fluid, Ts), rhoV = RefRhoV(fluid, Ts);
        const double muL = RefMuL(fluid, Ts), muV = RefMuV(fluid, Ts);
        const double Xtt = std::pow((1 - x) / x, 0.9) * std::sqrt(rhoV / rhoL) * std::pow(muL / muV, 0.1);

        double h;
        if (steam) {
            const double pr = RefPsat(fluid, T0) / RefPcrit(3);
            const double hL = 0.023 * RefKL(fluid, Ts) / Di * std::pow(Pr, 0.4) * std::pow(G * Di / muL, 0.8);
            h = hL * (std::pow(1 - x, 0.8) + 3.8 * std::pow(x, 0.76) * std::pow(1 - x, 0.04) / std::pow(pr, 0.38));
        } else {
            CondLiquidPr = Pr;
            CondQuality = x;
            h = (c.microfin ? MicrofinCondensationHtc(local, air, coil) * coil.InnerPerimeter / (Pi * Di)
                            : CondensationHtc(local, air, coil))
              * HtcCorrection(fluid, coil);
        }
        const double Ca = air.MoistCp * air.MassFlow;
        const double R = 1 / h + coil.InsideArea / (air.OutsideHtc * air.FinEfficiency * coil.OutsideArea);
        const double eps = 1 - std::exp(-coil.InsideArea / (R * Ca));
        const double dL = Qs / (eps * Ca * std::fabs(Ts - air.InletDryBulb));

        double dp;
        if (steam || !c.microfin) {
            const double Jg = G / std::sqrt(9.81 * Di * rhoV * (rhoL - rhoV));
            const double ReV = G * x * Di / muV;
            const double gV = 0.092 * (G * x) * (G * x) / (std::pow(ReV, 0.2) * rhoV * Di);
            const double Phi = c.microfin ? 1.1 + 1.3 * std::pow(Jg * Xtt, 0.35)
                                          : 1 + 0.5 * std::pow(Jg, 0.75) * std::pow(Xtt, 0.35);
            dp = Phi * Phi * gV * dL / (steam ? 2 : 1);
        } else {
            const double Dh = coil.InsideHydraulicDia;
            const double Kf = RefHfg(fluid, Ts) * 1000 * dx / (9.81 * dL);
            const double f = 0.00506 * std::pow(G * Dh / muL, -0.0951) * std::pow(Kf, 0.1554);
            const auto v = [&](double q) { return 1 / rhoL + q * (1 / rhoV - 1 / rhoL); };
            dp = G * G * (f * dL * (v(x + dx / 2) + v(x - dx / 2)) / Dh + (v(x - dx / 2) - v(x + dx / 2)));
        }

        coil.RemainingLength = 1e-6;
        CondensingZone(fluid, air, coil);

        // It leaves at the saturation temperature past the share of the step's drop.
        EXPECT_NEAR(fluid.CondEndTemp, RefTsat(fluid, fluid.InletPressure - fluid.DesuperheatDP - fluid.TwoPhaseDP),
                    1e-9);
        EXPECT_LE(fluid.CondEndTemp, Ts);
        EXPECT_EQ(coil.TwoPhaseLength, 1e-6);
        ExpectRel(CondLiquidPr, Pr);
        ExpectRel(CondXtt, Xtt, 1e-10);
        const double used = 1e-6 / dL;
        ExpectRel(fluid.CondensingHtc, h, 1e-8);
        ExpectRel(fluid.TwoPhaseDP, DpCorrection(fluid, coil) * dp * used, 1e-8);
        EXPECT_NEAR(fluid.OutletQuality, x + dx / 2 - used * dx, 1e-12);

        // Room for just over one step: the second step condenses at the pressure
        // left after the first step's corrected drop.
        if (!steam && !IsBlend(c.fluidIndex)) {
            Load(c);
            CondLiquidRe = G * Di / RefMuL(fluid, T0);
            coil.RemainingLength = dL * (1 + 1e-6);
            CondensingZone(fluid, air, coil);
            EXPECT_EQ(coil.TwoPhaseLength, coil.RemainingLength);
            EXPECT_NEAR(fluid.OutletQuality, x - dx / 2, 1e-6); // just into the second step
            EXPECT_NEAR(fluid.CondEndTemp,
                        RefTsat(fluid, fluid.InletPressure - DpCorrection(fluid, coil) * dp - fluid.DesuperheatDP),
                        1e-9);
        }
    }
}

TEST_F(Condenser, BlendGlidesFromDewToBubbleTemperature)
{
    Load({"R410a", 7, 2.9e6, 75, 0.035, 30, 1.6, false});
    coil.RemainingLength = 1e6;
    const double dew = RefTdew(fluid, fluid.InletPressure - fluid.DesuperheatDP);
    const double bubble0 = RefTbubble(fluid, fluid.InletPressure - fluid.TwoPhaseDP - fluid.DesuperheatDP);

    CondensingZone(fluid, air, coil);

    EXPECT_EQ(fluid.CondDewTemp, dew);
    EXPECT_EQ(fluid.CondMeanTemp, (dew + bubble0) / 2);
    const double lastQuality = CondQuality + 0.01;
    EXPECT_NEAR(lastQuality, 0.005, 1e-12);
    EXPECT_DOUBLE_EQ(fluid.SatTemp, dew - (dew - fluid.CondBubbleTemp) * (1 - lastQuality));
    EXPECT_GT(fluid.CondEndTemp, fluid.CondBubbleTemp);
    EXPECT_LT(fluid.CondEndTemp, fluid.CondDewTemp);
}

TEST_F(Condenser, FilmWallTemperatureGuard)
{
    // A wall within 0.2 K of the saturation temperature is taken a tenth of the
    // air-to-fluid difference below it, a wall 0.4 K or more below it as it is,
    // and between the two the coefficient passes over without a step (it jumped
    // at 0.2 K, and coils whose wall lay there never settled); the record itself
    // is left alone.
    for (const bool microfin : {false, true}) {
        SCOPED_TRACE(microfin);
        Load({"R22", 4, 1.9e6, 75, 0.035, 35, 1.6, microfin});
        CondLiquidRe = fluid.MassFlux * coil.TubeID / RefMuL(fluid, fluid.SatTemp);
        CondLiquidPr = RefCpL(fluid, fluid.SatTemp) * RefMuL(fluid, fluid.SatTemp) / RefKL(fluid, fluid.SatTemp);
        CondQuality = 0.5;
        const auto htc = [&](double wall) {
            air.TubeWallTemp = wall;
            return microfin ? MicrofinCondensationHtc(fluid, air, coil) : CondensationHtc(fluid, air, coil);
        };
        const double Ts = fluid.SatTemp;
        const double guarded = Ts - std::fabs(air.MeanTemp - Ts) / 10;
        const double hNear = htc(Ts - 0.1);
        EXPECT_EQ(air.TubeWallTemp, Ts - 0.1);
        EXPECT_EQ(hNear, htc(guarded));
        EXPECT_NE(htc(Ts - 0.3), hNear);
        EXPECT_GT(hNear, 0);
        EXPECT_NEAR(htc(Ts - 0.2), hNear, 1e-9 * hNear);
        double last = hNear;
        for (double below = 0.2; below < 0.6; below += 0.001) {
            const double h = htc(Ts - below);
            ASSERT_NEAR(h, last, 0.002 * last) << below;
            last = h;
        }
    }
}

// ---------------------------------------------------------------------------
// Subcooling zone

TEST_F(Condenser, SubcooledLiquidNotWarmerThanTheAirGivesUpNothing)
{
    // The condensing zone has ended just below the entering air (its pressure
    // drop, or a blend whose air lies inside its glide): the liquid can give the
    // air nothing. Before, it was rated as giving the air heat over the difference
    // taken as a magnitude, and then put 1 K above the air, warmer than it came.
    air.InletDryBulb = fluid.SatTemp + 0.5;
    coil.RemainingLength = 6;
    coil.TwoPhaseLength = 4;

    SubcoolingZone(fluid, air, coil);

    EXPECT_EQ(fluid.SubcoolDuty, 0);
    EXPECT_EQ(fluid.SubcoolOutTemp, fluid.SatTemp);
    EXPECT_EQ(fluid.OutletTemp, fluid.SatTemp);
    EXPECT_EQ(SubcoolPass, 2); // the second pass lands on the same value
}

TEST_F(Condenser, SubcoolingPassesAndLengthWarning)
{
    const struct {
        double tolerance;
        double subcoolLength;
        int32_t passes;
        int32_t error;
    } cases[] = {
        {1e9, 2.0, 1, NoError}, // any change is small enough: one pass
        {0.0, 2.0, 5, NoError}, // no change is small enough: five passes
        {0.001, 2.6, 3, NoError},
        {0.001, 2.7, 3, -4}, // over a third of the 8 m circuit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subcoolLength);
        SCOPED_TRACE(c.tolerance);
        Load(R22);
        air.Tolerance = c.tolerance;
        coil.RemainingLength = 6;
        coil.TwoPhaseLength = 6 - c.subcoolLength;

        SubcoolingZone(fluid, air, coil);

        EXPECT_EQ(SubcoolPass, c.passes);
        EXPECT_EQ(ErrorCode, c.error);
        EXPECT_DOUBLE_EQ(coil.SubcoolLength, c.subcoolLength);
        EXPECT_GT(SubcoolHtc, 0);
        EXPECT_GT(fluid.SubcoolDP, 0);
        EXPECT_EQ(fluid.OutletTemp, fluid.SubcoolOutTemp);
    }
}

// The vapour's and the liquid's heat off saturation, against the enthalpy changes
// of their reference equations of state: R-410A (Lemmon 2003) vapour at the dew
// pressure of 40 degC from 70 degC down to its dew point 42.497 kJ/kg and from 70 to
// 50 degC 42.497 - 16.184 kJ/kg, its liquid at the bubble pressure of 40 degC from
// there down to 10 degC 51.000 kJ/kg; R-22 (Kamei, Beyerlein & Jacobsen 1995)
// vapour at the pressure of 50 degC from 90 degC 38.442 kJ/kg. Before, the vapour
// zone counted the saturated vapour's specific heat times the superheat (R-410A
// +20 %, R-22 +12 %), and the liquid and the vapour that does not condense left at
// the temperatures those specific heats gave (R-410A liquid 2.8 K warm, vapour
// 4.5 K warm).
TEST_F(Condenser, VapourAndLiquidHeatFollowTheirReference)
{
    // Desuperheating zones.
    const struct {
        const CondenserCase* fluid;
        int32_t index;
        double dew, inlet, dh; // degC, degC, kJ/kg
    } zones[] = {{&R22, 7, 40, 70, 42.497}, {&R22, 4, 50, 90, 38.442}};
    for (const auto& z : zones) {
        SCOPED_TRACE(z.index);
        Load(*z.fluid);
        fluid.FluidIndex = z.index;
        fluid.SatTemp = z.dew;
        fluid.CondDewTemp = z.dew;
        fluid.InletTemp = z.inlet;
        DesuperheatingZone(fluid, air, coil);
        EXPECT_NEAR(fluid.DesuperheatDuty / fluid.MassFlow / 1000 / z.dh, 1.0, 0.02);
    }

    // Leaving states of the duties kept: liquid cooled below the end of condensing,
    // and vapour that never condenses.
    Load(R22);
    fluid.FluidIndex = 7;
    fluid.CondEndTemp = 40;
    fluid.OutletQuality = 0;
    fluid.SubcoolDuty = fluid.MassFlow * 51000;
    LeavingTempOfKeptDuties(fluid, 2 * fluid.SubcoolDuty, 0);
    EXPECT_NEAR(fluid.OutletTemp, 10, 0.02 * 30);

    fluid.InletTemp = 70;
    fluid.CondDewTemp = 40;
    fluid.OutletQuality = 1;
    fluid.DesuperheatDuty = fluid.MassFlow * (42497 - 16184);
    LeavingTempOfKeptDuties(fluid, 0, 1);
    EXPECT_NEAR(fluid.OutletTemp, 50, 0.02 * 20);
}

TEST_F(Condenser, CrossflowEffectivenessBranches)
{
    // The liquid's capacity rate at its mean specific heat from saturation down to
    // where it left on the pass before.
    fluid.SubcoolOutTemp = fluid.SatTemp - 6;
    const double Cf = 1000 * RefSubcoolDh(fluid, fluid.SatTemp, 6) / 6 * fluid.MassFlow;
    const double UA = 40;
    const struct {
        double airMassFlow;
        double subcoolLength;
    } cases[] = {
        {1.6, 1.0}, {1.6, 3.0}, {1.6, 0.5}, // air the larger stream
        {0.01, 1.0}, {0.01, 0.5},           // air the smaller stream
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.airMassFlow);
        SCOPED_TRACE(c.subcoolLength);
        air.MassFlow = c.airMassFlow;
        coil.SubcoolLength = c.subcoolLength;
        // The air's share of the zone's length along the 8 m circuit: a tube's
        // length of liquid in each circuit of this 4-row coil meets an eighth of
        // the air, not the half of the face those tubes cover in one row.
        const double Ca = air.MoistCp * air.MassFlow * c.subcoolLength / CircuitLength();
        double Cmin, t, eps;
        if (Ca > Cf) {
            Cmin = Cf;
            const double Cr = Cf / Ca;
            t = (1 - std::exp(-UA / Cmin * Cr)) / Cr;
            eps = 1 - std::exp(-t);
        } else {
            Cmin = Ca;
            const double Cr = Ca / Cf;
            t = Cr * (1 - std::exp(-UA / Cmin));
            eps = (1 - std::exp(-t)) / Cr;
        }

        double cmin = 0;
        const double result = CrossflowEffectiveness(fluid, air, coil, UA, &cmin);

        ExpectRel(result, eps);
        EXPECT_EQ(CondEffectiveness, result);
        ExpectRel(SubcoolNtuTerm, t);
        ExpectRel(cmin, Cmin);
        EXPECT_GT(result, 0);
        EXPECT_LT(result, 1);
    }
}

// ---------------------------------------------------------------------------
// Correction factors

TEST(CondensCorrections, TableValues)
{
    const struct {
        int32_t fluidIndex;
        int32_t insideTech;
        double G;
        double htc; // NaN: not asked
        double dp;
    } cases[] = {
        {4, 0, 150, 0.94 - 0.0002 * 150, 1.0},
        {4, 1, 150, 0.7686 + 0.0001 * 150, 1.0},
        {5, 0, 100, 1.002 - 0.0004 * 100, 0.8283 - 0.0006 * 100},
        {5, 1, 100, 0.8527 + 0.001 * 100, 0.9204 - 0.0003 * 100},
        {6, 0, 200, 1.0368 - 0.0011 * 200, 1.1287 - 0.0011 * 200},
        {6, 1, 200, 1.311 - 0.0012 * 200, 0.9258 - 0.0003 * 200},
        {7, 0, 300, 1.0, 1.0},
        {7, 1, 100, 1.2745 - 0.0008 * 100, 1.1879 - 0.0011 * 100},
        {3, 0, 50, NAN, 1.0}, // steam: no row
        {3, 1, 50, NAN, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fluidIndex * 10 + c.insideTech);
        TFluidRec fluid{};
        TCoilRec coil{};
        fluid.FluidIndex = c.fluidIndex;
        fluid.MassFlux = c.G;
        coil.InsideTech = c.insideTech;
        if (!std::isnan(c.htc)) {
            if (c.htc == 1.0)
                EXPECT_EQ(HtcCorrection(fluid, coil), 1.0); // exactly
            else
                EXPECT_DOUBLE_EQ(HtcCorrection(fluid, coil), c.htc);
        }
        if (c.dp == 1.0) {
            EXPECT_EQ(DpCorrection(fluid, coil), 1.0); // exactly
        } else {
            EXPECT_DOUBLE_EQ(DpCorrection(fluid, coil), c.dp);
        }
    }
}

// ---------------------------------------------------------------------------
// Two-phase helpers

TEST_F(Condenser, TwoPhaseHelpers)
{
    const double T = fluid.SatTemp;
    const double rhoL = RefRhoL(fluid, T);
    const double rhoV = RefRhoV(fluid, T);
    ExpectRel(MixtureSpecVol(fluid, 0), 1 / rhoL);
    ExpectRel(MixtureSpecVol(fluid, 1), 1 / rhoV);

    double previous = 0;
    for (const double x : {0.05, 0.2, 0.5, 0.8, 0.95}) {
        const double alpha = SmithVoidFraction(fluid, x, T);
        EXPECT_GT(alpha, previous);
        EXPECT_LT(alpha, 1);
        previous = alpha;
    }

    ExpectRel(VapourVelocityNumber(fluid, coil),
              fluid.MassFlux / std::sqrt(9.81 * coil.TubeID * rhoV * (rhoL - rhoV)));
    // Blasius gradient of the vapour alone: proportional to x^1.8.
    ExpectRel(TwoPhaseFriction(fluid, coil, 0.8) / TwoPhaseFriction(fluid, coil, 0.4), std::pow(2.0, 1.8));

    fluid.SuperheatTemp = 75;
    air.MeanTemp = 38;
    ExpectRel(AirLMTD(fluid, air), (75 - T) / std::log((75 - 38) / (T - 38)));
}

// ---------------------------------------------------------------------------
// Pressure drop

// Loss-coefficient terms, written out.
double Fanning(double Re) { return std::pow(1.58 * std::log(Re) - 3.28, -2); }
double BendLoss(const TCoilRec& coil)
{
    const double r = coil.TransPitch / (2 * coil.TubeOD);
    return 0.107 * r * r - 0.4256 * r + 0.6138;
}
double InletHeader(const TCoilRec& coil, double f)
{
    return 4 * f * (coil.Circuits + 1) * coil.TransPitch / coil.InletHeaderDia - 2 * SubcoolNtuTerm;
}
double OutletHeader(const TCoilRec& coil, double f)
{
    return 4 * f * (coil.Circuits + 1) * coil.TransPitch / coil.OutletHeaderDia + 2 * SubcoolNtuTerm;
}

TEST_F(Condenser, VapourZonePressureDrop)
{
    // The steam zone has no entry term; bends are whole tube lengths only.
    const struct {
        CondenserCase fluid;
        double length;
        double bends;
        double entry;
        double tubeFactor;
    } cases[] = {
        {R22, 0.6, 0, EntryLoss, 1.0},
        {R22, 1.0, 1, EntryLoss, 1.0},
        {R22, 2.5, 2, EntryLoss, 1.0},
        {{"R22Microfin", 4, 1.9e6, 75, 0.035, 35, 1.6, true}, 2.5, 2, EntryLoss, 1.125 * 1.6},
        {Steam, 0.6, 0, 0.0, 1.0},
        {Steam, 2.5, 2, 0.0, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fluid.name);
        SCOPED_TRACE(c.length);
        Load(c.fluid);
        SubcoolNtuTerm = 0.3;
        coil.SuperheatLength = c.length;
        const double T = (fluid.InletTemp + fluid.SatTemp) / 2;
        const double G = fluid.MassFlux;
        const double f = Fanning(G * coil.TubeID / RefMuV(fluid, T));
        const double K = BendLoss(coil) * c.bends + 4 * f * c.length / coil.TubeID + c.entry + InletHeader(coil, f);
        const double Fg = 8.375e-5 * G + 1.2308;
        ASSERT_GT(K, 0);
        ExpectRel(VapourZoneDP(fluid, coil, T), G * G * K / (2 * RefRhoV(fluid, T)) * Fg * c.tubeFactor);
    }
}

TEST_F(Condenser, VapourZoneNegativeLossCoefficientBecomesOne)
{
    SubcoolNtuTerm = 5; // inlet header term about -10
    coil.SuperheatLength = 0.2;
    const double T = (fluid.InletTemp + fluid.SatTemp) / 2;
    const double G = fluid.MassFlux;
    ExpectRel(VapourZoneDP(fluid, coil, T), G * G * 1.0 / (2 * RefRhoV(fluid, T)) * (8.375e-5 * G + 1.2308));
}

// The loss coefficient crossing zero as the header term's recovery grows: before,
// it jumped from just above zero to one velocity head, and a steam coil whose
// coefficient sat at zero flipped between the two at every evaluation (its vapour
// zone's drop between 53 and 6300 Pa) and never converged.
TEST_F(Condenser, VapourZoneLossCoefficientHasNoJumpAtZero)
{
    coil.SuperheatLength = 0.2;
    const double T = (fluid.InletTemp + fluid.SatTemp) / 2;
    const double G = fluid.MassFlux;
    const double velocityHead = G * G / (2 * RefRhoV(fluid, T)) * (8.375e-5 * G + 1.2308);
    double previous = VapourZoneDP(fluid, coil, T);
    double largestJump = 0;
    for (int i = 1; i <= 4000; ++i) {
        SubcoolNtuTerm = 5.0 * i / 4000;
        const double dp = VapourZoneDP(fluid, coil, T);
        largestJump = std::max(largestJump, std::fabs(dp - previous));
        previous = dp;
    }
    ExpectRel(previous, velocityHead); // well below zero: one velocity head
    EXPECT_LT(largestJump, 0.05 * velocityHead); // steps of 0.0025 in the coefficient
}

TEST_F(Condenser, LiquidZonePressureDrop)
{
    for (const double length : {0.4, 2.2}) {
        SCOPED_TRACE(length);
        SubcoolNtuTerm = 0.3;
        coil.SubcoolLength = length;
        const double T = fluid.SatTemp - 3;
        const double G = fluid.MassFlux;
        const double f = Fanning(G * coil.TubeID / RefMuL(fluid, T));
        const double K = BendLoss(coil) * std::floor(length) + 4 * f * length / coil.TubeID + EntryLoss
                       + OutletHeader(coil, f);
        ExpectRel(LiquidZoneDP(fluid, coil, T), 4 * K * G * G / (2 * RefRhoL(fluid, T)));
    }
}

TEST_F(Condenser, CondenserPressureDropAddsTheTermsOfMissingZones)
{
    const double T = fluid.SatTemp;
    const double G = fluid.MassFlux;
    // Header terms of a missing zone: friction of the liquid in the two-phase zone.
    const double f = Fanning(G * coil.TubeID / RefMuL(fluid, T));
    const double rhoMean = (RefRhoL(fluid, T) + RefRhoV(fluid, T)) / 2;
    const double velocityHead = G * G / (2 * rhoMean);
    SubcoolNtuTerm = 0.3;
    coil.TwoPhaseLength = 4.5; // 4 bends
    fluid.TwoPhaseDP = 2100;
    fluid.DesuperheatDP = 400;
    fluid.SubcoolDP = 150;
    const struct {
        double superheat;
        double subcool;
    } cases[] = {{0, 0}, {1.2, 0}, {0, 1.2}, {1.2, 1.2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.superheat);
        SCOPED_TRACE(c.subcool);
        coil.SuperheatLength = c.superheat;
        coil.SubcoolLength = c.subcool;
        double K = 4 * BendLoss(coil);
        if (c.superheat == 0)
            K += EntryLoss + InletHeader(coil, f);
        if (c.subcool == 0)
            K += EntryLoss + OutletHeader(coil, f);
        ExpectRel(CondenserDP(fluid, coil), 2100 + K * velocityHead + 400 + 150);
        EXPECT_EQ(fluid.TwoPhaseDP, 2100);
    }
}

} // namespace
