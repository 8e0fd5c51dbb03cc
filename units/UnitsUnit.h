// TUnitsDlg: the units dialog. For each of the 17 quantities it offers an input
// unit list and an output unit list; OK turns the lists into the unit state of
// records (InFactors, OldInFactors, OutFactors, InUnitNames, OutUnitNames,
// InUnitSel, OutUnitSel). The application creates one dialog at start-up and
// keeps it, hidden between uses, until the process ends.
#pragma once

#include <QDialog>

#include <array>

#include "records.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class TUnitComboBox;

class TUnitsDlg : public QDialog {
    Q_OBJECT
public:
    explicit TUnitsDlg(QWidget* owner = nullptr);

    // Input (In...) and output (Out...) unit lists, one pair per quantity.
    TUnitComboBox *InTemperature, *OutTemperature;
    TUnitComboBox *InPressure, *OutPressure;
    TUnitComboBox *InPD, *OutPD;
    TUnitComboBox *InMassFlow, *OutMassFlow;
    TUnitComboBox *InVolumeFlow, *OutVolumeFlow;
    TUnitComboBox *InVelocity, *OutVelocity;
    TUnitComboBox *InAltitude, *OutAltitude;
    TUnitComboBox *InLength, *OutLength;
    TUnitComboBox *InArea, *OutArea;
    TUnitComboBox *InNozzle, *OutNozzle;
    TUnitComboBox *InTubePitch, *OutTubePitch;
    TUnitComboBox *InTubeDia, *OutTubeDia;
    TUnitComboBox *InTubeThk, *OutTubeThk;
    TUnitComboBox *InFinDim, *OutFinDim;
    // Fin density: plain lists, the factor is fixed in ApplyUnits.
    QComboBox *InFinPer, *OutFinPer;
    TUnitComboBox *InHeat, *OutHeat;
    TUnitComboBox *InLatent, *OutLatent;

    QCheckBox* SetAsDefault;
    QPushButton* SIBtn;
    QPushButton* EnglishBtn;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    // The input / output list of a quantity.
    QComboBox* InList(TUnitQuantity q) const { return FInLists[q]; }
    QComboBox* OutList(TUnitQuantity q) const { return FOutLists[q]; }

    // Selects in every list the item named by InUnitSel / OutUnitSel (byte 1
    // excepted). Changes no factor: each list's Factor stays that of its previous
    // item until OK. A byte beyond the end of its list selects the base unit.
    void ShowUnits();
    // Turns the lists' current state into the unit state: OldInFactors := InFactors,
    // then the factor tables, unit names and selections from the two columns.
    void ApplyUnits();

public slots:
    // Recomputes every unit list's Factor, applies the units and closes with OK.
    // Other forms click it in code to apply stored selections without showing the dialog.
    void OKBtnClick();
    // Presets: they only select items; the unit state changes on OK.
    void SIBtnClick();
    void EnglishBtnClick();

private:
    void FormCreate();
    void BuildLists();
    void ApplyColumn(const std::array<QComboBox*, UnitQuantityCount>& lists,
                     TUnitFactors& factors, TUnitNames& names, TUnitSelection& sel);

    std::array<QComboBox*, UnitQuantityCount> FInLists{};
    std::array<QComboBox*, UnitQuantityCount> FOutLists{};
};

// The one units dialog of the program; created by the application at start-up.
extern TUnitsDlg* UnitsDlg;
