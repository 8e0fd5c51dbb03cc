// Boiling: Shah's (1982) correlation of flow boiling in a horizontal tube.
//
// At quality x, with h_L the coefficient of the liquid part of the flow alone
// (Dittus-Boelter on G (1 - x) d / mu_L), Co = ((1 - x)/x)^0.8 (rho_V/rho_L)^0.5,
// Bo = q / (G h_fg) and Fr_L = G^2 / (rho_L^2 g d):
//   N = Co, or 0.38 Fr_L^-0.3 Co where Fr_L < 0.04 (stratified flow);
//   psi_cb = 1.8 / N^0.8;
//   N > 1:        psi = max(psi_nb, psi_cb), psi_nb = 230 Bo^0.5 (Bo > 0.3e-4), else 1 + 46 Bo^0.5;
//   0.1 < N <= 1: psi = max(F Bo^0.5 exp(2.74 N^-0.1), psi_cb);
//   N <= 0.1:     psi = max(F Bo^0.5 exp(2.47 N^-0.15), psi_cb);
//   F = 14.7 where Bo >= 11e-4, else 15.43;  h = psi h_L.
// Everything but the boiling number depends on the flow and the quality alone: a
// point's terms are taken once, and the heat flux enters through Bo^0.5.
#include "boiling.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Gravity = 9.81;          // m/s2
constexpr double StratifiedFroude = 0.04; // below it the flow of a horizontal tube stratifies
constexpr int MeanPoints = 10;
constexpr double HighestQuality = 0.99;
constexpr double LnTenth = -2.302585092994045684; // ln 0.1

// Terms of the whole flow, whatever its quality.
struct TShahFlow {
    double LiquidHtc0; // h_L of the whole flow as liquid (x = 0), W/(m2 K)
    double LnN0;       // ln(N / ((1 - x)/x)^0.8): ln((rho_V/rho_L)^0.5), less 0.3 ln Fr_L - ln 0.38 where stratified
};

TShahFlow FlowTerms(const TBoilingFluid& p, double g, double d)
{
    TShahFlow f;
    const double prL = p.MuL * p.CpL / p.KL;
    f.LiquidHtc0 = 0.023 * std::pow(g * d / p.MuL, 0.8) * std::pow(prL, 0.4) * p.KL / d;
    const double froude = g * g / (p.RhoL * p.RhoL * Gravity * d);
    f.LnN0 = 0.5 * std::log(p.RhoV / p.RhoL);
    if (froude < StratifiedFroude)
        f.LnN0 += std::log(0.38) - 0.3 * std::log(froude);
    return f;
}

// Terms of one quality, each already multiplied by h_L there, W/(m2 K).
struct TShahPoint {
    double LiquidHtc;     // h_L
    double ConvectiveHtc; // psi_cb h_L
    double SuppressedHtc; // psi_bs h_L / (F Bo^0.5) where N <= 1; 0 where N > 1
};

// Taken through ln(1 - x) and ln x: a point costs two logarithms and three or
// four exponentials (the powers of the plain form cost twice as much).
TShahPoint PointTerms(const TShahFlow& f, double x)
{
    TShahPoint t{};
    if (!(x < 1))
        return t; // no liquid left: nothing to boil
    const double lnLiquid = std::log1p(-x);
    t.LiquidHtc = f.LiquidHtc0 * std::exp(0.8 * lnLiquid);
    if (!(x > 0))
        return t; // saturated liquid: N is unbounded, the flow boils by nucleation alone
    const double lnN = f.LnN0 + 0.8 * (lnLiquid - std::log(x));
    // psi_cb h_L = 1.8 N^-0.8 h_L0 (1 - x)^0.8
    t.ConvectiveHtc = 1.8 * f.LiquidHtc0 * std::exp(0.8 * lnLiquid - 0.8 * lnN);
    if (lnN <= LnTenth)
        t.SuppressedHtc = f.LiquidHtc0 * std::exp(0.8 * lnLiquid + 2.47 * std::exp(-0.15 * lnN));
    else if (lnN <= 0)
        t.SuppressedHtc = f.LiquidHtc0 * std::exp(0.8 * lnLiquid + 2.74 * std::exp(-0.1 * lnN));
    return t;
}

// Terms of the heat flux.
struct TShahBoiling {
    double RootBo;   // Bo^0.5
    double F;        // 14.7 or 15.43
    double Nucleate; // psi_nb
};

// F steps from 15.43 to 14.7 at Bo = 11e-4, a step of 5 % in the coefficient
// wherever the bubbles are suppressed. An iteration whose heat flux settles about
// that point would flip between the two and never settle; F is taken across the
// step linearly in ln Bo over 10e-4 to 12e-4, and is Shah's outside that band.
constexpr double FStepLow = 10e-4;
constexpr double FStepHigh = 12e-4;

double SuppressionFactor(double bo)
{
    if (bo <= FStepLow)
        return 15.43;
    if (bo >= FStepHigh)
        return 14.7;
    const double s = std::log(bo / FStepLow) / std::log(FStepHigh / FStepLow);
    return 15.43 + s * (14.7 - 15.43);
}

TShahBoiling BoilingTerms(const TBoilingFluid& p, double g, double q)
{
    TShahBoiling b;
    const double bo = std::max(q, 0.0) / (g * p.Hfg);
    b.RootBo = std::sqrt(bo);
    b.F = SuppressionFactor(bo);
    // 230 Bo^0.5 above Bo = 0.3e-4, 1 + 46 Bo^0.5 below: the two meet at 0.2954e-4,
    // and the larger of them is Shah's form without its small step at 0.3e-4.
    b.Nucleate = std::max(230 * b.RootBo, 1 + 46 * b.RootBo);
    return b;
}

double PointHtc(const TShahPoint& t, const TShahBoiling& b)
{
    return t.SuppressedHtc > 0 ? std::max(b.F * b.RootBo * t.SuppressedHtc, t.ConvectiveHtc)
                               : std::max(b.Nucleate * t.LiquidHtc, t.ConvectiveHtc);
}

// The terms of the last flow and quality range asked for, kept per thread: an
// evaporator's iteration asks for the same flow at every evaluation, and for the
// same range too once its vapour leaves superheated, with only the heat flux
// changing. Taken again only for exactly the same flow and range, so the result
// never depends on what was asked before.
struct TShahCurve {
    double RhoL = 0, RhoV = 0, MuL = 0, KL = 0, CpL = 0, G = 0, D = 0;
    TShahFlow Flow{};
    double XIn = 0, XOut = 0;
    int Count = 0; // points held; 0 for none
    TShahPoint Points[MeanPoints];

    bool HoldsFlow(const TBoilingFluid& p, double g, double d) const
    {
        return RhoL == p.RhoL && RhoV == p.RhoV && MuL == p.MuL && KL == p.KL && CpL == p.CpL && G == g && D == d;
    }
};

thread_local TShahCurve Curve;

} // namespace

double ShahLocalHtc(const TBoilingFluid& p, double g, double d, double q, double x)
{
    return PointHtc(PointTerms(FlowTerms(p, g, d), x), BoilingTerms(p, g, q));
}

double ShahMeanHtc(const TBoilingFluid& p, double g, double d, double q, double xIn, double xOut)
{
    const double lo = std::max(xIn, 0.0);
    const double hi = std::min(xOut, HighestQuality);
    if (!Curve.HoldsFlow(p, g, d)) {
        Curve = TShahCurve{p.RhoL, p.RhoV, p.MuL, p.KL, p.CpL, g, d, FlowTerms(p, g, d), 0, 0, 0, {}};
    }
    if (Curve.Count == 0 || Curve.XIn != lo || Curve.XOut != hi) {
        Curve.XIn = lo;
        Curve.XOut = hi;
        if (hi > lo) {
            const double step = (hi - lo) / MeanPoints;
            for (int i = 0; i < MeanPoints; ++i)
                Curve.Points[i] = PointTerms(Curve.Flow, lo + (i + 0.5) * step);
            Curve.Count = MeanPoints;
        } else {
            Curve.Points[0] = PointTerms(Curve.Flow, std::min(lo, HighestQuality));
            Curve.Count = 1;
        }
    }
    const TShahBoiling boiling = BoilingTerms(p, g, q);
    double sum = 0;
    for (int i = 0; i < Curve.Count; ++i)
        sum += PointHtc(Curve.Points[i], boiling);
    return sum / Curve.Count;
}
