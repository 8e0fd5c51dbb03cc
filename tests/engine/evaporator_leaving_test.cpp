// The refrigerant leaving a DX evaporator, against the reference equations of
// state: the enthalpy it leaves with (its entering enthalpy plus the total the
// rating reports, over its flow) at the outlet pressure the rating reports gives
// a temperature that the reported leaving temperature must meet within 1 K.
// Before, a blend's vapour was superheated from the middle of its glide and its
// wet vapour left at the glide's mean whatever its quality: R-407C was shown
// 2 to 5 K too cold.
#include "coilrate.h"
#include "prop.h"
#include "records.h"
#include "reference_tables.h"
#include "sample_coils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

// Linear interpolation in a table of (x, y) points with rising x.
double Interpolate(const std::vector<std::pair<double, double>>& points, double x)
{
    std::size_t i = 1;
    while (i + 1 < points.size() && points[i].first < x)
        ++i;
    const auto& [x0, y0] = points[i - 1];
    const auto& [x1, y1] = points[i];
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

// The saturation curves of the reference tables: a temperature from a pressure
// (1/T taken as linear in ln p between rows, as Clausius and Clapeyron have it)
// and the latent heat at a temperature.
struct TSaturation {
    std::vector<std::pair<double, double>> bubble; // ln p, 1/T
    std::vector<std::pair<double, double>> dew;    // ln p, 1/T
    std::vector<std::pair<double, double>> latent; // bubble t, kJ/kg at its pressure

    static double Inverse(double t) { return 1 / (t + 273.15); }
    static double Celsius(double inverse) { return 1 / inverse - 273.15; }
    double Bubble(double pKPa) const { return Celsius(Interpolate(bubble, std::log(pKPa))); }
    double Dew(double pKPa) const { return Celsius(Interpolate(dew, std::log(pKPa))); }
    double Latent(double pKPa) const { return Interpolate(latent, Bubble(pKPa)); }
};

TSaturation Saturation(int32_t index)
{
    TSaturation s;
    for (const reference::PureFluid& fluid : reference::PureFluids)
        if (fluid.index == index)
            for (const reference::PureRow& row : fluid.rows) {
                s.bubble.push_back({std::log(row.p), TSaturation::Inverse(row.t)});
                s.latent.push_back({row.t, row.latent});
            }
    for (const reference::BlendFluid& fluid : reference::BlendFluids)
        if (fluid.index == index)
            for (const reference::BlendRow& row : fluid.rows) {
                s.bubble.push_back({std::log(row.pBubble), TSaturation::Inverse(row.t)});
                s.dew.push_back({std::log(row.pDew), TSaturation::Inverse(row.t)});
                s.latent.push_back({row.t, row.latent});
            }
    if (s.dew.empty())
        s.dew = s.bubble;
    return s;
}

// Superheat, K, that the enthalpy change dh kJ/kg gives vapour at the dew
// pressure of tDew: the reference rows on either side of tDew, interpolated in
// the dew temperature, then in the superheat.
double SuperheatFor(int32_t index, double tDew, double dh)
{
    for (const reference::OffSatTable& table : reference::Superheat) {
        if (table.index != index)
            continue;
        std::size_t i = 1;
        while (i + 1 < table.rows.size() && table.rows[i].t < tDew)
            ++i;
        const reference::OffSatRow& a = table.rows[i - 1];
        const reference::OffSatRow& b = table.rows[i];
        const double w = (tDew - a.t) / (b.t - a.t);
        std::vector<std::pair<double, double>> curve = {{0, 0}}; // dh, superheat
        for (std::size_t k = 0; k < a.dh.size(); ++k)
            curve.push_back({a.dh[k].second + w * (b.dh[k].second - a.dh[k].second), a.dh[k].first});
        return Interpolate(curve, dh);
    }
    ADD_FAILURE() << "no superheat table for fluid " << index;
    return 0;
}

// The temperature the reference gives the refrigerant that entered at pIn with
// quality xIn and took up q kJ/kg, at the outlet pressure pOut (kPa). Its
// enthalpy is counted from the bubble-point liquid at pOut, which lies below the
// one at pIn by the liquid's heat over the fall of the bubble point (a few tenths
// of a kelvin here, so the fit's liquid specific heat serves). Wet vapour takes
// the temperature of its quality between the bubble and dew points at pOut,
// where the reference equation of state has it within 0.03 K at qualities of
// 0.78 to 0.98 on this coil.
double ReferenceLeavingTemp(const TFluidRec& fluid, double pIn, double pOut, double xIn, double q)
{
    const TSaturation s = Saturation(fluid.FluidIndex);
    const double bubbleIn = s.Bubble(pIn);
    const double bubbleOut = s.Bubble(pOut);
    const double dewOut = s.Dew(pOut);
    const double latentOut = s.Latent(pOut);
    const double h = xIn * s.Latent(pIn) + q + RefCpL(fluid, bubbleOut) / 1000 * (bubbleIn - bubbleOut);
    if (h >= latentOut)
        return dewOut + SuperheatFor(fluid.FluidIndex, dewOut, h - latentOut);
    return bubbleOut + h / latentOut * (dewOut - bubbleOut);
}

// The sample evaporator (12 x 4 tubes of 12.7 mm, 1 m, herringbone wavy fins,
// half circuiting, 3000 m3/h of air at 26.7/19.4 degC), 20 % vapour entering,
// each refrigerant at the pressure that puts its saturation temperature (a
// blend's bubble point) at 7.25 degC, over flows from vapour well superheated to
// vapour leaving wet. R-407C's flows: before, 20.87, 15.77, 10.74 and 10.74 degC
// against 25.78, 20.76, 12.85 and 11.60 degC from the equations of state for the
// totals then reported (the tables as read here give 25.88, 20.85 and 12.86). A pure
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
        {5, 0.07}, {5, 0.08}, {5, 0.09}, {5, 0.12},  // R-407C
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
