// The saturation fits against values of the reference equations of state: R-22
// (Kamei, Beyerlein & Jacobsen 1995), R-134a (Tillner-Roth & Baehr 1994), R-407C
// and R-410A (Lemmon 2003, pseudo-pure fluid equations for the blends) and water
// (IAPWS-95). Inside each fluid's accepted range the saturation temperature from
// pressure must hold to 0.5 K and the latent heat to 2 %; the range ends are where
// the fits were measured to hold that.
#include "coilrate.h"
#include "prop.h"
#include "proprange.h"
#include "records.h"
#include "sample_coils.h"

#include "reference_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using reference::BlendFluid;
using reference::BlendRow;
using reference::BlendFluids;
using reference::PureFluid;
using reference::PureFluids;
using reference::PureRow;

constexpr int32_t Steam = 3, R22 = 4, R407c = 5, R134a = 6, R410a = 7;

constexpr double TempTolerance = 0.5;     // K
constexpr double LatentTolerance = 0.02;  // relative

TFluidRec Fluid(int32_t index)
{
    TFluidRec f{};
    f.FluidIndex = index;
    return f;
}

bool Inside(const TSatRange& r, double t) { return t >= r.Lo && t <= r.Hi; }

// ---------------------------------------------------------------------------
// The accepted ranges, as measured.

TEST(PropReference, AcceptedRanges)
{
    struct Expected {
        int32_t index;
        double lo, hi;
    };
    const Expected expected[] = {
        {Steam, 80, 220}, {R22, -15, 65}, {R407c, -30, 60}, {R134a, -30, 65}, {R410a, -15, 60},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.index);
        EXPECT_EQ(SatTempRange(e.index).Lo, e.lo);
        EXPECT_EQ(SatTempRange(e.index).Hi, e.hi);
    }
    // The condensing temperatures in use lie inside: the refrigerants up to at
    // least 55 degC, R-134a down to -30 degC.
    for (int32_t index : {R22, R407c, R134a, R410a})
        EXPECT_GE(SatTempRange(index).Hi, 55) << index;
    EXPECT_LE(SatTempRange(R134a).Lo, -30);
}

// ---------------------------------------------------------------------------
// Every reference state inside the accepted range, the rows at its ends included
// (R-134a 65 degC, R-410a and R-407c 60 degC, steam 80 and 220 degC).

TEST(PropReference, PureFluidsHoldInsideTheirRange)
{
    for (const PureFluid& fl : PureFluids) {
        const TFluidRec f = Fluid(fl.index);
        const TSatRange r = SatTempRange(fl.index);
        int checked = 0;
        for (const PureRow& row : fl.rows) {
            if (!Inside(r, row.t))
                continue;
            SCOPED_TRACE(testing::Message() << fl.name << " at " << row.t << " degC");
            ++checked;
            EXPECT_NEAR(RefTsat(f, row.p * 1000), row.t, TempTolerance);
            EXPECT_NEAR(RefHfg(f, row.t) / row.latent, 1.0, LatentTolerance);
        }
        EXPECT_GE(checked, 5) << fl.name;
    }
}

TEST(PropReference, BlendsHoldInsideTheirRange)
{
    for (const BlendFluid& fl : BlendFluids) {
        const TFluidRec f = Fluid(fl.index);
        const TSatRange r = SatTempRange(fl.index);
        int checked = 0;
        for (const BlendRow& row : fl.rows) {
            SCOPED_TRACE(testing::Message() << fl.name << " at " << row.t << " degC");
            if (Inside(r, row.t)) {
                ++checked;
                EXPECT_NEAR(RefTbubble(f, row.pBubble * 1000), row.t, TempTolerance);
                EXPECT_NEAR(RefTdew(f, row.pDew * 1000), row.t, TempTolerance);
            }
            if (Inside(r, row.t) && Inside(r, row.tDewAtBubble)) {
                EXPECT_NEAR(RefTdew(f, row.pBubble * 1000), row.tDewAtBubble, TempTolerance);
                // The latent heat of the whole glide, taken at its middle.
                EXPECT_NEAR(RefHfg(f, (row.t + row.tDewAtBubble) / 2) / row.latent, 1.0, LatentTolerance);
            }
        }
        EXPECT_GE(checked, 5) << fl.name;
    }
}

// ---------------------------------------------------------------------------
// Temperature from pressure: the inverse of the pressure fit, rising with the
// pressure everywhere (no fold that puts a high pressure back inside the range)
// and finite for any pressure, zero and below included.

TEST(PropReference, TemperatureFromPressureInvertsThePressureFit)
{
    struct Curve {
        const char* name;
        int32_t index;
        double (*p)(const TFluidRec&, double);
        double (*t)(const TFluidRec&, double);
    };
    const Curve curves[] = {
        {"R-22", R22, RefPsat, RefTsat},
        {"R-134a", R134a, RefPsat, RefTsat},
        {"R-407C dew", R407c, RefPdew, RefTdew},
        {"R-407C bubble", R407c, RefPbubble, RefTbubble},
        {"R-410A dew", R410a, RefPdew, RefTdew},
        {"R-410A bubble", R410a, RefPbubble, RefTbubble},
    };
    for (const Curve& c : curves) {
        const TFluidRec f = Fluid(c.index);
        const TSatRange r = SatTempRange(c.index);
        for (double t = r.Lo; t <= r.Hi; t += 0.5) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << t << " degC");
            EXPECT_NEAR(c.t(f, c.p(f, t)), t, 1e-3);
        }
        double last = -std::numeric_limits<double>::infinity();
        for (double p = -1e6; p <= 8e6; p += 2.5e4) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << p << " Pa");
            const double t = c.t(f, p);
            ASSERT_TRUE(std::isfinite(t));
            EXPECT_GT(t, last);
            last = t;
        }
    }
}

// ---------------------------------------------------------------------------
// Through the rating: a condensing pressure beyond the range is refused (the
// window shows error 410), wherever the old inverse fit would have put it; one
// inside is rated at its true saturation temperature.

struct CondenserCase {
    const char* name;
    int32_t index;
    double pressure;  // Pa
    double dewTemp;   // degC, reference
    bool refused;
};

void FillCondenser(const CondenserCase& c)
{
    samples::R22Condenser();
    FluidRec.FluidIndex = c.index;
    FluidRec.InletPressure = c.pressure;
    FluidRec.InletTemp = c.dewTemp + 20;
    AirRec.InletDryBulb = 20;
    AirRec.InletWetBulb = 14;
}

TEST(PropReference, CondenserPressureOutsideTheRangeIsRefused)
{
    const CondenserCase cases[] = {
        {"R-410A at the dew pressure of 65 degC", R410a, 4276.35e3, 65, true},
        {"R-134a at the pressure of 70 degC", R134a, 2116.83e3, 70, true},
        {"R-22 at the pressure of 70 degC", R22, 2997.40e3, 70, true},
        {"R-410A at the dew pressure of 55 degC", R410a, 3431.60e3, 55, false},
        {"R-134a at the pressure of 55 degC", R134a, 1491.51e3, 55, false},
        {"R-407C at the dew pressure of 50 degC", R407c, 1987.62e3, 50, false},
        {"R-22 at the pressure of 60 degC", R22, 2427.49e3, 60, false},
    };
    for (const CondenserCase& c : cases) {
        SCOPED_TRACE(c.name);
        FillCondenser(c);
        if (c.refused) {
            try {
                RateCoil();
                ADD_FAILURE() << "rated, dew temperature " << FluidRec.DewTemp;
            } catch (const EPropertyRange& e) {
                EXPECT_EQ(e.FluidIndex, c.index);
                EXPECT_GT(e.Temp, e.Hi);
                EXPECT_NEAR(e.Temp, c.dewTemp, TempTolerance);
            }
        } else {
            EXPECT_EQ(RateCoil(), 0);
            EXPECT_EQ(FluidRec.Direction, 1);
            EXPECT_NEAR(FluidRec.DewTemp, c.dewTemp, TempTolerance);
        }
    }
}

} // namespace
