// FinSurface: the fin geometry the surface fits take (the coil's cell, the pitch
// between rows) and the Colburn j and Fanning f factors of the plate-fin surfaces
// other than the herringbone wavy fin (fin type codes 1 and 3..7).
//
// Every correlation takes the collar-diameter Reynolds number TAirRec.ReDc and
// the geometry its authors reduced their data with: flow area, fin area and
// bare-tube area at the collar diameter (TFinGeometry). The friction factor is
// the Fanning core friction factor; it is evaluated only on the final
// evaluation of a rating (TAirRec.FinalPass = 1).
#pragma once

#include "records.h"

// The fits take the Reynolds number at no less than this: below it some of them
// have poles (ln Re - 4, ln Re - 3.2, ln Re).
constexpr double FitReFloor = 100.0;

// Geometry of one cell of the coil (one transverse pitch wide, one fin pitch
// high, the whole coil deep), as the fin correlations define it. Lengths in m.
struct TFinGeometry {
    double Dc;    // collar diameter
    double Fp;    // fin pitch
    double Fs;    // clear fin spacing
    double Pt;    // transverse tube pitch
    double Pl;    // longitudinal tube pitch: coil depth / rows (the entered pitch, also for one row)
    double N;     // rows
    double Sigma; // free-flow to face area ratio at the collar diameter
    double AoAt;  // total air-side area / bare tube area at the tube diameter
    double Dh;    // hydraulic diameter 4 Ac depth / Ao
};

// Cell geometry of the coil, with the fin sheet enlarged by areaFactor
// (1 for flat fins, the secant of the wave or louver angle otherwise).
TFinGeometry FinGeometry(const TCoilRec& coil, double areaFactor);

// Longitudinal pitch between the rows that the air-side correlations, the fin's
// equivalent radius and the hydraulic diameter take, m: a single row has no pitch
// between rows and takes the transverse pitch. The entered pitch stays in
// LongPitch, where it sets the fin depth.
double RowPitch(const TCoilRec& coil);

// Result of a fin correlation. F is computed only when HasF (final evaluation).
struct TFinJF {
    double J;
    double F;
    bool HasF;
};

// Plain fin (code 1): Wang, Chi & Chang (2000); one-row and multi-row j.
TFinJF PlainFinJF(const TAirRec& air, const TCoilRec& coil);
// Smooth wavy fin (code 3): Wang, Fu & Chang (1997) wavy-fin fit, with j
// continued linearly below its low-Reynolds limit.
TFinJF SmoothWavyFinJF(const TAirRec& air, const TCoilRec& coil);
// Louver fin (code 4): Wang, Lee, Chang & Lin (1999); the two j regimes are
// blended smoothly between Re 900 and 1100.
TFinJF LouverFinJF(const TAirRec& air, const TCoilRec& coil);
// Convex louver fin (code 5): Wang, Tsai & Lu (1998).
TFinJF ConvexLouverFinJF(const TAirRec& air, const TCoilRec& coil);
// Slit fin (code 6): Wang, Lee & Sheu (2001).
TFinJF SlitFinJF(const TAirRec& air, const TCoilRec& coil);
// Super slit fin (code 7): the slit-fin fit on the super slit's own strips,
// with the strip count held to 3..7 and breadth/height to 0.5..2.22.
TFinJF SuperSlitFinJF(const TAirRec& air, const TCoilRec& coil);

// ColburnJ := jf.J; FrictionF := jf.F when jf.HasF.
void StoreFinJF(TAirRec& air, const TFinJF& jf);
