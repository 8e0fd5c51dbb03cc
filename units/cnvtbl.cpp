// cnvtbl: the unit table and conversions between unit expressions, and the temperature scales.
//
// A unit expression is a run of symbols separated by "." (product) and "/" (everything after
// the first "/" is in the denominator); a symbol may carry an integer power ("m^3", "s^-1"), and
// a parenthesised group may follow a symbol ("W/m^2(K)"). Blanks inside a symbol are ignored
// ("cu ft", "mm Hg"), letters in either case. Products, quotients and powers are formed in
// extended precision and rounded to double only at the end.
#include "cnvtbl.h"

#include <climits>
#include <cmath>
#include <cstddef>
#include <vector>

// Dimensions (mass, length, time, temperature, amount) of the rows below:
//   pressure 1 -1 -2, volume 0 3, area 0 2, force 1 1 -2, energy 1 2 -2, length 0 1, time 0 0 1,
//   mass 1, power 1 2 -3, temperature difference 0 0 0 1, amount 0 0 0 0 1,
//   dynamic viscosity 1 -1 -1, kinematic viscosity 0 2 -1, frequency 0 0 -1,
//   velocity 0 1 -1, volume flow 0 3 -1.
const TUnitDef UnitTable[UnitTableSize] = {
    // pressure
    {"ATM", 101325, 1, -1, -2, 0, 0},
    {"PSI", 6892.857, 1, -1, -2, 0, 0},
    {"BAR", 100000, 1, -1, -2, 0, 0},
    {"CMHG", 1333.224, 1, -1, -2, 0, 0},
    {"MMHG", 133.3224, 1, -1, -2, 0, 0},
    {"FTH2O", 2989.088, 1, -1, -2, 0, 0},
    {"INH2O", 249.0906, 1, -1, -2, 0, 0},
    {"INHG", 3386.388, 1, -1, -2, 0, 0},
    {"PA", 1, 1, -1, -2, 0, 0},
    {"KPA", 1000, 1, -1, -2, 0, 0},
    {"MPA", 1000000, 1, -1, -2, 0, 0},
    // volume
    {"BBL", 0.159, 0, 3, 0, 0, 0},
    {"GAL", 0.003785, 0, 3, 0, 0, 0},
    {"ML", 1e-6, 0, 3, 0, 0, 0},
    {"MLIT", 1e-6, 0, 3, 0, 0, 0},
    {"CC", 1e-6, 0, 3, 0, 0, 0},
    {"LITER", 0.001, 0, 3, 0, 0, 0},
    {"LIT", 0.001, 0, 3, 0, 0, 0},
    {"CUM", 1, 0, 3, 0, 0, 0},
    {"NCUM", 1, 0, 3, 0, 0, 0},
    {"CUCM", 1e-6, 0, 3, 0, 0, 0},
    {"CUIN", 1.6387e-5, 0, 3, 0, 0, 0},
    {"CUFT", 0.028317, 0, 3, 0, 0, 0},
    {"SCUFT", 0.028317, 0, 3, 0, 0, 0},
    // area
    {"SQM", 1, 0, 2, 0, 0, 0},
    {"SQCM", 0.0001, 0, 2, 0, 0, 0},
    {"SQIN", 0.00064516, 0, 2, 0, 0, 0},
    {"SQFT", 0.092903, 0, 2, 0, 0, 0},
    {"SQMM", 1e-6, 0, 2, 0, 0, 0},
    // force; LBF is the pound-force, 0.45359237 kg x 9.80665 m/s^2
    {"N", 1, 1, 1, -2, 0, 0},
    {"NEWTON", 1, 1, 1, -2, 0, 0},
    {"DYNE", 1e-5, 1, 1, -2, 0, 0},
    {"DYN", 1e-5, 1, 1, -2, 0, 0},
    {"LBF", 4.4482216152605, 1, 1, -2, 0, 0},
    {"KN", 1000, 1, 1, -2, 0, 0},
    // energy
    {"BTU", 1054.8, 1, 2, -2, 0, 0},
    {"CAL", 4.186, 1, 2, -2, 0, 0},
    {"KCAL", 4186, 1, 2, -2, 0, 0},
    {"ERG", 1e-7, 1, 2, -2, 0, 0},
    {"J", 1, 1, 2, -2, 0, 0},
    {"KJ", 1000, 1, 2, -2, 0, 0},
    {"JOULE", 1, 1, 2, -2, 0, 0},
    {"MJ", 1000000, 1, 2, -2, 0, 0},
    {"MJOUL", 1000000, 1, 2, -2, 0, 0},
    // length; NM the nanometre, A the angstrom
    {"CM", 0.01, 0, 1, 0, 0, 0},
    {"FT", 0.3048, 0, 1, 0, 0, 0},
    {"FEET", 0.3048, 0, 1, 0, 0, 0},
    {"IN", 0.0254, 0, 1, 0, 0, 0},
    {"INCH", 0.0254, 0, 1, 0, 0, 0},
    {"MM", 0.001, 0, 1, 0, 0, 0},
    {"DM", 0.1, 0, 1, 0, 0, 0},
    {"MIL", 1853, 0, 1, 0, 0, 0},
    {"MILE", 1853, 0, 1, 0, 0, 0},
    {"M", 1, 0, 1, 0, 0, 0},
    {"NM", 1e-9, 0, 1, 0, 0, 0},
    {"METER", 1, 0, 1, 0, 0, 0},
    {"A", 1e-10, 0, 1, 0, 0, 0},
    {"KM", 1000, 0, 1, 0, 0, 0},
    {"MICRON", 1e-6, 0, 1, 0, 0, 0},
    // time
    {"HR", 3600, 0, 0, 1, 0, 0},
    {"H", 3600, 0, 0, 1, 0, 0},
    {"MIN", 60, 0, 0, 1, 0, 0},
    {"S", 1, 0, 0, 1, 0, 0},
    {"SEC", 1, 0, 0, 1, 0, 0},
    {"DAY", 86400, 0, 0, 1, 0, 0},
    {"MS", 0.001, 0, 0, 1, 0, 0},
    {"MSEC", 0.001, 0, 0, 1, 0, 0},
    // mass
    {"LB", 0.4536, 1, 0, 0, 0, 0},
    {"LBM", 0.4536, 1, 0, 0, 0, 0},
    {"MG", 1e-6, 1, 0, 0, 0, 0},
    {"MGR", 1e-6, 1, 0, 0, 0, 0},
    {"OZ", 0.02835, 1, 0, 0, 0, 0},
    {"OUNCE", 0.02835, 1, 0, 0, 0, 0},
    {"KGR", 1, 1, 0, 0, 0, 0},
    {"GR", 0.001, 1, 0, 0, 0, 0},
    {"G", 0.001, 1, 0, 0, 0, 0},
    {"KG", 1, 1, 0, 0, 0, 0},
    {"TON", 1000, 1, 0, 0, 0, 0},
    // power
    {"HP", 745.7, 1, 2, -3, 0, 0},
    {"W", 1, 1, 2, -3, 0, 0},
    {"WATT", 1, 1, 2, -3, 0, 0},
    {"KW", 1000, 1, 2, -3, 0, 0},
    {"KWATT", 1000, 1, 2, -3, 0, 0},
    {"MW", 1000000, 1, 2, -3, 0, 0},
    {"MWATT", 1000000, 1, 2, -3, 0, 0},
    {"MBH", 293.07107, 1, 2, -3, 0, 0},
    // temperature difference
    {"F", 0.5555555555555556, 0, 0, 0, 1, 0},
    {"R", 0.5555555555555556, 0, 0, 0, 1, 0},
    {"C", 1, 0, 0, 0, 1, 0},
    {"K", 1, 0, 0, 0, 1, 0},
    // amount of substance
    {"MOL", 1, 0, 0, 0, 0, 1},
    {"MOLE", 1, 0, 0, 0, 0, 1},
    {"GRMOL", 1, 0, 0, 0, 0, 1},
    {"GRMOLE", 1, 0, 0, 0, 0, 1},
    {"GMOL", 1, 0, 0, 0, 0, 1},
    {"GMOLE", 1, 0, 0, 0, 0, 1},
    {"LBMOL", 453.6, 0, 0, 0, 0, 1},
    {"LBMOLE", 453.6, 0, 0, 0, 0, 1},
    {"KMOL", 1000, 0, 0, 0, 0, 1},
    {"KMOLE", 1000, 0, 0, 0, 0, 1},
    // dynamic viscosity
    {"P", 0.1, 1, -1, -1, 0, 0},
    {"POISE", 0.1, 1, -1, -1, 0, 0},
    {"CP", 0.001, 1, -1, -1, 0, 0},
    {"MP", 0.0001, 1, -1, -1, 0, 0},
    // kinematic viscosity
    {"ST", 0.0001, 0, 2, -1, 0, 0},
    {"CST", 1e-6, 0, 2, -1, 0, 0},
    // frequency
    {"RPS", 1, 0, 0, -1, 0, 0},
    {"RPM", 1.0 / 60.0, 0, 0, -1, 0, 0},
    {"RPH", 1.0 / 3600.0, 0, 0, -1, 0, 0},
    // velocity
    {"FPS", 0.3048, 0, 1, -1, 0, 0},
    {"FPM", 0.00508, 0, 1, -1, 0, 0},
    {"FPH", 8.4667e-5, 0, 1, -1, 0, 0},
    // volume flow
    {"GPM", 6.30902e-5, 0, 3, -1, 0, 0},
    {"LPM", 1.666667e-5, 0, 3, -1, 0, 0},
    {"CFM", 0.0004719474, 0, 3, -1, 0, 0},
};

const TTempConv TempConvTable[TempConvTableSize] = {
    {"CC", 1, 0},
    {"CF", 1.8, 32},
    {"CK", 1, 273.15},
    {"CR", 1.8, 491.67},
    {"FC", 0.5555555555555556, -17.77777777777778},
    {"FF", 1, 0},
    {"FK", 0.5555555555555556, 255.3722},
    {"FR", 1, 459.67},
    {"KC", 1, -273.15},
    {"KF", 1.8, -459.67},
    {"KK", 1, 0},
    {"KR", 1.8, 0},
    {"RC", 0.5555555555555556, -273.15},
    {"RF", 1, -459.67},
    {"RK", 0.5555555555555556, 0},
    {"RR", 1, 0},
};

namespace {

constexpr int kDims = 5;

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsSeparator(char c) { return c == '.' || c == '/' || c == '('; }

int ClampToInt(long long v)
{
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// A signed decimal integer in the range of a 32-bit Integer: an optional sign and at least one
// digit, nothing else.
bool ReadExponent(const std::string& s, long long& n)
{
    std::size_t p = 0;
    bool negative = false;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) {
        negative = s[p] == '-';
        ++p;
    }
    if (p >= s.size()) return false;
    long long v = 0;
    for (; p < s.size(); ++p) {
        if (s[p] < '0' || s[p] > '9') return false;
        v = v * 10 + (s[p] - '0');
        if (v > 2147483648LL) return false;
    }
    if (negative) v = -v;
    if (v > INT_MAX) return false;
    n = v;
    return true;
}

const TUnitDef* FindSymbol(const std::string& symbol)
{
    for (const TUnitDef& row : UnitTable)
        if (symbol == row.Symbol) return &row;
    return nullptr;
}

// The state of one level of the parse: the whole expression, or the text of a group.
struct Level {
    std::size_t begin = 0;   // index in the whole expression of the level's first character
    std::size_t length = 0;  // characters of the level's text, without the closing "."
    std::size_t i = 1;       // 1-based position in the level's text of the next character
    int sign = 1;
    long double factor = 1.0L;
    long long exps[kDims] = {0, 0, 0, 0, 0};
    long long result = 1;
    std::string token;
    std::size_t groupOpen = 0;   // positions of the "(" and ")" of the group being parsed
    std::size_t groupClose = 0;
};

struct Parsed {
    long long result = 1;
    long double factor = 1.0L;
    long long exps[kDims] = {0, 0, 0, 0, 0};
};

enum class Step { Done, OpenGroup };

// Scans one level from its position i on. Returns Done with the level's result in `result`, or
// OpenGroup when a "(" opens a group, whose bounds are then in groupOpen and groupClose.
Step ScanLevel(const std::string& text, Level& lv, long long& result)
{
    while (lv.i <= lv.length + 1) {
        const char c = lv.i <= lv.length ? text[lv.begin + lv.i - 1] : '.';
        const long long i = static_cast<long long>(lv.i);
        if (!IsSeparator(c) || lv.token.empty()) {
            lv.token += UpperAscii(c);
            ++lv.i;
            continue;
        }

        std::string symbol = StripBlanks(lv.token);
        long long n = 1;
        long long k = 0;
        const std::size_t caret = symbol.find('^');
        if (caret != std::string::npos) {
            if (!ReadExponent(symbol.substr(caret + 1), n)) {
                result = -i;
                return Step::Done;
            }
            k = static_cast<long long>(symbol.size() - caret);
            symbol.erase(caret);
        }
        const TUnitDef* row = FindSymbol(symbol);
        if (!row) {
            result = k - i;
            return Step::Done;
        }
        const long long power = lv.sign * n;
        lv.factor /= std::pow(static_cast<long double>(row->Factor), static_cast<long double>(power));
        const signed char rowExps[kDims] = {row->Mass, row->Length, row->Time, row->Temperature, row->Amount};
        for (int d = 0; d < kDims; ++d) lv.exps[d] += rowExps[d] * power;

        if (c == '/') lv.sign = -1;

        if (c == '(') {
            // The group runs to the last ")" of the level's text.
            std::size_t close = 0;
            for (std::size_t p = lv.length; p > lv.i; --p)
                if (text[lv.begin + p - 1] == ')') {
                    close = p;
                    break;
                }
            if (close == 0 || close == lv.i + 1) {
                result = -i;
                return Step::Done;
            }
            lv.token.clear();
            lv.groupOpen = lv.i;
            lv.groupClose = close;
            return Step::OpenGroup;
        }

        lv.token.clear();
        ++lv.i;
    }
    result = lv.result;
    return Step::Done;
}

// The parse of a whole expression. Groups nest to any depth without recursion: each open group
// is one more level on a stack of the heap.
Parsed Parse(const std::string& expr)
{
    std::vector<Level> levels(1);
    levels[0].length = expr.size();
    Parsed out;
    for (;;) {
        long long result = 0;
        const Step step = ScanLevel(expr, levels.back(), result);
        if (step == Step::OpenGroup) {
            const Level& parent = levels.back();
            Level group;
            group.begin = parent.begin + parent.groupOpen;
            group.length = parent.groupClose - parent.groupOpen - 1;
            levels.push_back(std::move(group));
            continue;
        }
        // The level is done: hand its result to the level that opened it.
        Level done = std::move(levels.back());
        levels.pop_back();
        if (levels.empty()) {
            out.result = result;
            out.factor = done.factor;
            for (int d = 0; d < kDims; ++d) out.exps[d] = done.exps[d];
            return out;
        }
        Level& parent = levels.back();
        if (result < 0) {
            // An error inside a group ends every enclosing level, each adding its "(" position.
            long long r = result;
            for (;;) {
                Level& lv = levels.back();
                r -= static_cast<long long>(lv.groupOpen);
                if (levels.size() == 1) {
                    out.result = r;
                    out.factor = lv.factor;
                    for (int d = 0; d < kDims; ++d) out.exps[d] = lv.exps[d];
                    return out;
                }
                levels.pop_back();
            }
        }
        if (parent.sign > 0)
            parent.factor *= done.factor;
        else
            parent.factor /= done.factor;
        for (int d = 0; d < kDims; ++d) parent.exps[d] += parent.sign * done.exps[d];
        parent.result = static_cast<long long>(parent.groupOpen);
        parent.i = parent.groupClose + 1;
    }
}

}  // namespace

std::string StripBlanks(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != ' ') out += c;
    return out;
}

int ParseUnit(const std::string& expr, double& factor, int& mass, int& length, int& time,
              int& temperature, int& amount)
{
    const Parsed p = Parse(expr);
    factor = static_cast<double>(p.factor);
    mass = ClampToInt(p.exps[0]);
    length = ClampToInt(p.exps[1]);
    time = ClampToInt(p.exps[2]);
    temperature = ClampToInt(p.exps[3]);
    amount = ClampToInt(p.exps[4]);
    return ClampToInt(p.result);
}

double UnitFactor(const std::string& fromExpr, const std::string& toExpr, int& status)
{
    // An error in fromExpr is reported before one in toExpr.
    const Parsed from = Parse(fromExpr);
    if (from.result < 0) {
        status = ClampToInt(from.result - 1000);
        return 0;
    }
    const Parsed to = Parse(toExpr);
    if (to.result < 0) {
        status = ClampToInt(to.result - 2000);
        return 0;
    }
    bool allZero = true;
    for (int d = 0; d < kDims; ++d) {
        if (from.exps[d] != to.exps[d]) {
            status = -1;
            return 0;
        }
        if (from.exps[d] != 0) allZero = false;
    }
    if (allZero) {
        status = 1;
        return 0;
    }
    status = 0;
    return static_cast<double>(to.factor / from.factor);
}

double ConvertTemperature(const std::string& fromLetter, const std::string& toLetter, double value)
{
    std::string key;
    if (!fromLetter.empty()) key += UpperAscii(fromLetter[0]);
    if (!toLetter.empty()) key += UpperAscii(toLetter[0]);
    for (const TTempConv& row : TempConvTable)
        if (key == row.Key)
            return static_cast<double>(static_cast<long double>(row.A) * value + static_cast<long double>(row.B));
    // Only C, F, K and R are ever passed; any other pair leaves the value as it is.
    return value;
}
