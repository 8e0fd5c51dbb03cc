// Whole ratings of cooling coils that condense moisture, of water coils whose
// inside coefficient follows the water flow, and the trends a coil engineer expects.
#include "airside.h"
#include "coilrate.h"
#include "prop.h"
#include "psycalc.h"
#include "records.h"
#include "sample_coils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

double RatedCapacity(const std::function<void()>& setUp)
{
    setUp();
    EXPECT_EQ(RateCoil(), 0);
    return AirRec.TotalLoad;
}

// A wet cooling coil: the air gives up heat and moisture and leaves no wetter than saturated.
void ExpectDehumidified()
{
    EXPECT_GT(AirRec.LatentLoad, 0);
    EXPECT_GE(AirRec.SensibleHeatRatio, 0.6);
    EXPECT_LE(AirRec.SensibleHeatRatio, 0.9);
    EXPECT_LT(AirRec.OutletHumRatio, AirRec.InletHumRatio);
    EXPECT_LE(RelHumFromHumRatio(AirRec.OutletDryBulb, AirRec.OutletHumRatio), 1.0 + 1e-9);
    EXPECT_NEAR(AirRec.CondensateFlow, AirRec.MassFlow * (AirRec.InletHumRatio - AirRec.OutletHumRatio), 1e-12);
    EXPECT_GT(AirRec.CondensateFlow, 0);
    // The total load is the air's enthalpy drop.
    const double dh = 1000 * (MoistAirEnthalpy(AirRec.InletDryBulb, AirRec.InletHumRatio)
                              - MoistAirEnthalpy(AirRec.OutletDryBulb, AirRec.OutletHumRatio));
    EXPECT_NEAR(AirRec.TotalLoad, AirRec.MassFlow * dh, 0.01 * AirRec.TotalLoad);
}

TEST(WetCoil, ChilledWaterCoilDehumidifies)
{
    samples::ChilledWater(); // 26.7 / 19.4 degC air, 7 degC water, 4 rows
    ASSERT_EQ(RateCoil(), 0);
    ExpectDehumidified();
    const double tm = (FluidRec.InletTemp + FluidRec.OutletTemp) / 2;
    const double qWater = FluidRec.MassFlow * WaterCp(tm) * (FluidRec.OutletTemp - FluidRec.InletTemp);
    const double dh = 1000 * (MoistAirEnthalpy(AirRec.InletDryBulb, AirRec.InletHumRatio)
                              - MoistAirEnthalpy(AirRec.OutletDryBulb, AirRec.OutletHumRatio));
    EXPECT_NEAR(qWater, AirRec.MassFlow * dh, 0.01 * qWater);
}

TEST(WetCoil, DxEvaporatorDehumidifies)
{
    samples::R410aEvaporator();
    ASSERT_EQ(RateCoil(), 0);
    ExpectDehumidified();
}

TEST(WetCoil, SurfaceAboveTheDewPointCondensesNothing)
{
    samples::ChilledWater();
    AirRec.InletWetBulb = 12; // dew point about 2 degC, below the 7 degC water
    ASSERT_EQ(RateCoil(), 0);
    EXPECT_LT(AirRec.InletDewPoint, FluidRec.InletTemp);
    EXPECT_EQ(AirRec.LatentLoad, 0);
    EXPECT_EQ(AirRec.CondensateFlow, 0);
    EXPECT_EQ(AirRec.OutletHumRatio, AirRec.InletHumRatio);
    EXPECT_DOUBLE_EQ(AirRec.SensibleHeatRatio, 1);
}

// Entering wet bulb swept at 26.7 degC dry bulb on the 4-row chilled-water coil:
// as the air gets wetter the coil condenses more, its capacity rises and its
// sensible heat ratio falls, with no step where the surface turns wet, and the
// leaving air stays below saturation, off the saturation line.
TEST(WetCoil, EnteringWetBulbSweep)
{
    double previousTotal = 0;
    double previousShr = 2;
    int wetCount = 0;
    for (double wetBulb = 14; wetBulb <= 22 + 1e-9; wetBulb += 0.25) {
        samples::ChilledWater();
        AirRec.InletWetBulb = wetBulb;
        ASSERT_EQ(RateCoil(), 0) << wetBulb;
        const TAirRec& a = AirRec;
        // Part of the surface below the entering dew point: the air leaves drier.
        // The coil finds its own dry/wet boundary: wet whenever the surface
        // temperature at the air outlet lies below the dew point, never while the
        // dew point lies below the water.
        const bool wet = a.WetArea > 0;
        wetCount += wet;
        if (a.InletDewPoint > a.SurfaceTempOut) {
            EXPECT_TRUE(wet) << wetBulb;
        }
        if (a.InletDewPoint < FluidRec.InletTemp) {
            EXPECT_FALSE(wet) << wetBulb;
        }
        EXPECT_EQ(a.LatentLoad > 0, wet) << wetBulb;
        EXPECT_NEAR(a.SensibleLoad + a.LatentLoad, a.TotalLoad, 1e-9 * a.TotalLoad) << wetBulb;
        EXPECT_GE(a.TotalLoad, previousTotal) << wetBulb;
        EXPECT_LE(a.SensibleHeatRatio, previousShr) << wetBulb;
        if (previousTotal > 0) {
            EXPECT_LT(a.TotalLoad - previousTotal, 0.03 * a.TotalLoad) << wetBulb << " no jump";
        }
        const double rh = RelHumFromHumRatio(a.OutletDryBulb, a.OutletHumRatio);
        EXPECT_LT(rh, 1) << wetBulb;
        EXPECT_DOUBLE_EQ(a.OutletRelHum, rh) << wetBulb << " the shown humidity is the computed one";
        if (wet) {
            EXPECT_GT(a.TotalLoad, previousTotal) << wetBulb;
            EXPECT_LT(a.SensibleHeatRatio, previousShr) << wetBulb;
            EXPECT_GT(a.BypassFactor, 0.01) << wetBulb;
            EXPECT_LT(a.BypassFactor, 1) << wetBulb;
            EXPECT_LT(a.ApparatusDewPoint, a.OutletDryBulb - 0.1) << wetBulb;
            EXPECT_GT(a.OutletDryBulb - a.OutletWetBulb, 0.1) << wetBulb;
        } else {
            EXPECT_EQ(a.SensibleHeatRatio, 1) << wetBulb;
        }
        previousTotal = a.TotalLoad;
        previousShr = a.SensibleHeatRatio;
    }
    EXPECT_GT(wetCount, 20);
}

// Dry and wet chilled-water and hot-water coils of 1 to 8 rows: the enthalpy
// change of the true dry-air flow (volume flow over the entering air's specific
// volume per kg of dry air), the water's m cp dT and the reported total agree.
TEST(WetCoil, AirAndWaterEnergyBalancesClose)
{
    struct Case {
        const char* what;
        void (*fill)();
        double wetBulb; // 0: the sample's own
    };
    const Case cases[] = {
        {"chilled water, dry", samples::ChilledWater, 12},
        {"chilled water, partly wet", samples::ChilledWater, 17},
        {"chilled water, wet", samples::ChilledWater, 0},
        {"chilled water, fully wet", samples::ChilledWater, 22},
        {"hot water", samples::HotWater, 0},
    };
    for (const auto& c : cases) {
        for (double rows : {1, 2, 3, 4, 6, 8}) {
            c.fill();
            CoilRec.Rows = rows;
            if (c.wetBulb > 0)
                AirRec.InletWetBulb = c.wetBulb;
            ASSERT_EQ(RateCoil(), 0) << c.what << rows;
            const TAirRec& a = AirRec;
            const double dryAir = a.VolumeFlow / MoistAirVolume(a.InletDryBulb, a.InletHumRatio);
            const double airSide = dryAir * 1000
                                 * std::fabs(MoistAirEnthalpy(a.InletDryBulb, a.InletHumRatio)
                                             - MoistAirEnthalpy(a.OutletDryBulb, a.OutletHumRatio));
            const double tm = (FluidRec.InletTemp + FluidRec.OutletTemp) / 2;
            const double waterSide = FluidRec.MassFlow * WaterCp(tm) * std::fabs(FluidRec.OutletTemp - FluidRec.InletTemp);
            EXPECT_NEAR(airSide, a.TotalLoad, 0.005 * a.TotalLoad) << c.what << ", rows " << rows;
            EXPECT_NEAR(waterSide, a.TotalLoad, 0.005 * a.TotalLoad) << c.what << ", rows " << rows;
            EXPECT_NEAR(a.MassFlow, dryAir, 1e-3 * dryAir) << c.what;
        }
    }
}

// The reported fin efficiency is the one the rating used: the dry fins' on a dry
// coil, below it on a wet coil, whose wetted fins carry heat and moisture
// (Threlkeld's wet fin efficiency).
TEST(WetCoil, ReportedFinEfficiencyIsTheOneUsed)
{
    const auto dryFinEfficiency = [] {
        const double m = std::sqrt(2 * AirRec.OutsideHtc / (CoilRec.FinK * CoilRec.FinThk));
        return FinEfficiencyFor(CoilRec, m);
    };
    samples::ChilledWater();
    AirRec.InletWetBulb = 12;
    ASSERT_EQ(RateCoil(), 0);
    ASSERT_EQ(AirRec.WetArea, 0);
    EXPECT_NEAR(AirRec.FinEfficiency, dryFinEfficiency(), 1e-4);

    samples::ChilledWater();
    AirRec.InletWetBulb = 22;
    ASSERT_EQ(RateCoil(), 0);
    ASSERT_EQ(AirRec.WetArea, CoilRec.OutsideArea);
    EXPECT_LT(AirRec.FinEfficiency, 0.95 * dryFinEfficiency());
    EXPECT_GT(AirRec.FinEfficiency, 0.5);
}

TEST(WaterSide, InsideCoefficientFollowsTheWaterFlow)
{
    double previous = 0;
    for (double flow : {0.3, 0.6, 1.0, 2.0, 4.0}) {
        samples::ChilledWater();
        FluidRec.MassFlow = flow;
        ASSERT_EQ(RateCoil(), 0);
        EXPECT_GT(FluidRec.InsideHtc, previous) << flow;
        previous = FluidRec.InsideHtc;
    }
}

TEST(WaterSide, NoJumpThroughTheLaminarTurbulentBridge)
{
    // Sweep the water velocity finely through Re 2300 and 10^4: the coefficient
    // rises steadily, with no step larger than the sweep itself explains.
    double previous = -1;
    for (double flow = 0.05; flow < 3.0; flow *= 1.02) {
        samples::HotWater();
        FluidRec.MassFlow = flow;
        ASSERT_EQ(RateCoil(), 0);
        if (previous > 0) {
            EXPECT_GE(FluidRec.InsideHtc, previous * 0.999) << flow;
            EXPECT_LT(FluidRec.InsideHtc, previous * 1.08) << flow;
        }
        previous = FluidRec.InsideHtc;
    }
}

TEST(Trends, MoreCoilGivesMoreCapacity)
{
    struct Change {
        const char* what;
        std::function<void(double)> apply;
        double less;
        double more;
    };
    const Change changes[] = {
        {"rows", [](double v) { CoilRec.Rows = v; }, 2, 6},
        {"fins per inch", [](double v) { CoilRec.FinsPerInch = v; }, 10, 16},
        {"water flow", [](double v) { FluidRec.MassFlow = v; }, 0.5, 2},
    };
    for (const auto& c : changes) {
        for (auto fill : {samples::ChilledWater, samples::HotWater}) {
            const double less = RatedCapacity([&] { fill(); c.apply(c.less); });
            const double more = RatedCapacity([&] { fill(); c.apply(c.more); });
            EXPECT_GT(more, less) << c.what;
        }
    }
}

TEST(Trends, MoreFinsGiveMoreAirPressureDrop)
{
    double previous = 0;
    for (double fpi : {8, 12, 16}) {
        samples::HotWater();
        CoilRec.FinsPerInch = fpi;
        ASSERT_EQ(RateCoil(), 0);
        EXPECT_GT(AirRec.PressureDrop, previous) << fpi;
        previous = AirRec.PressureDrop;
    }
}

// The condensing path is the written one: these results were fixed when the air
// flow became the flow of dry air with its humid specific heat (the refrigerants'
// since moved with their saturation and latent-heat fits), and must not move.
TEST(Condensers, HerringboneCondensersAndSteamCoilsKeepTheirResults)
{
    struct Case {
        const char* name;
        std::function<void()> setUp;
        double totalLoad, outletDryBulb, airDp, fluidDp;
    };
    const Case cases[] = {
        // Each part of the enthalpy change counted once (the vapour cooled to the
        // saturation temperature where condensing starts, the condensate's heat over
        // the fall of the saturation temperature, the liquid's specific heat
        // integrated): R-22 +0.53 W (+0.005 %), R-134a -0.57 W, R-410a -0.03 W,
        // steam +35.5 W (+0.04 %, leaving air +0.034 K); refrigerant drops within 0.25 Pa.
        // The vapour's and the liquid's enthalpy changes off saturation from their
        // reference equations of state: R-22 9905.14 -> 9821.96 W (-0.84 %, leaving
        // air 40.098 -> 40.014 degC, drop 388.33 -> 382.37 Pa), R-134a 8876.26 ->
        // 8895.72 W (+0.22 %, 643.21 -> 637.66 Pa), R-410a 10923.15 -> 10451.89 W
        // (-4.3 %, 41.136 -> 40.656 degC, 326.97 -> 317.67 Pa), steam -0.05 W.
        // The subcooled liquid on the air of its share of the circuit length, no
        // longer a row's face over its length: R-22 9821.96 -> 9780.87 W (-0.42 %,
        // 40.014 -> 39.972 degC, 382.37 -> 386.12 Pa), R-134a -0.01 W (637.66 ->
        // 638.19 Pa), R-410a 10451.89 -> 10378.22 W (-0.70 %, 40.656 -> 40.581 degC,
        // 317.67 -> 320.21 Pa), steam unchanged.
        {"R-22", [] { samples::R22Condenser(); }, 9780.8697006568909, 39.971692710672748, 167.21781633676125,
         386.1177863523269},
        {"R-134a",
         [] {
             samples::R22Condenser();
             FluidRec.FluidIndex = 6;
             FluidRec.InletPressure = 1.1e6;
             FluidRec.InletTemp = 60;
         },
         // Its condensing zone ends in the last step of the march, whose leaving
         // quality is now the quality reached over the share of the step that
         // fits, 0.0052 (0.0073 before, the overshoot of the length): +16.73 W
         // (+0.19 %).
         // Before: 8895.7142652483017, 39.06940121389394, 167.30482642334803,
         // 638.18606482073164.
         8912.444801302925, 39.086428131074499, 167.30318678406434, 638.29597799864291},
        {"R-410a",
         [] {
             samples::R22Condenser();
             FluidRec.FluidIndex = 7;
             FluidRec.InletPressure = 2.8e6;
         },
         // The vapour zone ends at the dew temperature of R-410a's 0.07 K glide, no
         // longer at its middle: +1.03 W (+0.009 %) of total, -0.2 Pa of refrigerant drop.
         10378.224444077277, 40.580534529320104, 167.15923472869139, 320.2070969954944},
        {"steam",
         [] {
             samples::HotWater();
             FluidRec.FluidIndex = 3;
             FluidRec.InletPressure = 200000;
             FluidRec.InletTemp = 120.3;
             FluidRec.MassFlow = 0.05;
             FluidKind = 1;
         },
         91965.664597576557, 104.15911906265082, 164.16751845760308, 2030.1097398187537},
    };
    for (const auto& c : cases) {
        c.setUp();
        ASSERT_EQ(RateCoil(), 0) << c.name;
        EXPECT_NEAR(AirRec.TotalLoad, c.totalLoad, 1e-9 * c.totalLoad) << c.name;
        EXPECT_NEAR(AirRec.OutletDryBulb, c.outletDryBulb, 1e-9) << c.name;
        EXPECT_NEAR(AirRec.PressureDrop, c.airDp, 1e-9 * c.airDp) << c.name;
        EXPECT_NEAR(FluidRec.PressureDrop, c.fluidDp, 1e-9 * c.fluidDp) << c.name;
    }
}

} // namespace
