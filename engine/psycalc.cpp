// PsyCalc: moist-air states after the inch-pound equations of the ASHRAE Handbook
// of Fundamentals; saturation pressure after Hyland and Wexler.
//
// Every routine takes and returns SI values and converts inside: t_F = 1.8 t + 32,
// T_R = t_F + 459.67, vapour pressures in psia turned into Pa.

#include "psycalc.h"

#include <cmath>
#include <limits>

namespace {

// Site altitude, m above sea level; the total pressure of every routine.
thread_local double gAltitude = 0.0;
// Barometric pressure at gAltitude, Pa: taken once when the altitude is set
// (101325 Pa at sea level) rather than by every routine.
thread_local double gSitePressure = 101325.0;

// Molecular-mass ratio of water vapour to dry air.
constexpr double MwRatio = 0.62198;

// Barometric pressure at the site altitude.
double SitePressure()
{
    return gSitePressure;
}

double Fahrenheit(double t)
{
    return 1.8 * t + 32.0;
}

// Saturation humidity ratio at saturation pressure pws and total pressure P (Pa).
double SatHumRatioFromPws(double pws, double P)
{
    return MwRatio * pws / (P - pws);
}

// Saturation humidity ratio at t (degC) and total pressure P (Pa).
double SatHumRatioAt(double t, double P)
{
    return SatHumRatioFromPws(Pws(Fahrenheit(t)), P);
}

// Humidity ratio from dry bulb a and wet bulb b, both degF, at total pressure P.
double HumRatioFromWetBulbF(double a, double b, double P)
{
    const double wsStar = SatHumRatioAt((b - 32.0) / 1.8, P);
    return ((1093.0 - 0.556 * b) * wsStar - 0.24 * (a - b)) / (1093.0 + 0.444 * a - b);
}

// Relative humidity from the degree of saturation of W at dry bulb t.
double RelHumAt(double t, double W, double P)
{
    const double pws = Pws(Fahrenheit(t));
    const double mu = W / SatHumRatioFromPws(pws, P);
    return mu / (1.0 - (1.0 - mu) * pws / P);
}

} // namespace

void SetAltitude(double z)
{
    gAltitude = z;
    gSitePressure = AltitudePressure(z);
}

double SiteAltitude()
{
    return gAltitude;
}

double Pws(double tF)
{
    const double T = tF + 459.67; // degR
    double lnp;
    if (T < 491.67) {
        // Over ice.
        constexpr double C1 = -10214.165;
        constexpr double C2 = -4.8932428;
        constexpr double C3 = -0.0053765794;
        constexpr double C4 = 1.9202377e-07;
        constexpr double C5 = 3.5575832e-10;
        constexpr double C6 = -9.0344688e-14;
        constexpr double C7 = 4.1635019;
        lnp = C1 / T + C2 + C3 * T + C4 * T * T + C5 * T * T * T + C6 * T * T * T * T
              + C7 * std::log(T);
    } else {
        // Over liquid water, 32 degF included.
        constexpr double C8 = -10440.397;
        constexpr double C9 = -11.29465;
        constexpr double C10 = -0.027022355;
        constexpr double C11 = 1.289036e-05;
        constexpr double C12 = -2.4780681e-09;
        constexpr double C13 = 6.5459673;
        lnp = C8 / T + C9 + C10 * T + C11 * T * T + C12 * T * T * T + C13 * std::log(T);
    }
    return 6894.76 * std::exp(lnp); // psia to Pa
}

double AltitudePressure(double z)
{
    double base = 1.0 - 6.8753e-06 * z / 0.3048; // z in feet
    // Above about 44 km the base turns negative; the pressure is held at 0 Pa there
    // instead of the NaN that a fractional power of a negative number gives.
    if (base < 0.0)
        base = 0.0;
    return 101325.0 * std::pow(base, 5.2559);
}

double HumRatioFromWetBulb(double t, double tw)
{
    return HumRatioFromWetBulbF(Fahrenheit(t), Fahrenheit(tw), SitePressure());
}

double RelHumFromWetBulb(double t, double tw)
{
    const double P = SitePressure();
    const double W = HumRatioFromWetBulbF(Fahrenheit(t), Fahrenheit(tw), P);
    return RelHumAt(t, W, P);
}

double WetBulbFromHumRatio(double t, double W)
{
    // A NaN dry bulb or humidity ratio has no wet bulb; it is passed on as NaN
    // rather than searched for.
    if (std::isnan(t) || std::isnan(W))
        return std::numeric_limits<double>::quiet_NaN();

    const double P = SitePressure();
    const double a = Fahrenheit(t);

    // Within 1e-5 of saturation, or above it: taken as saturated.
    if (W + 1e-05 >= SatHumRatioAt(t, P))
        return (a - 0.05 - 32.0) / 1.8;

    // Step search on the wet bulb b, degF. A humidity ratio that no wet bulb gives
    // (W below about -0.24, or a non-finite dry bulb) would step forever, so the
    // search ends after MaxSteps moves with the last b; a physical W converges in
    // well under a hundred.
    constexpr int MaxSteps = 5000;
    double b = a - 30.0;
    double step = 5.0;
    double prevErr = 0.0;
    // Where the error turns sign the search steps back onto the wet bulb it
    // came from; the humidity ratio of the last two wet bulbs is kept for that.
    double seenB[2] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    double seenW[2] = {0.0, 0.0};
    for (int n = 0; n < MaxSteps; ++n) {
        double Wc;
        if (b == seenB[0]) {
            Wc = seenW[0];
        } else if (b == seenB[1]) {
            Wc = seenW[1];
        } else {
            Wc = HumRatioFromWetBulbF(a, b, P);
        }
        seenB[1] = seenB[0];
        seenW[1] = seenW[0];
        seenB[0] = b;
        seenW[0] = Wc;
        const double err = Wc - W;
        if (Wc > W)
            b -= step;
        else
            b += step;
        if (err * prevErr < 0.0)
            step /= 2.0;
        prevErr = err;
        if (step < 1e-05 || std::fabs(err) < 1e-08)
            break;
    }
    return (b - 32.0) / 1.8;
}

double RelHumFromHumRatio(double t, double W)
{
    return RelHumAt(t, W, SitePressure());
}

double HumRatioFromRelHum(double t, double phi)
{
    const double ws = SatHumRatioAt(t, SitePressure());
    return ws * phi / (1.0 + (1.0 - phi) * ws / MwRatio);
}

double SatHumRatio(double t)
{
    return SatHumRatioAt(t, SitePressure());
}

double MoistAirEnthalpy(double t, double W)
{
    const double a = Fahrenheit(t);
    return 2.326 * (0.24 * a + W * (1061.0 + 0.444 * a)); // Btu/lb to kJ/kg
}

double MoistAirEnthalpySI(double t, double W)
{
    // ASHRAE Handbook of Fundamentals (2017), ch. 1, eq. (32): specific heats of
    // dry air 1.006 and of water vapour 1.86 kJ/(kg K), latent heat 2501 kJ/kg at 0 degC.
    return 1.006 * t + W * (2501.0 + 1.86 * t);
}

double MoistAirVolume(double t, double W)
{
    return (t + 273.15) * 8314.0 * (1.0 + 1.6078 * W) / (28.964 * SitePressure());
}

double DewPointFromHumRatio(double W)
{
    // Dry air (W = 0) and a negative W have no positive vapour pressure: 0 degC.
    // The test on W itself also covers W below -0.62198, where the quotient
    // below would turn positive again.
    if (W <= 0.0)
        return 0.0;
    const double pw = SitePressure() * W / (MwRatio + W); // Pa
    const double p = 14.7 * pw / 101325.0;                // psia
    if (p <= 0.0) // no barometric pressure left at the site
        return 0.0;
    const double alpha = std::log(p);
    double td = 100.45 + 33.193 * alpha + 2.319 * alpha * alpha
                + 0.17074 * alpha * alpha * alpha + 1.2063 * std::pow(p, 0.1984);
    if (td < 32.0)
        td = 90.12 + 26.412 * alpha + 0.8927 * alpha * alpha;
    return (td - 32.0) / 1.8;
}

double ApparatusDewPoint(double t1, double W1, double t2, double W2)
{
    constexpr double NotFound = -100.0;

    if (SatHumRatio(t2) < W2)
        W2 = SatHumRatio(t2) - 0.0001;

    // Equal entering and leaving dry bulbs give no coil line to follow (its slope
    // divides by zero): reported as not found, so that BypassFactor falls back.
    if (t1 == t2)
        return NotFound;

    const double s = (W1 - W2) / (t1 - t2);
    double x = t2;
    int n = 0;
    double step;
    do {
        ++n;
        const double g = (x - t2) * s + W2 - HumRatioFromRelHum(x, 1.0);
        const double d = HumRatioFromRelHum(x + 0.5, 1.0) - HumRatioFromRelHum(x - 0.5, 1.0);
        const double gp = s - d;
        step = std::fabs(gp) < 1e-10 ? 1000.0 : g / gp;
        x -= step;
    } while (!(std::fabs(step) < 1e-05 || x < -100.0 || x > 500.0 || n > 1000));

    if (x >= -50.0 && x <= 200.0 && n <= 1000)
        return x;
    return NotFound;
}

double BypassFactor(double t1, double W1, double t2, double W2, double tf, double s)
{
    double adp = ApparatusDewPoint(t1, W1, t2, W2);
    if (adp < -10.0)
        adp = tf - s / 7.0;
    // Entering air already at the apparatus dew point leaves no temperature
    // difference to divide by; the coil then changes nothing: full bypass, 1.
    if (t1 == adp)
        return 1.0;
    double bf = (t2 - adp) / (t1 - adp);
    if (bf < 0.0)
        bf = 0.001;
    return bf;
}
