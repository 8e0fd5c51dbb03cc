// Trends a coil's capacity must follow: users size equipment on these ratings,
// and a coil given more of something must not rate lower. Seeded coils of each
// kind (the wide draw of plausible_coils.h, every fin type) are rated as drawn
// and again with one thing changed; where the window would show both ratings
// (plausible::Shown), the variant's capacity must not fall more than 1 % below
// the base's. Coils whose pressure drop lowers the saturation temperature along
// the circuit by a large share of what drives them (condensing: 2 %; evaporating:
// 10 %) are left out: there a larger flow or a longer circuit may rightly cost
// capacity. A table per kind and trend is printed: pairs checked, broken, the
// worst fall and the coil that gave it (coil i: the (i+1)-th coil that
// plausible::Next(draw, kind, true) draws from plausible::TDraw draw(seed)).
#include "coilrate.h"
#include "plausible_coils.h"
#include "prop.h"
#include "psycalc.h"
#include "records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

namespace {

using plausible::TKind;

enum class TTrend { Rows, Length, Air, TubeFlow, Hotter, WetBulb, DryBulb, ColderRefrigerant };

const char* TrendName(TTrend t)
{
    switch (t) {
    case TTrend::Rows: return "one more row";
    case TTrend::Length: return "tubes 10 % longer";
    case TTrend::Air: return "10 % more air";
    case TTrend::TubeFlow: return "10 % more tube-side flow";
    case TTrend::Hotter: return "tube side 1 K hotter";
    case TTrend::WetBulb: return "wet bulb 1 K higher";
    case TTrend::DryBulb: return "air 1 K warmer, same W";
    case TTrend::ColderRefrigerant: return "refrigerant 1 K colder";
    }
    return "";
}

// Which trends each kind must follow: a cell fails the test on any broken pair.
struct TCell {
    TKind kind;
    TTrend trend;
};

const TCell Cells[] = {
    {TKind::ChilledWater, TTrend::Rows},
    {TKind::ChilledWater, TTrend::Length},
    {TKind::ChilledWater, TTrend::Air},
    {TKind::ChilledWater, TTrend::TubeFlow},
    {TKind::ChilledWater, TTrend::WetBulb},
    {TKind::ChilledWater, TTrend::DryBulb},
    {TKind::HotWater, TTrend::Rows},
    {TKind::HotWater, TTrend::Length},
    {TKind::HotWater, TTrend::Air},
    {TKind::HotWater, TTrend::TubeFlow},
    {TKind::HotWater, TTrend::Hotter},
    {TKind::Steam, TTrend::Rows},
    {TKind::Steam, TTrend::Length},
    {TKind::Steam, TTrend::Air},
    {TKind::Steam, TTrend::TubeFlow},
    {TKind::Steam, TTrend::Hotter},
    {TKind::Condenser, TTrend::Rows},
    {TKind::Condenser, TTrend::Length},
    {TKind::Condenser, TTrend::Air},
    {TKind::Condenser, TTrend::TubeFlow},
    {TKind::Condenser, TTrend::Hotter},
    {TKind::Evaporator, TTrend::Rows},
    {TKind::Evaporator, TTrend::Length},
    {TKind::Evaporator, TTrend::Air},
    {TKind::Evaporator, TTrend::TubeFlow},
    {TKind::Evaporator, TTrend::WetBulb},
    {TKind::Evaporator, TTrend::DryBulb},
    {TKind::Evaporator, TTrend::ColderRefrigerant},
};

using plausible::IsBlend;

// A saturation curve T(p) of a fluid, the engine's own: RefTsat, or a blend's
// RefTdew or RefTbubble.
using TCurve = double (*)(const TFluidRec&, double);

// The pressure at which the curve gives t for the fluid, by the secant method from p.
double PressureAt(TCurve curve, const TFluidRec& f, double t, double p)
{
    double p0 = p;
    double p1 = p * (curve(f, p) < t ? 1.05 : 0.95);
    double e0 = curve(f, p0) - t;
    for (int i = 0; i < 60; ++i) {
        const double e1 = curve(f, p1) - t;
        if (std::fabs(e1) < 1e-9 || e1 == e0)
            break;
        const double p2 = p1 - e1 * (p1 - p0) / (e1 - e0);
        p0 = p1;
        e0 = e1;
        p1 = p2;
    }
    return p1;
}

// The saturation curve of a fluid's temperature at its inlet pressure: a
// condensing coil's condensing temperature (a blend's dew point), and the
// temperature an evaporator's refrigerant enters at (a blend's bubble point).
TCurve CondensingCurve(const TFluidRec& f) { return IsBlend(f) ? RefTdew : RefTsat; }
TCurve EvaporatingCurve(const TFluidRec& f) { return IsBlend(f) ? RefTbubble : RefTsat; }

// Changes the drawn inputs in the records as the trend asks; false where the
// change makes no coil of this kind (a wet bulb above the dry bulb).
bool Apply(TTrend trend)
{
    switch (trend) {
    case TTrend::Rows:
        CoilRec.Rows += 1;
        return true;
    case TTrend::Length: // at the same air volume flow and fluid mass flow
        CoilRec.TubeLength *= 1.1;
        return true;
    case TTrend::Air:
        AirRec.VolumeFlowCfm *= 1.1;
        return true;
    case TTrend::TubeFlow:
        FluidRec.MassFlow *= 1.1;
        return true;
    case TTrend::Hotter:
        // Water 1 K hotter; a condensing fluid condensing 1 K hotter, entering 1 K hotter.
        if (FluidRec.FluidIndex > 2) {
            const TCurve curve = CondensingCurve(FluidRec);
            const double t = curve(FluidRec, FluidRec.InletPressure);
            FluidRec.InletPressure = PressureAt(curve, FluidRec, t + 1, FluidRec.InletPressure);
        }
        FluidRec.InletTemp += 1;
        return true;
    case TTrend::WetBulb:
        if (AirRec.InletWetBulb + 1 > AirRec.InletDryBulb)
            return false;
        AirRec.InletWetBulb += 1;
        return true;
    case TTrend::DryBulb: {
        const double w = HumRatioFromWetBulb(AirRec.InletDryBulb, AirRec.InletWetBulb);
        AirRec.InletDryBulb += 1;
        AirRec.InletWetBulb = WetBulbFromHumRatio(AirRec.InletDryBulb, w);
        return true;
    }
    case TTrend::ColderRefrigerant: {
        const TCurve curve = EvaporatingCurve(FluidRec);
        const double t = curve(FluidRec, FluidRec.InletPressure);
        FluidRec.InletPressure = PressureAt(curve, FluidRec, t - 1, FluidRec.InletPressure);
        return true;
    }
    }
    return false;
}

// The rating just made: its saturation temperature falls along the circuit by
// more than the share of what drives the coil that a trend check allows.
bool LargeDrop(TKind kind)
{
    if (kind == TKind::Condenser || kind == TKind::Steam)
        return CondenserDrop.SatTempFall > 0.02 * (CondenserDrop.SatTempIn - AirRec.InletDryBulb);
    if (kind == TKind::Evaporator) {
        const double t = EvaporatingCurve(FluidRec)(FluidRec, FluidRec.InletPressure);
        return EvaporatorDrop.SatTempFall > 0.10 * (AirRec.InletDryBulb - t);
    }
    return false;
}

// The rating just made balances its total on the air side and on the tube side
// within 1 %.
bool Balanced(TKind kind)
{
    const double total = AirRec.TotalLoad;
    const auto within = [total](double duty) { return std::fabs(duty - total) <= 0.01 * std::fabs(total); };
    if (!within(plausible::AirSideDuty()))
        return false;
    if (kind == TKind::ChilledWater || kind == TKind::HotWater)
        return within(plausible::WaterSideDuty());
    if (kind == TKind::Condenser || kind == TKind::Steam)
        return within(plausible::CondensingSideDuty());
    return within(plausible::EvaporatingSideDuty());
}

struct TCellCounts {
    const TCell* cell;
    int checked = 0;
    int broken = 0;
    int leftOut = 0;                                          // pairs with a large drop
    double worst = -std::numeric_limits<double>::infinity(); // largest fall, fraction of the base
    int worstIndex = -1;
};

void Sweep(TKind kind, const char* name, int count, uint32_t seed)
{
    std::vector<TCellCounts> cells;
    for (const TCell& c : Cells)
        if (c.kind == kind)
            cells.push_back({&c});
    plausible::TDraw draw(seed);
    int shown = 0, unbalanced = 0;
    for (int i = 0; i < count; ++i) {
        plausible::Next(draw, kind, true);
        const plausible::TInputs drawn = plausible::TInputs::Take();
        if (!plausible::Shown(plausible::Rate()))
            continue;
        ++shown;
        unbalanced += !Balanced(kind);
        const double base = AirRec.TotalLoad;
        const bool baseDrop = LargeDrop(kind);
        for (TCellCounts& n : cells) {
            drawn.Put();
            if (!Apply(n.cell->trend) || !plausible::Shown(plausible::Rate()))
                continue;
            if (baseDrop || LargeDrop(kind)) {
                ++n.leftOut;
                continue;
            }
            ++n.checked;
            const double variant = AirRec.TotalLoad;
            n.broken += variant < 0.99 * base;
            const double fall = base > 0 ? (base - variant) / base : 0.0;
            if (fall > n.worst) {
                n.worst = fall;
                n.worstIndex = i;
            }
        }
    }

    std::cout << "[ trends   ] " << name << " (seed " << seed << "): " << count << " drawn, " << shown
              << " shown as drawn, " << unbalanced << " of them off balance by more than 1 %\n";
    for (const TCellCounts& n : cells) {
        char line[200];
        std::snprintf(line, sizeof line, "[ trends   ]   %-26s %6d pairs, %5d broken, worst fall %7.2f %% (coil %d)%s\n",
                      TrendName(n.cell->trend), n.checked, n.broken, 100 * n.worst, n.worstIndex,
                      n.leftOut ? (", " + std::to_string(n.leftOut) + " left out for their drop").c_str() : "");
        std::cout << line;
    }

    SCOPED_TRACE(name);
    EXPECT_EQ(unbalanced, 0);
    for (const TCellCounts& n : cells) {
        SCOPED_TRACE(TrendName(n.cell->trend));
        // Enough pairs that a broken trend would show: one for every 20 coils shown.
        EXPECT_GT(20 * n.checked, shown);
        EXPECT_EQ(n.broken, 0) << "worst fall " << 100 * n.worst << " % at coil " << n.worstIndex;
    }
}

} // namespace

TEST(TrendSweep, ChilledWaterCoils) { Sweep(TKind::ChilledWater, "chilled water", 90000, 881); }

TEST(TrendSweep, HotWaterCoils) { Sweep(TKind::HotWater, "hot water", 300000, 882); }

TEST(TrendSweep, SteamCoils) { Sweep(TKind::Steam, "steam coils", 32000, 883); }

TEST(TrendSweep, Condensers) { Sweep(TKind::Condenser, "condensers", 45000, 884); }

TEST(TrendSweep, DxEvaporators) { Sweep(TKind::Evaporator, "DX evaporators", 250000, 885); }
