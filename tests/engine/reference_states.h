// Leaving states of an evaporating refrigerant from the reference tables
// (reference_tables.h): the temperature of the enthalpy it leaves with, at the
// pressure it leaves at.
#pragma once

#include "prop.h"
#include "records.h"
#include "reference_tables.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace reference {

// Linear interpolation in a table of (x, y) points with rising x.
inline double Interpolate(const std::vector<std::pair<double, double>>& points, double x)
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

inline TSaturation Saturation(int32_t index)
{
    TSaturation s;
    for (const PureFluid& fluid : PureFluids)
        if (fluid.index == index)
            for (const PureRow& row : fluid.rows) {
                s.bubble.push_back({std::log(row.p), TSaturation::Inverse(row.t)});
                s.latent.push_back({row.t, row.latent});
            }
    for (const BlendFluid& fluid : BlendFluids)
        if (fluid.index == index)
            for (const BlendRow& row : fluid.rows) {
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
inline double SuperheatFor(int32_t index, double tDew, double dh)
{
    for (const OffSatTable& table : Superheat) {
        if (table.index != index)
            continue;
        std::size_t i = 1;
        while (i + 1 < table.rows.size() && table.rows[i].t < tDew)
            ++i;
        const OffSatRow& a = table.rows[i - 1];
        const OffSatRow& b = table.rows[i];
        const double w = (tDew - a.t) / (b.t - a.t);
        std::vector<std::pair<double, double>> curve = {{0, 0}}; // dh, superheat
        for (std::size_t k = 0; k < a.dh.size(); ++k)
            curve.push_back({a.dh[k].second + w * (b.dh[k].second - a.dh[k].second), a.dh[k].first});
        return Interpolate(curve, dh);
    }
    return std::numeric_limits<double>::quiet_NaN(); // no table: fails any comparison
}

// The temperature the reference gives the refrigerant that entered at pIn with
// quality xIn and took up q kJ/kg, at the outlet pressure pOut (kPa). Its
// enthalpy is counted from the bubble-point liquid at pOut, which lies below the
// one at pIn by the liquid's heat over the fall of the bubble point (a few tenths
// of a kelvin here, so the fit's liquid specific heat serves). Wet vapour takes
// the temperature of its quality between the bubble and dew points at pOut,
// where the reference equation of state has it within 0.03 K at qualities of
// 0.78 to 0.98 on this coil.
inline double ReferenceLeavingTemp(const TFluidRec& fluid, double pIn, double pOut, double xIn, double q)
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

} // namespace reference
