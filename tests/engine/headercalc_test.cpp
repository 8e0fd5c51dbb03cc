#include "headercalc.h"

#include <gtest/gtest.h>

#include <cfenv>

#include <cmath>
#include <limits>

namespace {

// Inner diameters of sizes 0..16, m.
constexpr double InnerDia[17] = {
    0.007996, 0.010922, 0.01386, 0.01696, 0.02002, 0.02606, 0.0321, 0.03826, 0.05044,
    0.06264, 0.07482, 0.08702, 0.09942, 0.121, 0.1464, 0.1718, 0.1972,
};
// Outer diameters of sizes 0..16, m.
constexpr double OuterDia[17] = {
    0.00952, 0.0127, 0.0159, 0.0191, 0.0223, 0.0286, 0.0349, 0.0413, 0.054,
    0.0667, 0.0794, 0.0921, 0.105, 0.127, 0.1524, 0.1778, 0.2032,
};

TEST(TubeInnerDia, AllSizes)
{
    for (int i = 0; i < 17; ++i)
        EXPECT_NEAR(TubeInnerDia(i), InnerDia[i], 1e-15) << "size " << i;
}

struct SizeCase {
    double required;
    int size;
    const char* what;
};

TEST(NearestPipeSize, PicksTheNearestSize)
{
    const SizeCase cases[] = {
        {0.0, 1, "nothing required"},
        {0.005, 1, "below size 0"},
        {InnerDia[0], 1, "exactly size 0"},
        {0.0109219, 1, "just below size 1"},
        {InnerDia[1], 1, "exactly size 1"},
        {0.0120, 1, "nearer size 1"},
        {0.0130, 2, "nearer size 2"},
        {0.0330, 6, "just above size 6"},
        {0.0370, 7, "just below size 7"},
        {0.175, 15, "nearer size 15"},
        {0.19, 16, "nearer size 16"},
        {InnerDia[16], 16, "exactly the top size"},
        {0.5, 16, "beyond the top size"},
    };
    for (const auto& c : cases) {
        double D = c.required;
        const double od = NearestPipeSize(D);
        EXPECT_NEAR(od, OuterDia[c.size], 1e-15) << c.what;
        EXPECT_EQ(D, TubeInnerDia(c.size)) << c.what;
    }
}

TEST(NearestPipeSize, HalfwayTakesTheLargerSize)
{
    // Pairs whose midpoint is exactly halfway in floating point.
    for (int upper : {2, 4, 5, 9, 11, 13, 16}) {
        const double lo = TubeInnerDia(upper - 1);
        const double hi = TubeInnerDia(upper);
        double D = (lo + hi) / 2;
        ASSERT_EQ(D - lo, hi - D) << upper;
        EXPECT_NEAR(NearestPipeSize(D), OuterDia[upper], 1e-15) << upper;
        EXPECT_EQ(D, hi);
        // A hair below halfway goes down.
        double below = std::nextafter((lo + hi) / 2, 0.0);
        EXPECT_NEAR(NearestPipeSize(below), OuterDia[upper - 1], 1e-15) << upper;
    }
}

TEST(NearestPipeSize, NaNIsNotSized)
{
    double D = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(NearestPipeSize(D)));
    EXPECT_TRUE(std::isnan(D));
}

class HeaderSizingTest : public ::testing::Test {
protected:
    TFluidRec fluid{};
    TAirRec air{};
    TCoilRec coil{};

    void Size() { HeaderSizing(fluid, air, coil); }
};

TEST_F(HeaderSizingTest, WaterHeadersFollowTheFlowArea)
{
    fluid.FluidIndex = 1;
    fluid.TwoPhase = 0.0;
    fluid.MassFlow = 5.0;  // not used for a single-phase fluid
    const struct {
        double flowArea;
        int size;
    } cases[] = {{0.0005, 3}, {0.001, 5}, {0.002, 7}};
    for (const auto& c : cases) {
        coil.FlowArea = c.flowArea;
        Size();
        EXPECT_NEAR(coil.InletHeaderDia, OuterDia[c.size], 1e-15) << c.flowArea;
        EXPECT_EQ(coil.OutletHeaderDia, coil.InletHeaderDia) << c.flowArea;
    }
}

TEST_F(HeaderSizingTest, SteamCoilVapourInCondensateOut)
{
    // 0.05 kg/s of steam at 100 degC: the vapour inlet at 70 m/s needs 39.3 mm
    // (size 7), the condensate outlet at 0.163 m/s 20.2 mm (size 4).
    fluid.FluidIndex = 3;
    fluid.TwoPhase = 1.0;
    fluid.Direction = 1.0;
    fluid.SatTemp = 100.0;
    fluid.MassFlow = 0.05;
    coil.FlowArea = 0.002;
    Size();
    EXPECT_NEAR(coil.InletHeaderDia, OuterDia[7], 1e-15);
    EXPECT_NEAR(coil.OutletHeaderDia, OuterDia[4], 1e-15);
}

TEST_F(HeaderSizingTest, CondenserVapourInLiquidOut)
{
    // 0.15 kg/s of R-22 at 45 degC: vapour at 7 m/s needs 18.9 mm (size 4; at
    // 8.75 m/s it would be size 3), liquid at 0.57 m/s 17.4 mm (size 3).
    fluid.FluidIndex = 4;
    fluid.TwoPhase = 1.0;
    fluid.Direction = 1.0;
    fluid.SatTemp = 45.0;
    fluid.MassFlow = 0.15;
    coil.FlowArea = 0.002;
    Size();
    EXPECT_NEAR(coil.InletHeaderDia, OuterDia[4], 1e-15);
    EXPECT_NEAR(coil.OutletHeaderDia, OuterDia[3], 1e-15);
}

TEST_F(HeaderSizingTest, EvaporatorLiquidInVapourOut)
{
    // 0.1 kg/s of R-22 at 5 degC: liquid at 0.57 m/s needs 13.3 mm (size 2),
    // vapour at 8.75 m/s 24.4 mm (size 5).
    fluid.FluidIndex = 4;
    fluid.TwoPhase = 1.0;
    fluid.Direction = -1.0;
    fluid.SatTemp = 5.0;
    fluid.MassFlow = 0.1;
    coil.FlowArea = 0.002;
    Size();
    EXPECT_NEAR(coil.InletHeaderDia, OuterDia[2], 1e-15);
    EXPECT_NEAR(coil.OutletHeaderDia, OuterDia[5], 1e-15);
}

TEST_F(HeaderSizingTest, NoPositiveDensityRaisesAFault)
{
    // Steam at 0 degC: the vapour density fit is negative there, so the vapour
    // inlet cannot be sized; the root raises the invalid-operation flag that the
    // rating turns into a fault. The condensate outlet is sized as usual (size 4).
    fluid.FluidIndex = 3;
    fluid.TwoPhase = 1.0;
    fluid.Direction = 1.0;
    fluid.SatTemp = 0.0;
    fluid.MassFlow = 0.05;
    std::feclearexcept(FE_ALL_EXCEPT);
    Size();
    EXPECT_TRUE(std::fetestexcept(FE_INVALID));
    EXPECT_NEAR(coil.OutletHeaderDia, OuterDia[4], 1e-15);
}

} // namespace
