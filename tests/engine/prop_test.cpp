#include "prop.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr int32_t Water = 1, Glycol = 2, Steam = 3, R22 = 4, R407c = 5, R134a = 6, R410a = 7;

TFluidRec Fluid(int32_t index)
{
    TFluidRec f{};
    f.FluidIndex = index;
    return f;
}

// ---------------------------------------------------------------------------
// Coefficient tables, transcribed a second time from the published fits, and a
// reference evaluation that does not share code with the module: each routine
// is compared with scale x sum c_i x^i at points chosen so that every
// coefficient carries at least a thousandth of the sum of the term magnitudes
// somewhere, so a wrong digit in any coefficient shows up.
//
// Not here: the rows refitted to the reference equations of state (R-134a
// saturation pressure, R-407c dew and bubble pressures, the blends' vapour
// enthalpy, the saturated specific heats) and the temperatures from pressure of
// the refrigerants, which solve the pressure fits; prop_reference_test and
// prop_offsat_test check those against reference values.

// How a routine's argument becomes the polynomial variable.
enum class Var {
    T,       // degC as given
    Bar,     // P x 1e-5, for steam ln(P x 1e-5)
    KPa,     // P/1000 for R-407c, 1.01325 x P/1000 otherwise
    LnPa,    // ln P, P in Pa
    Kelvin,  // T + 273.15
};

std::vector<double> ArgumentsFor(Var v)
{
    switch (v) {
    case Var::T:      return {1, 10, -25, 60, 150};
    case Var::Bar:    return {2e4, 2.7e5, 1.2e6, 2.5e6, 1e7};
    case Var::KPa:    return {1e3, 1e4, 5e5, 2e6, 5e6};
    case Var::LnPa:   return {1e3, 1e4, 101325, 1e6};
    case Var::Kelvin: return {-272.15, -263.15, 27, 500, 1500};
    }
    return {};
}

double VariableOf(Var v, double arg, int32_t index)
{
    switch (v) {
    case Var::T:      return arg;
    case Var::Bar:    return index == Steam ? std::log(arg * 1e-5) : arg * 1e-5;
    case Var::KPa:    return index == R407c ? arg / 1000 : 1.01325 * arg / 1000;
    case Var::LnPa:   return std::log(arg);
    case Var::Kelvin: return arg + 273.15;
    }
    return 0;
}

// Expects fn(arg) == scale x sum c_i x^i within 1e-13 of the sum of |terms|.
void ExpectPolynomial(double actual, const std::vector<double>& c, double scale, double x)
{
    double sum = 0, magnitude = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double term = c[i] * std::pow(x, static_cast<double>(i));
        sum += term;
        magnitude += std::fabs(term);
    }
    EXPECT_NEAR(actual, scale * sum, 1e-13 * std::fabs(scale) * magnitude) << "x = " << x;
}

struct SatRow {
    int32_t index;
    std::vector<double> c;
};

struct SatTable {
    const char* name;
    double (*fn)(const TFluidRec&, double);
    double scale;
    Var var;
    std::vector<SatRow> rows;
};

const std::vector<SatTable> SatTables = {
    {"RefKL", RefKL, 1.0, Var::T, {
        {3, {0.55663274, 0.002088717, -9.265651e-06, 7.63681e-09}},
        {4, {0.100425, -0.0005, 0, 0}},
        {5, {0.0934, -0.000333, 2.23e-07, -1.42e-08}},
        {6, {0.09537, -0.000517, 0, 0}},
        {7, {0.1001, -0.000471, 6.86e-07, -1.29e-08}},
    }},
    {"RefKV", RefKV, 1.0, Var::T, {
        {3, {0.02336912, -3.70794e-05, 5.236389e-07, 0}},
        {4, {0.0094327, 5.8e-05, 0, 0}},
        {5, {0.01198, 9.2e-05, -2.43e-07, 2.14e-08}},
        {6, {0.0117887, 8.58972e-05, 7.838278e-08, 4.49681e-09}},
        {7, {0.01294, 8.85e-05, -8.14e-07, 5.29e-08}},
    }},
    {"RefMuL", RefMuL, 1e-6, Var::T, {
        {3, {782.5148, -7.876357, 0.03353405, -5.179811e-05}},
        {4, {235.832, -0.159654, 0.000678571, 0}},
        {5, {218, -2.8, 0.022, -0.000138}},
        {6, {267.67, -3.6494, 0.039304, -0.0002191}},
        {7, {166, -2.25, 0.0181, -9.2e-05}},
    }},
    {"RefMuV", RefMuV, 1e-6, Var::T, {
        {3, {8.027314, 0.03823757, 4.883415e-05, -3.977773e-07, 7.520333e-10}},
        {4, {11.6386, 0.044, 0, 0, 0}},
        {5, {11.86, 0.0536, -0.000355, 1.84e-05, 0}},
        {6, {10.943, 0.04614437, 9.7788e-05, 1.6511e-06, 2.039554e-08}},
        {7, {12.1, 0.0833, 0.000147, -4.67e-05, 1.08e-06}},
    }},
    {"RefRhoL", RefRhoL, 1.0, Var::T, {
        {3, {1009.15437, -0.298017453, -0.00212130549, 0}},
        {4, {1283.69, -3.11214, -0.0178334, 0}},
        {5, {1233.22, -3.80615, -0.00497, 0}},
        {6, {1293.196, -3.1892, -0.012228, 0}},
        {7, {1176.6, -4.1648, -0.0092205, -0.00025695}},
    }},
    {"RefRhoV", RefRhoV, 1.0, Var::T, {
        {3, {-3.383877, 0.09102125, -0.0008517007, 3.387923e-06}},
        {4, {21.4447, 0.500289, 0.0160163, 0}},
        {5, {18.955, 0.63602, 0.0077929, 0.0001348}},
        {6, {14.4448, 0.50821, 0.0060155, 8.8922e-05}},
        {7, {30.621, 0.80014, 0.024937, 0}},
    }},
    {"RefHL", RefHL, 1.0, Var::T, {
        {3, {17.65246, 3.859684, 0.001574568}},
        {4, {200.0892, 1.137607, 0.002414135}},
        {5, {200, 1.4367, 0.00291}},
        {6, {200, 1.3363, 0.0019735}},
        {7, {200.01, 1.5202, 0.0039283}},
    }},
    {"RefHV", RefHV, 1.0, Var::T, {
        {3, {2459.695, 2.664052, -0.005048732}},
        {4, {404.4467, 0.3940216, -0.002990532}},
        {6, {398.78, 0.59898, -0.0018548}},
    }},
    {"RefPsat", RefPsat, 1e5, Var::T, {
        {3, {-0.0203213, -0.002960929, 0.0001525919, -1.650228e-06, 1.453635e-08}},
        {4, {4.9789609, 0.1620695, 0.0019941452, 1.0041029e-05, 1.7553092e-08}},
        {5, {0, 0, 0, 0, 0}},
        {7, {0, 0, 0, 0, 0}},
    }},
    {"RefTsat", RefTsat, 1.0, Var::Bar, {
        {3, {99.63411, 28.01718, 2.287321, 0.2900759, -0.008824696, 0.004972111}},
        {5, {0, 0, 0, 0, 0, 0}},
        {7, {0, 0, 0, 0, 0, 0}},
    }},
    {"RefPdew", RefPdew, 1e5, Var::T, {
        {6, {0, 0, 0, 0, 0}},
        {7, {7.9647109, 0.25330625, 0.0030583291, 1.5986331e-05, 3.816291e-08}},
    }},
    {"RefPbubble", RefPbubble, 1e5, Var::T, {
        {6, {0, 0, 0, 0, 0}},
        {7, {7.9895965, 0.25420339, 0.0030643986, 1.6356795e-05, 3.3449715e-08}},
    }},
    {"RefTdew", RefTdew, 1.0, Var::KPa, {
        {6, {0, 0, 0, 0, 0}},
    }},
    {"RefTbubble", RefTbubble, 1.0, Var::KPa, {
        {6, {0, 0, 0, 0, 0}},
    }},};

TEST(PropTables, SaturatedStateRowsMatchThePublishedCoefficients)
{
    for (const auto& t : SatTables) {
        for (const auto& row : t.rows) {
            const TFluidRec f = Fluid(row.index);
            for (double arg : ArgumentsFor(t.var)) {
                SCOPED_TRACE(testing::Message() << t.name << " index " << row.index << " at " << arg);
                ExpectPolynomial(t.fn(f, arg), row.c, t.scale, VariableOf(t.var, arg, row.index));
            }
        }
    }
}

struct PlainTable {
    const char* name;
    double (*fn)(double);
    Var var;
    std::vector<double> c;
};

const std::vector<PlainTable> PlainTables = {
    {"WaterK", WaterK, Var::T, {0.552, 0.00291, -3.625e-05, 2.9166e-07, -1.3766418e-21, -1.04166e-11}},
    {"WaterCp", WaterCp, Var::T, {4218, -3.31166, 0.100625, -0.00145883, 1.09375e-05, -3.125e-08}},
    {"WaterNu", WaterNu, Var::T, {1.788e-06, -5.72733e-08, 1.1504166e-09, -1.3729e-11, 8.64583e-14, -2.1875e-16}},
    {"WaterPsat", WaterPsat, Var::T, {610.33, 44.483, 1.4064, 0.0276, 0.0003, 3e-06}},
    {"WaterTsat", WaterTsat, Var::LnPa, {-84.735333, 15.111584, -0.668, 0.0491597, 0.0013613, 0}},
    {"AirK", AirK, Var::Kelvin, {2e-05, 0.0001, -3e-08}},
    {"AirCp", AirCp, Var::Kelvin, {1032.2, -0.2051, 0.0004}},
    {"AirMu", AirMu, Var::Kelvin, {9e-07, 7e-08, -3e-11}},
};

TEST(PropTables, WaterAndAirMatchThePublishedCoefficients)
{
    for (const auto& t : PlainTables) {
        for (double arg : ArgumentsFor(t.var)) {
            SCOPED_TRACE(testing::Message() << t.name << " at " << arg);
            ExpectPolynomial(t.fn(arg), t.c, 1.0, VariableOf(t.var, arg, 0));
        }
    }
}

TEST(PropTables, DataItemsByFluidIndex)
{
    struct Item {
        int32_t index;
        double pcritMPa, gwp, odp, tcrit, molarMass;
    };
    const Item items[] = {
        {Steam, 22.09, 0, 0, 0, 0},  // steam has a critical pressure only
        {R22, 4.99, 1500, 0.04, 96.2, 86.47},
        {R407c, 4.63, 1530, 0, 87.3, 86.2},
        {R134a, 4.06, 1300, 0, 101.1, 102.03},
        {R410a, 4.95, 1730, 0, 72.5, 72.58},
    };
    for (const auto& it : items) {
        SCOPED_TRACE(it.index);
        EXPECT_DOUBLE_EQ(RefPcrit(it.index), it.pcritMPa * 1e6);
        EXPECT_EQ(RefGWP(it.index), it.gwp);
        EXPECT_EQ(RefODP(it.index), it.odp);
        EXPECT_EQ(RefTcrit(it.index), it.tcrit);
        EXPECT_EQ(RefMolarMass(it.index), it.molarMass);
    }
    EXPECT_EQ(RefPcrit(Steam), 22090000.0);
}

// ---------------------------------------------------------------------------
// Known property values.

TEST(PropValues, SteamSaturation)
{
    const TFluidRec steam = Fluid(Steam);
    // At 1 bar the logarithm is 0 and only c0 remains.
    EXPECT_EQ(RefTsat(steam, 1e5), 99.63411);
    EXPECT_NEAR(RefTsat(steam, 101325), 100.0033, 1e-4);
    // Higher pressure, higher saturation temperature (the log form, not bar).
    EXPECT_NEAR(RefTsat(steam, 1e6), 179.9, 0.1);
    EXPECT_NEAR(RefHfg(steam, 100), 2256.246, 1e-3);
}

TEST(PropValues, R22SaturationRoundTrip)
{
    const TFluidRec r22 = Fluid(R22);
    const double p = RefPsat(r22, 0);
    EXPECT_DOUBLE_EQ(p, 497896.09);
    // The temperature solves the pressure fit.
    EXPECT_NEAR(RefTsat(r22, p), 0, 1e-3);
}

TEST(PropValues, LiquidEnthalpyReferenceAtZero)
{
    EXPECT_EQ(RefHL(Fluid(R134a), 0), 200.0);
    EXPECT_EQ(RefHL(Fluid(R407c), 0), 200.0);
    EXPECT_DOUBLE_EQ(RefHL(Fluid(R22), 0), 200.0892);
    EXPECT_DOUBLE_EQ(RefHL(Fluid(R410a), 0), 200.01);
}

TEST(PropValues, DewAndBubbleCurves)
{
    const TFluidRec r407c = Fluid(R407c), r410a = Fluid(R410a);
    EXPECT_DOUBLE_EQ(RefPdew(r410a, 0), 796471.09);
    EXPECT_DOUBLE_EQ(RefPbubble(r410a, 0), 798959.65);
    EXPECT_DOUBLE_EQ(RefPdew(r407c, 0), 460837.77);
    EXPECT_DOUBLE_EQ(RefPbubble(r407c, 0), 567917.2288);
    // The temperatures solve the pressure fits.
    EXPECT_NEAR(RefTdew(r407c, 460837.77), 0, 1e-3);
    EXPECT_NEAR(RefTbubble(r407c, 567917.2288), 0, 1e-3);
    EXPECT_NEAR(RefTdew(r410a, 796471.09), 0, 1e-3);
    EXPECT_NEAR(RefTbubble(r410a, 798959.65), 0, 1e-3);
    // The glide: the bubble point lies below the dew point at the same pressure.
    EXPECT_LT(RefTbubble(r407c, 460000), RefTdew(r407c, 460000) - 4);
    EXPECT_LT(RefTbubble(r410a, 800000), RefTdew(r410a, 800000));
}

TEST(PropValues, PureFluidsHaveNoDewOrBubbleCurve)
{
    for (int32_t index : {Steam, R22, R134a}) {
        const TFluidRec f = Fluid(index);
        for (double T : {-40.0, 0.0, 50.0}) {
            SCOPED_TRACE(testing::Message() << "index " << index << " at " << T);
            EXPECT_EQ(RefPdew(f, T), 0.0);
            EXPECT_EQ(RefPbubble(f, T), 0.0);
            EXPECT_EQ(RefTdew(f, T * 1e4 + 5e5), 0.0);
            EXPECT_EQ(RefTbubble(f, T * 1e4 + 5e5), 0.0);
        }
    }
    // ... and the blends no single saturation curve.
    for (int32_t index : {R407c, R410a}) {
        EXPECT_EQ(RefPsat(Fluid(index), 10), 0.0);
        EXPECT_EQ(RefTsat(Fluid(index), 8e5), 0.0);
    }
}

TEST(PropValues, VapourViscosityNeverAtOrBelowZero)
{
    // R-407c's cubic turns negative far below its range: 1.0 comes back instead.
    const TFluidRec r407c = Fluid(R407c);
    EXPECT_EQ(RefMuV(r407c, -100), 1.0);
    EXPECT_EQ(RefMuV(r407c, -1000), 1.0);
    EXPECT_EQ(RefMuV(Fluid(Steam), std::numeric_limits<double>::quiet_NaN()), 1.0);
    // Inside the range the fit passes unchanged.
    EXPECT_DOUBLE_EQ(RefMuV(Fluid(R22), 0), 11.6386e-6);
    EXPECT_DOUBLE_EQ(RefMuV(r407c, 0), 11.86e-6);
}

TEST(PropValues, DerivedRoutinesCombineTheirParts)
{
    for (int32_t index = Steam; index <= R410a; ++index) {
        const TFluidRec f = Fluid(index);
        for (double T : {-20.0, 5.0, 45.0}) {
            SCOPED_TRACE(testing::Message() << "index " << index << " at " << T);
            EXPECT_DOUBLE_EQ(RefNuL(f, T), RefMuL(f, T) / RefRhoL(f, T));
            EXPECT_DOUBLE_EQ(RefNuV(f, T), RefMuV(f, T) / RefRhoV(f, T));
            EXPECT_DOUBLE_EQ(RefHfg(f, T), RefHV(f, T) - RefHL(f, T));
        }
    }
}

TEST(PropValues, WaterAndAir)
{
    EXPECT_NEAR(WaterTsat(101325), 99.9996, 1e-4);
    EXPECT_NEAR(WaterRho(20), 998.04, 1e-9);
    EXPECT_NEAR(WaterRho(0), 999.84, 1e-12);
    EXPECT_NEAR(WaterRho(80), 956.16, 1e-9);
    EXPECT_NEAR(AirRho(20, 101325), 1.20495, 1e-5);
    // Density in proportion to pressure, falling with temperature.
    EXPECT_DOUBLE_EQ(AirRho(20, 2 * 101325), 2 * AirRho(20, 101325));
    EXPECT_LT(AirRho(40, 101325), AirRho(20, 101325));
}

// ---------------------------------------------------------------------------
// Indexes without a row.

TEST(PropIndexes, IndexesWithoutARowGiveZero)
{
    const int32_t indexes[] = {INT32_MIN, -1, 0, Water, Glycol, 8, 99, INT32_MAX};
    double (*const satRoutines[])(const TFluidRec&, double) = {
        RefCpL, RefCpV, RefKL, RefKV, RefMuL, RefMuV, RefRhoL, RefRhoV, RefNuL, RefNuV,
        RefHL, RefHV, RefHfg, RefPsat, RefTsat, RefPdew, RefPbubble, RefTdew, RefTbubble,
    };
    double (*const dataItems[])(int32_t) = {RefPcrit, RefGWP, RefODP, RefTcrit, RefMolarMass};
    for (int32_t index : indexes) {
        SCOPED_TRACE(index);
        const TFluidRec f = Fluid(index);
        for (auto fn : satRoutines) {
            EXPECT_EQ(fn(f, 20), 0.0);
            EXPECT_EQ(fn(f, 101325), 0.0);
        }
        for (auto fn : dataItems)
            EXPECT_EQ(fn(index), 0.0);
        for (auto fn : {RefSuperheatDh, RefSuperheatFor, RefSubcoolDh, RefSubcoolFor})
            EXPECT_EQ(fn(f, 20, 10), 0.0);
    }
}

} // namespace
