// The units command: the units dialog shown modally; on OK every number typed
// into the main window is rewritten from the old input unit to the new one so
// that it keeps its physical value, the unit captions and unit-dependent lists
// follow, and the results on screen are shown again in the new output units.
//
// Conversions are formed in extended precision: new = old x OldInFactors[F] /
// InFactors[F]; temperatures new = (old x Old F1 + Old F0 - New F0) / New F1.
//
// A box keeps the value of its last rewrite, in the base unit, beside the text
// it shows: while that text stands, the next rewrite (and every check and run)
// starts from that value, so that switching the units back and forth gives back
// the text first typed rather than drifting by the rounding of each display.
#include "MainUnit.h"

#include "InputUnits.h"

#include "NumEdit.h"
#include "UnitsUnit.h"
#include "records.h"
#include "widgets/controls.h"
#include "widgets/conventions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVariant>
#include <cmath>

namespace {

using LD = long double;

// The quantity of an input: a factor slot, or the temperature (slots 1 and 0).
using inputunits::TemperatureSlot;

// What follows the rewrite of an input.
enum TAfter {
    afNone,
    afFinDensityItems, // the rating's fin density list refilled
    afFinDensityTicks, // the design's fin density list refilled, ticks kept by position
};

struct TRewrite {
    QWidget* Control;
    int Slot;
    bool Whole = false; // written as a whole number (fins per unit length)
    TAfter After = afNone;
};

// A factor of the old input units; a slot never filled (the window's first
// texts, before any units were applied) counts as the base unit.
LD OldFactor(int slot)
{
    const double factor = OldInFactors[static_cast<std::size_t>(slot)];
    return factor != 0 ? factor : 1.0L;
}

LD Convert(LD value, int slot)
{
    if (slot == TemperatureSlot)
        return (value * OldFactor(ufTemperature) + OldInFactors[ufTempOffset] - InFactors[ufTempOffset])
               / InFactors[ufTemperature];
    return value * OldFactor(slot) / InFactors[static_cast<std::size_t>(slot)];
}

// A value in the old input units into the base unit.
double OldToBase(LD value, int slot)
{
    if (slot == TemperatureSlot)
        return static_cast<double>(value * OldFactor(ufTemperature) + OldInFactors[ufTempOffset]);
    return static_cast<double>(value * OldFactor(slot));
}

// A base value into the new input units.
LD NewFromBase(double base, int slot)
{
    if (slot == TemperatureSlot)
        return (static_cast<LD>(base) - InFactors[ufTempOffset]) / InFactors[ufTemperature];
    return static_cast<LD>(base) / InFactors[static_cast<std::size_t>(slot)];
}

// The fin densities offered in the input unit in force.
QStringList FinDensityItems()
{
    return QString::fromLatin1(InUnitSel[UnitSelByte[uqFinPer]] == 0 ? "236,315,394,472,551,630,709,787,866,945"
                                                                     : "6,8,10,12,14,16,18,20,22,24")
        .split(QLatin1Char(','));
}

// Everything the units dialog applies, to put back when the inputs cannot follow.
struct TUnitState {
    TUnitFactors In = InFactors, Old = OldInFactors, Out = OutFactors;
    TUnitNames InNames = InUnitNames, OutNames = OutUnitNames;
    TUnitSelection InSel = InUnitSel, OutSel = OutUnitSel;

    void Restore() const
    {
        InFactors = In;
        OldInFactors = Old;
        OutFactors = Out;
        InUnitNames = InNames;
        OutUnitNames = OutNames;
        InUnitSel = InSel;
        OutUnitSel = OutSel;
    }
};

} // namespace

void TMainForm::SetNumberText(QWidget* box, const QString& text)
{
    auto* combo = qobject_cast<QComboBox*>(box);
    QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(box);
    if (!edit)
        return;
    if (combo)
        combo->setEditText(text);
    else
        edit->setText(text);
}

void TMainForm::ConvertInputUnits()
{
    const int T = TemperatureSlot;
    const TRewrite inputs[] = {
        {TDryAir, T},
        {TWetAir, T},
        {AirFlowRate, ufVolumeFlow},
        {Altitude, ufAltitude},
        {TWater, T},
        {WaterFlowRate, ufMassFlow},
        {TSteam, T},
        {SteamFlowRate, ufMassFlow},
        {PSteam, ufPressure},
        {TRefrigerant, T},
        {RefrigerantFlowRate, ufMassFlow},
        {PRefrigerant, ufPressure},
        {LCoil, ufLength},
        {TubeDia, ufTubeDia},
        {TubeThk, ufTubeThk},
        {TubePt, ufTubePitch},
        {TubePl, ufTubePitch},
        {HWavyHeight, ufFinDim},
        {HWavyLength, ufFinDim},
        {SWavyLength, ufFinDim},
        {SWavyHeight, ufFinDim},
        {LouverPitch, ufFinDim},
        {LouverHeight, ufFinDim},
        {CLouverPitch, ufFinDim},
        {CLouverHeight, ufFinDim},
        {SlitLength, ufFinDim},
        {SlitWidth, ufFinDim},
        {SlitHeight, ufFinDim},
        {SSlitLength, ufFinDim},
        {SSlitWidth, ufFinDim},
        {SSlitHeight, ufFinDim},
        {InletDia, ufNozzle},
        {OutletDia, ufNozzle},
        {FinThk, ufFinDim},
        {FinPerInch, ufFinPer, true, afFinDensityItems},
        {MicrofinHeight, ufFinDim, false, afFinDensityTicks},
        {DesFinThk, ufFinDim},
        {DesTAir, T},
        {DesTFluid, T},
        {DesCapacity, ufHeat},
        {AirAllowPD, ufPD},
        {FluidAllowPD, ufPD},
    };

    // Every input is read before any is written: one that is not a number
    // leaves them all in the old units. A numeric edit box reads as its Value
    // (empty text is 0); a list and the microfin height as their text.
    struct TNew {
        double Base;
        QString Text;
    };
    std::vector<TNew> values;
    values.reserve(std::size(inputs));
    for (const TRewrite& input : inputs) {
        double base = 0;
        LD converted = 0;
        if (inputunits::KeptBase(input.Control, input.Slot, base, OldInFactors)) {
            converted = NewFromBase(base, input.Slot);
        } else {
            const QString text = inputunits::BoxText(input.Control);
            LD value = 0;
            auto* edit = qobject_cast<TNumEdit*>(input.Control);
            try {
                value = edit && edit != MicrofinHeight ? edit->Value() : StrToFloat(text);
            } catch (const EConvertError&) {
                RaiseNotANumber(input.Control, text);
            }
            converted = Convert(value, input.Slot);
            base = OldToBase(value, input.Slot);
        }
        const QString shown = input.Whole ? QString::fromStdString(FloatToStr(static_cast<double>(std::rint(converted))))
                                          : QString::fromStdString(FormatValue(static_cast<double>(converted)));
        values.push_back({base, shown});
    }

    // Written in order; a box's change handler runs as its text changes.
    for (std::size_t i = 0; i < std::size(inputs); ++i) {
        const TRewrite& input = inputs[i];
        SetNumberText(input.Control, values[i].Text);
        inputunits::KeepBase(input.Control, values[i].Base, input.Slot);

        if (input.After == afFinDensityItems) {
            SetComboItems(FinPerInch, FinDensityItems());
        } else if (input.After == afFinDensityTicks) {
            QList<bool> ticks;
            for (int item = 0; item < FinPerList->count(); ++item)
                ticks << FinPerList->Checked(item);
            FinPerList->SetItems(FinDensityItems());
            for (int item = 0; item < ticks.size() && item < FinPerList->count(); ++item)
                FinPerList->SetChecked(item, ticks.at(item));
        }
    }

    // The temperature-tolerance slider counts hundredths of the input
    // temperature unit: its label, maximum and position follow the new unit.
    const LD ratio = OldFactor(ufTemperature) / InFactors[ufTemperature];
    TToleranceLabel->setText(
        QString::fromStdString(FormatValue(static_cast<double>(TToleranceBar->value() * 0.01L * ratio))));
    // A maximum below the minimum would move the minimum with it: it stays at the minimum.
    const int maximum = static_cast<int>(std::trunc(TToleranceBar->maximum() * ratio));
    TToleranceBar->setMaximum(std::max(maximum, TToleranceBar->minimum()));
    TToleranceBar->setValue(static_cast<int>(std::trunc(TToleranceBar->value() * ratio)));

    // An evaporator's inlet temperature from its pressure as now kept.
    ShowEvaporatingTemperature();

    // The design result list in the new output units.
    FillDesignResults();
}

void TMainForm::UnitsCmdClick()
{
    if (!UnitsDlg)
        return;
    const TUnitState before;

    // 1-2. The dialog; OK applies the units it shows before it closes. Closed in
    // any other way, it shows the units in force again and nothing changes.
    if (UnitsDlg->exec() != QDialog::Accepted) {
        UnitsDlg->ShowUnits();
        return;
    }

    // 3-4. Captions and lists, then the inputs in the new units. When an input
    // cannot be read the units in force stay as they were.
    UpdateUnitLabels();
    try {
        ConvertInputUnits();
    } catch (const EConvertError& e) {
        before.Restore();
        UnitsDlg->ShowUnits();
        UpdateUnitLabels();
        MessageDlg(QStringLiteral("The units were not changed. ") + QString::fromStdString(e.what()),
                   TMsgDlgType::Error);
        return;
    }
    // The summary shows the rewritten texts, the lists' among them.
    for (int line = 1; line <= 23; ++line) {
        FSummaryLine = line;
        UpdateSummaryLine();
    }

    // 5. Results in the new output units (while results are current).
    ShowRatingResults();
    // 6.
    FModified = 1;
    // 7. The new units as the defaults of later runs.
    if (UnitsDlg->SetAsDefault->isChecked()) {
        UnitsDlg->ApplyUnits();
        SettingsRec.InUnitSel = InUnitSel;
        SettingsRec.OutUnitSel = OutUnitSel;
    }
}
