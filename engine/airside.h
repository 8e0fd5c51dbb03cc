// Airside: fin efficiency, air velocities and Reynolds numbers, the outside
// heat-transfer coefficient and the air-side pressure drop of one coil evaluation.
#pragma once

#include "records.h"

// Fin parameter m, fin efficiency, velocities, Reynolds numbers, Sigma, mass
// velocity, condensate film Reynolds number, the fin surface's j (and f on the
// final evaluation) and OutsideHtc. The fluid record is not used.
void AirSideSetup(const TFluidRec& fluid, TAirRec& air, TCoilRec& coil);
// Fin efficiency of Schmidt's equivalent circular fin with the fin parameter m of
// the current AirSideSetup.
double FinEfficiency(const TAirRec& air, const TCoilRec& coil);
// The same fin's efficiency for a given fin parameter m, 1/m.
double FinEfficiencyFor(const TCoilRec& coil, double m);
// The fin surface's Colburn j factor (every evaluation) and Fanning friction
// factor (final evaluation) for fin type code finCode. The one place where the
// correlation of each fin type is chosen.
void FinSurfaceCorrelation(TAirRec& air, const TCoilRec& coil, int finCode);
// Air-side pressure drop of the final evaluation: WetFrictionF, WetPressureDrop, PressureDrop.
void AirPressureDrop(const TFluidRec& fluid, TAirRec& air, const TCoilRec& coil);
