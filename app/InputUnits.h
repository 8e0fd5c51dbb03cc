// Shown input values and the base units: a shown value times the input factor
// of its quantity is the base value (degC = shown x F1 + F0), the products and
// quotients formed in extended precision and rounded once at the end.
#pragma once

#include "records.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QVariant>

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

// ---- The value kept behind a box ----
//
// A box whose text the program wrote from a known value (a rewrite into other
// input units, a default of a new project) keeps that value, in the base unit
// of its quantity (degC for temperatures), beside the text. While the box shows
// that same text, the value is the box's value: a text rounded for the display
// stands for the value it was written from, so that an untouched input keeps its
// value through any number of changes of units. A text typed by the user is
// taken as it stands.

inline QString BoxText(const QWidget* box)
{
    if (auto* combo = qobject_cast<const QComboBox*>(box))
        return combo->currentText();
    if (auto* edit = qobject_cast<const QLineEdit*>(box))
        return edit->text();
    return QString();
}

// The quantity of a temperature (factor slots 1 and 0), beside the factor slots.
constexpr int TemperatureSlot = -1;

// The input unit of a quantity in a factor table, as its factor (and, for
// temperatures, the offset): a kept value stands only in the unit it was kept in.
inline QString UnitMark(int slot, const TUnitFactors& factors)
{
    if (slot == TemperatureSlot)
        return QString::number(factors[ufTemperature], 'g', 17) + ';'
             + QString::number(factors[ufTempOffset], 'g', 17);
    return QString::number(factors[static_cast<std::size_t>(slot)], 'g', 17);
}

// Keeps a base value behind the text a box now shows in the input units in force.
inline void KeepBase(QWidget* box, double base, int slot)
{
    box->setProperty("KeptBase", base);
    box->setProperty("KeptBaseText", BoxText(box));
    box->setProperty("KeptBaseUnit", UnitMark(slot, InFactors));
}

// The base value behind a box, when its text is the one kept in the units of
// the factor table (by default the input units in force).
inline bool KeptBase(const QWidget* box, int slot, double& base, const TUnitFactors& factors = InFactors)
{
    const QVariant kept = box->property("KeptBase");
    if (!kept.isValid() || BoxText(box) != box->property("KeptBaseText").toString()
        || box->property("KeptBaseUnit").toString() != UnitMark(slot, factors))
        return false;
    base = kept.toDouble();
    return true;
}

// A base value as shown in the input unit of its quantity, and back.
inline double ShownFromBase(double base, int slot)
{
    return slot == TemperatureSlot ? FromCelsius(base) : FromBase(base, slot);
}

inline double BaseFromShown(double shown, int slot)
{
    return slot == TemperatureSlot ? ToCelsius(shown) : ToBase(shown, slot);
}

} // namespace inputunits
