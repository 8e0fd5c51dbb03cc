// Rating runs through the window: the inputs typed into the named controls, the
// run command, its errors and warnings (message boxes, the errors-and-warnings
// dialog, the report notes) and the two result pages.
#include "rating_inputs.h"

#include "ErrorWarningUnit.h"
#include "NewPrjUnit.h"
#include "ReportNotes.h"
#include "coilrate.h"
#include "prop.h"
#include "psycalc.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <memory>

using namespace rating;

namespace {

QString Text(double x)
{
    return QString::fromStdString(FormatValue(x));
}

QString Pair(double a, double b)
{
    return Text(a) + "/" + Text(b);
}

const QString NA = "N/A";

// The records of the default condenser filled by hand, in SI.
void DefaultCondenserRecords()
{
    ClearCalcRecords();
    FluidRec.FluidIndex = 6;
    FluidRec.InletTemp = 30;
    FluidRec.MassFlow = 0.1;
    FluidRec.InletQuality = 0;
    FluidRec.InletPressure = 1100000;
    AirRec.VolumeFlowCfm = 3000 * 0.58857459;
    AirRec.InletDryBulb = 25;
    AirRec.InletWetBulb = 17;
    AirRec.Altitude = 0;
    SetAltitude(0);
    CoilRec.Rows = 4;
    CoilRec.TubeLength = 1;
    CoilRec.TransPitch = 0.0254;
    CoilRec.LongPitch = 0.022;
    CoilRec.Arrangement = 1;
    CoilRec.FinsPerInch = static_cast<double>(551.0L * 0.0254L);
    CoilRec.TubeOD = static_cast<double>(1.0568L * std::pow(12.7L, 0.996354L) / 1000);
    CoilRec.TubeThk = static_cast<double>(0.95L * 0.508L / 1000);
    CoilRec.FinType = 2;
    CoilRec.TubesInFace = 12;
    CoilRec.InletHeaderDia = 0.075;
    CoilRec.OutletHeaderDia = 0.075;
    CoilRec.FaceTubesPerCircuit = 1;
    CoilRec.FinThk = static_cast<double>(0.1143L / 1000);
    CoilRec.FinMaterial = 1;
    CoilRec.InsideTech = 0;
    CoilRec.TubeMaterial = 2;
    CoilRec.MicrofinNo = 60;
    CoilRec.MicrofinHeight = static_cast<double>(0.2L / 1000);
    CoilRec.MicrofinTwistAngle = static_cast<double>(18 * 3.141592653589793238462643383279502884L / 180);
    CoilRec.MicrofinAngle = static_cast<double>(40 * 3.141592653589793238462643383279502884L / 180);
    CoilRec.WaveLength = 0.005;
    CoilRec.WaveHeight = 0.001;
    AirRec.Tolerance = 0.001;
    AirRec.DesignRun = 0;
    ErrorCode = NoError;
}

} // namespace

class RatingTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TMainForm> Form;
    QStringList Messages;
    // Every errors-and-warnings dialog that opened: the lines of its memo.
    QList<QStringList> Dialogs;
    QTimer* DialogWatcher = nullptr;

    void Run()
    {
        Form->RunCmd->trigger();
    }

    // The result boxes, by name, as shown.
    QString Shown(const char* name) const
    {
        auto* box = Form->findChild<QLineEdit*>(QString::fromLatin1(name));
        return box ? box->text() : QString("<no box %1>").arg(name);
    }
    QString Label(const char* name) const
    {
        auto* label = Form->findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QString("<no label %1>").arg(name);
    }

    // Results shown: no message, no dialog, first result page, buttons on.
    void VerifyResultsShown()
    {
        QCOMPARE(Messages, QStringList());
        QCOMPARE(Dialogs.size(), 0);
        QCOMPARE(Form->PageControl->ActivePageIndex(), int(pgResult1));
        QCOMPARE(Form->FResultsValid, uint8_t(1));
        QCOMPARE(Form->FState, uint8_t(6));
        QVERIFY(Form->Page1Btn->isEnabled());
        QVERIFY(Form->Page1Btn->isChecked());
        QVERIFY(Form->Page2Btn->isEnabled());
        QVERIFY(Form->NextBtn->isEnabled());
        QVERIFY(Form->PrevBtn->isEnabled());
        QVERIFY(QRNotes.Lines().isEmpty());
    }

    // A run that showed nothing: the pages and their state as they were.
    void VerifyNoResults()
    {
        QCOMPARE(Form->FResultsValid, uint8_t(0));
        QCOMPARE(Form->PageControl->ActivePageIndex(), int(pgFin));
        QVERIFY(!Form->Page1Btn->isEnabled());
        QVERIFY(!Form->Page2Btn->isEnabled());
        QCOMPARE(Shown("rTotalCooling"), QString("untouched"));
    }

    // The pages of a rated default condenser against a direct rating of the
    // default condenser's records, in SI output units.
    void VerifyAgreesWithDirectRating()
    {
        DefaultCondenserRecords();
        HeatingMode = 1;
        FluidKind = 2;
        QCOMPARE(RateCoil(), 0);
        QVERIFY(CaseIsReal);
        const TAirRec& a = AirRec;
        const TFluidRec& f = FluidRec;
        const TCoilRec& c = CoilRec;
        QCOMPARE(Label("TotalLoadLabel"), QString("Total Heating Load"));
        QCOMPARE(Shown("rTotalCooling"), Text(a.TotalLoad / 1000));
        QCOMPARE(Shown("rFaceVelocity"), Text(a.FaceVelocity));
        QCOMPARE(Shown("rAirDP"), Text(a.PressureDrop));
        QCOMPARE(Shown("rTDryAir"), Pair(25, a.OutletDryBulb));
        QCOMPARE(Shown("rAirFlowRate"), Text(3000));
        QCOMPARE(Shown("rQFactor"), Text(a.QFactor));
        QCOMPARE(Shown("rTFluid"), Pair(f.InletTemp, f.OutletTemp));
        QCOMPARE(Shown("rTsatRef"), Text(f.SatTemp));
        QCOMPARE(Shown("rLatentHeat"), Text(RefHfg(f, f.SatTemp) * (1 - f.InletQuality)));
        QCOMPARE(Shown("rRefDP"), Text(f.PressureDrop));
        QCOMPARE(Shown("rFaceArea"), Text(c.FaceArea));
        QCOMPARE(Shown("rRefQuality"), "N/A /" + Text(100 * f.OutletQuality));
        QCOMPARE(Shown("rLSuper"), Text(c.SuperheatLength));
        QCOMPARE(Shown("rLTwoPhase"), Text(c.TwoPhaseLength));
        QCOMPARE(Shown("rLSubCool"), Text(c.SubcoolLength));
        QCOMPARE(Form->EvapCondBox->title(), QString(" Condenser "));
        QCOMPARE(Label("TubeLenLabel"), QString("Superheat tube length"));
        // A condenser that did something: heat given to the air, zones on the tubes.
        QVERIFY(a.TotalLoad > 1000);
        QVERIFY(a.OutletDryBulb > 25);
        QVERIFY(c.TwoPhaseLength > 0);
        // The unit labels of the SI output units.
        QCOMPARE(Label("rTotalCoolingUnit"), QString("Kw"));
        QCOMPARE(Label("rTDryAirUnit"), QString("°C"));
        QCOMPARE(Label("rAirFlowRateUnit"), QString("cu m/hr"));
        QCOMPARE(Label("rAirDPUnit"), QString("Pa"));
        QCOMPARE(Label("rLatentHeatUnit"), QString("KJ/Kg"));
        QCOMPARE(Label("rFaceAreaUnit"), QString("sq m"));
        QCOMPARE(Label("rLSuperUnit"), QString("m"));
    }

    // An R-134a DX evaporator at 350 kPa (about 5 degC), 20 % vapour at the
    // inlet, 26.7/19.4 degC air, 12 tubes in face, on the given rows, circuiting
    // (combo position), coil length, air flow and refrigerant flow.
    void TypeR134aEvaporator(int rowIndex, int circuiting, const char* length, const char* air, const char* flow)
    {
        SetProcess(*Form, 0, 1);
        SetComboIndex(Form->Refrigerant, 2);
        Type(Form->PRefrigerant, "350000");
        Type(Form->InletQuality, "20");
        Type(Form->TDryAir, "26.7");
        Type(Form->TWetAir, "19.4");
        SetComboIndex(Form->RowNumber, rowIndex);
        SetComboIndex(Form->Circuting, circuiting);
        Type(Form->LCoil, length);
        Type(Form->AirFlowRate, air);
        Type(Form->RefrigerantFlowRate, flow);
    }

    // 8 rows in four circuits of 2 m at 0.27 kg/s: about 440 kPa of drop on
    // 350 kPa, and no refrigerant-flow warning.
    void TypeOverdrawnEvaporator()
    {
        TypeR134aEvaporator(7, 6, "2", "4000", "0.27");
    }

private slots:
    void initTestCase()
    {
        ApplySIUnits();
        Form = std::make_unique<TMainForm>();
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        SetMessageDlgHandler([this](const QString& text, TMsgDlgType type, QMessageBox::StandardButtons) {
            Messages << (type == TMsgDlgType::Error ? "E: " : "?: ") + text;
            return QMessageBox::Ok;
        });
        // Answers the errors-and-warnings dialog as soon as it is up.
        DialogWatcher = new QTimer(this);
        DialogWatcher->setInterval(5);
        connect(DialogWatcher, &QTimer::timeout, this, [this] {
            if (auto* dialog = qobject_cast<TErrorDlg*>(QApplication::activeModalWidget())) {
                QCOMPARE(dialog->windowTitle(), QString("Errors and warnings"));
                Dialogs << dialog->Msg->Lines();
                dialog->OKBtn->click();
            }
        });
        DialogWatcher->start();
    }

    void cleanupTestCase()
    {
        SetMessageDlgHandler({});
        Form.reset();
        ProjectRec.ProjectMode = 0;
    }

    // Each test starts from the default project on the fin page, no results,
    // SI units, idle, whether or not a new-project dialog has run before.
    void init()
    {
        ApplySIUnits();
        ClearCalcRecords();
        TypeDefaultProject(*Form);
        Form->FState = 6;
        Form->FResultsValid = 0;
        Form->Page1Btn->setEnabled(false);
        Form->Page2Btn->setEnabled(false);
        Form->FinSpecBtn->setChecked(true);
        Form->GeneralBtnClick(Form->FinSpecBtn);
        for (QLineEdit* box : Form->findChildren<QLineEdit*>())
            if (box->objectName().startsWith('r') && box->isReadOnly())
                box->setText("untouched");
        QRNotes.Clear();
        Messages.clear();
        Dialogs.clear();
    }

    // ---- The default project ---------------------------------------------------------

    // The default condenser typed in is rated and its pages show what a direct
    // rating of the same records gives.
    void defaultCondenserAgreesWithDirectRating()
    {
        Run();
        VerifyResultsShown();
        QCOMPARE(ErrorCode, NoError);
        VerifyAgreesWithDirectRating();
        // Next leads on to the second result page.
        Form->NextBtnClick();
        QCOMPARE(Form->PageControl->ActivePageIndex(), int(pgResult2));
    }

    // The same through the new-project dialog, the first project of a run (the
    // air side still cooling).
    void newProjectDefaultsAreTheDefaultCondenser()
    {
        SetProcess(*Form, 0, 0);
        TNewPrjDlg dialog(Form.get());
        dialog.PrjMode->setCurrentIndex(0);
        dialog.OKBtnClick();
        QCOMPARE(Form->FState, uint8_t(6));
        Run();
        VerifyResultsShown();
        VerifyAgreesWithDirectRating();
    }

    // ---- Processes and their "N/A" rules ------------------------------------------------

    void processes_data()
    {
        QTest::addColumn<int>("airSide");
        QTest::addColumn<int>("tubeSide");
        QTest::newRow("chilled water") << 0 << 0;
        QTest::newRow("hot water") << 1 << 0;
        QTest::newRow("steam") << 1 << 1;
        QTest::newRow("DX evaporator") << 0 << 1;
    }

    void processes()
    {
        QFETCH(int, airSide);
        QFETCH(int, tubeSide);
        SetProcess(*Form, airSide, tubeSide);
        const bool cooling = airSide == 0;
        const bool water = tubeSide == 0;
        const bool steam = airSide == 1 && tubeSide == 1;
        Type(Form->TWater, cooling ? "7" : "80");
        Type(Form->WaterFlowRate, cooling ? "1" : "0.5");
        Type(Form->SteamFlowRate, "0.05");
        // R-410a evaporating at 1 MPa, 20 % vapour at the inlet, in six circuits.
        SetComboIndex(Form->Refrigerant, 3);
        Type(Form->PRefrigerant, "1000000");
        Type(Form->RefrigerantFlowRate, "0.08");
        Type(Form->InletQuality, "20");
        if (!water && !steam)
            SetComboIndex(Form->Circuting, 5);
        Form->EvapCondBox->setTitle("previous");

        Run();
        VerifyResultsShown();
        const TAirRec& a = AirRec;
        const TFluidRec& f = FluidRec;
        const TCoilRec& c = CoilRec;

        // Air side and overall.
        QCOMPARE(Label("TotalLoadLabel"), QString(cooling ? "Total Cooling Load" : "Total Heating Load"));
        QCOMPARE(Shown("rTotalCooling"), Text(a.TotalLoad / 1000));
        QCOMPARE(Shown("rSensibility"), cooling ? Text(a.SensibleHeatRatio) : NA);
        QCOMPARE(Shown("rSensibleCooling"), cooling ? Text(a.SensibleLoad / 1000) : NA);
        QCOMPARE(Shown("rDewPoint"), cooling ? Text(a.ApparatusDewPoint) : NA);
        QCOMPARE(Label("rTWetAirLabel"),
                 QString(cooling ? "Wet bulb temperature (Inlet/Outlet)" : "Wet bulb temperature (Inlet)"));
        QCOMPARE(Shown("rTWetAir"), cooling ? Pair(17, a.OutletWetBulb) : NA);
        QCOMPARE(Shown("rAirHumidity"), cooling ? Pair(100 * a.InletRelHum, 100 * a.OutletRelHum) : NA);
        QCOMPARE(Shown("rWetArea"), cooling ? Text(100 * a.WetArea / c.OutsideArea) : NA);
        QCOMPARE(Shown("rBypassFactor"), cooling ? Text(a.BypassFactor) : NA);
        QCOMPARE(Shown("rTDryAir"), Pair(25, a.OutletDryBulb));
        QCOMPARE(Shown("rFaceVelocity"), Text(a.FaceVelocity));

        // Fluid side.
        QCOMPARE(Shown("rTFluid"), Pair(f.InletTemp, f.OutletTemp));
        QCOMPARE(Shown("rTsatRef"), water ? NA : Text(f.SatTemp));
        const double hfg = RefHfg(f, f.SatTemp);
        QCOMPARE(Shown("rLatentHeat"), water ? NA
                                             : Text(cooling ? hfg * (f.OutletQuality - f.InletQuality)
                                                            : hfg * (1 - f.InletQuality)));
        QCOMPARE(Shown("rRefVelocity"), water ? Text(0.3048 * f.VelocityFps) : NA);
        QCOMPARE(Shown("rRefDP"), Text(f.PressureDrop));
        if (cooling && !water)
            QVERIFY(f.PressureDrop > 100); // the evaporator's refrigerant pressure drop

        // Evaporator / condenser group.
        if (water) {
            QCOMPARE(Shown("rRefQuality"), NA);
            QCOMPARE(Shown("rLSuper"), Text(c.TotalTubeLength));
            QCOMPARE(c.TotalTubeLength, 48.0);
            QCOMPARE(Label("TubeLenLabel"), QString("Total tube length"));
            QCOMPARE(Shown("rLTwoPhase"), NA);
            QCOMPARE(Shown("rLSubCool"), NA);
            QCOMPARE(Form->EvapCondBox->title(), QString("previous"));
        } else if (cooling) {
            QCOMPARE(Shown("rRefQuality"), Pair(20, 100 * f.OutletQuality));
            QCOMPARE(Shown("rLSuper"), Text(c.EvapSuperheatLength));
            QCOMPARE(Shown("rLTwoPhase"), Text(c.EvapTwoPhaseLength));
            QCOMPARE(Shown("rLSubCool"), NA);
            QCOMPARE(Label("TubeLenLabel"), QString("Superheat tube length"));
            QCOMPARE(Form->EvapCondBox->title(), QString(" Evaporator "));
        } else {
            QCOMPARE(Shown("rRefQuality"), "N/A /" + Text(100 * f.OutletQuality));
            QCOMPARE(Shown("rLSuper"), Text(c.SuperheatLength));
            QCOMPARE(Shown("rLTwoPhase"), Text(c.TwoPhaseLength));
            QCOMPARE(Shown("rLSubCool"), Text(c.SubcoolLength));
            QCOMPARE(Label("TubeLenLabel"), QString("Superheat tube length"));
            QCOMPARE(Form->EvapCondBox->title(), QString(" Condenser "));
        }
    }

    // ---- Warnings --------------------------------------------------------------------

    // Too little water in the tubes and too much air on the face: both warnings
    // in order, in the dialog (opened once) and the report notes; no results.
    void warnings101And201Together()
    {
        SetProcess(*Form, 0, 0);
        Type(Form->TWater, "7");
        Type(Form->WaterFlowRate, "0.2");
        Type(Form->AirFlowRate, "8000");
        Run();

        const QStringList expected = {
            "[WARNING 101] According to ARI-410 standard, Valid range for water velocity is 1-8 fps. "
            "Current value is " + Text(FluidRec.VelocityFps) + " fps",
            " ",
            "[WARNING 201] According to ARI-410 standard, Valid range for air face velocity is 200-800 fpm, "
            "Current value is " + Text(AirRec.FaceVelocityFpm) + " fpm",
            " "};
        QVERIFY(FluidRec.VelocityFps < 1);
        QVERIFY(AirRec.FaceVelocityFpm > 800);
        QCOMPARE(Dialogs.size(), 1);
        QCOMPARE(Dialogs.first(), expected);
        QCOMPARE(QRNotes.Lines(), expected);
        QCOMPARE(Messages, QStringList());
        VerifyNoResults();
        QCOMPARE(Form->FState, uint8_t(1));
    }

    // A slow water flow warns by the range of the process (1-8 fps cooling,
    // 0.5-8 heating); the results are shown after the dialog either way.
    void waterVelocityRangeByProcess_data()
    {
        QTest::addColumn<int>("airSide");
        QTest::addColumn<QString>("range");
        QTest::newRow("cooling") << 0 << "1-8";
        QTest::newRow("heating") << 1 << "";
    }

    void waterVelocityRangeByProcess()
    {
        QFETCH(int, airSide);
        QFETCH(QString, range);
        SetProcess(*Form, airSide, 0);
        Type(Form->TWater, airSide == 0 ? "7" : "80");
        Type(Form->WaterFlowRate, "0.33");
        Run();
        QVERIFY(FluidRec.VelocityFps > 0.5 && FluidRec.VelocityFps < 1);
        if (range.isEmpty()) {
            QCOMPARE(Dialogs.size(), 0);
        } else {
            QCOMPARE(Dialogs.size(), 1);
            QCOMPARE(Dialogs.first().size(), 2);
            QVERIFY(Dialogs.first().first().contains("velocity is " + range + " fps. Current value is "));
            Dialogs.clear();
        }
        QCOMPARE(QRNotes.Lines().size(), range.isEmpty() ? 0 : 2);
        QRNotes.Clear();
        VerifyResultsShown();
    }

    // Refrigerant mass flux out of 30..600 kg/(m2 s): 103 or 104, no results.
    void refrigerantMassFlux_data()
    {
        QTest::addColumn<QString>("flow");
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<QString>("warning");
        QTest::newRow("above 600") << "1" << -3 << "[WARNING 103] The Refrigerant mass flow rate is very high.";
        QTest::newRow("below 30") << "0.02" << -4 << "[WARNING 104] The Refrigerant mass flow rate is very low.";
    }

    void refrigerantMassFlux()
    {
        QFETCH(QString, flow);
        QFETCH(int, errorCode);
        QFETCH(QString, warning);
        Form->RefrigerantFlowRate->setText(flow);
        Run();
        QCOMPARE(ErrorCode, errorCode);
        QVERIFY(errorCode == -3 ? FluidRec.MassFlux > 600 : FluidRec.MassFlux < 30);
        QCOMPARE(Dialogs, (QList<QStringList>{QStringList{warning, " "}}));
        QCOMPARE(QRNotes.Lines(), (QStringList{warning, " "}));
        VerifyNoResults();
        QCOMPARE(Form->FState, uint8_t(1));
    }

    // Steam above the mass flux its pressure allows: error 408, no results.
    void steamTooFastGives408()
    {
        SetProcess(*Form, 1, 1);
        Type(Form->SteamFlowRate, "1");
        Run();
        const QStringList expected = {
            "[ERROR 408] Due to high fluid flow ,there is possiblity of having vacuum in tube side.", " "};
        QCOMPARE(Dialogs, (QList<QStringList>{expected}));
        QCOMPARE(QRNotes.Lines(), expected);
        QCOMPARE(ErrorCode, NoError);
        VerifyNoResults();
    }

    // Air so dry that no apparatus dew point is found (60 degC at the lowest wet
    // bulb the input check lets through): warning 202, no results. A heating coil
    // run next computes no apparatus dew point and keeps none of the cooling
    // run's; its results are shown.
    void warning202AndAHeatingRunAfterIt()
    {
        SetProcess(*Form, 0, 0);
        Type(Form->TWater, "7");
        Type(Form->TDryAir, "60");
        Type(Form->TWetAir, "20.53");
        Run();
        const QStringList expected = {
            "[WARNING 202] Latent load is high with respect to the total load because entering air humidity is "
            "too high. reducing of entering air humidity or the utilization of large air side surface coil is "
            "recomended.",
            " "};
        QCOMPARE(AirRec.ApparatusDewPoint, -100.0);
        QCOMPARE(Dialogs, (QList<QStringList>{expected}));
        QCOMPARE(QRNotes.Lines(), expected);
        VerifyNoResults();

        Dialogs.clear();
        SetProcess(*Form, 1, 0);
        Type(Form->TWater, "80");
        Type(Form->WaterFlowRate, "0.5");
        Run();
        QCOMPARE(AirRec.ApparatusDewPoint, 0.0); // nothing of the cooling run is left
        VerifyResultsShown();
    }

    // ---- Errors ---------------------------------------------------------------------

    // An evaporator whose refrigerant pressure drop takes its whole inlet
    // pressure: error 411 naming both, in the dialog and the notes, no results.
    void evaporatorDropBeyondTheInletPressureGives411()
    {
        TypeOverdrawnEvaporator();
        Run();
        const TFluidRec& f = FluidRec;
        QVERIFY(EvaporatorDrop.Overdrawn);
        QCOMPARE(ErrorCode, NoError);
        QVERIFY(f.PressureDrop > 1.1 * 350000);
        const QStringList expected = {
            "[ERROR 411] The refrigerant pressure drop in the evaporator tubes (" + Text(f.PressureDrop)
                + " Pa) is not less than the refrigerant inlet pressure (350000 Pa), so the circuits can not carry "
                  "this refrigerant flow. Please reduce the refrigerant flow rate or choose a circuiting with more "
                  "circuits.",
            " "};
        QCOMPARE(Dialogs, (QList<QStringList>{expected}));
        QCOMPARE(QRNotes.Lines(), expected);
        QCOMPARE(Messages, QStringList());
        VerifyNoResults();
        QCOMPARE(Form->FState, uint8_t(1));
    }

    // A drop that lowers the saturation temperature along the circuit by more
    // than 1 K: warning 108 with the fall (a temperature difference in the output
    // unit), and the results are shown after it. The sample's drop (0.1 K) raises none.
    void evaporatorDropThatLowersTheSaturationGives108_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("SI") << false;
        QTest::newRow("English") << true;
    }

    void evaporatorDropThatLowersTheSaturationGives108()
    {
        QFETCH(bool, english);
        TypeR134aEvaporator(4, 5, "1.5", "3000", "0.2"); // 5 rows in six circuits
        if (english) {
            // English output units, the inputs still in SI.
            UnitsDlg->SIBtnClick();
            int in[UnitQuantityCount];
            for (int q = 0; q < UnitQuantityCount; ++q)
                in[q] = UnitsDlg->InList(static_cast<TUnitQuantity>(q))->currentIndex();
            UnitsDlg->EnglishBtnClick();
            for (int q = 0; q < UnitQuantityCount; ++q)
                UnitsDlg->InList(static_cast<TUnitQuantity>(q))->setCurrentIndex(in[q]);
            UnitsDlg->OKBtnClick();
        }
        Run();
        const TFluidRec& f = FluidRec;
        const double fall = RefTsat(f, f.InletPressure) - RefTsat(f, f.OutletPressure);
        QVERIFY(fall > 2 && fall < 10);
        QCOMPARE(EvaporatorDrop.SatTempFall, fall);
        QCOMPARE(ErrorCode, NoError);
        const QString text =
            english ? "[WARNING 108] The refrigerant pressure drop in the evaporator tubes (" + Text(f.PressureDrop / OutFactors[ufPD])
                          + " Psi) lowers the saturation temperature of the refrigerant along the circuit by "
                          + Text(fall / 0.5555555555555556) + " °F, while the rating takes it at the inlet pressure."
                    : "[WARNING 108] The refrigerant pressure drop in the evaporator tubes (" + Text(f.PressureDrop)
                          + " Pa) lowers the saturation temperature of the refrigerant along the circuit by "
                          + Text(fall) + " °C, while the rating takes it at the inlet pressure.";
        QCOMPARE(Dialogs, (QList<QStringList>{QStringList{text, " "}}));
        QCOMPARE(QRNotes.Lines(), (QStringList{text, " "}));
        QCOMPARE(Form->FResultsValid, uint8_t(1));
        QCOMPARE(Form->PageControl->ActivePageIndex(), int(pgResult1));
        QCOMPARE(Shown("rRefDP"), Text(english ? f.PressureDrop / OutFactors[ufPD] : f.PressureDrop));

        // The sample evaporator's drop lowers it by about 0.1 K: no warning.
        ApplySIUnits();
        Dialogs.clear();
        QRNotes.Clear();
        Form->FResultsValid = 0;
        SetComboIndex(Form->Refrigerant, 3);
        Type(Form->PRefrigerant, "1000000");
        Type(Form->RefrigerantFlowRate, "0.08");
        SetComboIndex(Form->RowNumber, 3);
        Type(Form->LCoil, "1");
        Run();
        QVERIFY(EvaporatorDrop.SatTempFall > 0 && EvaporatorDrop.SatTempFall < 1);
        VerifyResultsShown();
    }

    void unbuildableCircuitingGives605()
    {
        QRNotes.SetLines({"an earlier run's note", " "});
        SetComboIndex(Form->Circuting, 4); // "Two Thirds": 1.5 tubes in face per circuit
        SetComboIndex(Form->RowNumber, 2); // 3 rows
        Run();
        QVERIFY(!CaseIsReal);
        QCOMPARE(Messages, QStringList{"E: [Error 605] Your selected case is not real one. Please check these "
                                       "parameters:\nNo. of rows, Tube in Face and Circuting."});
        QCOMPARE(Dialogs.size(), 0);
        QVERIFY(QRNotes.Lines().isEmpty());
        QCOMPARE(Form->FState, uint8_t(6));
        VerifyNoResults();
    }

    // Fins of no thickness (which the fin-thickness check lets through) make the
    // rating fault: 604, and the window goes on working (the corrected coil then
    // rates).
    void engineFaultGives604AndTheWindowStaysUsable()
    {
        TypeCombo(Form->FinThk, "0");
        Run();
        QCOMPARE(Messages, QStringList{"E: [Error 604] An error occured, Please check your data and try again."});
        QCOMPARE(Dialogs.size(), 0);
        QVERIFY(QRNotes.Lines().isEmpty());
        QCOMPARE(Form->FState, uint8_t(6));
        VerifyNoResults();
        QVERIFY(Form->isEnabled());

        Messages.clear();
        TypeCombo(Form->FinThk, "0.1143");
        Run();
        VerifyResultsShown();
    }

    // A condenser whose iteration keeps swinging: warning 102 in the dialog and
    // the notes, no results.
    void unconvergedRatingGives102()
    {
        SetProcess(*Form, 1, 2);
        SetComboIndex(Form->Refrigerant, 3);
        Type(Form->PRefrigerant, "1900000");
        Type(Form->TRefrigerant, "55");
        Type(Form->AirFlowRate, "3000");
        SetComboIndex(Form->RowNumber, 4);
        SetComboIndex(Form->Circuting, 6);
        Type(Form->TDryAir, "25");
        Type(Form->TWetAir, "19.4");
        Type(Form->RefrigerantFlowRate, "0.155");
        Run();
        QVERIFY(!RatingConverged);
        const QStringList expected = {
            "[WARNING 102] The rating did not converge: the leaving air and fluid temperatures still changed at "
            "the end of the iterations, so the results are not reliable and are not shown. Please check the fluid "
            "flow rate and the coil data.",
            " "};
        // Last in the dialog (opened once) and the notes, after the warnings that
        // the last state raises.
        QCOMPARE(Dialogs.size(), 1);
        QCOMPARE(Dialogs[0].mid(Dialogs[0].size() - 2), expected);
        QCOMPARE(QRNotes.Lines(), Dialogs[0]);
        QCOMPARE(Messages, QStringList());
        VerifyNoResults();
        QCOMPARE(Form->FState, uint8_t(1));
    }

    // Steam at 0.3 bar condenses where the steam property data do not hold (the
    // vapour density fit is negative there): a clear message, no fault, no results.
    void steamBelowItsPropertyDataGives410()
    {
        SetProcess(*Form, 1, 1);
        Type(Form->PSteam, "30000");
        Type(Form->TSteam, "70");
        Type(Form->SteamFlowRate, "0.001");
        Run();
        QCOMPARE(Messages.size(), 1);
        const QString& m = Messages.first();
        QVERIFY2(m.startsWith("E: [Error 410] The saturation temperature of the Steam in the tubes ("), qPrintable(m));
        QVERIFY2(m.contains(") lies outside the range of its property data (80 °C to 220 °C)."), qPrintable(m));
        QCOMPARE(Dialogs.size(), 0);
        QCOMPARE(Form->FState, uint8_t(6));
        VerifyNoResults();
    }

    // A run that ends without its results (fault, unbuildable case, a warning
    // that stops the results), started from the result page of an earlier good
    // run: the earlier pages are withdrawn, and neither a change of units nor the
    // print preview presents the records of the case that did not rate.
    void runWithoutResultsWithdrawsTheEarlierOnes_data()
    {
        QTest::addColumn<int>("spoil");
        QTest::newRow("604") << 0;
        QTest::newRow("605") << 1;
        QTest::newRow("201") << 2;
        QTest::newRow("411") << 3;
    }

    void runWithoutResultsWithdrawsTheEarlierOnes()
    {
        QFETCH(int, spoil);
        Run();
        VerifyResultsShown();
        const QString shown = Shown("rTotalCooling");
        switch (spoil) {
        case 0:
            TypeCombo(Form->FinThk, "0");
            break;
        case 1:
            SetComboIndex(Form->Circuting, 4); // "Two Thirds"
            SetComboIndex(Form->RowNumber, 2); // 3 rows
            break;
        case 2:
            Type(Form->AirFlowRate, "80000");
            break;
        default:
            TypeOverdrawnEvaporator();
            break;
        }
        Messages.clear();
        Run();
        QCOMPARE(Messages.size() + Dialogs.size(), 1);
        QCOMPARE(Form->FResultsValid, uint8_t(0));
        QCOMPARE(Form->PageControl->ActivePageIndex(), int(pgFin));
        QVERIFY(!Form->Page1Btn->isEnabled());
        QVERIFY(!Form->Page2Btn->isEnabled());
        QVERIFY(!Form->NextBtn->isEnabled());
        Form->ShowRatingResults(); // as a change of units does
        QCOMPARE(Shown("rTotalCooling"), shown);
        Messages.clear();
        Form->PrintPreviewCmd->trigger();
        QCOMPARE(Messages, QStringList{"?: [Warning 301] Please run RATE command and then select this print preview."});
    }

    // A text that is not a number: one clear message naming the field, and
    // nothing else of the run (the input checks before it stop it: the window
    // stays idle).
    void notANumberStopsTheRun()
    {
        Type(Form->AirFlowRate, "3e");
        Run();
        QCOMPARE(Messages, QStringList{"E: The entry \"3e\" in \"Air flow rate\" (Process Data, Air Side) is not "
                                       "a number. Please correct it and try again."});
        QCOMPARE(Dialogs.size(), 0);
        QCOMPARE(Form->FState, uint8_t(6));
        // Nothing rated; the field is shown and focused.
        QCOMPARE(Form->FResultsValid, uint8_t(0));
        QCOMPARE(Shown("rTotalCooling"), QString("untouched"));
        QCOMPARE(Form->PageControl->ActivePageIndex(), int(pgProcess));
        QVERIFY(Form->ProcessBtn->isChecked());
        QCOMPARE(Form->focusWidget(), static_cast<QWidget*>(Form->AirFlowRate));
    }

    // ---- Output units -----------------------------------------------------------------

    // The pages follow a change of output units without a new run.
    void englishOutputUnits()
    {
        SetProcess(*Form, 0, 0);
        Type(Form->TWater, "7");
        Run();
        VerifyResultsShown();
        QVERIFY(Shown("rTDryAir").startsWith("25/"));

        ApplyEnglishUnits();
        Form->ShowRatingResults();
        const TAirRec& a = AirRec;
        QVERIFY(Shown("rTDryAir").startsWith("77/"));
        QCOMPARE(Shown("rTDryAir"), "77/" + Text((a.OutletDryBulb + 17.77777777777778) / 0.5555555555555556));
        QCOMPARE(Shown("rTotalCooling"), Text(a.TotalLoad / (1000 * 0.000293)));
        QCOMPARE(Shown("rAirFlowRate"), Text(a.VolumeFlowCfm / (0.58857459 * 1.69901064)));
        QCOMPARE(Shown("rFaceVelocity"), Text(a.FaceVelocity / 0.00508));
        QCOMPARE(Shown("rFaceArea"), Text(CoilRec.FaceArea / 0.092903));
        QCOMPARE(Shown("rLSuper"), Text(CoilRec.TotalTubeLength / 0.3048));
        // Percentages and ratios do not change.
        QCOMPARE(Shown("rBypassFactor"), Text(a.BypassFactor));
        const QList<std::pair<const char*, const char*>> labels = {
            {"rTotalCoolingUnit", "Btu/hr"}, {"rSensibleCoolingUnit", "Btu/hr"}, {"rFaceVelocityUnit", "ft/min"},
            {"rAirDPUnit", "Psi"},           {"rAirFlowRateUnit", "cfm"},       {"rDewPointUnit", "°F"},
            {"rTDryAirUnit", "°F"},          {"rTWetAirUnit", "°F"},            {"rTFluidUnit", "°F"},
            {"rTsatRefUnit", "°F"},          {"rRefDPUnit", "Psi"},             {"rLatentHeatUnit", "Btu/lb"},
            {"rRefVelocityUnit", "ft/min"},  {"rFaceAreaUnit", "sq ft"},        {"rLSuperUnit", "ft"},
            {"rLTwoPhaseUnit", "ft"},        {"rLSubCoolUnit", "ft"}};
        for (const auto& [name, unit] : labels)
            QCOMPARE(Label(name), QString::fromUtf8(unit));
    }

    // Before results exist, or before any project, a change of units leaves the pages.
    void pagesWaitForResults_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("resultsValid");
        QTest::newRow("no results") << 6 << 0;
        QTest::newRow("no project") << 0 << 1;
    }

    void pagesWaitForResults()
    {
        QFETCH(int, state);
        QFETCH(int, resultsValid);
        Form->FState = static_cast<uint8_t>(state);
        Form->FResultsValid = static_cast<uint8_t>(resultsValid);
        Form->rTDryAirUnit->setText("unit");
        Form->ShowRatingResults();
        QCOMPARE(Shown("rTotalCooling"), QString("untouched"));
        QCOMPARE(Label("rTDryAirUnit"), QString("unit"));
        Form->FState = 6;
    }
};

QTEST_MAIN(RatingTest)
#include "rating_qtest.moc"
