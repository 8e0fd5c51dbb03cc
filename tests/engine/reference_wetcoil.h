// The dry/wet construction of an evaporator coil whose refrigerant evaporates at
// one temperature, written out step by step from a rating's own records: the
// enthalpy-potential model of Threlkeld (1970) in the effectiveness form of Braun,
// Klein & Mitchell (1989), with the air the only stream that changes, so that
// every effectiveness is 1 - e^-NTU. Its resistances are the textbook ones, on the
// outside area: the air side 1/(eta_o h_o), the tube side Ao/(h_i Ai), the wall's
// conduction; the wet surface's with Threlkeld's wet fin efficiency at the slope of
// the saturated-air enthalpy at the refrigerant temperature and the condensate
// film's conduction. What the engine's evaporator is held to.
#pragma once

#include "airside.h"
#include "prop.h"
#include "psycalc.h"
#include "records.h"

#include <algorithm>
#include <cmath>

namespace reference {

struct TWetCoilDuty {
    double Total;    // W
    double Sensible; // W
    double WetShare; // wet surface over the whole
};

// Saturated-air enthalpy at t, J/kg dry air.
inline double SaturatedAirEnthalpy(double t) { return 1000 * MoistAirEnthalpy(t, SatHumRatio(t)); }

// The coil in the records, with its refrigerant evaporating at tRef over all its
// circuits, cooling its entering air: from its outside coefficient, boiling
// coefficient, areas, wall and fins, air flow, humid specific heat and condensate
// film as the rating left them.
inline TWetCoilDuty EvaporatorAtOneTemperature(double tRef)
{
    const TAirRec& a = AirRec;
    const TCoilRec& c = CoilRec;
    const double ho = a.OutsideHtc;
    const double ao = c.OutsideArea;
    const double finShare = c.FinSurfaceArea / ao;
    const double pi = 3.141592653589793;
    const double tubesLength = c.Rows * c.TubesInFace * c.TubeLength;
    const double ai = pi * c.TubeID * tubesLength;
    const double cpa = a.MoistCp;
    const double ma = a.MassFlow;

    // Dry surface, per outside area, m2 K/W.
    const double etaFin = FinEfficiencyFor(c, std::sqrt(2 * ho / (c.FinK * c.FinThk)));
    const double ro = 1 / ((1 - finShare * (1 - etaFin)) * ho);
    const double ri = ao / (FluidRec.InsideHtc * ai);
    const double rw = ao * std::log(c.TubeOD / c.TubeID) / (2 * pi * c.TubeK * tubesLength);
    const double ua = ao / (ro + ri + rw);
    const double ntu = ua / (ma * cpa);
    const double s = (ri + rw) / (ro + ri + rw);

    const double tIn = a.InletDryBulb;
    const double tDp = a.InletDewPoint;
    TWetCoilDuty r{};
    const double allDry = ma * cpa * (tIn - tRef) * (1 - std::exp(-ntu));
    r.Total = r.Sensible = allDry;
    const double tOutDry = tIn - allDry / (ma * cpa);
    if (tRef + s * (tOutDry - tRef) >= tDp)
        return r; // all dry
    double tx = tIn;
    double fd = 0;
    if (tRef + s * (tIn - tRef) > tDp) {
        tx = tRef + (tDp - tRef) / s;
        fd = -std::log(1 - (tIn - tx) / (tIn - tRef)) / ntu;
    }
    // Wet surface: the slope of the saturated-air enthalpy at the refrigerant.
    const double cs = (SaturatedAirEnthalpy(tRef + 0.5) - SaturatedAirEnthalpy(tRef - 0.5)) / 1.0;
    const double etaFinWet = FinEfficiencyFor(c, std::sqrt(2 * ho * cs / (cpa * c.FinK * c.FinThk)));
    const double etaWet = 1 - finShare * (1 - etaFinWet);
    const double film = a.WaterFilmThk / WaterK(a.SurfaceTemp) / ao;
    const double uaWet = 1 / (cpa / (etaWet * ho * ao) + cs * ((ri + rw) / ao + film));
    const double hx = 1000 * MoistAirEnthalpy(tx, a.InletHumRatio);
    const double qDry = ma * cpa * (tIn - tx);
    const double qWet = (1 - std::exp(-(1 - fd) * uaWet / ma)) * ma * (hx - SaturatedAirEnthalpy(tRef));
    if (qDry + qWet <= allDry)
        return r; // the wet part gives less than it would dry
    // The air leaving the wet part, from its effective saturated surface state.
    const double ntuOut = etaWet * ho * (1 - fd) * ao / (ma * cpa);
    const double hOut = hx - qWet / ma;
    const double hsEff = hx - (hx - hOut) / (1 - std::exp(-ntuOut));
    double lo = -50, hi = tx; // the saturated air of enthalpy hsEff, by bisection
    for (int i = 0; i < 100; ++i) {
        const double mid = (lo + hi) / 2;
        (SaturatedAirEnthalpy(mid) < hsEff ? lo : hi) = mid;
    }
    const double tsEff = (lo + hi) / 2;
    const double tOut = tsEff + (tx - tsEff) * std::exp(-ntuOut);
    r.Total = qDry + qWet;
    r.Sensible = qDry + ma * cpa * (tx - tOut);
    r.WetShare = 1 - fd;
    return r;
}

} // namespace reference
