// The warnings page of the tools panel: the live list of the inputs that lie
// outside the ranges of the ARI-410 standard (entering air dry and wet bulb,
// entering water temperature, steam pressure and superheat), its count, and the
// lamp around it that blinks while any warning stands.
#include "MainUnit.h"

#include "InputUnits.h"

#include "NumEdit.h"
#include "prop.h"
#include "records.h"
#include "widgets/controls.h"
#include "widgets/conventions.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

namespace {

using namespace inputunits;

const QColor LampDark(128, 0, 0);
const QColor LampLit(255, 0, 0);

// A bound in degC as shown in the input temperature unit.
QString ShownTemperature(double celsius)
{
    return Num(FromCelsius(celsius));
}

// The value of a box in degC; none when its text is not a number (its own check
// reports that when the field is left).
std::optional<double> Celsius(const TNumEdit* box)
{
    try {
        return ToCelsius(box->Value());
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

std::optional<double> Pascal(const TNumEdit* box)
{
    try {
        return ToBase(box->Value(), ufPressure);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

bool Outside(const std::optional<double>& value, double lo, double hi)
{
    return value && (*value < lo || *value > hi);
}

} // namespace

const QString TMainForm::NoWarningLine = QStringLiteral("There is no warning message.");

void TMainForm::BuildWarningsSheet()
{
    auto* column = new QVBoxLayout(WarningsSheet);
    column->setContentsMargins(4, 2, 4, 4);
    column->setSpacing(2);
    NoOfWarning = new QLabel(WarningsSheet);
    NoOfWarning->setObjectName(QStringLiteral("NoOfWarning"));
    QFont bold = NoOfWarning->font();
    bold.setBold(true);
    NoOfWarning->setFont(bold);
    column->addWidget(NoOfWarning);

    // The lamp lies behind the memo, a little larger: its colour frames it.
    LED = new QFrame(WarningsSheet);
    LED->setObjectName(QStringLiteral("LED"));
    LED->setAutoFillBackground(true);
    auto* frame = new QVBoxLayout(LED);
    frame->setContentsMargins(4, 4, 4, 4);
    Warnings = new TMemo(LED);
    Warnings->setObjectName(QStringLiteral("Warnings"));
    Warnings->setReadOnly(true);
    Warnings->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = Warnings->palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, Qt::yellow);
    Warnings->setPalette(palette);
    frame->addWidget(Warnings);
    column->addWidget(LED, 1);
    ResetWarnings();
}

void TMainForm::SetLampColor(const QColor& color)
{
    QPalette palette = LED->palette();
    palette.setColor(QPalette::Window, color);
    LED->setPalette(palette);
}

QColor TMainForm::LampColor() const
{
    return LED->palette().color(QPalette::Window);
}

void TMainForm::ResetWarnings()
{
    Warnings->SetLines({NoWarningLine});
    NoOfWarning->setText(QStringLiteral("0 Warning"));
    LEDTimer->stop();
    SetLampColor(LampDark);
}

void TMainForm::CheckWarnings()
{
    if (FState != 6)
        return;
    Warnings->clear();
    WarningCount = 0;
    QStringList lines;
    auto warn = [&lines](const QString& text) {
        ++WarningCount;
        lines << text << QString();
    };
    const QString temperatureRange = QStringLiteral(",your data is out of this range.");
    auto range = [](double lo, double hi) {
        return ShownTemperature(lo) + '-' + ShownTemperature(hi) + InUnitName(ufTemperature);
    };
    const bool heating = HeatingMode == 1;

    // Entering air dry bulb, by process and fluid.
    const double dryLo = !heating ? 18.3 : FluidKind == 0 ? -7.8 : -28.9;
    const double dryHi = 37.8;
    if (Outside(Celsius(TDryAir), dryLo, dryHi))
        warn(QStringLiteral("[Warning 203] According to ARI-410 standard, Valid range for entering air dry-bulb "
                            "temperature is ")
             + range(dryLo, dryHi) + temperatureRange);

    // Entering air wet bulb, when cooling.
    if (!heating && Outside(Celsius(TWetAir), 15.5, 29.4))
        warn(QStringLiteral("[Warning 204] According to ARI-410 standard, Valid range for entering air wet-bulb "
                            "temperature is ")
             + range(15.5, 29.4) + temperatureRange);

    // Entering water temperature.
    if (FluidKind == 0) {
        const double lo = heating ? 48.9 : 1.7;
        const double hi = heating ? 121.1 : 18.3;
        if (Outside(Celsius(TWater), lo, hi))
            warn(QStringLiteral("[Warning 105] According to ARI-410 standard, Valid range for entering water "
                                "temperature is ")
                 + range(lo, hi) + temperatureRange);
    }

    // Steam pressure and superheat at the coil inlet.
    if (FluidKind == 1) {
        const double lo = 115125;
        const double hi = 1823825;
        const std::optional<double> pressure = Pascal(PSteam);
        if (Outside(pressure, lo, hi))
            warn(QStringLiteral("[Warning 106] According to ARI-410 standard, Valid range for steam pressure at "
                                "coil inlet is ")
                 + Num(FromBase(lo, ufPressure)) + '-' + Num(FromBase(hi, ufPressure)) + ' ' + InUnitName(ufPressure)
                 + QStringLiteral(", your data is out of this range."));
        // The superheat over the saturation temperature at the steam's pressure,
        // the one the rating condenses it at. Steam typed in below it has no
        // superheat to judge (the run says how it rates it). No saturation
        // temperature exists at a pressure of 0 or below: the superheat is then
        // not judged (the pressure warning above stands).
        const std::optional<double> steam = Celsius(TSteam);
        if (pressure && *pressure > 0 && steam) {
            TFluidRec steamSide{};
            steamSide.FluidIndex = 3;
            const double superheat = *steam - RefTsat(steamSide, *pressure);
            if (std::isfinite(superheat) && superheat > 27.8)
                warn(QStringLiteral("[Warning 107] According to ARI-410 standard, maximum superheat in steam at "
                                    "coil inlet is 50°F (27.8°C), your data is out of this range."));
        }
    }

    if (WarningCount == 0) {
        NoOfWarning->setText(QStringLiteral("0 Warning"));
        lines = QStringList{NoWarningLine};
        LEDTimer->stop();
        SetLampColor(LampDark);
    } else {
        NoOfWarning->setText(QString::number(WarningCount) + QStringLiteral(" Warnings"));
        ToolsPageControl->SetActivePageIndex(tpWarnings);
        LEDTimer->start();
    }
    Warnings->SetLines(lines);
}

void TMainForm::LEDTimerTimer()
{
    if (Tag(LEDTimer) != 0) {
        SetLampColor(LampLit);
        SetTag(LEDTimer, 0);
    } else {
        SetLampColor(LampDark);
        SetTag(LEDTimer, 1);
    }
}

void TMainForm::ConnectWarnings()
{
    connect(LEDTimer, &QTimer::timeout, this, [this] { RunHandler([this] { LEDTimerTimer(); }); });
}
