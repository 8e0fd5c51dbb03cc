// Test helpers: the main window's inputs typed in through its named controls.
// TypeDefaultProject gives the default new rating project, an R-134a condenser
// (25/17 degC air at 3000 m3/h, 0.1 kg/s refrigerant at 1.1 MPa, 4 rows of 12
// tubes of 12.7 mm, herringbone wavy fins 551 per metre); SetProcess chooses
// another process as the user would.
#pragma once

#include "MainUnit.h"
#include "NumEdit.h"
#include "UnitsUnit.h"
#include "records.h"
#include "widgets/controls.h"
#include "widgets/conventions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

namespace rating {

// The unit dialog of the program, created once; SI units applied.
inline void ApplySIUnits()
{
    if (!UnitsDlg)
        UnitsDlg = new TUnitsDlg;
    UnitsDlg->SIBtnClick();
    UnitsDlg->OKBtnClick();
}

inline void ApplyEnglishUnits()
{
    UnitsDlg->EnglishBtnClick();
    UnitsDlg->OKBtnClick();
}

inline void Type(QLineEdit* edit, const char* text)
{
    edit->setText(QString::fromUtf8(text));
}

inline void TypeCombo(QComboBox* combo, const char* text)
{
    combo->setEditText(QString::fromUtf8(text));
}

// Air side and tube side as the user chooses them: 0 cooling / 1 heating; the
// tube-side position among the process's items. The process globals end as the
// choice gives them, whether or not the process handlers are connected.
inline void SetProcess(TMainForm& form, int airSide, int tubeSide)
{
    form.AirSideProcess->SetItemIndex(airSide);
    const QStringList items = airSide == 1 ? QStringList{"Hot Water", "Steam", "Condenser"}
                                           : QStringList{"Chilled Water", "DX Evaporator"};
    if (form.TubeSideProcess->Items() != items)
        form.TubeSideProcess->SetItems(items);
    form.TubeSideProcess->SetItemIndex(tubeSide);
    HeatingMode = static_cast<uint8_t>(airSide);
    FluidKind = tubeSide == 0 ? 0 : (tubeSide == 1 && airSide == 1 ? 1 : 2);
}

// The default new rating project in SI input units: an R-134a condenser.
inline void TypeDefaultProject(TMainForm& form)
{
    ProjectRec.ProjectMode = 0;
    SetProcess(form, 1, 2);
    Type(form.TDryAir, "25");
    Type(form.TWetAir, "17");
    Type(form.AirFlowRate, "3000");
    Type(form.Altitude, "0");
    Type(form.TWater, "30");
    Type(form.WaterFlowRate, "1");
    Type(form.TSteam, "100");
    Type(form.SteamFlowRate, "1");
    Type(form.PSteam, "1300000");
    Type(form.TRefrigerant, "30");
    Type(form.RefrigerantFlowRate, "0.1");
    Type(form.PRefrigerant, "1100000");
    Type(form.InletQuality, "0");
    Type(form.TubeInFace, "12");
    Type(form.LCoil, "1");
    Type(form.TubePt, "25.4");
    Type(form.TubePl, "22");
    Type(form.HWavyHeight, "1");
    Type(form.HWavyLength, "5");
    Type(form.SWavyLength, "5");
    Type(form.SWavyHeight, "1");
    Type(form.LouverPitch, "2");
    Type(form.LouverHeight, "1");
    Type(form.LouverNo, "3");
    Type(form.CLouverPitch, "2");
    Type(form.CLouverHeight, "1");
    Type(form.CLouverNo, "3");
    Type(form.CLouverAngle, "20");
    Type(form.SlitLength, "10");
    Type(form.SlitWidth, "2");
    Type(form.SlitHeight, "1");
    Type(form.SlitNo, "4");
    Type(form.SSlitNo, "4");
    Type(form.SSlitLength, "10");
    Type(form.SSlitWidth, "2");
    Type(form.SSlitHeight, "2");
    Type(form.InletDia, "75");
    Type(form.OutletDia, "75");
    Type(form.UserCircuting, "1");
    Type(form.DesTubeInFace, "12");
    Type(form.MicrofinNo, "60");
    Type(form.MicrofinHeight, "0.2");
    Type(form.MicrofinTwistAngle, "18");
    Type(form.MicrofinAngle, "40");
    SetComboIndex(form.Refrigerant, 2);
    SetComboIndex(form.RowNumber, 3);
    SetComboIndex(form.Circuting, 2);
    SetComboIndex(form.TubeArrangement, 0);
    SetComboIndex(form.TubeMaterial, 1);
    SetComboIndex(form.TubeInsideTech, 0);
    SetComboIndex(form.TubeExpansion, 0);
    SetComboIndex(form.FinType, 1);
    SetComboIndex(form.FinMaterial, 0);
    SetComboIndex(form.DesFinMaterial, 0);
    TypeCombo(form.TubeDia, "12.7");
    TypeCombo(form.TubeThk, "0.508");
    TypeCombo(form.FinThk, "0.1143");
    TypeCombo(form.DesFinThk, "0.1143");
    TypeCombo(form.FinPerInch, "551");
}

} // namespace rating
