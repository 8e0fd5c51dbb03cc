// TubeSide: single-phase water in the tubes: the inside heat-transfer coefficient
// and the pressure drop along a circuit.
#pragma once

#include "records.h"

// Mean Nusselt number of a round tube at constant wall temperature over a length
// with thermal entry, after Gnielinski (VDI Heat Atlas 2013, chapter G1): laminar
// below Re 2300, turbulent from 10^4, the intermittency blend between. dOverL is
// the inside diameter over the heated length.
double TubeNusselt(double re, double pr, double dOverL);
// Darcy friction factor of a round tube in every flow regime after Churchill (1977);
// relRoughness is the wall roughness over the inside diameter.
double ChurchillFriction(double re, double relRoughness);
// Loss coefficient of one 180-degree return bend of bend radius over inside
// diameter rOverD, with the tube's Darcy friction factor fD.
double ReturnBendLoss(double rOverD, double fD);

// Inside coefficient of water, W/(m2 K), at the water's mean temperature and
// velocity, the thermal entry taken over one tube pass.
double WaterInsideHtc(const TFluidRec& fluid, const TCoilRec& coil);
// Pressure drop of the water along one circuit, Pa: its straight tubes and its
// return bends, at the mean temperature and velocity.
double WaterPressureDrop(const TFluidRec& fluid, const TCoilRec& coil);
