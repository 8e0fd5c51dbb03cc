// CoilRate: the rating iteration.
#pragma once

#include <stdexcept>

// A floating-point fault (division by zero, invalid operation, overflow) during a
// rating: the inputs describe no coil that can be evaluated.
class ECalcFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A saturation temperature of the rating (at the inlet, or along the circuit as the
// pressure falls) outside the range over which the property fits of the fluid hold.
class EPropertyRange : public ECalcFault {
public:
    EPropertyRange(int fluidIndex, double temp, double lo, double hi)
        : ECalcFault("saturation temperature outside the range of the property data"),
          FluidIndex(fluidIndex), Temp(temp), Lo(lo), Hi(hi) {}
    int FluidIndex;
    double Temp; // degC, as computed
    double Lo;   // degC
    double Hi;   // degC
};

// Whether the last rating's iteration settled (its leaving air and fluid
// temperatures changed by less than the tolerance) before the final evaluation.
// False also when the rating ended before its passes (circuiting, mass flux).
extern thread_local bool RatingConverged;

// What the refrigerant's pressure drop does along an evaporator's circuit, after
// its rating (all zero for any other coil, and for a rating that ended before its
// passes).
struct TEvaporatorDrop {
    // The drop (FluidRec.PressureDrop) reaches the inlet pressure: no outlet
    // pressure is left, the circuits cannot carry that refrigerant flow, and the
    // rating's results do not stand.
    bool Overdrawn;
    // Fall of the saturation temperature (the dew temperature of a blend) from the
    // inlet pressure to the outlet pressure, K.
    double SatTempFall;
    // The outlet's saturation temperature lies below the range of the property
    // data: SatTempFall is then the fall to the lower bound of that range, the
    // least the drop takes off.
    bool FallBeyondData;
};
extern thread_local TEvaporatorDrop EvaporatorDrop;

// What the pressure drop of a condensing coil (condenser or steam coil) does to its
// condensing temperature, after its rating (all zero for any other coil, and for a
// rating that ended before its passes). The condensing temperature is the dew
// temperature of a blend (where it starts to condense), the saturation temperature
// of a pure fluid.
struct TCondenserDrop {
    // Condensing temperature at the inlet pressure and at the outlet pressure
    // (InletPressure - PressureDrop), degC.
    double SatTempIn;
    double SatTempOut;
    // SatTempIn - SatTempOut, K.
    double SatTempFall;
    // The fall is worth telling of (warning 110): more than 1 K, and more than
    // 5 % of what drives the coil, the condensing temperature at the inlet over
    // the entering air. A steam coil driven by 100 K shrugs off a fall that a
    // condenser driven by 15 K would feel. BelowAir, where it holds, says more.
    bool FallMatters;
    // The condensing temperature at the outlet is at or below the entering air:
    // past that point the fluid cannot give up heat to the air, and the rating's
    // results do not stand.
    bool BelowAir;
};
extern thread_local TCondenserDrop CondenserDrop;

// Rates the coil described by the input fields of CoilRec, AirRec and FluidRec.
// Returns 0 (rated, or circuiting not buildable: see CaseIsReal), -1 (steam mass
// flux too high), -3 / -4 (refrigerant mass flux too high / too low, ErrorCode set).
// Throws ECalcFault on a floating-point fault, EPropertyRange (an ECalcFault) when
// a saturation temperature leaves the range of the property fits. The refrigerant
// flow flags -3 / -4 that the zone models raise are judged on the final evaluation.
int RateCoil();
