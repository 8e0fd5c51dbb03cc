// Condensing coils (refrigerant condensers and steam coils) rated as the process
// the user chose, with each part of the fluid's enthalpy change counted once and
// a leaving state that belongs to the duty the rating keeps: the tube side, from
// the entering and leaving states with the engine's own property fits, closes on
// the reported total; and a pressure drop that leaves the property data ends the
// rating with the property-range error, never a floating-point fault.
#include "coilrate.h"
#include "condens.h"
#include "plausible_coils.h"
#include "prop.h"
#include "proprange.h"
#include "records.h"
#include "sample_coils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <limits>
#include <string>

namespace {

using plausible::IsBlend;

// The tube side of a condensing coil from the states it enters and leaves in.
double TubeSideDuty() { return plausible::CondensingSideDuty(); }

// Humid heat of the dry-air flow times its temperature rise, W.
double AirSideDuty()
{
    return AirRec.MoistCp * AirRec.MassFlow * (AirRec.OutletDryBulb - AirRec.InletDryBulb);
}

// A blend condenser on the 12 x 4-row sample coil whose entering air lies at the
// share s of the glide between the bubble and the dew temperature at the inlet.
void BlendCondenserAirInGlide(int fluidIndex, double pressure, double share)
{
    samples::R22Condenser();
    FluidRec.FluidIndex = fluidIndex;
    FluidRec.InletPressure = pressure;
    const double tb = RefTbubble(FluidRec, pressure);
    const double td = RefTdew(FluidRec, pressure);
    FluidRec.InletTemp = td + 20;
    FluidRec.MassFlow = 0.04;
    AirRec.InletDryBulb = tb + share * (td - tb);
    AirRec.InletWetBulb = AirRec.InletDryBulb - 8;
}

void ExpectCondenserHeatsItsAir(const std::string& what, double vapourTemp)
{
    SCOPED_TRACE(what);
    EXPECT_EQ(FluidRec.Direction, 1);
    EXPECT_EQ(FluidRec.InletTemp, vapourTemp); // the superheated vapour stays as entered
    EXPECT_EQ(CoilRec.EvapTwoPhaseLength, 0);
    EXPECT_GT(CoilRec.TwoPhaseLength + CoilRec.SuperheatLength, 0);
    EXPECT_GT(AirRec.TotalLoad, 0);
    EXPECT_GT(AirRec.OutletDryBulb, AirRec.InletDryBulb);
    EXPECT_LT(AirRec.OutletDryBulb, vapourTemp);
    const double total = AirRec.TotalLoad;
    EXPECT_NEAR(AirSideDuty(), total, 0.01 * total);
    EXPECT_NEAR(TubeSideDuty(), total, 0.01 * total);
}

} // namespace

// ---------------------------------------------------------------------------
// A blend condenser whose entering air lies between its bubble and dew
// temperature. Before, the rating chose the evaporator from the air against the
// bubble temperature, overwrote the vapour temperature with it and cooled the air,
// or faulted (604: 62 of the 300 plausible ones below).

TEST(BlendCondenser, AirInsideTheGlideIsHeated)
{
    struct Case {
        const char* name;
        int fluidIndex;
        double pressure; // Pa
    };
    const Case cases[] = {{"R-407c", 5, 1.9e6}, {"R-410a", 7, 2.8e6}};
    for (const Case& c : cases) {
        for (double share : {0.05, 0.5, 0.95}) {
            BlendCondenserAirInGlide(c.fluidIndex, c.pressure, share);
            const double vapour = FluidRec.InletTemp;
            const std::string what = std::string(c.name) + ", air at " + std::to_string(share) + " of the glide";
            ASSERT_NO_THROW(RateCoil()) << what;
            ExpectCondenserHeatsItsAir(what, vapour);
            // The condensing zone runs down the glide from the dew temperature.
            EXPECT_GT(FluidRec.CondDewTemp, FluidRec.CondBubbleTemp) << what;
            EXPECT_LE(FluidRec.OutletTemp, FluidRec.CondDewTemp) << what;
        }
    }
}

TEST(BlendCondenser, PlausibleCondensersWithTheAirInsideTheGlide)
{
    plausible::TDraw draw(777);
    int rated = 0;
    int faults = 0;
    int drawn = 0;
    for (int i = 0; i < 4000 && drawn < 300; ++i) {
        plausible::Next(draw, plausible::TKind::Condenser);
        if (!IsBlend(FluidRec))
            continue;
        ++drawn;
        const double tb = RefTbubble(FluidRec, FluidRec.InletPressure);
        const double td = RefTdew(FluidRec, FluidRec.InletPressure);
        AirRec.InletDryBulb = tb + draw.Uniform(0.05, 0.95) * (td - tb);
        AirRec.InletWetBulb = AirRec.InletDryBulb - 8;
        const double vapour = FluidRec.InletTemp;
        const plausible::TOutcome outcome = plausible::Rate();
        faults += outcome == plausible::TOutcome::Fault || outcome == plausible::TOutcome::OutOfRange;
        if (outcome != plausible::TOutcome::Rated)
            continue;
        ++rated;
        if (RatingConverged)
            ExpectCondenserHeatsItsAir("draw " + std::to_string(i), vapour);
        else
            EXPECT_EQ(FluidRec.Direction, 1) << "draw " << i;
    }
    EXPECT_EQ(drawn, 300);
    EXPECT_EQ(faults, 0);
    EXPECT_GT(rated, 290);
}

// ---------------------------------------------------------------------------
// Each part of a blend's enthalpy change counted once. Before, the vapour zone
// cooled the vapour to the mid-glide temperature while the condensing zone gave
// the whole dew-to-bubble latent heat: R-407c condensers gave 1.5 % too much.

TEST(BlendCondenser, R407cEnthalpyChangeCountedOnce)
{
    // Saturated vapour at the bubble pressure of 40 degC, 1748.86 kPa, whose dew
    // temperature is 44.90 degC and whose latent heat (dew-point vapour to
    // bubble-point liquid) is 165.01 kJ/kg (Lemmon 2003, pseudo-pure R-407C).
    samples::R22Condenser();
    FluidRec.FluidIndex = 5;
    FluidRec.InletPressure = 1748.86e3;
    FluidRec.InletTemp = RefTdew(FluidRec, FluidRec.InletPressure);
    FluidRec.MassFlow = 0.04;
    AirRec.InletDryBulb = 25;
    AirRec.InletWetBulb = 18;
    ASSERT_EQ(RateCoil(), 0);
    ASSERT_TRUE(RatingConverged);
    // The vapour enters at its dew point: nothing to desuperheat (but the fall of
    // the dew point with the pressure drop of the condensing zone's first mm).
    EXPECT_LT(FluidRec.DesuperheatDuty, 1e-4 * AirRec.TotalLoad);
    EXPECT_LT(CoilRec.SuperheatLength, 0.001);
    // From dew-point vapour to bubble-point liquid is the latent heat, within the
    // 2 % the property fits are held to.
    const double condensed = FluidRec.MassFlow * (1 - FluidRec.OutletQuality);
    EXPECT_NEAR(FluidRec.TwoPhaseDuty / condensed / 1000, 165.01, 0.02 * 165.01);
    EXPECT_NEAR(TubeSideDuty(), AirRec.TotalLoad, 1e-3 * AirRec.TotalLoad);

    // Superheated vapour: its enthalpy change down to the dew point only.
    for (double superheat : {5.0, 20.0, 35.0}) {
        SCOPED_TRACE(superheat);
        samples::R22Condenser();
        FluidRec.FluidIndex = 5;
        FluidRec.InletPressure = 1748.86e3;
        FluidRec.InletTemp = RefTdew(FluidRec, FluidRec.InletPressure) + superheat;
        FluidRec.MassFlow = 0.04;
        AirRec.InletDryBulb = 25;
        AirRec.InletWetBulb = 18;
        ASSERT_EQ(RateCoil(), 0);
        ASSERT_TRUE(RatingConverged);
        EXPECT_NEAR(FluidRec.DesuperheatDuty,
                    1000 * RefSuperheatDh(FluidRec, FluidRec.CondDewTemp, FluidRec.InletTemp - FluidRec.CondDewTemp)
                        * FluidRec.MassFlow,
                    1e-9 * FluidRec.DesuperheatDuty);
        EXPECT_NEAR(TubeSideDuty(), AirRec.TotalLoad, 1e-3 * AirRec.TotalLoad);
    }
}

// ---------------------------------------------------------------------------
// The leaving state follows the duty the rating keeps.

// Steam coils of the seeded sweep whose subcooling duty was cut to what the air
// could take. Before, the liquid left at the temperature of the uncut duty (113.5 and
// 56.5 degC instead of 139.4 and 90.0 degC) and the tube side missed the total by
// 5.2 and 6.1 %.
TEST(CondensingLeavingState, SteamCoilWithItsSubcoolingCut)
{
    struct Case {
        int index;        // position in the steam draw of seed 12347
        double leaving;   // degC
    };
    // Since the condensate's heat over the fall of the saturation temperature is
    // the condensing zone's, the cut takes more off the subcooling: 139.398 and
    // 90.009 degC before; 140.0669 and 92.5806 degC before the condensate's heat
    // was its enthalpy change (IAPWS-95) rather than the integral of the saturated
    // liquid's specific heat fit. Since the subcooled liquid takes the air of its
    // share of the circuit length, no longer a row's face over its length, the air
    // no longer cuts the subcooling of these two (nor of any coil of the seeded
    // sweeps: the duty the zone keeps is then its own): 140.0457 and 92.6449 degC
    // before, their liquid leaving warmer on less air.
    for (const Case& c : {Case{824, 148.3512}, Case{1001, 108.3886}}) {
        const int index = c.index;
        SCOPED_TRACE(index);
        plausible::DrawnCoil(12345 + 2, plausible::TKind::Steam, index);
        ASSERT_EQ(plausible::Rate(), plausible::TOutcome::Rated);
        ASSERT_TRUE(RatingConverged);
        const double total = AirRec.TotalLoad;
        EXPECT_GT(FluidRec.SubcoolDuty, 0);
        // The liquid's heat over its fall below the end of condensing is the kept duty.
        const double liquidHeat =
            1000 * RefSubcoolDh(FluidRec, FluidRec.CondEndTemp, FluidRec.CondEndTemp - FluidRec.OutletTemp);
        EXPECT_NEAR(liquidHeat * FluidRec.MassFlow, FluidRec.SubcoolDuty, 1e-6 * FluidRec.SubcoolDuty);
        EXPECT_NEAR(FluidRec.OutletTemp, c.leaving, 0.001);
        EXPECT_NEAR(TubeSideDuty(), total, 0.01 * total);
        EXPECT_NEAR(AirSideDuty(), total, 0.01 * total);
    }
}

// A condenser whose vapour needs more than the whole circuit to desuperheat:
// before, it was reported leaving at its saturation temperature, as if it had
// given up its whole superheat, while the duty was what the circuit allows.
TEST(CondensingLeavingState, VapourThatDoesNotCondenseLeavesAboveSaturation)
{
    samples::R22Condenser();
    CoilRec.Rows = 1;
    // (0.2 kg/s before the vapour's enthalpy change followed its reference
    // equation of state: with less heat in the superheat it now condenses a little.)
    FluidRec.MassFlow = 0.25;
    ASSERT_EQ(RateCoil(), 0);
    ASSERT_TRUE(RatingConverged);
    ASSERT_EQ(CoilRec.TwoPhaseLength, 0);
    EXPECT_EQ(FluidRec.OutletQuality, 1);
    EXPECT_GT(FluidRec.OutletTemp, FluidRec.DewTemp + 1);
    EXPECT_LT(FluidRec.OutletTemp, FluidRec.InletTemp);
    EXPECT_NEAR(TubeSideDuty(), AirRec.TotalLoad, 1e-6 * AirRec.TotalLoad);
}

// Seeded plausible condensers and steam coils: on every converged rating the tube
// side closes on the total within 1 %. Before: 558 of 1998 condensers missed
// (R-407c's glide counted twice, vapour that does not condense reported at
// saturation), and 5 of 2000 steam coils (subcooling cut).
TEST(CondensingLeavingState, PlausibleTubeSideBalance)
{
    constexpr int PerKind = 2000;
    for (plausible::TKind kind : {plausible::TKind::Condenser, plausible::TKind::Steam}) {
        plausible::TDraw draw(12345 + static_cast<int>(kind));
        int rated = 0;
        int misses = 0;
        for (int i = 0; i < PerKind; ++i) {
            plausible::Next(draw, kind);
            if (plausible::Rate() != plausible::TOutcome::Rated || !RatingConverged)
                continue;
            ++rated;
            const double total = AirRec.TotalLoad;
            const bool miss = !(std::fabs(TubeSideDuty() - total) <= 0.01 * std::fabs(total));
            misses += miss;
            if (miss && misses <= 5)
                ADD_FAILURE() << "draw " << i << ": fluid " << FluidRec.FluidIndex << ", tube side "
                              << TubeSideDuty() << " W, total " << total << " W";
        }
        EXPECT_GT(rated, PerKind * 9 / 10);
        EXPECT_EQ(misses, 0);
    }
}

// ---------------------------------------------------------------------------
// Condensing coils of the wide draw (plausible_coils.h) that never settled:
// R-134a condensers leaving two-phase, whose leaving temperature was taken at the
// start of the last condensing step and jumped by a whole step's pressure drop
// (0.03 K) as the zone's end passed from one step to the next; steam coils whose
// vapour zone's loss coefficient flipped between zero and one velocity head. They
// settle now, balanced on both sides.
TEST(CondensingConvergence, CoilsThatSwungSettle)
{
    struct Case {
        plausible::TKind kind;
        uint32_t seed;
        int index;
        const char* what;
    };
    const Case cases[] = {
        {plausible::TKind::Condenser, 777, 304, "R-134a, 1 row, leaving two-phase"},
        {plausible::TKind::Condenser, 777, 675, "R-134a, 6 rows, 590 kg/(m2 s), leaving two-phase"},
        {plausible::TKind::Condenser, 777, 723, "R-134a, 1 row, 590 kg/(m2 s), leaving two-phase"},
        {plausible::TKind::Steam, 779, 55, "steam, 5 rows"},
        {plausible::TKind::Steam, 779, 940, "steam, 7 rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plausible::DrawnCoil(c.seed, c.kind, c.index, true);
        ASSERT_EQ(plausible::Rate(), plausible::TOutcome::Rated);
        EXPECT_TRUE(RatingConverged);
        const double total = AirRec.TotalLoad;
        EXPECT_NEAR(TubeSideDuty(), total, 0.01 * total);
        EXPECT_NEAR(AirSideDuty(), total, 0.01 * total);
    }
}

// A condenser whose load still moves while its leaving temperatures (the air's,
// and the saturation temperature of fluid leaving two-phase) have settled is not
// done: before, this one stopped at its second evaluation and reported a total
// 1.8 % off what its leaving air takes up.
TEST(CondensingConvergence, LoadMustSettleToo)
{
    plausible::DrawnCoil(12345, plausible::TKind::Condenser, 339);
    ASSERT_EQ(plausible::Rate(), plausible::TOutcome::Rated);
    ASSERT_TRUE(RatingConverged);
    EXPECT_GT(FluidRec.OutletQuality, 0);
    const double total = AirRec.TotalLoad;
    EXPECT_NEAR(AirSideDuty(), total, 0.01 * total);
    EXPECT_NEAR(TubeSideDuty(), total, 0.01 * total);
}

// ---------------------------------------------------------------------------
// A pressure drop that leaves the property data: error 410, never 604.

namespace {

// One long circuit of 9.52 mm tubes (rows x tubesPerCircuit tubes of 2.35 m) at
// the mass flux G, kg/(m2 s), condensing at tc.
void LongSingleCircuit(int fluidIndex, double G, int rows, int tubesPerCircuit, double tc)
{
    samples::R22Condenser();
    FluidRec.FluidIndex = fluidIndex;
    CoilRec.TubeOD = 0.00952;
    CoilRec.TubeThk = 0.00045;
    CoilRec.LongPitch = 0.01905;
    CoilRec.Rows = rows;
    CoilRec.FaceTubesPerCircuit = tubesPerCircuit;
    CoilRec.TubesInFace = tubesPerCircuit;
    CoilRec.TubeLength = 2.35;
    CoilRec.FinsPerInch = 8;
    FluidRec.InletPressure = IsBlend(FluidRec) ? RefPdew(FluidRec, tc) : RefPsat(FluidRec, tc);
    FluidRec.InletTemp = tc + 12;
    AirRec.VolumeFlowCfm = 6000 * 0.58857459;
    AirRec.InletDryBulb = 25;
    AirRec.InletWetBulb = 19;
    const double id = CoilRec.TubeOD - 2 * CoilRec.TubeThk;
    FluidRec.MassFlow = G * 3.141592653589793 * id * id / 4;
}

} // namespace

TEST(CondenserPressureDrop, DropBeyondThePropertyDataIsARangeError)
{
    struct Case {
        const char* what;
        int fluidIndex;
        double G;
        int rows, tubesPerCircuit;
        double tc;
    };
    const Case cases[] = {
        // Before: 604, the bubble fit taken at a negative pressure.
        {"R-407c, 138 tubes, 550 kg/(m2 s)", 5, 550, 6, 23, 35},
        // Before: rated, with a pressure drop of 1.8 and 2.0 times the inlet pressure.
        {"R-134a, 120 tubes, 400 kg/(m2 s)", 6, 400, 6, 20, 35},
        {"R-134a, 128 tubes, 400 kg/(m2 s)", 6, 400, 8, 16, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LongSingleCircuit(c.fluidIndex, c.G, c.rows, c.tubesPerCircuit, c.tc);
        try {
            RateCoil();
            ADD_FAILURE() << "rated, outlet pressure " << FluidRec.OutletPressure << " Pa";
        } catch (const EPropertyRange& e) {
            EXPECT_EQ(e.FluidIndex, c.fluidIndex);
            EXPECT_LT(e.Temp, SatTempRange(c.fluidIndex).Lo);
        } catch (const ECalcFault& e) {
            ADD_FAILURE() << "floating-point fault: " << e.what();
        }
    }
}

// Long single circuits (95 to 135 tubes) of every refrigerant at high mass flux:
// never a floating-point fault, and no rating leaves with its outlet below the
// property data. Before: 34 R-407c and one R-410a coil faulted, and R-22 and
// R-134a coils were rated with pressure drops of up to 4.3 and 5.6 times the
// inlet pressure.
TEST(CondenserPressureDrop, LongSingleCircuitsNeverFault)
{
    plausible::TDraw draw(6);
    int faults = 0;
    int beyond = 0;
    int rated = 0;
    for (int i = 0; i < 2000; ++i) {
        plausible::Next(draw, plausible::TKind::Condenser);
        const int tubes = draw.Pick(95, 135);
        const int rows = draw.Pick(5, 8);
        const int perCircuit = (tubes + rows - 1) / rows;
        CoilRec.Rows = rows;
        CoilRec.FaceTubesPerCircuit = perCircuit;
        CoilRec.TubesInFace = perCircuit;
        plausible::FaceVelocity(draw.Uniform(250, 900));
        const double id = CoilRec.TubeOD - 2 * CoilRec.TubeThk;
        FluidRec.MassFlow = draw.Uniform(450, 600) * 3.141592653589793 * id * id / 4;
        const plausible::TOutcome outcome = plausible::Rate();
        faults += outcome == plausible::TOutcome::Fault;
        if (outcome != plausible::TOutcome::Rated)
            continue;
        ++rated;
        const double pOut = FluidRec.InletPressure - FluidRec.PressureDrop;
        const double tOut = IsBlend(FluidRec) ? RefTbubble(FluidRec, pOut) : RefTsat(FluidRec, pOut);
        beyond += !(pOut > 0 && tOut >= SatTempRange(FluidRec.FluidIndex).Lo);
    }
    EXPECT_EQ(faults, 0);
    EXPECT_EQ(beyond, 0);
    EXPECT_GT(rated, 1500);
}

// Condensers of the trend sweep's draw (seed 884) whose air enters within a few
// kelvin of the condensing temperature, given more surface or more air step by
// step. Their capacity fell: where the subcooled liquid would reach the air it was
// put 1 K above it (no subcooling at all where it condensed within 1 K of the air),
// and where the condensing zone ended in the last step of the march its leaving
// quality jumped from 0.01 to the overshoot of the zone's length (0.04).
TEST(CondenserTrends, MoreSurfaceOrAirNeverRatesLower)
{
    enum TChange { Rows, Length, Air };
    struct Case {
        int index;
        TChange change;
        const char* what;
    };
    const Case cases[] = {{6170, Rows, "R-410A, 4 rows, liquid reaching the air"},
                          {18509, Air, "R-410A, 8 rows, liquid reaching the air"},
                          {44778, Length, "R-407C, 5 rows, leaving two-phase"},
                          {13320, Air, "R-22, 3 rows, leaving two-phase"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plausible::DrawnCoil(884, plausible::TKind::Condenser, c.index, true);
        const plausible::TInputs drawn = plausible::TInputs::Take();
        double last = 0;
        for (int k = 0; k <= (c.change == Rows ? 1 : 10); ++k) {
            drawn.Put();
            if (c.change == Rows)
                CoilRec.Rows += k;
            else if (c.change == Length)
                CoilRec.TubeLength *= 1 + 0.01 * k;
            else
                AirRec.VolumeFlowCfm *= 1 + 0.01 * k;
            ASSERT_EQ(plausible::Rate(), plausible::TOutcome::Rated);
            ASSERT_TRUE(RatingConverged) << k;
            EXPECT_GE(AirRec.TotalLoad, last * (1 - 1e-9)) << k;
            EXPECT_NEAR(plausible::CondensingSideDuty(), AirRec.TotalLoad, 0.01 * AirRec.TotalLoad) << k;
            EXPECT_GE(FluidRec.OutletTemp, AirRec.InletDryBulb) << k;
            last = AirRec.TotalLoad;
        }
    }
}
