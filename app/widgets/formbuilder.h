// formbuilder: builds a form's input controls from tables, one row per control:
// name, kind, caption, items, unit, maximum length, Tag and default text.
//
// A row becomes a line of a grid layout: the caption in column 0, the control
// (with its up-down spinner, if any) in column 1 and the unit label in column 2.
// The unit label of control X is named "XUnit" unless the row names it, and
// carries the entry of the unit-name list it shows (property "UnitEntry").
#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>

class QGridLayout;
class QLabel;
class QWidget;

enum class TFieldKind {
    Num,       // numeric edit box (TNumEdit)
    List,      // drop-down list, fixed items
    EditList,  // editable combo box: items offered, any number may be typed
    Radio,     // radio group (its caption is the group's)
    CheckList, // check-list box
    Text,      // plain one-line text
    Memo,      // several lines of text
};

// The unit shown beside a field: the entry of the unit-name list of its
// quantity (the unit-name lists' order), or a fixed caption.
enum TUnitEntry : int {
    ueNone = -1,
    ueTemperature = 0,
    uePressure = 1,
    uePD = 2,
    ueMassFlow = 3,
    ueVolumeFlow = 4,
    ueVelocity = 5,
    ueAltitude = 6,
    ueLength = 7,
    ueArea = 8,
    ueNozzle = 9,
    ueTubePitch = 10,
    ueTubeDia = 11,
    ueFinDim = 12,
    ueFinPer = 13,
    ueHeat = 14,
    ueLatent = 15,
    ueTubeThk = 16,
    uePercent = 100, // fixed "%"
    ueDegree = 101,  // fixed "°"
};

// The name of a unit in the base (SI) units, shown until the units in force
// are applied.
QString BaseUnitName(int unitEntry);

struct TField {
    const char* Name;
    TFieldKind Kind;
    const char* Caption;  // nullptr: no caption
    const char* Items;    // items separated by "|"; nullptr: none
    int Unit;             // TUnitEntry
    int MaxLength;        // 0: no limit
    int Tag;
    const char* Text;     // default text; for a radio group the item index
    int SpinMin = 0;      // up-down spinner "<Name>UpDown" when SpinMax > 0
    int SpinMax = 0;
    const char* UnitLabel = nullptr; // unit label's name when not "<Name>Unit"
};

// The items of a row ("a|b|c"); an empty item stays ("a|b|" has three).
QStringList FieldItems(const char* items);

// Creates the control of a row, named, with its items, Tag, maximum length and
// default text (a list shows the item given by its Tag).
QWidget* CreateField(const TField& field, QWidget* parent);
// The unit label of a row; nullptr when the row has no unit.
QLabel* CreateUnitLabel(const TField& field, QWidget* parent);

// Appends the rows to a grid layout of three columns; returns the first row
// after them.
int AddFields(QGridLayout* grid, const TField* fields, std::size_t count, QWidget* parent);
template <std::size_t N>
int AddFields(QGridLayout* grid, const TField (&fields)[N], QWidget* parent)
{
    return AddFields(grid, fields, N, parent);
}

// Shows or hides a field together with its caption, unit label and spinner.
void SetFieldVisible(QWidget* control, bool visible);
