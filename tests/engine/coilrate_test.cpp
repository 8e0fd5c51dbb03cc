#include "coilrate.h"
#include "finsurface.h"
#include "prop.h"
#include "psycalc.h"
#include "records.h"
#include "sample_coils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <vector>

namespace {

double TotalTubeLength() { return CoilRec.TubeLength * CoilRec.Rows * CoilRec.TubesInFace; }

// The sensible load agrees with the air's own heat balance.
void ExpectAirBalance()
{
    const double q = AirRec.MassFlow * AirRec.MoistCp * (AirRec.InletDryBulb - AirRec.OutletDryBulb);
    EXPECT_NEAR(AirRec.SensibleLoad, std::fabs(q), 0.01 * std::fabs(q));
}

TEST(RateCoil, ChilledWaterCoilCoolsTheAirAndWarmsTheWater)
{
    samples::ChilledWater();
    ASSERT_EQ(RateCoil(), 0);
    EXPECT_TRUE(CaseIsReal);
    EXPECT_EQ(ErrorCode, NoError);
    EXPECT_EQ(FluidRec.Direction, -1);
    EXPECT_LT(AirRec.OutletDryBulb, AirRec.InletDryBulb);
    EXPECT_GT(FluidRec.OutletTemp, FluidRec.InletTemp);
    EXPECT_GT(AirRec.TotalLoad, 5000);
    ExpectAirBalance();
    // Water side: mass flow x cp x temperature rise.
    const double tm = (FluidRec.InletTemp + FluidRec.OutletTemp) / 2;
    const double qWater = FluidRec.MassFlow * WaterCp(tm) * (FluidRec.OutletTemp - FluidRec.InletTemp);
    EXPECT_NEAR(AirRec.TotalLoad, qWater, 0.01 * qWater);
    EXPECT_GE(AirRec.BypassFactor, 0);
    EXPECT_LT(AirRec.BypassFactor, 1);
    EXPECT_GT(AirRec.PressureDrop, 0);
    EXPECT_GT(AirRec.QFactor, 0);
    EXPECT_DOUBLE_EQ(CoilRec.TotalTubeLength, 48);
}

TEST(RateCoil, HotWaterCoilWarmsTheAirAndCoolsTheWater)
{
    samples::HotWater();
    ASSERT_EQ(RateCoil(), 0);
    EXPECT_EQ(FluidRec.Direction, 1);
    EXPECT_GT(AirRec.OutletDryBulb, AirRec.InletDryBulb);
    EXPECT_LT(FluidRec.OutletTemp, FluidRec.InletTemp);
    EXPECT_EQ(AirRec.LatentLoad, 0);
    EXPECT_DOUBLE_EQ(AirRec.TotalLoad, AirRec.SensibleLoad);
    ExpectAirBalance();
    const double tm = (FluidRec.InletTemp + FluidRec.OutletTemp) / 2;
    const double qWater = FluidRec.MassFlow * WaterCp(tm) * (FluidRec.InletTemp - FluidRec.OutletTemp);
    EXPECT_NEAR(AirRec.TotalLoad, qWater, 0.01 * qWater);
    EXPECT_GT(AirRec.OutletDryBulb, AirRec.InletDryBulb + 10);
}

TEST(RateCoil, DxEvaporatorCoolsAndDriesTheAir)
{
    samples::R410aEvaporator();
    ASSERT_EQ(RateCoil(), 0);
    EXPECT_EQ(ErrorCode, NoError);
    EXPECT_EQ(FluidRec.Direction, -1);
    EXPECT_EQ(FluidRec.TwoPhase, 1);
    EXPECT_LT(AirRec.OutletDryBulb, AirRec.InletDryBulb);
    EXPECT_GT(AirRec.TotalLoad, 0);
    ExpectAirBalance();
    EXPECT_GE(AirRec.LatentLoad, 0);
    EXPECT_LE(AirRec.OutletHumRatio, AirRec.InletHumRatio);
    EXPECT_NEAR(AirRec.CondensateFlow, AirRec.MassFlow * (AirRec.InletHumRatio - AirRec.OutletHumRatio), 1e-12);
    // All the refrigerant evaporates and leaves superheated, below the entering air.
    EXPECT_EQ(FluidRec.OutletQuality, 1);
    EXPECT_GT(FluidRec.OutletTemp, FluidRec.SatTemp);
    EXPECT_LT(FluidRec.OutletTemp, AirRec.InletDryBulb);
    EXPECT_GT(CoilRec.EvapSuperheatLength, 0);
    // Zone lengths are for the whole coil and share the coil's tube length.
    EXPECT_NEAR(CoilRec.EvapSuperheatLength + CoilRec.EvapTwoPhaseLength, TotalTubeLength(), 1e-9);
}

TEST(RateCoil, CondenserZonesFillTheWholeCoil)
{
    samples::R22Condenser();
    ASSERT_EQ(RateCoil(), 0);
    EXPECT_EQ(FluidRec.Direction, 1);
    EXPECT_GT(AirRec.OutletDryBulb, AirRec.InletDryBulb);
    ExpectAirBalance();
    EXPECT_GT(CoilRec.SuperheatLength, 0);
    EXPECT_GT(CoilRec.TwoPhaseLength, 0);
    EXPECT_NEAR(CoilRec.SuperheatLength + CoilRec.TwoPhaseLength + CoilRec.SubcoolLength, TotalTubeLength(),
                0.001 * CoilRec.Circuits + 1e-9);
    EXPECT_GT(FluidRec.PressureDrop, 0);
    EXPECT_NEAR(AirRec.TotalLoad, FluidRec.DesuperheatDuty + FluidRec.TwoPhaseDuty + FluidRec.SubcoolDuty,
                1e-6 * AirRec.TotalLoad);
    EXPECT_GE(FluidRec.InletTemp, FluidRec.DewTemp);
}

TEST(RateCoil, UnbuildableCircuitingComputesNothing)
{
    samples::ChilledWater();
    CoilRec.FaceTubesPerCircuit = 1.5; // "Two Thirds": 12 / 1.5 = 8, but 3 x 1.5 = 4.5
    CoilRec.Rows = 3;
    AirRec.MassFlow = -7; // untouched marker
    EXPECT_EQ(RateCoil(), 0);
    EXPECT_FALSE(CaseIsReal);
    EXPECT_EQ(AirRec.MassFlow, -7);
    EXPECT_EQ(CoilRec.CoilHeight, 0);

    samples::ChilledWater();
    CoilRec.TubesInFace = 10;
    CoilRec.FaceTubesPerCircuit = 2;
    ASSERT_EQ(RateCoil(), 0);
    EXPECT_TRUE(CaseIsReal);
    EXPECT_EQ(CoilRec.Circuits, 5);
    EXPECT_EQ(FluidRec.TubesPerCircuit, 8);
}

// Refrigerant mass flux limits: the bounds pass (the flow flags then come from the
// rated state), beyond them -3 / -4 and no pass runs.
TEST(RateCoil, RefrigerantMassFluxLimits)
{
    struct Case {
        double flux;
        int result;
        int errorCode;
    };
    // The flux is formed by a division, so "at the bound" is taken a hair inside it.
    const Case cases[] = {{600 - 1e-9, 0, NoError}, {600.001, -3, -3}, {30 + 1e-9, 0, NoError}, {29.999, -4, -4}};
    for (const auto& c : cases) {
        samples::R410aEvaporator();
        // The flow area of 6 smooth circuits, so that the flux comes out as asked.
        const double id = CoilRec.TubeOD - 2 * CoilRec.TubeThk;
        FluidRec.MassFlow = c.flux * 3.141592653589793 * id * id * 6 / 4;
        EXPECT_EQ(RateCoil(), c.result) << c.flux;
        if (c.result != 0) {
            EXPECT_EQ(ErrorCode, c.errorCode) << c.flux;
            EXPECT_EQ(FluidRec.IterationNo, 0) << c.flux;
        } else {
            EXPECT_GT(FluidRec.IterationNo, 0) << c.flux;
        }
    }
}

TEST(RateCoil, SteamRefusedOnlyAboveItsMassFluxLimit)
{
    samples::HotWater();
    FluidRec.FluidIndex = 3;
    FluidRec.InletPressure = 200000;
    FluidKind = 1;
    // Gmax(200 kPa) is about 64 kg/(m2 s); the 12 circuits have 1.287e-3 m2.
    FluidRec.MassFlow = 0.2; // about 155 kg/(m2 s)
    EXPECT_EQ(RateCoil(), -1);
    EXPECT_EQ(ErrorCode, NoError);
    FluidRec.MassFlow = 0.05; // about 39 kg/(m2 s)
    EXPECT_EQ(RateCoil(), 0);
    EXPECT_GT(AirRec.OutletDryBulb, AirRec.InletDryBulb);
}

TEST(RateCoil, WaterIsNeverRefusedForItsMassFlux)
{
    samples::ChilledWater();
    FluidRec.MassFlow = 20; // far beyond any refrigerant limit
    EXPECT_EQ(RateCoil(), 0);
    EXPECT_EQ(ErrorCode, NoError);
}

TEST(RateCoil, SingleRowTakesTheTransversePitchButKeepsItsDepth)
{
    samples::HotWater();
    CoilRec.Rows = 1;
    ASSERT_EQ(RateCoil(), 0);
    EXPECT_EQ(RowPitch(CoilRec), CoilRec.TransPitch);
    EXPECT_EQ(CoilRec.LongPitch, 0.022); // the input stays as entered
    EXPECT_DOUBLE_EQ(CoilRec.CoilDepth, 0.022);
}

// A coil that cannot be evaluated makes the rating throw instead of returning
// numbers built on infinities; nothing hangs.
TEST(RateCoil, FloatingPointFaultsReachTheCaller)
{
    const std::function<void()> breakers[] = {
        [] { CoilRec.FinsPerInch = 0; },
        [] { CoilRec.TubeLength = 0; },
        [] { CoilRec.FaceTubesPerCircuit = 0; },
        [] { CoilRec.WaveLength = 0; },
        [] { CoilRec.FinMaterial = 0; },
        [] { CoilRec.TubeMaterial = 99; },
        [] { FluidRec.MassFlow = 0; },
    };
    int i = 0;
    for (const auto& breakCoil : breakers) {
        samples::ChilledWater();
        breakCoil();
        EXPECT_THROW(RateCoil(), ECalcFault) << "case " << i;
        ++i;
    }
    // A sound coil rates normally afterwards.
    samples::ChilledWater();
    EXPECT_EQ(RateCoil(), 0);
}

// The same coil gives the same results whatever was rated before it.
TEST(RateCoil, ResultsDoNotDependOnTheRatingBefore)
{
    // A short condenser whose condensing zone fills every circuit: it has no
    // subcooling zone of its own, rated after condensers that had one.
    const auto shortCondenser = [] {
        samples::R22Condenser();
        CoilRec.TubeLength = 0.4;
    };
    double load[2];
    double tubeDp[2];
    const double earlierLengths[2] = {1.0, 2.0};
    for (int i = 0; i < 2; ++i) {
        samples::R22Condenser();
        CoilRec.TubeLength = earlierLengths[i];
        ASSERT_EQ(RateCoil(), 0);
        ASSERT_GT(CoilRec.SubcoolLength, 0);
        shortCondenser();
        ASSERT_EQ(RateCoil(), 0);
        ASSERT_EQ(CoilRec.SubcoolLength, 0);
        load[i] = AirRec.TotalLoad;
        tubeDp[i] = FluidRec.PressureDrop;
    }
    EXPECT_EQ(load[0], load[1]);
    EXPECT_EQ(tubeDp[0], tubeDp[1]);
}

// ---------------------------------------------------------------------------
// A rating depends only on its inputs: whatever an earlier rating left in the
// records, a faulted one included, takes no part in the next.

// The results a window or a design search reads after a rating.
struct RatingResults {
    double values[26];
};

RatingResults Results()
{
    const TAirRec& a = AirRec;
    const TFluidRec& f = FluidRec;
    const TCoilRec& c = CoilRec;
    return {{a.TotalLoad, a.SensibleLoad, a.LatentLoad, a.SensibleHeatRatio, a.OutletDryBulb, a.OutletWetBulb,
             a.OutletHumRatio, a.OutletRelHum, a.BypassFactor, a.ApparatusDewPoint, a.PressureDrop,
             a.WetPressureDrop, a.WetFrictionF, a.WetArea, a.FinEfficiency, a.QFactor, a.CondensateFlow,
             f.OutletTemp, f.PressureDrop, f.OutletQuality, f.InsideHtc, c.EvapSuperheatLength,
             c.EvapTwoPhaseLength, c.SuperheatLength, c.TwoPhaseLength, c.SubcoolLength}};
}

void ExpectSameResults(const RatingResults& a, const RatingResults& b, const char* what)
{
    for (std::size_t i = 0; i < std::size(a.values); ++i)
        EXPECT_EQ(std::memcmp(&a.values[i], &b.values[i], sizeof(double)), 0)
            << what << ": result " << i << " " << a.values[i] << " then " << b.values[i];
}

void ChilledWaterAt600()
{
    samples::ChilledWater();
    AirRec.VolumeFlowCfm = 600 * 0.58857459;
}

// Fills of coils over the records the last rating left, as the window's runs do.
class RatingIndependence : public ::testing::Test {
protected:
    void SetUp() override { samples::ClearBeforeFill = false; }
    void TearDown() override { samples::ClearBeforeFill = true; }
};

using Fill = void (*)();

RatingResults RateFresh(Fill fill)
{
    ClearCalcRecords();
    fill();
    EXPECT_EQ(RateCoil(), 0);
    return Results();
}

const Fill Coils[] = {samples::ChilledWater, ChilledWaterAt600, samples::HotWater, samples::R410aEvaporator,
                      samples::R22Condenser};

TEST_F(RatingIndependence, RateAThenBThenAGivesAIdentically)
{
    for (Fill a : Coils) {
        const RatingResults fresh = RateFresh(a);
        for (Fill b : Coils) {
            b();
            ASSERT_EQ(RateCoil(), 0);
            a();
            ErrorCode = NoError;
            ASSERT_EQ(RateCoil(), 0);
            ExpectSameResults(fresh, Results(), "A, B, A");
        }
    }
}

TEST_F(RatingIndependence, FaultedRatingLeavesNothingBehind)
{
    struct Fault {
        const char* what;
        std::function<void()> spoil;
    };
    const Fault faults[] = {
        {"no fin conductivity", [] { CoilRec.FinMaterial = 99; }},
        {"no fins", [] { CoilRec.FinsPerInch = 0; }},
        {"no tube bore", [] { CoilRec.TubeThk = CoilRec.TubeOD / 2; }},
        {"no wave length", [] { CoilRec.WaveLength = 0; }},
    };
    for (Fill good : Coils) {
        const RatingResults fresh = RateFresh(good);
        for (const auto& f : faults) {
            for (Fill bad : Coils) {
                bad();
                f.spoil();
                EXPECT_THROW(RateCoil(), ECalcFault) << f.what;
                good();
                ErrorCode = NoError;
                ASSERT_EQ(RateCoil(), 0) << f.what;
                ExpectSameResults(fresh, Results(), f.what);
            }
        }
    }
}

TEST_F(RatingIndependence, NonFiniteLeftoversTakeNoPart)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (Fill coil : Coils) {
        const RatingResults fresh = RateFresh(coil);
        coil();
        AirRec.WetFrictionF = inf;
        AirRec.FrictionF = nan;
        AirRec.SensibleHeatRatio = nan;
        AirRec.WetOutsideHtc = inf;
        AirRec.OutletRelHum = nan;
        AirRec.BypassFactor = nan;
        AirRec.ApparatusDewPoint = nan;
        AirRec.EvapAirHtc = nan;
        FluidRec.PressureDrop = nan;
        FluidRec.OutletQuality = nan;
        CoilRec.SubcoolLength = inf;
        CoilRec.SuperheatLength = inf;
        CoilRec.TwoPhaseLength = inf;
        CoilRec.EvapTwoPhaseLength = inf;
        ErrorCode = NoError;
        ASSERT_EQ(RateCoil(), 0);
        ExpectSameResults(fresh, Results(), "non-finite leftovers");
    }
}

} // namespace

// The R-22 sample condenser with a single row, its refrigerant flow raised in
// small steps from a desuperheating zone ending inside the circuit to one that
// needs more than the whole circuit. The whole rating (air mean temperature and
// coefficients settling over the passes) must carry no jump where the zone just
// fills the circuit: the total and the leaving air change across that point by
// no more than a few times what they change by on either side of it.
TEST(RateCoil, CondenserDesuperheatingZoneReachingTheCircuitEndIsContinuous)
{
    std::vector<double> totals, leaving;
    int boundary = -1;
    for (double m = 0.10; m < 0.22; m += 0.002) {
        samples::R22Condenser();
        CoilRec.Rows = 1;
        FluidRec.MassFlow = m;
        ASSERT_EQ(RateCoil(), 0);
        ASSERT_TRUE(RatingConverged) << m << " kg/s";
        if (boundary < 0 && CoilRec.TwoPhaseLength == 0)
            boundary = static_cast<int>(totals.size());
        totals.push_back(AirRec.TotalLoad);
        leaving.push_back(AirRec.OutletDryBulb);
    }
    ASSERT_GT(boundary, 3);
    ASSERT_LT(boundary, static_cast<int>(totals.size()) - 3);
    for (const std::vector<double>* v : {&totals, &leaving}) {
        const auto step = [&](int i) { return std::fabs((*v)[i] - (*v)[i - 1]); };
        const double neighbours =
            std::max({step(boundary - 2), step(boundary - 1), step(boundary + 1), step(boundary + 2)});
        EXPECT_LT(step(boundary), 3 * neighbours) << "at " << 0.10 + 0.002 * boundary << " kg/s";
    }
}

// An R-410A condenser given more refrigerant, from 0.9 to 1.2 times 0.3295 kg/s:
// 5 rows of 43 tubes of 7.3 x 0.48 mm stainless 316 in face on 19.0 x 16.6 mm
// inline, 1.778 m long, convex louver fins of 0.157 mm copper at 20.8 per inch,
// one tube in face per circuit; 3554 cfm at 30.3 / 21.7 degC and 1615 m; 3.62 MPa,
// 68.8 degC. Over the lower flows the liquid subcools, over the upper ones it
// leaves the circuit before it does. The capacity must not fall at any step (0.1 %
// allowed). Before, the liquid took a row's face of air over its length, five
// times the air per metre the condensing vapour had: 52.1, 52.5, 52.8, 52.6, 52.2,
// 51.6, 50.8, 49.9 kW up to 1.08 times the flow, 50.0 and 50.7 kW past the end of
// subcooling.
TEST(RateCoil, CondenserGivenMoreRefrigerantRatesNoLower)
{
    const auto fill = [](double flow) {
        ClearCalcRecords();
        CoilRec.Rows = 5;
        CoilRec.TubesInFace = 43;
        CoilRec.TubeOD = 0.0073;
        CoilRec.TubeThk = 0.00048;
        CoilRec.TransPitch = 0.019;
        CoilRec.LongPitch = 0.0166;
        CoilRec.Arrangement = 2; // inline
        CoilRec.TubeMaterial = 5; // stainless steel 316
        CoilRec.InsideTech = 0;
        CoilRec.TubeLength = 1.778;
        CoilRec.FinType = 5; // convex louver
        CoilRec.WaveLength = 0.005;
        CoilRec.WaveHeight = 0.001;
        CoilRec.LouverAngle = 15;
        CoilRec.FinsPerInch = 20.8;
        CoilRec.FinThk = 0.000157;
        CoilRec.FinMaterial = 4; // copper C11000
        CoilRec.FaceTubesPerCircuit = 1;
        CoilRec.InletHeaderDia = 0.0221;
        CoilRec.OutletHeaderDia = 0.0502;
        AirRec.VolumeFlowCfm = 3554;
        AirRec.InletDryBulb = 30.3;
        AirRec.InletWetBulb = 21.7;
        AirRec.Altitude = 1615;
        AirRec.Tolerance = 0.001;
        AirRec.DesignRun = 0;
        SetAltitude(AirRec.Altitude);
        FluidRec.FluidIndex = 7;
        FluidRec.InletPressure = 3.62e6;
        FluidRec.InletTemp = 68.8;
        FluidRec.InletQuality = 0;
        FluidRec.MassFlow = flow;
        FluidKind = 2;
        HeatingMode = 1;
        ErrorCode = NoError;
    };
    const double factors[] = {0.90, 0.95, 0.98, 1.00, 1.02, 1.04, 1.06, 1.08, 1.10, 1.20};
    double previous = 0;
    for (double f : factors) {
        SCOPED_TRACE(f);
        fill(f * 0.3295);
        ASSERT_EQ(RateCoil(), 0);
        ASSERT_TRUE(RatingConverged);
        EXPECT_EQ(ErrorCode, NoError);
        // The liquid subcools at the lowest flow, and not at the highest.
        if (f == factors[0]) {
            EXPECT_GT(CoilRec.SubcoolLength, 0);
        }
        if (f == factors[std::size(factors) - 1]) {
            EXPECT_EQ(CoilRec.SubcoolLength, 0);
        }
        EXPECT_GE(AirRec.TotalLoad, 0.999 * previous);
        previous = AirRec.TotalLoad;
    }
}
