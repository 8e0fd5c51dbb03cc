// CoilRate: the rating iteration.
#pragma once

#include <stdexcept>

// A floating-point fault (division by zero, invalid operation, overflow) during a
// rating: the inputs describe no coil that can be evaluated.
class ECalcFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Rates the coil described by the input fields of CoilRec, AirRec and FluidRec.
// Returns 0 (rated, or circuiting not buildable: see CaseIsReal), -1 (steam mass
// flux too high), -3 / -4 (refrigerant mass flux too high / too low, ErrorCode set).
// Throws ECalcFault on a floating-point fault.
int RateCoil();
