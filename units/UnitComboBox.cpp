#include "UnitComboBox.h"

#include "cnvtbl.h"

TUnitComboBox::TUnitComboBox(QWidget* owner) : QComboBox(owner)
{
    setEditable(false); // a drop-down list: the text is always one of the items
    // Only the user's choice recomputes Factor; a selection made in code does not.
    connect(this, &QComboBox::activated, this, [this](int) { UnitChange(); });
}

void TUnitComboBox::UnitChange()
{
    // Multiplier from the selected unit to the base unit (item 0). A text that does
    // not convert yields 0; the status is not looked at.
    int status = 0;
    Factor = UnitFactor(currentText().toStdString(), itemText(0).toStdString(), status);
}
