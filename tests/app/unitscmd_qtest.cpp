// The units command through the main window: the dialog shown modally; on OK
// every input rewritten into the new units, captions, lists and summary
// following, results shown again in the new output units; Cancel and an input
// that is not a number change nothing; the defaults written on request.
#include "project_window.h"
#include "rating_inputs.h"

#include "ErrorWarningUnit.h"
#include "UnitComboBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QTableWidget>
#include <QTimer>
#include <functional>

using namespace project;

namespace {

// Every input the command rewrites, with the text it has in the test project.
const QStringList Inputs = {
    "TDryAir",      "TWetAir",      "AirFlowRate",  "Altitude",      "TWater",        "WaterFlowRate",
    "TSteam",       "SteamFlowRate", "PSteam",      "TRefrigerant",  "RefrigerantFlowRate", "PRefrigerant",
    "LCoil",        "TubeDia",      "TubeThk",      "TubePt",        "TubePl",        "HWavyHeight",
    "HWavyLength",  "SWavyLength",  "SWavyHeight",  "LouverPitch",   "LouverHeight",  "CLouverPitch",
    "CLouverHeight", "SlitLength",  "SlitWidth",    "SlitHeight",    "SSlitLength",   "SSlitWidth",
    "SSlitHeight",  "InletDia",     "OutletDia",    "FinThk",        "FinPerInch",    "MicrofinHeight",
    "DesFinThk",    "DesTAir",      "DesTFluid",    "DesCapacity",   "AirAllowPD",    "FluidAllowPD",
};

QString TextOf(const TMainForm& form, const QString& name)
{
    if (auto* combo = form.findChild<QComboBox*>(name))
        return combo->currentText();
    return form.findChild<QLineEdit*>(name)->text();
}

void SetTextOf(TMainForm& form, const QString& name, const QString& text)
{
    if (auto* combo = form.findChild<QComboBox*>(name))
        combo->setEditText(text);
    else
        form.findChild<QLineEdit*>(name)->setText(text);
}

QString Label(const TMainForm& form, const char* name)
{
    return form.findChild<QLabel*>(name)->text();
}

QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// The whole summary, as the lists' change handlers would have left it had the
// user typed into them.
void RefreshSummary(TMainForm& form)
{
    for (int line = 0; line <= 23; ++line) {
        form.FSummaryLine = line;
        form.UpdateSummaryLine();
    }
}

// A rating project in SI units with typed values, the design page filled in
// too, some fin densities ticked. Every text is as the rewrite writes numbers
// ("12.7", not the list's "12.70").
void TypeProject(TWindow& w)
{
    w.NewProject(0);
    TMainForm& f = *w.Form;
    const std::pair<const char*, const char*> typed[] = {
        {"Altitude", "350"},   {"TubePl", "22"},       {"AirFlowRate", "3000"}, {"MicrofinHeight", "0.2"},
        {"DesFinThk", "0.0889"}, {"DesTAir", "12"},    {"DesTFluid", "45.5"},  {"DesCapacity", "250"},
        {"AirAllowPD", "120"}, {"FluidAllowPD", "25000"}, {"LCoil", "1.75"},  {"WaterFlowRate", "1.3"},
        {"TubeDia", "12.7"},
    };
    for (const auto& [name, text] : typed)
        SetTextOf(f, name, text);
    f.FinPerList->SetChecked(1, true);
    f.FinPerList->SetChecked(8, true);
    RefreshSummary(f);
}

} // namespace

class UnitsCommandTest : public QObject {
    Q_OBJECT
    QStringList Messages;

    // Runs the units command: once the dialog is up (modal), `choose` picks
    // the units, then OK or Cancel closes it.
    void RunUnits(TMainForm& form, const std::function<void(TUnitsDlg&)>& choose, bool ok = true)
    {
        bool modal = false;
        QTimer::singleShot(0, [&] {
            modal = QApplication::activeModalWidget() == UnitsDlg && UnitsDlg->isVisible();
            choose(*UnitsDlg);
            (ok ? UnitsDlg->OKBtn : UnitsDlg->CancelBtn)->click();
        });
        form.UnitsCmdClick();
        QVERIFY(modal);
        QVERIFY(!UnitsDlg->isVisible());
    }

private slots:
    void initTestCase()
    {
        SetMessageDlgHandler([this](const QString& text, TMsgDlgType, QMessageBox::StandardButtons) {
            Messages << text;
            return QMessageBox::Ok;
        });
    }

    void cleanupTestCase() { SetMessageDlgHandler({}); }

    // Every message a run of the untouched new project raises (message boxes
    // and the lines of the errors-and-warnings dialog) is the same in SI, after
    // a switch to English and back, and after several switches. A design
    // project is looked at through the checks its run makes before the search.
    void untouchedProjectRaisesTheSameMessagesInAnyUnits_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("airSide");
        QTest::addColumn<int>("tubeSide");
        QTest::addColumn<QString>("created"); // the units the project is made in
        const char* processes[] = {"chilled water", "DX evaporator", "hot water", "steam", "condenser"};
        const int sides[][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}};
        for (const char* created : {"SI", "English"})
            for (int mode : {0, 1})
                for (int i = 0; i < 5; ++i)
                    QTest::addRow("%s, %s, made in %s", mode == 0 ? "rating" : "design", processes[i], created)
                        << mode << sides[i][0] << sides[i][1] << QString(created);
    }

    void untouchedProjectRaisesTheSameMessagesInAnyUnits()
    {
        QFETCH(int, mode);
        QFETCH(int, airSide);
        QFETCH(int, tubeSide);
        QFETCH(QString, created);
        TWindow w;
        TMainForm& f = *w.Form;
        auto switchTo = [&](const QString& units) {
            RunUnits(f, [units](TUnitsDlg& d) {
                if (units == "SI")
                    d.SIBtnClick();
                else
                    d.EnglishBtnClick();
            });
        };
        switchTo(created);
        w.NewProject(mode);
        rating::SetProcess(f, airSide, tubeSide);
        // The errors-and-warnings dialog is read and closed as it opens.
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, this, [this] {
            if (auto* dialog = qobject_cast<TErrorDlg*>(QApplication::activeModalWidget())) {
                Messages << dialog->Msg->Lines();
                dialog->OKBtn->click();
            }
        });
        watcher.start(5);
        auto run = [&] {
            // The fields whose range follows the tube pitch have been visited.
            f.HWavyLengthEnter();
            f.SWavyLengthEnter();
            f.CLouverPitchEnter();
            Messages.clear();
            if (mode == 0)
                f.RunCmd->trigger();
            else
                f.CheckAllInputs();
            // The live range warnings of the inputs, refreshed as the window is idle.
            f.FState = 6;
            f.CheckWarnings();
            return Messages + f.Warnings->Lines();
        };
        // A message quotes its limits in the input units; its number and every
        // other word are the same whatever the units.
        auto numbers = [](const QStringList& messages) {
            QStringList heads;
            for (const QString& m : messages)
                heads << m.section(']', 0, 0);
            return heads;
        };
        QMap<QString, QStringList> first;
        first[created] = run();
        const char* passes[] = {"English", "SI", "English", "English", "SI", "English", "SI"};
        for (const char* units : passes) {
            switchTo(units);
            const QStringList messages = run();
            if (!first.contains(units))
                first[units] = messages;
            QCOMPARE(messages.join('\n'), first[units].join('\n'));
            QCOMPARE(numbers(messages), numbers(first[created]));
        }
    }

    // The coil an untouched project describes to the engine is the same, bit
    // for bit, however often its units change: a text rounded for the display
    // stands for the value it was written from. Made in English units, its air
    // and coil are those of the SI project, but for the fin density, whose
    // default is a whole number of fins per inch.
    void untouchedProjectDescribesTheSameCoilInAnyUnits()
    {
        auto bytes = [](const auto& record) {
            return QByteArray(reinterpret_cast<const char*>(&record), sizeof record);
        };
        auto records = [&](TMainForm& f) {
            ClearCalcRecords();
            f.FormToCalcRecords();
            return bytes(FluidRec) + bytes(AirRec) + bytes(CoilRec);
        };
        auto airAndCoil = [&](TMainForm& f) {
            records(f);
            CoilRec.FinsPerInch = 0;
            return bytes(AirRec) + bytes(CoilRec);
        };
        auto switchTo = [this](TMainForm& f, const QString& units) {
            RunUnits(f, [units](TUnitsDlg& d) {
                if (units == "SI")
                    d.SIBtnClick();
                else
                    d.EnglishBtnClick();
            });
        };
        QByteArray siAirAndCoil;
        for (const QString created : {"SI", "English"}) {
            TWindow w;
            TMainForm& f = *w.Form;
            switchTo(f, created);
            w.NewProject(0);
            if (created == "SI")
                siAirAndCoil = airAndCoil(f);
            QVERIFY2(airAndCoil(f) == siAirAndCoil, qPrintable("made in " + created));
            const QByteArray made = records(f);
            for (const QString units : {"English", "SI", "English", "SI", "English"}) {
                switchTo(f, units);
                QVERIFY2(records(f) == made, qPrintable("made in " + created + ", now in " + units));
            }
        }
        QVERIFY(Messages.isEmpty());
    }

    void init() { Messages.clear(); }

    // SI to English and back: every input keeps its physical value on the way
    // and comes back to its text; captions, lists and summary follow.
    void roundTripGivesBackEveryText()
    {
        TWindow w;
        TypeProject(w);
        TMainForm& f = *w.Form;
        QStringList si;
        for (const QString& name : Inputs)
            si << TextOf(f, name);
        f.FModified = 0;

        RunUnits(f, [](TUnitsDlg& d) { d.EnglishBtnClick(); });
        QVERIFY2(Messages.isEmpty(), qPrintable(Messages.join('\n')));
        const std::pair<const char*, const char*> english[] = {
            {"TDryAir", "77"},      {"TWetAir", "62.6"},    {"TubePt", "1"},      {"TubeThk", "0.02"},
            {"TubeDia", "0.5"},     {"FinThk", "0.0045"},   {"FinPerInch", "14"}, {"AirFlowRate", "1765.7"},
            {"TubePl", "0.8661"},   {"Altitude", "1148.3"}, {"DesTAir", "53.6"},  {"LCoil", "5.741"},
            {"TubeInFace", "12"},
        };
        for (const auto& [name, text] : english)
            QCOMPARE(TextOf(f, name), QString(text));
        QCOMPARE(Label(f, "TDryAirUnit"), QString::fromUtf8("°F"));
        QCOMPARE(Label(f, "TubeThkUnit"), QString("in"));
        QCOMPARE(Label(f, "AirFlowRateUnit"), QString("cfm"));
        QCOMPARE(Items(f.TubeDia), (QStringList{"0.3125", "0.375", "0.5", "0.625"}));
        QCOMPARE(Items(f.TubeThk).size(), 11);
        QCOMPARE(Items(f.FinPerInch).first(), QString("6"));
        QCOMPARE(f.FinPerList->Items().last(), QString("24"));
        QVERIFY(f.FinPerList->Checked(1) && f.FinPerList->Checked(8) && !f.FinPerList->Checked(0));
        // The summary shows the rewritten texts, the lists' among them.
        QCOMPARE(f.Summary->Line(5), QString::fromUtf8("Air: 77 / 62.6 °F"));
        QCOMPARE(f.Summary->Line(9), QString("Tube: 0.5 in ,Copper (C12200)"));
        QCOMPARE(f.Summary->Line(10), QString("Thk: 0.02 in"));
        QCOMPARE(f.Summary->Line(22), QString("Fin Thk: 0.0045 in"));
        QCOMPARE(f.Summary->Line(23), QString("Fin per inch: 14"));
        QCOMPARE(f.FModified, uint8_t(1));

        RunUnits(f, [](TUnitsDlg& d) { d.SIBtnClick(); });
        QVERIFY(Messages.isEmpty());
        for (int i = 0; i < Inputs.size(); ++i)
            QCOMPARE(Inputs[i] + "=" + TextOf(f, Inputs[i]), Inputs[i] + "=" + si[i]);
        QCOMPARE(Label(f, "TDryAirUnit"), QString::fromUtf8("°C"));
        QCOMPARE(Items(f.TubeThk).size(), 12);
        QCOMPARE(f.FinPerList->Items().first(), QString("236"));
        QVERIFY(f.FinPerList->Checked(1) && f.FinPerList->Checked(8));

        // A text typed after a rewrite is taken as it stands.
        RunUnits(f, [](TUnitsDlg& d) { d.EnglishBtnClick(); });
        f.TubePl->setText("0.9");
        RunUnits(f, [](TUnitsDlg& d) { d.SIBtnClick(); });
        QCOMPARE(f.TubePl->text(), QString("22.86"));
        QCOMPARE(f.TDryAir->text(), QString("25"));
    }

    // One quantity alone: the others keep their unit and their lists.
    void oneQuantityAlone()
    {
        TWindow w;
        w.NewProject(0);
        TMainForm& f = *w.Form;
        QCOMPARE(f.TubeThk->currentText(), QString("0.508"));
        RunUnits(f, [](TUnitsDlg& d) { d.InTubeThk->setCurrentIndex(1); });
        QCOMPARE(f.TubeThk->currentText(), QString("0.02"));
        QCOMPARE(Items(f.TubeThk).first(), QString("0.017"));
        QCOMPARE(f.TubeDia->currentText(), QString("12.7"));
        QCOMPARE(Items(f.TubeDia).first(), QString("7.9375"));
        QCOMPARE(f.TDryAir->text(), QString("25"));
        QCOMPARE(Label(f, "TubeThkUnit"), QString("in"));
        QCOMPARE(Label(f, "TubeDiaUnit"), QString("mm"));
    }

    // The temperature-tolerance slider counts hundredths of the input
    // temperature unit; its maximum and position are cut to whole numbers.
    void toleranceSliderFollowsTheTemperatureUnit()
    {
        TWindow w;
        w.NewProject(1);
        TMainForm& f = *w.Form;
        QCOMPARE(f.TToleranceBar->maximum(), 200);
        QCOMPARE(f.TToleranceBar->value(), 5);
        RunUnits(f, [](TUnitsDlg& d) { d.InTemperature->setCurrentIndex(1); });
        QCOMPARE(f.TToleranceBar->maximum(), 359);
        QCOMPARE(f.TToleranceBar->value(), 8);
        QCOMPARE(Label(f, "TToleranceUnit"), QString::fromUtf8("°F"));
        RunUnits(f, [](TUnitsDlg& d) { d.InTemperature->setCurrentIndex(0); });
        QCOMPARE(f.TToleranceBar->maximum(), 199);
        QCOMPARE(f.TToleranceBar->value(), 5); // 4 held at the minimum
        QCOMPARE(f.TToleranceBar->minimum(), 5);
    }

    // Cancel after choosing other units: nothing changes, and the dialog shows
    // the units in force again.
    void cancelChangesNothing()
    {
        TWindow w;
        TypeProject(w);
        TMainForm& f = *w.Form;
        f.FModified = 0;
        const QStringList before = WindowPicture(f);
        const TUnitFactors in = InFactors, old = OldInFactors, out = OutFactors;
        RunUnits(f, [](TUnitsDlg& d) { d.EnglishBtnClick(); }, false);
        QCOMPARE(WindowPicture(f), before);
        QCOMPARE(InFactors, in);
        QCOMPARE(OldInFactors, old);
        QCOMPARE(OutFactors, out);
        QCOMPARE(UnitsDlg->InTemperature->currentIndex(), 0);
        QCOMPARE(UnitsDlg->OutHeat->currentIndex(), 0);
        QCOMPARE(f.FModified, uint8_t(0));
        QVERIFY(Messages.isEmpty());
    }

    // An input that cannot be read: reported by its caption, and the units,
    // the inputs, captions and lists all stay as they were.
    void notANumberKeepsTheUnits_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");
        QTest::newRow("list") << "FinThk" << "1E" << "\"Fin thickness\"";
        QTest::newRow("emptied list") << "TubeDia" << "" << "\"Outside diameter\"";
        QTest::newRow("microfin height") << "MicrofinHeight" << "" << "\"Fin height\"";
        QTest::newRow("last input") << "FluidAllowPD" << "-" << "\"Fluid allowable pressure drop\"";
    }

    void notANumberKeepsTheUnits()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, named);
        TWindow w;
        TypeProject(w);
        TMainForm& f = *w.Form;
        SetTextOf(f, box, text);
        RefreshSummary(f);
        f.FModified = 0;
        const QStringList before = WindowPicture(f);
        const TUnitFactors in = InFactors, old = OldInFactors, out = OutFactors;
        const TUnitSelection inSel = InUnitSel, outSel = OutUnitSel;
        const TUnitNames inNames = InUnitNames, outNames = OutUnitNames;

        RunUnits(f, [](TUnitsDlg& d) { d.EnglishBtnClick(); });

        QCOMPARE(Messages.size(), 1);
        QVERIFY2(Messages[0].startsWith("The units were not changed.") && Messages[0].contains(named),
                 qPrintable(Messages[0]));
        QCOMPARE(WindowPicture(f), before);
        QCOMPARE(InFactors, in);
        QCOMPARE(OldInFactors, old);
        QCOMPARE(OutFactors, out);
        QCOMPARE(InUnitSel, inSel);
        QCOMPARE(OutUnitSel, outSel);
        QVERIFY(InUnitNames == inNames && OutUnitNames == outNames);
        QCOMPARE(UnitsDlg->InTemperature->currentIndex(), 0);
        QCOMPARE(f.FModified, uint8_t(0));
    }

    // An empty number box counts as 0 and is rewritten as "0".
    void emptyNumberBoxReadsAsZero()
    {
        TWindow w;
        w.NewProject(0);
        w.Form->AirAllowPD->setText("");
        RunUnits(*w.Form, [](TUnitsDlg& d) { d.EnglishBtnClick(); });
        QVERIFY(Messages.isEmpty());
        QCOMPARE(w.Form->AirAllowPD->text(), QString("0"));
    }

    // The results on screen follow the output units while they are current.
    void resultsFollowTheOutputUnits()
    {
        for (bool current : {true, false}) {
            TWindow w;
            w.NewProject(0);
            TMainForm& f = *w.Form;
            f.FResultsValid = current ? 1 : 0;
            AirRec.InletDryBulb = 25;
            AirRec.OutletDryBulb = 13.61;
            f.ShowRatingResults();
            const QString shown = f.rTDryAir->text(), unit = f.rTDryAirUnit->text();
            RunUnits(f, [](TUnitsDlg& d) { d.OutTemperature->setCurrentIndex(1); });
            QCOMPARE(f.rTDryAir->text(), current ? QString("77/56.498") : shown);
            QCOMPARE(f.rTDryAirUnit->text(), current ? QString::fromUtf8("°F") : unit);
            QCOMPARE(f.TDryAir->text(), QString("25")); // the input unit did not change
            QCOMPARE(f.ResultGrid->item(1, 9)->text(), QString::fromUtf8("°F"));
        }
    }

    // "Use as defalult units settings" puts the new units into the settings record.
    void defaultsOnRequest()
    {
        for (bool asDefault : {false, true}) {
            TWindow w;
            w.NewProject(0);
            SettingsRec.InUnitSel.fill(0);
            SettingsRec.OutUnitSel.fill(0);
            RunUnits(*w.Form, [asDefault](TUnitsDlg& d) {
                d.EnglishBtnClick();
                d.SetAsDefault->setChecked(asDefault);
            });
            const TUnitSelection zero{};
            QCOMPARE(SettingsRec.InUnitSel, asDefault ? InUnitSel : zero);
            QCOMPARE(SettingsRec.OutUnitSel, asDefault ? OutUnitSel : zero);
            QCOMPARE(InUnitSel[0], uint8_t(1));
            if (asDefault)
                QCOMPARE(OldInFactors, InFactors);
            // The box keeps its state for the next opening.
            QCOMPARE(UnitsDlg->SetAsDefault->isChecked(), asDefault);
        }
    }
};

QTEST_MAIN(UnitsCommandTest)
#include "unitscmd_qtest.moc"
