// The input checks of the main window: each field's check when the focus leaves
// it (numbered messages, corrections, the focus given back, silent clamps,
// counts), the key filter of the editable number lists, the focus rules that keep
// message boxes from chasing each other, and the checks the run command makes
// before it rates.
#include "design_inputs.h"
#include "rating_inputs.h"
#include "window_fixture.h"

#include "ProjectFile.h"
#include "prop.h"
#include "widgets/formbuilder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

using namespace rating;

namespace {

QString Text(double x)
{
    // Converts FormatValue's text to a QString, so expected field texts and quoted pressures in
    // the rows come from one formatter instead of hand-typed digits, and they match digit for
    // digit when the same double goes in.
    return QString::fromStdString(FormatValue(x));
}

// The pressure (Pa) at which the fit gives the temperature t, by bisection on
// the rising part of the curve.
template <class F>
double PressureFor(F temperature, double t)
{
    // The bracket runs from 10 kPa to 2.5 MPa and the search assumes the fit rises over it. If t
    // lies outside the fit's values at the two ends, the result converges to the nearer end rather
    // than failing. 200 halvings shrink the 2.49e6 Pa width far below the resolution of a double.
    double lo = 1e4;
    double hi = 2.5e6;
    for (int i = 0; i < 200; ++i) {
        // When the fit at mid is still below t, the answer lies above mid and lo moves up;
        // otherwise hi comes down. The bracket keeps the answer between lo and hi throughout.
        const double mid = 0.5 * (lo + hi);
        (temperature(mid) < t ? lo : hi) = mid;
    }
    // The middle of the last bracket, at most half its width from either end.
    return 0.5 * (lo + hi);
}

// A zero-initialised fluid record with only the index set, enough for the saturation fits called
// in the rows. The rows pass 7 for R-410a, 6 for R-134a and 4 for R-22, as their own comments name
// them.
TFluidRec Fluid(int index)
{
    TFluidRec f{};
    f.FluidIndex = index;
    return f;
}

} // namespace

// Each test gets a fresh window, built in init and destroyed in cleanup. Every message box raised
// in between is recorded in Messages instead of being shown, except where a test removes the
// handler to see real boxes.
class ChecksTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TTestWindow> Window;
    // Points into Window; it is valid only between init and cleanup.
    TMainForm* Form = nullptr;
    // One entry per message in the order raised, prefixed "E: " for errors, "W: " for warnings and
    // "Q: " for questions. The rows compare against this list exactly, so both count and order
    // matter.
    QStringList Messages;

    // The page (and fin sheet) of a control brought into view.
    void Reveal(QWidget* control)
    {
        // Walks up from the control through every ancestor. Whenever an ancestor is a page of one
        // of the three page controls, that page is made active. A control on a fin sheet inside
        // the fin page therefore gets both its sheet and its page shown, whatever their nesting
        // order.
        for (QWidget* w = control->parentWidget(); w; w = w->parentWidget())
            for (TPageControl* pages : {Form->PageControl, Form->FinPageControl, Form->ModeControl})
                if (pages->IndexOf(w) >= 0)
                    pages->SetActivePageIndex(pages->IndexOf(w));
    }

    // The user enters a field, types the text and leaves it for the Next button.
    void Leave(QWidget* field, const QString& text)
    {
        // A widget on a hidden page can not take the focus, so the page is shown before the focus
        // is set.
        Reveal(field);
        field->setFocus(Qt::TabFocusReason);
        // Confirms the field really holds the focus, so the later move to NextBtn counts as
        // leaving it and runs its exit check.
        QCOMPARE(QApplication::focusWidget(), field);
        // The text is written while the field holds the focus, so it is the text the exit check
        // reads.
        TMainForm::SetNumberText(field, text);
        // Moving the focus away is what runs the field's check. A check that refuses the value
        // takes the focus back, which the callers test through focusWidget.
        Form->NextBtn->setFocus(Qt::TabFocusReason);
    }

    // Looks the field up by object name, so the row texts must match the form's names exactly. An
    // unknown name gives nullptr.
    QWidget* Field(const QString& name) const { return Form->findChild<QWidget*>(name); }

    // Combos give their current text. Anything else is cast to QLineEdit without a check, so only
    // combos and line edits may be passed.
    QString TextOf(QWidget* field) const
    {
        if (auto* combo = qobject_cast<QComboBox*>(field))
            return combo->currentText();
        return static_cast<QLineEdit*>(field)->text();
    }

    // "process" as in the rows: cw chilled water, hw hot water, dx R-410a DX
    // evaporator, st steam, cd R-134a condenser.
    void ChooseProcess(const QString& process)
    {
        // Maps a process name to the two SetProcess indexes: cw (0,0), dx (0,1), hw (1,0), st
        // (1,1), cd (1,2). The refrigerant index is set after the process for the variants that
        // need one: cd22 takes 0, dx 3, dx407 1. An unknown name changes nothing, leaving the
        // default project's process.
        if (process == "cw")
            SetProcess(*Form, 0, 0);
        else if (process == "hw")
            SetProcess(*Form, 1, 0);
        else if (process == "st")
            SetProcess(*Form, 1, 1);
        else if (process == "cd")
            SetProcess(*Form, 1, 2);
        else if (process == "cd22") {
            SetProcess(*Form, 1, 2);
            SetComboIndex(Form->Refrigerant, 0);
        }
        else if (process == "dx") {
            SetProcess(*Form, 0, 1);
            SetComboIndex(Form->Refrigerant, 3);
        } else if (process == "dx407") {
            SetProcess(*Form, 0, 1);
            SetComboIndex(Form->Refrigerant, 1);
        }
    }

    // "name=text;name=text" written into the fields.
    void Preset(const QString& assignments)
    {
        // Empty parts are skipped, so a trailing ';' or an empty preset does nothing. "TDryAir="
        // gives an empty second part, which the rows use to empty a field. Every part must contain
        // '=', since pair.at(1) is read without a check.
        for (const QString& one : assignments.split(';', Qt::SkipEmptyParts)) {
            const QStringList pair = one.split('=');
            // Presets are written straight into the fields without moving the focus, so no exit
            // check runs for them; only the field a row leaves is checked.
            TMainForm::SetNumberText(Field(pair.at(0)), pair.at(1));
        }
    }

    // Focus changes and clicks only act as on a desktop once the window is active, so the test
    // waits for the activation before going on.
    void Activate()
    {
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form));
    }

private slots:
    void init()
    {
        Messages.clear();
        // The handler goes in before the window is built, so messages raised while the window is
        // set up are caught too rather than shown.
        SetMessageDlgHandler([this](const QString& text, TMsgDlgType type, QMessageBox::StandardButtons) {
            if (type == TMsgDlgType::Confirmation) {
                Messages << "Q: " + text;
                // Every question is answered No. For example, the save question raised on closing
                // is declined, and the window still closes.
                return QMessageBox::No;
            }
            // Errors and warnings are answered Ok after their prefix is recorded.
            Messages << QString(type == TMsgDlgType::Error ? "E: " : "W: ") + text;
            return QMessageBox::Ok;
        });
        Window = std::make_unique<TTestWindow>();
        Form = Window->Form.get();
        Window->NewProjectInSI();
        TypeDefaultProject(*Form);
        Activate();
        // Messages raised by typing the default project are dropped, so each test starts counting
        // from zero.
        Messages.clear();
    }

    void cleanup()
    {
        // The window goes first, while the handlers are still installed, so anything it raises
        // while closing is recorded rather than shown as a real box.
        Window.reset();
        Form = nullptr;
        SetMessageDlgHandler({});
        SetFileDialogHandler({});
    }

    // ---- Each field left -----------------------------------------------------------
    void leavingAField_data()
    {
        // Each row picks a process, writes optional presets, types one field and leaves it. It
        // then gives the exact messages expected, the field's text after the check and whether the
        // check kept the focus. Refusals keep the focus; silent clamps let it go.
        QTest::addColumn<QString>("process");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("focusBack");

        // Wet bulb against the bounds of a 25 degC dry bulb: 8.8125 and 22.251.
        QTest::newRow("wet bulb inside") << "cw" << "" << "TWetAir" << "10" << QStringList() << "10" << false;
        // 501 corrects to the minimum plus 0.001: 8.8125 + 0.001 = 8.8135, which the field shows
        // as 8.814. 502 likewise goes 0.001 inside the maximum: 22.251 − 0.001 = 22.250, shown as
        // 22.25.
        QTest::newRow("wet bulb below: 501, minimum + 0.001")
            << "cw" << "" << "TWetAir" << "8"
            << QStringList{"E: [Error 501] Minimum value for entering air wet-bulb temperature is 8.812°C"}
            << "8.814" << true;
        QTest::newRow("wet bulb above: 502, maximum - 0.001")
            << "cw" << "" << "TWetAir" << "23"
            << QStringList{"E: [Error 502] Maximum value for entering air wet temperature is 22.251°C"} << "22.25"
            << true;
        // The dry bulb is clamped to 0..100 with no message, and the focus moves on.
        QTest::newRow("dry bulb clamped to 100") << "cw" << "" << "TDryAir" << "120" << QStringList() << "100"
                                                 << false;
        QTest::newRow("dry bulb clamped to 0") << "cw" << "" << "TDryAir" << "-3" << QStringList() << "0" << false;
        // A negative flow is set to 0 and the focus kept. The air and refrigerant flows report
        // 503, while the water and steam flows report 409 for the same text.
        QTest::newRow("air flow -1: 503") << "cw" << "" << "AirFlowRate" << "-1"
                                          << QStringList{"E: [Error 503] Flow rate can not be negative"} << "0"
                                          << true;
        QTest::newRow("refrigerant flow -2: 503")
            << "cd" << "" << "RefrigerantFlowRate" << "-2"
            << QStringList{"E: [Error 503] Flow rate can not be negative"} << "0" << true;
        // Altitude and steam pressure follow the same pattern as the flows, with their own numbers
        // 603 and 401, and are corrected to 0.
        QTest::newRow("altitude -5: 603") << "cw" << "" << "Altitude" << "-5"
                                          << QStringList{"E: [Error 603] Altitude can not be negative"} << "0"
                                          << true;
        QTest::newRow("water flow -1: 409") << "cw" << "" << "WaterFlowRate" << "-1"
                                            << QStringList{"E: [Error 409] Flow rate can not be negative"} << "0"
                                            << true;
        QTest::newRow("steam flow -1: 409") << "st" << "" << "SteamFlowRate" << "-1"
                                            << QStringList{"E: [Error 409] Flow rate can not be negative"} << "0"
                                            << true;
        QTest::newRow("steam pressure -1: 401") << "st" << "" << "PSteam" << "-1"
                                                << QStringList{"E: [Error 401] Pressure can not be negative"}
                                                << "0" << true;
        // Water inlet on the right side of a 25 degC dry bulb.
        QTest::newRow("cooling water 30 becomes 24") << "cw" << "" << "TWater" << "30" << QStringList() << "24"
                                                     << false;
        // The clamps follow the 25 degC dry bulb. Cooling water stays in 0..24 (dry bulb − 1),
        // heating water in 26..130 (dry bulb + 1), steam in 100..220 and a condenser inlet in
        // 26..120. None of them raises a message.
        QTest::newRow("cooling water -2 becomes 0") << "cw" << "" << "TWater" << "-2" << QStringList() << "0"
                                                    << false;
        QTest::newRow("heating water 20 becomes 26") << "hw" << "" << "TWater" << "20" << QStringList() << "26"
                                                     << false;
        QTest::newRow("heating water 140 becomes 130") << "hw" << "" << "TWater" << "140" << QStringList()
                                                       << "130" << false;
        QTest::newRow("steam 250 becomes 220") << "st" << "" << "TSteam" << "250" << QStringList() << "220" << false;
        QTest::newRow("steam 90 becomes 100") << "st" << "" << "TSteam" << "90" << QStringList() << "100" << false;
        QTest::newRow("condenser inlet 20 becomes 26") << "cd" << "" << "TRefrigerant" << "20" << QStringList()
                                                       << "26" << false;
        QTest::newRow("condenser inlet 130 becomes 120") << "cd" << "" << "TRefrigerant" << "130" << QStringList()
                                                         << "120" << false;
        // Inlet quality is allowed from 0 to 50 inclusive. A value outside goes to 0, not to the
        // nearer limit 50.
        QTest::newRow("inlet quality 60: 407")
            << "dx" << "" << "InletQuality" << "60"
            << QStringList{"E: [Error 407] Valid range for inlet quality of refrigerant temperature is 0-50% ,your "
                           "data is out of this range."}
            << "0" << true;
        QTest::newRow("inlet quality 50 passes") << "dx" << "" << "InletQuality" << "50" << QStringList() << "50"
                                                 << false;

        // Refrigerant pressure: R-410a evaporating at a bubble point of -3 degC is
        // too low; the message quotes the dew-point pressure at -1.1 degC.
        const TFluidRec r410a = Fluid(7);
        // The typed text and the text after are both Text(cold): a refused pressure is left as
        // typed and only the focus comes back.
        const double cold = PressureFor([&](double p) { return RefTbubble(r410a, p); }, -3);
        QTest::newRow("R-410a bubble point -3 degC: 402 quoting the dew pressure")
            << "dx" << "" << "PRefrigerant" << Text(cold)
            << QStringList{"E: [Error 402] The saturation temperature of refrigerant is very low. minimum expected "
                           "pressure is "
                           + Text(RefPdew(r410a, -1.1)) + " Pa"}
            << Text(cold) << true;
        // A bubble point of 5 degC lies inside the range, so the same field passes silently.
        const double inside = PressureFor([&](double p) { return RefTbubble(r410a, p); }, 5);
        QTest::newRow("R-410a at 5 degC passes") << "dx" << "" << "PRefrigerant" << Text(inside) << QStringList()
                                                 << Text(inside) << false;
        const TFluidRec r134a = Fluid(6);
        // The typed pressure is the R-134a saturation pressure at 50 degC. It is refused because
        // the quoted maximum is the one at 45 degC.
        QTest::newRow("R-134a condensing at 50 degC: 403 quoting the pressure at 45 degC")
            << "cd" << "" << "PRefrigerant" << Text(RefPsat(r134a, 50))
            << QStringList{"E: [Error 403] The saturation temperature of refrigerant is very high. maximum "
                           "expected pressure is "
                           + Text(RefPsat(r134a, 45)) + " Pa"}
            << Text(RefPsat(r134a, 50)) << true;
        // Far beyond the fits: 3 MPa is too high, not too low.
        QTest::newRow("R-134a at 3 MPa: 403, not 402")
            << "cd" << "" << "PRefrigerant" << "3000000"
            << QStringList{"E: [Error 403] The saturation temperature of refrigerant is very high. maximum "
                           "expected pressure is "
                           + Text(RefPsat(r134a, 45)) + " Pa"}
            << "3000000" << true;

        // Coil geometry.
        const QString lengthMessage =
            "E: [Error 404] Coil length is out of range,valid range is 10-490 in (0.25-12.5 m)";
        // Coil length is allowed from 0.25 to 12.5 m inclusive. A refused length comes back inside
        // the range: 12.5 × 0.9 = 11.25 above it, 0.25 × 1.1 = 0.275 below it.
        QTest::newRow("coil length 12.5 passes") << "cw" << "" << "LCoil" << "12.5" << QStringList() << "12.5"
                                                 << false;
        QTest::newRow("coil length 12.6: 404, 11.25") << "cw" << "" << "LCoil" << "12.6"
                                                      << QStringList{lengthMessage} << "11.25" << true;
        QTest::newRow("coil length 0.2: 404, 0.275") << "cw" << "" << "LCoil" << "0.2" << QStringList{lengthMessage}
                                                     << "0.275" << true;
        // Pitches are checked against the tube diameter preset to 10 mm. 15 is exactly 1.5 × 10
        // and passes. 14 becomes 15.1 (1.5 × 10 + 0.1), and a longitudinal pitch of 36 becomes
        // 34.9 (3.5 × 10 − 0.1).
        QTest::newRow("pitch 15 on 10 mm tubes passes") << "cw" << "TubeDia=10" << "TubePt" << "15" << QStringList()
                                                        << "15" << false;
        QTest::newRow("pitch 14 on 10 mm tubes: 405, 15.1")
            << "cw" << "TubeDia=10" << "TubePt" << "14"
            << QStringList{"E: [Error 405] The ratio of tube pitch to tube diameter can not be less then 1.5"}
            << "15.1" << true;
        QTest::newRow("pitch 36 on 10 mm tubes: 406, 34.9")
            << "cw" << "TubeDia=10" << "TubePl" << "36"
            << QStringList{"E: [Error 406] The ratio of tube pitch to tube diameter can not be larger then 3.5"}
            << "34.9" << true;
        // Tubes in face are cut to a whole number (12.9 gives 12) and clamped silently to 6..200.
        QTest::newRow("tubes in face 12.9 become 12") << "cw" << "" << "TubeInFace" << "12.9" << QStringList()
                                                      << "12" << false;
        QTest::newRow("tubes in face 3 become 6") << "cw" << "" << "TubeInFace" << "3" << QStringList() << "6"
                                                  << false;
        QTest::newRow("tubes in face 250 become 200") << "cw" << "" << "TubeInFace" << "250" << QStringList()
                                                      << "200" << false;
        // User circuiting goes to a whole number, and halves go to the even neighbour: 2.5 gives
        // 2, 3.5 gives 4. Anything under 1 becomes 1.
        QTest::newRow("user circuiting 2.5 becomes 2") << "cw" << "" << "UserCircuting" << "2.5" << QStringList()
                                                       << "2" << false;
        QTest::newRow("user circuiting 3.5 becomes 4") << "cw" << "" << "UserCircuting" << "3.5" << QStringList()
                                                       << "4" << false;
        QTest::newRow("user circuiting 0.2 becomes 1") << "cw" << "" << "UserCircuting" << "0.2" << QStringList()
                                                       << "1" << false;

        // Fins.
        QTest::newRow("wave height 1.6: 505, 1.5")
            << "cw" << "" << "HWavyHeight" << "1.6"
            << QStringList{"E: [Error 505] The maximum value for this dimension is 1.5 mm"} << "1.5" << true;
        // Unlike the wet bulb, refused fin dimensions are set to the quoted limit itself. Wave
        // height, for example, runs from 0.5 to 1.5 mm.
        QTest::newRow("wave height 0.4: 504, 0.5")
            << "cw" << "" << "HWavyHeight" << "0.4"
            << QStringList{"E: [Error 504] The minimum value for this dimension is 0.5 mm"} << "0.5" << true;
        // Slit rows are run with fin type 3 and super-slit rows with fin type 4 (see
        // leavingAField), so their sheet is the one shown.
        QTest::newRow("slit length 13 passes") << "cw" << "" << "SlitLength" << "13" << QStringList() << "13"
                                               << false;
        QTest::newRow("super slit height 1.4: 504, 1.5")
            << "cw" << "" << "SSlitHeight" << "1.4"
            << QStringList{"E: [Error 504] The minimum value for this dimension is 1.5 mm"} << "1.5" << true;
        // The slit count is lowered to 5 without a message.
        QTest::newRow("slit count 6 becomes 5") << "cw" << "" << "SlitNo" << "6" << QStringList() << "5" << false;
        // Fin thickness runs from 0 to 1 mm. Both ends refuse with their own numbers and correct
        // to the limit.
        QTest::newRow("fin thickness 1.2: 509, 1")
            << "cw" << "" << "FinThk" << "1.2"
            << QStringList{"E: [Error 509] The maximum value for this dimension is 1 mm"} << "1" << true;
        QTest::newRow("fin thickness -0.1: 508, 0")
            << "cw" << "" << "FinThk" << "-0.1"
            << QStringList{"E: [Error 508] The minimum value for this dimension is 0 mm"} << "0" << true;

        // A text that is not a number: a message naming the field, no correction.
        QTest::newRow("wet bulb '-'")
            << "cw" << "" << "TWetAir" << "-"
            << QStringList{"E: The entry \"-\" in \"Entering wet bulb\" (Process Data, Air Side) is not a number. "
                           "Please correct it and try again."}
            << "-" << true;
        // The pitch check needs the diameter. The empty diameter is named, but the pitch is kept
        // and the focus is not held, since the pitch itself is not at fault.
        QTest::newRow("pitch with an empty tube diameter")
            << "cw" << "TubeDia=" << "TubePt" << "25.4"
            << QStringList{"E: \"Outside diameter\" (Tube Data, Dimension) is empty. Please enter a number and try "
                           "again."}
            << "25.4" << false;
        // An empty field is named too, whether left or read by another field's
        // check; the field left is not changed because of it.
        const QStringList emptyDryBulb{
            "E: \"Entering dry bulb\" (Process Data, Air Side) is empty. Please enter a number and try again."};
        // The field left is itself empty: it is named, stays empty and keeps the focus.
        QTest::newRow("empty air flow left")
            << "cw" << "" << "AirFlowRate" << ""
            << QStringList{"E: \"Air flow rate\" (Process Data, Air Side) is empty. Please enter a number and try "
                           "again."}
            << "" << true;
        // The wet bulb, cooling water and condenser inlet checks all read the dry bulb. With it
        // empty they only name it, leaving the typed text and letting the focus go.
        QTest::newRow("wet bulb with an empty dry bulb")
            << "cw" << "TDryAir=" << "TWetAir" << "19.4" << emptyDryBulb << "19.4" << false;
        QTest::newRow("cooling water with an empty dry bulb")
            << "cw" << "TDryAir=" << "TWater" << "30" << emptyDryBulb << "30" << false;
        QTest::newRow("condenser inlet with an empty dry bulb")
            << "cd" << "TDryAir=" << "TRefrigerant" << "5" << emptyDryBulb << "5" << false;
    }

    void leavingAField()
    {
        QFETCH(QString, process);
        QFETCH(QString, preset);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        QFETCH(QString, after);
        QFETCH(bool, focusBack);
        ChooseProcess(process);
        // Every row starts from the same circuiting choice, index 8, applied through its change
        // handler.
        SetComboIndex(Form->Circuting, 8);
        Form->CircutingChange();
        // "SSlit" does not start with "Slit", so each branch picks its own fin type. FinTypeChange
        // runs for every row so the fin type's sheet is set up before the field is revealed.
        if (field.startsWith("Slit"))
            SetComboIndex(Form->FinType, 3);
        else if (field.startsWith("SSlit"))
            SetComboIndex(Form->FinType, 4);
        Form->FinTypeChange();
        // Presets come after the process and fin type handlers, so they are the last texts written
        // before the field is left.
        Preset(preset);
        QWidget* box = Field(field);
        Leave(box, typed);
        QCOMPARE(Messages, messages);
        QCOMPARE(TextOf(box), after);
        // True exactly when the check took the focus back from NextBtn.
        QCOMPARE(QApplication::focusWidget() == box, focusBack);
    }

    // A limit check refuses no value that its own message calls allowed: the
    // limit typed as the message quotes it (rounded for the display, in any
    // unit) passes; a value beyond the quoted limit is refused.
    void aLimitTypedAsQuotedPasses_data()
    {
        // When set, English units are applied before the field is typed, so the typed text and the
        // quoted limits are in inches.
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("process");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: passes

        const QString max502 = "E: [Error 502] Maximum value for entering air wet temperature is 22.251°C";
        // The wet bulb's maximum of 22.251 from the 25 degC dry bulb passes when typed, and 0.001
        // more is refused.
        QTest::newRow("wet bulb at the quoted maximum") << false << "cw" << "" << "TWetAir" << "22.251" << "";
        QTest::newRow("wet bulb past it") << false << "cw" << "" << "TWetAir" << "22.252" << max502;
        // 1.5 mm shows as 0.05906 in, which is 1.50012 mm.
        const QString max505 = "E: [Error 505] The maximum value for this dimension is 0.05906 in";
        QTest::newRow("wave height at the quoted maximum, in")
            << true << "cw" << "" << "HWavyHeight" << "0.05906" << "";
        QTest::newRow("wave height past it, in") << true << "cw" << "" << "HWavyHeight" << "0.05907" << max505;
        // 1.0 mm shows as 0.03937 in, which is 0.99999 mm.
        const QString min504 = "E: [Error 504] The minimum value for this dimension is 0.03937 in";
        QTest::newRow("slit width at the quoted minimum, in")
            << true << "cw" << "" << "SlitWidth" << "0.03937" << "";
        QTest::newRow("slit width below it, in") << true << "cw" << "" << "SlitWidth" << "0.03936" << min504;
        // R-22 condensing: the maximum quoted is the pressure at 45 degC,
        // 1729720 Pa, where the fit of the saturation temperature gives a
        // little more than 45 degC already below it.
        const QString quoted = Text(RefPsat(Fluid(4), 45));
        const QString max403 = "E: [Error 403] The saturation temperature of refrigerant is very high. maximum "
                               "expected pressure is " + quoted + " Pa";
        // Pressures just under, at, and 1 Pa past the quoted maximum. Only the last may raise 403.
        QTest::newRow("condenser pressure under the quoted maximum")
            << false << "cd22" << "" << "PRefrigerant" << "1729000" << "";
        QTest::newRow("condenser pressure at the quoted maximum")
            << false << "cd22" << "" << "PRefrigerant" << quoted << "";
        QTest::newRow("condenser pressure past it")
            << false << "cd22" << "" << "PRefrigerant" << Text(RefPsat(Fluid(4), 45) + 1) << max403;
    }

    void aLimitTypedAsQuotedPasses()
    {
        // The fetched message is compared with all messages joined by '|'. An empty expectation
        // therefore means no message at all, and two messages can not match one expected.
        QFETCH(bool, english);
        QFETCH(QString, process);
        QFETCH(QString, preset);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // The unit labels are refreshed after the units change, so the fields read and quote in
        // inches.
        if (english) {
            ApplyEnglishUnits();
            Form->UpdateUnitLabels();
        }
        ChooseProcess(process);
        // Only slit fields need a fin type other than the default's here.
        if (field.startsWith("Slit")) {
            SetComboIndex(Form->FinType, 3);
            Form->FinTypeChange();
        }
        Preset(preset);
        QWidget* box = Field(field);
        Leave(box, typed);
        QCOMPARE(Messages.join('|'), message);
    }

    // The design page's own fields are checked, not their rating twins.
    void designFieldsCorrectThemselves()
    {
        // Project mode 1 is set after the default project is typed, and the messages that typing
        // raised are cleared.
        Window->NewProject(1);
        TypeDefaultProject(*Form);
        ProjectRec.ProjectMode = 1;
        Messages.clear();
        Leave(Form->DesFinThk, "1.2");
        QCOMPARE(Messages, QStringList{"E: [Error 509] The maximum value for this dimension is 1 mm"});
        // The design field is corrected while its rating twin keeps the default project's 0.1143.
        QCOMPARE(Form->DesFinThk->currentText(), QString("1"));
        QCOMPARE(Form->FinThk->currentText(), QString("0.1143"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form->DesFinThk));

        Messages.clear();
        // The tubes-in-face clamp is silent for the design field too. The rating field keeps its
        // 12.
        Leave(Form->DesTubeInFace, "250");
        QCOMPARE(Messages, QStringList());
        QCOMPARE(Form->DesTubeInFace->text(), QString("200"));
        QCOMPARE(Form->TubeInFace->text(), QString("12"));
        // The field is only shown when "User Defined" is ticked, and a hidden field can not take
        // the focus.
        SetFieldVisible(Form->DesUserCircuting, true); // "User Defined" ticked
        Leave(Form->DesUserCircuting, "3.5");
        QCOMPARE(Form->DesUserCircuting->text(), QString("4"));
        // The allowed air pressure drop is clamped silently to 10..1000.
        Leave(Form->AirAllowPD, "5");
        QCOMPARE(Form->AirAllowPD->text(), QString("10"));
        Leave(Form->AirAllowPD, "2000");
        QCOMPARE(Form->AirAllowPD->text(), QString("1000"));
        // Water: 1000 Pa to 120 kPa; steam: 100 Pa to 1 MPa.
        SetProcess(*Form, 0, 0);
        Leave(Form->FluidAllowPD, "500");
        QCOMPARE(Form->FluidAllowPD->text(), QString("1000"));
        // With the steam process, 500 Pa is inside steam's range and stays. 2 MPa comes down to
        // steam's 1 MPa.
        SetProcess(*Form, 1, 1);
        Leave(Form->FluidAllowPD, "500");
        QCOMPARE(Form->FluidAllowPD->text(), QString("500"));
        Leave(Form->FluidAllowPD, "2000000");
        QCOMPARE(Form->FluidAllowPD->text(), QString("1000000"));
        // All design corrections after the first fin-thickness error were silent.
        QCOMPARE(Messages, QStringList());
    }

    // The coil length comes back in the unit shown: feet.
    void coilLengthCorrectedInTheShownUnit()
    {
        // 12.6 m is typed in feet, about 41.34 ft, and must come back as 11.25 m in feet, about
        // 36.91 ft, not as the metre value.
        ApplyEnglishUnits();
        Form->UpdateUnitLabels();
        Leave(Form->LCoil, Text(12.6 / 0.3048));
        QCOMPARE(Messages.size(), 1);
        QCOMPARE(Form->LCoil->text(), Text(11.25 / 0.3048));
    }

    // The convex-louver angle is corrected but keeps no focus.
    void louverAngleCorrectedWithoutTheFocus()
    {
        // The exit check returns true when the value passes. The field's own text at this point
        // passes; 3 is below the minimum of 5 and 30 is above the maximum of 25.
        QVERIFY(Form->CLouverAngleExit(Form->CLouverAngle) == true);
        Form->CLouverAngle->setText("3");
        QVERIFY(!Form->CLouverAngleExit(Form->CLouverAngle));
        Form->CLouverAngle->setText("30");
        QVERIFY(!Form->CLouverAngleExit(Form->CLouverAngle));
        QCOMPARE(Messages, (QStringList{"E: [Error 506] The minimum value for this angle is 5°",
                                        "E: [Error 507] The maximum value for this angle is 25°"}));
        // Only the last correction shows, the 30 set back to the maximum of 25.
        QCOMPARE(Form->CLouverAngle->text(), QString("25"));
    }

    // The smooth-wavy wave length and convex-louver pitch, whose layout carries
    // no range: those of the herringbone wave length and the louver pitch.
    void finDimensionsWithoutATagRange()
    {
        Form->SWavyLength->setText("5");
        Form->CLouverPitch->setText("2.5");
        // One exit check serves these fields. 5 and 2.5 pass, and 3 is refused against the 2.5 mm
        // maximum of the louver pitch.
        QVERIFY(Form->HWavyHeightExit(Form->SWavyLength));
        QVERIFY(Form->HWavyHeightExit(Form->CLouverPitch));
        Form->CLouverPitch->setText("3");
        QVERIFY(!Form->HWavyHeightExit(Form->CLouverPitch));
        QCOMPARE(Messages, QStringList{"E: [Error 505] The maximum value for this dimension is 2.5 mm"});
    }

    // The steam temperature's clamp leaves the warnings page alone; the steam
    // pressure's check refreshes it.
    void steamTemperatureDoesNotRefreshTheWarnings()
    {
        SetProcess(*Form, 1, 1);
        Type(Form->TSteam, "190");
        // Runs the steam pressure check once so the warnings page reflects the 190 degC steam. Its
        // lines become the baseline.
        Form->PSteamExit(Form->PSteam);
        const QStringList before = Form->Warnings->Lines();
        // Typed without leaving, so the warning only appears once some check refreshes the page.
        Type(Form->TDryAir, "40"); // would add a warning
        Leave(Form->TSteam, "250");
        QCOMPARE(Form->TSteam->text(), QString("220"));
        QCOMPARE(Form->Warnings->Lines(), before);
        Leave(Form->PSteam, "1300000");
        // The pressure check refreshes the page, and the warning caused by the 40 degC dry bulb
        // now comes first.
        QVERIFY(Form->Warnings->Lines().first().startsWith("[Warning 203]"));
    }

    // ---- Key filter of the editable number lists ------------------------------------
    void keyFilter_data()
    {
        // Each row types keys at the end of a list's text. After is the text the filter lets
        // through.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        QTest::newRow("point after an exponent mark") << "TubeThk" << "1e2" << "." << "1e2";
        QTest::newRow("second point") << "TubeDia" << "1.5" << "." << "1.5";
        QTest::newRow("first exponent mark passes") << "FinThk" << "12" << "e" << "12e";
        QTest::newRow("second exponent mark, other case") << "DesFinThk" << "1e2" << "E" << "1e2";
        QTest::newRow("minus signs anywhere") << "TubeThk" << "1" << "--" << "1--";
        QTest::newRow("letters and blanks") << "TubeDia" << "12" << "a x" << "12";
        QTest::newRow("digits") << "FinThk" << "0." << "25" << "0.25";
    }

    void keyFilter()
    {
        QFETCH(QString, list);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        auto* combo = Form->findChild<QComboBox*>(list);
        // The cursor is put at the end, so every key appends.
        combo->setEditText(before);
        combo->lineEdit()->setCursorPosition(before.size());
        // Each character is sent as a key click, so the filter sees key events rather than a set
        // text.
        for (QChar key : keys)
            QTest::keyClick(combo, key.toLatin1());
        QCOMPARE(combo->currentText(), after);
        // Shortcuts and editing keys still reach the list.
        QTest::keyClick(combo, Qt::Key_Backspace);
        QCOMPARE(combo->currentText(), after.left(after.size() - 1));
    }

    // Every editable list of the window takes a decimal number as typed over
    // its whole text: no point dropped, nothing completed from the items.
    void everyEditableListTakesADecimalNumber()
    {
        QList<QComboBox*> lists;
        // Only editable combos take typed numbers. The check on the count guards against a form
        // that no longer finds the lists.
        for (QComboBox* combo : Form->findChildren<QComboBox*>())
            if (combo->isEditable())
                lists << combo;
        QVERIFY(lists.size() >= 5); // the tube and fin sizes and the fin density at least
        for (QComboBox* combo : lists) {
            // The texts include a leading point and a bare "1", which a completer from the items
            // might otherwise extend.
            for (const char* typed : {"0.508", "12.7", ".5", "1", "0.1"}) {
                Reveal(combo);
                const QString name = combo->objectName() + " <- " + typed;
                combo->setFocus(Qt::TabFocusReason);
                // Selecting all makes the typed keys replace the whole text.
                combo->lineEdit()->selectAll();
                QTest::keyClicks(combo, typed);
                // Both sides carry the list's name and the typed text, so a failure names the list
                // at fault.
                QCOMPARE(name + ": " + combo->currentText(), name + ": " + typed);
                // Leaving the list keeps the text, unless its check corrects it.
                Messages.clear();
                Form->NextBtn->setFocus(Qt::TabFocusReason);
                // A message means the check corrected the text, which is allowed. Only a silent
                // pass must keep the text as typed.
                if (Messages.isEmpty())
                    QCOMPARE(name + ": " + combo->currentText(), name + ": " + typed);
                Messages.clear();
            }
        }
    }

    // A change of the refrigerant inlet marks the project changed and rewrites
    // summary line 6.
    void refrigerantInletChange()
    {
        // setText fires the field's change handler without any focus move. Resetting both flags
        // first shows that the handler set them.
        SetProcess(*Form, 1, 2);
        Form->FModified = 0;
        Form->FSummaryLine = 0;
        Form->TRefrigerant->setText("33");
        QCOMPARE(Form->FModified, uint8_t(1));
        QCOMPARE(Form->FSummaryLine, 6);
    }

    // ---- Focus: one message at a time ------------------------------------------------
    // Leaving a bad field by clicking into another bad field: one message, the
    // first field gets the focus back, the second is not checked.
    void noPingPongBetweenTwoBadFields()
    {
        // The air flow is typed while another field has the focus, so its own check does not run
        // yet.
        SetProcess(*Form, 0, 0);
        Reveal(Form->TWetAir);
        Type(Form->AirFlowRate, "-1");
        Form->TWetAir->setFocus(Qt::MouseFocusReason);
        Type(Form->TWetAir, "8");
        // Clicking the air flow leaves the wet bulb. Its 501 refusal takes the focus back, so the
        // air flow is never entered and keeps -1.
        QTest::mouseClick(Form->AirFlowRate, Qt::LeftButton);
        QCOMPARE(Messages.size(), 1);
        QVERIFY(Messages.first().contains("[Error 501]"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form->TWetAir));
        QCOMPARE(Form->AirFlowRate->text(), QString("-1"));
        // The corrected wet bulb now passes; the flow is checked when left.
        QTest::mouseClick(Form->AirFlowRate, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form->AirFlowRate));
        // Leaving the air flow finally checks it: 503, set to 0, and the focus held.
        QTest::mouseClick(Form->TWetAir, Qt::LeftButton);
        QCOMPARE(Messages.size(), 2);
        QVERIFY(Messages.last().contains("[Error 503]"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form->AirFlowRate));
        QCOMPARE(Form->AirFlowRate->text(), QString("0"));
    }

    // The same with real message boxes, which take the focus while they show.
    void realMessageBoxesShowOnce()
    {
        // Removing the handler makes real boxes appear. The timer closes whatever modal widget is
        // active every 20 ms and counts it. The lambda captures boxes by reference, which works
        // because closer is destroyed with this function's frame.
        SetMessageDlgHandler({});
        int boxes = 0;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&boxes] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++boxes;
                modal->close();
            }
        });
        closer.start(20);
        SetProcess(*Form, 0, 0);
        Reveal(Form->TWetAir);
        Type(Form->AirFlowRate, "-1");
        Form->TWetAir->setFocus(Qt::MouseFocusReason);
        Type(Form->TWetAir, "30");
        // The click leaves a wet bulb of 30, so one 502 box opens and the wet bulb becomes 22.25.
        QTest::mouseClick(Form->AirFlowRate, Qt::LeftButton);
        QTest::qWait(200);
        QCOMPARE(boxes, 1);
        // The focus only comes back after the timer has closed the box, so the comparison is
        // retried.
        QTRY_COMPARE(Form->focusWidget(), static_cast<QWidget*>(Form->TWetAir));
        QCOMPARE(Form->TWetAir->text(), QString("22.25"));
        QCOMPARE(Form->AirFlowRate->text(), QString("-1"));

        // A button clicked out of a refused field: one box, the click dropped;
        // the next click, out of a field that passes, goes through.
        // (The offscreen platform leaves no window active after a box closes,
        // where a desktop gives the activation back.)
        Activate();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form->TWetAir));
        // A wet bulb of 8 is refused again, so the box replaces the click on NextBtn.
        Type(Form->TWetAir, "8");
        QSignalSpy clicks(Form->NextBtn, &QAbstractButton::clicked);
        QTest::mouseClick(Form->NextBtn, Qt::LeftButton);
        QTest::qWait(100);
        QCOMPARE(boxes, 2);
        QCOMPARE(clicks.count(), 0);
        Activate();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form->TWetAir));
        // The wet bulb now holds its corrected value, which passes: no box opens and the click is
        // delivered.
        QTest::mouseClick(Form->NextBtn, Qt::LeftButton);
        QTest::qWait(100);
        QCOMPARE(boxes, 2);
        QCOMPARE(clicks.count(), 1);
    }

    // A button clicked out of a refused field does not act, nor stay half pressed.
    void clickOutOfARefusedFieldIsDropped()
    {
        SetProcess(*Form, 0, 0);
        Reveal(Form->TWetAir);
        // Focus is set before the activation, so the field is the one focused once the window
        // becomes active.
        Form->TWetAir->setFocus(Qt::MouseFocusReason);
        // (The offscreen platform leaves no window active after a box closes,
        // where a desktop gives the activation back.)
        Activate();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form->TWetAir));
        Type(Form->TWetAir, "8");
        QSignalSpy clicks(Form->NextBtn, &QAbstractButton::clicked);
        // With the recording handler the refusal is immediate. The click must neither fire, nor
        // leave the button down, nor change the page.
        QTest::mouseClick(Form->NextBtn, Qt::LeftButton);
        QCOMPARE(Messages.size(), 1);
        QCOMPARE(clicks.count(), 0);
        QVERIFY(!Form->NextBtn->isDown());
        QCOMPARE(Form->PageControl->ActivePageIndex(), int(pgProcess));
        // A field that passes lets the click through.
        QTest::mouseClick(Form->NextBtn, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(Form->PageControl->ActivePageIndex(), int(pgTube));
        QCOMPARE(Messages.size(), 1);
    }

    // The run button of the tool bar with a bad field focused: one message,
    // nothing rated; closing the window then asks only its own question.
    void runAndCloseWithABadFieldFocused()
    {
        SetProcess(*Form, 0, 0);
        Reveal(Form->TWetAir);
        Form->TWetAir->setFocus(Qt::MouseFocusReason);
        Type(Form->TWetAir, "30");
        // The run button leaves the bad field first. Its refusal stops the run, so the results
        // stay invalid.
        QTest::mouseClick(Form->RunBtn, Qt::LeftButton);
        QCOMPARE(Messages.size(), 1);
        QVERIFY(Messages.first().contains("[Error 502]"));
        QCOMPARE(Form->FResultsValid, uint8_t(0));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form->TWetAir));

        // A text that is not a number is left in the focused field before closing. The close
        // raises only the save question, which is answered No, and the window hides.
        Type(Form->TWetAir, "-");
        Messages.clear();
        Form->close();
        QCOMPARE(Messages, QStringList{"Q: Save changes ?"});
        QVERIFY(!Form->isVisible());
    }

    // Switching the page away from a bad field: its check runs once, on the
    // page switch, and nothing loops.
    void pageSwitchAwayFromABadField()
    {
        SetProcess(*Form, 0, 0);
        Reveal(Form->TWetAir);
        Form->TWetAir->setFocus(Qt::MouseFocusReason);
        Type(Form->TWetAir, "8");
        // Switching the page leaves the wet bulb.
        QTest::mouseClick(Form->TubeSpecBtn, Qt::LeftButton);
        // The wait lets queued focus and page events run, so a loop of checks would show up as
        // extra messages.
        QTest::qWait(50);
        QCOMPARE(Messages.size(), 1);
        // One correction, from 8 to 8.814; a second check of the corrected text would raise
        // nothing anyway.
        QCOMPARE(Form->TWetAir->text(), QString("8.814"));
    }

    // ---- The run command checks first -------------------------------------------------
    void runChecksEveryShownInput_data()
    {
        // Each row presets fields, runs the rating and names the single error expected, if any. It
        // also names the field that must then hold the focus and one field's text after the run.
        // TWater=7 in most rows keeps the cooling-water clamp out of the way.
        QTest::addColumn<QString>("process");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("message"); // empty: the run rates
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("shown"); // "field=text" after the run

        // An empty field is named; the wet bulb checked against it is left alone.
        QTest::newRow("empty dry bulb with 19.4 wet bulb")
            << "cw" << "TWater=7;TDryAir=;TWetAir=19.4"
            << "E: \"Entering dry bulb\" (Process Data, Air Side) is empty. Please enter a number and try again."
            << "TDryAir" << "TWetAir=19.4";
        // The maximum wet bulb for a 20 degC dry bulb is 17.503, and the run's correction lands
        // 0.001 inside it, at 17.502.
        QTest::newRow("wet bulb 25 with dry bulb 20")
            << "cw" << "TWater=7;TDryAir=20;TWetAir=25"
            << "E: [Error 502] Maximum value for entering air wet temperature is 17.503°C" << "TWetAir"
            << "TWetAir=17.502";
        QTest::newRow("water flow -1") << "cw" << "TWater=7;WaterFlowRate=-1"
                                       << "E: [Error 409] Flow rate can not be negative" << "WaterFlowRate"
                                       << "WaterFlowRate=0";
        // The run stops at the first refusal. The air flow is checked first, so the water flow is
        // left at -1, uncorrected.
        QTest::newRow("page order: the air side before the tube side")
            << "cw" << "TWater=7;WaterFlowRate=-1;AirFlowRate=-1" << "E: [Error 503] Flow rate can not be negative"
            << "AirFlowRate" << "WaterFlowRate=-1";
        QTest::newRow("fin sheet of the fin type") << "cw" << "TWater=7;HWavyHeight=2"
                                                   << "E: [Error 505] The maximum value for this dimension is 1.5 mm"
                                                   << "HWavyHeight" << "HWavyHeight=1.5";
        QTest::newRow("steam pressure of a steam coil")
            << "st" << "PSteam=-5" << "E: [Error 401] Pressure can not be negative" << "PSteam" << "PSteam=0";
        // A clamp needs no message. The run rates, and the field shows the clamped 24.
        QTest::newRow("a silent clamp is visible and the coil rated")
            << "cw" << "TWater=30" << "" << "" << "TWater=24";
        // Steam fields are not checked in a water process, so their bad texts stay as preset.
        QTest::newRow("steam fields are not looked at for water")
            << "cw" << "TWater=7;PSteam=-5;SteamFlowRate=-1" << "" << "" << "PSteam=-5";
        // Inputs that describe no real coil: named, and nothing rated.
        QTest::newRow("no water flow")
            << "cw" << "TWater=7;WaterFlowRate=0"
            << "E: [Error 411] Flow rate can not be zero: \"Flow rate\" (Process Data, Tube Side, Water) is 0 "
               "Kg/s."
            << "WaterFlowRate" << "WaterFlowRate=0";
        QTest::newRow("no steam flow")
            << "st" << "SteamFlowRate=0"
            << "E: [Error 411] Flow rate can not be zero: \"Flow rate\" (Process Data, Tube Side, Steam) is 0 "
               "Kg/s."
            << "SteamFlowRate" << "SteamFlowRate=0";
        QTest::newRow("no refrigerant flow")
            << "cd" << "RefrigerantFlowRate=0"
            << "E: [Error 411] Flow rate can not be zero: \"Flow rate\" (Process Data, Tube Side, Refrigerant) "
               "is 0 Kg/s."
            << "RefrigerantFlowRate" << "RefrigerantFlowRate=0";
        // No air: refused like a tube side without flow, in any process; a
        // small air flow is rated (and its face velocity warned of).
        QTest::newRow("no air flow")
            << "cw" << "TWater=7;AirFlowRate=0"
            << "E: [Error 511] Flow rate can not be zero: \"Air flow rate\" (Process Data, Air Side) is 0 cu m/hr."
            << "AirFlowRate" << "AirFlowRate=0";
        QTest::newRow("no air flow through an evaporator")
            << "dx" << "TDryAir=27;TWetAir=19;PRefrigerant=900000;AirFlowRate=0"
            << "E: [Error 511] Flow rate can not be zero: \"Air flow rate\" (Process Data, Air Side) is 0 cu m/hr."
            << "AirFlowRate" << "AirFlowRate=0";
        // With both flows zero, only the air flow is named, so the water flow's check never runs.
        QTest::newRow("the air side before the tube side")
            << "cw" << "TWater=7;AirFlowRate=0;WaterFlowRate=0"
            << "E: [Error 511] Flow rate can not be zero: \"Air flow rate\" (Process Data, Air Side) is 0 cu m/hr."
            << "AirFlowRate" << "WaterFlowRate=0";
        QTest::newRow("a small air flow is rated") << "cw" << "TWater=7;AirFlowRate=1" << "" << ""
                                                   << "AirFlowRate=1";
        // The bore is the diameter less two walls: 12.7 − 2 × 7 = −1.3 mm, 12.7 − 2 × 6.35 = 0 and
        // 12.7 − 2 × 6.3 = 0.1. At 5.85 the bore is 1.0 mm, exactly the minimum, and is rated.
        QTest::newRow("a wall past half the diameter")
            << "cw" << "TWater=7;TubeThk=7"
            << "E: [Error 412] The tube wall is too thick for the tube diameter: \"Wall thickness\" (Tube Data, "
               "Dimension) of 7 mm on a diameter of 12.7 mm leaves a bore of -1.3 mm. The bore must be at least "
               "1 mm."
            << "TubeThk" << "TubeThk=7";
        QTest::newRow("a wall at half the diameter")
            << "cw" << "TWater=7;TubeThk=6.35"
            << "E: [Error 412] The tube wall is too thick for the tube diameter: \"Wall thickness\" (Tube Data, "
               "Dimension) of 6.35 mm on a diameter of 12.7 mm leaves a bore of 0 mm. The bore must be at least "
               "1 mm."
            << "TubeThk" << "TubeThk=6.35";
        QTest::newRow("a bore of 0.1 mm")
            << "cw" << "TWater=7;TubeThk=6.3"
            << "E: [Error 412] The tube wall is too thick for the tube diameter: \"Wall thickness\" (Tube Data, "
               "Dimension) of 6.3 mm on a diameter of 12.7 mm leaves a bore of 0.1 mm. The bore must be at least "
               "1 mm."
            << "TubeThk" << "TubeThk=6.3";
        QTest::newRow("a bore of 1 mm is rated") << "cw" << "TWater=7;TubeThk=5.85" << "" << "" << "TubeThk=5.85";
        // The fin pitch quoted equals the 1 mm fin thickness. Equal counts as too thick; the fin
        // thickness is named and kept.
        QTest::newRow("fins as thick as their pitch")
            << "cw" << "TWater=7;FinPerInch=1000;FinThk=1"
            << "E: [Error 510] The fins are as thick as their pitch: \"Fin thickness\" (Fin data) of 1 mm "
               "is not less than the fin pitch of 1 mm, which leaves no room for the air between the fins."
            << "FinThk" << "FinThk=1";
        // An empty header diameter is named and kept empty.
        QTest::newRow("an empty header diameter")
            << "cw" << "TWater=7;InletDia="
            << "E: \"Inlet header dia.\" (Tube Data, Bundle) is empty. Please enter a number and try again." << "InletDia"
            << "InletDia=";
        // An evaporator whose air enters no warmer than the refrigerant evaporates
        // was rated as a condenser that heats the air.
        QTest::newRow("evaporator air colder than the refrigerant")
            << "dx" << "TDryAir=5;TWetAir=3;PRefrigerant=1000000"
            << "E: [Error 414] The evaporator can not cool its air: \"Entering dry bulb\" (Process Data, Air Side) "
               "of 5°C is not warmer than the refrigerant evaporates at its inlet pressure of 1000000 Pa, "
               "7.25°C. Please check the air temperature and the refrigerant pressure."
            << "TDryAir" << "TDryAir=5";
        // Air at 7.5 degC is warmer than the 7.25 degC at which the refrigerant evaporates at
        // 1000000 Pa, so the coil is rated.
        QTest::newRow("evaporator air just warmer than the refrigerant is rated")
            << "dx" << "TDryAir=7.5;TWetAir=5;PRefrigerant=1000000" << "" << "" << "TDryAir=7.5";
        // A blend evaporator whose air enters inside the glide (R-407c at 600 kPa
        // bubbles at 1.7 and is dew-point vapour at 7.79 degC) faulted (604) or was
        // rated with the air leaving colder than the refrigerant.
        QTest::newRow("blend evaporator air inside the glide")
            << "dx407" << "TDryAir=5;TWetAir=3;PRefrigerant=600000;InletQuality=25"
            << "E: [Error 417] The evaporator can not evaporate its refrigerant: \"Entering dry bulb\" (Process "
               "Data, Air Side) of 5°C is not warmer than the dew point of the refrigerant at its inlet pressure of "
               "600000 Pa, 7.787°C, so part of the refrigerant would leave the coil liquid whatever its flow. "
               "Please check the air temperature and the refrigerant pressure."
            << "TDryAir" << "TDryAir=5";
        // At 600000 Pa the blend's air must be warmer than both the bubble point (1.702 degC) and
        // the dew point (7.787 degC). 1.7 fails the first, giving 414; 5 fails only the second,
        // giving 417; 8 passes both.
        QTest::newRow("blend evaporator air at its bubble point")
            << "dx407" << "TDryAir=1.7;TWetAir=0;PRefrigerant=600000"
            << "E: [Error 414] The evaporator can not cool its air: \"Entering dry bulb\" (Process Data, Air Side) "
               "of 1.7°C is not warmer than the refrigerant evaporates at its inlet pressure of 600000 Pa, "
               "1.702°C. Please check the air temperature and the refrigerant pressure."
            << "TDryAir" << "TDryAir=1.7";
        QTest::newRow("blend evaporator air warmer than its dew point is rated")
            << "dx407" << "TDryAir=8;TWetAir=6;PRefrigerant=600000" << "" << "" << "TDryAir=8";
        // A condenser whose air enters warmer than the refrigerant condenses was
        // rated and blamed the refrigerant flow (103).
        QTest::newRow("condenser air warmer than the refrigerant")
            << "cd22" << "TDryAir=45;TWetAir=30;PRefrigerant=1200000;TRefrigerant=50"
            << "E: [Error 416] The condenser can not heat its air: \"Entering dry bulb\" (Process Data, Air Side) "
               "of 45°C is not cooler than the refrigerant condenses at its inlet pressure of 1200000 Pa, 30.253°C. "
               "Please check the air temperature and the refrigerant pressure."
            << "TDryAir" << "TDryAir=45";
        // 30 degC air is cooler than the 30.253 degC at which the refrigerant condenses at 1200000
        // Pa, so the coil is rated; 45 degC air is refused with 416.
        QTest::newRow("condenser air just cooler than the refrigerant is rated")
            << "cd22" << "TDryAir=30;TWetAir=22;PRefrigerant=1200000;TRefrigerant=50" << "" << "" << "TDryAir=30";
        QTest::newRow("steam coil air warmer than the steam")
            << "st" << "TDryAir=90;TWetAir=40;PSteam=50000;TSteam=100"
            << "E: [Error 416] The steam coil can not heat its air: \"Entering dry bulb\" (Process Data, Air "
               "Side) of 90°C is not cooler than the steam condenses at its inlet pressure of 50000 Pa, 81.214°C. "
               "Please check the air temperature and the steam pressure."
            << "TDryAir" << "TDryAir=90";
        // An evaporator's inlet temperature is not checked by the run, so 10 stays as typed.
        QTest::newRow("inlet temperature of an evaporator is not looked at")
            << "dx" << "PRefrigerant=900000;InletQuality=20;TRefrigerant=10" << "" << ""
            << "TRefrigerant=10";
    }

    void runChecksEveryShownInput()
    {
        QFETCH(QString, process);
        QFETCH(QString, preset);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        QFETCH(QString, shown);
        // The errors-and-warnings dialog of a rating is closed as it opens.
        const TModalCloser closer;
        ChooseProcess(process);
        Preset(preset);
        // The run starts from the fin page, so a refusal must bring the refused field's page into
        // view, which the isVisible check tests.
        Form->PageControl->SetActivePageIndex(pgFin);
        Form->FinSpecBtn->setChecked(true);
        Form->RunCmd->trigger();
        // Only errors count. A rating may add warnings, as a small air flow does.
        const QStringList errors = Messages.filter("E: ");
        if (message.isEmpty()) {
            QVERIFY2(errors.isEmpty(), qPrintable(errors.join('|')));
        } else {
            QCOMPARE(errors, QStringList{message});
            QCOMPARE(Form->FResultsValid, uint8_t(0));
            // Every refusal in these rows leaves FState at 6, and the refused field holds the
            // focus.
            QCOMPARE(Form->FState, uint8_t(6));
            QWidget* field = Field(focused);
            QCOMPARE(QApplication::focusWidget(), field);
            QVERIFY(field->isVisible());
        }
        const QStringList pair = shown.split('=');
        // The shown field is compared whether or not the run rated.
        QCOMPARE(TextOf(Field(pair.at(0))), pair.at(1));
    }

    // A design run with no air is refused before its search starts: nothing
    // to design, the window stays enabled and idle.
    void designRunWithoutAirIsRefused()
    {
        Window->NewProject(1);
        TypeDefaultProject(*Form);
        ProjectRec.ProjectMode = 1;
        // Item 1 is ticked in each design list so the search has choices, and the run's refusal is
        // the only thing that stops it.
        for (TCheckListBox* list : {Form->FinTypeList, Form->FinPerList, Form->CircutingList, Form->RowNoList})
            list->SetChecked(1, true);
        Messages.clear();
        Type(Form->AirFlowRate, "0");
        Form->RunCmd->trigger();
        // If the window was disabled, a search started and is waited for, so the test does not end
        // in the middle of one.
        if (!Form->isEnabled())
            design::WaitForSearchEnd();
        QCOMPARE(Messages, QStringList{"E: [Error 511] Flow rate can not be zero: \"Air flow rate\" (Process "
                                       "Data, Air Side) is 0 cu m/hr."});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form->AirFlowRate));
        QCOMPARE(Form->FState, uint8_t(6));
        QVERIFY(Form->isEnabled());
        // The list button stays disabled because nothing was designed.
        QVERIFY(!Form->ListBtn->isEnabled());
    }

    // A design run checks the design page's fields and the criteria.
    void designRunChecksItsOwnFields()
    {
        Window->NewProject(1);
        TypeDefaultProject(*Form);
        ProjectRec.ProjectMode = 1;
        Messages.clear();
        // The design fin thickness is typed without leaving, so only the run's check sees 1.2.
        TypeCombo(Form->DesFinThk, "1.2");
        Form->RunCmd->trigger();
        QCOMPARE(Messages, QStringList{"E: [Error 509] The maximum value for this dimension is 1 mm"});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form->DesFinThk));
        QCOMPARE(Form->FState, uint8_t(6));
        // The run corrected the field to 1, so a second check of all inputs passes.
        QVERIFY(Form->CheckAllInputs());
        // A design air pressure drop of 1 is clamped to 10 without a message inside
        // CheckAllInputs, which still returns true.
        Type(Form->AirAllowPD, "1");
        QVERIFY(Form->CheckAllInputs());
        QCOMPARE(Form->AirAllowPD->text(), QString("10"));
    }
};

// Builds the application and runs every private slot as a test, with init before and cleanup after
// each. The moc include is needed because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(ChecksTest)
#include "checks_qtest.moc"
