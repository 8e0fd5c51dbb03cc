// Tests of the unit table, the parsing of unit expressions, unit factors and temperature scales.
#include "cnvtbl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Exponents of mass, length, time, temperature and amount, in the order ParseUnit's last five
// out-parameters take them.
struct Dim {
    int mass, length, time, temperature, amount;
};

// What one ParseUnit call yields: its return value, the factor it writes and the dimension it
// writes.
struct Parsed {
    int result;
    double factor;
    Dim dim;
};

Parsed Parse(const std::string& expr)
{
    // Value-initialised, so any field the parser leaves unwritten reads as zero rather than
    // indeterminate.
    Parsed p{};
    p.result = ParseUnit(expr, p.factor, p.dim.mass, p.dim.length, p.dim.time, p.dim.temperature,
                         p.dim.amount);
    return p;
}

// Each exponent is checked on its own so a failure names the dimension that differs, tagged with
// `what`.
void ExpectDim(const Dim& got, const Dim& want, const std::string& what)
{
    EXPECT_EQ(got.mass, want.mass) << what;
    EXPECT_EQ(got.length, want.length) << what;
    EXPECT_EQ(got.time, want.time) << what;
    EXPECT_EQ(got.temperature, want.temperature) << what;
    EXPECT_EQ(got.amount, want.amount) << what;
}

// ---------------------------------------------------------------------------------------------
// The unit table against an independent transcription, written by dimension as the list reads.

struct Group {
    // Exponents shared by every unit of the group.
    Dim dim;
    // Symbol and the SI value of one such unit, e.g. FT 0.3048 for metres.
    std::vector<std::pair<std::string, double>> units;
};

// Groups laid end to end give the same 115 symbols in the same order as kSearchOrder: 11 pressure,
// 13 volume, 5 area, 6 force, 9 energy, 15 length, 8 time, 11 mass, 8 power, 4 temperature, 10
// amount, 4, 2, 3, 3 and 3.
const std::vector<Group>& TranscribedGroups()
{
    // Function-local static: built once on the first call, then shared by every test that reads
    // it.
    static const std::vector<Group> groups = {
        {{1, -1, -2, 0, 0},  // pressure
         {{"ATM", 101325}, {"PSI", 6892.857}, {"BAR", 100000}, {"CMHG", 1333.224}, {"MMHG", 133.3224},
          {"FTH2O", 2989.088}, {"INH2O", 249.0906}, {"INHG", 3386.388}, {"PA", 1}, {"KPA", 1000},
          {"MPA", 1000000}}},
        {{0, 3, 0, 0, 0},  // volume
         {{"BBL", 0.159}, {"GAL", 0.003785}, {"ML", 1e-6}, {"MLIT", 1e-6}, {"CC", 1e-6}, {"LITER", 0.001},
          {"LIT", 0.001}, {"CUM", 1}, {"NCUM", 1}, {"CUCM", 1e-6}, {"CUIN", 1.6387e-5}, {"CUFT", 0.028317},
          {"SCUFT", 0.028317}}},
        {{0, 2, 0, 0, 0},  // area
         {{"SQM", 1}, {"SQCM", 0.0001}, {"SQIN", 0.00064516}, {"SQFT", 0.092903}, {"SQMM", 1e-6}}},
        {{1, 1, -2, 0, 0},  // force
         {{"N", 1}, {"NEWTON", 1}, {"DYNE", 1e-5}, {"DYN", 1e-5}, {"LBF", 4.4482216152605}, {"KN", 1000}}},
        {{1, 2, -2, 0, 0},  // energy
         {{"BTU", 1054.8}, {"CAL", 4.186}, {"KCAL", 4186}, {"ERG", 1e-7}, {"J", 1}, {"KJ", 1000},
          {"JOULE", 1}, {"MJ", 1000000}, {"MJOUL", 1000000}}},
        {{0, 1, 0, 0, 0},  // length
         {{"CM", 0.01}, {"FT", 0.3048}, {"FEET", 0.3048}, {"IN", 0.0254}, {"INCH", 0.0254}, {"MM", 0.001},
          {"DM", 0.1}, {"MIL", 1853}, {"MILE", 1853}, {"M", 1}, {"NM", 1e-9}, {"METER", 1}, {"A", 1e-10},
          {"KM", 1000}, {"MICRON", 1e-6}}},
        {{0, 0, 1, 0, 0},  // time
         {{"HR", 3600}, {"H", 3600}, {"MIN", 60}, {"S", 1}, {"SEC", 1}, {"DAY", 86400}, {"MS", 0.001},
          {"MSEC", 0.001}}},
        {{1, 0, 0, 0, 0},  // mass
         {{"LB", 0.4536}, {"LBM", 0.4536}, {"MG", 1e-6}, {"MGR", 1e-6}, {"OZ", 0.02835}, {"OUNCE", 0.02835},
          {"KGR", 1}, {"GR", 0.001}, {"G", 0.001}, {"KG", 1}, {"TON", 1000}}},
        {{1, 2, -3, 0, 0},  // power
         {{"HP", 745.7}, {"W", 1}, {"WATT", 1}, {"KW", 1000}, {"KWATT", 1000}, {"MW", 1000000},
          {"MWATT", 1000000}, {"MBH", 293.07107}}},
        {{0, 0, 0, 1, 0},  // temperature difference
         {{"F", 0.5555555555555556}, {"R", 0.5555555555555556}, {"C", 1}, {"K", 1}}},
        {{0, 0, 0, 0, 1},  // amount of substance
         {{"MOL", 1}, {"MOLE", 1}, {"GRMOL", 1}, {"GRMOLE", 1}, {"GMOL", 1}, {"GMOLE", 1}, {"LBMOL", 453.6},
          {"LBMOLE", 453.6}, {"KMOL", 1000}, {"KMOLE", 1000}}},
        {{1, -1, -1, 0, 0},  // dynamic viscosity
         {{"P", 0.1}, {"POISE", 0.1}, {"CP", 0.001}, {"MP", 0.0001}}},
        {{0, 2, -1, 0, 0},  // kinematic viscosity
         {{"ST", 0.0001}, {"CST", 1e-6}}},
        {{0, 0, -1, 0, 0},  // frequency
         {{"RPS", 1}, {"RPM", 1.0 / 60}, {"RPH", 1.0 / 3600}}},
        {{0, 1, -1, 0, 0},  // velocity
         {{"FPS", 0.3048}, {"FPM", 0.00508}, {"FPH", 8.4667e-5}}},
        {{0, 3, -1, 0, 0},  // volume flow
         {{"GPM", 6.30902e-5}, {"LPM", 1.666667e-5}, {"CFM", 0.0004719474}}},
    };
    return groups;
}

// Expected row order of UnitTable as one space-separated list; the test splits it into 115
// symbols.
const char* const kSearchOrder =
    "ATM PSI BAR CMHG MMHG FTH2O INH2O INHG PA KPA MPA BBL GAL ML MLIT CC LITER LIT CUM NCUM CUCM "
    "CUIN CUFT SCUFT SQM SQCM SQIN SQFT SQMM N NEWTON DYNE DYN LBF KN BTU CAL KCAL ERG J KJ JOULE MJ "
    "MJOUL CM FT FEET IN INCH MM DM MIL MILE M NM METER A KM MICRON HR H MIN S SEC DAY MS MSEC LB LBM "
    "MG MGR OZ OUNCE KGR GR G KG TON HP W WATT KW KWATT MW MWATT MBH F R C K MOL MOLE GRMOL GRMOLE "
    "GMOL GMOLE LBMOL LBMOLE KMOL KMOLE P POISE CP MP ST CST RPS RPM RPH FPS FPM FPH GPM LPM CFM";

// Besides the order, each symbol is at most 10 characters, has no lower-case letter and appears
// once.
TEST(UnitTable, RowsFollowTheSearchOrder)
{
    std::istringstream in(kSearchOrder);
    std::vector<std::string> order;
    // Extraction on whitespace splits the list into its symbols.
    for (std::string s; in >> s;) order.push_back(s);
    // Both sizes are asserted before the loop so that order[r] stays in range for every row.
    ASSERT_EQ(order.size(), 115u);
    ASSERT_EQ(UnitTableSize, 115);
    std::set<std::string> seen;
    for (int r = 0; r < UnitTableSize; ++r) {
        const std::string symbol = UnitTable[r].Symbol;
        EXPECT_EQ(symbol, order[r]) << "row " << r;
        EXPECT_LE(symbol.size(), 10u) << symbol;
        // Casting to unsigned char keeps std::islower defined for bytes above 127.
        for (char c : symbol) EXPECT_FALSE(std::islower(static_cast<unsigned char>(c))) << symbol;
        // insert's second member is false when the symbol is already in the set, which flags a
        // duplicate row.
        EXPECT_TRUE(seen.insert(symbol).second) << symbol << " twice";
    }
}

// Factors are compared with exact equality, so each transcribed literal must round to the same
// double as the table's.
TEST(UnitTable, EveryRowHasItsFactorAndDimension)
{
    int transcribed = 0;
    for (const Group& g : TranscribedGroups()) {
        for (const auto& [symbol, factor] : g.units) {
            ++transcribed;
            const TUnitDef* row = nullptr;
            // Linear scan keeping the last match; with the uniqueness checked above that is the
            // only match.
            for (const TUnitDef& u : UnitTable)
                if (symbol == u.Symbol) row = &u;
            // ASSERT ends the test before a null row would be dereferenced.
            ASSERT_NE(row, nullptr) << symbol;
            EXPECT_EQ(row->Factor, factor) << symbol;
            ExpectDim({row->Mass, row->Length, row->Time, row->Temperature, row->Amount}, g.dim, symbol);
        }
    }
    // The transcription count must equal the table size, 115.
    EXPECT_EQ(transcribed, 115);
}

// Symbols are lowered first, so a pass also shows that parsing ignores case.
TEST(UnitTable, EverySymbolParsesToItsOwnRow)
{
    // Guards against a symbol shadowed by an earlier row in the search.
    for (const Group& g : TranscribedGroups()) {
        for (const auto& [symbol, factor] : g.units) {
            std::string lower = symbol;
            // Same unsigned char cast as above, keeping std::tolower defined for every byte.
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const Parsed p = Parse(lower);
            EXPECT_EQ(p.result, 1) << symbol;
            // The parser's factor is the reciprocal of the table's: how many of the unit make one
            // SI unit, e.g. "ft" gives 1/0.3048, about 3.2808.
            EXPECT_DOUBLE_EQ(p.factor, 1.0 / factor) << symbol;
            ExpectDim(p.dim, g.dim, symbol);
        }
    }
}

// Each key joins the source and target scale letters, and a row maps x to A·x + B; e.g. FC on 212
// gives 212·0.5556 − 17.778 = 100.
TEST(TempConvTable, RowsAsListed)
{
    struct Row {
        const char* key;
        double a, b;
    };
    const Row rows[] = {
        {"CC", 1, 0},          {"CF", 1.8, 32},       {"CK", 1, 273.15},
        {"CR", 1.8, 491.67},   {"FC", 0.5555555555555556, -17.77777777777778},
        {"FF", 1, 0},          {"FK", 0.5555555555555556, 255.3722},
        {"FR", 1, 459.67},     {"KC", 1, -273.15},    {"KF", 1.8, -459.67},
        {"KK", 1, 0},          {"KR", 1.8, 0},        {"RC", 0.5555555555555556, -273.15},
        {"RF", 1, -459.67},    {"RK", 0.5555555555555556, 0},
        {"RR", 1, 0},
    };
    // Asserted before indexing 16 rows of the table.
    ASSERT_EQ(TempConvTableSize, 16);
    for (int r = 0; r < 16; ++r) {
        // STREQ compares the text, not the pointers.
        EXPECT_STREQ(TempConvTable[r].Key, rows[r].key);
        EXPECT_EQ(TempConvTable[r].A, rows[r].a) << rows[r].key;
        EXPECT_EQ(TempConvTable[r].B, rows[r].b) << rows[r].key;
    }
}

// ---------------------------------------------------------------------------------------------

TEST(StripBlanks, RemovesSpacesOnly)
{
    // Blanks anywhere in the text go, both inside and at either end.
    EXPECT_EQ(StripBlanks("cu ft"), "cuft");
    EXPECT_EQ(StripBlanks("  mm  Hg "), "mmHg");
    EXPECT_EQ(StripBlanks(""), "");
    EXPECT_EQ(StripBlanks("   "), "");
    // A tab is kept: only the space character is stripped.
    EXPECT_EQ(StripBlanks("a\tb"), "a\tb");
}

// ---------------------------------------------------------------------------------------------
// Conversions that succeed.

TEST(UnitFactor, Conversions)
{
    // Expected values are long double, so the reference ratio carries more precision than the
    // double under test.
    struct Case {
        const char* from;
        const char* to;
        long double expected;
    };
    // degF is F's table factor, 5/9, a kelvin per degree.
    const long double ft = 0.3048L, in = 0.0254L, hr = 3600.0L, degF = 0.5555555555555556L;
    // UnitFactor gives what one `from` is worth in `to`, the ratio of their SI values; e.g. KPa to
    // Psi is 1000/6892.857, about 0.1451.
    const Case cases[] = {
        {"KPa", "Psi", 1000.0L / 6892.857L},
        {"cu m/hr", "cfm", 1.0L / 3600.0L / 0.0004719474L},
        {"Psi", "KPa", 6892.857L / 1000.0L},
        {"mm Hg", "Pa", 133.3224L},
        {"Btu.in/ft^2.hr.F", "W/m.k", 1054.8L * in / (ft * ft * hr * degF)},
        {"Btu/ft^2.hr.F", "W/m^2.K", 1054.8L / (ft * ft * hr * degF)},
        {"ft.lbf", "J", ft * 4.4482216152605L},
        {"lbf.s/in^2", "Pa.s", 4.4482216152605L / (in * in)},
        {"fpm", "m/s", 0.00508L},
        {"gpm", "lit/s", 6.30902e-5L / 0.001L},
        {"lit/hr", "m^3/s", 0.001L / hr},
        {"Kg/m^2.hr", "Kg/m^2.s", 1.0L / hr},
        {"KCal/Kg.C", "KJ/Kg.K", 4.186L},
        {"MBH", "KW", 0.29307107L},
        {"A", "nm", 0.1L},
        {"Cal/cm^2.s", "W/m^2", 4.186L / 0.0001L},
    };
    for (const Case& c : cases) {
        // Seeded with 99 so the check shows UnitFactor actually wrote the status.
        int status = 99;
        const double f = UnitFactor(c.from, c.to, status);
        EXPECT_EQ(status, 0) << c.from << " -> " << c.to;
        // Relative tolerance of 1e-14 against the rounded long-double reference.
        EXPECT_NEAR(f, static_cast<double>(c.expected), 1e-14 * std::fabs(static_cast<double>(c.expected)))
            << c.from << " -> " << c.to;
    }
}

TEST(UnitFactor, SameQuantityInOtherSymbolsGivesOne)
{
    struct Case {
        const char* from;
        const char* to;
    };
    // Each pair builds the same product of table factors, so the ratio comes out as exactly 1.0.
    const Case exact[] = {{"N.m", "J"}, {"Kg", "kgr"}, {"lb", "LBM"}, {"hr", "h"}, {"m^2", "sqm"}};
    for (const Case& c : exact) {
        int status = 99;
        EXPECT_EQ(UnitFactor(c.from, c.to, status), 1.0) << c.from << " -> " << c.to;
        EXPECT_EQ(status, 0);
    }
    int status = 99;
    // CP is 0.001 Pa·s, so one Pa.s is exactly 1000 cp.
    EXPECT_EQ(UnitFactor("Pa.s", "cp", status), 1000.0);
    EXPECT_EQ(status, 0);
    // 0.1^3 and 0.001 are not the same double; the ratio is 1 within a unit in the last place.
    EXPECT_DOUBLE_EQ(UnitFactor("dm^3", "lit", status), 1.0);
    EXPECT_EQ(status, 0);
}

TEST(UnitFactor, Statuses)
{
    struct Case {
        const char* from;
        const char* to;
        int status;
    };
    // Per the cases: −1 when the dimensions differ, including empty against "m"; 1 when both sides
    // are dimensionless, as with F/R; a parse error is the parser's result less 1000 for the first
    // expression or less 2000 for the second, e.g. "m(s" parsing to −2 gives −2002.
    const Case cases[] = {
        {"Kg", "m", -1},        {"m/s", "m/s^2", -1}, {"", "m", -1},        {"m", "", -1},
        {"m/m", "s/s", 1},      {"", "", 1},          {"F/R", "", 1},
        {"XYZ", "m", -1004},    {"m", "XYZ", -2004},  {"XYZ", "abc", -1004},  // the first expression first
        {"m^x", "m", -1004},    {"m", "m(s", -2002},  {"Kg/(m^2.s)", "Kg/m^2.s", -1006},
    };
    for (const Case& c : cases) {
        int status = 99;
        // Every non-zero status returns a factor of 0.0, status 1 included.
        EXPECT_EQ(UnitFactor(c.from, c.to, status), 0.0) << c.from << " -> " << c.to;
        EXPECT_EQ(status, c.status) << c.from << " -> " << c.to;
    }
}

// ---------------------------------------------------------------------------------------------
// Parsing: powers, quotients and groups.

TEST(ParseUnit, EmptyTextIsDimensionlessOne)
{
    // Empty text yields result 1, factor 1 and no dimension.
    const Parsed p = Parse("");
    EXPECT_EQ(p.result, 1);
    EXPECT_EQ(p.factor, 1.0);
    ExpectDim(p.dim, {0, 0, 0, 0, 0}, "empty");
}

// In these cases the positive result is 1 without a group, otherwise the 1-based position of the
// first "(", e.g. 5 for "Kg/m(s)".
TEST(ParseUnit, PowersQuotientsAndGroups)
{
    struct Case {
        const char* text;
        int result;
        // The expected factor is its reciprocal; "Kg/m(s/hr)" puts s/hr in the denominator with m,
        // so the time cancels and the SI value is 3600.
        long double si;  // SI value of the expression
        Dim dim;
    };
    const Case cases[] = {
        // every symbol after the first "/" is in the denominator
        {"m^3/m^2/hr", 1, 1.0L / 3600.0L, {0, 1, -1, 0, 0}},
        {"Btu.in/ft^2.hr.F", 1, 1054.8L * 0.0254L / (0.3048L * 0.3048L * 3600.0L * 0.5555555555555556L),
         {1, 1, -3, -1, 0}},
        {"s^-2.m", 1, 1.0L, {0, 1, -2, 0, 0}},
        {"ft^+2", 1, 0.3048L * 0.3048L, {0, 2, 0, 0, 0}},
        {"ft^-0003", 1, 1.0L / (0.3048L * 0.3048L * 0.3048L), {0, -3, 0, 0, 0}},
        {"m ^ 2 / s", 1, 1.0L, {0, 2, -1, 0, 0}},
        {"Kg/m^2.", 1, 1.0L, {1, -2, 0, 0, 0}},  // a trailing "." only closes the last symbol
        // a group opens directly after a symbol, reaches to the last ")", and follows the sign
        {"Kg/m(s)", 5, 1.0L, {1, -1, -1, 0, 0}},
        {"W/m^2(K)", 6, 1.0L, {1, 0, -3, -1, 0}},
        {"lb/ft(hr)", 6, 0.4536L / (0.3048L * 3600.0L), {1, -1, -1, 0, 0}},
        {"Kg/m(s(K))", 5, 1.0L, {1, -1, -1, -1, 0}},  // inner group multiplies inside the outer one
        {"Kg(m/s)", 3, 1.0L, {1, 1, -1, 0, 0}},
        {"Kg/m(s/hr)", 5, 3600.0L, {1, -1, 0, 0, 0}},
        {"m(s)s", 2, 1.0L, {0, 1, 2, 0, 0}},
    };
    for (const Case& c : cases) {
        const Parsed p = Parse(c.text);
        EXPECT_EQ(p.result, c.result) << c.text;
        // Divided in long double, then rounded once to double.
        const double expected = static_cast<double>(1.0L / c.si);
        EXPECT_NEAR(p.factor, expected, 1e-14 * expected) << c.text;
        ExpectDim(p.dim, c.dim, c.text);
    }
}

TEST(ParseUnit, ErrorResultsLocateTheFault)
{
    struct Case {
        const char* text;
        int result;
    };
    // Group errors add the "(" position to the inner one: in "m(xyz)", "xyz" fails at −4 and the
    // "(" sits at 2, giving −6; in "m(s(xyz))" that −6 gains another 2, giving −8.
    const Case cases[] = {
        // unknown symbol: minus the position of the separator that closes it
        {"XYZ", -4},
        {"m.xyz", -6},
        {"m.xyz/s", -6},
        {"meters", -7},
        // unknown symbol with a power: the count from "^" to the end of the token, less that position
        {"xyz^2", -4},
        {"m.xyz^-12", -6},
        {"x y z ^ 2", -8},  // counted in the token without its blanks
        {"^2", -1},
        {"m^1.5", -6},  // "5" after the "." is a symbol of its own
        // exponent that is not an integer: minus the position of the closing separator
        {"^", -2},
        {"m^", -3},
        {"m^x", -4},
        {"m^2x.s", -5},
        {"m^2^3", -6},
        {"m^1e3", -6},
        {"m^2147483648", -13},
        // a separator that starts the text or follows another one joins the next token
        {"(", -2},
        {")", -2},
        {"((", -2},
        {"/(", -2},
        {"(((m", -2},
        {"/m", -3},
        {".m", -3},
        {"m//s", -5},
        {"m..", -4},
        {"m. ", -4},
        {"Kg/(m^2.s)", -6},
        {"(m)", -4},
        {"m(s).s", -7},
        // groups: no ")", an empty group, an error inside (its position plus that of the "(")
        {"m(s", -2},
        {"m(", -2},
        {"m()", -2},
        {"m)(s", -3},
        {"m(xyz)", -6},
        {"m(s(xyz))", -8},
        {"m(s)(s)", -5},  // the group reaches to the last ")": "s)(s"
    };
    for (const Case& c : cases) EXPECT_EQ(Parse(c.text).result, c.result) << '"' << c.text << '"';
}

TEST(ParseUnit, ExtremeExponentsStayDefined)
{
    // The lowest int exponent is accepted, while one past the largest int, as in "m^2147483648",
    // fails with −13.
    Parsed p = Parse("m^-2147483648");
    EXPECT_EQ(p.result, 1);
    EXPECT_EQ(p.dim.length, -2147483647 - 1);
    // m's SI value is 1, so any power of it keeps the factor at 1.0.
    EXPECT_EQ(p.factor, 1.0);

    p = Parse("ft^700");
    EXPECT_EQ(p.result, 1);
    EXPECT_EQ(p.dim.length, 700);
    EXPECT_TRUE(std::isinf(p.factor));  // beyond the double range only when rounded at the end

    // 0.3048^-1000 is far outside double but inside extended precision: the ratio still comes out.
    int status = 99;
    const double f = UnitFactor("ft^1000/ft^999", "ft", status);
    EXPECT_EQ(status, 0);
    // The ratio is checked only where long double is wider than double.
    if (sizeof(long double) > sizeof(double)) {
        EXPECT_NEAR(f, 1.0, 1e-12);
    }
}

// ---------------------------------------------------------------------------------------------
// Temperatures.

TEST(ConvertTemperature, Scales)
{
    struct Case {
        const char* from;
        const char* to;
        double value;
        double expected;
    };
    // A pair not in the table, or an empty name, returns the value unchanged.
    const Case cases[] = {
        {"F", "C", 212, 100},
        {"R", "K", 491.67, 273.15},
        {"K", "R", 100, 180},
        {"C", "F", 100, 212},
        {"K", "C", 0, -273.15},
        {"C", "K", -40, 233.15},
        {"F", "R", 0, 459.67},
        {"R", "F", 0, -459.67},
        {"f", "c", 32, 0},                 // lower case
        {"Fahrenheit", "celsius", -40, -40},  // only the first letters count
        {"K", "K", 300, 300},
        {"X", "C", 42, 42},  // not a pair of the table
        {"", "C", 42, 42},
        {"C", "", 42, 42},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ConvertTemperature(c.from, c.to, c.value), c.expected, 1e-12)
            << c.from << " -> " << c.to << " of " << c.value;
    // These two conversions must come out exactly, not merely within 1e-12.
    EXPECT_EQ(ConvertTemperature("F", "C", 212), 100.0);
    EXPECT_EQ(ConvertTemperature("K", "R", 250), 450.0);
}

// ---------------------------------------------------------------------------------------------
// Robustness: any text ends the parse with a result that lies inside the text.

void ExpectSaneParse(const std::string& text)
{
    // A negative result may point at most one past the end, −(len + 1); a positive one lies
    // between 1 and the length, or is 1 for empty text.
    const Parsed p = Parse(text);
    const long long len = static_cast<long long>(text.size());
    if (p.result < 0) {
        EXPECT_GE(p.result, -(len + 1)) << text;
    } else {
        EXPECT_TRUE(p.result >= 1 && p.result <= std::max(1LL, len)) << p.result << " for " << text;
    }

    int status = 99;
    const double f1 = UnitFactor(text, "m", status);
    if (p.result < 0) {
        // UnitFactor reports the same parse error offset by 1000 for the first expression.
        EXPECT_EQ(status, p.result - 1000) << text;
    } else {
        // A text that parses can only match "m" (0) or differ from it (−1).
        EXPECT_TRUE(status == 0 || status == -1) << status << " for " << text;
    }
    if (status != 0) {
        EXPECT_EQ(f1, 0.0) << text;
    }

    // Same status variable, reused for the text as the second expression, offset by 2000.
    const double f2 = UnitFactor("s", text, status);
    if (p.result < 0) {
        EXPECT_EQ(status, p.result - 2000) << text;
        EXPECT_EQ(f2, 0.0);
    }
}

TEST(ParseUnit, RandomJunkTerminatesWithSaneResults)
{
    // Separators and carets appear more than once so they are drawn more often; tab and a few
    // escaped bytes outside printable ASCII test the character handling.
    const std::string alphabet = "..//(()) ^^^--+0123456789mMsSkKgGfFtTlbhrpaixyz\t\x01\xe9\xff";
    // Fixed seed, so every run draws the same 20000 texts.
    std::mt19937 rng(20240517u);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        const int len = length(rng);
        for (int k = 0; k < len; ++k) text += alphabet[pick(rng)];
        ExpectSaneParse(text);
        // Stops at the first failing text instead of reporting thousands.
        if (HasFailure()) return;
    }
}

TEST(ParseUnit, LongAndDeeplyNestedTexts)
{
    // 200000 levels of "m(" around a single "s".
    const std::size_t depth = 200000;
    std::string nested;
    for (std::size_t k = 0; k < depth; ++k) nested += "m(";
    nested += "s";
    nested += std::string(depth, ')');
    const Parsed p = Parse(nested);
    // The first "(" is at position 2.
    EXPECT_EQ(p.result, 2);
    // Each of the 200000 levels multiplies in one more m.
    EXPECT_EQ(p.dim.length, static_cast<int>(depth));
    EXPECT_EQ(p.dim.time, 1);

    std::string broken = nested;
    // The text is 4·200000 + 1 = 800001 characters; index 400010 lands on the tenth ")" after the
    // "s".
    broken[broken.size() / 2 + 10] = 'x';  // an unknown symbol deep inside
    ExpectSaneParse(broken);

    std::string deepError;
    for (std::size_t k = 0; k < depth; ++k) deepError += "m(";
    deepError += "xyz";
    deepError += std::string(depth, ')');
    // The error position adds up through every level to the ")" after "xyz".
    EXPECT_EQ(Parse(deepError).result, -static_cast<int>(2 * depth + 4));

    // Nine degenerate 300000-character texts, each a run of one character save the "m^" and "m…s"
    // frames.
    const std::string texts[] = {
        std::string(300000, '('), std::string(300000, ')'), std::string(300000, '/'),
        std::string(300000, '.'), std::string(300000, '^'), "m^" + std::string(300000, '9'),
        std::string(300000, 'm'), "m" + std::string(300000, '(') + "s", std::string(300000, ' '),
    };
    for (const std::string& t : texts) ExpectSaneParse(t);
}

}  // namespace
