// The tool pages: the desk calculator, the psychrometric calculator, the
// refrigerant data page, the unit converter, and numbers dragged from the
// converter's result and the calculator's display onto the numeric inputs.
#include "CalculatorPage.h"
#include "ConverterPage.h"
#include "MainUnit.h"
#include "NumEdit.h"
#include "NumberDrag.h"
#include "PsychrometricPage.h"
#include "RefrigerantPage.h"
#include "psycalc.h"
#include "records.h"
#include "widgets/controls.h"
#include "widgets/conventions.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <memory>

// Test fixture that drives one main window through every private slot. The slots share the window,
// so each slot sets the fields, pages and units it reads rather than relying on an earlier slot.
// Slots that switch to inch-pound units switch back to SI before they end.
class ToolPagesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TTestWindow> Window;
    // Non-owning pointers into the window held by Window, cached once in initTestCase. They stay
    // valid until cleanupTestCase resets Window.
    TMainForm* Form = nullptr;
    TCalculatorPage* Calc = nullptr;
    TPsychrometricPage* Psy = nullptr;
    TRefrigerantPage* Ref = nullptr;
    TConverterPage* Conv = nullptr;
    // Texts of the message dialogs the code under test raised, captured by the handler installed
    // in initTestCase. init clears it before each slot, so a slot's isEmpty or size checks count
    // only its own messages.
    QStringList Messages;

    // ---- Calculator helpers
    // Clicks the keys whose captions are the characters of keys, in order.
    void Click(const QString& keys)
    {
        // Each character is matched against the exact caption of a calculator key. The data
        // therefore spells multiply as "X" and subtract as "_"; for example "1_1.25=" yields
        // -0.25. When two keys share a caption, the last one found is clicked.
        for (QChar c : keys) {
            QPushButton* key = nullptr;
            for (QPushButton* k : Calc->Keys())
                if (k->text() == QString(c))
                    key = k;
            // If no key has the caption, the failure is recorded and the helper returns, so the
            // remaining characters are not clicked.
            QVERIFY2(key, qPrintable(QString("no key ") + c));
            QTest::mouseClick(key, Qt::LeftButton);
        }
    }

    // The clear key alone leaves the history in place (the Escape check in calculatorKeyboard
    // shows this). The history is therefore emptied here, and the pending-operator flag is reset
    // so the next digit starts a fresh number.
    void ClearCalculator()
    {
        QTest::mouseClick(Calc->btnC, Qt::LeftButton);
        Calc->History->SetLines({});
        Calc->CalcOperatorPressed = false;
    }

    // ---- Psychrometric helpers
    QString Cell(int row) const { return Psy->PsyGrid->item(row, 1)->text(); }
    // Formats a double the same way the pages do, so expected values computed here compare as
    // exact strings against what the pages show.
    static QString Text(double x) { return QString::fromStdString(FormatValue(x)); }

    // Sets the texts directly, without moving focus, so the clamps that run when a field is left
    // are not triggered. Clamps then apply only through the calculate button. For variable, 0 is
    // wet bulb, 1 humidity ratio and 2 relative humidity.
    void SetPsyFields(const QString& altitude, const QString& tdry, int variable, const QString& value)
    {
        Psy->PsyAltitude->setText(altitude);
        Psy->PsyTdry->setText(tdry);
        Psy->VariableList->setCurrentIndex(variable);
        Psy->PsyVariable->setText(value);
    }

    // Moves the keyboard focus from one control to another, as the user's Tab does.
    void MoveFocus(QWidget* from, QWidget* to)
    {
        // The check that from really holds focus makes sure the window is active. Otherwise the
        // second setFocus would send no focus-out event, and the on-leaving clamps under test
        // would never run.
        from->setFocus(Qt::TabFocusReason);
        QVERIFY(from->hasFocus());
        to->setFocus(Qt::TabFocusReason);
    }

    // ---- Converter helpers
    void Convert(int category, const QString& from, const QString& to, const QString& value)
    {
        // The category is set first because choosing it refills both unit lists; setting it after
        // the units would replace them. The number is set last, and its text change triggers the
        // conversion (converterNoNumber relies on that).
        Conv->CategoryList->setCurrentRow(category);
        Conv->SourceUnit->setEditText(from);
        Conv->TargetUnit->setEditText(to);
        // setEditText changes the text programmatically, which does not emit textEdited, so the
        // signal is emitted by hand to reach the handler that reacts to typing.
        emit Conv->TargetUnit->lineEdit()->textEdited(to); // the user's typing
        Conv->SourceNum->setText(value);
    }

    // ---- Drag and drop: the hand of the user over the window. A drag that a
    // source starts is carried to Target: entered, moved over and, when the
    // target takes it, dropped, as the platform delivers it.
    QWidget* Target = nullptr;
    // Drags counts every drag a source started through the runner. Accepted holds whether the last
    // drag's drop was accepted. CursorShown records whether that drag carried a copy cursor.
    int Drags = 0;
    bool Accepted = false;
    bool CursorShown = false;

    // Installed as the drag runner in place of the platform's drag loop. It delivers enter, move
    // and drop synchronously at the centre of Target. It stops at the first event the target
    // refuses, leaving Accepted false, just as a real drag would end without a drop.
    void Carry(QDrag* drag)
    {
        ++Drags;
        Accepted = false;
        CursorShown = !drag->dragCursor(Qt::CopyAction).isNull();
        const QPoint at = Target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Target, &enter);
        if (!enter.isAccepted())
            return;
        QDragMoveEvent move(at, Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Target, &move);
        if (!move.isAccepted())
            return;
        QDropEvent drop(QPointF(at), Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Target, &drop);
        Accepted = drop.isAccepted();
    }

    // Presses the left button on source and moves it by distance (beyond the
    // drag distance unless given).
    void DragFrom(QWidget* source, QWidget* target, int distance = QApplication::startDragDistance() + 5)
    {
        // Target must be set before the press and move, because the source starts the drag during
        // the move, and Carry reads Target at that point.
        Target = target;
        const QPoint at = source->rect().center();
        const QPointF to = at + QPoint(distance, 0);
        QTest::mousePress(source, Qt::LeftButton, Qt::NoModifier, at);
        // A single move event reports the left button as held, which a press-then-drag check
        // needs. If startDragDistance is 10, the default distance moves the mouse 15 pixels and
        // starts a drag; a distance of 1 stays below the threshold.
        QMouseEvent move(QEvent::MouseMove, to, source->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(source, &move);
        QTest::mouseRelease(source, Qt::LeftButton, Qt::NoModifier, to.toPoint());
    }

private slots:
    // The message handler records the text and answers Ok, so no modal box waits for a user. The
    // drag runner sends every drag to Carry. The window is made active because the focus checks in
    // later slots need an active window.
    void initTestCase()
    {
        SetMessageDlgHandler([this](const QString& text, TMsgDlgType, QMessageBox::StandardButtons) {
            Messages << text;
            return QMessageBox::Ok;
        });
        TNumberDrag::SetDragRunner([this](QDrag* drag) { Carry(drag); });
        Window = std::make_unique<TTestWindow>();
        Window->NewProject();
        Form = Window->Form.get();
        Calc = Form->Calculator;
        Psy = Form->Psychrometric;
        Ref = Form->RefrigerantData;
        Conv = Form->Converter;
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form));
    }

    // The window is destroyed before the handlers are cleared. Anything it raises while closing
    // still reaches a handler, and afterwards nothing can call back into this test object.
    void cleanupTestCase()
    {
        Window.reset();
        TNumberDrag::SetDragRunner({});
        SetMessageDlgHandler({});
    }

    // Runs before every slot, so the Messages and Drags checks in each slot count only that slot's
    // events.
    void init()
    {
        Messages.clear();
        Drags = 0;
    }

    // ---- Desk calculator ---------------------------------------------------------

    void calculatorKeys_data()
    {
        // History rows list results newest first. Results are held in single precision: 1/3 is
        // stored as 0.3333333432674408 and shows with ten decimals as 0.3333333433. 99999X99999 is
        // stored as 9999800320, goes into the history, yet shows ERORR. 31622X31622 is 999950884
        // exactly, stored as 999950912, which is under 1e9. The row with exactly 1e9 shows that
        // the limit excludes 1e9 itself.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QStringList>("history"); // newest first, without the empty last line

        QTest::newRow("1/3 in single precision") << "1/3=" << "0.3333333433" << QStringList{"0.3333333433"};
        QTest::newRow("0.1+0.2 in single precision") << "0.1+0.2=" << "0.3000000119" << QStringList{"0.3000000119"};
        QTest::newRow("above the limit") << "99999X99999=" << "ERORR" << QStringList{"9999800320"};
        QTest::newRow("just below the limit") << "31622X31622=" << "999950912" << QStringList{"999950912"};
        QTest::newRow("exactly 1e9 is above the limit") << "100000X10000=" << "ERORR" << QStringList{"1000000000"};
        // 2X3= records 6. 5/0= then shows ERORR and records the previous result 6 a second time.
        QTest::newRow("divide by zero repeats the previous result") << "2X3=5/0=" << "ERORR" << QStringList{"6", "6"};
        QTest::newRow("second operator replaces the first") << "5+X2=" << "10" << QStringList{"10"};
        QTest::newRow("= right after an operator computes nothing") << "5+=" << "5" << QStringList{};
        QTest::newRow("= twice") << "2+3==" << "5" << QStringList{"5"};
        // Each operator completes the pending one: 5+3 gives 8 (recorded) when X is pressed, then
        // 8X2= gives 16.
        QTest::newRow("left to right, no precedence") << "5+3X2=" << "16" << QStringList{"16", "8"};
        QTest::newRow("eleven digits keep ten") << "12345678901" << "1234567890" << QStringList{};
        QTest::newRow("a point after ten digits") << "12345678901." << "1234567890." << QStringList{};
        QTest::newRow("a second point is ignored") << "1.5.2" << "1.52" << QStringList{};
        QTest::newRow("point starts 0.") << "3+.5=" << "3.5" << QStringList{"3.5"};
        QTest::newRow("digit after a result starts a number") << "2+3=7" << "7" << QStringList{"5"};
        QTest::newRow("operator after a result continues") << "2+3=X2=" << "10" << QStringList{"10", "5"};
        QTest::newRow("operator after ERORR continues from 0") << "5/0=+4=" << "4" << QStringList{"4", "0"};
        // 1 minus 1.25 gives -0.25, with the padded decimals trimmed as in trimNumberText.
        QTest::newRow("trailing zeros trimmed, negative") << "1_1.25=" << "-0.25" << QStringList{"-0.25"};
        QTest::newRow("whole result") << "40X2.5=" << "100" << QStringList{"100"};
        QTest::newRow("leading zero replaced") << "0007" << "7" << QStringList{};
    }

    void calculatorKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, display);
        QFETCH(QStringList, history);
        // Calculator state carries over between data rows, so every row starts from a cleared
        // display and an empty history.
        ClearCalculator();
        Click(keys);
        QCOMPARE(Calc->Display->text(), display);
        QStringList lines = Calc->History->Lines();
        // The history widget always keeps an empty line last. It is checked and removed so rows
        // can list only results; a row like "5+=" that records nothing can leave the list empty.
        if (!lines.isEmpty()) {
            QCOMPARE(lines.last(), QString()); // the memo's first, empty line stays last
            lines.removeLast();
        }
        QCOMPARE(lines, history);
    }

    // A result beyond single precision is an error; the previous result stays
    // and nothing that cannot be read back as a number reaches the display.
    void calculatorOverflowKeepsTheLastResult()
    {
        // Ten nines subtracted from 0 give -1e10, which single precision holds exactly. Two more
        // products give -1e20 and about -1.0000000150e30. The next product, about 1e40, exceeds
        // the single precision range.
        ClearCalculator();
        Click("0_9999999999=X9999999999=X9999999999=");
        QCOMPARE(Calc->Display->text(), QString("-1000000015047466219876688855040"));
        Click("X9999999999=");
        QCOMPARE(Calc->Display->text(), QString("ERORR"));
        // The stored result is still the last representable product, and the history's newest line
        // shows it in full.
        QCOMPARE(Form->FCalcResult, -1.0000000150474662e30f);
        QCOMPARE(Calc->History->Line(0), QString("-1000000015047466219876688855040"));
        Click("+1=");
        QCOMPARE(Calc->Display->text(), QString("1")); // from the display's 0
    }

    // After a division by zero the previous result is the first operand; an
    // operator then reads the display's "ERORR" as 0.
    void calculatorDivisionByZeroKeepsTheResult()
    {
        // After 5/0= the first operand and the result stay 6. The operator field holds 0, the same
        // value Escape leaves in calculatorKeyboard.
        ClearCalculator();
        Click("2X3=5/0=");
        QCOMPARE(Form->FCalcResult, 6.0f);
        QCOMPARE(Form->FCalcOperand1, 6.0f);
        QCOMPARE(Form->FCalcOp, uint8_t(0));
        Click("+1=");
        QCOMPARE(Calc->Display->text(), QString("1"));
    }

    void calculatorKeyboard()
    {
        ClearCalculator();
        // Key events are sent to a calculator key. The check shows that "-" and "*" typed there
        // act as subtract and multiply, and that both Return and Enter act as equals.
        QWidget* key = Calc->btn5;
        QTest::keyClicks(key, "9-4");
        QTest::keyClick(key, Qt::Key_Return);
        QCOMPARE(Calc->Display->text(), QString("5"));
        QTest::keyClicks(key, "*3");
        QTest::keyClick(key, Qt::Key_Enter);
        QCOMPARE(Calc->Display->text(), QString("15"));
        // Letters and other characters do nothing.
        QTest::keyClicks(key, "a,;x");
        QCOMPARE(Calc->Display->text(), QString("15"));
        // On the history, Enter acts when pressed and when released: the
        // second "=" finds nothing pending.
        QTest::keyClicks(Calc->History, "+1");
        QTest::keyClick(Calc->History, Qt::Key_Return);
        // 15+1 gives 16. The history gains 16 once, above the 15 already recorded, even though
        // Enter acts twice on the history.
        QCOMPARE(Calc->Display->text(), QString("16"));
        QCOMPARE(Calc->History->Line(0), QString("16"));
        QCOMPARE(Calc->History->Line(1), QString("15"));

        // Escape clears like the clear key; the history stays.
        QTest::keyClicks(key, "7+2");
        QTest::keyClick(key, Qt::Key_Escape);
        QCOMPARE(Calc->Display->text(), QString("0"));
        QCOMPARE(Form->FCalcOp, uint8_t(0));
        QCOMPARE(Form->FCalcOperand1, 0.0f);
        QCOMPARE(Form->FCalcResult, 0.0f);
        QCOMPARE(Calc->History->Line(0), QString("16"));
    }

    void calculatorSheetShowFocusesEquals()
    {
        // A different page is made active first, so the click on SpeedButton1 actually shows the
        // calculator sheet and its show handler runs, moving focus to the equals key.
        Form->ToolsPageControl->SetActivePageIndex(tpConversion);
        QTest::mouseClick(Form->SpeedButton1, Qt::LeftButton);
        QVERIFY(Calc->btnEqual->hasFocus());
    }

    void trimNumberText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        // Inputs are fixed-width texts with leading spaces and ten decimals. Trimming drops the
        // spaces, the trailing zeros and a point left with no digits after it, so "100.0000000000"
        // becomes "100".
        QTest::newRow("whole") << "      100.0000000000" << "100";
        QTest::newRow("negative fraction") << "     -0.2500000000" << "-0.25";
        QTest::newRow("zero") << "        0.0000000000" << "0";
        QTest::newRow("no trailing zero") << "  1.2345678901" << "1.2345678901";
    }

    void trimNumberText()
    {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        QCOMPARE(TCalculatorPage::TrimNumberText(text), trimmed);
    }

    // ---- Psychrometric calculator -------------------------------------------------

    void psychrometricInitialValues()
    {
        // The page starts in SI with altitude 0, dry bulb 25 and wet bulb 15. The column widths
        // are checked as lower bounds, so captions and values fit.
        Form->ToolsPageControl->SetActivePageIndex(tpPsychrometric);
        QVERIFY(Psy->RadioButton1->isChecked());
        QCOMPARE(Psy->PsyAltitudeLabel->text(), QString("Altitude , m"));
        QCOMPARE(Psy->PsyTdryLabel->text(), QString("Dry Bulb Temperature, °C"));
        QCOMPARE(Psy->PsyAltitude->text(), QString("0"));
        QCOMPARE(Psy->PsyTdry->text(), QString("25"));
        QCOMPARE(Psy->PsyVariable->text(), QString("15"));
        QCOMPARE(Psy->VariableList->currentText(), QString("Wet-bulb Temp   ,°C"));
        QCOMPARE(Psy->PsyGrid->item(3, 0)->text(), QString("Humidity Ration  ,Kg/Kg"));
        QVERIFY(Psy->PsyGrid->columnWidth(0) >= 140);
        QVERIFY(Psy->PsyGrid->columnWidth(1) >= 65);

        QTest::mouseClick(Psy->PsyCalcBtn, Qt::LeftButton);
        // Expected cells are computed with the same calculation functions the page uses, so these
        // checks test how the page wires and formats them. The range check on W at the end anchors
        // the numbers themselves.
        const double W = HumRatioFromWetBulb(25, 15);
        QCOMPARE(Cell(0), QString("15"));
        QCOMPARE(Cell(1), Text(DewPointFromHumRatio(W)));
        // Row 2, the ambient pressure row, shows 1 at altitude 0 in SI.
        QCOMPARE(Cell(2), QString("1"));
        QCOMPARE(Cell(3), Text(W));
        QCOMPARE(Cell(4), Text(100 * RelHumFromHumRatio(25, W)));
        QCOMPARE(Cell(5), Text(MoistAirEnthalpySI(25, W)));
        QCOMPARE(Cell(6), Text(MoistAirVolume(25, W)));
        QVERIFY(W > 0.0060 && W < 0.0070);
    }

    // The enthalpy of each unit system stands on that system's datum: SI charts
    // count from dry air and liquid water at 0 degC, inch-pound charts from dry
    // air at 0 degF (ASHRAE Handbook of Fundamentals, ch. 1, table 2 of either
    // edition: saturated air at 0 degC 9.475 kJ/kg, at 32 degF 11.758 Btu/lb).
    void psychrometricEnthalpyOnEachDatum_data()
    {
        // variable 0 gives wet bulb and variable 2 gives relative humidity. The dry-air rows use a
        // tolerance of 1e-9 because at each datum temperature, with no moisture, the enthalpy must
        // come out as zero.
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("tdry");
        QTest::addColumn<int>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("enthalpy");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("SI 26.7/19.4 degC") << false << "26.7" << 0 << "19.4" << 55.17 << 0.05;
        QTest::newRow("SI saturated at 0 degC") << false << "0" << 2 << "100" << 9.475 << 0.05;
        QTest::newRow("SI dry air at 0 degC") << false << "0" << 2 << "0" << 0.0 << 1e-9;
        QTest::newRow("English 80.06/66.92 degF") << true << "80.06" << 0 << "66.92" << 31.38 << 0.02;
        QTest::newRow("English saturated at 32 degF") << true << "32" << 2 << "100" << 11.758 << 0.03;
        QTest::newRow("English dry air at 0 degF") << true << "0" << 2 << "0" << 0.0 << 1e-9;
    }

    void psychrometricEnthalpyOnEachDatum()
    {
        QFETCH(bool, english);
        QFETCH(QString, tdry);
        QFETCH(int, variable);
        QFETCH(QString, value);
        QFETCH(double, enthalpy);
        QFETCH(double, tolerance);
        Form->ToolsPageControl->SetActivePageIndex(tpPsychrometric);
        (english ? Psy->RadioButton2 : Psy->RadioButton1)->click();
        SetPsyFields("0", tdry, variable, value);
        QTest::mouseClick(Psy->PsyCalcBtn, Qt::LeftButton);
        // The shown enthalpy is read first and SI is restored before the check. A failing row
        // therefore still leaves the page in SI for later slots.
        const QString shown = Cell(5);
        Psy->RadioButton1->click();
        QVERIFY2(std::fabs(StrToFloat(shown) - enthalpy) <= tolerance, qPrintable(shown));
        QVERIFY(Messages.isEmpty());
    }

    void psychrometricClamps_data()
    {
        QTest::addColumn<int>("variable");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");

        // The expected values below are computed here in the data function and depend on the
        // altitude held by the calculation code. It is set to 0 to match the altitude each row
        // types.
        SetAltitude(0);
        // The data shows that a clamped value is written back in its own format ("100.0", "0.0"),
        // while a value within range stays exactly as typed ("50").
        QTest::newRow("wet bulb above the dry bulb") << 0 << "30" << "25";
        QTest::newRow("wet bulb below the driest") << 0 << "-20" << Text(WetBulbFromHumRatio(25, 0));
        QTest::newRow("humidity ratio above saturation") << 1 << "0.5" << Text(RoundDecimals(6, SatHumRatio(25)));
        QTest::newRow("negative humidity ratio") << 1 << "-0.01" << "0.0";
        QTest::newRow("relative humidity 120") << 2 << "120" << "100.0";
        QTest::newRow("relative humidity -5") << 2 << "-5" << "0.0";
        QTest::newRow("relative humidity 50 stays") << 2 << "50" << "50";
    }

    void psychrometricClamps()
    {
        QFETCH(int, variable);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        SetPsyFields("0", "25", variable, typed);
        QTest::mouseClick(Psy->PsyCalcBtn, Qt::LeftButton);
        QCOMPARE(Psy->PsyVariable->text(), shown);
        // Only the 120 row also checks the result: relative humidity is computed as 100 after the
        // cut.
        if (variable == 2 && typed == "120")
            QCOMPARE(Cell(4), QString("100"));
        QVERIFY(Messages.isEmpty());
    }

    void psychrometricUnitRoundTrip()
    {
        // 25 °C becomes 77 °F, 15 °C becomes 59 °F and 1000 m becomes 1000/0.3048 ft. The captions
        // and the list items switch to the inch-pound units.
        SetPsyFields("1000", "25", 0, "15");
        QTest::mouseClick(Psy->RadioButton2, Qt::LeftButton);
        QVERIFY(Psy->FPsyEnglish);
        QCOMPARE(Psy->PsyAltitudeLabel->text(), QString("Altitude, ft"));
        QCOMPARE(Psy->PsyTdryLabel->text(), QString("Dry Bulb Temperature, °F"));
        QCOMPARE(Psy->VariableList->itemText(0), QString("Wet-bulb Temp   ,°F"));
        QCOMPARE(Psy->VariableList->itemText(1), QString("Humidity Ratio    , lb/lb"));
        QCOMPARE(Psy->PsyGrid->item(2, 0)->text(), QString("Ambient Pressure ,Psi"));
        QCOMPARE(Psy->PsyTdry->text(), QString("77"));
        QCOMPARE(Psy->PsyVariable->text(), QString("59"));
        QCOMPARE(Psy->PsyAltitude->text(), Text(1000 / 0.3048));
        // Computed at once in inch-pound units.
        SetAltitude(1000);
        // The pressure at 1000 m in pascals, scaled by 14.7/101325, is what the inch-pound
        // pressure row shows.
        QCOMPARE(Cell(2), Text(14.7 * AltitudePressure(1000) / 101325));
        QCOMPARE(Cell(0), QString("59"));

        // Shown again, the page keeps its inch-pound captions.
        Form->ToolsPageControl->SetActivePageIndex(tpCalculator);
        Form->ToolsPageControl->SetActivePageIndex(tpPsychrometric);
        QCOMPARE(Psy->PsyGrid->item(0, 0)->text(), QString("Wet Bulb Temp    ,°F"));

        // A wet bulb above the dry bulb is cut to it, in degF.
        Psy->PsyVariable->setText("90");
        QTest::mouseClick(Psy->PsyCalcBtn, Qt::LeftButton);
        QCOMPARE(Psy->PsyVariable->text(), QString("77"));
        // The wet bulb is restored to 59 °F so the switch back to SI can be checked against the
        // original 15 °C.
        Psy->PsyVariable->setText("59");

        QTest::mouseClick(Psy->RadioButton1, Qt::LeftButton);
        QVERIFY(!Psy->FPsyEnglish);
        QCOMPARE(Psy->PsyAltitudeLabel->text(), QString("Altitude, m"));
        QCOMPARE(Psy->VariableList->itemText(0), QString("Wet-bulb Temp   ,°C"));
        QCOMPARE(Psy->VariableList->currentIndex(), 0);
        // The altitude is checked to within 0.1 m because the feet value travels through formatted
        // text and may not return to exactly 1000.
        QVERIFY(qAbs(StrToFloat(Psy->PsyAltitude->text()) - 1000) < 0.1);
        QCOMPARE(Psy->PsyTdry->text(), QString("25"));
        QCOMPARE(Psy->PsyVariable->text(), QString("15"));
        QVERIFY(Messages.isEmpty());
    }

    void psychrometricAltitudeClampsOnLeaving_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // These rows cap the altitude at 10000 m in SI and 30000 ft in inch-pound, and raise
        // negative values to 0. The clamp runs only when focus leaves the field.
        QTest::newRow("SI 12000") << false << "12000" << "10000";
        QTest::newRow("SI 9000 stays") << false << "9000" << "9000";
        QTest::newRow("SI -1") << false << "-1" << "0";
        QTest::newRow("English 12000 stays") << true << "12000" << "12000";
        QTest::newRow("English 35000") << true << "35000" << "30000";
        QTest::newRow("English -1") << true << "-1" << "0";
    }

    void psychrometricAltitudeClampsOnLeaving()
    {
        QFETCH(bool, english);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // The fields are reset in SI before any unit switch, so a switch to inch-pound starts from
        // known values. The page is restored to SI at the end.
        SetPsyFields("0", "25", 0, "15");
        Form->ToolsPageControl->SetActivePageIndex(tpPsychrometric);
        (english ? Psy->RadioButton2 : Psy->RadioButton1)->click();
        Psy->PsyAltitude->setText(typed);
        MoveFocus(Psy->PsyAltitude, Psy->PsyTdry);
        QCOMPARE(Psy->PsyAltitude->text(), shown);
        Psy->RadioButton1->click();
    }

    void psychrometricWetBulbCutOnLeaving()
    {
        // With wet bulb selected, 24 above a dry bulb of 20 is cut to 20 when focus leaves the
        // field. With relative humidity selected, the same 24 is kept.
        SetPsyFields("0", "20", 0, "24");
        MoveFocus(Psy->PsyVariable, Psy->PsyTdry);
        QCOMPARE(Psy->PsyVariable->text(), QString("20"));
        // Other properties are left as typed.
        SetPsyFields("0", "20", 2, "24");
        MoveFocus(Psy->PsyVariable, Psy->PsyTdry);
        QCOMPARE(Psy->PsyVariable->text(), QString("24"));
    }

    // A field that is not a number is named in the message; nothing is computed
    // and a switch of units does not happen.
    void psychrometricNotANumber()
    {
        // A valid calculation first sets a known humidity ratio cell, which lets the check prove
        // that a refused calculation leaves the grid as it was.
        SetPsyFields("0", "25", 0, "15");
        QTest::mouseClick(Psy->PsyCalcBtn, Qt::LeftButton);
        const QString before = Cell(3);
        Psy->PsyTdry->setText("-");
        QTest::mouseClick(Psy->PsyCalcBtn, Qt::LeftButton);
        QCOMPARE(Messages.size(), 1);
        QVERIFY2(Messages[0].contains("\"Dry Bulb Temperature\""), qPrintable(Messages[0]));
        QVERIFY(Messages[0].contains("\"-\""));
        QCOMPARE(Cell(3), before);

        Messages.clear();
        Psy->PsyTdry->setText("25");
        Psy->PsyVariable->setText("1e");
        // The unit switch is refused by the same parsing check: the flag, the checked radio button
        // and the SI captions all stay.
        QTest::mouseClick(Psy->RadioButton2, Qt::LeftButton);
        QCOMPARE(Messages.size(), 1);
        QVERIFY2(Messages[0].contains("\"Wet-bulb Temp\""), qPrintable(Messages[0]));
        QVERIFY(!Psy->FPsyEnglish);
        QVERIFY(Psy->RadioButton1->isChecked());
        QCOMPARE(Psy->PsyTdryLabel->text(), QString("Dry Bulb Temperature, °C"));
        Psy->PsyVariable->setText("15");
    }

    // Air above the boiling point of water at the site (or below the reach of
    // the saturation fit) is refused with a message; the grid keeps its values.
    void psychrometricDryBulbRange_data()
    {
        // limit is a fragment of the expected message's range. A row with an empty limit must
        // compute. The -120 row shows -100 °C is the lower bound, which matches -148 °F in the
        // inch-pound row. The upper bound falls with altitude: 99.97 at sea level, 83 and more at
        // 5000 m.
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("altitude");
        QTest::addColumn<QString>("tdry");
        QTest::addColumn<int>("variable");
        QTest::addColumn<QString>("limit"); // empty: computed

        QTest::newRow("95 degC at sea level") << false << "0" << "95" << 2 << "";
        QTest::newRow("100 degC at sea level") << false << "0" << "100" << 0 << "and 99.97";
        QTest::newRow("150 degC") << false << "0" << "150" << 1 << "and 99.97";
        QTest::newRow("95 degC at 5000 m") << false << "5000" << "95" << 2 << "and 83.";
        QTest::newRow("-100 degC") << false << "0" << "-100" << 2 << "";
        QTest::newRow("-120 degC") << false << "0" << "-120" << 2 << "between -100 °C";
        QTest::newRow("1e10 degC") << false << "0" << "1e10" << 2 << "and 99.97";
        QTest::newRow("250 degF") << true << "0" << "250" << 2 << "between -148 °F and 211.9";
    }

    void psychrometricDryBulbRange()
    {
        QFETCH(bool, english);
        QFETCH(QString, altitude);
        QFETCH(QString, tdry);
        QFETCH(int, variable);
        QFETCH(QString, limit);
        (english ? Psy->RadioButton2 : Psy->RadioButton1)->click();
        SetPsyFields("0", english ? "77" : "25", 2, "50");
        QTest::mouseClick(Psy->PsyCalcBtn, Qt::LeftButton);
        QStringList before;
        // All seven grid rows are read, before and after, so a refused calculation must leave
        // every row unchanged.
        for (int r = 0; r < 7; ++r)
            before << Cell(r);
        Messages.clear();
        SetPsyFields(altitude, tdry, variable, "50");
        QTest::mouseClick(Psy->PsyCalcBtn, Qt::LeftButton);
        QStringList after;
        for (int r = 0; r < 7; ++r)
            after << Cell(r);
        if (limit.isEmpty()) {
            // For a computed row, no message may appear, the humidity ratio must not be negative,
            // the enthalpy must stay above -200 and no cell may show NAN or INF.
            QVERIFY(Messages.isEmpty());
            QVERIFY(StrToFloat(Cell(3)) >= 0);
            QVERIFY(StrToFloat(Cell(5)) > -200);
            for (const QString& cell : after)
                QVERIFY2(!cell.contains("NAN") && !cell.contains("INF"), qPrintable(cell));
        } else {
            QCOMPARE(Messages.size(), 1);
            QVERIFY2(Messages[0].contains("\"Dry Bulb Temperature\""), qPrintable(Messages[0]));
            QVERIFY2(Messages[0].contains(limit), qPrintable(Messages[0]));
            QCOMPARE(after, before);
        }
        Psy->RadioButton1->click();
    }

    // ---- Refrigerant data ------------------------------------------------------------

    void refrigerantData_data()
    {
        // Each row checks only as many boxes as it lists, in the order formula, molecular weight,
        // critical temperature, critical pressure, ODP and GWP. The R-407c row checks the formula
        // alone.
        QTest::addColumn<int>("item");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("R-22") << 0 << QStringList{"CHClF2", "86.47", "96.2 °C", "4.99 MPa", "0.04", "1500"};
        QTest::newRow("R-407c") << 1 << QStringList{"R-32/125/134a (23/25/52 %)"};
        QTest::newRow("R-134a") << 2 << QStringList{"CH2FCF3", "102.03", "101.1 °C", "4.06 MPa", "0", "1300"};
        QTest::newRow("R-410a") << 3 << QStringList{"R-32/125 (50/50 %)", "72.58", "72.5 °C", "4.95 MPa", "0", "1730"};
    }

    void refrigerantData()
    {
        QFETCH(int, item);
        QFETCH(QStringList, shown);
        Ref->SelectedRefrigerant->setCurrentIndex(item);
        // setCurrentIndex does not emit activated, so the signal the page reacts to is emitted by
        // hand.
        emit Ref->SelectedRefrigerant->activated(item); // the user's pick
        const QLineEdit* boxes[] = {Ref->RFormula, Ref->RMW, Ref->RTc, Ref->RPc, Ref->RODP, Ref->RGWP};
        for (int i = 0; i < shown.size(); ++i)
            QCOMPARE(boxes[i]->text(), shown[i]);
        for (const QLineEdit* box : boxes)
            QVERIFY(box->isReadOnly());
        QVERIFY(!Ref->RefrigerantImage->pixmap().isNull());
    }

    // Choosing the project's refrigerant brings the page forward with the same item.
    void refrigerantFollowsTheProcessPage()
    {
        // The calculator page is shown first, so the jump to the property page and its speed
        // button can be observed.
        Form->ToolsPageControl->SetActivePageIndex(tpCalculator);
        QTest::mouseClick(Form->SpeedButton1, Qt::LeftButton);
        // Item 3 of the project's refrigerant list is R-410a; activated is emitted for the same
        // reason as on the refrigerant page.
        Form->Refrigerant->setCurrentIndex(3);
        emit Form->Refrigerant->activated(3);
        QCOMPARE(Form->ToolsPageControl->ActivePageIndex(), int(tpProperty));
        QVERIFY(Form->SpeedButton4->isChecked());
        QCOMPARE(Ref->SelectedRefrigerant->currentText(), QString("R-410a"));
        QCOMPARE(Ref->RGWP->text(), QString("1730"));
    }

    // A new project puts the lists of the window on their default items; the
    // refrigerant data and the converter's result follow what the lists show.
    void readOutsFollowTheListsOfANewProject()
    {
        // The refrigerant and the converter are first moved off their defaults, so the reset done
        // by NewProject can be observed.
        Ref->SelectedRefrigerant->setCurrentIndex(3);
        emit Ref->SelectedRefrigerant->activated(3);
        Convert(17, "C", "F", "100");
        QCOMPARE(Conv->TargetNum->text(), QString("212"));
        Window->NewProject();
        QVERIFY(Form->isEnabled());
        QCOMPARE(Ref->SelectedRefrigerant->currentText(), QString("R-22"));
        QCOMPARE(Ref->RFormula->text(), QString("CHClF2"));
        QCOMPARE(Ref->RGWP->text(), QString("1500"));
        QCOMPARE(Conv->SourceUnit->currentText(), QString("K"));
        QCOMPARE(Conv->TargetUnit->currentText(), QString("K"));
        // After the reset both units are K, and the source number is left at 100, so the result
        // equals it.
        QCOMPARE(Conv->TargetNum->text(), QString("100"));
        // The window is activated again so later slots that check focus run on an active window.
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form));
    }

    // ---- Unit converter --------------------------------------------------------------

    void converterOpensOnArea()
    {
        // Row 5 and the number 7 are set first. Showing the converter through SpeedButton2 then
        // selects Area with m^2 on both sides, so the result equals the 7 typed.
        Conv->CategoryList->setCurrentRow(5);
        Conv->SourceNum->setText("7");
        QTest::mouseClick(Form->SpeedButton2, Qt::LeftButton);
        QCOMPARE(Form->ToolsPageControl->ActivePageIndex(), int(tpConversion));
        QCOMPARE(Conv->CategoryList->currentItem()->text(), QString("Area"));
        QCOMPARE(Conv->SourceUnit->currentText(), QString("m^2"));
        QCOMPARE(Conv->TargetUnit->currentText(), QString("m^2"));
        QCOMPARE(Conv->TargetNum->text(), QString("7"));
        QCOMPARE(Conv->SourceUnit->count(), 5);
    }

    void converterCategories()
    {
        // 26 categories. Rows 8 and 5 share the same unit list, viscosity lists one unit name
        // twice, and the last category ends with m^3/m^2/hr.
        QCOMPARE(Conv->CategoryList->count(), 26);
        auto units = [this](int category) {
            Conv->CategoryList->setCurrentRow(category);
            QStringList items;
            for (int i = 0; i < Conv->TargetUnit->count(); ++i)
                items << Conv->TargetUnit->itemText(i);
            return items;
        };
        QCOMPARE(Conv->CategoryList->item(11)->text(), QString("Lenght"));
        QCOMPARE(units(8), units(5));
        QCOMPARE(units(17), (QStringList{"K", "C", "F", "R"}));
        const QStringList viscosity = units(21);
        QCOMPARE(viscosity.size(), 12);
        QCOMPARE(viscosity.count("lbf.s/ft^2"), 2);
        QCOMPARE(units(25).last(), QString("m^3/m^2/hr"));
    }

    void converterConversions_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("converts");

        // converts tells whether the note stays empty. A failed row expects an empty result and
        // the "do not convert" note.
        QTest::newRow("100 C to F") << 17 << "C" << "F" << "100" << "212" << true;
        QTest::newRow("0 K to C") << 17 << "K" << "C" << "0" << "-273.15" << true;
        QTest::newRow("R to K") << 17 << "R" << "K" << "491.67" << "273.15" << true;
        QTest::newRow("Pa.s to cp") << 21 << "Pa.s" << "cp" << "1" << "1000" << true;
        QTest::newRow("N.m to J") << 3 << "N.m" << "J" << "1" << "1" << true;
        QTest::newRow("KPa to Psi") << 16 << "KPa" << "Psi" << "1000" << Text(1000 * 1000 / 6892.857) << true;
        // The source unit is typed rather than picked from the list, and it still converts.
        QTest::newRow("typed expression cu m/hr to cfm") << 24 << "cu m/hr" << "cfm" << "1000"
                                                          << Text(1000 / 3600.0 / 0.0004719474) << true;
        QTest::newRow("a real zero") << 0 << "m^2" << "ft^2" << "0" << "0" << true;
        // An empty source number reads as 0, unlike a lone "-", which converterNoNumber shows is
        // refused.
        QTest::newRow("empty number reads 0") << 0 << "m^2" << "ft^2" << "" << "0" << true;
        QTest::newRow("XYZ names no unit") << 11 << "m" << "XYZ" << "5" << "" << false;
        QTest::newRow("XYZ as source") << 11 << "XYZ" << "m" << "5" << "" << false;
        QTest::newRow("metres to kilograms") << 11 << "m" << "Kg" << "5" << "" << false;
        QTest::newRow("both dimensionless") << 11 << "m/m" << "s/s" << "5" << "" << false;
        QTest::newRow("temperature letter unknown") << 17 << "C" << "X" << "5" << "" << false;
        QTest::newRow("empty temperature unit") << 17 << "" << "C" << "5" << "" << false;
    }

    void converterConversions()
    {
        QFETCH(int, category);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, value);
        QFETCH(QString, result);
        QFETCH(bool, converts);
        Convert(category, from, to, value);
        QCOMPARE(Conv->TargetNum->text(), result);
        // The note is empty exactly when a result was produced.
        QCOMPARE(Conv->TargetNote->text().isEmpty(), converts);
        if (!converts)
            QCOMPARE(Conv->TargetNote->text(), QString("These units do not convert"));
        QVERIFY(Messages.isEmpty());
    }

    void converterNoNumber()
    {
        // 2 m^2 gives 20000 cm^2. A lone "-" is not a number, so the result is cleared and the
        // note says so. Typing 3 restores a result of 30000 and clears the note.
        Convert(0, "m^2", "cm^2", "2");
        QCOMPARE(Conv->TargetNum->text(), QString("20000"));
        Conv->SourceNum->setText("-");
        QCOMPARE(Conv->TargetNum->text(), QString());
        QCOMPARE(Conv->TargetNote->text(), QString("No number to convert"));
        QVERIFY(Messages.isEmpty());
        Conv->SourceNum->setText("3");
        QCOMPARE(Conv->TargetNum->text(), QString("30000"));
        QCOMPARE(Conv->TargetNote->text(), QString());
    }

    void converterCopy()
    {
        Convert(17, "C", "F", "100");
        // The clipboard is seeded first so a copy can be told apart from no copy.
        QApplication::clipboard()->setText("before");
        QTest::mouseClick(Conv->Button1, Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QString("212"));
        // With the first two characters of "212" selected, only "21" is copied.
        Conv->TargetNum->setSelection(0, 2);
        QTest::mouseClick(Conv->Button1, Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QString("21"));
        // No result, nothing copied.
        Convert(11, "m", "XYZ", "1");
        QTest::mouseClick(Conv->Button1, Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QString("21"));
    }

    // ---- Drag and drop of numbers ------------------------------------------------------

    void dropFromTheConverter()
    {
        Convert(17, "C", "F", "100");
        // The modified flag is cleared so the check after the drop proves the input's own change
        // handler ran.
        Form->FModified = 0;
        // A click that hardly moves starts no drag.
        DragFrom(Form->TargetNum, Form->TDryAir, 1);
        QCOMPARE(Drags, 0);
        DragFrom(Form->TargetNum, Form->TDryAir);
        QCOMPARE(Drags, 1);
        QVERIFY(CursorShown); // the NUMDRAG cursor
        QVERIFY(Accepted);
        QCOMPARE(Form->TDryAir->text(), QString("212"));
        QVERIFY(Form->TDryAir->hasFocus());
        // Its own change handler ran: the project changed, its summary line too.
        QCOMPARE(Form->FModified, uint8_t(1));
        QVERIFY2(Form->Summary->Line(5).contains("212"), qPrintable(Form->Summary->Line(5)));
    }

    void dropFromTheDisplay()
    {
        ClearCalculator();
        Click("6X7=");
        DragFrom(Form->Display, Form->LCoil);
        QCOMPARE(Drags, 1);
        QVERIFY(CursorShown);
        QVERIFY(Accepted);
        QCOMPARE(Form->LCoil->text(), QString("42"));
        QVERIFY(Form->LCoil->hasFocus());
        QVERIFY(Form->Summary->Line(17).contains("42"));
    }

    // Each of the 41 inputs takes a number while it is enabled (the kept-hidden
    // saturation pressure box is not).
    void everyNumericInputTakesANumber()
    {
        // Same units on both sides make the result equal to the 3.5 typed.
        Convert(0, "m^2", "m^2", "3.5");
        int taken = 0;
        for (const char* name : NumberDropInputs) {
            auto* input = Form->findChild<TNumEdit*>(name);
            QVERIFY2(input, name);
            // Each input first gets "1", so a refused drop can be seen as unchanged text.
            input->setText("1");
            DragFrom(Form->TargetNum, input);
            // A drop is accepted exactly when the input is enabled.
            QCOMPARE(Accepted, input->isEnabled());
            QCOMPARE(input->text(), QString(input->isEnabled() ? "3.5" : "1"));
            taken += Accepted;
        }
        QCOMPARE(Drags, 41);
        QCOMPARE(taken, 40);
    }

    // Labels, lists, editable lists and other text boxes take nothing.
    void otherControlsRefuseTheDrop()
    {
        // The converter shows 9 and the display shows 8, so a wrongly accepted drop would change
        // one of the targets.
        Convert(0, "m^2", "m^2", "9");
        ClearCalculator();
        Click("8");
        // The dry-air input's caption label is fetched through its FieldCaption property.
        QLabel* caption = Form->TDryAir->property("FieldCaption").value<QLabel*>();
        QVERIFY(caption);
        const QString captionText = caption->text();
        const QString tubeDia = Form->TubeDia->currentText();
        const int refrigerant = Form->Refrigerant->currentIndex();
        for (QWidget* source : {static_cast<QWidget*>(Form->TargetNum), static_cast<QWidget*>(Form->Display)}) {
            for (QWidget* target : {static_cast<QWidget*>(caption), static_cast<QWidget*>(Form->Refrigerant),
                                    static_cast<QWidget*>(Form->TubeDia), static_cast<QWidget*>(Form->PrjTitle),
                                    static_cast<QWidget*>(Conv->SourceNum)}) {
                DragFrom(source, target);
                QVERIFY2(!Accepted, qPrintable(target->objectName()));
            }
        }
        // Two sources times five targets give ten drags, each started and each refused.
        QCOMPARE(Drags, 10);
        QCOMPARE(caption->text(), captionText);
        QCOMPARE(Form->TubeDia->currentText(), tubeDia);
        QCOMPARE(Form->Refrigerant->currentIndex(), refrigerant);
        QCOMPARE(Form->PrjTitle->text(), QString());
        QCOMPARE(Conv->SourceNum->text(), QString("9"));
    }

    // A read-out that shows no number starts no drag.
    void noNumberNoDrag()
    {
        // The converter result is empty because metres do not convert to kilograms, and the
        // display shows ERORR. Neither read-out may start a drag, so the dry-air input keeps 25.
        Convert(11, "m", "Kg", "5");
        Form->TDryAir->setText("25");
        DragFrom(Form->TargetNum, Form->TDryAir);
        ClearCalculator();
        Click("5/0=");
        QCOMPARE(Form->Display->text(), QString("ERORR"));
        DragFrom(Form->Display, Form->TDryAir);
        QCOMPARE(Drags, 0);
        QCOMPARE(Form->TDryAir->text(), QString("25"));
    }

    // Data dragged in from elsewhere (another program's text) is refused.
    void foreignDataRefused()
    {
        // The data is plain text from no drag source of this window. Only the enter event is
        // needed, because refusing it ends the drag.
        QMimeData text;
        text.setText("123");
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Form->TDryAir, &enter);
        QVERIFY(!enter.isAccepted());
    }
};

// Creates the application and runs each private slot in declaration order. The slots share one
// window, so that order is part of each slot's starting state.
QTEST_MAIN(ToolPagesTest)
#include "toolpages_qtest.moc"
