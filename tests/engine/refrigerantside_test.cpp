// Tube side of refrigerant and steam coils: condensers and steam coils rated
// without floating-point faults and with air never leaving hotter than the
// fluid that heats it, the property fits used only inside their range, and the
// refrigerant pressure drop of an evaporator against hand calculations.
#include "coilrate.h"
#include "condens.h"
#include "evapdp.h"
#include "prop.h"
#include "proprange.h"
#include "records.h"
#include "sample_coils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// R-134a condenser on the 12 x 4-row sample coil whose mean air temperature lies
// between the saturation and the vapour temperature: the desuperheating zone's
// log-mean took the log of a negative ratio (error 604).
void R134aCondenserAirBetweenSatAndVapour()
{
    samples::R22Condenser();
    FluidRec.FluidIndex = 6;
    FluidRec.InletPressure = 1.16e6; // saturated at about 45 degC
    FluidRec.InletTemp = 75;
    FluidRec.MassFlow = 0.2;
    AirRec.InletDryBulb = 42;
    AirRec.InletWetBulb = 34;
}

} // namespace

TEST(CondenserZones, VapourAboveTheMeanAirRatedWithoutAFault)
{
    R134aCondenserAirBetweenSatAndVapour();
    ASSERT_NO_THROW(RateCoil());
    EXPECT_TRUE(std::isfinite(AirRec.TotalLoad));
    EXPECT_GT(AirRec.TotalLoad, 0);
    EXPECT_GT(AirRec.OutletDryBulb, AirRec.InletDryBulb);
    EXPECT_LT(AirRec.OutletDryBulb, FluidRec.InletTemp);
    // The duty the air takes is the duty the zones give up.
    EXPECT_NEAR(AirRec.MoistCp * AirRec.MassFlow * (AirRec.OutletDryBulb - AirRec.InletDryBulb),
                AirRec.TotalLoad, 0.01 * AirRec.TotalLoad);
}

TEST(CondenserZones, DesuperheatLogMeanHoldsWhenTheMeanAirIsAboveSaturation)
{
    TFluidRec fluid{};
    TAirRec air{};
    fluid.SuperheatTemp = 75;
    fluid.SatTemp = 45;
    air.InletDryBulb = 42;
    struct Case {
        double airMean;
        double expected; // K
    };
    const Case cases[] = {
        {30, (45 - 15) / std::log(45.0 / 15.0)},       // the written form: air below saturation
        {43, (32 - 2) / std::log(32.0 / 2.0)},         // still below the hold
        {50, (31.5 - 1.5) / std::log(31.5 / 1.5)},     // mean air between: held halfway, 43.5 degC
        {45, (31.5 - 1.5) / std::log(31.5 / 1.5)},     // mean air at saturation
        {80, (31.5 - 1.5) / std::log(31.5 / 1.5)},     // even above the vapour
    };
    for (const Case& c : cases) {
        air.MeanTemp = c.airMean;
        EXPECT_NEAR(AirLMTD(fluid, air), c.expected, 1e-9) << c.airMean;
    }
    // No jump as the mean air passes the hold or the saturation temperature (the
    // entering air was once taken there instead, a third of the length).
    for (double mean : {43.5, 45.0}) {
        air.MeanTemp = mean - 1e-6;
        const double below = AirLMTD(fluid, air);
        air.MeanTemp = mean + 1e-6;
        EXPECT_NEAR(AirLMTD(fluid, air), below, 1e-5) << mean;
    }
    // No desuperheat at all: the two ends are equal and the mean is their value.
    fluid.SuperheatTemp = 45;
    air.MeanTemp = 30;
    EXPECT_DOUBLE_EQ(AirLMTD(fluid, air), 15);
}

// Coils whose zone duties added up to more than the air could take: the air left
// hotter than the steam or vapour that heated it.
TEST(CondenserZones, AirNeverLeavesHotterThanTheFluid)
{
    struct Case {
        const char* what;
        int fluidIndex;
        double pressure, vapourTemp, flow; // Pa, degC, kg/s
        double tubesInFace, facePerCircuit, rows, length;
        double airIn, cfm;
        int errorCode;
    };
    const Case cases[] = {
        // Steam 8 bar, 173 degC; before: air left at 177.9 degC.
        {"steam 8 bar", 3, 8e5, 173, 0.044, 36, 1, 5, 2, -7.7, 0.46 * 3600 * 0.58857459, NoError},
        // R-410a at 2.36 kg/s that cannot condense in the coil; before: air left at 419 degC.
        {"R-410a 2.36 kg/s", 7, 2e6, 70, 2.36, 24, 0.5, 4, 1, 30, 1000 * 0.58857459, -3},
    };
    for (const Case& c : cases) {
        samples::R22Condenser();
        FluidRec.FluidIndex = c.fluidIndex;
        FluidKind = c.fluidIndex == 3 ? 1 : 2;
        FluidRec.InletPressure = c.pressure;
        FluidRec.InletTemp = c.vapourTemp;
        FluidRec.MassFlow = c.flow;
        CoilRec.TubesInFace = c.tubesInFace;
        CoilRec.FaceTubesPerCircuit = c.facePerCircuit;
        CoilRec.Rows = c.rows;
        CoilRec.TubeLength = c.length;
        AirRec.InletDryBulb = c.airIn;
        AirRec.InletWetBulb = c.airIn - 1;
        AirRec.VolumeFlowCfm = c.cfm;
        ASSERT_EQ(RateCoil(), 0) << c.what;
        EXPECT_TRUE(RatingConverged) << c.what;
        EXPECT_LT(AirRec.OutletDryBulb, c.vapourTemp) << c.what;
        EXPECT_NEAR(AirRec.MoistCp * AirRec.MassFlow * (AirRec.OutletDryBulb - AirRec.InletDryBulb),
                    AirRec.TotalLoad, 0.01 * AirRec.TotalLoad) << c.what;
        EXPECT_EQ(ErrorCode, c.errorCode) << c.what;
    }
}

TEST(CondenserZones, DutiesHeldToWhatTheAirCanTake)
{
    // Air 10 kg/s x 1000 J/(kg K) entering at 20 degC; condensing at 40, vapour at 60.
    TAirRec air{};
    air.MoistCp = 1000;
    air.MassFlow = 1;
    air.InletDryBulb = 20;
    struct Case {
        double desuperheat, twoPhase, subcool, quality;
        double expDesuperheat, expTwoPhase, expSubcool, expQuality;
    };
    const Case cases[] = {
        {5000, 10000, 2000, 0, 5000, 10000, 2000, 0},   // within both bounds: untouched
        {5000, 18000, 4000, 0, 5000, 18000, 2000, 0},   // condensing + subcooling at most 20 kW
        {5000, 30000, 4000, 0, 5000, 20000, 0, 1.0 / 3}, // then the condensing zone, quality rising
        {50000, 10000, 0, 0, 40000, 0, 0, 1},           // all three at most 40 kW: the vapour zone
                                                        // comes first along the tube, nothing condenses
    };
    for (const Case& c : cases) {
        TFluidRec fluid{};
        fluid.InletTemp = 60;
        fluid.DewTemp = 40;
        fluid.SatTemp = 39;
        fluid.DesuperheatDuty = c.desuperheat;
        fluid.TwoPhaseDuty = c.twoPhase;
        fluid.SubcoolDuty = c.subcool;
        fluid.OutletQuality = c.quality;
        // Vapour left uncondensed holds the latent heat where the zone ends: here
        // what the uncut zone gives up per kg of what it condenses.
        fluid.MassFlow = 1;
        CondEndLatentHeat = c.twoPhase / (1 - c.quality);
        ErrorCode = NoError;
        BoundZoneDuties(fluid, air);
        EXPECT_DOUBLE_EQ(fluid.DesuperheatDuty, c.expDesuperheat);
        EXPECT_DOUBLE_EQ(fluid.TwoPhaseDuty, c.expTwoPhase);
        EXPECT_DOUBLE_EQ(fluid.SubcoolDuty, c.expSubcool);
        EXPECT_NEAR(fluid.OutletQuality, c.expQuality, 1e-12);
        EXPECT_EQ(ErrorCode, c.expQuality > 0.2 ? -3 : NoError);
    }
}

// ---------------------------------------------------------------------------
// Property fits held to their ranges.

TEST(PropertyRange, SteamBelowTheFitsIsReportedNotFaulted)
{
    // Steam at 0.3 bar condenses at about 69 degC, where the vapour density fit
    // is negative.
    samples::R22Condenser();
    FluidRec.FluidIndex = 3;
    FluidKind = 1;
    FluidRec.InletPressure = 0.3e5;
    FluidRec.InletTemp = 70;
    FluidRec.MassFlow = 0.001;
    AirRec.InletDryBulb = 10;
    AirRec.InletWetBulb = 8;
    try {
        RateCoil();
        FAIL() << "no range error";
    } catch (const EPropertyRange& e) {
        EXPECT_EQ(e.FluidIndex, 3);
        EXPECT_NEAR(e.Temp, RefTsat(FluidRec, 0.3e5), 1e-9);
        EXPECT_EQ(e.Lo, SatTempRange(3).Lo);
        EXPECT_EQ(e.Hi, SatTempRange(3).Hi);
    }
}

TEST(PropertyRange, RangesKeepEveryFitSound)
{
    // Inside each range every saturated property the zone models use is positive.
    for (int index = 3; index <= 7; ++index) {
        TFluidRec f{};
        f.FluidIndex = index;
        const TSatRange r = SatTempRange(index);
        for (double t = r.Lo; t <= r.Hi; t += 0.5) {
            EXPECT_GT(RefRhoV(f, t), 0) << index << ' ' << t;
            EXPECT_GT(RefRhoL(f, t), RefRhoV(f, t)) << index << ' ' << t;
            EXPECT_GT(RefMuL(f, t), 0) << index << ' ' << t;
            EXPECT_GT(RefKL(f, t), 0) << index << ' ' << t;
            EXPECT_GT(RefCpV(f, t), 0) << index << ' ' << t;
            EXPECT_GT(RefHfg(f, t), 0) << index << ' ' << t;
        }
    }
}

TEST(PropertyRange, CondensingMarchHoldsAPressureThatFellAway)
{
    // A vapour zone whose pressure drop is the whole inlet pressure: the march
    // runs on the fits' bound (no NaN) and the state is noted.
    samples::R22Condenser();
    RateCoil();
    ClearSatRangeNote();
    FluidRec.DesuperheatDP = FluidRec.InletPressure + 1;
    CondensingZone(FluidRec, AirRec, CoilRec);
    EXPECT_TRUE(SatRangeExceeded);
    EXPECT_EQ(FluidRec.SatTemp, SatTempRange(4).Lo);
    EXPECT_TRUE(std::isfinite(FluidRec.TwoPhaseDuty));
    EXPECT_TRUE(std::isfinite(FluidRec.TwoPhaseDP));
    ClearSatRangeNote();
}

// ---------------------------------------------------------------------------
// Evaporator refrigerant pressure drop (Muller-Steinhagen and Heck).

TEST(EvaporatorDP, GradientRunsFromAllLiquidToAllVapour)
{
    const double lo = 40;
    const double go = 700;
    EXPECT_DOUBLE_EQ(MshGradient(lo, go, 0), lo);
    EXPECT_DOUBLE_EQ(MshGradient(lo, go, 1), go);
    // x = 0.5: (40 + 660) 0.5^(1/3) + 700 / 8
    EXPECT_NEAR(MshGradient(lo, go, 0.5), 700 * std::cbrt(0.5) + 87.5, 1e-9);
    // Laminar and Blasius factors meet at Re 1187.
    const double d = 0.01;
    const double mu = 1e-4;
    const double below = SinglePhaseGradient(1186.999 * mu / d, d, 1000, mu);
    const double above = SinglePhaseGradient(1187.001 * mu / d, d, 1000, mu);
    EXPECT_NEAR(below, above, 1e-3 * above);
}

TEST(EvaporatorDP, CircuitDropAgainstHandCalculations)
{
    // Hand calculations: the gradient integrated over quality on 200000 midpoints,
    // plus G^2 (x_out - x_in)(1/rhoV - 1/rhoL), plus the vapour-only gradient over
    // the superheat length; properties from the fits at the temperatures given.
    struct Case {
        const char* what;
        int fluidIndex;
        double G, d, tm, tv, xIn, xOut, twoPhaseLength, superheatLength;
        double expected; // Pa
    };
    const Case cases[] = {
        {"R-410a, superheated", 7, 200, 0.01168, 5, 10, 0.2, 1.0, 6.0, 2.0, 6881.52},
        {"R-22, incomplete", 4, 100, 0.00892, 2, 4, 0.25, 0.8, 10.0, 0.0, 4811.11},
        {"R-134a, laminar liquid", 6, 30, 0.0085, 0, 0, 0.3, 1.0, 4.0, 1.0, 568.525},
    };
    for (const Case& c : cases) {
        TFluidRec fluid{};
        TCoilRec coil{};
        fluid.FluidIndex = c.fluidIndex;
        fluid.MassFlux = c.G;
        fluid.InletQuality = c.xIn;
        fluid.OutletQuality = c.xOut;
        coil.InsideHydraulicDia = c.d;
        coil.EvapTwoPhaseLength = c.twoPhaseLength;
        coil.EvapSuperheatLength = c.superheatLength;
        EXPECT_NEAR(EvaporatorDP(fluid, coil, c.tm, c.tv), c.expected, 1e-4 * c.expected) << c.what;
    }
}

TEST(EvaporatorDP, RatingWritesItIntoTheFluidRecord)
{
    samples::R410aEvaporator();
    ASSERT_EQ(RateCoil(), 0);
    EXPECT_GT(FluidRec.PressureDrop, 500);
    EXPECT_LT(FluidRec.PressureDrop, 50000);
    EXPECT_DOUBLE_EQ(FluidRec.OutletPressure, FluidRec.InletPressure - FluidRec.PressureDrop);
    // More refrigerant through the same circuits: a larger drop.
    const double dp = FluidRec.PressureDrop;
    samples::R410aEvaporator();
    FluidRec.MassFlow *= 1.5;
    ASSERT_EQ(RateCoil(), 0);
    EXPECT_GT(FluidRec.PressureDrop, dp);
}
