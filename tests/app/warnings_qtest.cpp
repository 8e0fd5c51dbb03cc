// The warnings page: the live list of inputs outside the ARI-410 ranges, its
// count, the switch of the tools panel to it, the blinking lamp, its callers and
// its reset when a project is opened.
#include "rating_inputs.h"
#include "window_fixture.h"

#include "ProjectFile.h"
#include "prop.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

using namespace rating;

namespace {

const QColor Dark(128, 0, 0);
const QColor Lit(255, 0, 0);

const QString DryBulbText = "[Warning 203] According to ARI-410 standard, Valid range for entering air dry-bulb "
                            "temperature is %1,your data is out of this range.";
const QString SuperheatText = "[Warning 107] According to ARI-410 standard, maximum superheat in steam at coil "
                              "inlet is 50°F (27.8°C), your data is out of this range.";

} // namespace

class WarningsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TTestWindow> Window;
    TMainForm* Form = nullptr;

    QStringList Lines() const { return Form->Warnings->Lines(); }
    QString Count() const { return Form->NoOfWarning->text(); }

    // Cooling with chilled water, inputs that raise no warning.
    void QuietWaterCoil()
    {
        SetProcess(*Form, 0, 0);
        Type(Form->TDryAir, "25");
        Type(Form->TWetAir, "17");
        Type(Form->TWater, "5");
    }

    void VerifyNone()
    {
        QCOMPARE(WarningCount, 0);
        QCOMPARE(Count(), QString("0 Warning"));
        QCOMPARE(Lines(), QStringList{"There is no warning message."});
        QCOMPARE(Form->LampColor(), Dark);
        QVERIFY(!Form->LEDTimer->isActive());
    }

private slots:
    void init()
    {
        SetMessageDlgHandler([](const QString&, TMsgDlgType, QMessageBox::StandardButtons) { return QMessageBox::No; });
        Window = std::make_unique<TTestWindow>();
        Form = Window->Form.get();
        Window->NewProjectInSI();
        TypeDefaultProject(*Form);
        QuietWaterCoil();
        Form->CheckWarnings();
        Form->ToolsPageControl->SetActivePageIndex(tpCalculator);
    }

    void cleanup()
    {
        Window.reset();
        Form = nullptr;
        SetMessageDlgHandler({});
        SetFileDialogHandler({});
    }

    void noWarning()
    {
        Form->CheckWarnings();
        VerifyNone();
        QCOMPARE(Form->ToolsPageControl->ActivePageIndex(), int(tpCalculator));
    }

    // Dry bulb 40 degC: one warning, the page comes up, the lamp blinks.
    void dryBulbAbove()
    {
        Type(Form->TDryAir, "40");
        Form->CheckWarnings();
        QCOMPARE(WarningCount, 1);
        QCOMPARE(Lines(), (QStringList{DryBulbText.arg("18.3-37.8°C"), ""}));
        QCOMPARE(Count(), QString("1 Warnings"));
        QCOMPARE(Form->ToolsPageControl->ActivePageIndex(), int(tpWarnings));
        QVERIFY(Form->SpeedButton5->isChecked());
        QVERIFY(Form->LEDTimer->isActive());
        QCOMPARE(Form->LEDTimer->interval(), 300);

        // The lamp alternates on each tick, and is seen in both colours.
        QList<QColor> seen;
        for (int tick = 0; tick < 4; ++tick) {
            Form->LEDTimerTimer();
            seen << Form->LampColor();
        }
        QCOMPARE(seen, (QList<QColor>{Dark, Lit, Dark, Lit}));
        QTRY_COMPARE_WITH_TIMEOUT(Form->LampColor(), Dark, 2000);
        QTRY_COMPARE_WITH_TIMEOUT(Form->LampColor(), Lit, 2000);

        // Back in range: the lamp stops dark, the page says so.
        Type(Form->TDryAir, "25");
        Form->CheckWarnings();
        VerifyNone();
    }

    // The lines in step order, each followed by an empty line.
    void everyRangeInItsOrder_data()
    {
        QTest::addColumn<int>("airSide");
        QTest::addColumn<int>("tubeSide");
        QTest::addColumn<QString>("dryBulb");
        QTest::addColumn<QString>("wetBulb");
        QTest::addColumn<QString>("water");
        QTest::addColumn<QStringList>("codes");

        QTest::newRow("cooling: dry and wet bulb and water") << 0 << 0 << "15" << "30" << "20"
                                                             << QStringList{"203", "204", "105"};
        QTest::newRow("dry bulb on its bounds") << 0 << 0 << "18.3" << "17" << "5" << QStringList();
        QTest::newRow("wet bulb on its bounds") << 0 << 0 << "37.8" << "29.4" << "1.7" << QStringList();
        QTest::newRow("hot water 45 degC") << 1 << 0 << "20" << "50" << "45" << QStringList{"105"};
        QTest::newRow("heating: wet bulb not judged") << 1 << 0 << "-7.8" << "50" << "121.1" << QStringList();
        QTest::newRow("heating water: dry bulb -8") << 1 << 0 << "-8" << "50" << "60" << QStringList{"203"};
        QTest::newRow("DX evaporator: water not judged") << 0 << 1 << "25" << "17" << "90" << QStringList();
    }

    void everyRangeInItsOrder()
    {
        QFETCH(int, airSide);
        QFETCH(int, tubeSide);
        QFETCH(QString, dryBulb);
        QFETCH(QString, wetBulb);
        QFETCH(QString, water);
        QFETCH(QStringList, codes);
        SetProcess(*Form, airSide, tubeSide);
        Type(Form->TDryAir, dryBulb.toUtf8().constData());
        Type(Form->TWetAir, wetBulb.toUtf8().constData());
        Type(Form->TWater, water.toUtf8().constData());
        Form->CheckWarnings();
        QStringList shown;
        const QStringList lines = Lines();
        for (int i = 0; i + 1 < lines.size(); i += 2) {
            QCOMPARE(lines.at(i + 1), QString());
            shown << lines.at(i).mid(9, 3);
        }
        if (codes.isEmpty())
            VerifyNone();
        else
            QCOMPARE(shown, codes);
        QCOMPARE(WarningCount, int(codes.size()));
    }

    // Heating with steam: the dry-bulb range reaches down to -28.9 degC.
    void steamHeatingDryBulb()
    {
        SetProcess(*Form, 1, 1);
        Type(Form->TDryAir, "-30");
        Type(Form->TWetAir, "50");
        Type(Form->PSteam, "1000000");
        Type(Form->TSteam, QString::fromStdString(FormatValue(WaterTsat(1e6) + 10)).toUtf8().constData());
        Form->CheckWarnings();
        QCOMPARE(Lines(), (QStringList{DryBulbText.arg("-28.9-37.8°C"), ""}));
    }

    // Steam warns of its superheat only when it lies more than 27.8 K above the
    // saturation temperature at its pressure (the one the rating condenses it at,
    // 179.89 degC at 1 MPa, 191.61 degC at 1.3 MPa); steam typed in below
    // saturation has no superheat to warn of.
    void steamSuperheat_data()
    {
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<double>("superheat");
        QTest::addColumn<bool>("warned");
        QTest::newRow("1 MPa, 30 K") << "1000000" << 30.0 << true;
        QTest::newRow("1 MPa, 20 K") << "1000000" << 20.0 << false;
        QTest::newRow("1 MPa, 27.7 K") << "1000000" << 27.7 << false;
        QTest::newRow("1 MPa, 27.9 K") << "1000000" << 27.9 << true;
        QTest::newRow("1 MPa, 2 K below saturation") << "1000000" << -2.0 << false;
        QTest::newRow("1.3 MPa, 25 K") << "1300000" << 25.0 << false;
        QTest::newRow("1.3 MPa, 30 K") << "1300000" << 30.0 << true;
    }

    void steamSuperheat()
    {
        QFETCH(QString, pressure);
        QFETCH(double, superheat);
        QFETCH(bool, warned);
        SetProcess(*Form, 1, 1);
        Type(Form->TDryAir, "20");
        Type(Form->PSteam, pressure.toUtf8().constData());
        TFluidRec steam{};
        steam.FluidIndex = 3;
        Form->TSteam->setText(QString::number(RefTsat(steam, pressure.toDouble()) + superheat, 'f', 6));
        Form->CheckWarnings();
        const QStringList expected =
            warned ? QStringList{SuperheatText, ""} : QStringList{"There is no warning message."};
        QCOMPARE(Lines(), expected);
    }

    // The default steam coil (1.3 MPa) at inlet temperatures from 50 to 300 degC:
    // only those more than 27.8 K above its saturation temperature warn.
    void steamSuperheatOverTheInletTemperatures()
    {
        SetProcess(*Form, 1, 1);
        Type(Form->TDryAir, "20");
        Type(Form->PSteam, "1300000");
        QStringList warned;
        for (int t = 50; t <= 300; t += 10) {
            Form->TSteam->setText(QString::number(t));
            Form->CheckWarnings();
            if (Lines().contains(SuperheatText))
                warned << QString::number(t);
        }
        QCOMPARE(warned, (QStringList{"220", "230", "240", "250", "260", "270", "280", "290", "300"}));
    }

    // The steam pressure: warned only for steam; at 0 Pa or below the superheat
    // is not judged, while the other checks still run.
    void steamPressure()
    {
        SetProcess(*Form, 0, 0);
        Type(Form->PSteam, "50000");
        Form->CheckWarnings();
        VerifyNone();

        SetProcess(*Form, 1, 1);
        Type(Form->TDryAir, "45");
        Type(Form->TSteam, "150");
        Type(Form->PSteam, "");
        Form->CheckWarnings();
        const QString pressure = "[Warning 106] According to ARI-410 standard, Valid range for steam pressure at "
                                 "coil inlet is 115125-1823825 Pa, your data is out of this range.";
        QCOMPARE(Lines(), (QStringList{DryBulbText.arg("-28.9-37.8°C"), "", pressure, ""}));
        Type(Form->PSteam, "-100");
        Form->CheckWarnings();
        QCOMPARE(WarningCount, 2);
        Type(Form->PSteam, "50000");
        Form->CheckWarnings();
        QCOMPARE(Lines(), (QStringList{DryBulbText.arg("-28.9-37.8°C"), "", pressure, "", SuperheatText, ""}));
    }

    // In degF the bounds are converted before they are written.
    void fahrenheitBounds()
    {
        ApplyEnglishUnits();
        Form->UpdateUnitLabels();
        SetProcess(*Form, 0, 0);
        Type(Form->TDryAir, "110");
        Type(Form->TWetAir, "70");
        Type(Form->TWater, "40");
        Form->CheckWarnings();
        const QString unit = QString::fromStdString(InUnitNames[ufTemperature - 1]);
        QVERIFY(unit.contains("F"));
        QCOMPARE(Lines(), (QStringList{DryBulbText.arg("64.94-100.04" + unit), ""}));
    }

    // A field that is not a number is left to its own check; the rest still run.
    void unreadableFieldIsSkipped()
    {
        Type(Form->TDryAir, "-");
        Type(Form->TWetAir, "35");
        Form->CheckWarnings();
        QCOMPARE(WarningCount, 1);
        QVERIFY(Lines().first().startsWith("[Warning 204]"));
    }

    // Nothing happens unless the window is idle.
    void onlyWhileIdle()
    {
        Type(Form->TDryAir, "40");
        for (uint8_t state : {0, 1, 2, 4, 5}) {
            Form->FState = state;
            Form->CheckWarnings();
            VerifyNone();
        }
        Form->FState = 6;
        Form->CheckWarnings();
        QCOMPARE(WarningCount, 1);
    }

    // The callers: the warnings tool button, a process change, the exit checks
    // of the dry bulb, wet bulb, water temperature and steam pressure.
    void callers()
    {
        Type(Form->TDryAir, "40");
        QTest::mouseClick(Form->SpeedButton5, Qt::LeftButton);
        QCOMPARE(WarningCount, 1);

        Type(Form->TDryAir, "25");
        Form->AirSideProcess->SetItemIndex(1); // heating: the water is lifted to 30
        QCOMPARE(WarningCount, 1);             // 30 degC hot water is below 48.9
        QVERIFY(Lines().first().startsWith("[Warning 105]"));

        Form->AirSideProcess->SetItemIndex(0);
        Type(Form->TWater, "5");
        for (auto [field, exit] : {std::pair{Form->TDryAir, &TMainForm::TDryAirExit},
                                   {Form->TWetAir, &TMainForm::TWetAirExit},
                                   {Form->TWater, &TMainForm::TWaterExit}}) {
            Type(Form->TWetAir, "30");
            Form->CheckWarnings();
            QCOMPARE(WarningCount, 1);
            Type(Form->TWetAir, "17");
            (Form->*exit)(field);
            QCOMPARE(WarningCount, 0);
        }
    }

    // Opening a project resets the page without a new check.
    void openingResets()
    {
        const QString path = Window->Path("p.CDB");
        SetFileDialogHandler([path](const TFileDialogRequest&) { return path; });
        Form->SaveAsCmdClick();
        Type(Form->TDryAir, "40");
        Form->CheckWarnings();
        QCOMPARE(WarningCount, 1);
        Form->OpenCmdClick();
        QCOMPARE(Count(), QString("0 Warning"));
        QCOMPARE(Lines(), QStringList{"There is no warning message."});
        QCOMPARE(Form->LampColor(), Dark);
        QVERIFY(!Form->LEDTimer->isActive());
    }

    // The report's notes copy the page.
    void memoTextIsThePage()
    {
        Type(Form->TDryAir, "40");
        Type(Form->TWetAir, "35");
        Form->CheckWarnings();
        QCOMPARE(Form->Warnings->toPlainText().split('\n').size(), 4);
        QCOMPARE(Count(), QString("2 Warnings"));
    }
};

QTEST_MAIN(WarningsTest)
#include "warnings_qtest.moc"
