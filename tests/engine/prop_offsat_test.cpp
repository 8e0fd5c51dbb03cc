// The specific heats and the enthalpy changes off saturation against the reference
// equations of state: R-22 (Kamei, Beyerlein & Jacobsen 1995), R-134a (Tillner-Roth
// & Baehr 1994), R-407C and R-410A (Lemmon 2003, pseudo-pure fluid equations for the
// blends) and water (IAPWS-95). Inside each fluid's accepted range the saturated
// specific heats and the enthalpy changes over 5 to 40 K of superheat (steam 10 to
// 80 K) and 5 to 30 K of subcooling must hold to 2 %. (Before, the engine took the
// superheat's change as the saturated vapour's specific heat times the superheat:
// R-410A +52 % at 60 degC and 40 K, steam +14 % at 200 degC and 80 K, R-407C -17 %.)
#include "prop.h"
#include "proprange.h"

#include "reference_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using reference::OffSatRow;
using reference::OffSatTable;
using reference::Superheat;

constexpr int32_t Steam = 3, R22 = 4, R407c = 5, R134a = 6, R410a = 7;
constexpr double Tolerance = 0.02; // relative

TFluidRec Fluid(int32_t index)
{
    TFluidRec f{};
    f.FluidIndex = index;
    return f;
}

bool Inside(int32_t index, double t)
{
    const TSatRange r = SatTempRange(index);
    return t >= r.Lo && t <= r.Hi;
}

// Saturated states: temperature degC (a blend's bubble temperature), liquid and
// vapour specific heats J/(kg K), each 0.1 K off the saturation line.
struct SatCpRow {
    double t, cpL, cpV;
};

struct SatCpTable {
    const char* name;
    int32_t index;
    std::vector<SatCpRow> rows;
};

const std::vector<OffSatTable> Subcooling = {
    {"R-22 (Kamei, Beyerlein & Jacobsen 1995)", R22, {
        {20, 1235.6, {{5, 6.127}, {10, 12.158}, {20, 23.973}, {30, 35.508}}},
        {30, 1280.7, {{5, 6.337}, {10, 12.554}, {20, 24.684}, {30, 36.479}}},
        {40, 1338.9, {{5, 6.605}, {10, 13.051}, {20, 25.559}, {30, 37.657}}},
        {50, 1419.1, {{5, 6.965}, {10, 13.706}, {20, 26.678}, {30, 39.133}}},
        {60, 1539.2, {{5, 7.484}, {10, 14.624}, {20, 28.186}, {30, 41.07}}},
    }},
    {"R-407C (Lemmon 2003)", R407c, {
        {20, 1504.3, {{5, 7.449}, {10, 14.768}, {20, 29.077}, {30, 43.03}}},
        {30, 1568.7, {{5, 7.746}, {10, 15.318}, {20, 30.041}, {30, 44.32}}},
        {40, 1656.6, {{5, 8.142}, {10, 16.04}, {20, 31.279}, {30, 45.951}}},
        {50, 1785.8, {{5, 8.704}, {10, 17.041}, {20, 32.935}, {30, 48.085}}},
        {60, 2001.3, {{5, 9.583}, {10, 18.542}, {20, 35.294}, {30, 51.032}}},
    }},
    {"R-134a (Tillner-Roth & Baehr 1994)", R134a, {
        {20, 1404.9, {{5, 6.977}, {10, 13.864}, {20, 27.404}, {30, 40.668}}},
        {30, 1446.5, {{5, 7.173}, {10, 14.238}, {20, 28.086}, {30, 41.613}}},
        {40, 1498.4, {{5, 7.416}, {10, 14.694}, {20, 28.903}, {30, 42.73}}},
        {50, 1566.1, {{5, 7.726}, {10, 15.269}, {20, 29.913}, {30, 44.088}}},
        {60, 1660.2, {{5, 8.146}, {10, 16.031}, {20, 31.21}, {30, 45.797}}},
    }},
    {"R-410A (Lemmon 2003)", R410a, {
        {20, 1656.9, {{5, 8.162}, {10, 16.109}, {20, 31.492}, {30, 46.348}}},
        {30, 1768.9, {{5, 8.66}, {10, 17.011}, {20, 33.016}, {30, 48.333}}},
        {40, 1942.1, {{5, 9.397}, {10, 18.301}, {20, 35.111}, {30, 51}}},
        {50, 2262.7, {{5, 10.638}, {10, 20.358}, {20, 38.238}, {30, 54.834}}},
        {60, 3153.4, {{5, 13.36}, {10, 24.408}, {20, 43.757}, {30, 61.228}}},
    }},
};

const std::vector<SatCpTable> SaturatedCp = {
    {"R-22 (Kamei, Beyerlein & Jacobsen 1995)", R22, {
        {-30, 1104.786, 634.909}, {-20, 1122.471, 664.98},
        {-10, 1143.711, 699.282}, {0, 1168.949, 738.788},
        {10, 1198.977, 784.932}, {20, 1235.198, 839.937},
        {30, 1280.098, 907.443}, {40, 1338.174, 993.786},
        {50, 1417.982, 1110.915}, {60, 1537.303, 1284.103},
        {70, 1739.487, 1577.189},
    }},
    {"R-134a (Tillner-Roth & Baehr 1994)", R134a, {
        {-30, 1272.686, 780.875}, {-20, 1292.831, 815.748},
        {-10, 1315.319, 854.231}, {0, 1340.763, 897.025},
        {10, 1370.045, 945.148}, {20, 1404.461, 1000.205},
        {30, 1445.982, 1064.836}, {40, 1497.767, 1143.568},
        {45, 1529.065, 1190.563}, {50, 1565.253, 1244.643},
        {55, 1607.787, 1308.13}, {60, 1658.806, 1384.484},
        {65, 1721.597, 1479.081}, {70, 1801.522, 1600.736},
    }},
    {"R-407C (Lemmon 2003)", R407c, {
        {-30, 1335.78, 812.962}, {-20, 1357.42, 855.412},
        {-10, 1383.531, 902.591}, {0, 1415.268, 955.794},
        {10, 1454.4, 1017.136}, {20, 1503.715, 1090.111},
        {30, 1567.873, 1180.727}, {40, 1655.364, 1300.075},
        {50, 1783.752, 1470.971}, {60, 1997.261, 1749.018},
    }},
    {"R-410A (Lemmon 2003)", R410a, {
        {-30, 1407.567, 919.078}, {-20, 1435.538, 979.211},
        {-10, 1471.336, 1047.828}, {0, 1517.163, 1128.866},
        {10, 1576.589, 1228.986}, {20, 1655.874, 1360.082},
        {30, 1767.29, 1545.499}, {40, 1939.165, 1838.188},
        {45, 2068.926, 2063.171}, {50, 2255.867, 2389.683},
        {55, 2554.702, 2910.377}, {60, 3121.675, 3878.255},
        {65, 4635.787, 6303.265},
    }},
    {"steam (IAPWS-95)", Steam, {
        {80, 4196.796, 2011.596}, {100, 4215.558, 2079.544},
        {120, 4243.344, 2176.194}, {140, 4282.351, 2309.704},
        {160, 4335.045, 2486.35}, {180, 4404.56, 2710.149},
        {200, 4495.306, 2985.832}, {220, 4613.912, 3324.042},
    }},
};

// Checks every row of a table inside the fluid's accepted range against dh(t, d)
// and the saturated specific heat cp(t).
void ExpectOffSatTable(const OffSatTable& table, double (*dh)(const TFluidRec&, double, double),
                       double (*cp)(const TFluidRec&, double))
{
    const TFluidRec f = Fluid(table.index);
    int checked = 0;
    for (const OffSatRow& row : table.rows) {
        if (!Inside(table.index, row.t))
            continue;
        ++checked;
        SCOPED_TRACE(testing::Message() << table.name << " at " << row.t << " degC");
        EXPECT_NEAR(cp(f, row.t) / row.cpSat, 1.0, Tolerance);
        for (const auto& [d, ref] : row.dh)
            EXPECT_NEAR(dh(f, row.t, d) / ref, 1.0, Tolerance) << d << " K";
    }
    EXPECT_GE(checked, 5) << table.name;
}

TEST(PropOffSat, SuperheatedVapourHoldsToTheReference)
{
    for (const OffSatTable& table : Superheat)
        ExpectOffSatTable(table, RefSuperheatDh, RefCpV);
}

TEST(PropOffSat, SubcooledLiquidHoldsToTheReference)
{
    for (const OffSatTable& table : Subcooling)
        ExpectOffSatTable(table, RefSubcoolDh, RefCpL);
}

// The transport correlations (Prandtl numbers) take the saturated specific heats.
// (Before: R-410A vapour -52 % at -20 degC and -30 % at 60 degC, R-407C vapour -12
// to -21 %, R-410A liquid +5 to +9 %.)
TEST(PropOffSat, SaturatedSpecificHeatsHoldToTheReference)
{
    for (const SatCpTable& table : SaturatedCp) {
        const TFluidRec f = Fluid(table.index);
        int checked = 0;
        for (const SatCpRow& row : table.rows) {
            if (!Inside(table.index, row.t))
                continue;
            ++checked;
            SCOPED_TRACE(testing::Message() << table.name << " at " << row.t << " degC");
            EXPECT_NEAR(RefCpL(f, row.t) / row.cpL, 1.0, Tolerance);
            EXPECT_NEAR(RefCpV(f, row.t) / row.cpV, 1.0, Tolerance);
        }
        EXPECT_GE(checked, 7) << table.name;
    }
}

// Steam's condensate: the saturated liquid of IAPWS-95, and its enthalpy change
// over a subcooling against the saturated liquid's specific heat integrated
// (Simpson's rule on the table's rows; the pressure hardly matters to water).
TEST(PropOffSat, SteamCondensateHoldsToIapws95)
{
    const TFluidRec f = Fluid(Steam);
    const struct {
        double t, cp;
    } saturated[] = {{100, 4220}, {120, 4250}, {150, 4310}, {180, 4410}, {200, 4500}};
    for (const auto& s : saturated)
        EXPECT_NEAR(RefCpL(f, s.t) / s.cp, 1.0, Tolerance) << s.t;
    // 140 degC down to 100 (4215.558, 4243.344, 4282.351 J/(kg K) at 100, 120 and
    // 140 degC) and 200 down to 160 (4335.045, 4404.560, 4495.306).
    EXPECT_NEAR(RefSubcoolDh(f, 140, 40) / (40 * (4215.558 + 4 * 4243.344 + 4282.351) / 6 / 1000), 1.0, Tolerance);
    EXPECT_NEAR(RefSubcoolDh(f, 200, 40) / (40 * (4335.045 + 4 * 4404.560 + 4495.306) / 6 / 1000), 1.0, Tolerance);
}

// The inverses give back the span whose change they are given, over and beyond
// the fitted spans, for any temperature; the changes rise with the span and stay
// finite for any finite argument (and for a temperature that is not a number).
TEST(PropOffSat, InversesGiveBackTheSpanAndTheChangeRises)
{
    struct Pair {
        const char* name;
        double (*dh)(const TFluidRec&, double, double);
        double (*span)(const TFluidRec&, double, double);
    };
    const Pair pairs[] = {{"superheat", RefSuperheatDh, RefSuperheatFor}, {"subcooling", RefSubcoolDh, RefSubcoolFor}};
    const double temps[] = {-200, -45, -30, -15, 0, 20, 40, 55, 60, 65, 71, 90, 100, 150, 220, 400};
    const double spans[] = {-10, -1e-3, 0, 1e-6, 0.3, 2, 5, 12.5, 29.9, 30, 31, 39.99, 40, 45, 79.9, 80, 120, 500};
    for (int32_t index : {Steam, R22, R407c, R134a, R410a}) {
        const TFluidRec f = Fluid(index);
        for (const Pair& p : pairs) {
            for (double t : temps) {
                SCOPED_TRACE(testing::Message() << p.name << ", fluid " << index << " at " << t << " degC");
                for (double d : spans)
                    EXPECT_NEAR(p.span(f, t, p.dh(f, t, d)), d, 1e-7 * std::max(1.0, std::fabs(d))) << d << " K";
                double last = p.dh(f, t, -5);
                for (double d = -4.75; d <= 150; d += 0.25) {
                    const double h = p.dh(f, t, d);
                    ASSERT_GT(h, last) << d << " K";
                    last = h;
                }
            }
        }
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        for (double t : {-inf, -1e300, 1e300, inf, nan}) {
            for (double x : {-1e6, 0.0, 10.0, 1e6}) {
                SCOPED_TRACE(testing::Message() << "fluid " << index << " at " << t << " degC, " << x);
                for (const Pair& p : pairs) {
                    EXPECT_TRUE(std::isfinite(p.dh(f, t, x)));
                    EXPECT_TRUE(std::isfinite(p.span(f, t, x)));
                }
                EXPECT_TRUE(std::isfinite(RefCpV(f, t)));
                EXPECT_TRUE(std::isfinite(RefCpL(f, t)));
            }
        }
    }
}

// Near and past the critical point the specific heats are held at the end of the
// span they were fitted over, not run into the pole of their critical term: R-410A
// vapour at 80 degC (past its critical temperature of 71.3 degC) is positive and
// what it is at 65 degC.
TEST(PropOffSat, SpecificHeatsHeldAtTheEndsOfTheirSpan)
{
    for (int32_t index : {Steam, R22, R407c, R134a, R410a}) {
        const TFluidRec f = Fluid(index);
        SCOPED_TRACE(index);
        for (double t : {70.0, 71.3, 80.0, 96.1, 101.0, 200.0, 373.9, 500.0}) {
            EXPECT_GT(RefCpV(f, t), 0) << t;
            EXPECT_GT(RefCpL(f, t), 0) << t;
        }
        EXPECT_EQ(RefCpV(f, 1000), RefCpV(f, 2000));
        EXPECT_EQ(RefCpL(f, -1000), RefCpL(f, -2000));
    }
    const TFluidRec f = Fluid(R410a);
    EXPECT_EQ(RefCpV(f, 80), RefCpV(f, 65));
    EXPECT_EQ(RefCpL(f, 71.3), RefCpL(f, 65));
}

} // namespace
