// No fluid heats air it is not warmer than, and no refrigerant cools air it is
// not colder than: blend evaporators whose air enters inside the glide, condensers
// whose pressure drop takes the condensing temperature below the entering air,
// vapour that never condenses, and condensers whose air enters warmer than the
// refrigerant condenses.
#include "coilrate.h"
#include "plausible_coils.h"
#include "prop.h"
#include "records.h"
#include "sample_coils.h"

#include <gtest/gtest.h>

#include <cmath>

// R-407c at 500 kPa bubbles at -3.9 and is dew-point vapour at 2.4 degC. With
// 25 % vapour at the inlet and the air entering at -3.5 to 2 degC, half of these
// ratings of the sample evaporator faulted (the refrigerant was taken at the
// middle of its whole glide, warmer than the air) and others cooled the air
// below the refrigerant. Each now rates: the air leaves between the refrigerant
// (its bubble point at the inlet) and its own entering temperature, and the
// refrigerant leaves colder than the air entered.
TEST(BlendEvaporatorInsideItsGlide, RatesWithTheAirBetweenTheRefrigerantAndItsInlet)
{
    for (int a = 0; a <= 11; ++a) {
        for (int m = 1; m <= 10; ++m) {
            const double air = -3.5 + 0.5 * a;
            const double flow = 0.02 * m;
            SCOPED_TRACE(testing::Message() << "air " << air << " degC, " << flow << " kg/s");
            samples::R410aEvaporator();
            FluidRec.FluidIndex = 5;
            FluidRec.InletPressure = 0.5e6;
            FluidRec.InletQuality = 0.25;
            FluidRec.MassFlow = flow;
            AirRec.InletDryBulb = air;
            AirRec.InletWetBulb = air - 0.5;
            ASSERT_EQ(plausible::Rate(), plausible::TOutcome::Rated);
            const double bubble = RefTbubble(FluidRec, 0.5e6);
            EXPECT_NEAR(FluidRec.InletTemp, bubble, 1e-9);
            EXPECT_GE(AirRec.OutletDryBulb, bubble);
            EXPECT_LE(AirRec.OutletDryBulb, air);
            EXPECT_LT(FluidRec.OutletTemp, air);
            EXPECT_GE(AirRec.TotalLoad, 0);
            EXPECT_TRUE(std::isfinite(AirRec.TotalLoad));
        }
    }
}

// Condensers of the wide draw (seed 777) whose fluid was reported leaving colder
// than the air entered:
// - R-134a losing 670 of 1001 kPa: condensing at 39.4 degC at the inlet, 3.5 at
//   the outlet, the air entering at 34.4; it left two-phase at 3.8 degC;
// - R-134a vapour that never condenses, 5 K of condensing temperature lost on
//   the way: it "left" at 31.8 degC with the air entering at 35.4;
// - R-407c with the air inside its glide (33.0 degC; dew point 35.5 at the inlet,
//   33.7 at the outlet): it left two-phase at 32.97 degC.
// The fluid now leaves no colder than the air; the first two are noted as a
// condensing drop down to the air (error 415 of the run), the third is not: its
// condensing stops where its glide meets the air, its quality rising to match.
TEST(CondensingFluidAgainstTheAir, NeverLeavesColderThanTheAirEntered)
{
    struct Case {
        int index;
        const char* what;
        bool belowAir;
    };
    const Case cases[] = {{6857, "R-134a, 670 of 1001 kPa lost", true},
                          {6100, "R-134a vapour, never condensing", true},
                          {6064, "R-407c, air inside the glide", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plausible::DrawnCoil(777, plausible::TKind::Condenser, c.index, true);
        ASSERT_EQ(plausible::Rate(), plausible::TOutcome::Rated);
        const TFluidRec& f = FluidRec;
        EXPECT_GE(f.OutletTemp, AirRec.InletDryBulb);
        EXPECT_EQ(CondenserDrop.BelowAir, c.belowAir);
        const bool blend = f.FluidIndex == 5 || f.FluidIndex == 7;
        const double outlet = f.InletPressure - f.PressureDrop;
        EXPECT_EQ(CondenserDrop.SatTempIn, blend ? RefTdew(f, f.InletPressure) : RefTsat(f, f.InletPressure));
        EXPECT_NEAR(CondenserDrop.SatTempOut, blend ? RefTdew(f, outlet) : RefTsat(f, outlet), 1e-9);
        EXPECT_EQ(CondenserDrop.SatTempFall, CondenserDrop.SatTempIn - CondenserDrop.SatTempOut);
        EXPECT_EQ(CondenserDrop.SatTempOut <= AirRec.InletDryBulb, c.belowAir);
        if (f.OutletQuality >= 1 || !c.belowAir) {
            // Condensing stopped where the glide meets the air: what the air took
            // is what the fluid gave up between the states it is reported in.
            EXPECT_NEAR(AirRec.TotalLoad, plausible::CondensingSideDuty(), 0.01 * AirRec.TotalLoad);
        }
        if (!c.belowAir) {
            // Leaving inside the glide at the air's temperature.
            EXPECT_GT(f.OutletQuality, 0);
            EXPECT_LT(f.OutletQuality, 1);
            EXPECT_NEAR(f.OutletTemp, AirRec.InletDryBulb, 1e-9);
        }
    }
}

// R-22 vapour at 40 degC and 1.2 MPa (condensing at 30.25 degC) with the air
// entering at 45 degC: nothing can condense. Before, the vapour was reported
// leaving at 40 degC, 5 K below the air it met (and the run blamed the flow,
// 103). Now it leaves at the
// air's temperature, gives up nothing, and the rating notes the condensing
// temperature not above the air (the run refuses such a coil before rating it).
TEST(CondensingFluidAgainstTheAir, AirWarmerThanTheCondensingTemperature)
{
    samples::R22Condenser();
    FluidRec.InletPressure = 1.2e6;
    FluidRec.InletTemp = 40;
    AirRec.InletDryBulb = 45;
    AirRec.InletWetBulb = 30;
    ASSERT_EQ(plausible::Rate(), plausible::TOutcome::Rated);
    EXPECT_TRUE(CondenserDrop.BelowAir);
    EXPECT_NEAR(CondenserDrop.SatTempIn, 30.25, 0.01);
    EXPECT_GE(FluidRec.OutletTemp, 45);
    EXPECT_NEAR(AirRec.OutletDryBulb, 45, AirRec.Tolerance);
    EXPECT_NEAR(AirRec.TotalLoad, 0, 1e-6);
}

// R-22 vapour entering at 77.4 degC and 1.2 MPa (condensing at 30.25 degC) over
// air entering at 39.8 degC: it can not condense. Its vapour gives up what cools it
// towards the air, counted over the vapour's own specific heat, and never leaves
// colder than the air.
TEST(CondensingFluidAgainstTheAir, VapourThatCanNotCondenseStopsAtTheAir)
{
    for (const double flow : {0.02, 0.05, 0.2}) {
        SCOPED_TRACE(flow);
        samples::R22Condenser();
        FluidRec.InletPressure = 1.2e6;
        FluidRec.InletTemp = 77.4;
        FluidRec.MassFlow = flow;
        AirRec.InletDryBulb = 39.8;
        AirRec.InletWetBulb = 25;
        ASSERT_EQ(plausible::Rate(), plausible::TOutcome::Rated);
        EXPECT_GE(FluidRec.OutletQuality, 1);
        EXPECT_GE(FluidRec.OutletTemp, AirRec.InletDryBulb - 1e-9);
        EXPECT_LE(FluidRec.OutletTemp, FluidRec.InletTemp);
        EXPECT_GT(AirRec.TotalLoad, 0);
        EXPECT_NEAR(AirRec.TotalLoad, plausible::CondensingSideDuty(), 0.01 * AirRec.TotalLoad);
    }
}

// The sample condenser loses a few hundred pascals: a fall of hundredths of a
// kelvin, far above the air. Each rating judges its own drop: an evaporator rated
// next leaves nothing of it.
TEST(CondenserDrop, SampleCondenserAndEachRatingItsOwn)
{
    samples::R22Condenser();
    ASSERT_EQ(RateCoil(), 0);
    EXPECT_FALSE(CondenserDrop.BelowAir);
    EXPECT_GT(CondenserDrop.SatTempFall, 0);
    EXPECT_LT(CondenserDrop.SatTempFall, 0.1);
    EXPECT_NEAR(CondenserDrop.SatTempIn, RefTsat(FluidRec, 1.9e6), 1e-9);

    samples::R410aEvaporator();
    ASSERT_EQ(RateCoil(), 0);
    EXPECT_FALSE(CondenserDrop.BelowAir);
    EXPECT_EQ(CondenserDrop.SatTempIn, 0);
    EXPECT_EQ(CondenserDrop.SatTempFall, 0);
}
