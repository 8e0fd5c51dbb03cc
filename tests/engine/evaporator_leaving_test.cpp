// The refrigerant leaving a DX evaporator, against the reference equations of
// state: the enthalpy it leaves with (its entering enthalpy plus the total the
// rating reports, over its flow) at the outlet pressure the rating reports gives
// a temperature that the reported leaving temperature must meet within 1 K.
// Before, a blend's vapour was superheated from its mean evaporating temperature
// and its wet vapour left at the glide's mean whatever its quality: R-407C was
// shown 2 to 5 K too cold.
#include "coilrate.h"
#include "prop.h"
#include "records.h"
#include "reference_states.h"
#include "sample_coils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using reference::ReferenceLeavingTemp;

// The sample evaporator (12 x 4 tubes of 12.7 mm, 1 m, herringbone wavy fins,
// half circuiting, 3000 m3/h of air at 26.7/19.4 degC), 20 % vapour entering,
// each refrigerant at the pressure that puts its saturation temperature (a
// blend's bubble point) at 7.25 degC, over flows from vapour well superheated to
// vapour leaving wet. R-407C's flows from 0.07 kg/s: before, 20.87, 15.77, 10.74
// and 10.74 degC against 25.78, 20.76, 12.85 and 11.60 degC from the equations of
// state for the totals then reported (the tables as read here give 25.88, 20.85
// and 12.86). Its boiling coefficient following its flow, R-407C leaves wet from
// 0.08 kg/s on, so 0.06 kg/s keeps a second blend row of superheated vapour. A pure
// refrigerant is rated at its saturation temperature at the inlet pressure (the
// run says so where the drop lowers it by more than 1 K, as it does for R-134a
// leaving wet here), so its rows keep to a fall within that.
TEST(EvaporatorLeavingState, MeetsTheReferenceForTheTotalItReports)
{
    struct Case {
        int32_t index;
        double flow;
    };
    const Case cases[] = {
        {5, 0.06}, {5, 0.07}, {5, 0.08}, {5, 0.09}, {5, 0.12},  // R-407C
        {4, 0.10}, {4, 0.12}, {4, 0.15},
        {6, 0.10}, {6, 0.12},                         // R-134a
        {7, 0.09}, {7, 0.11}, {7, 0.15},              // R-410A
    };
    int vapour = 0, wet = 0;
    for (const Case& c : cases) {
        samples::R410aEvaporator();
        FluidRec.FluidIndex = c.index;
        const bool blend = c.index == 5 || c.index == 7;
        FluidRec.InletPressure = blend ? RefPbubble(FluidRec, 7.25) : RefPsat(FluidRec, 7.25);
        FluidRec.MassFlow = c.flow;
        ASSERT_EQ(RateCoil(), 0);
        SCOPED_TRACE(testing::Message() << FluidNames[static_cast<std::size_t>(c.index)] << ' ' << c.flow
                                        << " kg/s, quality " << FluidRec.OutletQuality);
        ASSERT_TRUE(RatingConverged);
        const double q = AirRec.TotalLoad / FluidRec.MassFlow / 1000;
        const double expected = ReferenceLeavingTemp(FluidRec, FluidRec.InletPressure / 1000,
                                                      FluidRec.OutletPressure / 1000, FluidRec.InletQuality, q);
        EXPECT_NEAR(FluidRec.OutletTemp, expected, 1.0);
        (FluidRec.OutletQuality >= 1 ? vapour : wet) += 1;
    }
    EXPECT_GE(vapour, 6);
    EXPECT_GE(wet, 4);
}

} // namespace
