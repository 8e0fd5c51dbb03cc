// The refrigerant pressure drop along an evaporator's circuits, judged after the
// rating: a drop that takes the whole inlet pressure leaves no outlet pressure
// (the circuits cannot carry the flow), and a smaller one lowers the saturation
// temperature along the circuit by what the property fits give between the inlet
// and the outlet pressure.
#include "coilrate.h"
#include "plausible_coils.h"
#include "prop.h"
#include "proprange.h"
#include "q_calc.h"
#include "records.h"
#include "sample_coils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The sample evaporator's face (12 tubes in face, 26.7/19.4 degC air) on the
// window's default tube (12.7 mm by 0.508 mm before expansion: 13.30 by 0.483 mm)
// with R-134a evaporating at 350 kPa (about 5 degC), 20 % vapour at the inlet.
void R134aEvaporator(double rows, double faceTubesPerCircuit, double length, double airM3h, double flow)
{
    samples::R410aEvaporator();
    CoilRec.TubeOD = static_cast<double>(1.0568L * std::pow(12.7L, 0.996354L) / 1000);
    CoilRec.TubeThk = static_cast<double>(0.95L * 0.508L / 1000);
    CoilRec.FinsPerInch = static_cast<double>(551.0L * 0.0254L);
    CoilRec.InletHeaderDia = 0.075;
    CoilRec.OutletHeaderDia = 0.075;
    CoilRec.Rows = rows;
    CoilRec.FaceTubesPerCircuit = faceTubesPerCircuit;
    CoilRec.TubeLength = length;
    AirRec.VolumeFlowCfm = airM3h * 0.58857459;
    FluidRec.FluidIndex = 6;
    FluidRec.InletPressure = 0.35e6;
    FluidRec.MassFlow = flow;
}

// The sample coil's face in quarter circuits (3 circuits) at 3000 m3/h of air at
// 25 / 17 degC, R-410A at 950 kPa (bubble point 5.57 degC) with 20 % vapour
// entering.
void R410aQuarterCircuits(double flow, double length)
{
    samples::Evaporator(7, 950000, 4, flow);
    CoilRec.TubeLength = length;
    AirRec.InletDryBulb = 25;
    AirRec.InletWetBulb = 17;
}

// Saturation temperature at p: the dew temperature of a blend.
double SatAt(const TFluidRec& f, double p)
{
    return f.FluidIndex == 5 || f.FluidIndex == 7 ? RefTdew(f, p) : RefTsat(f, p);
}

} // namespace

TEST(EvaporatorDrop, OutletPressureAndTheFallOfTheSaturationTemperature)
{
    enum TExpect { Small, Falls, FallsBeyondData, Overdrawn };
    struct Case {
        const char* what;
        void (*fill)();
        TExpect expect;
    };
    const Case cases[] = {
        {"R-410a sample, 6 circuits", [] { samples::R410aEvaporator(); }, Small},
        {"R-134a, 5 rows, 6 circuits, 1.5 m", [] { R134aEvaporator(5, 2, 1.5, 3000, 0.2); }, Falls},
        {"R-407c, 4 rows, 4 circuits, 2 m",
         [] {
             samples::R410aEvaporator();
             FluidRec.FluidIndex = 5;
             FluidRec.InletPressure = 0.55e6;
             CoilRec.FaceTubesPerCircuit = 3;
             CoilRec.TubeLength = 2;
             FluidRec.MassFlow = 0.16;
             AirRec.VolumeFlowCfm *= 2;
         },
         Falls},
        // (0.25 kg/s, before its two-phase zone took the saturation temperature of
        // its own pressures: now its drop takes the whole inlet pressure.)
        {"R-134a, 7 rows, 4 circuits, 2 m", [] { R134aEvaporator(7, 3, 2, 4000, 0.23); }, FallsBeyondData},
        // About 510 kPa of drop on 350 kPa, and no refrigerant-flow warning: with no
        // outlet state, the flow is not judged.
        {"R-134a, 8 rows, 4 circuits, 2 m", [] { R134aEvaporator(8, 3, 2, 4000, 0.27); }, Overdrawn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.fill();
        ASSERT_EQ(RateCoil(), 0);
        EXPECT_TRUE(RatingConverged);
        const TFluidRec& f = FluidRec;
        const TEvaporatorDrop& d = EvaporatorDrop;
        EXPECT_EQ(f.OutletPressure, f.InletPressure - f.PressureDrop);
        EXPECT_EQ(d.Overdrawn, c.expect == Overdrawn);
        EXPECT_EQ(d.FallBeyondData, c.expect == FallsBeyondData);
        switch (c.expect) {
        case Small:
        case Falls:
            EXPECT_DOUBLE_EQ(d.SatTempFall, SatAt(f, f.InletPressure) - SatAt(f, f.OutletPressure));
            EXPECT_EQ(d.SatTempFall > 1, c.expect == Falls);
            EXPECT_GT(d.SatTempFall, 0);
            break;
        case FallsBeyondData: {
            const double lo = SatTempRange(f.FluidIndex).Lo;
            EXPECT_LT(SatAt(f, f.OutletPressure), lo);
            EXPECT_DOUBLE_EQ(d.SatTempFall, SatAt(f, f.InletPressure) - lo);
            break;
        }
        case Overdrawn:
            EXPECT_GE(f.PressureDrop, f.InletPressure);
            EXPECT_LE(f.OutletPressure, 0);
            EXPECT_EQ(d.SatTempFall, 0);
            EXPECT_EQ(ErrorCode, NoError);
            break;
        }
    }
}

// The judgement belongs to the rating that made it: a condenser, or a rating
// refused before its passes, rated after an overdrawn evaporator carries none of it.
TEST(EvaporatorDrop, EachRatingJudgesItsOwn)
{
    for (int next = 0; next < 2; ++next) {
        R134aEvaporator(8, 3, 2, 4000, 0.27);
        ASSERT_EQ(RateCoil(), 0);
        ASSERT_TRUE(EvaporatorDrop.Overdrawn);
        if (next == 0) {
            samples::R22Condenser();
            ASSERT_EQ(RateCoil(), 0);
        } else {
            R134aEvaporator(8, 3, 2, 4000, 1.0); // above 600 kg/(m2 s)
            ASSERT_EQ(RateCoil(), -3);
        }
        EXPECT_FALSE(EvaporatorDrop.Overdrawn) << next;
        EXPECT_EQ(EvaporatorDrop.SatTempFall, 0) << next;
        EXPECT_FALSE(EvaporatorDrop.FallBeyondData) << next;
        ErrorCode = NoError;
    }
}

// The refrigerant leaves at its outlet pressure, in a state that pressure
// allows: two-phase at the temperature of its quality on the glide there, vapour
// above its dew point there. (Rated at the inlet pressure, 0.12 kg/s left at
// 912 kPa at 5.59 degC with quality 0.94, a mixture that is at 4.3 degC there;
// with 1.9 m tubes the vapour left at 878 kPa warmed from the inlet's dew point.)
// Its two-phase zone is colder for its fall, and it now evaporates all its
// liquid at 0.12 kg/s.
TEST(EvaporatorDrop, LeavesAtItsOutletPressure)
{
    struct Case {
        double flow, length;
        bool vapour;
    };
    for (const Case c : {Case{0.12, 1, true}, Case{0.13, 1, false}, Case{0.16, 1, false}, Case{0.12, 1.903, true}}) {
        SCOPED_TRACE(testing::Message() << c.flow << " kg/s, " << c.length << " m");
        R410aQuarterCircuits(c.flow, c.length);
        ASSERT_EQ(RateCoil(), 0);
        ASSERT_TRUE(RatingConverged);
        const TFluidRec& f = FluidRec;
        ASSERT_GT(EvaporatorDrop.SatTempFall, 1); // warning 108
        const double bubble = RefTbubble(f, f.OutletPressure);
        const double dew = RefTdew(f, f.OutletPressure);
        EXPECT_EQ(f.OutletQuality >= 1, c.vapour);
        if (c.vapour) {
            EXPECT_GT(f.OutletTemp, dew);
        } else {
            EXPECT_NEAR(f.OutletTemp, bubble + f.OutletQuality * (dew - bubble), 0.05);
            EXPECT_LT(f.OutletTemp, f.InletTemp - 1); // colder than it entered
        }
    }
}

// One evaluation at the rating's own coefficients: a larger drop along the
// two-phase zone (from the same inlet pressure) lowers the refrigerant's
// temperature there and never lowers what the coil takes from the air; with no
// drop the two-phase zone works at the inlet's saturation temperature.
TEST(EvaporatorDrop, LargerDropAtTheSameInletNeverCoolsLess)
{
    struct Case {
        const char* what;
        int fluidIndex;
        double pressure, faceTubes, flow;
    };
    const Case cases[] = {{"R-22, twelve circuits, leaving two-phase", 4, 625000, 1, 0.115},
                          {"R-22, six circuits, superheated", 4, 625000, 2, 0.08},
                          {"R-410A, three circuits", 7, 950000, 4, 0.12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        samples::Evaporator(c.fluidIndex, c.pressure, c.faceTubes, c.flow);
        ASSERT_EQ(RateCoil(), 0);
        // The rated state, for one more evaluation from it.
        const plausible::TInputs rated = plausible::TInputs::Take();
        double last = 0;
        double lastTemp = 1e9;
        for (double drop = 0; drop <= 60000; drop += 5000) {
            rated.Put();
            FluidRec.SatTemp = FluidRec.InletTemp;
            AirRec.FinalPass = 0;
            FluidRec.TwoPhaseDP = drop;
            CoilHeatTransfer(FluidRec, AirRec, CoilRec);
            const double taken = AirRec.DryDuty + AirRec.WetTotalDuty;
            EXPECT_GE(taken, last) << drop;
            EXPECT_LE(FluidRec.SatTemp, lastTemp) << drop;
            if (drop == 0) {
                EXPECT_EQ(FluidRec.SatTemp, c.fluidIndex == 4 ? RefTsat(FluidRec, c.pressure) : FluidRec.CondMeanTemp);
            }
            last = taken;
            lastTemp = FluidRec.SatTemp;
        }
    }
}
