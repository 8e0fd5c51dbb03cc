// Seeded chilled-water coils of the kinds users rate (plausible_coils.h: 1 to 8
// rows, 200 to 800 ft/min, air 20 to 35 degC from humid to very humid, water 4 to
// 12 degC): every rating is finite and fault-free, balances the air (on the true
// dry-air flow), the water and the reported total within 0.5 %, and never leaves
// the air beyond saturation.
//
// The wet part's leaving air lies on the straight line from the air entering it
// to the effective saturated-surface state. That line stays below the saturation
// line whenever the entering air lies below the saturation line's tangent at the
// entering water temperature (the surface is never colder than the water): then
// the leaving air must be below saturation, with a bypass factor strictly between
// 0 and 1. Very humid air above that tangent may cross saturation on a cold
// surface (fog): it then leaves saturated. The counts are printed.
#include "coilrate.h"
#include "plausible_coils.h"
#include "prop.h"
#include "psycalc.h"
#include "records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

namespace {

bool AllFinite()
{
    const TAirRec& a = AirRec;
    const TFluidRec& f = FluidRec;
    for (double v : {a.TotalLoad, a.SensibleLoad, a.LatentLoad, a.OutletDryBulb, a.OutletHumRatio, a.OutletWetBulb,
                     a.OutletRelHum, a.BypassFactor, a.CondensateFlow, a.PressureDrop, a.FinEfficiency, f.OutletTemp,
                     f.PressureDrop, f.InsideHtc})
        if (!std::isfinite(v))
            return false;
    return true;
}

// Entering air below the tangent of the saturation line at the water inlet temperature.
bool BelowTangentAtWaterInlet()
{
    const double tw = FluidRec.InletTemp;
    const double slope = (SatHumRatio(tw + 0.01) - SatHumRatio(tw - 0.01)) / 0.02;
    return AirRec.InletHumRatio < SatHumRatio(tw) + slope * (AirRec.InletDryBulb - tw);
}

} // namespace

TEST(WaterCoilSweep, BalancedFiniteAndNeverBeyondSaturation)
{
    constexpr int Coils = 2000;
    plausible::TDraw draw(4242);
    int rated = 0, faults = 0, nonFinite = 0, unconverged = 0, misses = 0, wet = 0, belowTangent = 0,
        supersaturated = 0, saturatedBelowTangent = 0, bypassBelowTangent = 0, saturatedFog = 0, partlyWet = 0,
        belowDewPointAtBoundary = 0;
    for (int i = 0; i < Coils; ++i) {
        plausible::Next(draw, plausible::TKind::ChilledWater);
        const plausible::TOutcome outcome = plausible::Rate();
        faults += outcome == plausible::TOutcome::Fault || outcome == plausible::TOutcome::OutOfRange;
        if (outcome != plausible::TOutcome::Rated)
            continue;
        ++rated;
        if (!AllFinite()) {
            ++nonFinite;
            continue;
        }
        if (!RatingConverged) {
            ++unconverged;
            continue;
        }
        const TAirRec& a = AirRec;
        const double dryAir = a.VolumeFlow / MoistAirVolume(a.InletDryBulb, a.InletHumRatio);
        const double airSide = dryAir * 1000
                             * (MoistAirEnthalpy(a.InletDryBulb, a.InletHumRatio)
                                - MoistAirEnthalpy(a.OutletDryBulb, a.OutletHumRatio));
        const double tm = (FluidRec.InletTemp + FluidRec.OutletTemp) / 2;
        const double waterSide = FluidRec.MassFlow * WaterCp(tm) * (FluidRec.OutletTemp - FluidRec.InletTemp);
        misses += !(std::fabs(airSide - a.TotalLoad) <= 0.005 * a.TotalLoad)
                || !(std::fabs(waterSide - a.TotalLoad) <= 0.005 * a.TotalLoad);
        const double rh = RelHumFromHumRatio(a.OutletDryBulb, a.OutletHumRatio);
        supersaturated += rh > 1 + 1e-9;
        if (!(a.LatentLoad > 0))
            continue;
        ++wet;
        // A partly wet coil: the dry part ends where the surface reaches the
        // entering dew point, the air there still above it.
        if (a.DryArea > 0) {
            ++partlyWet;
            const double tBoundary = a.InletDryBulb - a.DryDuty / (a.MoistCp * a.MassFlow);
            belowDewPointAtBoundary += !(tBoundary > a.InletDewPoint);
        }
        const bool saturated = !(rh < 1);
        const bool bypassInRange = a.BypassFactor > 0 && a.BypassFactor < 1;
        if (BelowTangentAtWaterInlet()) {
            ++belowTangent;
            saturatedBelowTangent += saturated;
            bypassBelowTangent += !bypassInRange;
        } else {
            saturatedFog += saturated;
        }
    }
    std::cout << "[ sweep    ] chilled water: " << Coils << " drawn, " << rated << " rated, " << faults << " faults, "
              << nonFinite << " non-finite, " << unconverged << " not converged, " << misses
              << " energy-balance misses, " << supersaturated << " supersaturated; " << wet << " wet, "
              << belowTangent << " of them below the tangent (" << saturatedBelowTangent << " saturated, "
              << bypassBelowTangent << " bypass factor outside (0, 1)), " << saturatedFog << " of "
              << wet - belowTangent << " above it leave saturated; " << partlyWet << " partly wet ("
              << belowDewPointAtBoundary << " with the air below its dew point at the boundary)\n";
    EXPECT_EQ(faults, 0);
    EXPECT_EQ(nonFinite, 0);
    EXPECT_EQ(misses, 0);
    EXPECT_EQ(supersaturated, 0);
    EXPECT_EQ(saturatedBelowTangent, 0);
    EXPECT_EQ(bypassBelowTangent, 0);
    EXPECT_EQ(belowDewPointAtBoundary, 0);
    EXPECT_GT(partlyWet, Coils / 20);
    EXPECT_GT(rated, Coils * 9 / 10);
    EXPECT_GT(belowTangent, wet / 5);
    EXPECT_LT(unconverged, Coils / 200); // 187 before the boundary was solved, 0 after
}

// Water coils of the trend sweep's draws whose air happened to leave the first
// evaluation within the tolerance of the starting guess: the rating stopped
// there, its water left where the starting load put it, and the total it
// reported was off its own water side by up to half (a hot-water coil rated
// 15.9 kW with its water accounting for 8.6 kW; 16 chilled-water and 8
// hot-water coils of the sweep). The load must settle too before a rating stops.
TEST(WaterCoilIteration, LoadSettlesBeforeTheRatingStops)
{
    struct Case {
        plausible::TKind kind;
        uint32_t seed;
        int index;
        const char* what;
    };
    const Case cases[] = {{plausible::TKind::ChilledWater, 881, 26335, "chilled water, 4 rows, 7 FPI"},
                          {plausible::TKind::HotWater, 882, 46639, "hot water"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plausible::DrawnCoil(c.seed, c.kind, c.index, true);
        ASSERT_EQ(plausible::Rate(), plausible::TOutcome::Rated);
        ASSERT_TRUE(RatingConverged);
        const double total = AirRec.TotalLoad;
        EXPECT_NEAR(plausible::WaterSideDuty(), total, 0.01 * total);
        EXPECT_NEAR(std::fabs(plausible::AirSideDuty()), total, 0.01 * total);
    }
}
