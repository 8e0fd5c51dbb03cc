// Shah's (1982) correlation of flow boiling in a horizontal tube (ASHRAE
// Transactions 88(1), 185-196), written out step by step as its equation form is
// published, with plain powers and its two steps in the boiling number as printed,
// and its mean over a quality range by a fine midpoint integration: what the
// engine's boiling coefficient is held to.
#pragma once

#include <algorithm>
#include <cmath>

namespace reference {

// Saturated liquid and vapour, SI units (latent heat J/kg).
struct TSaturated {
    double rhoL, rhoV, muL, kL, cpL, hfg;
};

// Local coefficient at quality x (0 < x < 1), W/(m2 K): mass flux g, inside
// diameter d, heat flux q at the inside wall.
inline double ShahLocal(const TSaturated& p, double g, double d, double q, double x)
{
    const double hL = 0.023 * std::pow(g * (1 - x) * d / p.muL, 0.8) * std::pow(p.muL * p.cpL / p.kL, 0.4) * p.kL / d;
    const double co = std::pow((1 - x) / x, 0.8) * std::pow(p.rhoV / p.rhoL, 0.5);
    const double bo = q / (g * p.hfg);
    const double frL = g * g / (p.rhoL * p.rhoL * 9.81 * d);
    const double n = frL >= 0.04 ? co : 0.38 * std::pow(frL, -0.3) * co;
    const double f = bo >= 11e-4 ? 14.7 : 15.43;
    const double psiCb = 1.8 / std::pow(n, 0.8);
    double psi;
    if (n > 1) {
        const double psiNb = bo > 0.3e-4 ? 230 * std::pow(bo, 0.5) : 1 + 46 * std::pow(bo, 0.5);
        psi = std::max(psiNb, psiCb);
    } else if (n > 0.1) {
        psi = std::max(f * std::pow(bo, 0.5) * std::exp(2.74 * std::pow(n, -0.1)), psiCb);
    } else {
        psi = std::max(f * std::pow(bo, 0.5) * std::exp(2.47 * std::pow(n, -0.15)), psiCb);
    }
    return psi * hL;
}

// Mean of the local coefficient from xIn to xOut, the range ended at 0.99: a
// midpoint integration fine enough to stand for the exact mean.
inline double ShahMean(const TSaturated& p, double g, double d, double q, double xIn, double xOut)
{
    constexpr int steps = 4000;
    const double hi = std::min(xOut, 0.99);
    double sum = 0;
    for (int i = 0; i < steps; ++i)
        sum += ShahLocal(p, g, d, q, xIn + (i + 0.5) * (hi - xIn) / steps);
    return sum / steps;
}

} // namespace reference
