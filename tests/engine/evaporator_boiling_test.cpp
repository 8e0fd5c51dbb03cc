// A DX evaporator's boiling coefficient follows its refrigerant's flow: circuiting
// the same coil for a higher mass flux raises the coefficient and the capacity it
// can carry, and the coefficient a rating reports is Shah's mean for the state it
// reports. Before, the coefficient was 3000 W/(m2 K) whatever the flow, and
// circuiting moved only the pressure drop (R-22 below: 15,168, 15,262 and 15,348 W
// for 12, 6 and 3 circuits; R-407C 14,145 W for all three).
#include "coilrate.h"
#include "prop.h"
#include "q_calc.h"
#include "records.h"
#include "reference_boiling.h"
#include "sample_coils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double Pi = 3.141592653589793;

// The sample evaporator (12 x 4 tubes of 12.7 x 0.508 mm on 25.4 x 22 mm, 1 m,
// herringbone wavy fins, 14 per inch, 3000 m3/h of air at 26.7/19.4 degC), 20 %
// vapour entering, 0.09 kg/s, faceTubes tubes in face per circuit: 1 "Full"
// (12 circuits), 2 "Half" (6), 4 "Quarter" (3).
void SampleEvaporator(int fluidIndex, double pressure, double faceTubes, bool microfin = false)
{
    samples::Evaporator(fluidIndex, pressure, faceTubes, 0.09);
    if (microfin) {
        CoilRec.InsideTech = 1;
        CoilRec.MicrofinNo = 60;
        CoilRec.MicrofinHeight = 0.0002;
        CoilRec.MicrofinTwistAngle = 18 * Pi / 180;
        CoilRec.MicrofinAngle = 40 * Pi / 180;
        CoilRec.MicrofinTipWidth = 0.00005;
    }
}

// Shah's mean recomputed from what the rating reports: its mass flux in its tube,
// its qualities from inlet to outlet, the heat flux of its two-phase tube length
// (the evaporation duty over that length's inside area), the saturated liquid
// and vapour at the middle of its glide at the inlet pressure (a pure
// refrigerant's saturation temperature there) and the latent heat there; a
// microfin tube's raised by 1.3 x its inner perimeter over pi d.
double ReferenceCoefficient()
{
    const TFluidRec& f = FluidRec;
    const TCoilRec& c = CoilRec;
    double bubble = RefTsat(f, f.InletPressure), dew = bubble;
    if (f.FluidIndex == 5 || f.FluidIndex == 7) {
        bubble = RefTbubble(f, f.InletPressure);
        dew = RefTdew(f, f.InletPressure);
    }
    const double t = (bubble + dew) / 2;
    const reference::TSaturated s{RefRhoL(f, t), RefRhoV(f, t), RefMuL(f, t), RefKL(f, t), RefCpL(f, t),
                                  1000 * RefHfg(f, t)};
    const double d = c.TubeID;
    const double q = s.hfg * f.MassFlow * (f.OutletQuality - f.InletQuality) / (Pi * d * c.EvapTwoPhaseLength);
    const double h = reference::ShahMean(s, f.MassFlux, d, q, f.InletQuality, f.OutletQuality);
    return c.InsideTech == 1 ? h * 1.3 * c.InnerPerimeter / (Pi * d) : h;
}

// R-22 at 625 kPa, 0.11 kg/s: 12 circuits (86 kg/(m2 s), stratified) carry some
// 1330 W/(m2 K) and leave the refrigerant wet; 6 circuits some 2070, 3 some 3460.
// (At 0.09 kg/s all three now evaporate all their liquid, the first with 1 K of
// superheat: the six-circuit coil's better coefficient then buys it under 5 %.)
TEST(EvaporatorBoiling, CircuitingForAHigherMassFluxRaisesCoefficientAndCapacity)
{
    double capacity[3], coefficient[3], quality[3];
    const double faceTubes[] = {1, 2, 4};
    for (int i = 0; i < 3; ++i) {
        SampleEvaporator(4, 625000, faceTubes[i]);
        FluidRec.MassFlow = 0.11;
        ASSERT_EQ(RateCoil(), 0);
        ASSERT_TRUE(RatingConverged);
        capacity[i] = AirRec.TotalLoad;
        coefficient[i] = FluidRec.InsideHtc;
        quality[i] = FluidRec.OutletQuality;
    }
    EXPECT_LT(quality[0], 1);
    EXPECT_GE(quality[1], 1);
    EXPECT_GE(capacity[1], 1.05 * capacity[0]);
    EXPECT_GT(capacity[2], capacity[1]);
    EXPECT_GT(coefficient[1], coefficient[0]);
    EXPECT_GT(coefficient[2], coefficient[1]);
    EXPECT_NEAR(coefficient[0], 1330, 150); // the published forms at 86 kg/(m2 s)
}

TEST(EvaporatorBoiling, ReportedCoefficientIsShahsMeanForTheStateItReports)
{
    struct Case {
        const char* what;
        int fluidIndex;
        double pressure, faceTubes;
        bool microfin;
    };
    const Case cases[] = {
        {"R-22, 12 circuits, leaving wet", 4, 625000, 1, false},
        {"R-22, 6 circuits", 4, 625000, 2, false},
        {"R-22, 3 circuits", 4, 625000, 4, false},
        {"R-407C, 6 circuits, leaving wet", 5, 714153, 2, false},
        {"R-407C, 3 circuits", 5, 714153, 4, false},
        {"R-22, microfin, 12 circuits", 4, 625000, 1, true},
        {"R-410A, 12 circuits, leaving wet", 7, 1.0e6, 1, false},
        {"R-134a, 6 circuits", 6, 350000, 2, false},
    };
    bool wet = false, vapour = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SampleEvaporator(c.fluidIndex, c.pressure, c.faceTubes, c.microfin);
        ASSERT_EQ(RateCoil(), 0);
        ASSERT_TRUE(RatingConverged);
        const double expected = ReferenceCoefficient();
        EXPECT_NEAR(FluidRec.InsideHtc, expected, 0.02 * expected);
        (FluidRec.OutletQuality < 1 ? wet : vapour) = true;
    }
    EXPECT_TRUE(wet);
    EXPECT_TRUE(vapour);
}

// A two-phase length the iteration has not settled yet (none, or gone below zero
// under the damping of the first evaluations) would put the whole evaporation
// duty on no inside area: the heat flux is taken over at least a twentieth of
// the circuit, and the coefficient stays finite.
TEST(EvaporatorBoiling, UnsettledTwoPhaseLengthKeepsTheHeatFluxBounded)
{
    SampleEvaporator(4, 625000, 2);
    ASSERT_EQ(RateCoil(), 0);
    const double circuit = FluidRec.TubesPerCircuit * CoilRec.TubeLength;
    const TEvaporatingGlide glide = EvaporatingGlide(FluidRec);
    const double shortest = EvaporatingHtc(FluidRec, CoilRec, glide, 1.0, circuit / 20);
    ASSERT_TRUE(std::isfinite(shortest));
    for (double length : {0.0, -5.0, circuit / 40})
        EXPECT_EQ(EvaporatingHtc(FluidRec, CoilRec, glide, 1.0, length), shortest) << length;
    // Over the whole circuit the flux is lower, and so is the coefficient.
    EXPECT_LT(EvaporatingHtc(FluidRec, CoilRec, glide, 1.0, circuit), shortest);
}

} // namespace
