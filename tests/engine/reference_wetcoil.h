// The dry/wet construction of an evaporator coil whose refrigerant evaporates at
// one temperature, written out step by step from a rating's own records: the
// enthalpy-potential model of Threlkeld (1970) in the effectiveness form of Braun,
// Klein & Mitchell (1989), with the air the only stream that changes, so that
// every effectiveness is 1 - e^-NTU. Its resistances are the textbook ones, on the
// outside area: the air side 1/(eta_o h_o), the tube side Ao/(h_i Ai), the wall's
// conduction; the wet surface's with Threlkeld's wet fin efficiency at the slope of
// the saturated-air enthalpy at the refrigerant temperature and the condensate
// film's conduction, the chain from the refrigerant to the wet surface on the
// secant of that enthalpy between them (Threlkeld's b'_r). What the engine's
// evaporator is held to.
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

// Its slope at t over one kelvin centred there, J/(kg K).
inline double SaturatedAirSlope(double t) { return SaturatedAirEnthalpy(t + 0.5) - SaturatedAirEnthalpy(t - 0.5); }

// The temperature of saturated air of enthalpy h (J/kg dry air), between -50 degC
// and an upper bound above it, by bisection.
inline double SaturatedAirTemp(double h, double upper)
{
    double lo = -50, hi = upper;
    for (int i = 0; i < 100; ++i) {
        const double mid = (lo + hi) / 2;
        (SaturatedAirEnthalpy(mid) < h ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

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
    // Wet fins: the slope of the saturated-air enthalpy at the refrigerant.
    const double cs = SaturatedAirSlope(tRef);
    const double etaFinWet = FinEfficiencyFor(c, std::sqrt(2 * ho * cs / (cpa * c.FinK * c.FinThk)));
    const double etaWet = 1 - finShare * (1 - etaFinWet);
    // The chain from the refrigerant to the wet surface, K/W: on the secant of the
    // saturated-air enthalpy from the refrigerant to the wet part's mean surface,
    // which lies above the refrigerant by the wet duty times the chain's resistance
    // over the wet area; by successive substitution.
    const double chain = (ri + rw) / ao + a.WaterFilmThk / WaterK(a.SurfaceTemp) / ao;
    const double hx = 1000 * MoistAirEnthalpy(tx, a.InletHumRatio);
    const double qDry = ma * cpa * (tIn - tx);
    double slope = cs, qWet = 0;
    for (int i = 0; i < 200; ++i) {
        const double uaWet = 1 / (cpa / (etaWet * ho * ao) + slope * chain);
        qWet = (1 - std::exp(-(1 - fd) * uaWet / ma)) * ma * (hx - SaturatedAirEnthalpy(tRef));
        const double ts = tRef + qWet * chain / (1 - fd);
        slope = ts - tRef > 0.01 ? (SaturatedAirEnthalpy(ts) - SaturatedAirEnthalpy(tRef)) / (ts - tRef) : cs;
    }
    if (qDry + qWet <= allDry)
        return r; // the wet part gives less than it would dry
    // The air leaving the wet part, from its effective saturated surface state.
    const double ntuOut = etaWet * ho * (1 - fd) * ao / (ma * cpa);
    const double hOut = hx - qWet / ma;
    const double hsEff = hx - (hx - hOut) / (1 - std::exp(-ntuOut));
    const double tsEff = SaturatedAirTemp(hsEff, tx);
    const double tOut = tsEff + (tx - tsEff) * std::exp(-ntuOut);
    r.Total = qDry + qWet;
    r.Sensible = qDry + ma * cpa * (tx - tOut);
    r.WetShare = 1 - fd;
    return r;
}

// A coil marched cell by cell from a rating's own records, with none of the
// linearisations of the effectiveness method: at every cell the surface is found
// where the heat through the tube side, wall, collar (and, wet, the condensate
// film) meets the heat the air gives it, dry by its temperature, wet by its
// enthalpy potential (Lewis number 1) on Threlkeld's wet fins at the local slope
// of the saturated-air enthalpy; a cell is wet where its surface lies below the
// dew point of the air reaching it, and works dry where that gives more.
// Water (Rate): one row, the water, mixed in its tube, runs along the tubes and
// each slice of the face passes fresh air across its depth; three rows or more,
// counterflow, the water's leaving temperature found by shooting. A refrigerant
// at one temperature (AtOneTemperature): the air the only stream that changes.
// Resistances per outside area, as for the evaporator above; the tube side's
// coefficient the one the rating left.
class TMarchedCoil {
public:
    TMarchedCoil()
    {
        const TAirRec& a = AirRec;
        const TCoilRec& c = CoilRec;
        const double pi = 3.141592653589793;
        ho_ = a.OutsideHtc;
        ao_ = c.OutsideArea;
        finShare_ = c.FinSurfaceArea / ao_;
        cpa_ = a.MoistCp;
        const double tubesLength = c.Rows * c.TubesInFace * c.TubeLength;
        const double ai = pi * c.TubeID * tubesLength;
        const double perInside = 1 / FluidRec.InsideHtc + std::log(c.TubeOD / c.TubeID) * c.TubeID / (2 * c.TubeK)
                               + c.FinThk / c.FinK * c.TubeID / c.CollarDia;
        rChain_ = perInside * ao_ / ai;
        rFilm_ = a.WaterFilmThk / WaterK(a.SurfaceTemp);
        const double etaFin = FinEfficiencyFor(c, std::sqrt(2 * ho_ / (c.FinK * c.FinThk)));
        ro_ = 1 / ((1 - finShare_ * (1 - etaFin)) * ho_);
    }

    // The water coil in the records.
    TWetCoilDuty Rate() const
    {
        const TAirRec& a = AirRec;
        const double ma = a.MassFlow;
        const double cw = FluidRec.CapacityRate;
        const double twIn = FluidRec.InletTemp;
        const TAir in = Entering();
        double wetArea = 0;
        TAir out{};
        if (CoilRec.Rows == 1) {
            const int slices = 400, depth = 8;
            const double dA = ao_ / (slices * depth);
            double tw = twIn;
            for (int i = 0; i < slices; ++i) {
                TAir air = in;
                double q = 0;
                for (int j = 0; j < depth; ++j)
                    q += Cell(air, tw, dA, ma / slices, wetArea);
                tw += q / cw;
                out.h += air.h / slices;
                out.t += air.t / slices;
            }
        } else {
            const int cells = 400;
            const double dA = ao_ / cells;
            double lo = twIn, hi = a.InletDryBulb;
            for (int k = 0; k < 40; ++k) {
                const double twOut = (lo + hi) / 2;
                TAir air = in;
                double tw = twOut;
                wetArea = 0;
                for (int i = 0; i < cells; ++i)
                    tw -= Cell(air, tw, dA, ma, wetArea) / cw;
                (tw > twIn ? hi : lo) = twOut;
                out = air;
            }
        }
        return Duty(in, out, wetArea);
    }

    // The coil in the records with its tube side at tRef all through.
    TWetCoilDuty AtOneTemperature(double tRef) const
    {
        const int cells = 400;
        const double dA = ao_ / cells;
        const TAir in = Entering();
        TAir air = in;
        double wetArea = 0;
        for (int i = 0; i < cells; ++i)
            Cell(air, tRef, dA, AirRec.MassFlow, wetArea);
        return Duty(in, air, wetArea);
    }

private:
    struct TAir {
        double t; // dry bulb, degC
        double h; // enthalpy, J/kg dry air
    };

    static TAir Entering()
    {
        const TAirRec& a = AirRec;
        return {a.InletDryBulb, 1000 * MoistAirEnthalpy(a.InletDryBulb, a.InletHumRatio)};
    }

    TWetCoilDuty Duty(const TAir& in, const TAir& out, double wetArea) const
    {
        const double ma = AirRec.MassFlow;
        return {ma * (in.h - out.h), ma * cpa_ * (in.t - out.t), wetArea / ao_};
    }

    static double HumRatio(const TAir& air)
    {
        const double h0 = MoistAirEnthalpy(air.t, 0);
        return (air.h / 1000 - h0) / (MoistAirEnthalpy(air.t, 1) - h0);
    }

    // Wet surface efficiency, fins and bare tube, at the slope of the saturated-air
    // enthalpy at t.
    double WetEfficiency(double t) const
    {
        const double b = SaturatedAirSlope(t);
        const TCoilRec& c = CoilRec;
        const double etaFin = FinEfficiencyFor(c, std::sqrt(2 * ho_ * b / (cpa_ * c.FinK * c.FinThk)));
        return 1 - finShare_ * (1 - etaFin);
    }

    // Air of flow m (kg/s dry air) passing outside area dA with the tube side at tw
    // inside: the heat it gives, W, and the air it leaves as.
    double Cell(TAir& air, double tw, double dA, double m, double& wetArea) const
    {
        const double qDry = m * cpa_ * (air.t - tw) * -std::expm1(-dA / (m * cpa_ * (ro_ + rChain_)));
        const auto dry = [&] {
            air.t -= qDry / (m * cpa_);
            air.h -= qDry / m;
            return qDry;
        };
        const double surfaceDry = tw + rChain_ / (ro_ + rChain_) * (air.t - tw);
        if (surfaceDry >= DewPointFromHumRatio(HumRatio(air)))
            return dry();
        // The wet surface: the heat through the chain meets the enthalpy potential.
        const double rWet = rChain_ + rFilm_;
        double lo = tw, hi = air.t;
        for (int k = 0; k < 40; ++k) {
            const double ts = (lo + hi) / 2;
            const double through = (ts - tw) / rWet;
            const double given = (air.h - SaturatedAirEnthalpy(ts)) * WetEfficiency(ts) * ho_ / cpa_;
            (through > given ? hi : lo) = ts;
        }
        const double ts = (lo + hi) / 2;
        const double eta = WetEfficiency(ts);
        const double hw = SaturatedAirEnthalpy(tw);
        const double slope = ts - tw > 0.01 ? (SaturatedAirEnthalpy(ts) - hw) / (ts - tw) : SaturatedAirSlope(tw);
        const double resistance = cpa_ / (eta * ho_) + slope * rWet; // per outside area, m2 s/kg
        const double q = m * (air.h - hw) * -std::expm1(-dA / (m * resistance));
        // Where the fins, worked wholly wet, would give less than dry, most of each
        // fin is in fact dry: the cell works dry.
        if (q < qDry)
            return dry();
        wetArea += dA;
        air.h -= q / m;
        air.t = ts + (air.t - ts) * std::exp(-eta * ho_ * dA / (m * cpa_));
        // Air beyond saturation at its enthalpy leaves saturated.
        if (HumRatio(air) > SatHumRatio(air.t))
            air.t = SaturatedAirTemp(air.h, air.t);
        return q;
    }

    double ho_, ao_, finShare_, cpa_, rChain_, rFilm_, ro_;
};

} // namespace reference
