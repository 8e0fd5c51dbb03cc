// FormToCalcRecords: the one road from the main window's inputs into the
// calculation engine. Every number is taken from its input unit to the engine's
// unit with the input factors in force (base = shown x factor; degC = shown x F1
// + F0), the products formed in extended precision and rounded once at the end.
#include "MainUnit.h"

#include "InputUnits.h"
#include "NumEdit.h"
#include "psycalc.h"
#include "records.h"
#include "widgets/controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>
#include <cmath>

namespace {

using LD = long double;

constexpr LD Pi = 3.141592653589793238462643383279502884L;
// Cubic feet per minute in one cubic metre per hour.
constexpr LD CfmPerM3h = 0.58857459L;
// Metres in one inch.
constexpr LD MetresPerInch = 0.0254L;


// How a control is known to the user: its caption, then the page and the group
// it sits on, as in "Entering dry bulb" (Process Data, Air Side).
QString FieldTitle(const TMainForm& form, const QWidget* control)
{
    QString caption;
    if (auto* label = qobject_cast<QLabel*>(control->property("FieldCaption").value<QObject*>()))
        caption = label->text().trimmed();
    if (caption.isEmpty())
        caption = QStringLiteral("an input");
    else
        caption = QLatin1Char('"') + caption + QLatin1Char('"');

    QString page, sheet, group;
    for (const QWidget* w = control->parentWidget(); w; w = w->parentWidget()) {
        if (group.isEmpty())
            if (auto* box = qobject_cast<const QGroupBox*>(w))
                group = box->title().trimmed();
        if (sheet.isEmpty() && form.FinPageControl->IndexOf(w) >= 0)
            sheet = form.FinPageControl->Caption(form.FinPageControl->IndexOf(w));
        if (page.isEmpty() && form.PageControl->IndexOf(w) >= 0)
            page = form.PageControl->Caption(form.PageControl->IndexOf(w));
    }
    QStringList where;
    for (const QString& part : {page, sheet, group})
        if (!part.isEmpty())
            where << part;
    return where.isEmpty() ? caption : caption + QStringLiteral(" (") + where.join(QStringLiteral(", ")) + ')';
}

[[noreturn]] void NotANumber(const TMainForm& form, const QWidget* control, const QString& text)
{
    const QString title = FieldTitle(form, control);
    if (text.trimmed().isEmpty())
        throw EConvertError((title + QStringLiteral(" is empty. Please enter a number and try again.")).toStdString());
    throw EConvertError((QStringLiteral("The entry \"") + text + QStringLiteral("\" in ") + title
                         + QStringLiteral(" is not a number. Please correct it and try again."))
                            .toStdString());
}

// The value of a numeric edit box: 0 when empty.
double ValueOf(const TMainForm& form, const TNumEdit* edit)
{
    try {
        return edit->Value();
    } catch (const EConvertError&) {
        NotANumber(form, edit, edit->text());
    }
}

// The number in a control: empty text is an error too.
double NumberIn(const TMainForm& form, const QComboBox* combo)
{
    const QString text = combo->currentText();
    try {
        return StrToFloat(text);
    } catch (const EConvertError&) {
        NotANumber(form, combo, text);
    }
}

double NumberIn(const TMainForm& form, const QLineEdit* edit)
{
    const QString text = edit->text();
    try {
        return StrToFloat(text);
    } catch (const EConvertError&) {
        NotANumber(form, edit, text);
    }
}

// The value of an input in the base unit of its quantity (degC for a
// temperature): the value kept behind a text the program wrote, else the text
// (a numeric edit box through its Value) times the input factor.
double BaseOf(const TMainForm& form, const TNumEdit* edit, int slot)
{
    double base = 0;
    if (inputunits::KeptBase(edit, slot, base))
        return base;
    return inputunits::BaseFromShown(ValueOf(form, edit), slot);
}

double BaseOf(const TMainForm& form, const QComboBox* combo, int slot)
{
    double base = 0;
    if (inputunits::KeptBase(combo, slot, base))
        return base;
    return inputunits::BaseFromShown(NumberIn(form, combo), slot);
}

// An edit box read through its text, where empty text is an error too.
double TextBaseOf(const TMainForm& form, const QLineEdit* edit, int slot)
{
    double base = 0;
    if (inputunits::KeptBase(edit, slot, base))
        return base;
    return inputunits::BaseFromShown(NumberIn(form, edit), slot);
}

// A number without a unit (a percentage, an angle): the value kept behind a
// text read from a project file, else the box's Value.
double PlainOf(const TMainForm& form, const TNumEdit* edit)
{
    return BaseOf(form, edit, inputunits::PlainSlot);
}

// The same, where an empty text is an error too.
double PlainNumberIn(const TMainForm& form, const QLineEdit* edit)
{
    return TextBaseOf(form, edit, inputunits::PlainSlot);
}

double CelsiusOf(const TMainForm& form, const TNumEdit* edit)
{
    return BaseOf(form, edit, inputunits::TemperatureSlot);
}

// A small length (tube, pitch, header or fin dimension, base mm) in metres.
template <class TBox>
double MetresOf(const TMainForm& form, const TBox* box, int slot)
{
    return static_cast<double>(static_cast<LD>(BaseOf(form, box, slot)) / 1000.0L);
}

} // namespace

void TMainForm::RaiseNotANumber(const QWidget* control, const QString& text) const
{
    NotANumber(*this, control, text);
}

QString TMainForm::FieldTitle(const QWidget* control) const
{
    return ::FieldTitle(*this, control);
}

void TMainForm::FormToCalcRecords()
{
    const TMainForm& form = *this;
    const bool rating = ProjectRec.ProjectMode == 0;

    // Tube-side fluid by process: water; steam (heating) or evaporating
    // refrigerant (cooling); condensing refrigerant. Refrigerants take the fluid
    // indices 4..7 in the order of their list.
    auto refrigerant = [&] {
        FluidRec.FluidIndex = Refrigerant->currentIndex() + 4;
        FluidRec.InletTemp = CelsiusOf(form, TRefrigerant);
        FluidRec.MassFlow = BaseOf(form, RefrigerantFlowRate, ufMassFlow);
    };
    switch (TubeSideProcess->ItemIndex()) {
    case 0:
        FluidRec.FluidIndex = 1;
        FluidRec.InletTemp = CelsiusOf(form, TWater);
        FluidRec.MassFlow = BaseOf(form, WaterFlowRate, ufMassFlow);
        break;
    case 1:
        if (HeatingMode == 1) {
            FluidRec.FluidIndex = 3;
            FluidRec.InletTemp = CelsiusOf(form, TSteam);
            FluidRec.MassFlow = BaseOf(form, SteamFlowRate, ufMassFlow);
        } else {
            refrigerant();
        }
        break;
    case 2:
        refrigerant();
        break;
    default: // no process chosen: the fluid is left as it was
        break;
    }
    // Only a direct-expansion evaporator is fed by its inlet quality; for every
    // other process the field is greyed out and a value left in it from another
    // process must not reach the rating. Vapour enters a condenser, steam a steam
    // coil: no liquid share.
    const bool evaporator = HeatingMode == 0 && FluidKind == 2;
    FluidRec.InletQuality = evaporator ? PlainOf(form, InletQuality) / 100 : 0.0;

    // Air side. The engine takes the air flow in cubic feet per minute.
    AirRec.VolumeFlowCfm = static_cast<double>(static_cast<LD>(BaseOf(form, AirFlowRate, ufVolumeFlow)) * CfmPerM3h);
    AirRec.InletDryBulb = CelsiusOf(form, TDryAir);
    AirRec.InletWetBulb = CelsiusOf(form, TWetAir);
    AirRec.Altitude = BaseOf(form, Altitude, ufAltitude);
    SetAltitude(AirRec.Altitude);

    // Inlet pressure of steam and refrigerants; water has none.
    if (FluidKind == 1)
        FluidRec.InletPressure = BaseOf(form, PSteam, ufPressure);
    else if (FluidKind == 2)
        FluidRec.InletPressure = BaseOf(form, PRefrigerant, ufPressure);

    // Bundle.
    CoilRec.Rows = RowNumber->currentIndex() + 1;
    CoilRec.TubeLength = BaseOf(form, LCoil, ufLength);
    CoilRec.TransPitch = MetresOf(form, TubePt, ufTubePitch);
    CoilRec.LongPitch = MetresOf(form, TubePl, ufTubePitch);
    CoilRec.Arrangement = TubeArrangement->currentIndex() + 1;
    CoilRec.FinsPerInch = static_cast<double>(static_cast<LD>(BaseOf(form, FinPerInch, ufFinPer)) * MetresPerInch);

    // Tube sizes: taken as typed after expansion; before expansion the outer
    // diameter D (mm) grows to 1.0568 D^0.996354 and the wall thins to 0.95 of itself.
    const bool expanded = TubeExpansion->currentIndex() == 1;
    const LD diameterMm = BaseOf(form, TubeDia, ufTubeDia);
    CoilRec.TubeOD = static_cast<double>(
        (expanded ? diameterMm : 1.0568L * std::pow(diameterMm, 0.996354L)) / 1000.0L);
    const LD wallMm = BaseOf(form, TubeThk, ufTubeThk);
    CoilRec.TubeThk = static_cast<double>((expanded ? wallMm : 0.95L * wallMm) / 1000.0L);

    // The fin type of a design case is set by its caller.
    if (FState != 2) {
        const int finType = FinType->currentIndex();
        if (finType >= 0 && finType < static_cast<int>(FinTypeCodes.size()))
            CoilRec.FinType = FinTypeCodes[static_cast<std::size_t>(finType)];
    }

    CoilRec.TubesInFace = rating ? ValueOf(form, TubeInFace) : ValueOf(form, DesTubeInFace);
    CoilRec.InletHeaderDia = MetresOf(form, InletDia, ufNozzle);
    CoilRec.OutletHeaderDia = MetresOf(form, OutletDia, ufNozzle);

    // Tubes in face per circuit: by the circuiting's ratio, or the tubes in face
    // over the user's number of circuits.
    const int circuiting = Circuting->currentIndex();
    if (circuiting == 8)
        CoilRec.FaceTubesPerCircuit = CoilRec.TubesInFace / ValueOf(form, UserCircuting);
    else if (circuiting >= 0 && circuiting < static_cast<int>(CircuitRatios.size()))
        CoilRec.FaceTubesPerCircuit = CircuitRatios[static_cast<std::size_t>(circuiting)];

    // Fin thickness and material from the page of the project's mode.
    CoilRec.FinThk = MetresOf(form, rating ? FinThk : DesFinThk, ufFinDim);
    CoilRec.FinMaterial = static_cast<uint16_t>((rating ? FinMaterial : DesFinMaterial)->currentIndex() + 1);

    // Tube inside; the microfin data are copied for smooth tubes too.
    CoilRec.InsideTech = TubeInsideTech->currentIndex();
    CoilRec.TubeMaterial = static_cast<uint16_t>(TubeMaterial->currentIndex() + 1);
    CoilRec.MicrofinNo = NumberIn(form, MicrofinNo);
    CoilRec.MicrofinHeight =
        static_cast<double>(static_cast<LD>(TextBaseOf(form, MicrofinHeight, ufFinDim)) / 1000.0L);
    CoilRec.MicrofinTwistAngle = static_cast<double>(static_cast<LD>(PlainNumberIn(form, MicrofinTwistAngle)) * Pi / 180);
    CoilRec.MicrofinAngle = static_cast<double>(static_cast<LD>(PlainNumberIn(form, MicrofinAngle)) * Pi / 180);
    CoilRec.MicrofinTipWidth = 0;

    // Dimensions of the fin type now in the record.
    auto finDim = [&](const TNumEdit* edit) { return MetresOf(form, edit, ufFinDim); };
    switch (static_cast<int>(CoilRec.FinType)) {
    case 2: // herringbone wavy
        CoilRec.WaveLength = finDim(HWavyLength);
        CoilRec.WaveHeight = finDim(HWavyHeight);
        break;
    case 3: // smooth wavy
        CoilRec.WaveLength = finDim(SWavyLength);
        CoilRec.WaveHeight = finDim(SWavyHeight);
        break;
    case 4: // louver
        CoilRec.LouverHeight = finDim(LouverHeight);
        CoilRec.LouverPitch = finDim(LouverPitch);
        break;
    case 5: // convex louver; the angle in degrees as typed
        CoilRec.LouverHeight = finDim(CLouverHeight);
        CoilRec.LouverPitch = finDim(CLouverPitch);
        CoilRec.LouverAngle = PlainOf(form, CLouverAngle);
        break;
    case 6: // slit
        CoilRec.SlitNo = ValueOf(form, SlitNo);
        CoilRec.SlitHeight = finDim(SlitHeight);
        CoilRec.SlitWidth = finDim(SlitWidth);
        CoilRec.SlitLength = finDim(SlitLength);
        break;
    case 7: // super slit
        CoilRec.SlitNo = ValueOf(form, SSlitNo);
        CoilRec.SlitHeight = finDim(SSlitHeight);
        CoilRec.SlitWidth = finDim(SSlitWidth);
        CoilRec.SlitLength = finDim(SSlitLength);
        break;
    default: // plain: no dimensions
        break;
    }
}
