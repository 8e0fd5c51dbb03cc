// FinEnvelope: the fin surfaces' Colburn j held to what more surface and more
// air can do.
//
// The geometry is fixed through a rating (and through a design search's
// bisection on the tube length), so the held j of rows 1..6 is tabulated once at
// nodes in ln Re over the fit's data, with nodes on both sides of every branch
// switch (the slit fit's Re 700, the herringbone row factors' Re 1000) and across
// the louver blend (900..1100), so that each step is caught at its node.
// Between two nodes the held j is the largest of the fit's own value, the right
// node's value (what the length step carries down), the left node's value times
// Re_k / Re (what the air step carries up) and, where the rows below can bind,
// (N-1)/N times the held j of N-1 rows at the same point. Beyond the data each
// row count's j goes on from the end node as a power of Re.
// The table lives in one thread_local record, keyed on the fin geometry; an
// evaluation allocates nothing.
#include "finenvelope.h"

#include "h_wavy.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <iterator>

namespace {

// Nodes evenly spaced in ln Re over the data, plus a node on each side of the
// slit fit's switch at Re 700 and of the herringbone row factors' at 1000; the
// louver's nodes also cross its blend 900..1100 every 10 (its j bends sharply
// there, between two fits up to three times apart).
constexpr int EvenSteps = 48;
constexpr double BelowSwitch = 1.0 - 1e-9;
constexpr double SwitchNodes[] = {700.0 * BelowSwitch, 700.0, 1000.0 * BelowSwitch, 1000.0};
constexpr double BlendLow = 900.0;
constexpr double BlendStep = 10.0;
constexpr int BlendNodes = 21; // 900, 910, .. 1100
constexpr int MaxNodes = EvenSteps + 1 + static_cast<int>(std::size(SwitchNodes)) + BlendNodes;

// Slope d ln j / d ln Re that j takes beyond the data: h still rises with the
// velocity (above -1) and j does not (below 0).
constexpr double SlopeMin = -0.9;
constexpr double SlopeMax = -0.1;

constexpr int FaultFlags = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

struct TNodes {
    int Count;
    double Re[MaxNodes];
    double LnRe[MaxNodes];
};

// Nodes from FitReLow to reHigh, in increasing order.
TNodes LayNodes(double reHigh, bool blend)
{
    TNodes t{};
    const double lnLow = std::log(FitReLow);
    const double step = (std::log(reHigh) - lnLow) / EvenSteps;
    int n = 0;
    for (int i = 0; i <= EvenSteps; ++i)
        t.Re[n++] = i == 0 ? FitReLow : (i == EvenSteps ? reHigh : std::exp(lnLow + i * step));
    for (double re : SwitchNodes)
        t.Re[n++] = re;
    for (int i = 0; blend && i < BlendNodes; ++i)
        t.Re[n++] = BlendLow + i * BlendStep;
    std::sort(t.Re, t.Re + n);
    t.Count = static_cast<int>(std::unique(t.Re, t.Re + n) - t.Re);
    for (int k = 0; k < t.Count; ++k)
        t.LnRe[k] = std::log(t.Re[k]);
    return t;
}

// The nodes of fin type code: plain fins up to 20 000, the louver across its blend.
const TNodes& NodesOf(int code)
{
    static const TNodes plain = LayNodes(PlainFitReHigh, false);
    static const TNodes louver = LayNodes(FitReHigh, true);
    static const TNodes other = LayNodes(FitReHigh, false);
    return code == 1 ? plain : (code == 4 ? louver : other);
}

// The coil fields that any fin fit's j takes, apart from the rows (Pl = depth /
// rows); the slit count enters f alone.
// Code 0 (no fin fit) marks a record that holds no table yet.
struct TEnvelopeKey {
    int Code;
    double TubeOD, CollarDia, FinPitch, FinSpacing, TransPitch, LongPitch, Pl;
    double WaveLength, WaveHeight, LouverAngle, LouverPitch, LouverHeight, SlitWidth, SlitHeight;
};

struct TFinEnvelope {
    TEnvelopeKey Key;
    // False when the fit could not be tabulated (a fault or a j that is not finite
    // and positive at some node): the fit's own j is taken.
    bool Usable;
    const TNodes* Nodes;
    int LastInterval;               // interval of the last evaluation
    double J[FitRowsMax][MaxNodes]; // held j of 1..6 rows at the nodes
    // Whether (N-1)/N times the (N-1)-row held j can exceed the N-row bounds
    // somewhere in the interval from node k to k + 1.
    bool FewerMayBind[FitRowsMax][MaxNodes];
    double SlopeBelow[FitRowsMax]; // slope of the envelope at the low end
    double SlopeAbove[FitRowsMax]; // ... and at the high end
};

thread_local TFinEnvelope Envelope{};

TEnvelopeKey KeyOf(int code, const TCoilRec& c)
{
    return {code,         c.TubeOD,      c.CollarDia,          c.FinPitch,   c.FinSpacing,
            c.TransPitch, c.LongPitch,   c.CoilDepth / c.Rows, c.WaveLength, c.WaveHeight,
            c.LouverAngle, c.LouverPitch, c.LouverHeight,      c.SlitWidth,  c.SlitHeight};
}

// The depth over the rows differs in its last bit from one row count to another
// ((N - 1) Pl + Pl is not always N Pl): one pitch all the same.
bool SameKey(const TEnvelopeKey& a, const TEnvelopeKey& b)
{
    return a.Code == b.Code && a.TubeOD == b.TubeOD && a.CollarDia == b.CollarDia && a.FinPitch == b.FinPitch
        && a.FinSpacing == b.FinSpacing && a.TransPitch == b.TransPitch && a.LongPitch == b.LongPitch
        && std::fabs(a.Pl - b.Pl) <= 1e-12 * b.Pl && a.WaveLength == b.WaveLength && a.WaveHeight == b.WaveHeight
        && a.LouverAngle == b.LouverAngle && a.LouverPitch == b.LouverPitch && a.LouverHeight == b.LouverHeight
        && a.SlitWidth == b.SlitWidth && a.SlitHeight == b.SlitHeight;
}

// Slope d ln j / d ln Re of j between nodes k and k + 1, held within SlopeMin .. SlopeMax.
double HeldSlope(const TNodes& nodes, const double* j, int k)
{
    const double slope = std::log(j[k + 1] / j[k]) / (nodes.LnRe[k + 1] - nodes.LnRe[k]);
    return std::clamp(slope, SlopeMin, SlopeMax);
}

// Steps 1 to 4 at the nodes for rows 1..6. The n-row coil keeps the pitch
// between rows, so its depth is n Pl. Faults raised here are not the rating's:
// the flags are put back as they were, and a table that met one is not used (the
// fit's own value at the point raises whatever it raises).
void Tabulate(TFinEnvelope& e, int code, const TCoilRec& coil)
{
    std::fexcept_t flags;
    std::fegetexceptflag(&flags, FE_ALL_EXCEPT);
    std::feclearexcept(FE_ALL_EXCEPT);

    const TNodes& nodes = NodesOf(code);
    e.Nodes = &nodes;
    e.LastInterval = 0;
    const int last = nodes.Count - 1;
    TAirRec probe{};
    TCoilRec rows = coil;
    const double pl = coil.CoilDepth / coil.Rows;
    double best[MaxNodes] = {}; // max over m <= n of m j_m(Re), the fit's own j
    bool sound = true;
    for (int n = 1; n <= FitRowsMax; ++n) {
        rows.Rows = n;
        rows.CoilDepth = n == coil.Rows ? coil.CoilDepth : n * pl;
        double* j = e.J[n - 1];
        for (int k = 0; k <= last; ++k) {
            probe.ReDc = nodes.Re[k];
            const double fit = FinFitJF(code, probe, rows).J;
            sound = sound && std::isfinite(fit) && fit > 0.0;
            best[k] = std::max(best[k], n * fit);
            j[k] = best[k] / n; // rows
        }
        for (int k = last - 1; k >= 0; --k) // length: from the high end down
            j[k] = std::max(j[k], j[k + 1]);
        for (int k = 1; k <= last; ++k) // air: from the low end up
            j[k] = std::max(j[k], j[k - 1] * nodes.Re[k - 1] / nodes.Re[k]);
        // More rows hold n j_n at least (n - 1) j_(n-1) at every node, so the rows
        // below bind through the (n - 1)-row envelope alone.
        for (int k = 0; k < last; ++k)
            e.FewerMayBind[n - 1][k] =
                n > 1 && (n - 1.0) / n * std::max(e.J[n - 2][k], e.J[n - 2][k + 1]) > j[k + 1];
        if (sound) {
            e.SlopeBelow[n - 1] = HeldSlope(nodes, j, 0);
            e.SlopeAbove[n - 1] = HeldSlope(nodes, j, last - 1);
        }
    }

    e.Usable = sound && std::fetestexcept(FaultFlags) == 0;
    std::fesetexceptflag(&flags, FE_ALL_EXCEPT);
}

TFinEnvelope& EnvelopeOf(int code, const TCoilRec& coil)
{
    TFinEnvelope& e = Envelope;
    const TEnvelopeKey key = KeyOf(code, coil);
    if (!SameKey(e.Key, key)) {
        Tabulate(e, code, coil);
        e.Key = key;
    }
    return e;
}

// Held j of row index r (rows r + 1) beyond the data: each row count's envelope
// goes on from the end as a power of Re, and the rows below still hold it.
double Beyond(const TFinEnvelope& e, int r, double re)
{
    const TNodes& nodes = *e.Nodes;
    const bool low = re < nodes.Re[0];
    const int end = low ? 0 : nodes.Count - 1;
    const double lnRatio = std::log(re) - nodes.LnRe[end];
    double j = 0.0;
    for (int m = 0; m <= r; ++m) {
        const double slope = low ? e.SlopeBelow[m] : e.SlopeAbove[m];
        j = std::max(j, (m + 1.0) / (r + 1.0) * e.J[m][end] * std::exp(slope * lnRatio));
    }
    return j;
}

// Held j of row index r at re in interval k, the fit's own j there being fit:
// the fit, the right node's value (length), the left node's value times
// Re_k / Re (air) and, where the rows below can bind, r / (r + 1) times the
// held j of one row less at the same point.
double HeldAt(const TFinEnvelope& e, int code, const TCoilRec& coil, int r, int k, double re, double fit)
{
    const TNodes& nodes = *e.Nodes;
    const double* j = e.J[r];
    double held = std::max(fit, std::max(j[k + 1], j[k] * nodes.Re[k] / re));
    if (e.FewerMayBind[r][k]) {
        TCoilRec fewer = coil;
        fewer.Rows = r;
        fewer.CoilDepth = r * (coil.CoilDepth / coil.Rows);
        TAirRec probe{};
        probe.ReDc = re;
        const double fewerFit = FinFitJF(code, probe, fewer).J;
        held = std::max(held, r / (r + 1.0) * HeldAt(e, code, fewer, r - 1, k, re, fewerFit));
    }
    return held;
}

} // namespace

TFinJF FinFitJF(int finCode, const TAirRec& air, const TCoilRec& coil)
{
    switch (finCode) {
    case 1: return PlainFinJF(air, coil);
    case 2: {
        TFinJF r{HWavyJ(air, coil), 0.0, air.FinalPass == 1};
        if (r.HasF)
            r.F = HWavyF(air, coil);
        return r;
    }
    case 3: return SmoothWavyFinJF(air, coil);
    case 4: return LouverFinJF(air, coil);
    case 5: return ConvexLouverFinJF(air, coil);
    case 6: return SlitFinJF(air, coil);
    case 7: return SuperSlitFinJF(air, coil);
    default: return {0.0, 0.0, false};
    }
}

TFinJF HeldFinJF(int finCode, const TAirRec& air, const TCoilRec& coil)
{
    // The fit's own value at the point, as it always was: f, and the faults the
    // fit raises at this geometry.
    TFinJF r = FinFitJF(finCode, air, coil);
    const double n = coil.Rows;
    if (finCode < 1 || finCode > 7 || !(n >= 1.0 && n <= 1e6) || n != static_cast<int>(n))
        return r;
    TFinEnvelope& e = EnvelopeOf(finCode, coil);
    if (!e.Usable)
        return r;

    const int row = n > FitRowsMax ? FitRowsMax - 1 : static_cast<int>(n) - 1;
    const TNodes& nodes = *e.Nodes;
    // Below FitReFloor the fits hold Re at FitReFloor; so does the continuation.
    const double re = std::max(air.ReDc, FitReFloor);
    if (re < nodes.Re[0] || re > nodes.Re[nodes.Count - 1]) {
        r.J = Beyond(e, row, re);
        return r;
    }

    double fit = r.J;
    TCoilRec six;
    const TCoilRec* fitted = &coil;
    if (n > FitRowsMax) { // the six-row fit
        six = coil;
        six.Rows = FitRowsMax;
        six.CoilDepth = FitRowsMax * (coil.CoilDepth / coil.Rows);
        fitted = &six;
        TAirRec probe{};
        probe.ReDc = re;
        fit = FinFitJF(finCode, probe, six).J;
    }

    // The interval nodes.Re[k] <= re < nodes.Re[k + 1] (or the last one): the one
    // the last evaluation found, as a rating's Re moves little, else by bisection.
    int k = e.LastInterval;
    if (!(nodes.Re[k] <= re && (re < nodes.Re[k + 1] || k + 2 == nodes.Count))) {
        k = 0;
        int hi = nodes.Count - 1;
        while (hi - k > 1) {
            const int mid = (k + hi) / 2;
            if (nodes.Re[mid] <= re)
                k = mid;
            else
                hi = mid;
        }
        e.LastInterval = k;
    }
    const double held = HeldAt(e, finCode, *fitted, row, k, re, fit);
    r.J = held;
    return r;
}
