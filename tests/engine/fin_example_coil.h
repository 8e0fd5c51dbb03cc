// The worked-example coil of the fin-surface fits and the fin dimensions of each
// fin type on it, with derived fields as the rating derives them.
#pragma once

#include "records.h"

namespace fincoils {

// The worked-example coil: 9.525 mm tubes, 0.115 mm fins at 14 fins per inch,
// 25.4 x 22 mm staggered pitches, wave 5.5 mm (half wave length) by 1.2 mm;
// derived fields as the rating derives them (one row: the longitudinal pitch
// becomes the transverse one, the coil depth keeps the entered pitch).
inline TCoilRec ExampleCoil(double rows)
{
    TCoilRec c{};
    c.TubeOD = 0.009525;
    c.FinThk = 0.000115;
    c.FinsPerInch = 14;
    c.TransPitch = 0.0254;
    c.LongPitch = 0.022;
    c.Rows = rows;
    c.Arrangement = 1;
    c.WaveLength = 0.0055;
    c.WaveHeight = 0.0012;

    c.CollarDia = c.TubeOD + 2 * c.FinThk;
    c.FinsPerMetre = c.FinsPerInch / 0.0254;
    c.FinSpacing = (1 - c.FinsPerMetre * c.FinThk) / c.FinsPerMetre;
    c.FinPitch = c.FinSpacing + c.FinThk;
    c.HalfLongPitch = c.LongPitch / 2;
    if (rows == 1)
        c.LongPitch = c.TransPitch;
    c.CoilDepth = (rows - 1) * c.LongPitch + 2 * c.HalfLongPitch;
    return c;
}

inline void SetLouver(TCoilRec& c, double pitch, double height)
{
    c.LouverPitch = pitch;
    c.LouverHeight = height;
}

inline void SetSlits(TCoilRec& c, double count, double breadth, double height)
{
    c.SlitNo = count;
    c.SlitWidth = breadth;
    c.SlitHeight = height;
    c.SlitLength = 0.004;
}

// Fin dimensions of the worked examples for each fin code.
inline void SetExampleFin(TCoilRec& c, int code)
{
    c.FinType = code;
    if (code == 4)
        SetLouver(c, 0.0024, 0.001);
    else if (code == 6)
        SetSlits(c, 6, 0.0022, 0.001);
    else if (code == 7)
        SetSlits(c, 6, 0.0016, 0.001);
}

inline TAirRec AirAt(double re, int finalPass)
{
    TAirRec a{};
    a.ReDc = re;
    a.FinalPass = finalPass;
    return a;
}

} // namespace fincoils
