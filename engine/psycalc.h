// PsyCalc: moist-air states after the inch-pound equations of the ASHRAE Handbook
// of Fundamentals (saturation pressure after Hyland and Wexler).
//
// SI at the interface: degC, Pa, humidity ratio W in kg water per kg dry air,
// relative humidity as a fraction, enthalpy kJ/kg dry air, volume m3/kg dry air.
// The total pressure of every routine is the barometric pressure at the site
// altitude set by SetAltitude (module state, 0 m at start).
#pragma once

void SetAltitude(double z);
double SiteAltitude();
// Saturation pressure of water vapour at t_F degF, Pa (over ice below 32 degF).
double Pws(double tF);
double AltitudePressure(double z);
double HumRatioFromWetBulb(double t, double tw);
double RelHumFromWetBulb(double t, double tw);
double WetBulbFromHumRatio(double t, double W);
double RelHumFromHumRatio(double t, double W);
double HumRatioFromRelHum(double t, double phi);
double SatHumRatio(double t);
// Enthalpy on the inch-pound datum (dry air at 0 degF, liquid water at 32 degF),
// in kJ/kg: what the coil model takes its enthalpy differences from.
double MoistAirEnthalpy(double t, double W);
// Enthalpy on the SI datum (dry air and liquid water at 0 degC), kJ/kg dry air:
// the value SI charts and tables show.
double MoistAirEnthalpySI(double t, double W);
double MoistAirVolume(double t, double W);
double DewPointFromHumRatio(double W);
// Apparatus dew point of the coil line (t1, W1) -> (t2, W2); -100 when none is found.
double ApparatusDewPoint(double t1, double W1, double t2, double W2);
double BypassFactor(double t1, double W1, double t2, double W2, double tf, double s);
