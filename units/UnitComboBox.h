// TUnitComboBox: a drop-down list of unit names whose item 0 is the base unit of
// its quantity. Factor is the multiplier from the selected unit to item 0; it is
// recomputed by UnitChange when the user picks an item. Selecting an item from
// code fires nothing: callers then run UnitChange themselves.
#pragma once

#include <QComboBox>

class TUnitComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TUnitComboBox(QWidget* owner = nullptr);
    double Factor = 1.0;
    void UnitChange();
};
