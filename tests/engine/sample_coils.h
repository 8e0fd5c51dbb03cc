// Four fixed coils filled into the calculation records as the window would fill
// them: a 4-row chilled-water cooling coil, a hot-water heating coil, an R-410a
// DX evaporator (or the same coil evaporating another refrigerant) and an R-22
// condenser, all with herringbone wavy fins.
#pragma once

#include "psycalc.h"
#include "records.h"

namespace samples {

// Whether a fill starts from cleared records, as for a new project, or writes its
// inputs over whatever the last rating left, as the window does for every run.
inline bool ClearBeforeFill = true;

// 12 tubes of 12.7 mm in face on 25.4 x 22 mm pitches, 4 rows, 1 m long,
// 14 fins per inch of 0.1143 mm aluminium, copper tubes, one tube in face per circuit.
inline void CommonGeometry()
{
    if (ClearBeforeFill)
        ClearCalcRecords();
    CoilRec.TubeLength = 1.0;
    CoilRec.TubeOD = 0.0127;
    CoilRec.TubeThk = 0.000508;
    CoilRec.TransPitch = 0.0254;
    CoilRec.LongPitch = 0.022;
    CoilRec.WaveHeight = 0.001;
    CoilRec.WaveLength = 0.005;
    CoilRec.TubesInFace = 12;
    CoilRec.Rows = 4;
    CoilRec.FinType = 2;
    CoilRec.Arrangement = 1;
    CoilRec.FinThk = 0.0001143;
    CoilRec.FaceTubesPerCircuit = 1;
    CoilRec.FinsPerInch = 14;
    CoilRec.InletHeaderDia = 0.0413;
    CoilRec.OutletHeaderDia = 0.0413;
    CoilRec.FinMaterial = 1;
    CoilRec.TubeMaterial = 2;
    CoilRec.InsideTech = 0;
    AirRec.Altitude = 0;
    AirRec.VolumeFlowCfm = 3000 * 0.58857459; // 3000 m3/h
    AirRec.Tolerance = 0.001;
    AirRec.DesignRun = 0;
    SetAltitude(0);
    ErrorCode = NoError;
}

inline void ChilledWater()
{
    CommonGeometry();
    AirRec.InletDryBulb = 26.7;
    AirRec.InletWetBulb = 19.4;
    FluidRec.FluidIndex = 1;
    FluidRec.InletTemp = 7;
    FluidRec.MassFlow = 1.0;
    FluidKind = 0;
    HeatingMode = 0;
}

inline void HotWater()
{
    CommonGeometry();
    AirRec.InletDryBulb = 15;
    AirRec.InletWetBulb = 10;
    FluidRec.FluidIndex = 1;
    FluidRec.InletTemp = 80;
    FluidRec.MassFlow = 0.5;
    FluidKind = 0;
    HeatingMode = 1;
}

inline void R410aEvaporator()
{
    CommonGeometry();
    CoilRec.FaceTubesPerCircuit = 2; // "Half": 6 circuits
    AirRec.InletDryBulb = 26.7;
    AirRec.InletWetBulb = 19.4;
    FluidRec.FluidIndex = 7;
    FluidRec.InletPressure = 1.0e6;
    FluidRec.InletQuality = 0.2;
    FluidRec.MassFlow = 0.08;
    FluidKind = 2;
    HeatingMode = 0;
}

// The R-410a evaporator's coil evaporating another refrigerant entering at
// quality 0.2: its fluid index, inlet pressure (Pa), tubes in face per circuit
// (1 "Full": 12 circuits, 2 "Half": 6, 4 "Quarter": 3) and mass flow (kg/s).
inline void Evaporator(int fluidIndex, double pressure, double faceTubesPerCircuit, double massFlow)
{
    R410aEvaporator();
    CoilRec.FaceTubesPerCircuit = faceTubesPerCircuit;
    FluidRec.FluidIndex = fluidIndex;
    FluidRec.InletPressure = pressure;
    FluidRec.MassFlow = massFlow;
}

inline void R22Condenser()
{
    CommonGeometry();
    CoilRec.FaceTubesPerCircuit = 2; // "Half": 6 circuits
    AirRec.InletDryBulb = 30;
    AirRec.InletWetBulb = 22;
    FluidRec.FluidIndex = 4;
    FluidRec.InletPressure = 1.9e6; // saturated at about 49 degC
    FluidRec.InletTemp = 75;
    FluidRec.InletQuality = 0;
    FluidRec.MassFlow = 0.05;
    FluidKind = 2;
    HeatingMode = 1;
}

} // namespace samples
