#include "airside.h"
#include "coilrate.h"
#include "fin_example_coil.h"
#include "finenvelope.h"
#include "finsurface.h"
#include "h_wavy.h"
#include "records.h"
#include "sample_coils.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace {

using namespace fincoils;

constexpr double Pi = 3.141592653589793;

// Equal to the published value to its 4 significant digits (half a unit of the 4th).
void ExpectSig4(double actual, double published, const char* what)
{
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(published))) - 3);
    EXPECT_NEAR(actual, published, 0.5 * unit) << what;
}

// Equal to a value worked out independently at full precision.
void ExpectRel(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, 1e-9 * std::fabs(expected)) << what;
}

TFinJF JFOf(int code, const TAirRec& air, const TCoilRec& coil)
{
    switch (code) {
    case 1: return PlainFinJF(air, coil);
    case 3: return SmoothWavyFinJF(air, coil);
    case 4: return LouverFinJF(air, coil);
    case 5: return ConvexLouverFinJF(air, coil);
    case 6: return SlitFinJF(air, coil);
    case 7: return SuperSlitFinJF(air, coil);
    default: ADD_FAILURE() << "no fin code " << code; return {};
    }
}

constexpr int FaultFlags = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

// Collar-diameter geometry of the worked examples: flat fins and the wave.
TEST(FinGeometry, WorkedExampleCell)
{
    const TCoilRec c = ExampleCoil(3);
    const TFinGeometry flat = FinGeometry(c, 1.0);
    ExpectSig4(flat.Dc * 1000, 9.755, "Dc mm");
    ExpectSig4(flat.Fp * 1000, 1.814, "Fp mm");
    ExpectSig4(flat.Fs * 1000, 1.699, "Fs mm");
    ExpectSig4(flat.Pl * 1000, 22.0, "Pl mm");
    ExpectSig4(flat.Sigma, 0.5769, "sigma");
    ExpectSig4(flat.AoAt, 18.79, "Ao/At flat");
    ExpectSig4(flat.Dh * 1000, 2.293, "Dh flat mm");

    const double sec = std::sqrt(5.5 * 5.5 + 1.2 * 1.2) / 5.5;
    const TFinGeometry wavy = FinGeometry(c, sec);
    ExpectSig4(wavy.Sigma, 0.5769, "sigma wavy");
    ExpectSig4(wavy.AoAt, 19.28, "Ao/At wavy");
    ExpectSig4(wavy.Dh * 1000, 2.236, "Dh wavy mm");

    // One row: the fin is the entered 22 mm deep, not one transverse pitch.
    const TFinGeometry oneRow = FinGeometry(ExampleCoil(1), 1.0);
    ExpectRel(oneRow.Pl, 0.022, "Pl of one row");
    ExpectRel(oneRow.AoAt, 2 * (0.022 * 0.0254 - Pi * flat.Dc * flat.Dc / 4) / (Pi * 0.009525 * flat.Fp)
                               + flat.Dc * flat.Fs / (0.009525 * flat.Fp),
              "Ao/At of one row");
}

// The published j and f of every fin type in both regimes, and what the air side
// takes through the seam (fin code -> correlation -> ColburnJ, FrictionF): the
// fit's own f, and its j held to what more surface and more air can do. Where
// the fit keeps those trends (ten of the twelve) the seam's j is the fit's own;
// the slit and super slit fits rise with Re up to their switch at 700 on this
// geometry, and the seam holds them there. Before the hold the seam gave the
// fit's own j, 0.02762 and 0.02789.
TEST(FinSurface, WorkedExamplesThroughTheSeam)
{
    const struct {
        int code;
        const char* fin;
        double re, j, f;
        double seamJ; // 0: the fit's own j
    } cases[] = {
        {1, "plain", 500, 0.02576, 0.1045, 0},
        {1, "plain", 2000, 0.01236, 0.04338, 0},
        {4, "louver Lp 2.4 Lh 1.0", 500, 0.03384, 0.1779, 0},
        {4, "louver", 2000, 0.02354, 0.07899, 0},
        // The lower fit's value just below Re 700: 0.0288646.
        {6, "slit Ss 2.2 Sh 1.0 Sn 6", 500, 0.02762, 0.1346, 0.02886},
        {6, "slit", 2000, 0.01552, 0.05277, 0},
        {3, "smooth wavy", 500, 0.02883, 0.1124, 0},
        {3, "smooth wavy", 2000, 0.01601, 0.06605, 0},
        {5, "convex louver", 500, 0.03837, 0.1781, 0},
        {5, "convex louver", 2000, 0.02068, 0.07527, 0},
        // The upper fit's value at Re 700, above its step.
        {7, "super slit Ss 1.6 Sh 1.0 Sn 6", 500, 0.02789, 0.1311, 0.03267},
        {7, "super slit", 2000, 0.01992, 0.05138, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fin << ", Re " << c.re);
        TCoilRec coil = ExampleCoil(3);
        SetExampleFin(coil, c.code);
        TAirRec air = AirAt(c.re, 1);
        ExpectSig4(JFOf(c.code, air, coil).J, c.j, "the fit's own j");
        air.ColburnJ = 0.01;
        air.FrictionF = 0;
        FinSurfaceCorrelation(air, coil, c.code);
        if (c.seamJ == 0) {
            EXPECT_EQ(air.ColburnJ, JFOf(c.code, air, coil).J) << "the fit's own j, exactly";
        }
        ExpectSig4(air.ColburnJ, c.seamJ == 0 ? c.j : c.seamJ, "j through the seam");
        ExpectSig4(air.FrictionF, c.f, "f");
    }
}

// Branches the worked examples do not reach: one row and two rows of the plain
// and louver fits, the slit fit's row/Reynolds regimes, the convex louver's
// friction regimes, and the blend of the louver j. Values worked out
// independently from the same fits.
TEST(FinSurface, BranchesAndRegimes)
{
    const struct {
        int code;
        const char* branch;
        double rows, re, j, f;
    } cases[] = {
        {1, "plain one-row j", 1, 500, 0.033493856525946566, 0.10125475102379856},
        {1, "plain one-row j", 1, 2000, 0.0134980308935771, 0.04174731824022902},
        {1, "plain multi-row j", 2, 500, 0.030344976076745613, 0.1036679490063326},
        {1, "plain multi-row j", 2, 2000, 0.012988600900090418, 0.04296744069714719},
        {4, "louver low-Re j, one-row f", 1, 500, 0.05172981067369118, 0.23301168393631105},
        {4, "louver high-Re j, two rows", 2, 2000, 0.023749519247002176, 0.07946542352300019},
        {4, "louver at 900: low-Re fit alone", 3, 900, 0.02779547378913453, 0.12019539932856303},
        {4, "louver at 1000: mean of the fits", 3, 1000, (0.026518013606418256 + 0.03070567036105241) / 2,
         0.11299309017958638},
        {4, "louver at 1100: high-Re fit alone", 3, 1100, 0.029781692960398932, 0.10705021682935209},
        {6, "slit two rows: upper fit below 700", 2, 500, 0.03341511213796886, 0.13490212292810014},
        {6, "slit four rows just below 700: lower fit", 4, 699.999, 0.021457526386478333, 0.09958903314585528},
        {6, "slit four rows at 700: upper fit", 4, 700, 0.021597250255826785, 0.09958892018900846},
        {6, "slit three rows at 700: upper fit", 3, 700, 0.025462674486411506, 0.10293758661483057},
        {6, "slit one row: no row factor in f", 1, 1500, 0.019805795193980482, 0.07037893078674291},
        {5, "convex louver f below 1000", 3, 999.999, 0.028169390968915586, 0.11102577429755736},
        {5, "convex louver f from 1000", 3, 1000, 0.028169378413676147, 0.10994628601567466},
        {3, "smooth wavy j continued below Re_i", 3, 200, -1, 0.17124101856686047},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.branch << ", " << c.rows << " rows, Re " << c.re);
        TCoilRec coil = ExampleCoil(c.rows);
        SetExampleFin(coil, c.code);
        const TFinJF jf = JFOf(c.code, AirAt(c.re, 1), coil);
        if (c.j > 0)
            ExpectRel(jf.J, c.j, "j");
        ExpectRel(jf.F, c.f, "f");
        EXPECT_TRUE(jf.HasF);
    }

    // The published meeting points: slit j at Re 700 for four rows, convex louver f at Re 1000.
    TCoilRec slit = ExampleCoil(4);
    SetExampleFin(slit, 6);
    ExpectSig4(SlitFinJF(AirAt(699.999, 0), slit).J, 0.02146, "slit lower fit at 700");
    ExpectSig4(SlitFinJF(AirAt(700, 0), slit).J, 0.02160, "slit upper fit at 700");
    TCoilRec convex = ExampleCoil(3);
    ExpectSig4(ConvexLouverFinJF(AirAt(999.999, 1), convex).F, 0.1110, "convex f below 1000");
    ExpectSig4(ConvexLouverFinJF(AirAt(1000, 1), convex).F, 0.1099, "convex f at 1000");
}

// The louver's two j fits are 16 % apart at Re 1000 (three rows); the blend
// leaves neither a step nor a kink at 900 or 1100.
TEST(FinSurface, LouverJHasNoStepAtTheBlendEnds)
{
    for (double rows : {1.0, 2.0, 3.0, 6.0}) {
        TCoilRec coil = ExampleCoil(rows);
        SetExampleFin(coil, 4);
        for (double edge : {900.0, 1100.0}) {
            SCOPED_TRACE(testing::Message() << rows << " rows, Re " << edge);
            const double below = LouverFinJF(AirAt(edge - 0.001, 0), coil).J;
            const double at = LouverFinJF(AirAt(edge, 0), coil).J;
            const double above = LouverFinJF(AirAt(edge + 0.001, 0), coil).J;
            EXPECT_LT(std::fabs(above - below), 1e-4 * at) << "step";
            EXPECT_LT(std::fabs((above - at) - (at - below)), 1e-3 * std::fabs(at - below)) << "kink";
        }
    }
    TCoilRec coil = ExampleCoil(3);
    SetExampleFin(coil, 4);
    EXPECT_GT(LouverFinJF(AirAt(1000.001, 0), coil).J / LouverFinJF(AirAt(999.999, 0), coil).J, 0.9999)
        << "no step at 1000 either";
}

// Smooth wavy j is continued along its tangent below Re_i = 2 e^(2.921/sigma),
// where the fit itself would climb without bound.
TEST(FinSurface, SmoothWavyJContinuesSmoothlyBelowItsLowReynoldsLimit)
{
    const TCoilRec coil = ExampleCoil(3);
    const double sigma = FinGeometry(coil, 1.0).Sigma;
    const double reI = 2 * std::exp(2.921 / sigma);
    ASSERT_NEAR(reI, 316.2, 0.1);
    const double jI = 1.201 / std::pow(sigma * std::log(reI), 2.921);

    ExpectRel(SmoothWavyFinJF(AirAt(reI, 0), coil).J, jI, "j at Re_i");
    const double below = SmoothWavyFinJF(AirAt(reI - 0.01, 0), coil).J;
    const double above = SmoothWavyFinJF(AirAt(reI + 0.01, 0), coil).J;
    EXPECT_NEAR(below - jI, jI - above, 1e-9 * jI) << "same slope on both sides";
    // Tangent: j = jI (1 + 2.921 (Re_i - Re) / (Re_i ln Re_i)).
    ExpectRel(SmoothWavyFinJF(AirAt(200, 0), coil).J, jI * (1 + 2.921 * (reI - 200) / (reI * std::log(reI))),
              "j at Re 200");
    EXPECT_LT(SmoothWavyFinJF(AirAt(200, 0), coil).J, 1.201 / std::pow(sigma * std::log(200.0), 2.921));
}

// A slit as broad as it is high (q = 1) and a one-row slit coil are poles of
// the published exponents; f stays finite, raises no floating-point fault
// (which would fail the rating) and is continuous in q.
TEST(FinSurface, SlitFitHasNoFaultAtItsPoles)
{
    for (double rows : {1.0, 3.0}) {
        SCOPED_TRACE(testing::Message() << rows << " rows");
        TCoilRec coil = ExampleCoil(rows);
        SetSlits(coil, 6, 0.0015, 0.0015);
        std::feclearexcept(FE_ALL_EXCEPT);
        const TFinJF atOne = SlitFinJF(AirAt(1500, 1), coil);
        EXPECT_EQ(std::fetestexcept(FaultFlags), 0);
        EXPECT_TRUE(std::isfinite(atOne.J));
        EXPECT_TRUE(std::isfinite(atOne.F));
        for (double q : {0.999999, 1.000001}) {
            SetSlits(coil, 6, 0.0015 * q, 0.0015);
            const TFinJF near = SlitFinJF(AirAt(1500, 1), coil);
            EXPECT_NEAR(near.F, atOne.F, 1e-5 * atOne.F) << "q " << q;
            EXPECT_NEAR(near.J, atOne.J, 1e-5 * atOne.J) << "q " << q;
        }
    }
    // Every fin type at the bottom of the Reynolds range: no fault, finite factors.
    for (int code : {1, 3, 4, 5, 6, 7}) {
        for (double rows : {1.0, 2.0, 4.0}) {
            for (double re : {1.0, 30.0, 60.0, 150.0}) {
                SCOPED_TRACE(testing::Message() << "code " << code << ", " << rows << " rows, Re " << re);
                TCoilRec coil = ExampleCoil(rows);
                SetExampleFin(coil, code);
                std::feclearexcept(FE_ALL_EXCEPT);
                const TFinJF jf = JFOf(code, AirAt(re, 1), coil);
                EXPECT_EQ(std::fetestexcept(FaultFlags), 0);
                EXPECT_GT(jf.J, 0);
                EXPECT_GT(jf.F, 0);
                EXPECT_TRUE(std::isfinite(jf.J) && std::isfinite(jf.F));
            }
        }
    }
}

// The super slit uses the slit fit on its own strips, with the strip count held
// to 3..7 and breadth/height to the slit data (0.5 .. 2.2/0.99).
TEST(FinSurface, SuperSlitIsTheSlitFitWithinTheSlitData)
{
    const struct {
        double count, breadth, height;        // as entered
        double heldCount, heldBreadth, heldHeight; // the slit fin that gives the same j, f
    } cases[] = {
        {5, 0.0014, 0.001, 5, 0.0014, 0.001},
        {10, 0.0014, 0.001, 7, 0.0014, 0.001},
        {2, 0.0014, 0.001, 3, 0.0014, 0.001},
        {6, 0.0030, 0.001, 6, 0.0022, 0.00099},
        {6, 0.0004, 0.001, 6, 0.0010, 0.002},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " strips " << c.breadth << " x " << c.height);
        for (double re : {500.0, 2000.0}) {
            TCoilRec superSlit = ExampleCoil(3);
            SetSlits(superSlit, c.count, c.breadth, c.height);
            TCoilRec slit = ExampleCoil(3);
            SetSlits(slit, c.heldCount, c.heldBreadth, c.heldHeight);
            const TFinJF s = SuperSlitFinJF(AirAt(re, 1), superSlit);
            const TFinJF ref = SlitFinJF(AirAt(re, 1), slit);
            ExpectRel(s.J, ref.J, "j");
            ExpectRel(s.F, ref.F, "f");
        }
    }
}

// Convex louver: the fin sheet enlargement from the louver angle when given,
// otherwise from the wave; an angle of atan(Pd/Xf) is the worked example's wave.
TEST(FinSurface, ConvexLouverEnlargementFromAngleOrWave)
{
    TCoilRec coil = ExampleCoil(3);
    coil.WaveLength = 0.004; // a different wave, overridden by the angle
    coil.WaveHeight = 0.0005;
    coil.LouverAngle = std::atan(1.2 / 5.5) * 180 / Pi;
    const TFinJF jf = ConvexLouverFinJF(AirAt(500, 1), coil);
    ExpectSig4(jf.J, 0.03837, "j");
    ExpectSig4(jf.F, 0.1781, "f");

    coil.LouverAngle = 0; // no angle: the wave 4 x 0.5 mm
    const double sec = std::sqrt(4.0 * 4.0 + 0.5 * 0.5) / 4.0;
    const TFinGeometry g = FinGeometry(coil, sec);
    const double fpDc = g.Fp / g.Dc;
    const double j = 16.06 * std::pow(500.0, -1.02 * fpDc - 0.256) * std::pow(g.AoAt, -0.601)
                   * std::pow(3.0, -0.069) * std::pow(fpDc, 0.84);
    ExpectRel(ConvexLouverFinJF(AirAt(500, 1), coil).J, j, "j from the wave");
}

// Every fin code sets j on each evaluation and f only on the final one; code 2
// is still the herringbone fit; codes outside 1..7 touch nothing.
TEST(FinSurface, FrictionFactorOnlyOnTheFinalEvaluation)
{
    // A rated herringbone coil provides every derived field HWavyF needs.
    samples::HotWater();
    ASSERT_EQ(RateCoil(), 0);
    const TCoilRec rated = CoilRec;
    const double re = AirRec.ReDc;

    for (int code = 0; code <= 8; ++code) {
        SCOPED_TRACE(testing::Message() << "code " << code);
        TCoilRec coil = rated;
        SetExampleFin(coil, code);
        coil.FinType = code;
        TAirRec air = AirAt(re, 0);
        air.ColburnJ = 0.01;
        air.FrictionF = 0.5;
        FinSurfaceCorrelation(air, coil, code);
        if (code < 1 || code > 7) {
            EXPECT_EQ(air.ColburnJ, 0.01);
            EXPECT_EQ(air.FrictionF, 0.5);
            continue;
        }
        EXPECT_EQ(air.FrictionF, 0.5) << "not the final evaluation";
        // Code 2's j is the herringbone fit's own on this four-row coil.
        const double expectedJ = code == 2 ? HWavyJ(air, coil) : HeldFinJF(code, air, coil).J;
        EXPECT_EQ(air.ColburnJ, expectedJ);
        EXPECT_NE(air.ColburnJ, 0.01);
        EXPECT_FALSE(code != 2 && JFOf(code, air, coil).HasF);

        air.FinalPass = 1;
        air.ColburnJ = 0.01;
        FinSurfaceCorrelation(air, coil, code);
        EXPECT_EQ(air.ColburnJ, expectedJ);
        const double expectedF = code == 2 ? HWavyF(air, coil) : JFOf(code, air, coil).F; // the fit's own
        EXPECT_EQ(air.FrictionF, expectedF);
        EXPECT_GT(air.FrictionF, 0);
        EXPECT_NE(air.FrictionF, 0.5);
    }
}

// Fin dimensions of a realistic coil of each type, on the sample coils' tubes
// (12.7 mm on 25.4 x 22 mm).
void SetRealisticFin(int code)
{
    CoilRec.FinType = code;
    CoilRec.WaveLength = 0.005;
    CoilRec.WaveHeight = 0.001;
    CoilRec.LouverAngle = 0;
    switch (code) {
    case 4: SetLouver(CoilRec, 0.0024, 0.001); break;
    case 5: CoilRec.LouverAngle = 12; break;
    case 6: SetSlits(CoilRec, 6, 0.0022, 0.001); break;
    case 7: SetSlits(CoilRec, 7, 0.0014, 0.001); break;
    default: break;
    }
}

// A whole rating of a cooling (wet) and a heating (dry) coil with each fin type:
// finite, positive j, f, capacity and pressure drop, j the fin's fit held to
// physical trends and f the fit's own at the final state, and a denser fin pack gives a larger air
// pressure drop.
TEST(FinSurface, WholeRatingOfEveryFinType)
{
    for (void (*fill)() : {&samples::ChilledWater, &samples::HotWater}) {
        for (int code = 1; code <= 7; ++code) {
            double previousDrop = 0;
            for (double fpi : {8.0, 12.0, 16.0}) {
                SCOPED_TRACE(testing::Message() << (fill == &samples::ChilledWater ? "chilled water" : "hot water")
                                                << ", code " << code << ", " << fpi << " fins per inch");
                fill();
                SetRealisticFin(code);
                CoilRec.FinsPerInch = fpi;
                ASSERT_EQ(RateCoil(), 0);
                ASSERT_EQ(AirRec.FinalPass, 1);

                EXPECT_TRUE(std::isfinite(AirRec.ColburnJ));
                EXPECT_GT(AirRec.ColburnJ, 0.003);
                EXPECT_LT(AirRec.ColburnJ, 0.1);
                EXPECT_TRUE(std::isfinite(AirRec.FrictionF));
                EXPECT_GT(AirRec.FrictionF, 0.005);
                EXPECT_LT(AirRec.FrictionF, 0.5);
                EXPECT_TRUE(std::isfinite(AirRec.TotalLoad));
                EXPECT_GT(AirRec.TotalLoad, 1000);
                EXPECT_TRUE(std::isfinite(AirRec.PressureDrop));
                EXPECT_GT(AirRec.PressureDrop, 0);
                EXPECT_GT(AirRec.PressureDrop, previousDrop);
                previousDrop = AirRec.PressureDrop;

                // j held to physical trends, f the fit's own.
                EXPECT_EQ(AirRec.ColburnJ, HeldFinJF(code, AirRec, CoilRec).J);
                EXPECT_EQ(AirRec.FrictionF, FinFitJF(code, AirRec, CoilRec).F);
            }
        }
    }
}

} // namespace
