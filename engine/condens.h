// Condens: tube side of a condensing coil (steam or refrigerant), zone by zone
// (desuperheating, condensing, subcooling), and its tube-side pressure drop.
#pragma once

#include "records.h"

// Working values shared by the routines of this module (one calculation at a time).
extern thread_local double CondQuality;       // vapour quality of the current condensing step
extern thread_local double CondLiquidRe;      // liquid Reynolds number G Di / muL(SatTemp)
extern thread_local double CondLiquidPr;      // liquid Prandtl number
extern thread_local double CondXtt;           // Lockhart-Martinelli parameter of the current step
extern thread_local double CondResistance;    // 1/U of the current step
extern thread_local double CondEffectiveness; // effectiveness of the last effectiveness routine
extern thread_local double DesuperheatHtc;    // coefficient of the desuperheating zone, 0 when absent
extern thread_local double SubcoolHtc;        // coefficient of the subcooling zone, 0 when absent
extern thread_local double SubcoolNtuTerm;    // exponent term t of the last CrossflowEffectiveness
extern thread_local int32_t SubcoolPass;      // pass counter of SubcoolingZone
extern thread_local double CondEndLatentHeat; // latent heat where the condensing zone ends, J/kg

// Clears the working values at the start of a rating, so that no value of an
// earlier rating (the subcooling term of the header losses above all) reaches this one.
void ResetCondenserState();

// Enhancement of a microfin tube's single-phase and evaporating coefficients over
// a smooth tube's: 1.3 x its inner perimeter over pi TubeID; 1 for a smooth tube.
double MicrofinHtcFactor(const TCoilRec& coil);
// Single-phase forced convection of a liquid or vapour in a tube, W/(m2 K): its
// conductivity k, the inside diameter Di, its Prandtl and Reynolds numbers and the
// property-ratio factor phi (taken twice).
double SinglePhaseHtc(double k, double Di, double Pr, double Re, double phi);
double HtcCorrection(const TFluidRec& fluid, const TCoilRec& coil);
double DpCorrection(const TFluidRec& fluid, const TCoilRec& coil);
double CondensingEffectiveness(const TFluidRec& fluid, const TAirRec& air, const TCoilRec& coil);
double CondensationHtc(const TFluidRec& fluid, const TAirRec& air, const TCoilRec& coil);
double MicrofinCondensationHtc(const TFluidRec& fluid, const TAirRec& air, const TCoilRec& coil);
double MixtureSpecVol(const TFluidRec& fluid, double x);
double AirLMTD(const TFluidRec& fluid, const TAirRec& air);
double SmithVoidFraction(const TFluidRec& fluid, double x, double T);
double VapourVelocityNumber(const TFluidRec& fluid, const TCoilRec& coil);
double TwoPhaseFriction(const TFluidRec& fluid, const TCoilRec& coil, double x);
void DesuperheatingZone(TFluidRec& fluid, TAirRec& air, TCoilRec& coil);
void CondensingZone(TFluidRec& fluid, TAirRec& air, TCoilRec& coil);
void SubcoolingZone(TFluidRec& fluid, TAirRec& air, TCoilRec& coil);
// Leaves the smaller capacity rate of the zone in *cmin when given.
double CrossflowEffectiveness(const TFluidRec& fluid, const TAirRec& air, const TCoilRec& coil,
                              double UA, double* cmin = nullptr);
// Duty of a desuperheating zone that needs more than the whole circuit: what the
// vapour gives up over the circuit, by the zone's own log-mean model.
double DesuperheatDutyOverCircuit(const TFluidRec& fluid, const TAirRec& air, const TCoilRec& coil);
// Holds the zone duties to what the air can take (see the routine).
void BoundZoneDuties(TFluidRec& fluid, const TAirRec& air);
// Leaving temperature (SubcoolOutTemp and OutletTemp) for the zone duties that
// BoundZoneDuties kept, given the subcooling duty and leaving quality before it:
// the liquid cooled by the subcooling duty kept, the saturation temperature of a
// leaving quality that rose, or the vapour's temperature when nothing condenses.
void LeavingTempOfKeptDuties(TFluidRec& fluid, double subcoolDuty, double outletQuality);
// The fluid never leaves colder than the air entering the coil: vapour gives up
// at most what cools it to the air, a blend leaving inside its glide stops
// condensing where its glide temperature meets the air, and a fluid whose
// saturation temperature fell below the air (by its pressure drop) is held at the
// air's temperature.
void LeaveNoColderThanAir(TFluidRec& fluid, const TAirRec& air);
void CondenserRating(TFluidRec& fluid, TAirRec& air, TCoilRec& coil);

// Saturation temperatures of a condensing fluid at pressure p, Pa (pure fluid,
// and the dew and bubble temperatures of a blend), held inside the range of the
// property fits: a temperature outside it, or a pressure at or below zero (a
// pressure drop that took the whole inlet pressure), is held at the nearest bound
// and noted for the rating (HoldSatTemp).
double CondensingTsat(const TFluidRec& fluid, double p);
double CondensingTdew(const TFluidRec& fluid, double p);
double CondensingTbubble(const TFluidRec& fluid, double p);

double VapourZoneDP(const TFluidRec& fluid, const TCoilRec& coil, double T);
double LiquidZoneDP(const TFluidRec& fluid, const TCoilRec& coil, double T);
double CondenserDP(const TFluidRec& fluid, const TCoilRec& coil);
