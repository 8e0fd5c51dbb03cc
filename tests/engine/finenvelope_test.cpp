#include "airside.h"
#include "coilrate.h"
#include "fin_example_coil.h"
#include "finenvelope.h"
#include "finsurface.h"
#include "records.h"
#include "sample_coils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <iostream>
#include <random>
#include <thread>
#include <vector>

namespace {

using namespace fincoils;

// A coil of one fin type from its dimensions in mm, derived fields as the rating
// derives them: collar Do + 2 t, depth rows x Pl.
struct TFinDims {
    double od, t, fp, pt, pl;
    double louverPitch = 0, louverHeight = 0;        // louver
    double slits = 0, slitBreadth = 0, slitHeight = 0; // slit, super slit
};

TCoilRec CoilOf(int code, const TFinDims& d, double rows)
{
    TCoilRec c{};
    c.FinType = code;
    c.TubeOD = d.od / 1000;
    c.FinThk = d.t / 1000;
    c.CollarDia = c.TubeOD + 2 * c.FinThk;
    c.FinPitch = d.fp / 1000;
    c.FinSpacing = c.FinPitch - c.FinThk;
    c.FinsPerMetre = 1 / c.FinPitch;
    c.FinsPerInch = 0.0254 / c.FinPitch;
    c.TransPitch = d.pt / 1000;
    c.LongPitch = d.pl / 1000;
    c.HalfLongPitch = c.LongPitch / 2;
    c.Rows = rows;
    c.CoilDepth = (rows - 1) * c.LongPitch + 2 * c.HalfLongPitch;
    c.Arrangement = 1;
    c.WaveLength = 0.0055;
    c.WaveHeight = 0.0012;
    SetLouver(c, d.louverPitch / 1000, d.louverHeight / 1000);
    SetSlits(c, d.slits, d.slitBreadth / 1000, d.slitHeight / 1000);
    return c;
}

// j that the air side takes (through the seam) and the fit's own j.
double SeamJ(const TCoilRec& coil, double re)
{
    TAirRec air = AirAt(re, 0);
    FinSurfaceCorrelation(air, coil, static_cast<int>(coil.FinType));
    return air.ColburnJ;
}

double FitJ(const TCoilRec& coil, double re)
{
    return FinFitJF(static_cast<int>(coil.FinType), AirAt(re, 0), coil).J;
}

TCoilRec WithRows(TCoilRec c, double rows)
{
    c.CoilDepth = c.CoilDepth / c.Rows * rows;
    c.Rows = rows;
    return c;
}

// The three trends of the conductance at one fin geometry: N j not falling with
// one more row, j not rising with Re (longer tubes), Re j not falling with Re
// (more air). Each gives the relative fall (> 0: broken) from a to b.
enum class TTrend { Rows, Length, Air };

double Fall(TTrend trend, double (*j)(const TCoilRec&, double), const TCoilRec& coil, double re, double step)
{
    switch (trend) {
    case TTrend::Rows: {
        const double n = coil.Rows;
        return 1 - (n + 1) * j(WithRows(coil, n + 1), re) / (n * j(coil, re));
    }
    case TTrend::Length: // Re falls from re x step to re as the tubes grow by the step
        return 1 - j(coil, re) / j(coil, re * step);
    case TTrend::Air:
        return 1 - re * step * j(coil, re * step) / (re * j(coil, re));
    }
    return 0;
}

const char* NameOf(TTrend t) { return t == TTrend::Rows ? "rows" : (t == TTrend::Length ? "length" : "air"); }

// Worked example (9.525 mm tubes, 0.115 mm fins, 14 fins per inch, 25.4 x 22 mm).
const TFinDims Worked{9.525, 0.115, 25.4 / 14, 25.4, 22, 2.4, 1.0, 6, 2.2, 1.0};
const TFinDims WorkedSuperSlit{9.525, 0.115, 25.4 / 14, 25.4, 22, 0, 0, 6, 1.6, 1.0};

// For each fin type, the three trends at a geometry inside its data where the
// fit breaks each by more than 1 % (the fit's own j there), and held by the air
// side's j; a fit that never breaks a trend inside its data (the smooth wavy and
// convex louver fits, the herringbone fit's rows and length) keeps it as it is.
TEST(FinEnvelope, EachFinTypeKeepsTheThreeTrendsWhereItsFitBreaksThem)
{
    const struct {
        const char* where;
        int code;
        TFinDims dims;
        double rows, re;
        TTrend trend;
        double step;  // Re ratio (length, air)
        bool breaks;  // the fit's own j breaks the trend here
    } cases[] = {
        {"plain: N j halves from 2 to 3 rows", 1, {12.34, 0.133, 1.053, 20.65, 31.55}, 2, 478, TTrend::Rows, 1, true},
        {"plain: wide fins, six rows, j rises with Re", 1, {13.07, 0.19, 7.7, 20.6, 27.0}, 6, 346, TTrend::Length, 1.1,
         true},
        {"plain: Re j never falls in the data", 1, Worked, 2, 478, TTrend::Air, 1.1, false},
        {"herringbone: one row, row factor steps down at Re 1000", 2, Worked, 1, 995, TTrend::Air, 1.01, true},
        {"herringbone: two rows, the same step", 2, Worked, 2, 995, TTrend::Air, 1.01, true},
        {"herringbone: rows", 2, Worked, 2, 950, TTrend::Rows, 1, false},
        {"herringbone: length across the step", 2, Worked, 1, 950, TTrend::Length, 1.1, false},
        {"smooth wavy: rows", 3, Worked, 3, 500, TTrend::Rows, 1, false},
        {"smooth wavy: length", 3, Worked, 3, 500, TTrend::Length, 1.1, false},
        {"smooth wavy: air", 3, Worked, 3, 350, TTrend::Air, 1.1, false},
        {"louver: five to six rows at low Re", 4, {9.33, 0.2, 1.212, 19.45, 13.93, 2.10, 1.17}, 5, 322, TTrend::Rows,
         1, true},
        {"louver: four rows, j rises into the blend", 4, Worked, 4, 950, TTrend::Length, 1.1, true},
        {"louver: one row, Re j falls in the blend", 4, {6.756, 0.117, 2.477, 17.79, 21.40, 3.24, 0.89}, 1, 944,
         TTrend::Air, 1.1, true},
        {"convex louver: rows", 5, Worked, 3, 500, TTrend::Rows, 1, false},
        {"convex louver: length", 5, Worked, 3, 500, TTrend::Length, 1.1, false},
        {"convex louver: air", 5, Worked, 3, 500, TTrend::Air, 1.1, false},
        {"slit: N j falls tenfold from 2 to 3 rows", 6, {15.35, 0.178, 1.215, 32.36, 22.97, 0, 0, 5, 1.70, 1.33}, 2,
         617, TTrend::Rows, 1, true},
        {"slit: three rows, j rises up to Re 700", 6, Worked, 3, 600, TTrend::Length, 1.15, true},
        {"slit: three rows, Re j falls at the switch", 6, Worked, 3, 680, TTrend::Air, 1.1, true},
        {"super slit: two to three rows", 7, {15.5, 0.135, 1.209, 36.12, 24.82, 0, 0, 6, 1.90, 1.04}, 2, 357,
         TTrend::Rows, 1, true},
        {"super slit: three rows, j steps up at Re 700", 7, WorkedSuperSlit, 3, 650, TTrend::Length, 1.1, true},
        {"super slit: Re j falls at the switch", 7, {8.988, 0.176, 1.994, 21.16, 32.35, 0, 0, 7, 1.88, 1.84}, 3, 647,
         TTrend::Air, 1.1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.where << " (" << NameOf(c.trend) << ")");
        const TCoilRec coil = CoilOf(c.code, c.dims, c.rows);
        const double fitFall = Fall(c.trend, FitJ, coil, c.re, c.step);
        if (c.breaks)
            EXPECT_GT(fitFall, 0.01) << "the fit's own j breaks the trend";
        else
            EXPECT_LE(fitFall, 0.0) << "the fit's own j keeps the trend";
        EXPECT_LE(Fall(c.trend, SeamJ, coil, c.re, c.step), 1e-12) << "the air side's j keeps it";
        if (!c.breaks) {
            EXPECT_EQ(SeamJ(coil, c.re), FitJ(coil, c.re)) << "and is the fit's own";
        }
    }
}

// What users saw: the sample chilled-water coil (12.7 mm tubes, 25.4 x 22 mm)
// rated lower with 10 % longer tubes (super slit fins, seven rows, 450 m3/h: the
// fit's j fell from 0.0148 to 0.0062 as Re fell below 700, and the capacity by
// 10.5 %) or with 10 % more air (herringbone fins, one row, 600 m3/h: the row
// factor stepped down at Re 1000, and the capacity fell 2.1 %).
TEST(FinEnvelope, SampleCoilNoLongerRatesLower)
{
    const struct {
        const char* what;
        int code;
        double rows, airFlow; // m3/h
        double lengthFactor, airFactor;
    } cases[] = {
        {"super slit, 10 % longer tubes", 7, 7, 450, 1.1, 1},
        {"herringbone, 10 % more air", 2, 1, 600, 1, 1.1},
    };
    const auto rate = [](int code, double rows, double airFlow, double length) {
        samples::ChilledWater();
        CoilRec.FinType = code;
        CoilRec.Rows = rows;
        CoilRec.TubeLength = length;
        SetSlits(CoilRec, 7, 0.0014, 0.001);
        AirRec.VolumeFlowCfm = airFlow * 0.58857459;
        EXPECT_EQ(RateCoil(), 0);
        EXPECT_TRUE(RatingConverged);
        return AirRec.TotalLoad;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const double before = rate(c.code, c.rows, c.airFlow, 1.0);
        const double after = rate(c.code, c.rows, c.airFlow * c.airFactor, c.lengthFactor);
        EXPECT_GT(after, before);
    }
}

// Within one unit of the last digit given.
void ExpectDigits(double actual, double given, double unit, const char* what)
{
    EXPECT_NEAR(actual, given, unit) << what;
}

// The worked geometry (three rows): ten of the twelve published examples stand
// as the fit gives them; the slit and super slit at Re 500 are held at their
// value at the switch, Re 700 (the slit's lower fit just below it, the super
// slit's upper fit at it, above its step).
TEST(FinEnvelope, WorkedExamplesStandOrAreHeldAtTheSwitch)
{
    const struct {
        int code;
        double re, published;
    } standing[] = {
        {1, 500, 0.02576}, {1, 2000, 0.01236}, {4, 500, 0.03384}, {4, 2000, 0.02354}, {6, 2000, 0.01552},
        {3, 500, 0.02883}, {3, 2000, 0.01601}, {5, 500, 0.03837}, {5, 2000, 0.02068}, {7, 2000, 0.01992},
    };
    for (const auto& c : standing) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << ", Re " << c.re);
        TCoilRec coil = ExampleCoil(3);
        SetExampleFin(coil, c.code);
        EXPECT_EQ(SeamJ(coil, c.re), FitJ(coil, c.re));
        ExpectDigits(SeamJ(coil, c.re), c.published, 0.5e-5, "published to four digits");
    }

    TCoilRec slit = ExampleCoil(3);
    SetExampleFin(slit, 6);
    EXPECT_NEAR(SeamJ(slit, 500), FitJ(slit, 700 * (1 - 1e-12)), 1e-9 * FitJ(slit, 500)) << "slit";
    ExpectDigits(SeamJ(slit, 500), 0.02887, 1e-5, "slit held, 0.0288646");
    ExpectDigits(FitJ(slit, 500), 0.02762, 0.5e-5, "slit fit");

    TCoilRec superSlit = ExampleCoil(3);
    SetExampleFin(superSlit, 7);
    EXPECT_NEAR(SeamJ(superSlit, 500), FitJ(superSlit, 700), 1e-9 * FitJ(superSlit, 500)) << "super slit";
    ExpectDigits(SeamJ(superSlit, 500), 0.03267, 0.5e-5, "super slit held");
    ExpectDigits(FitJ(superSlit, 500), 0.02789, 0.5e-5, "super slit fit");
}

// Check values on the worked geometry: j held flat below a switch (the fit's own
// j lower and rising there), to the digits given (within a unit of the last).
TEST(FinEnvelope, CheckValuesOnTheWorkedGeometry)
{
    const struct {
        const char* what;
        int code;
        double rows;
        std::vector<double> res;
        double held, unit;
    } plateaus[] = {
        {"slit, four rows below Re 700", 6, 4, {300, 400, 500, 600, 699}, 0.0216, 1e-4},
        {"slit, six rows below Re 700", 6, 6, {300, 400, 500, 600, 699}, 0.0151, 1e-4},
        {"super slit, four rows below Re 700", 7, 4, {300, 400, 500, 600, 699}, 0.0277, 1e-4},
        {"super slit, six rows below Re 700", 7, 6, {300, 400, 500, 600, 699}, 0.0194, 1e-4},
        {"louver, four rows up to Re 1000", 4, 4, {300, 500, 700, 900, 1000}, 0.0275, 1e-4},
        {"louver, six rows up to Re 1000", 4, 6, {300, 500, 700, 900, 1000}, 0.0229, 1e-4},
    };
    for (const auto& p : plateaus) {
        SCOPED_TRACE(p.what);
        TCoilRec coil = ExampleCoil(p.rows);
        SetExampleFin(coil, p.code);
        const double first = SeamJ(coil, p.res.front());
        ExpectDigits(first, p.held, p.unit, "held");
        bool raised = false;
        for (double re : p.res) {
            EXPECT_NEAR(SeamJ(coil, re), first, 1e-12 * first) << "flat at Re " << re;
            raised = raised || FitJ(coil, re) < 0.99 * first;
        }
        EXPECT_TRUE(raised) << "the fit's own j lies below";
    }

    // Herringbone: one and two rows raised just above Re 1000, where their row
    // factors step down, to the value just below it (the air step).
    for (double rows : {1.0, 2.0}) {
        SCOPED_TRACE(testing::Message() << "herringbone, " << rows << " rows");
        TCoilRec coil = ExampleCoil(rows);
        SetExampleFin(coil, 2);
        const double below = 1.35 - 0.162 * rows, above = 0.978 - 0.01 * rows;
        EXPECT_NEAR(SeamJ(coil, 1000), FitJ(coil, 1000) * below / above, 1e-9 * FitJ(coil, 1000));
        if (rows == 2) {
            ExpectDigits(FitJ(coil, 1000), 0.0198, 1e-4, "the fit's own");
            ExpectDigits(SeamJ(coil, 1000), 0.0211, 1e-4, "held");
        }
    }

    // Plain unchanged at every row count and Re; every fit unchanged above those Re.
    for (int code = 1; code <= 7; ++code) {
        for (double rows = 1; rows <= 6; ++rows) {
            TCoilRec coil = ExampleCoil(rows);
            SetExampleFin(coil, code);
            for (double re : {300.0, 450.0, 699.0, 700.0, 950.0, 1000.0, 1500.0, 2000.0, 3500.0, 5000.0}) {
                if (code != 1 && re < 1500)
                    continue;
                SCOPED_TRACE(testing::Message() << "code " << code << ", " << rows << " rows, Re " << re);
                EXPECT_EQ(SeamJ(coil, re), FitJ(coil, re));
            }
        }
    }
}

// Beyond its data a fit is not taken: more than six rows take the six-row j,
// and beyond the Reynolds range j goes on from the end as a power of Re, the
// slope held within -0.9 .. -0.1, continuous at the end, the rows still keeping
// their trend.
TEST(FinEnvelope, BeyondTheDataJGoesOnFromItsEnds)
{
    for (int code = 1; code <= 7; ++code) {
        const double high = code == 1 ? PlainFitReHigh : FitReHigh;
        for (double rows = 1; rows <= 6; ++rows) {
            SCOPED_TRACE(testing::Message() << "code " << code << ", " << rows << " rows");
            TCoilRec coil = ExampleCoil(rows);
            SetExampleFin(coil, code);
            for (double end : {FitReLow, high}) {
                const double out = end == FitReLow ? 1 / 1.5 : 1.5;
                const double atEnd = SeamJ(coil, end);
                EXPECT_NEAR(SeamJ(coil, end * (1 + 1e-9 * (out - 1))), atEnd, 1e-8 * atEnd) << "continuous";
                const double slope = std::log(SeamJ(coil, end * out * out) / SeamJ(coil, end * out)) / std::log(out);
                EXPECT_GE(slope, -0.9 - 1e-9);
                EXPECT_LE(slope, -0.1 + 1e-9);
                for (double re : {end * out, end * out * out * out}) {
                    EXPECT_LE(Fall(TTrend::Rows, SeamJ, coil, re, 1), 1e-12) << "rows at Re " << re;
                    EXPECT_LE(Fall(TTrend::Length, SeamJ, coil, re, 1.1), 1e-12) << "length at Re " << re;
                    EXPECT_LE(Fall(TTrend::Air, SeamJ, coil, re, 1.1), 1e-12) << "air at Re " << re;
                }
            }
        }
        // More rows than the data take the six-row j (their conductance grows
        // through the area alone).
        TCoilRec six = ExampleCoil(6);
        SetExampleFin(six, code);
        for (double rows : {7.0, 8.0, 12.0}) {
            for (double re : {250.0, 650.0, 2000.0, 9000.0}) {
                SCOPED_TRACE(testing::Message() << "code " << code << ", " << rows << " rows, Re " << re);
                EXPECT_EQ(SeamJ(WithRows(six, rows), re), SeamJ(six, re));
            }
        }
    }

    // The slit fit at seven rows and Re 650 is a third of its six-row j; the
    // carry-down of the length step stays within the data (no wild value from
    // Re 50 000 reaches Re 300).
    TCoilRec slit = ExampleCoil(6);
    SetExampleFin(slit, 6);
    EXPECT_LT(FitJ(WithRows(slit, 7), 650), 0.8 * FitJ(slit, 650));
    EXPECT_LT(SeamJ(slit, 300), 0.016);
}

// A sweep of seeded random geometries inside each fit's data (every dimension
// uniform in its range, Re log-uniform over the data and half as far again
// beyond): the air side's j never breaks a trend by more than 1e-3 for one
// more row, Re / 1.1 or Re x 1.1, and inside the data it is the construction
// worked out on a dense grid of 1200 Reynolds numbers: the fit's own value,
// exactly, where the fit keeps the trends there (with a margin), and the held
// value within 2e-3 where it does not.
struct TRange {
    double lo, hi;
};

struct TFitData {
    int code;
    TRange od, pt, pl, fp;
    int maxRows;
    double reHigh;
};

class TDenseEnvelope {
public:
    TDenseEnvelope(const TCoilRec& coil, double reHigh)
    {
        const int count = 1200;
        for (int i = 0; i < count; ++i)
            re_.push_back(FitReLow * std::pow(reHigh / FitReLow, i / (count - 1.0)));
        for (double s : {700.0 * (1 - 1e-12), 700.0, 1000.0 * (1 - 1e-12), 1000.0})
            re_.push_back(s);
        std::sort(re_.begin(), re_.end());
        std::vector<double> best(re_.size(), 0.0); // max over m <= n of m j_m
        for (int n = 1; n <= FitRowsMax; ++n) {
            const TCoilRec rows = WithRows(coil, n);
            std::vector<double> g(re_.size()), s(re_.size()), p(re_.size());
            for (std::size_t i = 0; i < re_.size(); ++i) {
                best[i] = std::max(best[i], n * FitJ(rows, re_[i]));
                g[i] = best[i] / n;
            }
            for (std::size_t i = re_.size(); i-- > 0;)
                s[i] = std::max(g[i], i + 1 < re_.size() ? s[i + 1] : 0.0);
            for (std::size_t i = 0; i < re_.size(); ++i)
                p[i] = std::max(s[i] * re_[i], i > 0 ? p[i - 1] : 0.0);
            length_.push_back(s);
            air_.push_back(p);
        }
        coil_ = coil;
    }

    // What fewer rows ask of the N-row j at re (the fits at the point), and what
    // higher Re (length) and lower Re (air) ask of it, from the grid.
    double Rows(double rows, double re) const
    {
        const int n = static_cast<int>(std::min(rows, double(FitRowsMax)));
        double b = 0;
        for (int m = 1; m < n; ++m)
            b = std::max(b, m * FitJ(WithRows(coil_, m), re) / n);
        return b;
    }

    double LengthAndAir(double rows, double re) const
    {
        const int n = static_cast<int>(std::min(rows, double(FitRowsMax)));
        double b = 0;
        const auto above = std::upper_bound(re_.begin(), re_.end(), re);
        if (above != re_.end())
            b = std::max(b, length_[n - 1][above - re_.begin()]);
        const auto below = std::lower_bound(re_.begin(), re_.end(), re);
        if (below != re_.begin())
            b = std::max(b, air_[n - 1][below - re_.begin() - 1] / re);
        return b;
    }

private:
    std::vector<double> re_;
    std::vector<std::vector<double>> length_, air_;
    TCoilRec coil_;
};

TEST(FinEnvelope, SweepOfRandomGeometriesKeepsTheTrendsAndTheSoundFit)
{
    const TFitData fits[] = {
        {1, {6.7, 13.4}, {20.4, 31.8}, {12.7, 32}, {1.0, 8.7}, 6, PlainFitReHigh},
        {2, {7.0, 16.0}, {20, 32}, {15, 28}, {1.2, 3.0}, 6, FitReHigh},
        {3, {10.1, 10.1}, {25.4, 29.4}, {19.05, 29.4}, {1.69, 3.53}, 4, FitReHigh},
        {4, {6.7, 10.2}, {17.7, 25.4}, {13.6, 22}, {1.2, 2.49}, 6, FitReHigh},
        {5, {8.3, 8.3}, {25.4, 25.4}, {19.05, 19.05}, {1.21, 2.54}, 4, FitReHigh},
        {6, {7.3, 16.1}, {20, 38}, {12.7, 33}, {1.2, 2.5}, 6, FitReHigh},
        {7, {7.3, 16.1}, {20, 38}, {12.7, 33}, {1.2, 2.5}, 6, FitReHigh},
    };
    std::mt19937 gen(20240611);
    const auto uniform = [&gen](TRange r) { return std::uniform_real_distribution<double>(r.lo, r.hi)(gen); };
    for (const TFitData& f : fits) {
        int sound = 0, held = 0;
        double worstTrend = 0, worstHeld = 0;
        for (int g = 0; g < 120; ++g) {
            TFinDims d{uniform(f.od), uniform({0.1, 0.2}), uniform(f.fp), uniform(f.pt), uniform(f.pl)};
            d.louverPitch = uniform({1.7, 3.75});
            d.louverHeight = uniform({0.79, 1.3});
            d.slits = std::uniform_int_distribution<int>(3, 7)(gen);
            d.slitBreadth = uniform({1.0, 2.2});
            d.slitHeight = uniform({0.99, 2.0});
            const TCoilRec base = CoilOf(f.code, d, 1);
            const TDenseEnvelope dense(base, f.reHigh);
            for (int p = 0; p < 12; ++p) {
                const double rows = std::uniform_int_distribution<int>(1, f.maxRows + 1)(gen);
                const double re = std::exp(uniform({std::log(FitReLow / 1.5), std::log(f.reHigh * 1.5)}));
                const TCoilRec coil = WithRows(base, rows);
                SCOPED_TRACE(testing::Message() << "code " << f.code << ", geometry " << g << ", " << rows
                                                << " rows, Re " << re);
                for (TTrend t : {TTrend::Rows, TTrend::Length, TTrend::Air}) {
                    const double fall = Fall(t, SeamJ, coil, re, 1.1);
                    worstTrend = std::max(worstTrend, fall);
                    EXPECT_LE(fall, 1e-3) << NameOf(t);
                }
                if (re < FitReLow || re > f.reHigh)
                    continue;
                const double fit = FitJ(WithRows(base, std::min(rows, double(FitRowsMax))), re);
                const double fewer = dense.Rows(rows, re);
                const double lengthAir = dense.LengthAndAir(rows, re);
                const double j = SeamJ(coil, re);
                // Sound: what the grid's other Reynolds numbers ask lies below the fit
                // (margin 1e-5 for the grid's spacing), fewer rows ask at least 2e-3 less.
                if (lengthAir < fit * (1 - 1e-5) && fewer < fit * (1 - 2e-3)) {
                    ++sound;
                    EXPECT_NEAR(j, fit, 1e-12 * fit) << "the fit keeps the trends here";
                } else {
                    ++held;
                    const double reference = std::max({fit, fewer, lengthAir});
                    worstHeld = std::max(worstHeld, std::fabs(j / reference - 1));
                    EXPECT_NEAR(j, reference, 2e-3 * reference) << "held as on the dense grid";
                }
            }
        }
        std::cout << "[ sweep    ] code " << f.code << ": " << sound << " points where the fit stands, " << held
                  << " held (worst " << worstHeld << " off the dense grid); worst trend fall " << worstTrend << "\n";
    }
}

// The table is kept per thread and keyed on the fin geometry: a geometry
// evaluated after another gives what it gives on a thread of its own, whichever
// field of the geometry the two differ in.
TEST(FinEnvelope, TableFollowsEveryFieldOfTheGeometry)
{
    struct TChange {
        const char* field;
        int code;
        double rows, re;
        void (*change)(TCoilRec&);
    };
    const TChange changes[] = {
        {"fin type", 6, 3, 500, [](TCoilRec& c) { SetExampleFin(c, 7); }},
        {"tube", 5, 3, 500, [](TCoilRec& c) { c.TubeOD *= 0.8; }},
        {"collar", 6, 3, 500, [](TCoilRec& c) { c.CollarDia *= 1.05; }},
        {"fin pitch", 1, 3, 400, [](TCoilRec& c) { c.FinPitch *= 1.05; }},
        {"fin spacing", 6, 3, 500, [](TCoilRec& c) { c.FinSpacing *= 1.05; }},
        {"transverse pitch", 6, 3, 500, [](TCoilRec& c) { c.TransPitch *= 1.05; }},
        {"longitudinal pitch", 2, 2, 1000, [](TCoilRec& c) { c.LongPitch *= 1.2; }},
        {"depth", 6, 3, 500, [](TCoilRec& c) { c.CoilDepth *= 1.1; }},
        {"wave length", 2, 2, 1000, [](TCoilRec& c) { c.WaveLength *= 1.2; }},
        {"wave height", 2, 2, 1000, [](TCoilRec& c) { c.WaveHeight *= 1.2; }},
        {"louver angle", 5, 3, 500, [](TCoilRec& c) { c.LouverAngle = 20; }},
        {"louver pitch", 4, 4, 500, [](TCoilRec& c) { c.LouverPitch *= 1.1; }},
        {"louver height", 4, 4, 500, [](TCoilRec& c) { c.LouverHeight *= 1.1; }},
        {"slit breadth", 6, 3, 500, [](TCoilRec& c) { c.SlitWidth *= 0.8; }},
        {"slit height", 6, 3, 500, [](TCoilRec& c) { c.SlitHeight *= 1.2; }},
    };
    const auto onItsOwnThread = [](const TCoilRec& coil, double re) {
        double j = 0;
        std::thread([&] { j = SeamJ(coil, re); }).join();
        return j;
    };
    for (const TChange& c : changes) {
        SCOPED_TRACE(c.field);
        TCoilRec a = ExampleCoil(c.rows);
        SetExampleFin(a, c.code);
        TCoilRec b = a;
        c.change(b);
        const double alone = onItsOwnThread(a, c.re);
        const double other = onItsOwnThread(b, c.re);
        ASSERT_NE(alone, other) << "the field changes the held j";
        EXPECT_EQ(SeamJ(a, c.re), alone);
        EXPECT_EQ(SeamJ(b, c.re), other);
        EXPECT_EQ(SeamJ(a, c.re), alone);
    }
}

// Tabulating a geometry raises no floating-point fault of its own, leaves the
// flags an earlier calculation raised, and a geometry whose fit faults at the
// point raises the fault on every evaluation.
TEST(FinEnvelope, FaultFlagsAreTheFitsOwn)
{
    constexpr int faults = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
    for (int code = 1; code <= 7; ++code) {
        for (double rows : {1.0, 3.0, 8.0}) {
            for (double re : {0.5, 60.0, 300.0, 700.0, 5000.0, 1e6}) {
                SCOPED_TRACE(testing::Message() << "code " << code << ", " << rows << " rows, Re " << re);
                TCoilRec coil = ExampleCoil(rows);
                SetExampleFin(coil, code);
                coil.FinPitch *= 1 + 1e-6 * re; // a new table each time
                std::feclearexcept(FE_ALL_EXCEPT);
                const double j = SeamJ(coil, re);
                EXPECT_EQ(std::fetestexcept(faults), 0);
                EXPECT_TRUE(std::isfinite(j) && j > 0);
            }
        }
    }

    TCoilRec coil = ExampleCoil(3);
    SetExampleFin(coil, 6);
    coil.SlitWidth *= 1.01;
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(FE_DIVBYZERO);
    SeamJ(coil, 500);
    EXPECT_NE(std::fetestexcept(FE_DIVBYZERO), 0) << "an earlier fault stays raised";

    TCoilRec waveless = ExampleCoil(3);
    SetExampleFin(waveless, 2);
    waveless.WaveHeight = 0;
    for (int i = 0; i < 2; ++i) {
        std::feclearexcept(FE_ALL_EXCEPT);
        SeamJ(waveless, 800);
        EXPECT_NE(std::fetestexcept(faults), 0) << "evaluation " << i + 1;
    }
}

} // namespace
