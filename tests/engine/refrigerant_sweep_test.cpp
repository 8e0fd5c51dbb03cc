// Refrigerant coils across their flows: a DX evaporator of each refrigerant from
// starved to flooded, and a seeded sweep over plausible condensers, evaporators
// and steam coils. What a rating reports must hold together: the total is what
// the refrigerant takes up and what the air gives up, the leaving air is never
// supersaturated nor hotter than the fluid that heats it, the flow warnings
// follow the final state, and nothing faults.
#include "coilrate.h"
#include "plausible_coils.h"
#include "prop.h"
#include "psycalc.h"
#include "records.h"
#include "reference_states.h"
#include "sample_coils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

using plausible::AirSideDuty;
using plausible::EvaporatingSideDuty;
using plausible::EvaporatorLeavesAtItsOwnState;

bool Supersaturated()
{
    return AirRec.OutletHumRatio > 1.001 * SatHumRatio(AirRec.OutletDryBulb);
}

} // namespace

// The sample evaporator (12 x 4 rows, half circuiting, 26.7/19.4 degC air at
// 3000 m3/h, 20 % vapour at the inlet) from 0.02 to 0.17 kg/s. Before: the
// starved ratings reported the air-side total, up to three times what the
// refrigerant could take, with no warning 104; 0.06 and 0.07 kg/s of R-410a
// (0.07 and 0.09 of R-22) ran out their passes without converging; overfed ones
// never raised 103; capacity fell from 0.04 to 0.05 kg/s.
TEST(EvaporatorFlowSweep, BalancedConvergedMonotonicAndFlaggedOnTheFinalState)
{
    struct Case {
        const char* name;
        int fluidIndex;
        double pressure; // Pa, evaporating at about 7 to 8 degC
    };
    const Case cases[] = {{"R-22", 4, 0.6e6}, {"R-407c", 5, 0.55e6}, {"R-134a", 6, 0.35e6}, {"R-410a", 7, 1.0e6}};
    for (const Case& c : cases) {
        double previous = 0;
        bool starvedSeen = false;
        bool floodedSeen = false;
        for (int i = 0; i <= 20; ++i) {
            const double flow = 0.02 + 0.01 * i;
            samples::R410aEvaporator();
            FluidRec.FluidIndex = c.fluidIndex;
            FluidRec.InletPressure = c.pressure;
            FluidRec.MassFlow = flow;
            ASSERT_EQ(RateCoil(), 0) << c.name << ' ' << flow;
            SCOPED_TRACE(testing::Message() << c.name << ' ' << flow << " kg/s");
            EXPECT_TRUE(RatingConverged);
            const double total = AirRec.TotalLoad;
            EXPECT_NEAR(EvaporatingSideDuty(), total, 0.01 * total);
            EXPECT_NEAR(AirSideDuty(), total, 0.01 * total);
            EXPECT_FALSE(Supersaturated());
            EXPECT_TRUE(EvaporatorLeavesAtItsOwnState()) << FluidRec.OutletTemp;
            // The most the refrigerant can take: all its liquid, vapour to the
            // entering air at the outlet pressure.
            const double tm = FluidRec.SatTemp;
            const plausible::TEvaporatingState in = plausible::EvaporatingStateAt(FluidRec.InletPressure);
            const plausible::TEvaporatingState out =
                plausible::EvaporatingStateAt(FluidRec.InletPressure - FluidRec.PressureDrop);
            const double most = FluidRec.MassFlow * 1000
                              * (out.hfg - FluidRec.InletQuality * in.hfg
                                 - RefSubcoolDh(FluidRec, in.bubble, in.bubble - out.bubble)
                                 + RefSuperheatDh(FluidRec, out.dew, AirRec.InletDryBulb - out.dew));
            EXPECT_LE(total, most);
            EXPECT_GE(total, previous);
            previous = total;

            // Flags from the state the rating reports.
            const bool superheated = FluidRec.OutletQuality >= 1;
            const double r = (AirRec.InletDryBulb - FluidRec.OutletTemp) / (AirRec.InletDryBulb - tm);
            const bool tooLittle = superheated && (r < 0.25 || FluidRec.OutletTemp - tm > 20);
            const bool tooMuch = FluidRec.OutletQuality < 0.9;
            EXPECT_EQ(ErrorCode == -4, tooLittle);
            EXPECT_EQ(ErrorCode == -3, tooMuch);
            if (!tooLittle && !tooMuch) {
                EXPECT_EQ(ErrorCode, NoError);
            }
            starvedSeen = starvedSeen || tooLittle;
            floodedSeen = floodedSeen || ErrorCode == -3 || FluidRec.OutletQuality < 1;
        }
        EXPECT_TRUE(starvedSeen) << c.name; // 0.02 kg/s is starved for every refrigerant
        EXPECT_TRUE(floodedSeen) << c.name;  // 0.22 kg/s leaves liquid
    }
}

TEST(EvaporatorFlowSweep, StarvedCoilReportsWhatTheRefrigerantTakes)
{
    // 0.02 kg/s of R-410a: before, 10.8 kW while the refrigerant took about 3.9 kW,
    // the air leaving supersaturated and no warning.
    samples::R410aEvaporator();
    FluidRec.MassFlow = 0.02;
    ASSERT_EQ(RateCoil(), 0);
    EXPECT_LT(AirRec.TotalLoad, 4000);
    EXPECT_GT(AirRec.TotalLoad, 3400);
    EXPECT_EQ(ErrorCode, -4);
    EXPECT_EQ(FluidRec.OutletQuality, 1);
    EXPECT_LT(FluidRec.SuperheatTemp, AirRec.InletDryBulb);
    EXPECT_FALSE(Supersaturated());
}

TEST(RatingIteration, ConvergenceIsReported)
{
    samples::R410aEvaporator();
    ASSERT_EQ(RateCoil(), 0);
    EXPECT_TRUE(RatingConverged);
    // No tolerance can be met: all 20 passes run and the rating says so.
    samples::R410aEvaporator();
    AirRec.Tolerance = 0;
    ASSERT_EQ(RateCoil(), 0);
    EXPECT_EQ(FluidRec.IterationNo, 20);
    EXPECT_FALSE(RatingConverged);
    // A rating refused before its passes has not converged either.
    samples::R410aEvaporator();
    FluidRec.MassFlow = 1;
    ASSERT_EQ(RateCoil(), -3);
    EXPECT_FALSE(RatingConverged);
}

// Evaporators of the seeded sweep that ran out their passes without settling.
// Overfed (deep, fully wet): air beyond saturation was lifted to just above the
// apparatus dew point with its sensible load cut to match, while the total stayed;
// the next evaluation took it back under, and the leaving air jumped about 0.9 K
// between the two at every evaluation. It now leaves saturated at the enthalpy of
// its total load, as the final state reports it. Starved (the vapour held at four
// fifths of the way to the entering air, the load cut to what the refrigerant
// takes): the leaving air was settled at saturation during the iteration only
// where an apparatus dew point was found, which it is not for air beyond
// saturation, and jumped between the settled and the unsettled state (0.5 to 6 K)
// at every other evaluation. The iteration now carries the leaving air the loads
// give, and the final evaluation settles it, as it always did. (The starved R-22
// coil first taken here, the 663rd, evaporates over 69 % of its circuits now that
// its two-phase part finds its own dry/wet boundary: no longer starved. The 19th
// takes its place.)
TEST(RatingIteration, OverfedAndStarvedEvaporatorsSettle)
{
    struct Case {
        int index; // position in the evaporator draw of seed 12346
        const char* what;
        bool starved;
    };
    const Case cases[] = {{27, "R-134a, 8 rows, overfed", false},
                          {131, "R-410a, 8 rows, overfed", false},
                          {1515, "R-410a, 8 rows, 590 kg/(m2 s)", false},
                          {18, "R-22, 6 rows, starved", true},
                          {2005, "R-410a, 8 rows, starved", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plausible::DrawnCoil(12345 + 1, plausible::TKind::Evaporator, c.index);
        ASSERT_EQ(plausible::Rate(), plausible::TOutcome::Rated);
        EXPECT_TRUE(RatingConverged);
        if (c.starved) {
            EXPECT_EQ(ErrorCode, -4);
            EXPECT_LT(FluidRec.LoadFactor, 1);
        }
        const double total = AirRec.TotalLoad;
        EXPECT_NEAR(AirSideDuty(), total, 0.01 * total);
        EXPECT_NEAR(EvaporatingSideDuty(), total, 0.01 * total);
        EXPECT_FALSE(Supersaturated());
        EXPECT_NEAR(AirRec.SensibleLoad + AirRec.LatentLoad, total, 1e-6 * total);
    }
}

// R-407C evaporators of the wide draw (seed 778) with their air inside the glide
// and their wet surface all but out of enthalpy potential to the refrigerant. Its
// wet part cooled the air by some 1 kW while its total (enthalpy) duty fell to
// nothing: the air took up vapour from a surface that holds no water but its
// condensate. At no potential at all that part dropped out, taking its 1 kW with
// it: once the boiling coefficient followed the flow, both ran out their passes
// flipping between the two states. The wet part's sensible duty is now held to
// its total. (84 of the 6,980 evaporators rated in the wide draw ended with a
// wet part cooling the air by more than its total, all of them R-407C.)
TEST(RatingIteration, EvaporatorWetPartOutOfPotentialSettles)
{
    for (int index : {1771, 3886}) {
        SCOPED_TRACE(index);
        plausible::DrawnCoil(778, plausible::TKind::Evaporator, index, true);
        ASSERT_EQ(plausible::Rate(), plausible::TOutcome::Rated);
        EXPECT_TRUE(RatingConverged);
        EXPECT_LE(AirRec.WetDuty, AirRec.WetTotalDuty + 1e-9 * AirRec.TotalLoad);
        const double total = AirRec.TotalLoad;
        EXPECT_NEAR(AirSideDuty(), total, 0.01 * total);
        EXPECT_NEAR(EvaporatingSideDuty(), total, 0.01 * total);
    }
}

// Seeded coils of every refrigerant and steam kind (plausible_coils.h): no
// faults; on every converged rating the total balances the air (and, for an
// evaporator, the refrigerant) within 1 %, the air leaves neither
// supersaturated nor hotter than the fluid. The counts are printed.
TEST(PlausibleSweep, NoFaultAndBalancedEnergy)
{
    constexpr int PerKind = 2000;
    const char* names[] = {"condensers", "evaporators", "steam coils"};
    for (int k = 0; k < 3; ++k) {
        const auto kind = static_cast<plausible::TKind>(k);
        plausible::TDraw draw(12345 + k);
        int rated = 0, refused = 0, faults = 0, outOfRange = 0, unconverged = 0, misses = 0, hot = 0,
            supersaturated = 0, tooMuch = 0, tooLittle = 0;
        for (int i = 0; i < PerKind; ++i) {
            plausible::Next(draw, kind);
            const plausible::TOutcome outcome = plausible::Rate();
            outOfRange += outcome == plausible::TOutcome::OutOfRange;
            faults += outcome == plausible::TOutcome::Fault;
            refused += outcome == plausible::TOutcome::Refused;
            if (outcome != plausible::TOutcome::Rated)
                continue;
            ++rated;
            if (!RatingConverged) {
                ++unconverged;
                continue;
            }
            tooMuch += ErrorCode == -3;
            tooLittle += ErrorCode == -4;
            const double total = AirRec.TotalLoad;
            bool miss = !(std::fabs(AirSideDuty() - total) <= 0.01 * std::fabs(total));
            if (kind == plausible::TKind::Evaporator) {
                miss = miss || !(std::fabs(EvaporatingSideDuty() - total) <= 0.01 * std::fabs(total))
                    || !EvaporatorLeavesAtItsOwnState();
                supersaturated += Supersaturated();
            } else {
                hot += AirRec.OutletDryBulb > std::max(FluidRec.InletTemp, FluidRec.DewTemp) + 1e-9;
            }
            misses += miss;
        }
        std::cout << "[ sweep    ] " << names[k] << ": " << PerKind << " drawn, " << rated << " rated, " << refused
                  << " refused (circuiting or mass flux), " << faults << " faults, " << outOfRange
                  << " outside the property data, " << unconverged << " not converged, " << misses
                  << " energy-balance misses, " << hot << " air hotter than the fluid, " << supersaturated
                  << " supersaturated, " << tooMuch << " flagged -3, " << tooLittle << " flagged -4\n";
        SCOPED_TRACE(names[k]);
        EXPECT_EQ(faults, 0);
        EXPECT_EQ(outOfRange, 0);
        EXPECT_EQ(misses, 0);
        EXPECT_EQ(hot, 0);
        EXPECT_EQ(supersaturated, 0);
        EXPECT_GT(rated, PerKind * 9 / 10);
        // Not converging is reported to the user, not hidden; it stays rare
        // (evaporators: 12 of 2000 before their limits were made continuous, 5 after,
        // 2 once air beyond saturation was settled at its enthalpy, 1 once the
        // iteration no longer settled it only where an apparatus dew point was found).
        EXPECT_LT(unconverged, PerKind / 200);
    }
}

namespace {

// What came of the wide sweep of one kind of coil, by kind of failure.
struct TSweepCounts {
    int Drawn = 0, Rated = 0, Refused = 0, Faults = 0, OutOfRange = 0, Unconverged = 0;
    int AirMisses = 0, TubeMisses = 0;
    int CooledByCondenser = 0;        // a condenser or steam coil that cools its air
    int OutletPressureShown = 0;      // outlet pressure at or below zero with no error for it
    int Overdrawn = 0;                // evaporators stopped by error 413
    int SatTempFalls = 0;             // evaporators warned (108)
    int InsideGlide = 0;              // blend evaporators with the air inside the glide
    int ColdAir = 0;                  // evaporators whose air leaves colder than the refrigerant enters
    int ColdAirShown = 0;             // of them, results the run would show
    int ColdFluid = 0;                // heating coils whose fluid leaves colder than the air enters
    int DropBelowAir = 0;             // condensing coils stopped by error 415
    int CondTempFalls = 0;            // condensing coils warned (110)
    int NotItsOwnState = 0;           // evaporators leaving at a temperature not of their leaving state
    int WetBeyondTotal = 0;           // evaporators whose wet part cools its air by more than its total
    int BlendsShown = 0;              // blend evaporators whose results the run would show
    int BlendsOffReference = 0;       // of them, leaving more than 1 K off the reference
    double WorstBlendOff = 0;         // K
    double WorstAir = 0, WorstTube = 0; // relative misses
    // Tube-side misses by the refrigerant's leaving state (vapour, two-phase,
    // liquid), of a blend, and of ratings raising no refrigerant-flow warning.
    int TubeMissVapour = 0, TubeMissTwoPhase = 0, TubeMissLiquid = 0, TubeMissBlend = 0, TubeMissUnflagged = 0;
};

TSweepCounts WideSweep(plausible::TKind kind, int count, uint32_t seed)
{
    TSweepCounts n;
    plausible::TDraw draw(seed);
    const bool evaporator = kind == plausible::TKind::Evaporator;
    for (int i = 0; i < count; ++i) {
        plausible::Next(draw, kind, true);
        ++n.Drawn;
        const bool blend = FluidRec.FluidIndex == 5 || FluidRec.FluidIndex == 7;
        n.InsideGlide += evaporator && blend && AirRec.InletDryBulb <= RefTdew(FluidRec, FluidRec.InletPressure);
        const plausible::TOutcome outcome = plausible::Rate();
        n.OutOfRange += outcome == plausible::TOutcome::OutOfRange;
        n.Faults += outcome == plausible::TOutcome::Fault;
        n.Refused += outcome == plausible::TOutcome::Refused;
        if (outcome != plausible::TOutcome::Rated)
            continue;
        ++n.Rated;
        if (evaporator) {
            n.Overdrawn += EvaporatorDrop.Overdrawn;
            n.SatTempFalls += !EvaporatorDrop.Overdrawn && EvaporatorDrop.SatTempFall > 1;
            n.OutletPressureShown += FluidRec.OutletPressure <= 0 && !EvaporatorDrop.Overdrawn;
            // The refrigerant is nowhere colder than its bubble point (its saturation
            // temperature) at the inlet pressure or at the outlet pressure, to which
            // it falls along the circuit.
            const double outletBubble =
                plausible::EvaporatingStateAt(FluidRec.InletPressure - FluidRec.PressureDrop).bubble;
            const double coldest = std::min(FluidRec.InletTemp, outletBubble);
            const bool coldAir = AirRec.OutletDryBulb < coldest;
            n.ColdAir += coldAir;
            n.ColdAirShown += coldAir && ErrorCode == NoError && RatingConverged && !EvaporatorDrop.Overdrawn;
            n.WetBeyondTotal += AirRec.WetDuty > AirRec.WetTotalDuty + 1e-9 * std::fabs(AirRec.TotalLoad);
        } else {
            n.OutletPressureShown += FluidRec.OutletPressure <= 0;
            // Every rating, shown or withheld (103, 104, 415).
            n.ColdFluid += FluidRec.OutletTemp < AirRec.InletDryBulb;
            n.DropBelowAir += CondenserDrop.BelowAir;
            n.CondTempFalls += !CondenserDrop.BelowAir && CondenserDrop.FallMatters;
            const bool cools = FluidRec.Direction < 0 || AirRec.OutletDryBulb < AirRec.InletDryBulb;
            n.CooledByCondenser += cools;
            if (cools)
                continue; // rated as an evaporator: no condensing side to balance
        }
        if (!RatingConverged) {
            ++n.Unconverged;
            continue;
        }
        if (evaporator) {
            n.NotItsOwnState += !EvaporatorLeavesAtItsOwnState();
            // A blend's leaving state as shown, against the reference tables at its
            // outlet pressure, where the drop lowers its dew point by up to 5 K (the
            // reference counts the liquid's heat over the fall at one specific heat,
            // and takes large superheats from rows far from the outlet's dew point:
            // beyond some 5 K it parts from the equation of state itself).
            if ((FluidRec.FluidIndex == 5 || FluidRec.FluidIndex == 7) && ErrorCode == NoError
                && !EvaporatorDrop.Overdrawn && EvaporatorDrop.SatTempFall <= 5) {
                const double reference = reference::ReferenceLeavingTemp(
                    FluidRec, FluidRec.InletPressure / 1000, FluidRec.OutletPressure / 1000, FluidRec.InletQuality,
                    AirRec.TotalLoad / FluidRec.MassFlow / 1000);
                const double off = std::fabs(FluidRec.OutletTemp - reference);
                ++n.BlendsShown;
                n.BlendsOffReference += !(off <= 1);
                n.WorstBlendOff = std::max(n.WorstBlendOff, std::isfinite(off) ? off : 1e300);
            }
        }
        // Misses relative to the total; a coil that takes no load balances when
        // neither side gives up anything (a milliwatt of rounding is nothing).
        const double total = AirRec.TotalLoad;
        const auto miss = [total](double duty) {
            const double d = std::fabs(duty - total);
            return d < 1e-3 ? 0.0 : d / std::fabs(total);
        };
        const double air = miss(AirSideDuty());
        const double tube = miss(evaporator ? EvaporatingSideDuty() : plausible::CondensingSideDuty());
        n.AirMisses += !(air <= 0.01);
        if (!(tube <= 0.01)) {
            ++n.TubeMisses;
            const double x = FluidRec.OutletQuality;
            n.TubeMissVapour += x >= 1;
            n.TubeMissTwoPhase += x > 0 && x < 1;
            n.TubeMissLiquid += x <= 0;
            n.TubeMissBlend += FluidRec.FluidIndex == 5 || FluidRec.FluidIndex == 7;
            n.TubeMissUnflagged += ErrorCode == NoError;
        }
        n.WorstAir = std::max(n.WorstAir, std::isfinite(air) ? air : 1e300);
        n.WorstTube = std::max(n.WorstTube, std::isfinite(tube) ? tube : 1e300);
    }
    return n;
}

void ReportAndCheck(const char* name, const TSweepCounts& n)
{
    std::cout << "[ sweep    ] " << name << " (wide): " << n.Drawn << " drawn, " << n.Rated << " rated, " << n.Refused
              << " refused, " << n.Faults << " faults, " << n.OutOfRange << " outside the property data, "
              << n.Unconverged << " not converged, " << n.AirMisses << " air-side and " << n.TubeMisses
              << " tube-side energy-balance misses (worst " << 100 * n.WorstAir << " % and " << 100 * n.WorstTube
              << " %; tube side leaving as vapour " << n.TubeMissVapour << ", two-phase " << n.TubeMissTwoPhase
              << ", liquid " << n.TubeMissLiquid << "; blends " << n.TubeMissBlend << "; with no flow warning "
              << n.TubeMissUnflagged << "), " << n.CooledByCondenser << " heating coils that cool the air, " << n.OutletPressureShown
              << " outlet pressures at or below zero shown, " << n.Overdrawn << " stopped by the evaporator's drop, "
              << n.SatTempFalls << " warned of its fall in saturation temperature, " << n.InsideGlide
              << " blend evaporators with the air inside the glide, " << n.ColdAir
              << " with the air leaving colder than the refrigerant (" << n.ColdAirShown << " shown), " << n.ColdFluid
              << " heating coils whose fluid leaves colder than the air enters, " << n.DropBelowAir
              << " stopped by the condensing drop, " << n.CondTempFalls << " warned of its fall in condensing "
              << "temperature, " << n.NotItsOwnState << " evaporators leaving at a temperature not of their state, "
              << n.WetBeyondTotal << " whose wet part cools the air by more than its total, "
              << n.BlendsOffReference << " of " << n.BlendsShown << " blend evaporators shown leaving more than 1 K off "
              << "the reference (worst " << n.WorstBlendOff << " K)\n";
    SCOPED_TRACE(name);
    EXPECT_EQ(n.Faults, 0);
    EXPECT_EQ(n.AirMisses, 0);
    EXPECT_EQ(n.TubeMisses, 0);
    EXPECT_EQ(n.CooledByCondenser, 0);
    EXPECT_EQ(n.OutletPressureShown, 0);
    EXPECT_EQ(n.ColdAir, 0);
    EXPECT_EQ(n.ColdAirShown, 0);
    EXPECT_EQ(n.ColdFluid, 0);
    EXPECT_EQ(n.NotItsOwnState, 0);
    EXPECT_EQ(n.WetBeyondTotal, 0);
    EXPECT_EQ(n.BlendsOffReference, 0);
    // Below 0.1 % of the coils drawn. (Six condensers of the 7,000 swung between
    // two states as the condensate film's wall temperature, at some step of the
    // condensing march, passed to its stand-in below saturation (FilmWallTemp),
    // which jumped the film coefficient there; none since it passes over smoothly.)
    EXPECT_LT(1000 * n.Unconverged, n.Drawn);
    EXPECT_GT(n.Rated, n.Drawn * 9 / 10);
}

constexpr int WidePerKind = 7000;

} // namespace

// The wide draw of plausible_coils.h: 21,000 coils, 7,000 of each kind, with
// long circuits (one in six coils with one to three circuits over the face, up to
// 3.5 m long), for one condenser in four entering air up to 0.5 K below the
// condensing temperature, and for one blend evaporator in three the air inside
// the glide. On every converged rating the total balances the air (on the
// dry-air flow) and the tube side (its inlet and leaving states on our own fits)
// within 1 %; nothing faults; no heating coil cools its air; no rating shows an
// outlet pressure at or below zero; no rating, shown or withheld, has the fluid of
// a heating coil leaving colder than the air entered, nor the air of an
// evaporator leaving colder than its refrigerant entered; fewer than one in a
// thousand fails to converge. (Before: 118 condensers of the 7,000 reported their
// fluid leaving colder than the air; of the evaporators, with 1,176 blends taking
// their air inside the glide, 385 faulted and 150 cooled the air below the
// refrigerant.)
TEST(PlausibleWideSweep, Condensers)
{
    ReportAndCheck("condensers", WideSweep(plausible::TKind::Condenser, WidePerKind, 777));
}

TEST(PlausibleWideSweep, Evaporators)
{
    ReportAndCheck("evaporators", WideSweep(plausible::TKind::Evaporator, WidePerKind, 778));
}

TEST(PlausibleWideSweep, SteamCoils)
{
    ReportAndCheck("steam coils", WideSweep(plausible::TKind::Steam, WidePerKind, 779));
}
