// prop: thermophysical properties of steam, the four refrigerants, liquid water and dry air.
//
// Almost every fit below is a polynomial sum c0 + c1 x + c2 x^2 + ... whose
// coefficients sit in a constant table, one row per fluid index, c0 first. The sum
// is taken in ascending powers and accumulated from 0; x^i is an integral power (a
// running product), so negative temperatures need no special care. The specific
// heats and the enthalpy changes off saturation have forms of their own, described
// at their tables (also one row per fluid index).
//
// A fluid index without a row in a table (1 water, 2 glycol solution, anything
// outside 1..7, and 3 and 4 in the dew and bubble tables) gives 0 from every
// routine; no table is ever read outside its bounds.
//
// The refrigerants' saturation temperature from pressure (RefTsat of R-22 and
// R-134a, RefTdew and RefTbubble) is the solution of the pressure fit, not a
// polynomial in the pressure: the temperature fits bend back at high pressures
// and drift at low ones, while the pressure fits hold. The temperature fits give
// the start of the solution.
#include "prop.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Fluid indexes of the saturated-state tables.
constexpr int32_t Steam = 3;
constexpr int32_t R22 = 4;
constexpr int32_t R407c = 5;
constexpr int32_t R134a = 6;
constexpr int32_t R410a = 7;

// First fluid index of the saturated-state tables (steam) and of the dew and
// bubble tables (R-407c).
constexpr int32_t SatFirst = 3;
constexpr int32_t BlendFirst = 5;

// ---------------------------------------------------------------------------
// Saturated states, x = T in degC unless stated. Rows: 3 Steam, 4 R-22,
// 5 R-407c, 6 R-134a, 7 R-410a.

// Specific heats of the saturated states and enthalpy changes off saturation.
//
// The specific heats of liquid and vapour rise steeply towards the critical point
// (R-410A at 60 degC lies 11 K below it), which no polynomial in T follows with few
// terms. Each saturated specific heat is therefore
//   cp = c0 + c1 T + c2 T^2 + c3 / (Tc - T),
// Tc the critical temperature of the fluid's reference equation of state, and is
// held at the ends of the span it was fitted over (RefCpSpan): the pole at Tc is
// never reached. Fitted (least largest relative error) to the saturated values of
// IAPWS-95 (steam), Kamei, Beyerlein & Jacobsen (1995), Tillner-Roth & Baehr
// (1994) (R-134a) and Lemmon's (2003) pseudo-pure fluid equations (R-407C and
// R-410A: the bubble-point liquid and the dew-point vapour): within 0.2 % over each
// fluid's accepted range, 1 % for R-410A.

// Critical temperatures of those equations of state, degC. Rows 3..7.
constexpr double RefCritTemp[5] = {373.946, 96.145, 86.2, 101.06, 71.3};

// Span of temperatures, degC, over which the specific heats and the enthalpy
// changes off saturation were fitted (the fluid's accepted range, 15 K below and
// 5 K above it); a temperature outside is held at the nearer end.
constexpr double RefCpSpan[5][2] = {
    {65, 225},   // 3
    {-30, 70},   // 4
    {-45, 65},   // 5
    {-45, 70},   // 6
    {-30, 65},   // 7
};

// Saturated liquid specific heat, kJ/(kg K) (the routine scales by 1000).
constexpr double RefCpLCoef[5][4] = {
    //  c0            c1               c2               c3 (over Tc - T)
    { 3.766687197, -0.001704233677, 3.913315239e-06,  158.7775801 },  // 3
    { 0.979458219,  0.0007481416948, 2.4397782e-06,   18.25759829 },  // 4
    { 1.200412685,  0.001057140864,  7.317341463e-06, 18.57828621 },  // 5
    { 1.181600596,  0.001165791682,  4.906728698e-06, 16.02164026 },  // 6
    { 1.2267351,    0.001073187436, -1.967273875e-06, 20.94356852 },  // 7
};

// Saturated vapour specific heat, J/(kg K).
constexpr double RefCpVCoef[5][4] = {
    //  c0            c1             c2               c3 (over Tc - T)
    { 1349.379092, -5.482813617, 0.02980663077,  268116.1058 },  // 3
    { 467.0216231,  1.430146276, 0.002449184503, 26169.05847 },  // 4
    { 681.5821892,  2.517737358, 0.004988387914, 23614.04957 },  // 5
    { 655.6274444,  2.102082504, 0.002486498438, 24428.12464 },  // 6
    { 622.7979199,  1.507240488, 0.009195589988, 35794.54219 },  // 7
};

// Enthalpy change along an isobar away from saturation: superheated vapour at the
// dew pressure of t (the dew temperature), from the dew point up to t + d, and
// subcooled liquid at the bubble pressure of t (the bubble temperature), from the
// bubble point down to t - d. Its mean specific heat over the d kelvin is
//   cm(t, d) = a + b d + A tau / (tau + d),   A = cp(t) - a,
// with a = a0 + a1 t + a2 t^2, b = b0 + b1 t, tau = (Tc - t)(g0 + g1 t + g2 t^2)
// and cp(t) the saturated specific heat above (RefCpV, RefCpL): the specific heat
// falls from its saturated value, steeply near the critical point, towards that of
// the vapour (liquid) further off. So dh = d cm(t, d), and the inverse is a cubic in
// d. Fitted (least largest relative error) to the enthalpy changes of the same
// equations of state over 5 to 40 K of superheat (steam 10 to 80 K) and 5 to 30 K of
// subcooling, dew and bubble points -20 to 60 degC (steam 100 to 200 degC): within
// 0.1 % over each fluid's accepted range, R-410A 0.6 %. The liquid rows below
// 20 degC, where the liquid's specific heat hardly depends on its pressure, and
// steam's condensate (IAPWS-95 saturated liquid) are fitted to the saturated
// liquid's specific heat integrated over the subcooling. Beyond the largest
// superheat or subcooling fitted (RefMaxOffSat) the change runs on at the specific
// heat reached there. Over the spans held, a, tau and the specific heat of every
// state are positive: the change rises with d everywhere.
enum TOffSatColumn { OffA0, OffA1, OffA2, OffB0, OffB1, OffG0, OffG1, OffG2, OffSatColumns };

constexpr double RefSuperheatCoef[5][OffSatColumns] = {
    //  a0           a1            a2              b0             b1               g0            g1               g2
    { 1771.616766, 0.9520719037, 0.01030993734,  0.7884797005, -0.009148022241, 0.5193417842, -0.005034776655, 1.794172803e-05 },  // 3
    { 644.022332,  3.339455414,  0.005057255489, 0.516072386,  -0.01114304821,  0.7491595314, -0.002642801051, 7.786663271e-05 },  // 4
    { 854.0866079, 4.242559057,  0.004608874717, 0.3996730768, -0.01249644277,  0.4876457508, 0.0006715250356, 0.0001164132918 },  // 5
    { 810.6374371, 3.094159675,  0.006715855295, 0.8586006901, -0.007437841488, 0.4798933291, 0.003494339803,  3.867377506e-05 },  // 6
    { 978.7012585, 7.81784136,   0.01638973804,  -0.9733781488, -0.03870670876, 0.4181761143, -0.004380218647, 0.0001651651682 },  // 7
};

constexpr double RefSubcoolCoef[5][OffSatColumns] = {
    //  a0           a1             a2              b0             b1               g0            g1               g2
    { 3966.916747, -0.3778425936, 0.003137829749, 1.03568569,   -0.006010986197, 0.8066085977, 0.0001281431693, 7.912972865e-06 },  // 3
    { 1102.657895, 3.570474339,   -0.00243224688, -0.4341718459, -0.02299732063, 0.5579294432, 0.001607469482,  4.682158026e-05 },  // 4
    { 1306.787,    3.770808563,   0.004401761625, -0.2942018894, -0.02700426246, 0.6546224118, 0.0035525861,    3.426124931e-05 },  // 5
    { 1284.682665, 3.775507712,   0.001092903352, -0.5250658113, -0.02545640804, 0.4577561927, 0.001573056534,  4.941447463e-05 },  // 6
    { 1454.484852, 0.3193682926,  0.08203756442,  -1.995610262,  -0.007311604632, 2.051247226, -0.04366759702,   0.000410007415 },  // 7
};

// Largest superheat and subcooling fitted, K. Rows 3..7.
constexpr double RefMaxSuperheat[5] = {80, 40, 40, 40, 40};
constexpr double RefMaxSubcool = 30;

// Vapour conductivity, W/(m K).
constexpr double RefKVCoef[5][4] = {
    //  c0           c1            c2             c3
    { 0.02336912, -3.70794e-05, 5.236389e-07, 0           },  // 3
    { 0.0094327,  5.8e-05,      0,            0           },  // 4
    { 0.01198,    9.2e-05,      -2.43e-07,    2.14e-08    },  // 5
    { 0.0117887,  8.58972e-05,  7.838278e-08, 4.49681e-09 },  // 6
    { 0.01294,    8.85e-05,     -8.14e-07,    5.29e-08    },  // 7
};

// Liquid conductivity, W/(m K).
constexpr double RefKLCoef[5][4] = {
    //  c0           c1           c2             c3
    { 0.55663274, 0.002088717, -9.265651e-06, 7.63681e-09 },  // 3
    { 0.100425,   -0.0005,     0,             0           },  // 4
    { 0.0934,     -0.000333,   2.23e-07,      -1.42e-08   },  // 5
    { 0.09537,    -0.000517,   0,             0           },  // 6
    { 0.1001,     -0.000471,   6.86e-07,      -1.29e-08   },  // 7
};

// Vapour dynamic viscosity, micro Pa s (the routine scales by 1e-6).
constexpr double RefMuVCoef[5][5] = {
    //  c0         c1           c2             c3             c4
    { 8.027314, 0.03823757, 4.883415e-05, -3.977773e-07, 7.520333e-10 },  // 3
    { 11.6386,  0.044,      0,            0,             0            },  // 4
    { 11.86,    0.0536,     -0.000355,    1.84e-05,      0            },  // 5
    { 10.943,   0.04614437, 9.7788e-05,   1.6511e-06,    2.039554e-08 },  // 6
    { 12.1,     0.0833,     0.000147,     -4.67e-05,     1.08e-06     },  // 7
};

// Liquid dynamic viscosity, micro Pa s (the routine scales by 1e-6).
constexpr double RefMuLCoef[5][4] = {
    //  c0         c1          c2            c3
    { 782.5148, -7.876357, 0.03353405,  -5.179811e-05 },  // 3
    { 235.832,  -0.159654, 0.000678571, 0             },  // 4
    { 218,      -2.8,      0.022,       -0.000138     },  // 5
    { 267.67,   -3.6494,   0.039304,    -0.0002191    },  // 6
    { 166,      -2.25,     0.0181,      -9.2e-05      },  // 7
};

// Vapour density, kg/m3.
constexpr double RefRhoVCoef[5][4] = {
    //  c0          c1           c2              c3
    { -3.383877, 0.09102125, -0.0008517007, 3.387923e-06 },  // 3
    { 21.4447,   0.500289,   0.0160163,     0            },  // 4
    { 18.955,    0.63602,    0.0077929,     0.0001348    },  // 5
    { 14.4448,   0.50821,    0.0060155,     8.8922e-05   },  // 6
    { 30.621,    0.80014,    0.024937,      0            },  // 7
};

// Liquid density, kg/m3.
constexpr double RefRhoLCoef[5][4] = {
    //  c0            c1             c2               c3
    { 1009.15437, -0.298017453, -0.00212130549, 0           },  // 3
    { 1283.69,    -3.11214,     -0.0178334,     0           },  // 4
    { 1233.22,    -3.80615,     -0.00497,       0           },  // 5
    { 1293.196,   -3.1892,      -0.012228,      0           },  // 6
    { 1176.6,     -4.1648,      -0.0092205,     -0.00025695 },  // 7
};

// Liquid enthalpy, kJ/kg.
constexpr double RefHLCoef[5][3] = {
    //  c0         c1          c2
    { 17.65246, 3.859684, 0.001574568 },  // 3
    { 200.0892, 1.137607, 0.002414135 },  // 4
    { 200,      1.4367,   0.00291     },  // 5
    { 200,      1.3363,   0.0019735   },  // 6
    { 200.01,   1.5202,   0.0039283   },  // 7
};

// Vapour enthalpy, kJ/kg. For the blends it is the liquid enthalpy above plus the
// latent heat of the whole glide (dew-point vapour less bubble-point liquid at one
// pressure) taken at the middle of the glide, fitted by least squares to values of
// Lemmon's (2003) pseudo-pure fluid equations for R-407C and R-410A from -30 to
// 60 degC bubble point (within 0.3 % and 0.7 %).
constexpr double RefHVCoef[5][4] = {
    //  c0           c1            c2               c3
    { 2459.695,    2.664052,     -0.005048732,    0                },  // 3
    { 404.4467,    0.3940216,    -0.002990532,    0                },  // 4
    { 415.0923437, 0.5016370274, -0.0004069913713, -5.909360462e-05 },  // 5
    { 398.78,      0.59898,      -0.0018548,      0                },  // 6
    { 420.9535597, 0.3899070179, -0.0004788709197, -0.0001448245112 },  // 7
};

// Saturation pressure of a pure fluid, bar (the routine scales by 1e5).
// The blends have their own dew and bubble curves; their rows are zero.
// R-134a: least squares, weighted to the error in temperature, to values of the
// Tillner-Roth & Baehr (1994) equation of state from -30 to 70 degC (within 0.01 K).
constexpr double RefPsatCoef[5][5] = {
    //  c0            c1             c2              c3               c4
    { -0.0203213,  -0.002960929, 0.0001525919,   -1.650228e-06,  1.453635e-08   },  // 3
    { 4.9789609,   0.1620695,    0.0019941452,   1.0041029e-05,  1.7553092e-08  },  // 4
    { 0,           0,            0,              0,              0              },  // 5
    { 2.928387295, 0.1061035816, 0.001476210621, 9.091524869e-06, 1.906067273e-08 },  // 6
    { 0,           0,            0,              0,              0              },  // 7
};

// Saturation temperature of a pure fluid, degC; x = P in bar, for steam ln(P in bar).
// Steam's is the routine's result. R-22's and R-134a's start the solution of the
// pressure fit: fitted (least largest error) to that solution over the fluid's
// accepted range and 3 K beyond, within 0.2 K and 0.9 K (R-134a).
constexpr double RefTsatCoef[5][6] = {
    //  c0            c1           c2            c3             c4              c5
    { 99.63411,     28.01718,    2.287321,     0.2900759,     -0.008824696,   0.004972111     },  // 3
    { -48.12974285, 14.14157772, -1.175109246, 0.06335528096, -0.001760650657, 1.926387519e-05 },  // 4
    { 0,            0,           0,            0,             0,              0               },  // 5
    { -49.19889236, 26.19420158, -4.124443592, 0.3791063605,  -0.01694348424, 0.0002878209153 },  // 6
    { 0,            0,           0,            0,             0,              0               },  // 7
};

// ---------------------------------------------------------------------------
// Dew and bubble curves of the zeotropic blends. Rows: 5 R-407c, 6 R-134a
// (a pure fluid, zero), 7 R-410a.

// Dew-point pressure, bar (scaled by 1e5). R-407c: least squares, weighted to the
// error in temperature, to values of Lemmon's (2003) pseudo-pure fluid equation
// from -30 to 60 degC (within 0.02 K).
constexpr double RefPdewCoef[3][5] = {
    //  c0          c1            c2              c3               c4
    { 4.6083777, 0.1611906154, 0.002148013959, 1.291319158e-05, 3.692962427e-08 },  // 5
    { 0,         0,            0,              0,               0               },  // 6
    { 7.9647109, 0.25330625,   0.0030583291,   1.5986331e-05,   3.816291e-08    },  // 7
};

// Bubble-point pressure, bar (scaled by 1e5). R-407c fitted as its dew-point pressure
// (within 0.01 K).
constexpr double RefPbubbleCoef[3][5] = {
    //  c0            c1             c2              c3               c4
    { 5.679172288, 0.1846695655, 0.002262584601, 1.181201287e-05, 1.832419192e-08 },  // 5
    { 0,           0,            0,              0,               0               },  // 6
    { 7.9895965,   0.25420339,   0.0030643986,   1.6356795e-05,   3.3449715e-08   },  // 7
};

// Dew-point temperature, degC; x = P in kPa (R-407c) or 1.01325 P in kPa (others).
// Starts the solution of the dew-point pressure fit, fitted to it as RefTsat's
// start (within 1.2 K for R-407c, 0.35 K for R-410a).
constexpr double RefTdewCoef[3][5] = {
    //  c0           c1             c2                c3               c4
    { -48.1022185,  0.1482672795,  -0.0001146110237, 4.630502827e-08, -6.893193432e-12 },  // 5
    { 0,            0,             0,                0,               0                },  // 6
    { -46.19849688, 0.07758548351, -3.084075883e-05, 7.033039223e-09, -6.217660654e-13 },  // 7
};

// Bubble-point temperature, degC; x as for the dew-point temperature. Starts the
// solution of the bubble-point pressure fit (within 0.95 K for R-407c, 0.35 K for
// R-410a).
constexpr double RefTbubbleCoef[3][5] = {
    //  c0           c1            c2                c3               c4
    { -51.43003506, 0.1312324176, -8.747874008e-05, 3.136258871e-08, -4.192675762e-12 },  // 5
    { 0,            0,            0,                0,               0                },  // 6
    { -46.11344203, 0.0771580111, -3.052022572e-05, 6.930274419e-09, -6.102137575e-13 },  // 7
};

// ---------------------------------------------------------------------------
// Data items by fluid index. Rows: 3 Steam, 4 R-22, 5 R-407c, 6 R-134a, 7 R-410a.
// Steam carries only its critical pressure; its other items are stored as 0.
enum RefDataColumn { PcritCol, GWPCol, ODPCol, TcritCol, MolarMassCol, RefDataColumns };

constexpr double RefData[5][RefDataColumns] = {
    // Pcrit MPa  GWP    ODP   Tcrit degC  molar mass kg/kmol
    { 22.09,      0,     0,    0,          0      },  // 3 "Steam"
    { 4.99,       1500,  0.04, 96.2,       86.47  },  // 4 "R-22"
    { 4.63,       1530,  0,    87.3,       86.2   },  // 5 "R-407c"
    { 4.06,       1300,  0,    101.1,      102.03 },  // 6 "R-134a"
    { 4.95,       1730,  0,    72.5,       72.58  },  // 7 "R-410a"
};

// ---------------------------------------------------------------------------
// Liquid water (x = T in degC, except WaterTsat: x = ln P with P in Pa) and dry
// air (x = T + 273.15, K).
constexpr double WaterKCoef[6] =
    { 0.552, 0.00291, -3.625e-05, 2.9166e-07, -1.3766418e-21, -1.04166e-11 };
constexpr double WaterCpCoef[6] =
    { 4218, -3.31166, 0.100625, -0.00145883, 1.09375e-05, -3.125e-08 };
constexpr double WaterNuCoef[6] =
    { 1.788e-06, -5.72733e-08, 1.1504166e-09, -1.3729e-11, 8.64583e-14, -2.1875e-16 };
constexpr double WaterPsatCoef[6] =
    { 610.33, 44.483, 1.4064, 0.0276, 0.0003, 3e-06 };
constexpr double WaterTsatCoef[6] =
    { -84.735333, 15.111584, -0.668, 0.0491597, 0.0013613, 0 };
constexpr double AirKCoef[3] =
    { 2e-05, 0.0001, -3e-08 };
constexpr double AirCpCoef[3] =
    { 1032.2, -0.2051, 0.0004 };
constexpr double AirMuCoef[3] =
    { 9e-07, 7e-08, -3e-11 };

// ---------------------------------------------------------------------------

// Sum of c[i] x^i for i = 0..N-1, ascending, accumulated from 0.
template <std::size_t N>
inline double Poly(const double (&c)[N], double x)
{
    double sum = 0.0;
    double p = 1.0;
    for (std::size_t i = 0; i < N; ++i) {
        sum += c[i] * p;
        p *= x;
    }
    return sum;
}

// Row of `table` for fluid index `idx`, the first row holding index `first`;
// nullptr when the table has no row for that index.
template <std::size_t Rows, std::size_t N>
inline const double (*RowOf(const double (&table)[Rows][N], int32_t first, int32_t idx))[N]
{
    if (idx < first || idx - first >= static_cast<int32_t>(Rows))
        return nullptr;
    return &table[idx - first];
}

// Polynomial of the fluid's row in a saturated-state table, 0 without a row.
template <std::size_t Rows, std::size_t N>
inline double SatPoly(const double (&table)[Rows][N], int32_t first, int32_t idx, double x)
{
    const auto row = RowOf(table, first, idx);
    return row ? Poly(*row, x) : 0.0;
}

inline bool HasSatRow(int32_t idx)
{
    return idx >= SatFirst && idx <= R410a;
}

inline double RefDataItem(int32_t idx, RefDataColumn col)
{
    const auto row = RowOf(RefData, SatFirst, idx);
    return row ? (*row)[col] : 0.0;
}

// Variable of the dew and bubble temperature fits: kPa for R-407c, 1.01325 x kPa otherwise.
inline double BlendTempVariable(int32_t idx, double P)
{
    return idx == R407c ? P / 1000.0 : 1.01325 * P / 1000.0;
}

// ---------------------------------------------------------------------------
// Temperature from a refrigerant pressure fit (bar, x = T in degC).
//
// Over the span below each of those fits rises and is convex, with a curvature
// P''/(2 P') below 0.031 per K. Outside the span the temperature runs on along the
// tangent of the fit at the nearer end: it keeps rising with the pressure and
// stays finite for any pressure, zero and below included. Inside it, the start
// value is taken to within 2 K of the solution by Newton steps (none at all from
// the start fits, over the accepted ranges and 3 K beyond), and one Halley step
// then ends the solution within 1e-3 K. A fixed step count where the fits are used
// keeps the temperature a smooth function of the pressure.
constexpr double SolveLo = -50;  // degC
constexpr double SolveHi = 100;  // degC
constexpr double NearStep = 2;   // K
constexpr int MaxSolveSteps = 50;

// Sum c_i x^i of a start fit, taken in pairs of terms: a shorter chain of
// dependent operations than Horner's.
constexpr double StartPoly(const double (&c)[6], double x)
{
    const double x2 = x * x;
    return (c[0] + c[1] * x) + x2 * ((c[2] + c[3] * x) + x2 * (c[4] + c[5] * x));
}

constexpr double StartPoly(const double (&c)[5], double x)
{
    const double x2 = x * x;
    return (c[0] + c[1] * x) + x2 * ((c[2] + c[3] * x) + x2 * c[4]);
}

// Value less p, slope and second derivative of a quartic pressure fit at t.
constexpr void QuarticAt(const double (&c)[5], double t, double p, double& value, double& slope, double& curve)
{
    const double t2 = t * t;
    value = ((c[0] - p) + c[1] * t) + t2 * ((c[2] + c[3] * t) + t2 * c[4]);
    slope = (c[1] + 2 * c[2] * t) + t2 * (3 * c[3] + 4 * c[4] * t);
    curve = 2 * c[2] + t * (6 * c[3] + 12 * c[4] * t);
}

// The fit's pressure and slope at both ends of the span.
struct TSpanEnds {
    double pLo, slopeLo, pHi, slopeHi;
};

constexpr TSpanEnds SpanEnds(const double (&c)[5])
{
    TSpanEnds e{0, 0, 0, 0};
    double curve = 0;
    QuarticAt(c, SolveLo, 0, e.pLo, e.slopeLo, curve);
    QuarticAt(c, SolveHi, 0, e.pHi, e.slopeHi, curve);
    return e;
}

constexpr TSpanEnds PsatEnds[2] = {SpanEnds(RefPsatCoef[R22 - SatFirst]), SpanEnds(RefPsatCoef[R134a - SatFirst])};
constexpr TSpanEnds PdewEnds[3] = {SpanEnds(RefPdewCoef[0]), {}, SpanEnds(RefPdewCoef[2])};
constexpr TSpanEnds PbubbleEnds[3] = {SpanEnds(RefPbubbleCoef[0]), {}, SpanEnds(RefPbubbleCoef[2])};

// Temperature at which the pressure fit c gives pBar, from the start value t.
inline double SolvePressureFit(const double (&c)[5], const TSpanEnds& ends, double pBar, double t)
{
    if (pBar < ends.pLo)
        return SolveLo + (pBar - ends.pLo) / ends.slopeLo;
    if (pBar > ends.pHi)
        return SolveHi + (pBar - ends.pHi) / ends.slopeHi;
    t = std::min(std::max(t, SolveLo), SolveHi);
    for (int i = 0; i < MaxSolveSteps; ++i) {
        double f = 0, slope = 0, curve = 0;
        QuarticAt(c, t, pBar, f, slope, curve);
        // Halley's step ends it: its denominator stays above 1.8 slope^2 this near.
        if (!(std::fabs(f) >= NearStep * slope))
            return t - 2 * f * slope / (2 * slope * slope - f * curve);
        t = std::min(std::max(t - f / slope, SolveLo), SolveHi);
    }
    return t;
}

// ---------------------------------------------------------------------------
// Specific heats and enthalpy changes off saturation.

// T held inside the fitted span of the fluid's row (r = index - 3); a T that is not
// a number is held at the lower end.
inline double HeldInSpan(int32_t r, double T)
{
    const double lo = RefCpSpan[r][0];
    const double hi = RefCpSpan[r][1];
    return T >= lo ? (T <= hi ? T : hi) : lo;
}

// c0 + c1 T + c2 T^2 + c3 / (Tc - T) of a specific-heat row, at T already held.
inline double SpecificHeatFit(const double (&c)[4], int32_t r, double T)
{
    return c[0] + T * (c[1] + T * c[2]) + c[3] / (RefCritTemp[r] - T);
}

// The mean specific heat over d kelvin off saturation, cm = a + b d + A tau / (tau + d),
// of one isobar; J/(kg K), K.
struct TIsobar {
    double a, b, A, tau;
    double dMax; // largest d fitted
};

inline TIsobar IsobarAt(const double (&c)[OffSatColumns], int32_t r, double T, double cpSat, double dMax)
{
    TIsobar m;
    m.a = c[OffA0] + T * (c[OffA1] + T * c[OffA2]);
    m.b = c[OffB0] + T * c[OffB1];
    m.A = cpSat - m.a;
    m.tau = (RefCritTemp[r] - T) * (c[OffG0] + T * (c[OffG1] + T * c[OffG2]));
    m.dMax = dMax;
    return m;
}

// Enthalpy change over d (0 <= d <= dMax), J/kg, and the specific heat at d.
inline double IsobarHeat(const TIsobar& m, double d)
{
    return d * (m.a + m.b * d + m.A * m.tau / (m.tau + d));
}

inline double IsobarCp(const TIsobar& m, double d)
{
    const double s = m.tau / (m.tau + d);
    return m.a + 2 * m.b * d + m.A * s * s;
}

// Enthalpy change over any d, J/kg: at the saturated specific heat on the far side
// of saturation (d < 0), at the specific heat reached at dMax beyond it.
inline double IsobarHeatAny(const TIsobar& m, double d)
{
    if (!(d > 0))
        return d < 0 ? d * (m.a + m.A) : 0.0;
    if (d <= m.dMax)
        return IsobarHeat(m, d);
    return IsobarHeat(m, m.dMax) + (d - m.dMax) * IsobarCp(m, m.dMax);
}

// The d whose enthalpy change is q J/kg. Below dMax: the root of the quadratic the
// change is without its b term, then Newton steps (the change rises with d, its
// slope at least 500 J/(kg K) over the spans held); a fixed count of them, which
// brings the root within 1e-9 K.
constexpr int IsobarNewtonSteps = 3;

inline double IsobarSpanOf(const TIsobar& m, double q)
{
    if (!(q > 0))
        return q < 0 ? q / (m.a + m.A) : 0.0;
    const double qMax = IsobarHeat(m, m.dMax);
    if (q >= qMax)
        return m.dMax + (q - qMax) / IsobarCp(m, m.dMax);
    // a d^2 + (tau (a + A) - q) d - q tau = 0, its positive root (a, tau, q > 0).
    const double B = m.tau * (m.a + m.A) - q;
    const double root = std::sqrt(B * B + 4 * m.a * q * m.tau);
    double d = B >= 0 ? 2 * q * m.tau / (B + root) : (root - B) / (2 * m.a);
    for (int i = 0; i < IsobarNewtonSteps; ++i) {
        d -= (IsobarHeat(m, d) - q) / IsobarCp(m, d);
        d = d > 0 ? (d < m.dMax ? d : m.dMax) : 0.0;
    }
    return d;
}

inline bool OffSatIsobar(const TFluidRec& f, bool vapour, double T, TIsobar& m)
{
    if (!HasSatRow(f.FluidIndex))
        return false;
    const int32_t r = f.FluidIndex - SatFirst;
    const double t = HeldInSpan(r, T);
    if (vapour)
        m = IsobarAt(RefSuperheatCoef[r], r, t, SpecificHeatFit(RefCpVCoef[r], r, t), RefMaxSuperheat[r]);
    else
        m = IsobarAt(RefSubcoolCoef[r], r, t, 1000.0 * SpecificHeatFit(RefCpLCoef[r], r, t), RefMaxSubcool);
    return true;
}

// Enthalpy change over d kelvin off saturation at T, kJ/kg, and the d of a change
// of dh kJ/kg; vapour at its dew point, or liquid at its bubble point. 0 for a
// fluid without a row.
inline double OffSatHeat(const TFluidRec& f, bool vapour, double T, double d)
{
    TIsobar m;
    return OffSatIsobar(f, vapour, T, m) ? IsobarHeatAny(m, d) / 1000 : 0.0;
}

inline double OffSatSpan(const TFluidRec& f, bool vapour, double T, double dh)
{
    TIsobar m;
    return OffSatIsobar(f, vapour, T, m) ? IsobarSpanOf(m, 1000 * dh) : 0.0;
}

} // namespace

// ---------------------------------------------------------------------------
// Saturated states.

double RefCpL(const TFluidRec& f, double T)
{
    if (!HasSatRow(f.FluidIndex))
        return 0.0;
    const int32_t r = f.FluidIndex - SatFirst;
    return 1000.0 * SpecificHeatFit(RefCpLCoef[r], r, HeldInSpan(r, T));
}

double RefCpV(const TFluidRec& f, double T)
{
    if (!HasSatRow(f.FluidIndex))
        return 0.0;
    const int32_t r = f.FluidIndex - SatFirst;
    return SpecificHeatFit(RefCpVCoef[r], r, HeldInSpan(r, T));
}

double RefSuperheatDh(const TFluidRec& f, double tDew, double superheat)
{
    return OffSatHeat(f, true, tDew, superheat);
}

double RefSuperheatFor(const TFluidRec& f, double tDew, double dh)
{
    return OffSatSpan(f, true, tDew, dh);
}

double RefSubcoolDh(const TFluidRec& f, double tBubble, double subcooling)
{
    return OffSatHeat(f, false, tBubble, subcooling);
}

double RefSubcoolFor(const TFluidRec& f, double tBubble, double dh)
{
    return OffSatSpan(f, false, tBubble, dh);
}

double RefKL(const TFluidRec& f, double T)
{
    return SatPoly(RefKLCoef, SatFirst, f.FluidIndex, T);
}

double RefKV(const TFluidRec& f, double T)
{
    return SatPoly(RefKVCoef, SatFirst, f.FluidIndex, T);
}

double RefMuL(const TFluidRec& f, double T)
{
    return 1e-6 * SatPoly(RefMuLCoef, SatFirst, f.FluidIndex, T);
}

double RefMuV(const TFluidRec& f, double T)
{
    if (!HasSatRow(f.FluidIndex))
        return 0.0;
    const double mu = 1e-6 * SatPoly(RefMuVCoef, SatFirst, f.FluidIndex, T);
    // A fit that comes out at or below zero (or not a number) is replaced by 1.0.
    return mu > 0.0 ? mu : 1.0;
}

double RefRhoL(const TFluidRec& f, double T)
{
    return SatPoly(RefRhoLCoef, SatFirst, f.FluidIndex, T);
}

double RefRhoV(const TFluidRec& f, double T)
{
    return SatPoly(RefRhoVCoef, SatFirst, f.FluidIndex, T);
}

double RefNuL(const TFluidRec& f, double T)
{
    if (!HasSatRow(f.FluidIndex))
        return 0.0;
    return RefMuL(f, T) / RefRhoL(f, T);
}

double RefNuV(const TFluidRec& f, double T)
{
    if (!HasSatRow(f.FluidIndex))
        return 0.0;
    return RefMuV(f, T) / RefRhoV(f, T);
}

double RefHL(const TFluidRec& f, double T)
{
    return SatPoly(RefHLCoef, SatFirst, f.FluidIndex, T);
}

double RefHV(const TFluidRec& f, double T)
{
    return SatPoly(RefHVCoef, SatFirst, f.FluidIndex, T);
}

double RefHfg(const TFluidRec& f, double T)
{
    return RefHV(f, T) - RefHL(f, T);
}

double RefHfgBetween(const TFluidRec& f, double dew, double bubble)
{
    return RefHfg(f, f.FluidIndex == R407c || f.FluidIndex == R410a ? (dew + bubble) / 2 : bubble);
}

double RefPsat(const TFluidRec& f, double T)
{
    return 1e5 * SatPoly(RefPsatCoef, SatFirst, f.FluidIndex, T);
}

double RefTsat(const TFluidRec& f, double P)
{
    const int32_t idx = f.FluidIndex;
    const double bar = P * 1e-5;
    if (idx == Steam)
        return SatPoly(RefTsatCoef, SatFirst, idx, std::log(bar));
    if (idx != R22 && idx != R134a)
        return 0.0;  // no single saturation curve
    const double start = StartPoly(RefTsatCoef[idx - SatFirst], bar);
    return SolvePressureFit(RefPsatCoef[idx - SatFirst], PsatEnds[idx == R22 ? 0 : 1], bar, start);
}

double RefPdew(const TFluidRec& f, double T)
{
    if (f.FluidIndex != R407c && f.FluidIndex != R410a)
        return 0.0;
    return 1e5 * SatPoly(RefPdewCoef, BlendFirst, f.FluidIndex, T);
}

double RefPbubble(const TFluidRec& f, double T)
{
    if (f.FluidIndex != R407c && f.FluidIndex != R410a)
        return 0.0;
    return 1e5 * SatPoly(RefPbubbleCoef, BlendFirst, f.FluidIndex, T);
}

double RefTdew(const TFluidRec& f, double P)
{
    const int32_t idx = f.FluidIndex;
    if (idx != R407c && idx != R410a)
        return 0.0;
    const double start = StartPoly(RefTdewCoef[idx - BlendFirst], BlendTempVariable(idx, P));
    return SolvePressureFit(RefPdewCoef[idx - BlendFirst], PdewEnds[idx - BlendFirst], P * 1e-5, start);
}

double RefTbubble(const TFluidRec& f, double P)
{
    const int32_t idx = f.FluidIndex;
    if (idx != R407c && idx != R410a)
        return 0.0;
    const double start = StartPoly(RefTbubbleCoef[idx - BlendFirst], BlendTempVariable(idx, P));
    return SolvePressureFit(RefPbubbleCoef[idx - BlendFirst], PbubbleEnds[idx - BlendFirst], P * 1e-5, start);
}

// ---------------------------------------------------------------------------
// Data items.

double RefPcrit(int32_t fluidIndex)
{
    return RefDataItem(fluidIndex, PcritCol) * 1e6;  // MPa to Pa
}

double RefGWP(int32_t fluidIndex)
{
    return RefDataItem(fluidIndex, GWPCol);
}

double RefODP(int32_t fluidIndex)
{
    return RefDataItem(fluidIndex, ODPCol);
}

double RefTcrit(int32_t fluidIndex)
{
    return RefDataItem(fluidIndex, TcritCol);
}

double RefMolarMass(int32_t fluidIndex)
{
    return RefDataItem(fluidIndex, MolarMassCol);
}

// ---------------------------------------------------------------------------
// Liquid water.

double WaterK(double T)
{
    return Poly(WaterKCoef, T);
}

double WaterCp(double T)
{
    return Poly(WaterCpCoef, T);
}

double WaterNu(double T)
{
    return Poly(WaterNuCoef, T);
}

double WaterPsat(double T)
{
    return Poly(WaterPsatCoef, T);
}

double WaterTsat(double P)
{
    return Poly(WaterTsatCoef, std::log(P));  // ln of P in Pa
}

double WaterRho(double T)
{
    return -0.0076 * T * T + 0.062 * T + 999.84;
}

// ---------------------------------------------------------------------------
// Dry air.

double AirK(double T)
{
    return Poly(AirKCoef, T + 273.15);
}

double AirCp(double T)
{
    return Poly(AirCpCoef, T + 273.15);
}

double AirMu(double T)
{
    return Poly(AirMuCoef, T + 273.15);
}

double AirRho(double T, double P)
{
    return 354.2 * std::pow(T + 273.15, -1.0028) * P * 1e-5;
}
