// H_Wavy: Colburn j and Fanning f factors of the herringbone wavy fin (fin type code 2).
#pragma once

#include "records.h"

// Sets ColburnJ from HWavyJ and, on the final evaluation, FrictionF from HWavyF.
void HWavyCorrelation(TAirRec& air, const TCoilRec& coil);
double HWavyJ(const TAirRec& air, const TCoilRec& coil);
double HWavyF(const TAirRec& air, const TCoilRec& coil);
