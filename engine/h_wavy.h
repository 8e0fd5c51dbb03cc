// H_Wavy: Colburn j and Fanning f factors of the herringbone wavy fin (fin type code 2).
#pragma once

#include "records.h"

double HWavyJ(const TAirRec& air, const TCoilRec& coil);
double HWavyF(const TAirRec& air, const TCoilRec& coil);
