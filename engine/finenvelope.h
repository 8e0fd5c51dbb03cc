// FinEnvelope: the fin surfaces' Colburn j held to what more surface and more
// air can do.
//
// A power-law fit can say, at the corners of its data and across the step
// between two of its branches, that a coil with one more row, longer tubes or
// more air transfers less. At one fin geometry, with the air mass flow fixed,
// the conductance h eta Ao goes as N j (rows), as j (tube length: Re falls as
// 1/L) and as Re j (air). The fit's j is therefore held, for every fin type:
//   1. the fit is taken only inside its data: rows 1..6 (more rows take the six-row
//      j) and ReDc within FitReLow .. the fit's upper end; beyond, j goes on as a
//      power of Re with the slope at that end, held within -0.9 .. -0.1;
//   2. rows:   j(Re, N) >= n j(Re, n) / N for every n < N;
//   3. length: j(Re) >= j(Re') for every Re' > Re in the data;
//   4. air:    j(Re) >= j(Re') Re' / Re for every Re' < Re.
// Each step only raises j; where the fit keeps all three trends, j is the fit's
// own value. The friction factor stays as the fit gives it.
#pragma once

#include "finsurface.h"
#include "records.h"

// Reynolds range of the fits' data: plain fins (Wang, Chi & Chang 2000) up to
// 20 000, every other fin up to 7000, all from 300.
constexpr double FitReLow = 300.0;
constexpr double PlainFitReHigh = 20000.0;
constexpr double FitReHigh = 7000.0;
// Rows of the fits' data.
constexpr int FitRowsMax = 6;

// The fit's own j (every evaluation) and f (final evaluation) of fin type code
// finCode 1..7 at the coil's rows and ReDc: code 2 is the herringbone fit of
// h_wavy, the others those of finsurface. Any other code gives j = f = 0.
TFinJF FinFitJF(int finCode, const TAirRec& air, const TCoilRec& coil);

// The same with j held as above. The envelope over Re of each row count is
// tabulated once per fin geometry and thread. A row count that is not a whole
// number from 1 on (the window makes none) takes the fit's own j.
TFinJF HeldFinJF(int finCode, const TAirRec& air, const TCoilRec& coil);
