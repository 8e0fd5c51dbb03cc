/*
 * Defines the per-thread calculation records and status flags, the globals shared by the unit,
 * project, settings and design code, the constant name and material tables, and the number-to-text
 * conversion used for displayed values. FormatValue picks a decimal count from the magnitude,
 * rounds with RoundDecimals and renders the result with FloatToStr. ClearCalcRecords zero-fills
 * the three per-thread records.
 */
#include "records.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

thread_local TFluidRec FluidRec;
thread_local TAirRec AirRec;
thread_local TCoilRec CoilRec;

thread_local int32_t ErrorCode = NoError;
thread_local uint8_t FluidKind = 0;
thread_local uint8_t HeatingMode = 0;
thread_local bool CaseIsReal = false;
// Unlike the status globals above, this counter is not thread_local, so every thread shares one
// value.
int32_t WarningCount = 0;

const std::array<const char*, 8> FluidNames = {
    "", "Water", "Ethylen Glycol Solution", "Steam", "R-22", "R-407c", "R-134a", "R-410a"};
const std::array<const char*, 9> CircuitingNames = {
    "Double", "One and one half", "Full", "Three Quarters", "Two Thirds",
    "Half", "One third", "Quarter", "User Defined"};
const std::array<const char*, 6> FinMaterialNames = {
    "", "Aluminum Alloy 1100-0", "Aluminum Alloy 3003-0", "Aluminum Alloy 3003-H18",
    "Copper (C11000)", "Copper(C12200)"};
const std::array<const char*, 8> TubeMaterialNames = {
    "", "Copper (C11000)", "Copper (C12200)", "Steel-Carbon(SAE 1020)",
    "Stainless Steel 304,304L", "Stainless Steel 316,316L", "Stainless Steel 410, 420",
    "Stainless Steel 347, 321"};
const std::array<const char*, 8> FinTypeNames = {
    "", "Plain Fin", "Herringbone Wavy Fin", "Smooth Wavy Fin", "Louver Fin",
    "Convex Louver Fin", "Slit Fin", "Super Slit Fin"};

const std::array<double, 8> TubeMaterialK = {0, 390.5, 338.7, 51.8, 16.2, 16.2, 24.9, 16.1};
const std::array<double, 6> FinMaterialK = {0, 221.7, 193.0, 154.1, 390.5, 338.7};
const std::array<int32_t, 5> FinTypeCodes = {1, 2, 4, 6, 7};
const std::array<double, 8> CircuitRatios = {
    0.5, 0.6666666666666666, 1.0, 1.3333333333333333, 1.5, 2.0, 3.0, 4.0};

double RoundDecimals(uint8_t n, double x)
{
    // A signed test: large positive values pass unchanged, large negative ones are rounded.
    if (x > 1e8 || !std::isfinite(x))
        return x;
    const double scale = std::pow(10.0, n);
    const double scaled = x * scale;
    // A product outside the 64-bit integer range cannot be rounded through an
    // integer; such a value is returned as it is.
    if (!(std::fabs(scaled) < 9.2e18))
        return x;
    // llrint rounds in the current mode: to nearest, halves to even.
    return static_cast<double>(std::llrint(scaled)) / scale;
}

std::string FloatToStr(double x)
{
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";
    if (x == 0)
        return "0";

    // 15 significant digits, d.dddddddddddddde[+-]xx
    char buf[40];
    // One leading digit plus 14 decimals gives 15 significant digits, and the exponent always
    // follows an 'e'.
    std::snprintf(buf, sizeof buf, "%.14e", x);
    const char* p = buf;
    std::string sign;
    if (*p == '-') {
        sign = "-";
        ++p;
    }
    std::string digits;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    const int exp10 = std::atoi(p + 1);
    // Trailing zeros go but one digit always stays: 1234.5 prints as 1.23450000000000e+03, giving
    // digits "12345" and exp10 3.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = sign;
    if (exp10 < -5 || exp10 >= 15) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'E';
        out += std::to_string(exp10);
        return out;
    }
    // For 0.00125, the digits are "125" and exp10 is -3, so two zeros follow "0." and the text is
    // "0.00125".
    if (exp10 < 0) {
        out += "0.";
        out.append(static_cast<size_t>(-exp10 - 1), '0');
        out += digits;
        return out;
    }
    const size_t intDigits = static_cast<size_t>(exp10) + 1;
    // When the digits fall short of the integer part they are padded with zeros: 1.5e14 has digits
    // "15" and 15 integer digits, so 13 zeros are appended.
    if (digits.size() <= intDigits) {
        out += digits;
        out.append(intDigits - digits.size(), '0');
    } else {
        out += digits.substr(0, intDigits);
        out += '.';
        out += digits.substr(intDigits);
    }
    return out;
}

std::string FormatValue(double x)
{
    const double a = std::fabs(x);
    uint8_t n;
    // The thresholds are strict, so exactly 1000 takes 2 decimals. For 12.3456, n is 3,
    // llrint(12345.6) gives 12346, and the text is "12.346".
    if (a > 1000)
        n = 1;
    else if (a > 100)
        n = 2;
    else if (a > 1)
        n = 3;
    else if (a > 0.1)
        n = 4;
    else if (a > 0.01)
        n = 5;
    else
        n = 6;
    return FloatToStr(RoundDecimals(n, x));
}

void ClearCalcRecords()
{
    std::memset(&CoilRec, 0, sizeof CoilRec);
    std::memset(&AirRec, 0, sizeof AirRec);
    std::memset(&FluidRec, 0, sizeof FluidRec);
}

TUnitFactors InFactors{};
TUnitFactors OldInFactors{};
TUnitFactors OutFactors{};
TUnitNames InUnitNames;
TUnitNames OutUnitNames;
TUnitSelection InUnitSel{};
TUnitSelection OutUnitSel{};

TProjectRec ProjectRec;

TSettingsRec SettingsRec;
TSettingsFile SettingsFile;

TDesignCriteria DesignCriteria;
// Starts null; code that reads the design cases needs the buffer to have been attached first.
TDesignCase* DesignCases = nullptr;
// Inverse of FinTypeCodes: codes 1, 2, 4, 6 and 7 map to positions 0 through 4. Codes 3 and 5 also
// give 0, the same as Plain Fin.
const std::array<uint8_t, 8> FinTypeToIndex = {0, 0, 1, 0, 2, 0, 3, 4};
