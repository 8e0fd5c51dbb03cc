// proprange: the saturation temperatures over which the property fits of steam
// and the refrigerants hold.
//
// The fits are polynomials that extrapolate silently: below about 72 degC the
// steam vapour density goes negative, R-22 and R-410a vapour densities turn back
// up below about -15 degC, latent heats go negative above the critical region.
// A rating uses the fits only inside these ranges; a state outside them is held
// at the nearest bound for the properties and noted, and the rating reports it.
// The saturation temperatures come from pressure through fits that rise with the
// pressure everywhere, so a temperature inside a range is a pressure inside it.
#pragma once

#include <cstdint>

struct TSatRange {
    double Lo; // degC
    double Hi; // degC
};

// Range of the saturated-state fits of a fluid index (3 steam, 4..7 refrigerants);
// an unbounded range for any other index.
TSatRange SatTempRange(int32_t fluidIndex);

// The first saturation temperature outside its range since the last ClearSatRangeNote.
extern thread_local bool SatRangeExceeded;
extern thread_local double SatRangeTemp; // degC, as computed (before it was held)

void ClearSatRangeNote();

// T held inside the fluid's range; a T outside it (or not a number) is noted.
double HoldSatTemp(int32_t fluidIndex, double T);
