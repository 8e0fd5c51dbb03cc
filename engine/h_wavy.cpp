// H_Wavy: Colburn j and Fanning f factors of the herringbone wavy fin.
//
// Power-law fits in the collar-diameter Reynolds number and the fin geometry
// (after Wang, Jang and Chiou, herringbone wavy fin-and-tube surfaces), as
// published, outside the geometry and Reynolds range of the fits too: the rating
// takes j held to physical trends by finenvelope.
#include "h_wavy.h"

#include "finsurface.h"

#include <cmath>
#include <limits>

namespace {

// The geometry factors of the j fit, with the ratios they were taken at: a
// rating's evaluations (and a design search's ratings of one geometry) ask for
// the same ratios again and again. Per thread, like all engine state.
struct TWavyGeometryTerms {
    double ratio[4];
    double term[4];
};
constexpr double NoRatio = std::numeric_limits<double>::quiet_NaN(); // never equal to a ratio
thread_local TWavyGeometryTerms WavyTerms = {{NoRatio, NoRatio, NoRatio, NoRatio}, {0, 0, 0, 0}};

const TWavyGeometryTerms& GeometryTerms(double pitchRatio, double spacingRatio, double waveRatio, double heightRatio)
{
    TWavyGeometryTerms& t = WavyTerms;
    if (!(t.ratio[0] == pitchRatio && t.ratio[1] == spacingRatio && t.ratio[2] == waveRatio
          && t.ratio[3] == heightRatio)) {
        t.ratio[0] = pitchRatio;
        t.ratio[1] = spacingRatio;
        t.ratio[2] = waveRatio;
        t.ratio[3] = heightRatio;
        t.term[0] = std::pow(pitchRatio, -0.272);
        t.term[1] = std::pow(spacingRatio, -0.205);
        t.term[2] = std::pow(waveRatio, -0.558);
        t.term[3] = std::pow(heightRatio, -0.133);
        // A term that is not finite raised a floating-point fault that each
        // rating must see for itself: such terms are taken afresh every time.
        if (!(std::isfinite(t.term[0]) && std::isfinite(t.term[1]) && std::isfinite(t.term[2])
              && std::isfinite(t.term[3])))
            t.ratio[0] = NoRatio;
    }
    return t;
}

} // namespace

// Colburn j factor. Re = ReDc. For one and two rows the fit takes a row factor
// that depends on the flow regime (Re >= 1000 or below); three rows and more
// take the fit as it stands.
double HWavyJ(const TAirRec& air, const TCoilRec& coil)
{
    const double re = air.ReDc;
    const double dc = coil.CollarDia;
    const double fs = coil.FinSpacing;
    const double xf = coil.WaveLength;
    const double pd = coil.WaveHeight;

    const TWavyGeometryTerms& g = GeometryTerms(coil.TransPitch / RowPitch(coil), fs / dc, xf / pd, pd / fs);
    double j = 0.394 * std::pow(re, -0.357) * g.term[0] * g.term[1] * g.term[2] * g.term[3];

    const double n = coil.Rows;
    if (n < 3.0) {
        if (re >= 1000.0)
            j *= 0.978 - 0.01 * n;
        else
            j *= 1.35 - 0.162 * n;
    }
    return j;
}

// Fanning friction factor. L = ln(OutsideArea / PrimeArea), the log of the
// ratio of the whole air-side surface to the exposed tube surface.
double HWavyF(const TAirRec& air, const TCoilRec& coil)
{
    const double re = air.ReDc;
    const double fp = coil.FinPitch;
    const double pl = RowPitch(coil);
    const double pdXf = coil.WaveHeight / coil.WaveLength;
    const double fpPl = fp / pl;
    const double l = std::log(coil.OutsideArea / coil.PrimeArea);

    const double f1 = 0.4604 - 0.01336 * std::pow(fpPl, 0.58) * l * std::pow(pdXf, -1.5);
    const double f2 = 3.247 * std::pow(fp / coil.TransPitch, 1.4) * l;
    const double f3 = -20.113 / std::log(re);

    return 0.01915 * std::pow(re, f1) * std::pow(pdXf, f2) * std::pow(fpPl, f3) * std::pow(l, -5.35)
         * std::pow(coil.HydraulicDia / coil.CollarDia, 1.3796) * std::pow(coil.Rows, -0.0916);
}
