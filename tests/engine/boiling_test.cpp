// Shah's flow-boiling correlation against its published check points, the mean
// against a fine integration, and the two places where the boiling number steps.
#include "boiling.h"
#include "reference_boiling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>

namespace {

// R-22 near 7 degC in a tube of 11.684 mm, as the check points give them.
constexpr TBoilingFluid R22{1261, 26.0, 2.347e-4, 0.0969, 1190, 198.8e3};
constexpr reference::TSaturated R22Ref{1261, 26.0, 2.347e-4, 0.0969, 1190, 198.8e3};
constexpr double D = 0.011684;

// The published check points: local coefficients at qualities 0.2, 0.5 and 0.9,
// and the mean from 0.2 to the end of evaporation, W/(m2 K). A mass flux of 50
// kg/(m2 s) stratifies (Fr_L 0.0137), 93 just does not (0.0475).
struct TCheckPoint {
    double g, q;
    double local[3];
    double mean;
};
constexpr TCheckPoint CheckPoints[] = {
    {50, 5000, {786, 757, 647}, 713},
    {93, 10000, {1470, 1431, 1371}, 1413},
    {187, 10000, {1813, 2129, 2398}, 2180},
    {373, 10000, {2230, 3699, 4166}, 3683},
};
constexpr double Qualities[] = {0.2, 0.5, 0.9};

TEST(ShahBoiling, MeetsThePublishedCheckPoints)
{
    for (const TCheckPoint& c : CheckPoints) {
        SCOPED_TRACE(testing::Message() << "G " << c.g << ", q " << c.q);
        for (int i = 0; i < 3; ++i) {
            const double x = Qualities[i];
            EXPECT_NEAR(ShahLocalHtc(R22, c.g, D, c.q, x), c.local[i], 0.01 * c.local[i]) << "x " << x;
            EXPECT_NEAR(reference::ShahLocal(R22Ref, c.g, D, c.q, x), c.local[i], 0.01 * c.local[i]) << "x " << x;
        }
        EXPECT_NEAR(ShahMeanHtc(R22, c.g, D, c.q, 0.2, 1.0), c.mean, 0.01 * c.mean);
        EXPECT_NEAR(reference::ShahMean(R22Ref, c.g, D, c.q, 0.2, 1.0), c.mean, 0.01 * c.mean);
    }
}

// The mean over any range the refrigerant may evaporate through (to vapour, or
// leaving wet), at flows from stratified to annular and boiling numbers on both
// sides of the step in F (outside the band where it is taken across), against a
// fine integration of the published form.
TEST(ShahBoiling, MeanFollowsAFineIntegrationOverAnyRange)
{
    const double ranges[][2] = {{0.2, 1.0}, {0.0, 1.0}, {0.1, 0.6}, {0.25, 0.93}, {0.5, 0.99}, {0.3, 0.32}};
    for (double g : {35.0, 70.0, 140.0, 280.0, 550.0})
        for (double bo : {0.2e-4, 2e-4, 8e-4, 25e-4})
            for (const auto& r : ranges) {
                const double q = bo * g * R22.Hfg;
                const double expected = reference::ShahMean(R22Ref, g, D, q, r[0], r[1]);
                EXPECT_NEAR(ShahMeanHtc(R22, g, D, q, r[0], r[1]), expected, 0.005 * expected)
                    << "G " << g << ", q " << q << ", x " << r[0] << " to " << r[1];
            }
}

// A range of no width takes the local coefficient at its start; the saturated
// liquid boils by nucleation alone; with no liquid left there is nothing to boil.
TEST(ShahBoiling, EndsOfTheQualityRange)
{
    EXPECT_DOUBLE_EQ(ShahMeanHtc(R22, 187, D, 10000, 0.4, 0.4), ShahLocalHtc(R22, 187, D, 10000, 0.4));
    EXPECT_DOUBLE_EQ(ShahMeanHtc(R22, 187, D, 10000, 0.7, 0.5), ShahLocalHtc(R22, 187, D, 10000, 0.7));
    EXPECT_DOUBLE_EQ(ShahMeanHtc(R22, 187, D, 10000, 0.995, 1.0), ShahLocalHtc(R22, 187, D, 10000, 0.99));
    EXPECT_EQ(ShahLocalHtc(R22, 187, D, 10000, 1.0), 0.0);
    // x = 0: h_L of the whole flow times 230 Bo^0.5.
    const double liquid = 0.023 * std::pow(187 * D / R22.MuL, 0.8) * std::pow(R22.MuL * R22.CpL / R22.KL, 0.4) * R22.KL / D;
    EXPECT_NEAR(ShahLocalHtc(R22, 187, D, 10000, 0.0), 230 * std::sqrt(10000 / (187 * R22.Hfg)) * liquid, 1e-9 * liquid);
    // No heat flux: the convective part alone, never a fault.
    EXPECT_GT(ShahMeanHtc(R22, 187, D, 0, 0.2, 1.0), 0);
    EXPECT_TRUE(std::isfinite(ShahMeanHtc(R22, 187, D, 0, 0.0, 0.0)));
}

// F steps from 15.43 to 14.7 at Bo = 11e-4 in the published form, 5 % in the
// coefficient where bubbles are suppressed: an evaporator whose heat flux
// settled there flipped between the two every evaluation and never converged.
// The engine takes F across the step between Bo 10e-4 and 12e-4 and is the
// published form outside that band.
TEST(ShahBoiling, NoStepInTheBoilingNumber)
{
    const double g = 93, x = 0.5; // N about 0.14: bubbles suppressed
    const auto fluxAt = [g](double bo) { return bo * g * R22.Hfg; };
    double previous = ShahLocalHtc(R22, g, D, fluxAt(9e-4), x);
    for (double bo = 9e-4; bo < 13e-4; bo *= 1.001) {
        const double h = ShahLocalHtc(R22, g, D, fluxAt(bo), x);
        EXPECT_LT(std::fabs(h / previous - 1), 0.003) << "Bo " << bo;
        previous = h;
    }
    for (double bo : {3e-4, 9.99e-4, 12.01e-4, 30e-4}) {
        const double published = reference::ShahLocal(R22Ref, g, D, fluxAt(bo), x);
        EXPECT_NEAR(ShahLocalHtc(R22, g, D, fluxAt(bo), x), published, 1e-9 * published) << "Bo " << bo;
    }
    // Where N > 1 the nucleate term is the larger of Shah's two forms, which meet
    // at Bo = 0.2954e-4: the same as published away from that point, no step at it.
    const double xLow = 0.03; // N about 2.3
    for (double bo : {0.1e-4, 0.25e-4, 0.35e-4, 1e-4}) {
        const double published = reference::ShahLocal(R22Ref, g, D, fluxAt(bo), xLow);
        EXPECT_NEAR(ShahLocalHtc(R22, g, D, fluxAt(bo), xLow), published, 1e-9 * published) << "Bo " << bo;
    }
    EXPECT_NEAR(ShahLocalHtc(R22, g, D, fluxAt(0.2999e-4), xLow), ShahLocalHtc(R22, g, D, fluxAt(0.3001e-4), xLow),
                1e-3 * ShahLocalHtc(R22, g, D, fluxAt(0.3e-4), xLow));
}

// The mean keeps what it worked out for the last flow and range asked; whatever
// was asked before, a mean comes out the same to the last bit.
TEST(ShahBoiling, SameMeanWhateverWasAskedBefore)
{
    struct Ask {
        TBoilingFluid p;
        double g, q, xIn, xOut;
    };
    TBoilingFluid denser = R22;
    denser.RhoV = 30;
    const Ask asks[] = {
        {R22, 140, 8000, 0.2, 1.0},  {R22, 140, 12000, 0.2, 1.0}, {R22, 140, 12000, 0.2, 0.85},
        {R22, 70, 12000, 0.2, 0.85}, {denser, 70, 12000, 0.2, 0.85}, {R22, 140, 8000, 0.25, 1.0},
        {R22, 140, 8000, 0.2, 0.0},  {R22, 140, 8000, 0.2, 1.0},
    };
    double alone[std::size(asks)];
    for (std::size_t i = 0; i < std::size(asks); ++i) {
        // Asked alone: after a mean of another flow.
        ShahMeanHtc(denser, 500, 0.008, 1000, 0.05, 0.5);
        const Ask& a = asks[i];
        alone[i] = ShahMeanHtc(a.p, a.g, D, a.q, a.xIn, a.xOut);
    }
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < std::size(asks); ++i) {
            const Ask& a = asks[i];
            const double h = ShahMeanHtc(a.p, a.g, D, a.q, a.xIn, a.xOut);
            EXPECT_EQ(std::memcmp(&h, &alone[i], sizeof h), 0) << "ask " << i << ", round " << round;
        }
}

} // namespace
