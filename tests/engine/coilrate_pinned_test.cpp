// The four sample coils' main results, pinned to the values the engine gives
// today. A change that only makes the engine faster must leave them where they
// are (to 1e-9 relative).
#include "coilrate.h"
#include "records.h"
#include "sample_coils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct PinnedCoil {
    const char* name;
    void (*fill)();
    double totalLoad;      // W
    double sensibleLoad;   // W
    double outletDryBulb;  // degC
    double fluidOutlet;    // degC
    double airDrop;        // Pa
    double fluidDrop;      // Pa
};

const PinnedCoil Pinned[] = {
    // The wet part's conductance with the saturated-air enthalpy's slope across its
    // chain, from the water to the wet surface, no longer over the water's own
    // temperatures (-1.4 %; the coil marched cell by cell gives 18,266 W). Before:
    // 18596.705428364432, 13048.932980850741, 13.527886638042951,
    // 11.43354570573457, 235.64339163714354, 3968.4418888462887.
    {"ChilledWater", samples::ChilledWater, 18337.477881472179, 12939.612246303021, 13.638260061741516,
     11.371713535188665, 235.88542562953197, 3969.3954804387631},
    {"HotWater", samples::HotWater, 46035.914797690129, 46035.914797690129, 59.681607465256462,
     58.017685153504083, 168.19886978083693, 900.38413945265165},
    // The vapour's and the liquid's enthalpy changes off saturation from their
    // reference equations of state, no longer the saturated specific heat times the
    // temperature change. Before: 14899.584391244558, 11203.204016383121,
    // 15.391345219424267, 21.112643074026643, 208.03591373423851, 2593.0783295877491.
    // Then the vapour superheated from the dew point of the glide, the liquid
    // evaporated with the latent heat of the glide's middle, and refrigerant left
    // two-phase at the temperature of its quality on the glide. Before:
    // 14863.940171681252, 11200.60765559633, 15.393966456328862,
    // 21.422445127296299, 207.77305457494677, 2598.4301668705248.
    // Then the boiling coefficient from Shah's correlation at the coil's own
    // mass flux (124 kg/(m2 s) here: 1933 W/(m2 K)), no longer 3000 whatever the
    // flow. Before: 14864.321897533515, 11200.889499268455, 15.393681858941919,
    // 21.422359753109781, 207.77335944355357, 2598.4825985784901.
    // Then the two-phase part on its own dry/wet boundary, and its share of the
    // circuit the one that evaporates what enters: 74 % of the surface wet, no
    // longer 40 %, more latent and less sensible load, the vapour 2 K warmer, the
    // wet friction over more of the surface. Before: 14530.814194023984,
    // 11379.049950673896, 15.213814410871716, 17.553439723015863,
    // 208.60751731379315, 2748.3885538264185.
    // Then the two-phase zone at the mean of its saturation temperatures at the
    // inlet and where it ends (its drop, 2.3 kPa here, some 0.1 K), the liquid
    // flashing as the pressure falls, the vapour leaving at the outlet pressure,
    // and the boiling coefficient on the inlet pressure's saturated liquid and
    // vapour (no longer 2 kPa below it). Before: 14701.078149176876, 10729.08242656975,
    // 15.870006610238812, 19.517633799029237, 225.68720706700427,
    // 2741.2233455073356.
    // Then the wet part's chain on the slope of the saturated-air enthalpy from the
    // refrigerant to the wet surface, no longer at the refrigerant alone: less
    // total and more sensible load, 77 % of the surface wet, not 74 %, the vapour
    // 0.9 K cooler. Before: 14695.752020864338, 10724.925699260766,
    // 15.874203105348643, 19.522657983049349, 225.66079963518069,
    // 2741.0151347241099.
    {"R410aEvaporator", samples::R410aEvaporator, 14616.164566838896, 10795.82259665422, 15.802627850826223,
     18.600831658988167, 227.00206587380066, 2763.292643197532},
    // Likewise. Before: 9905.1395121574169 (both loads), 40.098353562731106,
    // 37.600399391576644, 167.20562112039332, 388.33266613936627.
    // Then the subcooled liquid took the air of its share of the circuit length, no
    // longer a row's face over its length (-0.42 %). Before: 9821.9559786693026
    // (both loads), 40.013566344716949, 37.27023253465704, 167.21378467277148,
    // 382.3706374309574.
    {"R22Condenser", samples::R22Condenser, 9780.8697006568909, 9780.8697006568909, 39.971692710672748,
     37.895351992434165, 167.21781633676125, 386.1177863523269},
};

void ExpectPinned(const char* what, double actual, double pinned)
{
    EXPECT_NEAR(actual, pinned, 1e-9 * std::fabs(pinned)) << what;
}

TEST(RateCoilPinned, SampleCoilsGiveTheirPinnedResults)
{
    for (const PinnedCoil& c : Pinned) {
        SCOPED_TRACE(c.name);
        c.fill();
        ASSERT_EQ(RateCoil(), 0);
        ExpectPinned("total load", AirRec.TotalLoad, c.totalLoad);
        ExpectPinned("sensible load", AirRec.SensibleLoad, c.sensibleLoad);
        ExpectPinned("leaving dry bulb", AirRec.OutletDryBulb, c.outletDryBulb);
        ExpectPinned("leaving fluid temperature", FluidRec.OutletTemp, c.fluidOutlet);
        ExpectPinned("air pressure drop", AirRec.PressureDrop, c.airDrop);
        ExpectPinned("fluid pressure drop", FluidRec.PressureDrop, c.fluidDrop);
    }
}

// Rating the coils in a different order gives the same figures: nothing one
// rating leaves behind in the engine reaches the next.
TEST(RateCoilPinned, OrderOfRatingsDoesNotMatter)
{
    for (int i = 3; i >= 0; --i) {
        const PinnedCoil& c = Pinned[i];
        SCOPED_TRACE(c.name);
        c.fill();
        ASSERT_EQ(RateCoil(), 0);
        ExpectPinned("total load", AirRec.TotalLoad, c.totalLoad);
        ExpectPinned("leaving fluid temperature", FluidRec.OutletTemp, c.fluidOutlet);
    }
}

// The engine keeps some terms between ratings (the wavy fin's geometry terms
// among them); a fault must still stop every rating that meets it, and a sound
// rating after it comes out as pinned.
TEST(RateCoilPinned, FaultRepeatsOnEveryRatingAndLeavesNothingBehind)
{
    for (const PinnedCoil& c : Pinned) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 2; ++i) {
            c.fill();
            CoilRec.WaveHeight = 0; // a wavy fin without waves: the j fit divides by zero
            EXPECT_THROW(RateCoil(), ECalcFault) << "rating " << i + 1;
        }
        c.fill();
        ASSERT_EQ(RateCoil(), 0);
        ExpectPinned("total load", AirRec.TotalLoad, c.totalLoad);
        ExpectPinned("leaving dry bulb", AirRec.OutletDryBulb, c.outletDryBulb);
    }
}

} // namespace
