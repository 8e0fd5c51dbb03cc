// HeaderCalc: standard tube sizes and the inlet and outlet header diameters.
#pragma once

#include "records.h"

// Inner diameter of standard size i (0..16), m.
double TubeInnerDia(int i);
// D: a required inner diameter, m. Replaces D by the chosen size's inner
// diameter and returns that size's outer diameter, m.
double NearestPipeSize(double& D);
// Writes coil.InletHeaderDia and coil.OutletHeaderDia; the air record is not used.
void HeaderSizing(const TFluidRec& fluid, const TAirRec& air, TCoilRec& coil);
