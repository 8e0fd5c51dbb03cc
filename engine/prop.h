// prop: thermophysical properties of steam, the four refrigerants, liquid water and dry air.
//
// Closed-form fits, almost all polynomials in one variable with one coefficient
// row per fluid. Pure functions: no state, no range checks; outside their range
// the fits extrapolate. Temperatures degC, pressures Pa, cp J/(kg K), k W/(m K),
// mu Pa s, nu m2/s, rho kg/m3, enthalpy kJ/kg.
#pragma once

#include "records.h"

// Saturated states of steam (fluid index 3) and the refrigerants (4..7). Each reads
// only the record's FluidIndex. The specific heats hold their temperature inside the
// span they were fitted over (they rise steeply towards the critical point).
double RefCpL(const TFluidRec& f, double T);
double RefCpV(const TFluidRec& f, double T);
// Enthalpy changes off saturation, kJ/kg, and their inverses. RefSuperheatDh: the
// vapour at the dew pressure of tDew heated from its dew point by `superheat` K.
// RefSubcoolDh: the liquid at the bubble pressure of tBubble cooled from its bubble
// point by `subcooling` K (the heat it gives up). RefSuperheatFor and RefSubcoolFor
// give the superheat or subcooling, K, that such a change of dh kJ/kg reaches. A
// negative span or change runs on at the saturated specific heat; finite for any
// finite argument; 0 for a fluid without a row.
double RefSuperheatDh(const TFluidRec& f, double tDew, double superheat);
double RefSuperheatFor(const TFluidRec& f, double tDew, double dh);
double RefSubcoolDh(const TFluidRec& f, double tBubble, double subcooling);
double RefSubcoolFor(const TFluidRec& f, double tBubble, double dh);
double RefKL(const TFluidRec& f, double T);
double RefKV(const TFluidRec& f, double T);
double RefMuL(const TFluidRec& f, double T);
double RefMuV(const TFluidRec& f, double T);
double RefRhoL(const TFluidRec& f, double T);
double RefRhoV(const TFluidRec& f, double T);
double RefNuL(const TFluidRec& f, double T);
double RefNuV(const TFluidRec& f, double T);
double RefHL(const TFluidRec& f, double T);
double RefHV(const TFluidRec& f, double T);
double RefHfg(const TFluidRec& f, double T);
// Latent heat at the pressure whose dew and bubble temperatures are given, kJ/kg:
// a blend's over its whole glide, taken at the middle of the glide; a pure
// fluid's at its saturation temperature (bubble).
double RefHfgBetween(const TFluidRec& f, double dew, double bubble);
// Saturation curve of a pure fluid (3, 4, 6). The refrigerants' temperature from
// pressure here and below solves the pressure fit (within 1e-3 K), so it rises with
// the pressure everywhere and stays finite at any pressure.
double RefPsat(const TFluidRec& f, double T);
double RefTsat(const TFluidRec& f, double P);
// Dew and bubble curves of the zeotropic blends (5, 7).
double RefPdew(const TFluidRec& f, double T);
double RefPbubble(const TFluidRec& f, double T);
double RefTdew(const TFluidRec& f, double P);
double RefTbubble(const TFluidRec& f, double P);

// Data items by fluid index; 0 for an index without a value.
double RefPcrit(int32_t fluidIndex);      // Pa
double RefGWP(int32_t fluidIndex);
double RefODP(int32_t fluidIndex);
double RefTcrit(int32_t fluidIndex);      // degC
double RefMolarMass(int32_t fluidIndex);  // kg/kmol

// Liquid water.
double WaterK(double T);
double WaterCp(double T);
double WaterNu(double T);
double WaterPsat(double T);
double WaterTsat(double P);
double WaterRho(double T);

// Dry air.
double AirK(double T);
double AirCp(double T);
double AirMu(double T);
double AirRho(double T, double P);
