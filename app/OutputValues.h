// Values of the calculation records in the output units in force, as the
// result pages and the printed report show them: shown = base / factor, a
// temperature (degC - F0) / F1, each quotient formed in extended precision.
#pragma once

#include "prop.h"
#include "records.h"

#include <QString>

// A number as display text (FormatValue).
inline QString ValueText(double x)
{
    return QString::fromStdString(FormatValue(x));
}

// A base value in the output unit of factor slot slot.
inline double OutValue(double base, int slot)
{
    return static_cast<double>(static_cast<long double>(base) / OutFactors[static_cast<std::size_t>(slot)]);
}

// Degrees Celsius in the output temperature unit.
inline double OutTemperature(double celsius)
{
    return static_cast<double>((static_cast<long double>(celsius) - OutFactors[ufTempOffset])
                               / OutFactors[ufTemperature]);
}

// W in the heat-load unit, whose base is the kilowatt.
inline double OutHeat(double watts)
{
    return static_cast<double>(static_cast<long double>(watts) / (1000.0L * OutFactors[ufHeat]));
}

// The output unit name of factor slot slot.
inline QString OutUnitName(int slot)
{
    return QString::fromStdString(OutUnitNames[static_cast<std::size_t>(slot - 1)]);
}

// The latent heat of a steam or refrigerant side at its saturation temperature,
// kJ/kg: the one value behind the result page's and the report's latent-heat rows.
inline double SaturationLatentHeat(const TFluidRec& fluid)
{
    return RefHfg(fluid, fluid.SatTemp);
}
