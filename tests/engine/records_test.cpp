/*
 * Tests the number formatting and rounding helpers, and the shared calculation records and name
 * and property tables from records.h. FormatValue is expected to pick its decimals from the
 * magnitude, FloatToStr to give 15 significant digits in shortest form, and RoundDecimals to send
 * halves to the even neighbour. The records tests write into the global FluidRec, AirRec and
 * CoilRec, so they share state with anything else that uses those records.
 */
#include "records.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// One input and the exact text expected from it.
struct FormatCase {
    double x;
    const char* text;
};

TEST(FormatValue, DecimalsFollowTheMagnitude)
{
    const FormatCase cases[] = {
        {1000, "1000"},          // 2 decimals: exactly 1000 is not above 1000
        {1000.04, "1000"},       // 1 decimal
        {-1234.56, "-1234.6"},
        {1234.56, "1234.6"},
        {2.5, "2.5"},
        {12.34567, "12.346"},
        {123.456, "123.46"},
        {5.12345, "5.123"},
        {0.123456, "0.1235"},
        {0.0123456, "0.01235"},
        {0.00123456, "0.001235"},
        {0, "0"},
        {0.000004, "4E-6"},      // below 1e-5: exponent form
        {0.0000004, "0"},        // rounds to 6 decimals first
        {1e20, "1E20"},          // more than 15 integer digits
        {123456789.25, "123456789.25"}, // above 1e8 nothing is rounded
    };
    // Streaming c.x into the failure message names the input that failed.
    for (const auto& c : cases)
        EXPECT_EQ(FormatValue(c.x), c.text) << c.x;
}

TEST(FloatToStr, FifteenSignificantDigitsShortestForm)
{
    const FormatCase cases[] = {
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {100, "100"},
        {-0.5, "-0.5"},
        {1e-5, "0.00001"},
        {9.9e-6, "9.9E-6"},
        {0.0001, "0.0001"},
        {-2.5e-7, "-2.5E-7"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E15"},
        {9.9999999999999999e14, "1E15"},
        {0.30000000000000004, "0.3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStr(c.x), c.text) << c.x;
}

TEST(RoundDecimals, HalvesGoToTheEvenNeighbour)
{
    // Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2.
    EXPECT_EQ(RoundDecimals(0, 2.5), 2.0);
    EXPECT_EQ(RoundDecimals(0, 3.5), 4.0);
    EXPECT_EQ(RoundDecimals(0, -2.5), -2.0);
    // EXPECT_DOUBLE_EQ allows a few ULPs, since neither 0.2 nor 1.235 is exact in binary.
    EXPECT_DOUBLE_EQ(RoundDecimals(1, 0.25), 0.2);
    EXPECT_DOUBLE_EQ(RoundDecimals(3, 1.23456), 1.235);
}

TEST(RoundDecimals, OnlyLargePositiveValuesPassUnchanged)
{
    // Exact equality here shows the value is returned untouched, while the negative one below is
    // rounded.
    EXPECT_EQ(RoundDecimals(2, 123456789.123), 123456789.123);
    EXPECT_DOUBLE_EQ(RoundDecimals(2, -123456789.123), -123456789.12);
    // A product beyond the 64-bit range cannot be rounded and comes back as it is.
    EXPECT_EQ(RoundDecimals(6, -1e15), -1e15);
    EXPECT_EQ(RoundDecimals(2, -1e300), -1e300);
}

TEST(Records, ClearCalcRecordsZeroesEveryField)
{
    FluidRec.FluidIndex = 6;
    FluidRec.MassFlow = 0.2;
    AirRec.FinalPass = 1;
    AirRec.Tolerance = 0.001;
    CoilRec.FinMaterial = 2;
    CoilRec.TubeMaterial = 3;
    CoilRec.InsideTech = 1;
    // Every field set above is nonzero, so a clear that missed one would fail below.
    ClearCalcRecords();
    static const unsigned char zeros[sizeof(TCoilRec)] = {};
    // One zero buffer, sized to the largest record, serves all three comparisons; the assert keeps
    // each memcmp inside it.
    static_assert(sizeof(TCoilRec) >= sizeof(TAirRec) && sizeof(TCoilRec) >= sizeof(TFluidRec));
    EXPECT_EQ(std::memcmp(&FluidRec, zeros, sizeof FluidRec), 0);
    EXPECT_EQ(std::memcmp(&AirRec, zeros, sizeof AirRec), 0);
    EXPECT_EQ(std::memcmp(&CoilRec, zeros, sizeof CoilRec), 0);
}

TEST(Records, TablesInListOrder)
{
    EXPECT_STREQ(FluidNames[1], "Water");
    EXPECT_STREQ(FluidNames[7], "R-410a");
    EXPECT_STREQ(CircuitingNames[8], "User Defined");
    // FinTypeCodes maps a list position to an index into FinTypeNames.
    EXPECT_STREQ(FinTypeNames[FinTypeCodes[2]], "Louver Fin");
    EXPECT_STREQ(FinTypeNames[FinTypeCodes[4]], "Super Slit Fin");
    EXPECT_EQ(TubeMaterialK[2], 338.7);
    EXPECT_EQ(FinMaterialK[1], 221.7);
    // The ratios 2/3 and 4/3 are compared exactly against their double literals.
    EXPECT_EQ(CircuitRatios[1], 0.6666666666666666);
    EXPECT_EQ(CircuitRatios[3], 1.3333333333333333);
    EXPECT_EQ(ErrorCode, NoError);
}

} // namespace
