#include "airside.h"
#include "h_wavy.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Relative comparison for hand-computed values.
void ExpectRel(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, 1e-11 * std::fabs(expected)) << what;
}

// A 4-row herringbone wavy coil: 12.7 mm tubes on 31.75 x 27.5 mm staggered
// pitches, 0.115 mm aluminium fins at 12 fins per inch, 12 tubes in face, 1 m
// long, with the derived geometry a rating would set, and the air state of a
// cooling evaluation at 2.5 m/s face velocity.
struct WavyCoil : ::testing::Test {
    TFluidRec fluid{};
    TAirRec air{};
    TCoilRec coil{};

    void SetUp() override
    {
        const double pi = 3.141592653589793;
        coil.TubeOD = 0.0127;
        coil.TubeThk = 0.00035;
        coil.TransPitch = 0.03175;
        coil.LongPitch = 0.0275;
        coil.FinThk = 0.000115;
        coil.FinsPerInch = 12;
        coil.Rows = 4;
        coil.TubesInFace = 12;
        coil.TubeLength = 1.0;
        coil.WaveLength = 0.00635;
        coil.WaveHeight = 0.0015;
        coil.FinType = 2;
        coil.Arrangement = 1;
        coil.FinK = 221.7; // aluminium 1100-0

        // Derived as the rating does.
        coil.HalfTransPitch = coil.TransPitch / 2;
        coil.HalfLongPitch = coil.LongPitch / 2;
        coil.CollarDia = 2 * coil.FinThk + coil.TubeOD;
        coil.FinsPerMetre = coil.FinsPerInch / 0.0254;
        const double wave = std::sqrt(coil.WaveLength * coil.WaveLength + coil.WaveHeight * coil.WaveHeight)
                          / coil.WaveLength;
        coil.FinSpacing = (1 - coil.FinsPerMetre * coil.FinThk) / coil.FinsPerMetre;
        coil.FinPitch = coil.FinSpacing + coil.FinThk;
        coil.CoilHeight = (coil.TubesInFace - 1) * coil.TransPitch + 2 * coil.HalfTransPitch;
        coil.FaceArea = coil.CoilHeight * coil.TubeLength;
        coil.CoilDepth = (coil.Rows - 1) * coil.LongPitch + 2 * coil.HalfLongPitch;
        const double tubes = coil.Rows * coil.TubesInFace;
        coil.FinArea = 2 * coil.FinsPerMetre * coil.TubeLength
                     * (coil.CoilDepth * coil.CoilHeight - pi * coil.TubeOD * coil.TubeOD * tubes / 4);
        coil.FinSurfaceArea = wave * coil.FinArea;
        coil.PrimeArea = pi * coil.TubeOD * coil.TubeLength * tubes * (1 - coil.FinsPerMetre * coil.FinThk);
        coil.OutsideArea = coil.FinSurfaceArea + coil.PrimeArea;
        coil.MinFlowArea = coil.TubeLength * coil.TubesInFace * (coil.TransPitch - coil.TubeOD)
                         * (1 - coil.FinThk / coil.FinPitch);
        coil.HydraulicDia = 4 * coil.MinFlowArea * coil.Rows * coil.LongPitch / coil.OutsideArea;

        air.Pressure = 101325;
        air.InletDryBulb = 26.7;
        air.OutletDryBulb = 14.0;
        air.MeanTemp = 20.35;
        air.FaceVelocity = 2.5;
        air.KinViscosity = 1.52e-5;
        air.MoistCp = 1015;
        air.Prandtl = 0.71;
        air.SurfaceTemp = 11;
        air.CondensateLoading = 0.001;
        air.OutsideHtc = 85;   // starting values of a rating
        air.ColburnJ = 0.01;
        air.FinalPass = 0;
    }
};

TEST_F(WavyCoil, FixtureGeometryIsTheHandComputedCoil)
{
    ExpectRel(coil.OutsideArea, 36.59744629131304, "OutsideArea");
    ExpectRel(coil.PrimeArea, 1.811065332941444, "PrimeArea");
    ExpectRel(coil.MinFlowArea, 0.21618000000000004, "MinFlowArea");
    ExpectRel(coil.HydraulicDia, 0.0025990665917741368, "HydraulicDia");
}

TEST_F(WavyCoil, SetupComputesVelocitiesReynoldsAndOutsideCoefficient)
{
    AirSideSetup(fluid, air, coil);
    ExpectRel(air.MaxVelocity, 4.459897039395968, "MaxVelocity");
    ExpectRel(air.ReDc, 3793.8466262756488, "ReDc");
    ExpectRel(air.ReDh, 762.60324985831846, "ReDh");
    ExpectRel(coil.Sigma, 0.56740157480314968, "Sigma");
    ExpectRel(air.MassVelocity, 5.3675066818674422, "MassVelocity");
    ExpectRel(air.CondensateFilmRe, 1.5629366118846273, "CondensateFilmRe");
    ExpectRel(air.ColburnJ, 0.013609979773853278, "ColburnJ");
    ExpectRel(air.OutsideHtc, 93.165949973791925, "OutsideHtc = j G cp Pr^-2/3");
    ExpectRel(air.FinEfficiency, 0.72049314024358402, "FinEfficiency at h = 85");
}

// Schmidt's factors: 1.27 / 0.3 for staggered tubes, 1.28 / 0.2 for any other
// arrangement value. Fin parameter from h = 85 W/(m2 K).
TEST_F(WavyCoil, FinEfficiencyByArrangement)
{
    const struct {
        double arrangement;
        double efficiency;
    } cases[] = {
        {1, 0.72049314024358402},
        {2, 0.66647293873524427},
        {0, 0.66647293873524427},
        {3, 0.66647293873524427},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arrangement);
        air.OutsideHtc = 85;
        coil.Arrangement = c.arrangement;
        AirSideSetup(fluid, air, coil);
        ExpectRel(air.FinEfficiency, c.efficiency, "FinEfficiency field");
        ExpectRel(FinEfficiency(air, coil), c.efficiency, "FinEfficiency routine");
    }
}

// The fin parameter is taken from the coefficient the previous evaluation left,
// before this evaluation replaces it.
TEST_F(WavyCoil, FinEfficiencyUsesThePreviousOutsideCoefficient)
{
    AirSideSetup(fluid, air, coil);
    ExpectRel(air.FinEfficiency, 0.72049314024358402, "first call, h = 85");
    AirSideSetup(fluid, air, coil);
    ExpectRel(air.FinEfficiency, 0.70309751035999091, "second call, h = 93.17 from the first");
}

TEST_F(WavyCoil, WavyJRowFactorsSwitchAtReynolds1000)
{
    const struct {
        double re, rows, j;
    } cases[] = {
        // A single row has no pitch between rows: the pitch ratio term is taken at
        // Pt / Pt = 1, that is (31.75 / 27.5)^0.272 = 1.03986 times the 4-row geometry's.
        {999, 1, 0.027072996097065948},  // x (1.35 - 0.162 N)
        {999, 2, 0.02248492478053336},
        {999, 3, 0.021915131365042261},  // no factor
        {1000, 1, 0.022051600534284219}, // x (0.978 - 0.01 N)
        {1000, 2, 0.020987198330295571},
        {1000, 3, 0.021907305146446315}, // no factor
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Re " << c.re << ", rows " << c.rows);
        air.ReDc = c.re;
        coil.Rows = c.rows;
        ExpectRel(HWavyJ(air, coil), c.j, "HWavyJ");
    }
}

TEST_F(WavyCoil, WavyFMatchesHandComputation)
{
    air.ReDc = 3000;
    ExpectRel(HWavyF(air, coil), 0.049444990668464056, "4 rows, Re 3000");
    air.ReDc = 800;
    coil.Rows = 2;
    ExpectRel(HWavyF(air, coil), 0.1137580772155081, "2 rows, Re 800");
}

TEST_F(WavyCoil, FrictionFactorOnlyOnTheFinalEvaluation)
{
    air.FrictionF = 0.123;
    air.FinalPass = 0;
    AirSideSetup(fluid, air, coil);
    EXPECT_EQ(air.FrictionF, 0.123);
    ExpectRel(air.ColburnJ, 0.013609979773853278, "j on every evaluation");

    air.OutsideHtc = 85;
    air.FinalPass = 1;
    AirSideSetup(fluid, air, coil);
    ExpectRel(air.FrictionF, 0.045009597611413751, "f at the setup's ReDc");
}

// The fin type code is the integer part of FinType.
TEST_F(WavyCoil, FinTypeIsReadByItsIntegerPart)
{
    coil.FinType = 2.7; // integer part 2: wavy
    air.OutsideHtc = 85;
    air.FinalPass = 1;
    AirSideSetup(fluid, air, coil);
    ExpectRel(air.ColburnJ, 0.013609979773853278, "FinType 2.7 is wavy");
    ExpectRel(air.FrictionF, 0.045009597611413751, "FinType 2.7 is wavy");
}

// Final-evaluation state for the pressure drop: 26.7 -> 14 degC, G = 5.2 kg/(m2 s).
struct PressureDropCoil : WavyCoil {
    void SetUp() override
    {
        WavyCoil::SetUp();
        AirSideSetup(fluid, air, coil); // sets Sigma
        air.MassVelocity = 5.2;
        air.FrictionF = 0.03;
        air.WetFrictionF = 0;
        air.SurfaceTempOut = 12;
        air.FinalPass = 1;
    }
    void SetWetSplit()
    {
        air.DryArea = 0.6 * coil.OutsideArea;
        air.WetArea = 0.4 * coil.OutsideArea;
    }
};

TEST_F(PressureDropCoil, DryWetAndBoundaryCases)
{
    const struct {
        const char* name;
        double dewPoint;
        bool wetSplit;
        double wetFrictionF, wetDrop, drop;
    } cases[] = {
        // Dew point below the leaving-face surface: leaving density at the mean temperature.
        {"dry", 10, false, 0, 0, 67.245777793628179},
        // Dew point equal to it: leaving temperature extrapolated over the wet
        // fraction, but no wet part.
        {"dew point equals surface", 12, true, 0, 0, 46.476031185584972},
        {"wet", 14, true, 0.041999999999999996, 44.613081057036375, 84.397150084065899},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        air.WetFrictionF = 0;
        air.InletDewPoint = c.dewPoint;
        if (c.wetSplit) {
            SetWetSplit();
        } else {
            air.DryArea = coil.OutsideArea;
            air.WetArea = 0;
        }
        air.WetPressureDrop = -1;
        AirPressureDrop(fluid, air, coil);
        ExpectRel(air.WetFrictionF, c.wetFrictionF, "WetFrictionF");
        ExpectRel(air.WetPressureDrop, c.wetDrop, "WetPressureDrop");
        ExpectRel(air.PressureDrop, c.drop, "PressureDrop");
    }
}

// An evaporator finds its wet part on its own dry/wet boundary, not from the
// surface at the air outlet: its wet area carries the wet friction whatever that
// surface, and the coil with no wet area none. The water coil's "wet" above, with
// its leaving-face surface above the dew point instead, gives the same drop.
TEST_F(PressureDropCoil, EvaporatorWetWhereItsWetAreaLies)
{
    fluid.TwoPhase = 1;
    fluid.Direction = -1;
    air.InletDewPoint = 10; // below the surface at the air outlet
    SetWetSplit();
    AirPressureDrop(fluid, air, coil);
    ExpectRel(air.WetPressureDrop, 44.613081057036375, "WetPressureDrop");
    ExpectRel(air.PressureDrop, 84.397150084065899, "PressureDrop");

    air.WetFrictionF = 0;
    air.InletDewPoint = 14; // above it, with no wet area
    air.DryArea = coil.OutsideArea;
    air.WetArea = 0;
    AirPressureDrop(fluid, air, coil);
    EXPECT_EQ(air.WetPressureDrop, 0);
    ExpectRel(air.PressureDrop, 67.245777793628179, "PressureDrop");
}

// A fin type without a friction factor (f = 0) gets only the density terms.
TEST_F(PressureDropCoil, NoFrictionFactorLeavesTheDensityTerms)
{
    air.FrictionF = 0;
    air.InletDewPoint = 10;
    air.DryArea = coil.OutsideArea;
    AirPressureDrop(fluid, air, coil);
    ExpectRel(air.PressureDrop, 18.749949577289218, "PressureDrop");
}

// WetFrictionF is raised to 1.4 f only when 1.3 f exceeds it; it never falls.
TEST_F(PressureDropCoil, WetFrictionFactorIsOnlyRaised)
{
    const struct {
        double frictionF, wetFrictionF, wetDrop, drop;
    } calls[] = {
        {0.03, 0.041999999999999996, 44.613081057036375, 84.397150084065899},
        {0.031, 0.041999999999999996, 44.613081057036375, 85.367066648392665}, // 1.3 f < 0.042 < 1.4 f: kept
        {0.035, 0.049000000000000002, 49.938113174908899, 93.773010205891438},
        {0.01, 0.049000000000000002, 49.938113174908899, 69.525096097721942}, // a smaller f: kept
    };
    air.InletDewPoint = 14;
    SetWetSplit();
    for (const auto& c : calls) {
        SCOPED_TRACE(c.frictionF);
        air.FrictionF = c.frictionF;
        AirPressureDrop(fluid, air, coil);
        ExpectRel(air.WetFrictionF, c.wetFrictionF, "WetFrictionF");
        ExpectRel(air.WetPressureDrop, c.wetDrop, "WetPressureDrop");
        ExpectRel(air.PressureDrop, c.drop, "PressureDrop");
    }
}

} // namespace
