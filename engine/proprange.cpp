#include "proprange.h"

#include <limits>

thread_local bool SatRangeExceeded = false;
thread_local double SatRangeTemp = 0;

TSatRange SatTempRange(int32_t fluidIndex)
{
    // Where every saturated-state fit of the fluid is positive, monotonic where it
    // should be, and well below the critical temperature.
    switch (fluidIndex) {
    case 3: return {80, 220};  // steam, 0.47 to 23 bar
    case 4: return {-15, 65};
    case 5: return {-30, 65};  // R-407c
    case 6: return {-30, 80};  // R-134a
    case 7: return {-15, 60};  // R-410a
    default: {
        const double inf = std::numeric_limits<double>::infinity();
        return {-inf, inf};
    }
    }
}

void ClearSatRangeNote()
{
    SatRangeExceeded = false;
    SatRangeTemp = 0;
}

double HoldSatTemp(int32_t fluidIndex, double T)
{
    const TSatRange r = SatTempRange(fluidIndex);
    if (T >= r.Lo && T <= r.Hi)
        return T;
    if (!SatRangeExceeded) {
        SatRangeExceeded = true;
        SatRangeTemp = T;
    }
    return T > r.Hi ? r.Hi : r.Lo; // a NaN is held at the lower bound
}
