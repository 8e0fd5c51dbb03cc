#include "psycalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The site altitude is module state: every test starts and ends at sea level.
class PsyCalcTest : public ::testing::Test {
protected:
    void SetUp() override { SetAltitude(0.0); }
    void TearDown() override { SetAltitude(0.0); }
};

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

TEST_F(PsyCalcTest, AltitudePressure)
{
    EXPECT_DOUBLE_EQ(AltitudePressure(0.0), 101325.0);
    EXPECT_NEAR(AltitudePressure(1000.0), 89875.0, 1.0);
    EXPECT_NEAR(AltitudePressure(10000.0), 26436.0, 5.0);
    // Past the height where the standard-atmosphere base reaches zero the
    // pressure stays at 0 instead of turning into NaN.
    EXPECT_EQ(AltitudePressure(50000.0), 0.0);
    EXPECT_EQ(AltitudePressure(1e9), 0.0);
}

TEST_F(PsyCalcTest, SiteAltitudeIsKeptAndSetsThePressure)
{
    SetAltitude(1000.0);
    EXPECT_EQ(SiteAltitude(), 1000.0);
    // Higher site, lower pressure: more water per kg of dry air at saturation.
    const double wsHigh = SatHumRatio(20.0);
    SetAltitude(0.0);
    const double wsSea = SatHumRatio(20.0);
    EXPECT_NEAR(wsHigh / wsSea, (101325.0 - Pws(68.0)) / (AltitudePressure(1000.0) - Pws(68.0)),
                1e-12);
    EXPECT_NEAR(MoistAirVolume(20.0, 0.0) * 101325.0, 293.15 * 8314.0 / 28.964, 1e-6);
}

TEST_F(PsyCalcTest, SaturationPressureOverWaterAndIce)
{
    // 32 degF itself is over water; just below it the ice form applies.
    EXPECT_NEAR(Pws(32.0), 611.21, 0.005);
    EXPECT_NEAR(Pws(31.999), 611.13, 0.005);
    EXPECT_NEAR(Pws(212.0), 101418.7, 1.0);  // boiling point
    EXPECT_NEAR(Pws(-40.0), 12.845, 0.002);  // deep in the ice range
}

TEST_F(PsyCalcTest, StateFromDryAndWetBulbAtSeaLevel)
{
    const double t = 26.7;
    const double W = HumRatioFromWetBulb(t, 19.4);
    EXPECT_NEAR(W, 0.011098, 2e-6);
    EXPECT_NEAR(RelHumFromWetBulb(t, 19.4), 0.5068, 1e-4);
    EXPECT_NEAR(RelHumFromHumRatio(t, W), RelHumFromWetBulb(t, 19.4), 1e-14);
    EXPECT_NEAR(DewPointFromHumRatio(W), 15.6672, 5e-4);
    EXPECT_NEAR(MoistAirEnthalpy(t, W), 73.0, 0.01);
    EXPECT_NEAR(MoistAirVolume(t, W), 0.86461, 1e-5);
    EXPECT_NEAR(WetBulbFromHumRatio(t, W), 19.39999, 1e-5);
    // Relative humidity back to the same humidity ratio.
    EXPECT_NEAR(HumRatioFromRelHum(t, RelHumFromHumRatio(t, W)), W, 1e-12);
    EXPECT_DOUBLE_EQ(HumRatioFromRelHum(t, 1.0), SatHumRatio(t));
}

TEST_F(PsyCalcTest, EnthalpyOnTheSIDatum)
{
    // Dry air and liquid water at 0 degC hold none; the 26.7/19.4 degC state
    // reads about 55.2 kJ/kg on an SI chart, where the 0 degF datum gives 73.0.
    EXPECT_DOUBLE_EQ(MoistAirEnthalpySI(0.0, 0.0), 0.0);
    const double W = HumRatioFromWetBulb(26.7, 19.4);
    EXPECT_NEAR(MoistAirEnthalpySI(26.7, W), 55.17, 0.01);
    // Saturated air at 20 degC, W 0.014758: 57.555 kJ/kg (ASHRAE Fundamentals, ch. 1, table 2).
    EXPECT_NEAR(MoistAirEnthalpySI(20.0, 0.014758), 57.555, 0.05);
    // Differences between two states agree with the inch-pound datum's within
    // the rounding of the two sets of constants.
    const double dh = MoistAirEnthalpySI(30.0, 0.012) - MoistAirEnthalpySI(15.0, 0.008);
    EXPECT_NEAR(dh, MoistAirEnthalpy(30.0, 0.012) - MoistAirEnthalpy(15.0, 0.008), 0.05);
}

TEST_F(PsyCalcTest, WetBulbRoundTripAtAltitude)
{
    SetAltitude(1500.0);
    const double W = HumRatioFromWetBulb(30.0, 18.0);
    EXPECT_NEAR(WetBulbFromHumRatio(30.0, W), 18.0, 1e-4);
    EXPECT_NEAR(RelHumFromHumRatio(30.0, W), RelHumFromWetBulb(30.0, 18.0), 1e-14);
}

TEST_F(PsyCalcTest, WetBulbOfSaturatedAirIsTheDryBulbLessAShade)
{
    const double t = 26.7;
    const double shortcut = t - 0.05 / 1.8;
    const double ws = SatHumRatio(t);
    EXPECT_DOUBLE_EQ(WetBulbFromHumRatio(t, ws - 0.5e-5), shortcut);
    const double atEdge = ws - 1e-05;
    ASSERT_EQ(atEdge + 1e-05, ws);
    EXPECT_DOUBLE_EQ(WetBulbFromHumRatio(t, atEdge), shortcut);  // the edge counts as saturated
    EXPECT_DOUBLE_EQ(WetBulbFromHumRatio(t, ws), shortcut);
    EXPECT_DOUBLE_EQ(WetBulbFromHumRatio(t, ws + 0.01), shortcut);  // supersaturated
    // Just outside the band the search runs and lands between the two.
    const double searched = WetBulbFromHumRatio(t, ws - 2e-5);
    EXPECT_NE(searched, shortcut);
    EXPECT_GT(searched, shortcut);
    EXPECT_LT(searched, t);
}

TEST_F(PsyCalcTest, DewPoint)
{
    EXPECT_EQ(DewPointFromHumRatio(0.0), 0.0);
    EXPECT_EQ(DewPointFromHumRatio(-0.001), 0.0);
    EXPECT_EQ(DewPointFromHumRatio(-0.7), 0.0);  // the quotient would turn positive here
    // Above freezing the fit follows the saturation curve closely.
    EXPECT_NEAR(DewPointFromHumRatio(SatHumRatio(20.0)), 20.0, 0.05);
    // Below 32 degF the second fit takes over; it runs about half a kelvin low at
    // -10 degC (a coefficient of 26.142 instead of 26.412 would give -10.97).
    EXPECT_NEAR(DewPointFromHumRatio(SatHumRatio(-10.0)), -10.48, 0.02);
}

TEST_F(PsyCalcTest, ApparatusDewPointLiesOnCoilLineAndSaturation)
{
    const double t1 = 26.7, W1 = 0.011098, t2 = 13.0, W2 = 0.0085;
    const double adp = ApparatusDewPoint(t1, W1, t2, W2);
    ASSERT_GT(adp, 5.0);
    ASSERT_LT(adp, t2);
    const double onLine = W2 + (adp - t2) * (W1 - W2) / (t1 - t2);
    EXPECT_NEAR(onLine, SatHumRatio(adp), 1e-9);
    EXPECT_DOUBLE_EQ(BypassFactor(t1, W1, t2, W2, t2, 0.7), (t2 - adp) / (t1 - adp));
}

TEST_F(PsyCalcTest, ApparatusDewPointLowersASupersaturatedLeavingState)
{
    const double clamped = SatHumRatio(13.0) - 0.0001;
    EXPECT_DOUBLE_EQ(ApparatusDewPoint(26.7, 0.02, 13.0, 0.02),
                     ApparatusDewPoint(26.7, 0.02, 13.0, clamped));
}

TEST_F(PsyCalcTest, BypassFactorFallsBackWhenNoApparatusDewPoint)
{
    // A nearly flat line of very dry air meets saturation at about -57 degC,
    // outside the accepted -50..200 degC.
    EXPECT_EQ(ApparatusDewPoint(30.0, 1.0001e-5, 20.0, 1e-5), -100.0);
    // A steeper one runs below zero humidity before it meets saturation at all.
    EXPECT_EQ(ApparatusDewPoint(30.0, 2e-5, 20.0, 1e-5), -100.0);
    const double tf = 20.0, s = 0.9;
    const double adp = tf - s / 7.0;
    EXPECT_DOUBLE_EQ(BypassFactor(30.0, 2e-5, 20.0, 1e-5, tf, s), (20.0 - adp) / (30.0 - adp));

    // A fallback above the leaving dry bulb gives a negative quotient: 0.001.
    EXPECT_EQ(BypassFactor(30.0, 2e-5, 20.0, 1e-5, 25.0, 0.0), 0.001);
}

TEST_F(PsyCalcTest, EqualDryBulbsHaveNoCoilLine)
{
    // No slope to follow: not found, and the bypass factor takes its fallback.
    EXPECT_EQ(ApparatusDewPoint(24.0, 0.010, 24.0, 0.008), -100.0);
    EXPECT_DOUBLE_EQ(BypassFactor(24.0, 0.010, 24.0, 0.008, 24.0, 0.7), 1.0);
    // With no sensible heat the fallback sits at the entering dry bulb itself.
    EXPECT_EQ(BypassFactor(24.0, 0.010, 24.0, 0.008, 24.0, 0.0), 1.0);
}

TEST_F(PsyCalcTest, BadInputsEndAndSayNaNWhereThereIsNoAnswer)
{
    EXPECT_TRUE(std::isnan(WetBulbFromHumRatio(25.0, NaN)));
    EXPECT_TRUE(std::isnan(WetBulbFromHumRatio(NaN, 0.01)));
    EXPECT_TRUE(std::isnan(DewPointFromHumRatio(NaN)));
    EXPECT_EQ(ApparatusDewPoint(NaN, 0.01, 20.0, 0.008), -100.0);
    EXPECT_EQ(ApparatusDewPoint(26.0, NaN, 13.0, 0.008), -100.0);

    // Humidity ratios that no wet bulb gives: the search ends with its last trial.
    const double unreachable[] = {-0.1, -0.5, -1e300, -Inf};
    for (double W : unreachable) {
        const double wb = WetBulbFromHumRatio(25.0, W);
        EXPECT_FALSE(std::isnan(wb)) << W;
        EXPECT_LT(wb, 25.0) << W;
    }
    EXPECT_DOUBLE_EQ(WetBulbFromHumRatio(25.0, Inf), 25.0 - 0.05 / 1.8);

    // Non-finite and huge dry bulbs end too.
    (void)WetBulbFromHumRatio(1e6, 0.01);
    (void)WetBulbFromHumRatio(Inf, 0.01);
    (void)WetBulbFromHumRatio(-Inf, 0.01);
    EXPECT_EQ(ApparatusDewPoint(1e6, 0.01, 900.0, 0.001), -100.0);
}

} // namespace
