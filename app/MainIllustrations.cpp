// The geometry illustrations of the main window: beside the tube and fin inputs
// a picture shows what the current field or fin type means. A picture changes
// when a fin sheet comes into view or a dimension field receives the focus.
#include "MainUnit.h"

#include "InputUnits.h"

#include "NumEdit.h"
#include "widgets/controls.h"
#include "widgets/conventions.h"

#include <QComboBox>
#include <cmath>
#include <limits>

namespace {

// The arrangement chosen is "Inline" (item 1).
bool Inline(const QComboBox* arrangement)
{
    return arrangement->currentIndex() == 1;
}

// The accepted range of a fin dimension, as its exit check reads it from the
// field's Tag: min x 1000 + max, both in tenths of a millimetre, the bounds
// being the longitudinal pitch Pl (in mm, whatever unit it is shown in) divided
// by lowDivisor and highDivisor. 10 x Pl is formed first, in the precision Pl
// was read in, so that a typed 25.4 mm gives 254 tenths exactly. A range too
// large for the Tag is held at the largest Tag.
int PitchRangeTag(double pl, int lowDivisor, int highDivisor)
{
    const double tenths = 10.0 * pl;
    const double tag = std::trunc(tenths / lowDivisor) * 1000.0 + std::trunc(tenths / highDivisor);
    if (!(tag <= std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (!(tag >= std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(tag);
}

// The longitudinal pitch in millimetres: the value kept behind a text the
// program wrote, else the number shown times the tube-pitch factor (a factor
// not yet set counts as millimetres).
double PitchMm(const TNumEdit* pl)
{
    double base = 0;
    if (inputunits::KeptBase(pl, ufTubePitch, base))
        return base;
    const double factor = InFactors[ufTubePitch];
    return factor != 0 ? inputunits::ToBase(pl->Value(), ufTubePitch) : pl->Value();
}

} // namespace

void TMainForm::TubeArrangementChange()
{
    ArrangementImage->LoadBitmap(Inline(TubeArrangement) ? QStringLiteral("INLINE") : QStringLiteral("STAGGERED"));
    FModified = 1;
    FSummaryLine = 12;
    UpdateSummaryLine();
}

void TMainForm::TubePtEnter()
{
    ArrangementImage->LoadBitmap(Inline(TubeArrangement) ? QStringLiteral("INLINE_PT")
                                                         : QStringLiteral("STAGGERED_PT"));
}

void TMainForm::TubePlEnter()
{
    ArrangementImage->LoadBitmap(Inline(TubeArrangement) ? QStringLiteral("INLINE_PL")
                                                         : QStringLiteral("STAGGERED_PL"));
}

void TMainForm::PlainSheetShow()
{
    PlainImage->LoadBitmap(QStringLiteral("PlAIN"));
}

void TMainForm::HWavySheetShow()
{
    HWavyImage->LoadBitmap(QStringLiteral("HWAVY"));
}

void TMainForm::HWavyHeightEnter()
{
    HWavyImage->LoadBitmap(QStringLiteral("HWAVY_PD"));
}

void TMainForm::HWavyLengthEnter()
{
    HWavyImage->LoadBitmap(QStringLiteral("HWAVY_XF"));
    SetTag(HWavyLength, PitchRangeTag(PitchMm(TubePl), 8, 4));
}

void TMainForm::SWavySheetShow()
{
    SWavyImage->LoadBitmap(QStringLiteral("SWAVY"));
}

void TMainForm::SWavyHeightEnter()
{
    SWavyImage->LoadBitmap(QStringLiteral("SWAVY_PD"));
}

void TMainForm::SWavyLengthEnter()
{
    SWavyImage->LoadBitmap(QStringLiteral("SWAVY_XF"));
    SetTag(SWavyLength, PitchRangeTag(PitchMm(TubePl), 8, 4));
}

void TMainForm::LouverSheetShow()
{
    LouverImage->LoadBitmap(QStringLiteral("LOUVER"));
}

void TMainForm::LouverHeightEnter()
{
    LouverImage->LoadBitmap(QStringLiteral("LOUVER_LH"));
}

void TMainForm::LouverPitchEnter()
{
    LouverImage->LoadBitmap(QStringLiteral("LOUVER_LP"));
}

void TMainForm::LouverNoEnter()
{
    LouverImage->LoadBitmap(QStringLiteral("LOUVER_LN"));
}

void TMainForm::CLouverSheetShow()
{
    CLouverImage->LoadBitmap(QStringLiteral("CLOUVER"));
}

void TMainForm::CLouverAngleEnter()
{
    CLouverImage->LoadBitmap(QStringLiteral("CLOUVER_FI"));
}

void TMainForm::CLouverHeightEnter()
{
    CLouverImage->LoadBitmap(QStringLiteral("CLOUVER_PD"));
}

void TMainForm::CLouverPitchEnter()
{
    CLouverImage->LoadBitmap(QStringLiteral("CLOUVER_XF"));
    SetTag(CLouverPitch, PitchRangeTag(PitchMm(TubePl), 4, 2));
}

void TMainForm::CLouverNoEnter()
{
    CLouverImage->LoadBitmap(QStringLiteral("CLOUVER_NO"));
}

void TMainForm::SlitSheetShow()
{
    SlitImage->LoadBitmap(QStringLiteral("SLIT"));
}

void TMainForm::SlitHeightEnter()
{
    SlitImage->LoadBitmap(QStringLiteral("SLIT_SH"));
}

void TMainForm::SlitWidthEnter()
{
    SlitImage->LoadBitmap(QStringLiteral("SLIT_SS"));
}

void TMainForm::SlitLengthEnter()
{
    SlitImage->LoadBitmap(QStringLiteral("SLIT_SW"));
}

void TMainForm::SlitNoEnter()
{
    SlitImage->LoadBitmap(QStringLiteral("SLIT_SN"));
}

void TMainForm::SSlitSheetShow()
{
    SSlitImage->LoadBitmap(QStringLiteral("SSLIT"));
}

void TMainForm::SSlitHeightEnter()
{
    SSlitImage->LoadBitmap(QStringLiteral("SSLIT_SH"));
}

void TMainForm::SSlitWidthEnter()
{
    SSlitImage->LoadBitmap(QStringLiteral("SSLIT_SS"));
}

void TMainForm::SSlitLengthEnter()
{
    SSlitImage->LoadBitmap(QStringLiteral("SSLIT_SW"));
}

void TMainForm::SSlitNoEnter()
{
    SSlitImage->LoadBitmap(QStringLiteral("SSLIT_SN"));
}

void TMainForm::MicrofinNoEnter()
{
    InsideImage->LoadBitmap(QStringLiteral("MICROFIN_NO"));
}

void TMainForm::MicrofinHeightEnter()
{
    InsideImage->LoadBitmap(QStringLiteral("MICROFIN_HEIGHT"));
}

void TMainForm::MicrofinTwistAngleEnter()
{
    InsideImage->LoadBitmap(QStringLiteral("MICROFIN_TWIST"));
}

void TMainForm::MicrofinAngleEnter()
{
    InsideImage->LoadBitmap(QStringLiteral("MICROFIN_ANGLE"));
}

void TMainForm::ConnectIllustrations()
{
    OnComboChange(TubeArrangement, this, [this] { TubeArrangementChange(); });

    const std::pair<QWidget*, void (TMainForm::*)()> enters[] = {
        {TubePt, &TMainForm::TubePtEnter},
        {TubePl, &TMainForm::TubePlEnter},
        {HWavyHeight, &TMainForm::HWavyHeightEnter},
        {HWavyLength, &TMainForm::HWavyLengthEnter},
        {SWavyHeight, &TMainForm::SWavyHeightEnter},
        {SWavyLength, &TMainForm::SWavyLengthEnter},
        {LouverHeight, &TMainForm::LouverHeightEnter},
        {LouverPitch, &TMainForm::LouverPitchEnter},
        {LouverNo, &TMainForm::LouverNoEnter},
        {CLouverAngle, &TMainForm::CLouverAngleEnter},
        {CLouverHeight, &TMainForm::CLouverHeightEnter},
        {CLouverPitch, &TMainForm::CLouverPitchEnter},
        {CLouverNo, &TMainForm::CLouverNoEnter},
        {SlitHeight, &TMainForm::SlitHeightEnter},
        {SlitWidth, &TMainForm::SlitWidthEnter},
        {SlitLength, &TMainForm::SlitLengthEnter},
        {SlitNo, &TMainForm::SlitNoEnter},
        {SSlitHeight, &TMainForm::SSlitHeightEnter},
        {SSlitWidth, &TMainForm::SSlitWidthEnter},
        {SSlitLength, &TMainForm::SSlitLengthEnter},
        {SSlitNo, &TMainForm::SSlitNoEnter},
        {MicrofinNo, &TMainForm::MicrofinNoEnter},
        {MicrofinHeight, &TMainForm::MicrofinHeightEnter},
        {MicrofinTwistAngle, &TMainForm::MicrofinTwistAngleEnter},
        {MicrofinAngle, &TMainForm::MicrofinAngleEnter},
    };
    for (const auto& [control, handler] : enters)
        OnEnter(control, [this, handler = handler] { (this->*handler)(); });

    const std::pair<QWidget*, void (TMainForm::*)()> sheets[] = {
        {PlainSheet, &TMainForm::PlainSheetShow},   {HWavySheet, &TMainForm::HWavySheetShow},
        {LouverSheet, &TMainForm::LouverSheetShow}, {SlitSheet, &TMainForm::SlitSheetShow},
        {SSlitSheet, &TMainForm::SSlitSheetShow},   {SWavySheet, &TMainForm::SWavySheetShow},
        {CLouverSheet, &TMainForm::CLouverSheetShow},
    };
    for (const auto& [sheet, handler] : sheets) {
        const int index = FinPageControl->IndexOf(sheet);
        connect(FinPageControl, &TPageControl::PageShown, this, [this, index, handler = handler](int shown) {
            if (shown == index)
                RunHandler([this, handler] { (this->*handler)(); });
        });
    }
}
