// Boiling: the coefficient of a refrigerant evaporating in a horizontal tube.
#pragma once

// The saturated liquid and vapour of the boiling refrigerant.
struct TBoilingFluid {
    double RhoL; // liquid density, kg/m3
    double RhoV; // vapour density, kg/m3
    double MuL;  // liquid viscosity, Pa s
    double KL;   // liquid conductivity, W/(m K)
    double CpL;  // liquid specific heat, J/(kg K)
    double Hfg;  // latent heat, J/kg
};

// Local coefficient of flow boiling at vapour quality x in a horizontal tube,
// W/(m2 K), after Shah (1982), ASHRAE Transactions 88(1), 185-196: the chart
// correlation in its equation form, with the stratified-flow correction of a
// horizontal tube below a liquid Froude number of 0.04. g mass flux, kg/(m2 s);
// d inside diameter, m; q heat flux at the inside wall, W/m2 (none taken below 0).
// Saturated liquid alone (x = 0) boils by nucleation; x = 1 has no liquid left
// and gives 0.
double ShahLocalHtc(const TBoilingFluid& p, double g, double d, double q, double x);

// Mean of ShahLocalHtc over an evaporating length whose quality rises from xIn to
// xOut, W/(m2 K): ten midpoints of the range, the range ended at 0.99 (the liquid
// part of the flow, and with it the coefficient, vanishes at 1); within 0.5 % of
// a fine integration. A range of no width (xOut <= xIn, or xIn at 0.99 or above)
// gives the local coefficient at its start.
double ShahMeanHtc(const TBoilingFluid& p, double g, double d, double q, double xIn, double xOut);
