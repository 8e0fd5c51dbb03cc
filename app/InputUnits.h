// Shown input values and the base units: a shown value times the input factor
// of its quantity is the base value (degC = shown x F1 + F0), the products and
// quotients formed in extended precision and rounded once at the end.
#pragma once

#include "records.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QVariant>
#include <cmath>
#include <limits>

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
// A number without a unit (a percentage, an angle in degrees): shown as it is.
constexpr int PlainSlot = -2;

// The input unit of a quantity in a factor table, as its factor (and, for
// temperatures, the offset): a kept value stands only in the unit it was kept in.
inline QString UnitMark(int slot, const TUnitFactors& factors)
{
    if (slot == PlainSlot)
        return QStringLiteral("plain");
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
    box->setProperty("KeptShown", QVariant());
}

// Keeps a number read from a project file behind the text it shows: the number
// itself in the input unit in force, and its base value.
inline void KeepBase(QWidget* box, double base, int slot, double shown)
{
    KeepBase(box, base, slot);
    box->setProperty("KeptShown", shown);
}

// A box whose text stands for nothing but itself.
inline void DropKept(QWidget* box)
{
    box->setProperty("KeptBase", QVariant());
    box->setProperty("KeptShown", QVariant());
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
    if (slot == PlainSlot)
        return base;
    return slot == TemperatureSlot ? FromCelsius(base) : FromBase(base, slot);
}

inline double BaseFromShown(double shown, int slot)
{
    if (slot == PlainSlot)
        return shown;
    return slot == TemperatureSlot ? ToCelsius(shown) : ToBase(shown, slot);
}

// ---- Exact numbers in the input units ----
//
// A number shown in an input unit stands for the base value it converts to
// (BaseFromShown, as a typed number does). A base value kept behind a box is
// written to a project file as the number of the input unit in force that gives
// it back: the quotient itself, or its nearest neighbour that does. Where the
// quotient's neighbours are too coarse to land on the base value (a factor
// such as 25.4 spreads them over more than the spacing of the base values), a
// base value with a short decimal form (a default, a number typed in other
// units) is written as the nearest neighbour of the quotient that no one types
// (one with more than 15 significant digits), which the file's reader takes
// back to the shortest base value it stands in for. Numbers typed in the input unit itself are
// short and read as typed.

// A number that its 15-significant-digit text gives back: one that is typed, or
// written by the program's number-to-text conversion.
inline bool IsShortNumber(double x)
{
    return QString::number(x, 'g', 15).toDouble() == x;
}

// The neighbour of x that lies step places away: 0, +1, -1, +2, -2, ...
inline double Neighbour(double x, int step)
{
    const int distance = (step + 1) / 2;
    const double towards = step % 2 == 1 ? std::numeric_limits<double>::infinity()
                                         : -std::numeric_limits<double>::infinity();
    for (int i = 0; i < distance; ++i)
        x = std::nextafter(x, towards);
    return x;
}

constexpr int NeighbourSteps = 9; // the number and four neighbours on each side

// The number of the input unit that converts to the base value exactly, the
// nearest to the quotient; false when there is none.
inline bool LandingShown(double base, int slot, double& shown)
{
    const double quotient = ShownFromBase(base, slot);
    for (int step = 0; step < NeighbourSteps; ++step) {
        const double x = Neighbour(quotient, step);
        if (BaseFromShown(x, slot) == base) {
            shown = x;
            return true;
        }
    }
    return false;
}

// The number that stands for a short base value that no number lands on.
inline double StandInShown(double base, int slot)
{
    const double quotient = ShownFromBase(base, slot);
    for (int step = 0; step < NeighbourSteps; ++step) {
        const double x = Neighbour(quotient, step);
        if (!IsShortNumber(x))
            return x;
    }
    return quotient;
}

// A base value as the number of the input unit in force that a project file
// holds for it.
inline double ExactShownFromBase(double base, int slot)
{
    if (!std::isfinite(base))
        return ShownFromBase(base, slot);
    double shown = 0;
    if (LandingShown(base, slot, shown))
        return shown;
    if (IsShortNumber(base))
        return StandInShown(base, slot);
    return ShownFromBase(base, slot);
}

// The base value a number of a project file stands for: what it converts to,
// unless it is the stand-in of a short base value that no number lands on.
inline double ExactBaseFromShown(double shown, int slot)
{
    const double base = BaseFromShown(shown, slot);
    if (!std::isfinite(base) || IsShortNumber(shown))
        return base;
    // The short base values about it, the shortest first.
    double landing = 0;
    double tried = std::numeric_limits<double>::quiet_NaN();
    for (int digits = 1; digits <= 15; ++digits) {
        const double candidate = QString::number(base, 'g', digits).toDouble();
        if (candidate == tried)
            continue;
        tried = candidate;
        if (!LandingShown(candidate, slot, landing) && StandInShown(candidate, slot) == shown)
            return candidate;
    }
    return base;
}

// The exact number behind a box in the input unit in force, when its text is
// the one kept: the number of the project file it was read from, else the one
// that gives back the kept base value.
inline bool KeptShown(const QWidget* box, int slot, double& shown)
{
    double base = 0;
    if (!KeptBase(box, slot, base))
        return false;
    const QVariant fromFile = box->property("KeptShown");
    shown = fromFile.isValid() ? fromFile.toDouble() : ExactShownFromBase(base, slot);
    return true;
}

} // namespace inputunits
