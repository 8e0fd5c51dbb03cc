// Q_Calc: one evaluation of the whole coil for the current guess of the leaving
// temperatures, its helpers, and the evaporator (wet-coil) model.
#pragma once

#include "records.h"

// One evaluation: saturation and surface temperatures, dry and wet areas, duties,
// new leaving temperatures (averaged with the old ones), latent load, apparatus
// dew point, wall and surface temperatures for the next evaluation and, on the
// final evaluation, the air pressure drop.
void CoilHeatTransfer(TFluidRec& fluid, TAirRec& air, TCoilRec& coil);
// Developed inner perimeter of a microfin tube, m.
double MicrofinPerimeter(const TCoilRec& coil);
// Capacity per face area and degree of log-mean difference, kBtu/(h ft2 F).
double FluidLMTD(const TFluidRec& fluid, const TAirRec& air, const TCoilRec& coil);
// Fluid-to-air resistance per inside area, m2 K/W; may change OutsideHtc and WetOutsideHtc.
double OverallResistance(const TFluidRec& fluid, TAirRec& air, const TCoilRec& coil);
// Effectiveness of the coil for its number of tube passes.
double RowEffectiveness(const TFluidRec& fluid, TAirRec& air, const TCoilRec& coil);
// The glide of an evaporator's refrigerant at one pressure: its bubble and dew
// temperatures, degC (a pure refrigerant's are both its saturation temperature),
// its latent heat there, kJ/kg (a blend's over the whole glide, at the middle of
// the glide, as the condensing side takes it), and how far the saturated liquid
// there lies below the refrigerant entering, kJ/kg: the latent heat of the vapour
// that enters (its quality at the inlet pressure) and the liquid's heat over the
// fall of the bubble temperature from the inlet pressure to this one (liquid
// whose pressure falls flashes: it evaporates in part on its own heat).
// Temperatures below the range of the property data are held at its lower bound.
struct TEvaporatingGlide {
    double Bubble;
    double Dew;
    double LatentHeat;
    double LiquidBelowInlet;
    // Temperature of the refrigerant at quality x on the glide.
    double TempAt(double x) const { return Bubble + x * (Dew - Bubble); }
    // What one kg takes up from entering to saturated vapour here, kJ/kg.
    double Evaporation() const { return LatentHeat - LiquidBelowInlet; }
    // The quality of the refrigerant here after it took up q kJ/kg.
    double QualityAfter(double q) const { return (q + LiquidBelowInlet) / LatentHeat; }
};
// The glide at pressure p, Pa; the refrigerant enters at its bubble point
// (fluid.InletTemp) at the inlet pressure with quality InletQuality.
TEvaporatingGlide EvaporatingGlideAt(const TFluidRec& fluid, double p);
// The same with the glide at the inlet pressure already taken.
TEvaporatingGlide EvaporatingGlideAt(const TFluidRec& fluid, double p, const TEvaporatingGlide& inlet);
// The glide where the rating ends the two-phase zone: the inlet pressure less that
// zone's drop (TwoPhaseDP).
TEvaporatingGlide EvaporatingGlide(const TFluidRec& fluid);
// Coefficient of the refrigerant evaporating in an evaporator's tubes, W/(m2 K):
// Shah's mean (boiling.h) over the qualities from the inlet's to xOut (1 where it
// leaves as vapour), at the rating's mass flux in its tube, with the heat flux of
// its two-phase length (the evaporation duty over the inside area of
// twoPhaseLength, m of each circuit), from the saturated liquid and vapour at the
// middle of the glide and the glide's latent heat. A microfin tube's is raised as
// its condensing side's (MicrofinHtcFactor).
double EvaporatingHtc(const TFluidRec& fluid, const TCoilRec& coil, const TEvaporatingGlide& glide, double xOut,
                      double twoPhaseLength);
// Evaporator: the refrigerant's leaving state at its outlet pressure
// (InletPressure - PressureDrop) for the load brought in, the zone lengths of one
// circuit where it leaves two-phase, flow errors; returns the apparent air-side
// coefficient, W/(m2 K). reportLeaving false leaves out the leaving wet bulb and
// relative humidity (and the apparatus dew point they may move), which only the
// final evaluation reports.
double WetCoilCalc(TFluidRec& fluid, TAirRec& air, TCoilRec& coil, bool reportLeaving = true);
// The same with the glide at the outlet pressure already taken.
double WetCoilCalc(TFluidRec& fluid, TAirRec& air, TCoilRec& coil, bool reportLeaving,
                   const TEvaporatingGlide& glide);
