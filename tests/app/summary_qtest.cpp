// The summary window: every line of a new rating project, the design mode's
// lines, the lines in other units, the selectors that change nothing, and the
// unit captions and lists that follow the input units.
#include "MainUnit.h"
#include "NewPrjUnit.h"
#include "NumEdit.h"
#include "UnitsUnit.h"
#include "window_fixture.h"
#include "prop.h"
#include "records.h"
#include "widgets/controls.h"
#include "widgets/conventions.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Drives one main window and its new-project dialog, both kept for the whole run, and checks the
// summary lines they produce. Each test first sets SI or English input units through the units
// dialog, then starts a project in rating mode (index 0) or design mode (index 1), edits form
// fields and compares the summary's lines. Some lines follow their fields at once. Others change
// only when FSummaryLine is set to the line's index and UpdateSummaryLine is called, so the tests
// set that selector before reading those lines. The evaporator tests also work out the expected
// inlet temperature from the refrigerant tables and compare it with both the shown text and the
// value the rating takes.
class SummaryTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TTestWindow> Window;
    // Both pointers point into Window's objects and stay valid only until cleanupTestCase resets
    // Window.
    TMainForm* Form = nullptr;
    TNewPrjDlg* Dialog = nullptr;

    // Index 0 starts a rating project and index 1 a design project; pressing OK rebuilds the form
    // and its summary from the dialog's defaults.
    void NewProject(int mode)
    {
        Dialog->PrjMode->setCurrentIndex(mode);
        Dialog->OKBtnClick();
    }

    // Input units from the units dialog's lists, the captions refreshed.
    void ApplyUnits(bool english)
    {
        // UnitsDlg is a global dialog, so the chosen unit system stays in force across tests until
        // the next call; init calls this with SI before every test.
        if (english)
            UnitsDlg->EnglishBtnClick();
        else
            UnitsDlg->SIBtnClick();
        UnitsDlg->OKBtnClick();
        // The unit labels are refreshed explicitly once the dialog's OK has set the units.
        Form->UpdateUnitLabels();
    }

    // Reads line i of the summary as it stands now, without asking the form to recompute it.
    QString Line(int i) const { return Form->Summary->Line(i); }

private slots:
    void initTestCase()
    {
        // Every message dialog the form raises is answered No at once, so no prompt can block a
        // test.
        SetMessageDlgHandler([](const QString&, TMsgDlgType, QMessageBox::StandardButtons) { return QMessageBox::No; });
        Window = std::make_unique<TTestWindow>();
        Form = Window->Form.get();
        Dialog = Window->Dialog.get();
    }

    void cleanupTestCase()
    {
        // The window is destroyed before the handler is cleared, so any prompt raised during
        // teardown still gets an answer.
        Window.reset();
        SetMessageDlgHandler({});
    }

    void init() { ApplyUnits(false); }

    // ---- A new rating project --------------------------------------------------------
    void newRatingProjectWritesEveryLine()
    {
        NewProject(0);
        const QStringList expected = {
            "Summary:",
            "========< Rating Mode >=======",
            "Process type: Heating",
            "Fluid: R-134a",
            QString(58, '-'),
            QString::fromUtf8("Air: 25 / 17 °C"),
            QString::fromUtf8("R-134a inlet: 30 °C"),
            "Altitude: 0 m",
            QString(58, '-'),
            "Tube: 12.70 mm ,Copper (C12200)",
            "Thk: 0.508 mm",
            "Inside: Smooth",
            "Arrang.: Staggered 22x25.4 mm",
            QString(58, '-'),
            "Number of row: 4",
            "Circuting: Full ",
            "Tube in face: 12",
            "Coil length: 1 m",
            "Header(In/Out): 75/75 mm",
            QString(58, '-'),
            "Fin type: Herringbone Wavy",
            "Fin Material: Aluminum Alloy 1100-0",
            "Fin Thk: 0.1143 mm",
            "Fin per m: 551",
            "", "", "", " ", " ", " ", " ",
        };
        QCOMPARE(Form->Summary->Lines(), expected);
    }

    // In design mode the lines of the rating's own inputs read N/A; the tubes in
    // face are the design box's, fin material and thickness the rating page's.
    void designProjectLines()
    {
        NewProject(1);
        Form->DesTubeInFace->setText("24");
        Form->TubeInFace->setText("18");
        for (int i = 0; i <= 23; ++i) {
            Form->FSummaryLine = i;
            Form->UpdateSummaryLine();
        }
        QCOMPARE(Line(1), QString("========< Design Mode >======="));
        QCOMPARE(Line(14), QString("Number of row: N/A"));
        QCOMPARE(Line(15), QString("Circuiting: N/A"));
        QCOMPARE(Line(16), QString("Tube in face: 24"));
        QCOMPARE(Line(17), QString("Coil length: N/A"));
        QCOMPARE(Line(18), QString("Header(In/Out): N/A"));
        QCOMPARE(Line(20), QString("Fin type: N/A"));
        QCOMPARE(Line(21), QString("Fin Material: Aluminum Alloy 1100-0"));
        QCOMPARE(Line(22), QString("Fin Thk: 0.1143 mm"));
        QCOMPARE(Line(23), QString("Fin per m: N/A"));
        // Leaves the shared window in rating mode for whichever test runs next.
        NewProject(0);
    }

    // ---- Other units and fluids ----------------------------------------------------------
    void linesCarryTheInputUnits()
    {
        NewProject(0);
        ApplyUnits(true);
        Form->TDryAir->setText("95");
        Form->TWetAir->setText("75");
        QCOMPARE(Line(5), QString::fromUtf8("Air: 95 / 75 °F"));
        Form->Altitude->setText("1000");
        QCOMPARE(Line(7), QString("Altitude: 1000 ft"));
        Form->TubePl->setText("0.866");
        // The typed pitch appears exactly as typed, and the other dimension's text stays 25.4 even
        // though the unit reads "in".
        QCOMPARE(Line(12), QString("Arrang.: Staggered 0.866x25.4 in"));
        Form->FSummaryLine = 23;
        Form->UpdateSummaryLine();
        QCOMPARE(Line(23), QString("Fin per inch: 551"));
        Form->FSummaryLine = 18;
        Form->UpdateSummaryLine();
        QCOMPARE(Line(18), QString("Header(In/Out): 75/75 in"));
    }

    void fluidLines_data()
    {
        QTest::addColumn<int>("airSide");
        QTest::addColumn<int>("tubeSide");
        QTest::addColumn<QString>("fluid");
        QTest::addColumn<QString>("inlet");
        // Air-side and tube-side process indices choose the fluid. The water row names Water even
        // though the refrigerant combo is set to index 3 below, so the tube-side process decides
        // which fluid appears.
        QTest::newRow("R-410a evaporator") << 0 << 1 << "Fluid: R-410a" << QString::fromUtf8("R-410a inlet: 5 °C");
        QTest::newRow("chilled water") << 0 << 0 << "Fluid: Water" << QString::fromUtf8("Water side inlet: 7 °C");
        QTest::newRow("steam") << 1 << 1 << "Fluid: Steam" << QString::fromUtf8("Steam side inlet: 110 °C");
    }

    void fluidLines()
    {
        QFETCH(int, airSide);
        QFETCH(int, tubeSide);
        QFETCH(QString, fluid);
        QFETCH(QString, inlet);
        NewProject(0);
        Form->AirSideProcess->SetItemIndex(airSide);
        Form->TubeSideProcess->SetItemIndex(tubeSide);
        Form->Refrigerant->setCurrentIndex(3);
        Form->TWater->setText("7");
        Form->TSteam->setText("110");
        Form->TRefrigerant->setText("5");
        for (int i : {3, 6}) {
            Form->FSummaryLine = i;
            Form->UpdateSummaryLine();
        }
        QCOMPARE(Line(3), fluid);
        QCOMPARE(Line(6), inlet);
    }

    // A DX evaporator takes its refrigerant in at the saturation temperature of
    // its inlet pressure (a blend's bubble point). Its greyed inlet temperature
    // and summary line 6 show that temperature, in the input unit, whichever
    // changed last: the pressure, the refrigerant (picked by the user or set by
    // the program) or the process; the value behind the text is the one the
    // rating takes. A condenser's inlet temperature is the user's own.
    void evaporatorInletFollowsItsPressure_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("last"); // what changes last
        QTest::addColumn<int>("refrigerant");
        QTest::addColumn<QString>("pressure"); // typed, in the input unit
        // Pressures are typed in the current input unit: Pa in the SI rows and psi in the English
        // rows.
        QTest::newRow("R-410a, pressure typed") << false << "pressure" << 3 << "990000";
        QTest::newRow("R-407c, pressure typed") << false << "pressure" << 1 << "520000";
        QTest::newRow("R-22, refrigerant picked") << false << "pick" << 0 << "600000";
        QTest::newRow("R-134a, refrigerant set") << false << "set" << 2 << "350000";
        QTest::newRow("R-410a, condenser turned evaporator") << false << "process" << 3 << "990000";
        QTest::newRow("R-410a in psi and degF") << true << "pressure" << 3 << "143.6";
        QTest::newRow("R-22 in psi, condenser turned evaporator") << true << "process" << 0 << "87";
    }

    void evaporatorInletFollowsItsPressure()
    {
        QFETCH(bool, english);
        QFETCH(QString, last);
        QFETCH(int, refrigerant);
        QFETCH(QString, pressure);
        ApplyUnits(english);
        // A new rating project starts as a condenser, so its inlet temperature is the user's own
        // until it is turned into an evaporator.
        NewProject(0); // a condenser
        auto toEvaporator = [this] {
            Form->AirSideProcess->SetItemIndex(0); // cooling: "DX Evaporator"
            // Choosing cooling on the air side must switch the tube side to index 1 by itself.
            QCOMPARE(Form->TubeSideProcess->ItemIndex(), 1);
        };
        auto pick = [this](int index) {
            Form->Refrigerant->setCurrentIndex(index);
            // setCurrentIndex does not emit activated, so the signal is emitted by hand to follow
            // the path of a user's pick; SetComboIndex below follows the path where the program
            // sets the index.
            emit Form->Refrigerant->activated(index);
        };
        if (last == "process") {
            const QString own = Form->TRefrigerant->text(); // a condenser's own
            pick(refrigerant);
            Form->PRefrigerant->setText(pressure);
            // While the coil is still a condenser, neither the refrigerant nor the pressure may
            // change its inlet text.
            QCOMPARE(Form->TRefrigerant->text(), own);
            toEvaporator();
        } else {
            toEvaporator();
            if (last == "pressure") {
                pick(refrigerant);
                Form->PRefrigerant->setText(pressure);
            } else {
                Form->PRefrigerant->setText(pressure);
                if (last == "pick")
                    pick(refrigerant);
                else
                    SetComboIndex(Form->Refrigerant, refrigerant);
            }
        }

        TFluidRec fluid{};
        // Combo index plus 4 gives the refrigerant's FluidIndex: R-22 at combo 0 becomes
        // FluidIndex 4.
        fluid.FluidIndex = refrigerant + 4;
        // Combo indices 1 and 3, R-407c and R-410a, are the blends, so they use the bubble point
        // instead of the saturation temperature.
        const bool blend = refrigerant == 1 || refrigerant == 3;
        // Converts the typed pressure into Pa with the input unit's factor, the unit the
        // refrigerant functions take.
        const double pa = pressure.toDouble() * InFactors[ufPressure];
        const double evaporating = blend ? RefTbubble(fluid, pa) : RefTsat(fluid, pa);
        // Converts the temperature back into the input unit as (value - offset) / factor, with the
        // subtraction done in long double, then formats it as the form would.
        const QString shown = QString::fromStdString(FormatValue(
            static_cast<double>((static_cast<long double>(evaporating) - InFactors[ufTempOffset])
                                / InFactors[ufTemperature])));
        QCOMPARE(Form->TRefrigerant->text(), shown);
        QCOMPARE(Line(6), Form->Refrigerant->currentText() + " inlet: " + shown
                              + QString::fromUtf8(english ? " °F" : " °C"));
        // FormToCalcRecords copies the form into FluidRec. Exact equality shows the rating uses
        // the computed temperature itself, not the rounded text re-read.
        Form->FormToCalcRecords();
        QVERIFY2(FluidRec.InletTemp == evaporating,
                 qPrintable(QString::number(FluidRec.InletTemp, 'g', 17) + " for " + QString::number(evaporating, 'g', 17)));
    }

    // The case: R-410a at 990,000 Pa evaporates from 6.917 degC; a
    // condenser's typed inlet temperature does not follow its pressure.
    void evaporatorShowsTheBubblePoint()
    {
        ApplyUnits(false);
        NewProject(0);
        Form->PRefrigerant->setText("990000");
        // As a condenser, the typed pressure leaves the inlet at its default text of 30.
        QCOMPARE(Form->TRefrigerant->text(), QString("30"));
        Form->AirSideProcess->SetItemIndex(0);
        SetComboIndex(Form->Refrigerant, 3);
        // Setting R-410a from the program after switching to cooling recomputes the inlet from the
        // 990,000 Pa already typed.
        QCOMPARE(Form->TRefrigerant->text(), QString("6.917"));
        QCOMPARE(Line(6), QString::fromUtf8("R-410a inlet: 6.917 °C"));
        // Back to heating: the condenser takes its inlet temperature as typed.
        Form->AirSideProcess->SetItemIndex(1);
        // Heating with tube-side index 2 makes the coil a condenser again, so the 45 typed next
        // must survive a new pressure.
        Form->TubeSideProcess->SetItemIndex(2);
        Form->TRefrigerant->setText("45");
        Form->PRefrigerant->setText("2000000");
        QCOMPARE(Form->TRefrigerant->text(), QString("45"));
    }

    // Selector 0 writes line 1; the fixed lines and selectors beyond the summary
    // change nothing.
    void selectorsThatChangeNothing()
    {
        NewProject(0);
        Form->Summary->SetLine(1, "mode line");
        const QStringList before = Form->Summary->Lines();
        for (int selector : {1, 4, 8, 13, 19, 24, 27, 30, 31, 99, -1}) {
            Form->FSummaryLine = selector;
            Form->UpdateSummaryLine();
            QCOMPARE(Form->Summary->Lines(), before);
        }
        Form->FSummaryLine = 0;
        Form->UpdateSummaryLine();
        QCOMPARE(Line(1), QString("========< Rating Mode >======="));
    }

    // ---- Unit captions ---------------------------------------------------------------------
    void unitCaptionsAndListsFollowTheInputUnits()
    {
        ApplyUnits(true);
        const std::pair<const char*, const char*> labels[] = {
            {"TDryAirUnit", "°F"},      {"TToleranceUnit", "°F"},      {"DesTFluidUnit", "°F"},
            {"PSteamUnit", "Psi"},      {"PlRefrigerantUnit", "Psi"},  {"AirAllowPDUnit", "Psi"},
            {"WaterFlowRateUnit", "lb/s"}, {"AirFlowRateUnit", "cfm"}, {"AltitudeUnit", "ft"},
            {"LCoilUnit", "ft"},        {"InletDiaUnit", "in"},        {"TubePtUnit", "in"},
            {"TubeDiaUnit", "in"},      {"TubeThkUnit", "in"},         {"MicrofinHeightUnit", "in"},
            {"SSlitLengthUnit", "in"},  {"FinPerUnit", "Fin per inch"}, {"FinPerListUnit", "Fin per inch"},
            {"DesCapacityUnit", "Btu/hr"},
        };
        // Labels are found by object name; a missing one fails with its name as the message.
        for (const auto& [name, unit] : labels) {
            auto* label = Form->findChild<QLabel*>(name);
            QVERIFY2(label, name);
            QCOMPARE(label->text(), QString::fromUtf8(unit));
        }
        // The lists switch to inch values; the texts in the fields stay.
        Form->TubeDia->setEditText("12.70");
        // Applying English units again while 12.70 sits in the edit field converts the list items
        // but keeps the field's text.
        ApplyUnits(true);
        QCOMPARE(Form->TubeDia->itemText(2), QString("0.5"));
        QCOMPARE(Form->TubeDia->currentText(), QString("12.70"));
        // The English tube-thickness list has 11 entries against 12 in SI.
        QCOMPARE(Form->TubeThk->count(), 11);
        QCOMPARE(Form->FinThk->itemText(0), QString("0.0035"));
        QCOMPARE(Form->DesFinThk->itemText(2), QString("0.0055"));
        // The design grid's unit row, in output units.
        auto cell = [this](int column) {
            // Row 1 of the result grid holds the unit captions; a cell with no item reads as an
            // empty string.
            const QTableWidgetItem* item = Form->ResultGrid->item(1, column);
            return item ? item->text() : QString();
        };
        QCOMPARE(cell(2), QString("inch"));
        QCOMPARE(cell(4), QString("rows"));
        QCOMPARE(cell(5), QString("ft"));
        QCOMPARE(cell(6), QString("Btu/hr"));
        QCOMPARE(cell(8), QString("Psi"));
        QCOMPARE(cell(10), QString::fromUtf8("°F"));

        // Switching back to SI restores the Celsius caption, the 12-entry list, the millimetre
        // items and metre units in the grid.
        ApplyUnits(false);
        QCOMPARE(Form->findChild<QLabel*>("TDryAirUnit")->text(), QString::fromUtf8("°C"));
        QCOMPARE(Form->TubeThk->count(), 12);
        QCOMPARE(Form->TubeDia->itemText(2), QString("12.70"));
        QCOMPARE(cell(2), QString("m"));
        QCOMPARE(cell(5), QString("m"));
    }
};

QTEST_MAIN(SummaryTest)
#include "summary_qtest.moc"
