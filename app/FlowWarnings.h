// Texts of the rating run about the tube-side fluid that need the rated coil's
// records to say why they stand: the cause of the flow warnings 103 and 104
// (of the refrigerant, or of the steam and its condensate in a steam coil), and
// the note on a condensing fluid typed in below its saturation temperature.
// Values are written in the output units in force.
#pragma once

#include <QString>

// The fluid that the first sentence of warnings 103 and 104 names: "Steam" for
// a steam coil, "Refrigerant" otherwise.
QString FlowWarningFluid();

// The sentence that follows the first sentence of warning 103 or 104 (ErrorCode
// -3 or -4): what the rated coil shows, with its value. result is what RateCoil
// returned; empty when ErrorCode holds neither code.
QString RefrigerantFlowCause(int result);

// Warning 109 when a steam or refrigerant side that condenses was typed in below
// its saturation temperature at the inlet pressure (the rating then takes it in
// as saturated vapour); empty otherwise. typedInletTemp is the inlet temperature
// as copied from the window, before RateCoil raised it.
QString InletBelowSaturationWarning(int result, double typedInletTemp);
