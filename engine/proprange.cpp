#include "proprange.h"

#include <limits>

thread_local bool SatRangeExceeded = false;
thread_local double SatRangeTemp = 0;

TSatRange SatTempRange(int32_t fluidIndex)
{
    // Where every saturated-state fit of the fluid is positive, monotonic where it
    // should be, and well below the critical temperature; and where, measured
    // against the reference equations of state (IAPWS-95; R-22 Kamei, Beyerlein &
    // Jacobsen 1995; R-134a Tillner-Roth & Baehr 1994; the blends Lemmon 2003),
    // the saturation temperature from pressure holds to 0.5 K and the latent heat
    // to 2 %. Above these ends the latent heat drifts off (R-134a +3.2 % at
    // 70 degC) or falls steeply towards the critical point (R-410a at 72.5 degC),
    // and R-407c was measured to 60 degC. Below them the vapour densities of R-22
    // and R-410a turn back up.
    switch (fluidIndex) {
    case 3: return {80, 220};  // steam, 0.47 to 23 bar
    case 4: return {-15, 65};
    case 5: return {-30, 60};  // R-407c, bubble and dew points
    case 6: return {-30, 65};  // R-134a
    case 7: return {-15, 60};  // R-410a, bubble and dew points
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
