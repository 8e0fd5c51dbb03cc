// A cooling coil whose surface is partly wet: an evaporator's two-phase part on
// its own dry/wet boundary, and a wet part that never transfers less than the
// same surface would dry. More humid air at the same dry bulb gives a coil more
// to remove: its capacity never falls.
#include "coilrate.h"
#include "plausible_coils.h"
#include "prop.h"
#include "psycalc.h"
#include "records.h"
#include "reference_wetcoil.h"
#include "sample_coils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The sample coil (12 x 4 tubes of 12.7 mm, 1 m, herringbone wavy 14 FPI,
// 3000 m3/h) evaporating a refrigerant entering at quality 0.2, its air entering
// at the given dry and wet bulbs.
void Evaporator(int fluidIndex, double pressure, double faceTubesPerCircuit, double massFlow, double dryBulb,
                double wetBulb)
{
    samples::Evaporator(fluidIndex, pressure, faceTubesPerCircuit, massFlow);
    AirRec.InletDryBulb = dryBulb;
    AirRec.InletWetBulb = wetBulb;
}

// The evaporator as a user rates it across the humidities of a design day, at
// 26.7 degC dry bulb: wet bulbs from 15.5 to 19.5 degC in steps of 0.5 K take it
// from all dry to mostly wet. (It fell by up to 5 % where the first part of the
// surface turned wet: R-22, six circuits, 14,288 W at 16.5 degC, 13,553 W at
// 17.5; with twelve circuits warning 103 came and went as it dipped.)
TEST(PartlyWetEvaporator, MoreHumidAirNeverCoolsLess)
{
    struct Case {
        const char* what;
        int fluidIndex;
        double pressure, faceTubesPerCircuit;
    };
    const Case cases[] = {{"R-22, 6 circuits", 4, 625000, 2},
                          {"R-22, 12 circuits", 4, 625000, 1},
                          {"R-407C, 6 circuits", 5, 714153, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double last = 0;
        bool wetSeen = false, drySeen = false;
        for (double wetBulb = 15.5; wetBulb <= 19.5 + 1e-9; wetBulb += 0.5) {
            Evaporator(c.fluidIndex, c.pressure, c.faceTubesPerCircuit, 0.09, 26.7, wetBulb);
            ASSERT_EQ(RateCoil(), 0);
            ASSERT_TRUE(RatingConverged) << wetBulb;
            EXPECT_GE(AirRec.TotalLoad, last) << wetBulb;
            last = AirRec.TotalLoad;
            drySeen = drySeen || AirRec.WetArea == 0;
            wetSeen = wetSeen || AirRec.WetArea > 0.5 * CoilRec.OutsideArea;
        }
        EXPECT_TRUE(drySeen);
        EXPECT_TRUE(wetSeen);
    }
}

// Evaporators whose refrigerant leaves two-phase, all dry, partly wet and all
// wet: each rating is the dry/wet construction of a coil at one refrigerant
// temperature worked out afresh from the rating's own records (coefficients,
// areas, wall, fins and entering air), within 1 %, and so is its wet share; and
// within 2 % of the same coil marched cell by cell. (Partly wet, such coils rated
// 4 to 14 % below the construction; with the wet chain on the slope of the
// saturated-air enthalpy at the refrigerant alone, all wet, 5 to 7 % above the
// marched coil.)
TEST(PartlyWetEvaporator, RatesAsTheDryWetConstructionOfItsOwnRecords)
{
    enum TState { AllDry, PartlyWet, AllWet };
    struct Case {
        const char* what;
        int fluidIndex;
        double pressure, massFlow, wetBulb;
        TState state;
    };
    const Case cases[] = {{"R-22, all dry", 4, 625000, 0.115, 14, AllDry},
                          {"R-22, partly wet", 4, 625000, 0.115, 18, PartlyWet},
                          {"R-22, all wet", 4, 625000, 0.15, 21, AllWet},
                          {"R-134a, all dry", 6, 350000, 0.105, 14, AllDry},
                          {"R-134a, partly wet", 6, 350000, 0.105, 17, PartlyWet},
                          {"R-134a, all wet", 6, 350000, 0.16, 20, AllWet}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Evaporator(c.fluidIndex, c.pressure, 1, c.massFlow, 26.7, c.wetBulb);
        ASSERT_EQ(RateCoil(), 0);
        ASSERT_TRUE(RatingConverged);
        ASSERT_LT(FluidRec.OutletQuality, 1);
        const double wetShare = AirRec.WetArea / CoilRec.OutsideArea;
        switch (c.state) {
        case AllDry:
            EXPECT_EQ(wetShare, 0);
            break;
        case PartlyWet:
            EXPECT_GT(wetShare, 0.2);
            EXPECT_LT(wetShare, 0.8);
            break;
        case AllWet:
            EXPECT_NEAR(wetShare, 1, 1e-9);
            break;
        }
        // The refrigerant's temperature the rating took: the mean of its saturation
        // temperatures at the inlet and where the two-phase zone ends.
        const double tRef = (FluidRec.InletTemp + RefTsat(FluidRec, FluidRec.InletPressure - FluidRec.TwoPhaseDP)) / 2;
        const reference::TWetCoilDuty ref = reference::EvaporatorAtOneTemperature(tRef);
        EXPECT_NEAR(AirRec.TotalLoad, ref.Total, 0.01 * ref.Total);
        EXPECT_NEAR(AirRec.SensibleLoad, ref.Sensible, 0.01 * ref.Sensible);
        EXPECT_NEAR(wetShare, ref.WetShare, 0.01);
        const reference::TWetCoilDuty marched = reference::TMarchedCoil().AtOneTemperature(tRef);
        EXPECT_NEAR(AirRec.TotalLoad, marched.Total, 0.02 * marched.Total);
    }
}

// Where the refrigerant evaporates in part of each circuit and superheats its
// vapour in the rest, the two-phase part takes the share of the circuit (and of
// the surface and the air) that evaporates the liquid entering: the lengths, the
// leaving state and the load agree with one another.
TEST(PartlyWetEvaporator, TwoPhaseLengthEvaporatesWhatEnters)
{
    for (double wetBulb : {16.0, 17.5, 19.4}) {
        SCOPED_TRACE(wetBulb);
        Evaporator(4, 625000, 2, 0.08, 26.7, wetBulb);
        ASSERT_EQ(RateCoil(), 0);
        ASSERT_TRUE(RatingConverged);
        ASSERT_GE(FluidRec.OutletQuality, 1);
        // The zone lengths a rating reports are summed over all its circuits.
        const double tubes = CoilRec.Circuits * FluidRec.TubesPerCircuit * CoilRec.TubeLength;
        const double share = CoilRec.EvapTwoPhaseLength / tubes;
        EXPECT_GT(share, 0.3);
        EXPECT_LT(share, 0.99);
        EXPECT_NEAR(CoilRec.EvapTwoPhaseLength + CoilRec.EvapSuperheatLength, tubes, 1e-9 * tubes);
        // The whole coil at the refrigerant's temperature (the mean of its
        // saturation temperatures at the inlet and where the two-phase zone ends),
        // scaled to the share; the liquid evaporated to vapour where the zone ends.
        const double tEnd = RefTsat(FluidRec, FluidRec.InletPressure - FluidRec.TwoPhaseDP);
        const reference::TWetCoilDuty whole = reference::EvaporatorAtOneTemperature((FluidRec.InletTemp + tEnd) / 2);
        const double tIn = FluidRec.InletTemp;
        const double evaporation = 1000 * FluidRec.MassFlow
                                 * (RefHfg(FluidRec, tEnd) - FluidRec.InletQuality * RefHfg(FluidRec, tIn)
                                    - RefSubcoolDh(FluidRec, tIn, tIn - tEnd));
        EXPECT_NEAR(share * whole.Total, evaporation, 0.01 * evaporation);
        EXPECT_GT(AirRec.TotalLoad, evaporation);
        EXPECT_GT(FluidRec.OutletTemp, tEnd);
    }
}

// A chilled-water coil of the wide draw (seed 778, one row of smooth wavy fins)
// whose surface turns wet with 0.25 K more wet bulb: it fell from 2,410 W dry to
// 2,093 W all wet before rising again, the fully wet fin of the wet analysis
// giving less than the same surface dry. Its capacity now never falls and runs on
// where the surface turns wet.
TEST(PartlyWetWaterCoil, WetPartNeverGivesLessThanDry)
{
    plausible::DrawnCoil(778, plausible::TKind::ChilledWater, 6323, true);
    const double wetBulb = AirRec.InletWetBulb;
    const plausible::TInputs drawn = plausible::TInputs::Take();
    double last = 0;
    bool wetSeen = false;
    for (int k = 0; k <= 10; ++k) {
        drawn.Put();
        AirRec.InletWetBulb = wetBulb + 0.25 * k;
        ASSERT_EQ(plausible::Rate(), plausible::TOutcome::Rated);
        ASSERT_TRUE(RatingConverged);
        EXPECT_GE(AirRec.TotalLoad, last) << AirRec.InletWetBulb;
        if (k > 0) {
            EXPECT_LT(AirRec.TotalLoad, last * 1.1) << AirRec.InletWetBulb; // no jump where it turns wet
        }
        last = AirRec.TotalLoad;
        wetSeen = wetSeen || AirRec.WetArea > 0;
    }
    EXPECT_TRUE(wetSeen);
}

// Chilled-water coils rated against the same coil marched cell by cell from the
// rating's own records (reference::TMarchedCoil), from all wet through
// partly wet to all dry as the entering air warms at the same humidity ratio.
// Two one-row coils of the wide draw (seed 881) carry some 80 % of their dry
// resistance on the tube side, so their wet surface lies far above their water:
// on the slope of the saturated-air enthalpy over the water's own temperatures
// (6.6 to 13.4 degC on coil 82274, its wet surface up to 27 degC) the wet chain
// carried a third more than it can, the coils rated 26 % and 36 % above the
// marched coil all wet, and lost up to 2.3 % of their capacity with air 1 K warmer
// as their wet part shrank. The slope across the chain, from the water to the
// wet surface, carries what the chain can.
TEST(PartlyWetWaterCoil, RatesAsTheCoilMarchedCellByCell)
{
    struct Case {
        const char* name;
        void (*fill)();
        bool turnsDry; // within 25 K of air above its dew point
    };
    const Case cases[] = {
        {"coil 82274, one row", [] { plausible::DrawnCoil(881, plausible::TKind::ChilledWater, 82274, true); }, true},
        {"coil 76213, one row", [] { plausible::DrawnCoil(881, plausible::TKind::ChilledWater, 76213, true); }, true},
        {"sample, one row",
         [] {
             samples::ChilledWater();
             CoilRec.Rows = 1;
         },
         true},
        {"sample, four rows", samples::ChilledWater, false},
    };
    int partlyWet = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.fill();
        const plausible::TInputs drawn = plausible::TInputs::Take();
        const double w = HumRatioFromWetBulb(AirRec.InletDryBulb, AirRec.InletWetBulb);
        const double dewPoint = DewPointFromHumRatio(w);
        double last = 0;
        bool allWet = false, allDry = false;
        for (double dryBulb = dewPoint + 1; dryBulb < dewPoint + 26; dryBulb += 1) {
            drawn.Put();
            AirRec.InletDryBulb = dryBulb;
            AirRec.InletWetBulb = WetBulbFromHumRatio(dryBulb, w);
            ASSERT_EQ(plausible::Rate(), plausible::TOutcome::Rated) << dryBulb;
            ASSERT_TRUE(RatingConverged) << dryBulb;
            const reference::TWetCoilDuty marched = reference::TMarchedCoil().Rate();
            EXPECT_NEAR(AirRec.TotalLoad, marched.Total, 0.03 * marched.Total) << dryBulb;
            EXPECT_GE(AirRec.TotalLoad, 0.99 * last) << dryBulb;
            last = AirRec.TotalLoad;
            const double wetShare = AirRec.WetArea / CoilRec.OutsideArea;
            allWet = allWet || wetShare > 0.999;
            partlyWet += wetShare > 0.1 && wetShare < 0.9;
            allDry = allDry || wetShare == 0;
        }
        EXPECT_TRUE(allWet);
        EXPECT_EQ(allDry, c.turnsDry);
    }
    EXPECT_GT(partlyWet, 10);
}

// An R-407C evaporator of the wide draw (seed 4) whose vapour just leaves
// superheated. It settled in two states: at 1.02 x its air the vapour left
// two-phase (quality 0.984) at 36.3 kW, at 1.015 and 1.03 x superheated at
// 38.4 kW; which one depended on where the iteration started. The superheat
// length was worked out after the loads from the leaving state, carried into the
// next evaluation's loads and damped there, outside the test of convergence: a
// rating could stop with the leaving refrigerant two-phase while its loads still
// held a superheat zone at 22 degC. The two-phase length is now the share of the
// circuit that evaporates what enters, in the same evaluation as the loads.
TEST(EvaporatorLeavingState, MoreAirNeverTurnsVapourBackIntoAMixture)
{
    plausible::DrawnCoil(4, plausible::TKind::Evaporator, 2244, true);
    const plausible::TInputs drawn = plausible::TInputs::Take();
    double last = 0;
    bool vapour = false;
    for (int k = 0; k <= 16; ++k) {
        drawn.Put();
        AirRec.VolumeFlowCfm *= 0.96 + 0.005 * k;
        ASSERT_EQ(plausible::Rate(), plausible::TOutcome::Rated);
        ASSERT_TRUE(RatingConverged);
        // (Starved, it takes what its refrigerant can: a few parts in 10^5 move
        // with the drop.)
        EXPECT_GE(AirRec.TotalLoad, last * (1 - 1e-4)) << k;
        last = AirRec.TotalLoad;
        if (vapour) {
            EXPECT_GE(FluidRec.OutletQuality, 1) << k;
        }
        vapour = FluidRec.OutletQuality >= 1;
    }
    EXPECT_TRUE(vapour);
}

} // namespace
