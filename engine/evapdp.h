// evapdp: refrigerant pressure drop of a DX evaporator circuit.
#pragma once

#include "records.h"

// Frictional pressure gradient of two-phase flow at quality x, Pa/m, after
// Muller-Steinhagen and Heck (1986): lo and go are the gradients of the whole
// mass flux flowing as liquid and as vapour alone.
double MshGradient(double lo, double go, double x);

// Gradient of the whole mass flux g (kg/(m2 s)) flowing alone as one phase of
// density rho and viscosity mu in a tube of diameter d, Pa/m: Darcy factor
// 64/Re in laminar flow and Blasius 0.3164 Re^-0.25 above Re = 1187, where the two meet.
double SinglePhaseGradient(double g, double d, double rho, double mu);

// Pressure drop of one evaporator circuit, Pa: the two-phase zone (quality from
// InletQuality to OutletQuality over EvapTwoPhaseLength, per circuit), integrated
// over quality in closed form, plus the homogeneous acceleration of the
// evaporating flow, plus the superheated-vapour zone (EvapSuperheatLength) as
// vapour alone. Saturated properties at tm (degC); vapour properties of the
// superheat zone at tv. Return bends, headers and distributor are not included.
// twoPhase, when given, takes the drop of the two-phase zone alone (friction and
// acceleration): where the zone ends, the vapour's superheat zone begins.
double EvaporatorDP(const TFluidRec& fluid, const TCoilRec& coil, double tm, double tv, double* twoPhase = nullptr);
