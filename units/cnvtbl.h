// cnvtbl: the unit table and conversions between unit expressions given as text
// ("Kg/m^2.s", "cu ft/min", "Btu/ft^2.hr.F"), and between the temperature scales C, F, K, R.
#pragma once

#include <string>

// One row of the unit table: a symbol (upper case, at most 10 characters), the SI value of one
// unit, and its dimension as exponents of mass (kg), length (m), time (s), temperature (K) and
// amount of substance (mol).
struct TUnitDef {
    const char* Symbol;
    double Factor;
    signed char Mass, Length, Time, Temperature, Amount;
};

constexpr int UnitTableSize = 115;
// Searched in order; the first exact match of a symbol wins.
extern const TUnitDef UnitTable[UnitTableSize];

// One row of the temperature table: Key is the from-letter then the to-letter (C, F, K, R);
// the conversion is y = A x + B.
struct TTempConv {
    const char* Key;
    double A, B;
};

constexpr int TempConvTableSize = 16;
extern const TTempConv TempConvTable[TempConvTableSize];


std::string StripBlanks(const std::string& s);
// factor: the reciprocal of the SI value of expr; mass..amount: its dimension.
// Result >= 0 on success (1, or the position of the last group opened); < 0 a parse error, its
// magnitude a 1-based position in expr. After an error the outputs hold what was read before it.
int ParseUnit(const std::string& expr, double& factor, int& mass, int& length, int& time,
              int& temperature, int& amount);
// The number by which a value in fromExpr is multiplied to express it in toExpr.
// status: 0 success; 1 both dimensionless; -1 dimensions differ;
// -1000 + r / -2000 + r a parse error r of fromExpr / toExpr. The result is 0 on every failure.
double UnitFactor(const std::string& fromExpr, const std::string& toExpr, int& status);
// Only the first letter of each scale name counts, in either case.
double ConvertTemperature(const std::string& fromLetter, const std::string& toLetter, double value);
