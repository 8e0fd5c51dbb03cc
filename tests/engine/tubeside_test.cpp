// Water inside the tubes: the heat-transfer coefficient after Gnielinski (VDI Heat
// Atlas 2013), the friction factor after Churchill (1977), return bends after
// Idelchik, and the water pressure drop of a rating.
#include "coilrate.h"
#include "prop.h"
#include "records.h"
#include "sample_coils.h"
#include "tubeside.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Hand values of the mean Nusselt number, Pr 7, d/L = 11.684 mm / 1 m:
//   laminar, Re Pr d/L = Gz: Nu = [3.66^3 + 0.7^3 + (1.615 Gz^(1/3) - 0.7)^3
//                                 + ((2/(1+22 Pr))^(1/6) Gz^(1/2))^3]^(1/3)
//     Re 1000: Gz = 81.79, Nu2 = 7.010, Nu3 = 4.380         -> 7.2727
//   turbulent, xi = (1.8 log10 Re - 1.5)^-2:
//     Nu = (xi/8) Re Pr / (1 + 12.7 sqrt(xi/8) (Pr^(2/3) - 1)) (1 + (d/L)^(2/3))
//     Re 20000: xi = 0.025667                                  -> 162.135
//   between, gamma = (Re - 2300) / 7700, Nu(2300) = 9.8931, Nu(10^4) = 91.501:
//     Re 3000: gamma = 0.0909                                 -> 17.312
//     Re 6000: gamma = 0.4805                                 -> 49.107
TEST(WaterSide, GnielinskiNusseltNumberByHand)
{
    const struct {
        double re, pr, dOverL, nusselt;
    } cases[] = {
        {1000, 7.0, 0.011684, 7.2726744091427},
        {3000, 7.0, 0.011684, 17.311954317569},
        {6000, 7.0, 0.011684, 49.107152673421},
        {20000, 7.0, 0.011684, 162.13499931573},
        // The check values of the formulation: Pr 8.6, 8.9 mm tube, 0.45 m pass.
        {2300, 8.6, 8.9 / 450, 13.034857672060},
        {10000, 8.6, 8.9 / 450, 100.90432049315},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(TubeNusselt(c.re, c.pr, c.dOverL), c.nusselt, 1e-10 * c.nusselt) << c.re;
}

TEST(WaterSide, NusseltNumberIsContinuousThroughTheTransition)
{
    for (double re : {2300.0, 10000.0}) {
        const double below = TubeNusselt(re * (1 - 1e-9), 7, 0.01);
        const double above = TubeNusselt(re * (1 + 1e-9), 7, 0.01);
        EXPECT_NEAR(below, above, 1e-6 * above) << re;
    }
}

TEST(WaterSide, ChurchillFrictionInEveryRegime)
{
    EXPECT_NEAR(ChurchillFriction(1000, 0), 64.0 / 1000, 1e-6);  // Hagen-Poiseuille
    EXPECT_NEAR(ChurchillFriction(500, 1e-4), 64.0 / 500, 1e-6);
    EXPECT_NEAR(ChurchillFriction(1e5, 0), 0.0180, 0.0003);       // smooth tube, Colebrook 0.0180
    EXPECT_NEAR(ChurchillFriction(1e6, 0.001), 0.0199, 0.0004);   // rough tube, Colebrook 0.0199
    // Roughness raises turbulent friction only.
    EXPECT_GT(ChurchillFriction(1e5, 1e-3), ChurchillFriction(1e5, 0));
}

// One circuit of four 1 m tubes of 11.684 mm bore, three return bends of
// 12.7 mm radius, water at 10 degC (nu 1.31742e-6 m2/s, rho 999.7 kg/m3) at 1 m/s:
//   Re = 8868.8, e/d = 1.284e-4, Churchill f_D = 0.032266
//   straight: f_D 4 / d rho v^2/2 = 0.032266 x 342.35 x 499.85 = 5521.4 Pa
//   bends (Idelchik): R/d = 1.0870, zeta = 1.4 x 0.21 / sqrt(1.0870)
//                     + 0.0175 x 180 x f_D x 1.0870 = 0.39247; 3 x 0.39247 x 499.85 = 588.5 Pa
TEST(WaterSide, PressureDropOfACircuitByHand)
{
    TFluidRec fluid{};
    TCoilRec coil{};
    fluid.MeanTemp = 10;
    fluid.Velocity = 1;
    fluid.TubesPerCircuit = 4;
    coil.InsideHydraulicDia = 0.011684;
    coil.TubeLength = 1;
    coil.TransPitch = 0.0254;
    EXPECT_NEAR(WaterPressureDrop(fluid, coil), 5521.4 + 588.5, 0.5);
}

TEST(WaterSide, RatingReportsTheWaterPressureDrop)
{
    // Water coils of 1 to 8 rows: the drop grows with the circuit length and the
    // flow, and is written where the result pages and the design search read it.
    double previous = 0;
    for (double rows : {1, 2, 4, 8}) {
        samples::ChilledWater();
        CoilRec.Rows = rows;
        ASSERT_EQ(RateCoil(), 0);
        EXPECT_GT(FluidRec.PressureDrop, previous) << rows;
        const double perTube = FluidRec.PressureDrop / rows;
        EXPECT_GT(perTube, 500) << rows; // about 1 kPa per metre of tube at 0.78 m/s
        EXPECT_LT(perTube, 1500) << rows;
        previous = FluidRec.PressureDrop;
    }
    samples::ChilledWater();
    FluidRec.MassFlow = 2;
    ASSERT_EQ(RateCoil(), 0);
    EXPECT_GT(FluidRec.PressureDrop, 3 * 3968.0 * 0.9);
}

} // namespace
