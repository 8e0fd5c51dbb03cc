// Shown input values and the base units: a shown value times the input factor
// of its quantity is the base value (degC = shown x F1 + F0), the products and
// quotients formed in extended precision and rounded once at the end.
#pragma once

#include "records.h"

#include <QString>

namespace inputunits {

using LD = long double;

inline double ToBase(double shown, int slot)
{
    return static_cast<double>(static_cast<LD>(shown) * InFactors[slot]);
}

inline double FromBase(double base, int slot)
{
    return static_cast<double>(static_cast<LD>(base) / InFactors[slot]);
}

inline double ToCelsius(double shown)
{
    return static_cast<double>(static_cast<LD>(shown) * InFactors[ufTemperature] + InFactors[ufTempOffset]);
}

inline double FromCelsius(double celsius)
{
    return static_cast<double>((static_cast<LD>(celsius) - InFactors[ufTempOffset]) / InFactors[ufTemperature]);
}

// The input unit name of a factor slot.
inline QString InUnitName(int slot)
{
    return QString::fromStdString(InUnitNames[static_cast<std::size_t>(slot - 1)]);
}

// A value as display text (FormatValue).
inline QString Num(double x)
{
    return QString::fromStdString(FormatValue(x));
}

} // namespace inputunits
