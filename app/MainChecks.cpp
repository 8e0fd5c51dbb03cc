// The input checks of the main window. Most numeric inputs are checked when the
// focus leaves them (their exit): a value breaking a rule gets a numbered error
// message, a corrected value and the focus back; a value outside soft limits is
// clamped silently; counts are cut to whole numbers within their range. The run
// command runs the same checks on every shown input before it rates.
//
// Shown values are converted with the input factors in force: base = shown x
// factor (degC = shown x F1 + F0), the products formed in extended precision.
// Base units here: degC, Pa, m (coil length), mm (pitches, tube diameter, fin
// dimensions and fin thickness).
#include "MainUnit.h"

#include "InputUnits.h"

#include "NumEdit.h"
#include "prop.h"
#include "records.h"
#include "widgets/controls.h"
#include "widgets/conventions.h"

#include <QComboBox>
#include <cmath>
#include <functional>

namespace {

using namespace inputunits;

// A check stopped at a field whose text is not a number: the message naming it
// has been shown and the field has the focus.
struct TCheckStopped {};

// While the run command checks every input, a refused field's page is brought
// into view before it takes the focus.
bool RevealPages = false;

// Gives a field the focus again; while the run command checks, first brings its
// page (and fin sheet) into view.
void FocusField(TMainForm& form, QWidget* field)
{
    if (RevealPages) {
        for (QWidget* w = field->parentWidget(); w; w = w->parentWidget())
            for (TPageControl* pages : {form.PageControl, form.FinPageControl, form.ModeControl}) {
                const int index = pages->IndexOf(w);
                if (index < 0 || pages->ActivePageIndex() == index)
                    continue;
                pages->SetActivePageIndex(index);
                if (pages == form.PageControl) {
                    form.PressSideButton(form.SideButtons().at(index));
                    form.EnablePageButtons();
                }
            }
    }
    if (field->isVisible() && field->isEnabled())
        field->setFocus(Qt::OtherFocusReason);
}

// The number in a field as shown; a text that is not a number (an empty field
// included) is reported naming the field, which gets the focus. No other field
// changes because of it.
double Read(TMainForm& form, QWidget* field)
{
    auto* combo = qobject_cast<QComboBox*>(field);
    const QString text = combo ? combo->currentText() : static_cast<QLineEdit*>(field)->text();
    try {
        if (text.trimmed().isEmpty())
            throw EConvertError("empty");
        if (auto* edit = qobject_cast<TNumEdit*>(field))
            return edit->Value();
        return StrToFloat(text);
    } catch (const EConvertError&) {
        try {
            form.RaiseNotANumber(field, text);
        } catch (const EConvertError& e) {
            MessageDlg(QString::fromStdString(e.what()), TMsgDlgType::Error);
        }
        FocusField(form, field);
        throw TCheckStopped();
    }
}

// A field's number as shown and in the base unit of its quantity (slot, or
// TemperatureSlot for degC): a text the program wrote stands for the value it
// was written from; a typed text is taken as it stands.
struct TReading {
    double Shown;
    double Base;
};

TReading ReadIn(TMainForm& form, QWidget* field, int slot)
{
    double base = 0;
    if (KeptBase(field, slot, base))
        return {ShownFromBase(base, slot), base};
    const double shown = Read(form, field);
    return {shown, BaseFromShown(shown, slot)};
}

// A limit (base unit) as its message shows it, in the input unit.
double AsQuoted(double baseLimit, int slot)
{
    return StrToFloat(Num(ShownFromBase(baseLimit, slot)));
}

// A value breaks a limit that its message quotes only when it lies beyond both
// the limit and the limit as quoted: the value the message names is allowed,
// and so is a value kept behind an untouched field, whatever the unit shown.
bool Below(const TReading& value, double baseLimit, int slot)
{
    return value.Base < baseLimit && value.Shown < AsQuoted(baseLimit, slot);
}

bool Above(const TReading& value, double baseLimit, int slot)
{
    return value.Base > baseLimit && value.Shown > AsQuoted(baseLimit, slot);
}

// A check's body; false when it stopped at a field that is not a number.
bool Checked(const std::function<bool()>& check)
{
    try {
        return check();
    } catch (const TCheckStopped&) {
        return false;
    }
}

// The error message of a check, then the correction (when there is one), then
// the focus back to the field (unless the check keeps it where it went). Always
// false: the field did not pass.
bool Refuse(TMainForm& form, QWidget* field, const QString& message, const QString& correction = QString(),
            bool focus = true)
{
    MessageDlg(message, TMsgDlgType::Error);
    if (!correction.isNull())
        TMainForm::SetNumberText(field, correction);
    if (focus)
        FocusField(form, field);
    return false;
}

// A silent clamp of a shown value to [lo, hi]: the lower limit first, and a value
// below it is not tested against the upper one.
void Clamp(QWidget* field, double value, double lo, double hi)
{
    if (value < lo)
        TMainForm::SetNumberText(field, Num(lo));
    else if (value > hi)
        TMainForm::SetNumberText(field, Num(hi));
}

// A count cut toward zero to a whole number within [lo, hi], written back plain.
void ClampCount(TMainForm& form, QWidget* field, int lo, int hi)
{
    const double whole = std::trunc(Read(form, field));
    const int count = whole < lo ? lo : whole > hi ? hi : static_cast<int>(whole);
    TMainForm::SetNumberText(field, QString::number(count));
}

// A user circuiting: at least 1, then rounded to a whole number (halves to even).
void RoundCircuits(TMainForm& form, QWidget* field)
{
    if (Read(form, field) < 1)
        TMainForm::SetNumberText(field, QStringLiteral("1"));
    const double whole = std::nearbyint(Read(form, field));
    TMainForm::SetNumberText(field, QString::number(whole, 'f', 0));
}

// The accepted range of a fin dimension in tenths of a millimetre, from its Tag
// (min x 1000 + max). The smooth-wavy wave length and the convex-louver pitch
// carry no range until their fields are entered (which sets one from the
// longitudinal pitch); before that they take the ranges of their herringbone
// and louver counterparts.
int FinDimRange(const TMainForm& form, const QObject* field)
{
    const int tag = Tag(field);
    if (tag != 0)
        return tag;
    if (field == form.SWavyLength)
        return 5050;  // 0.5 to 5.0 mm
    if (field == form.CLouverPitch)
        return 15025; // 1.5 to 2.5 mm
    return tag;
}

} // namespace

// ---- Air side -----------------------------------------------------------------------

bool TMainForm::TWetAirExit(QObject*)
{
    return Checked([this] {
        const double tdb = ReadIn(*this, TDryAir, TemperatureSlot).Base;
        const TReading twb = ReadIn(*this, TWetAir, TemperatureSlot);
        const double lo = -0.0043 * tdb * tdb + 0.7 * tdb - 6;
        const double hi = 0.949614 * tdb - 1.4893221;
        const QString unit = InUnitName(ufTemperature);
        bool passed = true;
        if (Below(twb, lo, TemperatureSlot)) {
            SetNumberText(TWetAir, Num(FromCelsius(lo + 0.001)));
            passed = Refuse(*this, TWetAir,
                            QStringLiteral("[Error 501] Minimum value for entering air wet-bulb temperature is ")
                                + Num(FromCelsius(lo)) + unit);
        }
        if (Above(twb, hi, TemperatureSlot)) {
            SetNumberText(TWetAir, Num(FromCelsius(hi - 0.001)));
            passed = Refuse(*this, TWetAir,
                            QStringLiteral("[Error 502] Maximum value for entering air wet temperature is ")
                                + Num(FromCelsius(hi)) + unit);
        }
        CheckWarnings();
        return passed;
    });
}

bool TMainForm::TDryAirExit(QObject*)
{
    return Checked([this] {
        Clamp(TDryAir, Read(*this, TDryAir), FromCelsius(0), FromCelsius(100));
        CheckWarnings();
        return true;
    });
}

bool TMainForm::AirFlowRateExit(QObject* sender)
{
    auto* field = static_cast<QWidget*>(sender);
    return Checked([this, field] {
        if (Read(*this, field) < 0)
            return Refuse(*this, field, QStringLiteral("[Error 503] Flow rate can not be negative"),
                          QStringLiteral("0"));
        return true;
    });
}

bool TMainForm::AltitudeExit(QObject*)
{
    return Checked([this] {
        if (Read(*this, Altitude) < 0)
            return Refuse(*this, Altitude, QStringLiteral("[Error 603] Altitude can not be negative"),
                          QStringLiteral("0"));
        return true;
    });
}

// ---- Tube side ------------------------------------------------------------------------

bool TMainForm::TWaterExit(QObject*)
{
    return Checked([this] {
        const double water = Read(*this, TWater);
        const double dryBulb = Read(*this, TDryAir);
        if (HeatingMode == 1)
            Clamp(TWater, water, dryBulb + 1, FromCelsius(130));
        else
            Clamp(TWater, water, FromCelsius(0), dryBulb - 1);
        CheckWarnings();
        return true;
    });
}

bool TMainForm::WaterFlowRateExit(QObject*)
{
    return Checked([this] {
        if (Read(*this, WaterFlowRate) < 0)
            return Refuse(*this, WaterFlowRate, QStringLiteral("[Error 409] Flow rate can not be negative"),
                          QStringLiteral("0"));
        return true;
    });
}

bool TMainForm::TSteamExit(QObject*)
{
    return Checked([this] {
        Clamp(TSteam, Read(*this, TSteam), FromCelsius(100), FromCelsius(220));
        return true;
    });
}

bool TMainForm::SteamFlowRateExit(QObject*)
{
    return Checked([this] {
        if (Read(*this, SteamFlowRate) < 0)
            return Refuse(*this, SteamFlowRate, QStringLiteral("[Error 409] Flow rate can not be negative"),
                          QStringLiteral("0"));
        return true;
    });
}

bool TMainForm::PSteamExit(QObject*)
{
    return Checked([this] {
        bool passed = true;
        if (Read(*this, PSteam) < 0)
            passed = Refuse(*this, PSteam, QStringLiteral("[Error 401] Pressure can not be negative"),
                            QStringLiteral("0"));
        CheckWarnings();
        return passed;
    });
}

bool TMainForm::TRefrigerantExit(QObject*)
{
    return Checked([this] {
        const double dryBulb = Read(*this, TDryAir);
        Clamp(TRefrigerant, Read(*this, TRefrigerant), dryBulb + 1, FromCelsius(120));
        return true;
    });
}

bool TMainForm::PvRefrigerantExit(QObject* sender)
{
    auto* field = static_cast<QWidget*>(sender);
    return Checked([this, field] {
        const TReading pressure = ReadIn(*this, PRefrigerant, ufPressure);
        const double p = pressure.Base;
        TFluidRec refrigerant{};
        refrigerant.FluidIndex = Refrigerant->currentIndex() + 4;
        const bool blend = refrigerant.FluidIndex == 5 || refrigerant.FluidIndex == 7;
        const bool heating = HeatingMode == 1;
        // Saturation temperature: the bubble point of a blend when it evaporates,
        // its dew point when it condenses.
        const double tsat = !blend ? RefTsat(refrigerant, p)
                            : heating ? RefTdew(refrigerant, p)
                                      : RefTbubble(refrigerant, p);
        const double lo = heating ? 20 : -1.1;
        const double hi = heating ? 45 : 12.8;
        // The pressures quoted: a blend's dew-point pressure at the bound.
        auto pressureAt = [&](double t) { return blend ? RefPdew(refrigerant, t) : RefPsat(refrigerant, t); };
        auto quoted = [&](double t) {
            return Num(FromBase(pressureAt(t), ufPressure)) + ' ' + InUnitName(ufPressure);
        };
        // The saturation temperature and the quoted pressure come from fits that
        // are not exact inverses of each other (and from the two curves of a
        // blend when it evaporates): a pressure is refused only when it also
        // lies beyond the pressure the message quotes, so that the message
        // never calls the refused pressure allowed.
        if (tsat < lo && Below(pressure, pressureAt(lo), ufPressure))
            return Refuse(*this, field,
                          QStringLiteral("[Error 402] The saturation temperature of refrigerant is very low. "
                                         "minimum expected pressure is ")
                              + quoted(lo));
        if (tsat > hi && Above(pressure, pressureAt(hi), ufPressure))
            return Refuse(*this, field,
                          QStringLiteral("[Error 403] The saturation temperature of refrigerant is very high. "
                                         "maximum expected pressure is ")
                              + quoted(hi));
        return true;
    });
}

bool TMainForm::InletQualityExit(QObject*)
{
    return Checked([this] {
        const double quality = Read(*this, InletQuality);
        if (quality < 0 || quality > 50)
            return Refuse(*this, InletQuality,
                          QStringLiteral("[Error 407] Valid range for inlet quality of refrigerant temperature is "
                                         "0-50% ,your data is out of this range."),
                          QStringLiteral("0"));
        return true;
    });
}

// ---- Coil geometry ----------------------------------------------------------------------

bool TMainForm::LCoilExit(QObject*)
{
    return Checked([this] {
        const double length = ReadIn(*this, LCoil, ufLength).Base;
        const QString message = QStringLiteral(
            "[Error 404] Coil length is out of range,valid range is 10-490 in (0.25-12.5 m)");
        if (length < 0.25)
            return Refuse(*this, LCoil, message, Num(FromBase(1.1 * 0.25, ufLength)));
        if (length > 12.5)
            return Refuse(*this, LCoil, message, Num(FromBase(0.9 * 12.5, ufLength)));
        return true;
    });
}

// The tube pitch left (transverse or longitudinal) against the tube diameter:
// at least 1.5 and at most 3.5 diameters.
bool TMainForm::TubePtExit(QObject* sender)
{
    auto* field = static_cast<QWidget*>(sender);
    return Checked([this, field] {
        const double diameter = ReadIn(*this, TubeDia, ufTubeDia).Base;
        bool passed = true;
        if (ReadIn(*this, field, ufTubePitch).Base < 1.5 * diameter)
            passed = Refuse(*this, field,
                            QStringLiteral("[Error 405] The ratio of tube pitch to tube diameter can not be less "
                                           "then 1.5"),
                            Num(FromBase(1.5 * diameter + 0.1, ufTubePitch)));
        if (ReadIn(*this, field, ufTubePitch).Base > 3.5 * diameter)
            passed = Refuse(*this, field,
                            QStringLiteral("[Error 406] The ratio of tube pitch to tube diameter can not be "
                                           "larger then 3.5"),
                            Num(FromBase(3.5 * diameter - 0.1, ufTubePitch)));
        return passed;
    });
}

bool TMainForm::TubePlExit(QObject* sender)
{
    return TubePtExit(sender);
}

bool TMainForm::TubeInFaceExit(QObject* sender)
{
    auto* field = static_cast<QWidget*>(sender);
    return Checked([this, field] {
        ClampCount(*this, field, 6, 200);
        return true;
    });
}

bool TMainForm::UserCircutingExit(QObject*)
{
    return Checked([this] {
        RoundCircuits(*this, UserCircuting);
        return true;
    });
}

bool TMainForm::DesUserCircutingExit(QObject*)
{
    return Checked([this] {
        RoundCircuits(*this, DesUserCircuting);
        return true;
    });
}

// ---- Fins ------------------------------------------------------------------------------

// A fin dimension against the range its Tag carries.
bool TMainForm::HWavyHeightExit(QObject* sender)
{
    auto* field = static_cast<QWidget*>(sender);
    return Checked([this, field] {
        const int range = FinDimRange(*this, field);
        const double lo = (range / 1000) / 10.0;
        const double hi = (range % 1000) / 10.0;
        const TReading value = ReadIn(*this, field, ufFinDim);
        const QString unit = ' ' + InUnitName(ufFinDim);
        bool passed = true;
        if (Below(value, lo, ufFinDim))
            passed = Refuse(*this, field,
                            QStringLiteral("[Error 504] The minimum value for this dimension is ")
                                + Num(FromBase(lo, ufFinDim)) + unit,
                            Num(FromBase(lo, ufFinDim)));
        if (Above(value, hi, ufFinDim))
            passed = Refuse(*this, field,
                            QStringLiteral("[Error 505] The maximum value for this dimension is ")
                                + Num(FromBase(hi, ufFinDim)) + unit,
                            Num(FromBase(hi, ufFinDim)));
        return passed;
    });
}

bool TMainForm::LouverNoExit(QObject*)
{
    return Checked([this] {
        ClampCount(*this, LouverNo, 2, 4);
        return true;
    });
}

bool TMainForm::CLouverNoExit(QObject*)
{
    return Checked([this] {
        ClampCount(*this, CLouverNo, 2, 4);
        return true;
    });
}

bool TMainForm::SlitNoExit(QObject*)
{
    return Checked([this] {
        ClampCount(*this, SlitNo, 3, 5);
        return true;
    });
}

bool TMainForm::SSlitNoExit(QObject*)
{
    return Checked([this] {
        ClampCount(*this, SSlitNo, 3, 5);
        return true;
    });
}

// The louver angle, in degrees as typed; the focus stays where it went.
bool TMainForm::CLouverAngleExit(QObject*)
{
    return Checked([this] {
        const double angle = Read(*this, CLouverAngle);
        bool passed = true;
        if (angle < 5)
            passed = Refuse(*this, CLouverAngle, QStringLiteral("[Error 506] The minimum value for this angle is 5°"),
                            QStringLiteral("5"), false);
        if (angle > 25)
            passed = Refuse(*this, CLouverAngle,
                            QStringLiteral("[Error 507] The maximum value for this angle is 25°"),
                            QStringLiteral("25"), false);
        return passed;
    });
}

// The fin thickness of the list left (rating or design page): 0 to 1.0 mm.
bool TMainForm::FinThkExit(QObject* sender)
{
    auto* field = static_cast<QWidget*>(sender);
    return Checked([this, field] {
        const TReading thickness = ReadIn(*this, field, ufFinDim);
        const QString unit = ' ' + InUnitName(ufFinDim);
        bool passed = true;
        if (Below(thickness, 0, ufFinDim))
            passed = Refuse(*this, field,
                            QStringLiteral("[Error 508] The minimum value for this dimension is ") + Num(0) + unit,
                            Num(0));
        if (Above(thickness, 1.0, ufFinDim))
            passed = Refuse(*this, field,
                            QStringLiteral("[Error 509] The maximum value for this dimension is ")
                                + Num(FromBase(1.0, ufFinDim)) + unit,
                            Num(FromBase(1.0, ufFinDim)));
        return passed;
    });
}

// ---- Design criteria ---------------------------------------------------------------------

bool TMainForm::AirAllowPDExit(QObject*)
{
    return Checked([this] {
        const double lo = FromBase(10, ufPD);
        const double hi = FromBase(1000, ufPD);
        if (Read(*this, AirAllowPD) < lo)
            SetNumberText(AirAllowPD, Num(lo));
        if (Read(*this, AirAllowPD) > hi)
            SetNumberText(AirAllowPD, Num(hi));
        return true;
    });
}

bool TMainForm::FluidAllowPDExit(QObject*)
{
    return Checked([this] {
        const bool water = FluidKind == 0;
        const double lo = FromBase(water ? 1000 : 100, ufPD);
        const double hi = FromBase(water ? 120000 : 1e6, ufPD);
        if (Read(*this, FluidAllowPD) < lo)
            SetNumberText(FluidAllowPD, Num(lo));
        if (Read(*this, FluidAllowPD) > hi)
            SetNumberText(FluidAllowPD, Num(hi));
        return true;
    });
}

// ---- Keys and changes ------------------------------------------------------------------

// The key filter of the editable lists that take numbers, the numeric edit box's
// rules on the text the key edits: the list's text without the part selected,
// which the key replaces (so that a number typed over the whole text keeps its
// point).
bool TMainForm::TubeDiaKeyPress(QObject* sender, QChar key)
{
    auto* combo = qobject_cast<QComboBox*>(sender);
    if (!combo)
        return TNumEdit::NumKeyFilter(QString(), key);
    QString text = combo->currentText();
    if (const QLineEdit* edit = combo->lineEdit(); edit && edit->hasSelectedText())
        text.remove(edit->selectionStart(), edit->selectedText().size());
    return TNumEdit::NumKeyFilter(text, key);
}

void TMainForm::TRefrigerantChange()
{
    FModified = 1;
    FSummaryLine = 6;
    UpdateSummaryLine();
}

// ---- A coil that can exist -------------------------------------------------------------
//
// Inputs that pass their own checks may still describe no real coil. The run
// refuses them, naming the field, before anything is rated.

namespace {

// A tube-side flow of zero: nothing flows through the tubes.
bool FlowExists(TMainForm& form, QWidget* flow)
{
    if (ReadIn(form, flow, ufMassFlow).Base != 0)
        return true;
    return Refuse(form, flow, QStringLiteral("[Error 411] Flow rate can not be zero: ") + form.FieldTitle(flow)
                                  + QStringLiteral(" is 0 ") + InUnitName(ufMassFlow) + '.');
}

// An air flow of zero: no air crosses the coil, so there is nothing to rate
// (the face velocity and every air-side coefficient are zero).
bool AirFlowExists(TMainForm& form)
{
    if (ReadIn(form, form.AirFlowRate, ufVolumeFlow).Base != 0)
        return true;
    return Refuse(form, form.AirFlowRate,
                  QStringLiteral("[Error 511] Flow rate can not be zero: ") + form.FieldTitle(form.AirFlowRate)
                      + QStringLiteral(" is 0 ") + InUnitName(ufVolumeFlow) + '.');
}

// The tube wall against the tube diameter (both as typed): the bore left, the
// diameter less twice the wall, is at least 1 mm; a wall at or past half the
// diameter leaves none.
bool BoreExists(TMainForm& form)
{
    constexpr double minimumBore = 1.0; // mm
    const double diameter = ReadIn(form, form.TubeDia, ufTubeDia).Base;
    const TReading wall = ReadIn(form, form.TubeThk, ufTubeThk);
    const double bore = diameter - 2 * wall.Base;
    if (bore >= minimumBore)
        return true;
    const QString unit = ' ' + InUnitName(ufTubeDia);
    return Refuse(form, form.TubeThk,
                  QStringLiteral("[Error 412] The tube wall is too thick for the tube diameter: ")
                      + form.FieldTitle(form.TubeThk) + QStringLiteral(" of ") + Num(wall.Shown) + ' '
                      + InUnitName(ufTubeThk) + QStringLiteral(" on a diameter of ")
                      + Num(FromBase(diameter, ufTubeDia)) + unit + QStringLiteral(" leaves a bore of ")
                      + Num(FromBase(bore, ufTubeDia)) + unit + QStringLiteral(". The bore must be at least ")
                      + Num(FromBase(minimumBore, ufTubeDia)) + unit + '.');
}

// The fin thickness against the fin pitch (fins per metre in the base unit):
// fins as thick as their pitch leave no air passage.
bool FinGapExists(TMainForm& form, QWidget* thicknessField, double finsPerMetre)
{
    if (!(finsPerMetre > 0))
        return true;
    const TReading thickness = ReadIn(form, thicknessField, ufFinDim);
    const double pitch = 1000 / finsPerMetre; // mm
    if (thickness.Base < pitch)
        return true;
    const QString unit = ' ' + InUnitName(ufFinDim);
    return Refuse(form, thicknessField,
                  QStringLiteral("[Error 510] The fins are as thick as their pitch: ")
                      + form.FieldTitle(thicknessField) + QStringLiteral(" of ") + Num(thickness.Shown) + unit
                      + QStringLiteral(" is not less than the fin pitch of ") + Num(FromBase(pitch, ufFinDim))
                      + unit + QStringLiteral(", which leaves no room for the air between the fins."));
}

// A direct-expansion evaporator cools its air only when the air enters warmer
// than the refrigerant evaporates at its inlet pressure (a blend's bubble point,
// where it starts to evaporate); air no warmer than that would condense it.
bool AirWarmerThanEvaporating(TMainForm& form)
{
    TFluidRec refrigerant{};
    refrigerant.FluidIndex = form.Refrigerant->currentIndex() + 4;
    const bool blend = refrigerant.FluidIndex == 5 || refrigerant.FluidIndex == 7;
    const TReading air = ReadIn(form, form.TDryAir, TemperatureSlot);
    const TReading pressure = ReadIn(form, form.PRefrigerant, ufPressure);
    const double evaporating =
        blend ? RefTbubble(refrigerant, pressure.Base) : RefTsat(refrigerant, pressure.Base);
    // "[Error N] <what>: <air field> of X is not warmer than <against> at its inlet
    // pressure of P, T<then>. Please check ..."
    const QString unit = InUnitName(ufTemperature);
    const auto refuse = [&](const QString& head, const QString& against, double t, const QString& then) {
        return Refuse(form, form.TDryAir,
                      head + form.FieldTitle(form.TDryAir) + QStringLiteral(" of ") + Num(air.Shown) + unit
                          + QStringLiteral(" is not warmer than ") + against + QStringLiteral(" at its inlet pressure of ")
                          + Num(pressure.Shown) + ' ' + InUnitName(ufPressure) + QStringLiteral(", ")
                          + Num(FromCelsius(t)) + unit + then
                          + QStringLiteral(" Please check the air temperature and the refrigerant pressure."));
    };
    if (!(air.Base > evaporating))
        return refuse(QStringLiteral("[Error 414] The evaporator can not cool its air: "),
                      QStringLiteral("the refrigerant evaporates"), evaporating, QStringLiteral("."));
    // A blend evaporates over its glide, up to its dew point: air that enters
    // inside the glide leaves part of the refrigerant liquid whatever its flow.
    if (!blend)
        return true;
    const double dew = RefTdew(refrigerant, pressure.Base);
    if (air.Base > dew)
        return true;
    return refuse(QStringLiteral("[Error 417] The evaporator can not evaporate its refrigerant: "),
                  QStringLiteral("the dew point of the refrigerant"), dew,
                  QStringLiteral(", so part of the refrigerant would leave the coil liquid whatever its flow."));
}

// A condenser or steam coil heats its air only when the air enters cooler than
// the fluid condenses at its inlet pressure (a blend's dew point, where it starts
// to condense); air no cooler than that would take no heat from it.
bool AirCoolerThanCondensing(TMainForm& form)
{
    TFluidRec fluid{};
    const bool steam = FluidKind == 1;
    fluid.FluidIndex = steam ? 3 : form.Refrigerant->currentIndex() + 4;
    const bool blend = fluid.FluidIndex == 5 || fluid.FluidIndex == 7;
    const TReading air = ReadIn(form, form.TDryAir, TemperatureSlot);
    const TReading pressure = ReadIn(form, steam ? form.PSteam : form.PRefrigerant, ufPressure);
    if (!(pressure.Base > 0))
        return true; // the pressure's own check speaks for it
    const double condensing = blend ? RefTdew(fluid, pressure.Base) : RefTsat(fluid, pressure.Base);
    if (air.Base < condensing)
        return true;
    const QString unit = InUnitName(ufTemperature);
    const QString what = steam ? QStringLiteral("steam") : QStringLiteral("refrigerant");
    return Refuse(form, form.TDryAir,
                  QStringLiteral("[Error 416] The ") + (steam ? QStringLiteral("steam coil") : QStringLiteral("condenser"))
                      + QStringLiteral(" can not heat its air: ") + form.FieldTitle(form.TDryAir)
                      + QStringLiteral(" of ") + Num(air.Shown) + unit + QStringLiteral(" is not cooler than the ")
                      + what + QStringLiteral(" condenses at its inlet pressure of ") + Num(pressure.Shown) + ' '
                      + InUnitName(ufPressure) + QStringLiteral(", ") + Num(FromCelsius(condensing)) + unit
                      + QStringLiteral(". Please check the air temperature and the ") + what
                      + QStringLiteral(" pressure."));
}

} // namespace

// ---- Every shown input before a run --------------------------------------------------------

bool TMainForm::CheckAllInputs()
{
    using TCheck = bool (TMainForm::*)(QObject*);
    QList<std::function<bool()>> checks;
    auto add = [this, &checks](QWidget* field, TCheck check) {
        checks.append([this, field, check] { return (this->*check)(field); });
    };
    auto also = [this, &checks](const std::function<bool()>& check) {
        checks.append([check] { return Checked(check); });
    };
    // A field that no check reads is still a number.
    auto present = [this, also](QWidget* field) { also([this, field] {
            Read(*this, field);
            return true;
        }); };
    auto flowExists = [this, also](QWidget* flow) { also([this, flow] { return FlowExists(*this, flow); }); };

    // Process data: the air side, then the tube-side group of the process.
    add(TDryAir, &TMainForm::TDryAirExit);
    add(TWetAir, &TMainForm::TWetAirExit);
    add(AirFlowRate, &TMainForm::AirFlowRateExit);
    also([this] { return AirFlowExists(*this); });
    add(Altitude, &TMainForm::AltitudeExit);
    const bool evaporator = HeatingMode == 0 && FluidKind == 2;
    if (FluidKind == 0) {
        add(TWater, &TMainForm::TWaterExit);
        add(WaterFlowRate, &TMainForm::WaterFlowRateExit);
        flowExists(WaterFlowRate);
    } else if (FluidKind == 1) {
        add(TSteam, &TMainForm::TSteamExit);
        add(SteamFlowRate, &TMainForm::SteamFlowRateExit);
        flowExists(SteamFlowRate);
        add(PSteam, &TMainForm::PSteamExit);
        also([this] { return AirCoolerThanCondensing(*this); });
    } else {
        if (!evaporator)
            add(TRefrigerant, &TMainForm::TRefrigerantExit);
        add(RefrigerantFlowRate, &TMainForm::AirFlowRateExit);
        flowExists(RefrigerantFlowRate);
        add(PRefrigerant, &TMainForm::PvRefrigerantExit);
        if (evaporator) {
            add(InletQuality, &TMainForm::InletQualityExit);
            also([this] { return AirWarmerThanEvaporating(*this); });
        } else {
            also([this] { return AirCoolerThanCondensing(*this); });
        }
    }

    // Tube data: the bundle of the project's mode, the headers, the pitches,
    // then the tube itself.
    const bool design = IsDesignProject();
    constexpr int userDefined = 8;
    if (!design) {
        if (Circuting->currentIndex() == userDefined)
            add(UserCircuting, &TMainForm::UserCircutingExit);
        add(TubeInFace, &TMainForm::TubeInFaceExit);
        add(LCoil, &TMainForm::LCoilExit);
    } else {
        add(DesTubeInFace, &TMainForm::TubeInFaceExit);
        if (CircutingList->Checked(userDefined))
            add(DesUserCircuting, &TMainForm::DesUserCircutingExit);
    }
    present(InletDia);
    present(OutletDia);
    add(TubePt, &TMainForm::TubePtExit);
    add(TubePl, &TMainForm::TubePlExit);
    also([this] { return BoreExists(*this); });

    // Fin data: the fin sheet of the fin type (in a design, of every fin type
    // ticked), then the fin thickness, and in a rating the fins against their
    // pitch (the densities a design offers all leave more than the thickest fin).
    const QList<QList<std::pair<QWidget*, TCheck>>> sheets = {
        {},
        {{HWavyHeight, &TMainForm::HWavyHeightExit}, {HWavyLength, &TMainForm::HWavyHeightExit}},
        {{LouverHeight, &TMainForm::HWavyHeightExit}, {LouverPitch, &TMainForm::HWavyHeightExit}},
        {{SlitHeight, &TMainForm::HWavyHeightExit},
         {SlitWidth, &TMainForm::HWavyHeightExit},
         {SlitLength, &TMainForm::HWavyHeightExit},
         {SlitNo, &TMainForm::SlitNoExit}},
        {{SSlitHeight, &TMainForm::HWavyHeightExit},
         {SSlitWidth, &TMainForm::HWavyHeightExit},
         {SSlitLength, &TMainForm::HWavyHeightExit},
         {SSlitNo, &TMainForm::SSlitNoExit}},
    };
    for (int type = 0; type < sheets.size(); ++type)
        if (design ? FinTypeList->Checked(type) : FinType->currentIndex() == type)
            for (const auto& [field, check] : sheets.at(type))
                add(field, check);
    QWidget* finThk = design ? static_cast<QWidget*>(DesFinThk) : FinThk;
    add(finThk, &TMainForm::FinThkExit);
    if (!design)
        also([this] { return FinGapExists(*this, FinThk, ReadIn(*this, FinPerInch, ufFinPer).Base); });

    // Design criteria.
    if (design) {
        add(AirAllowPD, &TMainForm::AirAllowPDExit);
        add(FluidAllowPD, &TMainForm::FluidAllowPDExit);
    }

    // As if each field were left in turn; the focus moves only to a field refused.
    const TQuietExits quiet;
    const bool revealed = RevealPages;
    RevealPages = true;
    bool passed = true;
    for (const auto& check : checks)
        if (!check()) {
            passed = false;
            break;
        }
    RevealPages = revealed;
    return passed;
}

// ---- Connections ---------------------------------------------------------------------------

void TMainForm::ConnectChecks()
{
    using TCheck = bool (TMainForm::*)(QObject*);
    const std::pair<QWidget*, TCheck> exits[] = {
        {TWetAir, &TMainForm::TWetAirExit},
        {TDryAir, &TMainForm::TDryAirExit},
        {AirFlowRate, &TMainForm::AirFlowRateExit},
        {RefrigerantFlowRate, &TMainForm::AirFlowRateExit},
        {Altitude, &TMainForm::AltitudeExit},
        {TWater, &TMainForm::TWaterExit},
        {WaterFlowRate, &TMainForm::WaterFlowRateExit},
        {TSteam, &TMainForm::TSteamExit},
        {SteamFlowRate, &TMainForm::SteamFlowRateExit},
        {PSteam, &TMainForm::PSteamExit},
        {TRefrigerant, &TMainForm::TRefrigerantExit},
        {PRefrigerant, &TMainForm::PvRefrigerantExit},
        {PvRefrigerant, &TMainForm::PvRefrigerantExit},
        {InletQuality, &TMainForm::InletQualityExit},
        {LCoil, &TMainForm::LCoilExit},
        {TubePt, &TMainForm::TubePtExit},
        {TubePl, &TMainForm::TubePlExit},
        {TubeInFace, &TMainForm::TubeInFaceExit},
        {DesTubeInFace, &TMainForm::TubeInFaceExit},
        {HWavyHeight, &TMainForm::HWavyHeightExit},
        {HWavyLength, &TMainForm::HWavyHeightExit},
        {LouverPitch, &TMainForm::HWavyHeightExit},
        {LouverHeight, &TMainForm::HWavyHeightExit},
        {SlitLength, &TMainForm::HWavyHeightExit},
        {SlitWidth, &TMainForm::HWavyHeightExit},
        {SlitHeight, &TMainForm::HWavyHeightExit},
        {SSlitLength, &TMainForm::HWavyHeightExit},
        {SSlitWidth, &TMainForm::HWavyHeightExit},
        {SSlitHeight, &TMainForm::HWavyHeightExit},
        {SWavyHeight, &TMainForm::HWavyHeightExit},
        {CLouverHeight, &TMainForm::HWavyHeightExit},
        {SWavyLength, &TMainForm::HWavyHeightExit},
        {CLouverPitch, &TMainForm::HWavyHeightExit},
        {LouverNo, &TMainForm::LouverNoExit},
        {CLouverNo, &TMainForm::CLouverNoExit},
        {SlitNo, &TMainForm::SlitNoExit},
        {SSlitNo, &TMainForm::SSlitNoExit},
        {CLouverAngle, &TMainForm::CLouverAngleExit},
        {FinThk, &TMainForm::FinThkExit},
        {DesFinThk, &TMainForm::FinThkExit},
        {AirAllowPD, &TMainForm::AirAllowPDExit},
        {FluidAllowPD, &TMainForm::FluidAllowPDExit},
        {UserCircuting, &TMainForm::UserCircutingExit},
        {DesUserCircuting, &TMainForm::DesUserCircutingExit},
    };
    for (const auto& [field, check] : exits)
        OnExit(field, [this, field = field, check = check] { (this->*check)(field); });

    for (QComboBox* list : {TubeDia, TubeThk, FinThk, DesFinThk})
        OnKeyPress(list, [this, list](QChar key) { return TubeDiaKeyPress(list, key); });

    OnEditChange(TRefrigerant, this, [this] { TRefrigerantChange(); });
}
