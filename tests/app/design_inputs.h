// The four sample coils of the engine benchmark typed into a design project's
// window (12 tubes of 12.7 mm in face on 25.4 x 22 mm, herringbone wavy fins of
// 0.1143 mm aluminium, copper tubes, 3000 m3/h of air), each with a leaving air
// target that many combinations can reach, and the design lists ticked.
#pragma once

#include "MainUnit.h"
#include "ThreadUnit.h"
#include "rating_inputs.h"
#include "widgets/controls.h"

#include <QEventLoop>
#include <QList>
#include <QTimer>
#include <QStringList>

namespace design {

enum TSampleCoil { scChilledWater, scHotWater, scR410aEvaporator, scR22Condenser };
constexpr const char* SampleCoilNames[] = {"chilled water", "hot water", "R-410a evaporator", "R-22 condenser"};

// The window's inputs (SI input units) for one of the sample coils; the
// criterion is the leaving air temperature, the allowed pressure drops are wide.
inline void TypeSampleCoil(TMainForm& form, TSampleCoil coil)
{
    using rating::Type;
    using rating::TypeCombo;
    Type(form.AirFlowRate, "3000");
    Type(form.Altitude, "0");
    Type(form.DesTubeInFace, "12");
    Type(form.DesUserCircuting, "1");
    Type(form.TubePt, "25.4");
    Type(form.TubePl, "22");
    Type(form.HWavyHeight, "1");
    Type(form.HWavyLength, "5");
    TypeCombo(form.TubeDia, "12.7");
    TypeCombo(form.TubeThk, "0.508");
    TypeCombo(form.DesFinThk, "0.1143");
    SetComboIndex(form.TubeExpansion, 1);
    SetComboIndex(form.TubeMaterial, 1);
    SetComboIndex(form.DesFinMaterial, 0);
    Type(form.AirAllowPD, "100000");
    Type(form.FluidAllowPD, "100000000");
    form.CriteriaTAir->setChecked(true);
    switch (coil) {
    case scChilledWater:
        rating::SetProcess(form, 0, 0);
        Type(form.TDryAir, "26.7");
        Type(form.TWetAir, "19.4");
        Type(form.TWater, "7");
        Type(form.WaterFlowRate, "1");
        Type(form.DesTAir, "15");
        break;
    case scHotWater:
        rating::SetProcess(form, 1, 0);
        Type(form.TDryAir, "15");
        Type(form.TWetAir, "10");
        Type(form.TWater, "80");
        Type(form.WaterFlowRate, "0.5");
        Type(form.DesTAir, "50");
        break;
    case scR410aEvaporator:
        rating::SetProcess(form, 0, 1);
        SetComboIndex(form.Refrigerant, 3);
        Type(form.TDryAir, "26.7");
        Type(form.TWetAir, "19.4");
        Type(form.PRefrigerant, "1000000");
        Type(form.InletQuality, "20");
        Type(form.RefrigerantFlowRate, "0.08");
        Type(form.TRefrigerant, "10");
        Type(form.DesTAir, "16");
        break;
    case scR22Condenser:
        rating::SetProcess(form, 1, 2);
        SetComboIndex(form.Refrigerant, 0);
        Type(form.TDryAir, "30");
        Type(form.TWetAir, "22");
        Type(form.PRefrigerant, "1700000");
        Type(form.TRefrigerant, "75");
        Type(form.RefrigerantFlowRate, "0.03");
        Type(form.InletQuality, "0");
        Type(form.DesTAir, "36");
        break;
    }
}

// Every item of the four design lists ticked: 5 x 10 x 9 x 8 = 3600 cases.
inline void TickAll(TMainForm& form)
{
    for (TCheckListBox* list : {form.FinTypeList, form.FinPerList, form.CircutingList, form.RowNoList})
        list->SetAllChecked(true);
}

// Runs the message loop until the design search has ended (or timeoutMs has passed).
inline void WaitForSearchEnd(int timeoutMs = 120000)
{
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop] {
        if (!DesignThread)
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    poll.start();
    loop.exec();
}

} // namespace design
