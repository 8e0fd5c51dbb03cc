// The run command. In a rating project it copies the inputs into the
// calculation records, rates the coil, reports the outcome as numbered errors
// and warnings (errors-and-warnings dialog and report notes) and, when no warning
// forbids it, shows the results on the result pages.
#include "MainUnit.h"

#include "ErrorWarningUnit.h"
#include "FlowWarnings.h"
#include "NumEdit.h"
#include "OutputValues.h"
#include "ReportNotes.h"
#include "RunMessages.h"
#include "coilrate.h"
#include "records.h"
#include "widgets/controls.h"
#include "widgets/conventions.h"

#include <QPushButton>
#include <cmath>
#include <QToolButton>

namespace {

QString Num(double x)
{
    return QString::fromStdString(FormatValue(x));
}

// A warning of the rating and whether the results may still be shown after it.
struct TRunWarning {
    QString Text;
    bool ResultsShown;
};

// The warnings that the rated coil raises, in the order they are reported.
// result is what RateCoil returned; typedInletTemp the fluid's inlet temperature
// as copied from the window.
QList<TRunWarning> RatingWarnings(int result, double typedInletTemp)
{
    QList<TRunWarning> warnings;
    const bool heating = HeatingMode == 1;

    // 101: water velocity in the tubes outside the ARI-410 range.
    const double waterLo = heating ? 0.5 : 1.0;
    const double waterHi = 8.0;
    const double velocity = FluidRec.VelocityFps;
    if (FluidKind == 0 && (velocity < waterLo || velocity > waterHi))
        warnings.append({QStringLiteral("[WARNING 101] According to ARI-410 standard, Valid range for water "
                                        "velocity is ")
                             + Num(waterLo) + '-' + Num(waterHi) + QStringLiteral(" fps. Current value is ")
                             + Num(velocity) + QStringLiteral(" fps"),
                         true});

    // 408: steam mass flux above the limit for its pressure.
    if (result == -1)
        warnings.append({QStringLiteral("[ERROR 408] Due to high fluid flow ,there is possiblity of having "
                                        "vacuum in tube side."),
                         false});

    // 103, 104: refrigerant (or steam) mass flow out of range, with what shows it.
    if (ErrorCode == -3)
        warnings.append({QStringLiteral("[WARNING 103] The ") + FlowWarningFluid()
                             + QStringLiteral(" mass flow rate is very high. ") + RefrigerantFlowCause(result),
                         false});
    if (ErrorCode == -4)
        warnings.append({QStringLiteral("[WARNING 104] The ") + FlowWarningFluid()
                             + QStringLiteral(" mass flow rate is very low. ") + RefrigerantFlowCause(result),
                         false});

    // 413: the evaporator's pressure drop takes its whole inlet pressure: no
    // rating stands with no outlet pressure left. Otherwise 108 tells how far the
    // drop lowers the saturation temperature along the circuit, when that is more
    // than about 1 K.
    if (EvaporatorDrop.Overdrawn) {
        warnings.append({QStringLiteral("[ERROR 413] The refrigerant pressure drop in the evaporator tubes (")
                             + Num(OutValue(FluidRec.PressureDrop, ufPD)) + QLatin1Char(' ') + OutUnitName(ufPD)
                             + QStringLiteral(") is not less than the refrigerant inlet pressure (")
                             + Num(OutValue(FluidRec.InletPressure, ufPressure)) + QLatin1Char(' ')
                             + OutUnitName(ufPressure)
                             + QStringLiteral("), so the circuits can not carry this refrigerant flow. Please "
                                              "reduce the refrigerant flow rate or choose a circuiting with more "
                                              "circuits."),
                         false});
    } else if (EvaporatorDrop.SatTempFall > 1) {
        const double fall = static_cast<double>(static_cast<long double>(EvaporatorDrop.SatTempFall)
                                                / OutFactors[ufTemperature]);
        warnings.append({QStringLiteral("[WARNING 108] The refrigerant pressure drop in the evaporator tubes (")
                             + Num(OutValue(FluidRec.PressureDrop, ufPD)) + QLatin1Char(' ') + OutUnitName(ufPD)
                             + QStringLiteral(") lowers the saturation temperature of the refrigerant along the "
                                              "circuit by ")
                             + (EvaporatorDrop.FallBeyondData ? QStringLiteral("more than ") : QString()) + Num(fall)
                             + QLatin1Char(' ') + OutUnitName(ufTemperature)
                             + QLatin1Char('.'),
                         true});
    }

    // 415: the condensing coil's pressure drop takes its condensing temperature
    // down to the entering air or below it: past that point the fluid gives up no
    // heat, and the rating does not stand. Otherwise 110 tells how far the drop
    // lowers the condensing temperature, when that matters against what drives
    // the coil (see TCondenserDrop::FallMatters).
    if (FluidRec.TwoPhase == 1 && FluidRec.Direction > 0) {
        const bool known = FluidRec.FluidIndex >= 1 && FluidRec.FluidIndex < static_cast<int>(FluidNames.size());
        const QString fluid = known ? QString::fromLatin1(FluidNames[static_cast<std::size_t>(FluidRec.FluidIndex)])
                                    : QStringLiteral("tube-side fluid");
        const QString drop = Num(OutValue(FluidRec.PressureDrop, ufPD)) + QLatin1Char(' ') + OutUnitName(ufPD);
        const QString degrees = QLatin1Char(' ') + OutUnitName(ufTemperature);
        if (CondenserDrop.BelowAir) {
            warnings.append({QStringLiteral("[ERROR 415] The pressure drop of the ") + fluid
                                 + QStringLiteral(" in the tubes (") + drop
                                 + QStringLiteral(") lowers its condensing temperature from ")
                                 + Num(OutTemperature(CondenserDrop.SatTempIn)) + degrees
                                 + QStringLiteral(" at the inlet to ") + Num(OutTemperature(CondenserDrop.SatTempOut))
                                 + degrees + QStringLiteral(" at the outlet, not above the entering air (")
                                 + Num(OutTemperature(AirRec.InletDryBulb)) + degrees
                                 + QStringLiteral("), so the fluid can not give up its heat to the air. Please "
                                                  "reduce the flow rate or choose a circuiting with more circuits."),
                             false});
        } else if (CondenserDrop.FallMatters) {
            const double fall = static_cast<double>(static_cast<long double>(CondenserDrop.SatTempFall)
                                                    / OutFactors[ufTemperature]);
            warnings.append({QStringLiteral("[WARNING 110] The pressure drop of the ") + fluid
                                 + QStringLiteral(" in the tubes (") + drop
                                 + QStringLiteral(") lowers its condensing temperature along the circuit by ")
                                 + Num(fall) + degrees + QStringLiteral(", from ")
                                 + Num(OutTemperature(CondenserDrop.SatTempIn)) + degrees + QStringLiteral(" to ")
                                 + Num(OutTemperature(CondenserDrop.SatTempOut)) + degrees + QLatin1Char('.'),
                             true});
        }
    }

    // 201: air face velocity outside the ARI-410 range.
    const double faceLo = 200;
    const double faceHi = heating ? 1500 : 800;
    const double face = AirRec.FaceVelocityFpm;
    if (face < faceLo || face > faceHi)
        warnings.append({QStringLiteral("[WARNING 201] According to ARI-410 standard, Valid range for air face "
                                        "velocity is ")
                             + Num(faceLo) + '-' + Num(faceHi) + QStringLiteral(" fpm, Current value is ")
                             + Num(face) + QStringLiteral(" fpm"),
                         false});

    // 202: no apparatus dew point found. The engine looks for one only while the
    // air is cooled; otherwise the field still holds an earlier rating's value.
    if (FluidRec.Direction < 0 && AirRec.ApparatusDewPoint == -100)
        warnings.append({QStringLiteral("[WARNING 202] Latent load is high with respect to the total load "
                                        "because entering air humidity is too high. reducing of entering air "
                                        "humidity or the utilization of large air side surface coil is "
                                        "recomended."),
                         false});

    // 102: the iteration did not settle; its last state is no rating to show.
    if (result == 0 && !RatingConverged)
        warnings.append({QStringLiteral("[WARNING 102] The rating did not converge: the leaving air and fluid "
                                        "temperatures still changed at the end of the iterations, so the "
                                        "results are not reliable and are not shown. Please check the fluid "
                                        "flow rate and the coil data."),
                         false});

    // 109: a condensing fluid typed in below its saturation temperature, rated
    // as saturated vapour.
    const QString belowSaturation = InletBelowSaturationWarning(result, typedInletTemp);
    if (!belowSaturation.isEmpty())
        warnings.append({belowSaturation, true});
    return warnings;
}

// A temperature in degC as shown in the output unit, with the unit's name.
QString ShownTemperature(double celsius)
{
    return Num(OutTemperature(celsius)) + QLatin1Char(' ') + OutUnitName(ufTemperature);
}

// Error 410: a saturation temperature of the rating outside the property data.
QString PropertyRangeMessage(const EPropertyRange& e)
{
    const bool known = e.FluidIndex >= 1 && e.FluidIndex < static_cast<int>(FluidNames.size());
    const QString fluid = known ? QString::fromLatin1(FluidNames[static_cast<std::size_t>(e.FluidIndex)])
                                : QStringLiteral("tube-side fluid");
    const QString range = ShownTemperature(e.Lo) + QStringLiteral(" to ") + ShownTemperature(e.Hi);
    const QString advice = QStringLiteral(". Please check the pressure and the flow rate of the tube-side fluid.");
    if (!std::isfinite(e.Temp)) // the pressure drop took the whole inlet pressure
        return QStringLiteral("[Error 410] The pressure drop of the ") + fluid
             + QStringLiteral(" in the tubes uses up its whole inlet pressure, below the range of its property "
                              "data (")
             + range + QLatin1Char(')') + advice;
    return QStringLiteral("[Error 410] The saturation temperature of the ") + fluid
         + QStringLiteral(" in the tubes (") + ShownTemperature(e.Temp)
         + QStringLiteral(") lies outside the range of its property data (") + range + QLatin1Char(')') + advice;
}

// Error 604: a rating that raised a floating-point fault.
QString FaultText()
{
    return QStringLiteral("[Error 604] An error occured, Please check your data and try again.");
}

// Error 605: a circuiting that gives no whole tubes per circuit. Its two lines
// are joined by `between` (a line break in the message box, a blank in a note).
QString NotRealText(const QString& between)
{
    return QStringLiteral("[Error 605] Your selected case is not real one. Please check these parameters:") + between
         + QStringLiteral("No. of rows, Tube in Face and Circuting.");
}

} // namespace

QStringList RatingMessages(int result, double typedInletTemp)
{
    // The two lines of error 605's message box as one note.
    if (!CaseIsReal)
        return {NotRealText(QStringLiteral(" "))};
    QStringList texts;
    for (const TRunWarning& warning : RatingWarnings(result, typedInletTemp))
        texts << warning.Text;
    return texts;
}

QString RatingFaultMessage(const ECalcFault& fault)
{
    if (const auto* range = dynamic_cast<const EPropertyRange*>(&fault))
        return PropertyRangeMessage(*range);
    return FaultText();
}

// A rating run that ends without its results: the records now hold a case that
// did not rate (or rated only in part), so the previous rating's pages are no
// longer results of the inputs. They are withdrawn as for a new project: no
// result page to go to, and nothing shown again after a change of units or
// previewed until the next run that shows its results.
void TMainForm::WithdrawResults()
{
    FResultsValid = 0;
    Page1Btn->setEnabled(false);
    Page2Btn->setEnabled(false);
    const int page = PageControl->ActivePageIndex();
    if (page == pgResult1 || page == pgResult2) {
        PageControl->SetActivePageIndex(pgFin);
        PressSideButton(FinSpecBtn);
    }
    EnablePageButtons();
}

void TMainForm::RunCmdClick()
{
    // Every shown input passes its check first; a refused one stops the run.
    if (!CheckAllInputs())
        return;
    // Common start.
    ErrorCode = NoError;
    FState = 1;
    try {
        FormToCalcRecords();
    } catch (const EConvertError& e) {
        // The message names the field; nothing else of the run happens.
        MessageDlg(QString::fromStdString(e.what()), TMsgDlgType::Error);
        return;
    }
    QRNotes.Clear();

    if (ProjectRec.ProjectMode != 0) {
        // Design: the search over the checked cases takes over from here.
        FState = 2;
        AirRec.DesignRun = 1.0;
        StartDesignRun();
        return;
    }

    // Rating.
    AirRec.Tolerance = 0.001;
    AirRec.DesignRun = 0.0;
    // RateCoil raises a condensing fluid's inlet below saturation to it.
    const double typedInletTemp = FluidRec.InletTemp;
    int result = 0;
    try {
        result = RateCoil();
    } catch (const EPropertyRange& e) {
        MessageDlg(PropertyRangeMessage(e), TMsgDlgType::Error);
        WithdrawResults();
        FState = 6;
        return;
    } catch (...) {
        MessageDlg(FaultText(), TMsgDlgType::Error);
        WithdrawResults();
        FState = 6;
        return;
    }
    if (!CaseIsReal) {
        MessageDlg(NotRealText(QStringLiteral("\n")), TMsgDlgType::Error);
        WithdrawResults();
        FState = 6;
        return;
    }

    bool showResults = true;
    {
        TErrorDlg dialog(this);
        dialog.Msg->clear();
        for (const TRunWarning& warning : RatingWarnings(result, typedInletTemp)) {
            dialog.AddMessage(warning.Text);
            QRNotes.AddMessage(warning.Text);
            showResults = showResults && warning.ResultsShown;
        }
        if (!dialog.Msg->Lines().isEmpty())
            dialog.exec();
    }
    if (!showResults) {
        WithdrawResults();
        return;
    }

    PageControl->SetActivePageIndex(pgResult1);
    NextBtn->setEnabled(true);
    PrevBtn->setEnabled(true);
    FResultsValid = 1;
    Page1Btn->setEnabled(true);
    Page2Btn->setEnabled(true);
    PressSideButton(Page1Btn);
    FState = 6;
    ShowRatingResults();
}
