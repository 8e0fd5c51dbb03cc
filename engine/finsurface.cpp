// FinSurface: Colburn j and Fanning f factors of the plain, smooth wavy,
// louver, convex louver, slit and super slit fin surfaces.
//
// The power-law fits are evaluated in logarithmic form: every logarithm of a
// geometry ratio is taken once and each factor is one exp() of a sum of
// products. No allocation and no module state. Each fit is given as published,
// outside its data too (finenvelope holds its j to physical trends); the Reynolds
// number is held at no less than FitReFloor.
#include "finsurface.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double DegToRad = Pi / 180.0;

// Louver j: low-Reynolds fit up to LouverReLow, high-Reynolds fit from LouverReHigh on.
constexpr double LouverReLow = 900.0;
constexpr double LouverReHigh = 1100.0;

// Super slit: strips per row and strip breadth/height held within the slit-fin data.
constexpr double SlitNoMin = 3.0;
constexpr double SlitNoMax = 7.0;
constexpr double SlitRatioMin = 1.0 / 2.0;  // 1 mm broad, 2 mm high
constexpr double SlitRatioMax = 2.2 / 0.99; // 2.2 mm broad, 0.99 mm high

double ReynoldsOf(const TAirRec& air) { return std::max(air.ReDc, FitReFloor); }

bool FinalEvaluation(const TAirRec& air) { return air.FinalPass == 1; }

// Secant of the wave: sqrt(Xf^2 + Pd^2) / Xf, Xf the projected half wave length,
// Pd the wave depth.
double WaveFactor(const TCoilRec& coil)
{
    return std::sqrt(coil.WaveLength * coil.WaveLength + coil.WaveHeight * coil.WaveHeight) / coil.WaveLength;
}

// Wang, Lee & Sheu slit-fin fit with strips per row sn and breadth/height q.
TFinJF SlitJF(double re, const TFinGeometry& g, double sn, double q, bool withF)
{
    const double lnRe = std::log(re);
    const double x = g.Fs / g.Dc;
    const double lnX = std::log(x);
    const double ptPl = g.Pt / g.Pl;
    const double lnPtPl = std::log(ptPl);
    const double lnQ = std::log(q);
    const double n = g.N;
    const double lnN = std::log(n);

    TFinJF r{0.0, 0.0, withF};
    if (n > 2.0 && re < 700.0) {
        const double j1 = -0.2555 - 0.0312 / x - 0.0487 * n;
        const double j2 = 0.9703 - 0.0455 * std::sqrt(re) - 0.4986 * lnPtPl * lnPtPl;
        const double j3 = 0.2405 - 0.003 * re + 5.5349 * x;
        r.J = 0.9047 * std::exp(j1 * lnRe + j2 * lnX + j3 * lnPtPl - 0.0305 * lnQ + 0.0782 * lnN);
    } else {
        const double sqrtRe = std::sqrt(re);
        const double sqrtNRe = std::sqrt(n / re);
        const double j4 = -0.535 + 0.017 * ptPl - 0.0107 * n;
        const double j5 = 0.4115 + 5.5756 * sqrtNRe * (lnN - lnRe) + 24.2028 * sqrtNRe;
        const double j6 = 0.2646 + 1.0491 * q * lnQ - 0.216 * q * q * q;
        const double j7 = 0.3749 + 0.0046 * sqrtRe * lnRe - 0.0433 * sqrtRe;
        r.J = 1.0691 * std::exp(j4 * lnRe + j5 * lnX + j6 * lnQ + j7 * lnN);
    }

    if (withF) {
        const double f1 = -0.1401 + 0.2567 * lnX + 4.399 * std::exp(-sn);
        const double f2 = -0.383 + 0.7998 * lnX + 5.1772 / sn;
        const double f3 = -1.7266 - 0.1102 * lnRe - 1.4501 * x;
        const double f6 = -1.4994 + 1.209 * ptPl + 1.4601 / sn;
        // q^F4 with F4 = 0.4034 - 0.199 q / ln q + 0.4208 ln q / q^2, multiplied
        // out so that it stays finite (and continuous) at q = 1.
        const double f4LnQ = 0.4034 * lnQ - 0.199 * q + 0.4208 * lnQ * lnQ / (q * q);
        // N^F5, whose exponent holds -0.2881 / ln N: a constant e^-0.2881 for two
        // rows and more; one row takes no row factor.
        double f5LnN = 0.0;
        if (n > 1.0)
            f5LnN = (-9.0566 + 0.6199 * lnRe + 32.8057 / lnRe + 0.9583 / (n * std::sqrt(n))) * lnN - 0.2881;
        r.F = 1.201 * std::exp(f1 * lnRe + f2 * lnX + f3 * lnPtPl + f4LnQ + f5LnN + f6 * std::log(sn));
    }
    return r;
}

} // namespace

double RowPitch(const TCoilRec& coil)
{
    return coil.Rows == 1 ? coil.TransPitch : coil.LongPitch;
}

TFinGeometry FinGeometry(const TCoilRec& coil, double areaFactor)
{
    TFinGeometry g;
    g.Dc = coil.CollarDia;
    g.Fp = coil.FinPitch;
    g.Fs = coil.FinSpacing;
    g.Pt = coil.TransPitch;
    g.N = coil.Rows;
    const double depth = coil.CoilDepth;
    g.Pl = depth / g.N;

    // Per cell: free flow between two collars and two fins; fin sheet (both
    // faces, enlarged by the wave) less the collar holes; collars between the
    // fins; bare tube at the tube diameter over one fin pitch.
    const double flowArea = (g.Pt - g.Dc) * g.Fs;
    const double holes = g.N * Pi * g.Dc * g.Dc / 4.0;
    const double outsideArea = 2.0 * (depth * g.Pt * areaFactor - holes) + g.N * Pi * g.Dc * g.Fs;
    const double bareTubeArea = g.N * Pi * coil.TubeOD * g.Fp;

    g.Sigma = flowArea / (g.Pt * g.Fp);
    g.AoAt = outsideArea / bareTubeArea;
    g.Dh = 4.0 * flowArea * depth / outsideArea;
    return g;
}

// Wang, Chi & Chang (2000), plain fin-and-tube surfaces.
TFinJF PlainFinJF(const TAirRec& air, const TCoilRec& coil)
{
    const TFinGeometry g = FinGeometry(coil, 1.0);
    const double re = ReynoldsOf(air);
    const double lnRe = std::log(re);
    const double n = g.N;
    const double lnN = std::log(n);
    const double lnPtPl = std::log(g.Pt / g.Pl);
    const double lnFpDc = std::log(g.Fp / g.Dc);
    const double lnFpDh = std::log(g.Fp / g.Dh);
    const double lnFpPt = std::log(g.Fp / g.Pt);

    TFinJF r{0.0, 0.0, FinalEvaluation(air)};
    if (n < 2.0) {
        const double p1 = 1.9 - 0.23 * lnRe;
        const double p2 = -0.236 + 0.126 * lnRe;
        r.J = 0.108 * std::exp(-0.29 * lnRe + p1 * lnPtPl - 1.084 * lnFpDc - 0.786 * lnFpDh + p2 * lnFpPt);
    } else {
        const double p3 = -0.361 - 0.042 * n / lnRe + 0.158 * (lnN + 0.41 * lnFpDc);
        const double p4 = -1.224 - 0.076 * std::exp(1.42 * std::log(g.Pl / g.Dh)) / lnRe;
        const double p5 = -0.083 + 0.058 * n / lnRe;
        const double p6 = -5.735 + 1.21 * (lnRe - lnN);
        r.J = 0.086 * std::exp(p3 * lnRe + p4 * lnN + p5 * lnFpDc + p6 * lnFpDh - 0.93 * lnFpPt);
    }

    if (r.HasF) {
        const double f1 = -0.764 + 0.739 * g.Pt / g.Pl + 0.177 * g.Fp / g.Dc - 0.00758 / n;
        const double f2 = -15.689 + 64.021 / lnRe;
        const double f3 = 1.696 - 15.695 / lnRe;
        r.F = 0.0267 * std::exp(f1 * lnRe + f2 * lnPtPl + f3 * lnFpDc);
    }
    return r;
}

// Wang, Fu & Chang (1997) wavy-fin fit, on the fin area enlarged by the wave.
// j = 1.201 / (sigma ln Re)^2.921 rises without bound as sigma ln Re falls, so
// below Re_i = 2 e^(2.921/sigma) it is continued along its tangent at Re_i.
TFinJF SmoothWavyFinJF(const TAirRec& air, const TCoilRec& coil)
{
    const TFinGeometry g = FinGeometry(coil, WaveFactor(coil));
    const double re = ReynoldsOf(air);
    const double lnRe = std::log(re);

    TFinJF r{0.0, 0.0, FinalEvaluation(air)};
    const double lnReI = std::log(2.0) + 2.921 / g.Sigma;
    const double reI = std::exp(lnReI);
    if (re >= reI) {
        r.J = 1.201 * std::exp(-2.921 * std::log(g.Sigma * lnRe));
    } else {
        // d j / d Re = -2.921 j / (Re ln Re)
        const double jI = 1.201 * std::exp(-2.921 * std::log(g.Sigma * lnReI));
        r.J = jI * (1.0 + 2.921 * (reI - re) / (reI * lnReI));
    }

    if (r.HasF)
        r.F = 16.67 * std::exp(-2.64 * std::log(lnRe) - 0.096 * std::log(g.AoAt) + 0.098 * std::log(g.N));
    return r;
}

// Wang, Lee, Chang & Lin (1999), louvered fins on round tubes. The louver angle
// does not enter. Between Re 900 and 1100 the two j fits are blended with a
// smooth step, so that j has neither a jump nor a kink at either end.
TFinJF LouverFinJF(const TAirRec& air, const TCoilRec& coil)
{
    const TFinGeometry g = FinGeometry(coil, 1.0);
    const double re = ReynoldsOf(air);
    const double lnRe = std::log(re);
    const double n = g.N;
    const double lnN = std::log(n);
    const double lnLhLp = std::log(coil.LouverHeight / coil.LouverPitch);
    const double lnPlPt = std::log(g.Pl / g.Pt);
    const double lnFpPl = std::log(g.Fp / g.Pl);
    const double lnFpDc = std::log(g.Fp / g.Dc);
    const double lnFpPt = std::log(g.Fp / g.Pt);
    const double lnFpDh = std::log(g.Fp / g.Dh);
    const double lnDhDc = std::log(g.Dh / g.Dc);

    double jLow = 0.0;
    double jHigh = 0.0;
    if (re < LouverReHigh) {
        const double j1 = -0.991 - 0.1055 * std::exp(3.1 * lnPlPt) * lnLhLp;
        const double j2 = -0.7344 + 2.1059 * std::exp(0.55 * lnN) / (lnRe - 3.2);
        const double j3 = 0.08485 * std::exp(-4.4 * lnPlPt - 0.68 * lnN);
        const double j4 = -0.1741 * lnN;
        jLow = 14.3117 * std::exp(j1 * lnRe + j2 * lnFpDc + j3 * lnLhLp + j4 * lnFpPl - 1.724 * lnPlPt);
    }
    if (re > LouverReLow) {
        const double j5 = -0.6027 + 0.02593 * std::exp(0.52 * std::log(g.Pl / g.Dh) - 0.5 * lnN) * lnLhLp;
        const double j6 = -0.4776 + 0.40774 * std::exp(0.7 * lnN) / (lnRe - 4.4);
        const double j7 = -0.58655 * std::exp(2.3 * lnFpDh - 1.6 * lnPlPt - 0.65 * lnN);
        const double j8 = 0.0814 * (lnRe - 3.0);
        jHigh = 1.1373 * std::exp(j5 * lnRe + j6 * lnFpPl + j7 * lnLhLp + j8 * lnPlPt + 0.3545 * lnN);
    }

    TFinJF r{0.0, 0.0, FinalEvaluation(air)};
    if (re <= LouverReLow) {
        r.J = jLow;
    } else if (re >= LouverReHigh) {
        r.J = jHigh;
    } else {
        const double s = (re - LouverReLow) / (LouverReHigh - LouverReLow);
        const double w = s * s * (3.0 - 2.0 * s);
        r.J = (1.0 - w) * jLow + w * jHigh;
    }

    if (r.HasF) {
        const double lnAoAt = std::log(g.AoAt);
        if (n < 2.0) {
            const double f1 = 0.1691 + 4.4118 * std::exp(-0.3 * lnFpPl - 2.0 * lnLhLp + 3.0 * lnFpPt) * lnPlPt;
            const double f2 = -2.6642 - 14.3809 / lnRe;
            const double f3 = -0.6816 * lnFpPl;
            const double f4 = 6.4668 * std::exp(1.7 * lnFpPt) * lnAoAt;
            r.F = 0.00317 * std::exp(f1 * lnRe + f2 * lnFpPl + f3 * lnDhDc + f4 * lnLhLp
                                     - 6.0483 * std::log(lnAoAt));
        } else {
            const double f5 = 0.1395 - 0.0101 * std::exp(0.58 * lnFpPl - 2.0 * lnLhLp + 1.9 * lnPlPt) * lnAoAt;
            const double f6 = -6.4367 / lnRe;
            const double f7 = 0.07191 * lnRe;
            const double f8 = -2.0585 * std::exp(1.67 * lnFpPt) * lnRe;
            const double f9 = 0.1036 * lnPlPt;
            r.F = 0.06393 * std::exp(f5 * lnRe + f6 * lnFpDc + f7 * lnDhDc + f8 * lnLhLp + f9 * lnN
                                     - 1.093 * std::log(lnRe - 4.0));
        }
    }
    return r;
}

// Wang, Tsai & Lu (1998), convex-louver fins. The fin sheet is enlarged by the
// secant of the louver angle when one is given (0..90 degrees), otherwise by
// that of the wave (WaveLength, WaveHeight), as the coil's own area is.
TFinJF ConvexLouverFinJF(const TAirRec& air, const TCoilRec& coil)
{
    const double angle = coil.LouverAngle;
    const double areaFactor = (angle > 0.0 && angle < 90.0) ? 1.0 / std::cos(angle * DegToRad) : WaveFactor(coil);
    const TFinGeometry g = FinGeometry(coil, areaFactor);
    const double re = ReynoldsOf(air);
    const double lnRe = std::log(re);
    const double fpDc = g.Fp / g.Dc;
    const double lnFpDc = std::log(fpDc);
    const double lnAoAt = std::log(g.AoAt);

    TFinJF r{0.0, 0.0, FinalEvaluation(air)};
    r.J = 16.06 * std::exp((-1.02 * fpDc - 0.256) * lnRe - 0.601 * lnAoAt - 0.069 * std::log(g.N) + 0.84 * lnFpDc);

    if (r.HasF) {
        if (re >= 1000.0)
            r.F = 0.768 * (0.0494 + 0.142 * std::exp(-re / 1180.0)) * std::exp(0.0195 * lnAoAt - 0.121 * lnFpDc);
        else
            r.F = 0.264 * (0.105 + 0.708 * std::exp(-re / 225.0)) * std::exp(0.263 * lnAoAt - 0.317 * lnFpDc);
    }
    return r;
}

// Wang, Lee & Sheu (2001) slit fins: SlitNo strips per row, SlitWidth broad in
// the air direction, SlitHeight high. SlitLength does not enter.
TFinJF SlitFinJF(const TAirRec& air, const TCoilRec& coil)
{
    return SlitJF(ReynoldsOf(air), FinGeometry(coil, 1.0), coil.SlitNo, coil.SlitWidth / coil.SlitHeight,
                  FinalEvaluation(air));
}

// No super-slit fit of its own: the slit-fin fit on the super slit's narrower
// strips, which it resolves through the strip count and breadth/height. Both are
// held within the slit-fin data, as the fit is not to be carried beyond it here.
TFinJF SuperSlitFinJF(const TAirRec& air, const TCoilRec& coil)
{
    const double sn = std::clamp(coil.SlitNo, SlitNoMin, SlitNoMax);
    const double q = std::clamp(coil.SlitWidth / coil.SlitHeight, SlitRatioMin, SlitRatioMax);
    return SlitJF(ReynoldsOf(air), FinGeometry(coil, 1.0), sn, q, FinalEvaluation(air));
}

void StoreFinJF(TAirRec& air, const TFinJF& jf)
{
    air.ColburnJ = jf.J;
    if (jf.HasF)
        air.FrictionF = jf.F;
}
