// Rating runs through the window: the inputs typed into the named controls, the
// run command, its errors and warnings (message boxes, the errors-and-warnings
// dialog, the report notes) and the two result pages.
#include "rating_inputs.h"

#include "ErrorWarningUnit.h"
#include "OutputValues.h"
#include "FlowWarnings.h"
#include "NewPrjUnit.h"
#include "ReportNotes.h"
#include "coilrate.h"
#include "prop.h"
#include "psycalc.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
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

    // Results shown: no message, no dialog (or the one of the warnings that let
    // the results show, notes), first result page, buttons on.
    void VerifyResultsShown(const QStringList& notes = {})
    {
        QCOMPARE(Messages, QStringList());
        QCOMPARE(Dialogs, notes.isEmpty() ? QList<QStringList>() : QList<QStringList>{notes});
        QCOMPARE(Form->PageControl->ActivePageIndex(), int(pgResult1));
        QCOMPARE(Form->FResultsValid, uint8_t(1));
        QCOMPARE(Form->FState, uint8_t(6));
        QVERIFY(Form->Page1Btn->isEnabled());
        QVERIFY(Form->Page1Btn->isChecked());
        QVERIFY(Form->Page2Btn->isEnabled());
        QVERIFY(Form->NextBtn->isEnabled());
        QVERIFY(Form->PrevBtn->isEnabled());
        QCOMPARE(QRNotes.Lines(), notes);
    }

    // The notes of a rated condensing fluid that was typed in below its
    // saturation temperature, in the SI output units: warning 109 and its blank line.
    static QStringList BelowSaturation(const char* fluid, const char* typed, const char* pressure)
    {
        const QString dew = Text(FluidRec.DewTemp) + " °C";
        return {QString("[WARNING 109] The entering %1 temperature, %2 °C, is below its saturation temperature at "
                        "the inlet pressure of %3 Pa, %4: the coil is rated with saturated vapour entering at %4. "
                        "Please check the inlet temperature and pressure.")
                    .arg(fluid, typed, pressure, dew),
                " "};
    }
    // The default condenser: R-134a typed in at 30 degC, saturated at 43 degC at 1.1 MPa.
    static QStringList DefaultCondenserNotes() { return BelowSaturation("refrigerant", "30", "1100000"); }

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
        QCOMPARE(Shown("rLatentHeat"), Text(RefHfg(f, f.SatTemp)));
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

    // An R-134a condenser at 1100 kPa (condensing at about 43 degC), vapour at
    // 60 degC, on 8 rows of 12 tubes in three circuits ("Quarter") 2 m long,
    // 3000 m3/h of air at the given dry and wet bulb, and the given flow.
    void TypeLongR134aCondenser(const char* dryBulb, const char* wetBulb, const char* flow)
    {
        SetProcess(*Form, 1, 2);
        SetComboIndex(Form->Refrigerant, 2);
        Type(Form->PRefrigerant, "1100000");
        Type(Form->TDryAir, dryBulb);
        Type(Form->TWetAir, wetBulb);
        Type(Form->TRefrigerant, "60");
        Type(Form->InletQuality, "0");
        Type(Form->AirFlowRate, "3000");
        Type(Form->TubeInFace, "12");
        SetComboIndex(Form->RowNumber, 7);
        SetComboIndex(Form->Circuting, 7);
        Type(Form->LCoil, "2");
        Type(Form->RefrigerantFlowRate, flow);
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
        VerifyResultsShown(DefaultCondenserNotes());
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
        VerifyResultsShown(DefaultCondenserNotes());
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
        // Steam typed in at 100 degC, below its saturation temperature at 1.3 MPa.
        VerifyResultsShown(steam ? BelowSaturation("steam", "100", "1300000") : QStringList());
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
        // The latent heat of the fluid at its saturation temperature.
        QCOMPARE(Shown("rLatentHeat"), water ? NA : Text(RefHfg(f, f.SatTemp)));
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

    // ---- Inputs the process hides -----------------------------------------------------

    // A field that the chosen process greys out or hides, whatever it holds
    // (left over from another process), changes no result: two runs that differ
    // only in it show the same pages and raise the same messages.
    void hiddenInputChangesNoResult_data()
    {
        QTest::addColumn<int>("airSide");
        QTest::addColumn<int>("tubeSide");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("condenser: inlet quality") << 1 << 2 << "InletQuality" << "0" << "25";
        QTest::newRow("condenser: steam pressure") << 1 << 2 << "PSteam" << "1300000" << "200000";
        QTest::newRow("condenser: steam temperature") << 1 << 2 << "TSteam" << "100" << "200";
        QTest::newRow("condenser: water temperature") << 1 << 2 << "TWater" << "30" << "90";
        QTest::newRow("condenser: microfins of a smooth tube") << 1 << 2 << "MicrofinNo" << "60" << "30";
        QTest::newRow("condenser: louver pitch of a wavy fin") << 1 << 2 << "LouverPitch" << "2" << "3";
        QTest::newRow("condenser: circuits, circuiting not user defined") << 1 << 2 << "UserCircuting" << "1"
                                                                          << "3";
        QTest::newRow("steam: inlet quality") << 1 << 1 << "InletQuality" << "0" << "25";
        QTest::newRow("steam: refrigerant temperature") << 1 << 1 << "TRefrigerant" << "30" << "60";
        QTest::newRow("steam: refrigerant pressure") << 1 << 1 << "PRefrigerant" << "1100000" << "1500000";
        QTest::newRow("hot water: inlet quality") << 1 << 0 << "InletQuality" << "0" << "25";
        QTest::newRow("hot water: steam pressure") << 1 << 0 << "PSteam" << "1300000" << "200000";
        QTest::newRow("hot water: refrigerant pressure") << 1 << 0 << "PRefrigerant" << "1100000" << "1500000";
        QTest::newRow("chilled water: inlet quality") << 0 << 0 << "InletQuality" << "0" << "25";
        QTest::newRow("DX evaporator: inlet temperature") << 0 << 1 << "TRefrigerant" << "5" << "15";
        QTest::newRow("DX evaporator: steam pressure") << 0 << 1 << "PSteam" << "1300000" << "200000";
    }

    void hiddenInputChangesNoResult()
    {
        QFETCH(int, airSide);
        QFETCH(int, tubeSide);
        QFETCH(QString, field);
        QFETCH(QString, first);
        QFETCH(QString, second);
        SetProcess(*Form, airSide, tubeSide);
        const bool cooling = airSide == 0;
        Type(Form->TWater, cooling ? "7" : "80");
        Type(Form->WaterFlowRate, cooling ? "1" : "0.5");
        Type(Form->SteamFlowRate, "0.05");
        if (cooling && tubeSide == 1) {
            // R-410a evaporating at 1 MPa, 20 % vapour at the inlet, in six circuits.
            SetComboIndex(Form->Refrigerant, 3);
            Type(Form->PRefrigerant, "1000000");
            Type(Form->RefrigerantFlowRate, "0.08");
            Type(Form->InletQuality, "20");
            SetComboIndex(Form->Circuting, 5);
        }
        auto* hidden = Form->findChild<QLineEdit*>(field);
        QVERIFY(hidden);

        // Each run from the same records: nothing of the one before carries over.
        QList<QMap<QString, QString>> pages;
        QList<QList<QStringList>> dialogs;
        for (const QString& value : {first, second}) {
            ClearCalcRecords();
            Dialogs.clear();
            Type(hidden, value.toUtf8().constData());
            Run();
            QCOMPARE(Messages, QStringList());
            QCOMPARE(Form->FResultsValid, uint8_t(1));
            QMap<QString, QString> page;
            for (QLineEdit* box : Form->findChildren<QLineEdit*>())
                if (box->objectName().startsWith('r') && box->isReadOnly())
                    page[box->objectName()] = box->text();
            pages << page;
            dialogs << Dialogs;
        }
        QCOMPARE(pages[1], pages[0]);
        QCOMPARE(dialogs[1], dialogs[0]);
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

    // Warnings 103 and 104 keep their first sentence and go on with what the
    // rated coil shows, with its value: a mass flux outside 30..600 kg/(m2 s)
    // (refused before any pass), a condenser whose refrigerant leaves still
    // two-phase or subcools over more than a third of its circuits, an evaporator
    // whose refrigerant leaves wet or superheated too far. No results either way.
    void refrigerantFlowWarningsNameTheirCause_data()
    {
        QTest::addColumn<int>("airSide");
        QTest::addColumn<int>("refrigerant");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("inlet");
        QTest::addColumn<QString>("dryBulb");
        QTest::addColumn<QString>("wetBulb");
        QTest::addColumn<int>("circuiting");
        QTest::addColumn<QString>("flow");
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<int>("cause");
        // Refrigerants: 0 R-22, 2 R-134a, 3 R-410a; circuiting 2 "Full", 5 "Half".
        QTest::newRow("mass flux above 600") << 1 << 2 << "1100000" << "30" << "25" << "17" << 2 << "1" << -3 << 0;
        QTest::newRow("mass flux below 30") << 1 << 2 << "1100000" << "30" << "25" << "17" << 2 << "0.02" << -4 << 0;
        QTest::newRow("condenser leaves two-phase")
            << 1 << 0 << "1700000" << "60" << "35" << "20" << 2 << "0.05" << -3 << 1;
        QTest::newRow("condenser vapour takes the whole circuit")
            << 1 << 2 << "1100000" << "150" << "25" << "17" << 2 << "0.4" << -3 << 5;
        QTest::newRow("condenser subcools over half its circuits")
            << 1 << 2 << "1100000" << "60" << "5" << "3" << 5 << "0.06" << -4 << 2;
        QTest::newRow("evaporator leaves wet") << 0 << 3 << "1000000" << "5" << "25" << "17" << 5 << "0.14" << -3 << 3;
        QTest::newRow("evaporator superheats too far")
            << 0 << 3 << "1000000" << "5" << "25" << "17" << 5 << "0.04" << -4 << 4;
    }

    void refrigerantFlowWarningsNameTheirCause()
    {
        QFETCH(int, airSide);
        QFETCH(int, refrigerant);
        QFETCH(QString, pressure);
        QFETCH(QString, inlet);
        QFETCH(QString, dryBulb);
        QFETCH(QString, wetBulb);
        QFETCH(int, circuiting);
        QFETCH(QString, flow);
        QFETCH(int, errorCode);
        QFETCH(int, cause);
        SetProcess(*Form, airSide, airSide == 0 ? 1 : 2);
        SetComboIndex(Form->Refrigerant, refrigerant);
        Type(Form->PRefrigerant, pressure.toUtf8().constData());
        Type(Form->TRefrigerant, inlet.toUtf8().constData());
        Type(Form->TDryAir, dryBulb.toUtf8().constData());
        Type(Form->TWetAir, wetBulb.toUtf8().constData());
        Type(Form->InletQuality, airSide == 0 ? "20" : "0");
        SetComboIndex(Form->Circuting, circuiting);
        Type(Form->RefrigerantFlowRate, flow.toUtf8().constData());
        Run();
        QCOMPARE(ErrorCode, errorCode);

        const TFluidRec& f = FluidRec;
        const TCoilRec& c = CoilRec;
        const bool high = errorCode == -3;
        QString text = high ? "[WARNING 103] The Refrigerant mass flow rate is very high. "
                            : "[WARNING 104] The Refrigerant mass flow rate is very low. ";
        switch (cause) {
        case 0:
            QVERIFY(high ? f.MassFlux > 600 : f.MassFlux < 30);
            text += "Its mass flux in the tubes is " + Text(f.MassFlux) + " kg/(m² s), "
                  + (high ? "above" : "below")
                  + " the range of 30 to 600 kg/(m² s) that the tube-side model covers; in the circuits of this "
                    "coil that is a refrigerant flow rate of "
                  + Text(30 * c.FlowArea) + " to " + Text(600 * c.FlowArea) + " Kg/s.";
            break;
        case 1:
            QVERIFY(f.OutletQuality > 0.2 && f.OutletQuality < 1);
            text += "The refrigerant leaves the coil still two-phase, at a quality of " + Text(100 * f.OutletQuality)
                  + " % (at most 20 % is expected): the coil is too small to condense this flow.";
            break;
        case 5:
            QCOMPARE(c.TwoPhaseLength, 0.0);
            text += "The refrigerant vapour needs the whole circuit to cool down to its saturation temperature and "
                    "leaves the coil without condensing (quality 100 %): the coil is too small to condense this "
                    "flow.";
            break;
        case 2: {
            const double subcool = c.SubcoolLength / c.Circuits;
            QVERIFY(subcool > c.CircuitLength / 3);
            text += "The subcooled liquid takes " + Text(100 * subcool / c.CircuitLength) + " % of each circuit ("
                  + Text(subcool) + " m of " + Text(c.CircuitLength)
                  + " m; at most a third is expected): the coil is too large for this flow.";
            break;
        }
        case 3:
            QVERIFY(f.OutletQuality < 0.9);
            text += "The refrigerant leaves the coil not fully evaporated, at a quality of "
                  + Text(100 * f.OutletQuality) + " % (at least 90 % is expected): the coil is too small to "
                                                   "evaporate this flow.";
            break;
        default: {
            // At most 20 K above saturation and no nearer the entering air than a
            // quarter of the way from saturation.
            const double highest = std::min(f.SatTemp + 20, 25 - 0.25 * (25 - f.SatTemp));
            QVERIFY(f.OutletTemp > highest);
            text += "The refrigerant vapour leaves the coil at " + Text(f.OutletTemp) + " °C, above the "
                  + Text(highest) + " °C up to which it is expected (saturation at " + Text(f.SatTemp)
                  + " °C, entering air at 25 °C): the coil is too large for this flow.";
            break;
        }
        }
        QCOMPARE(Dialogs, (QList<QStringList>{QStringList{text, " "}}));
        QCOMPARE(QRNotes.Lines(), (QStringList{text, " "}));
        VerifyNoResults();
        QCOMPARE(Form->FState, uint8_t(1));
    }

    // A steam coil's warnings 103 and 104 keep their numbers, first sentence and
    // cause but speak of the steam and its condensate: steam at 2 bar, about
    // 10 K above saturation, too little of it for four rows of full circuits
    // (the condensate subcools over two thirds of each circuit), or too much of
    // it for double circuits (it leaves still two-phase).
    void steamFlowWarningsSpeakOfTheSteam_data()
    {
        QTest::addColumn<QString>("flow");
        QTest::addColumn<int>("circuiting");
        QTest::addColumn<int>("errorCode");
        QTest::newRow("condensate subcools too far") << "0.01" << 2 << -4;
        QTest::newRow("steam leaves two-phase") << "0.1" << 0 << -3;
    }

    void steamFlowWarningsSpeakOfTheSteam()
    {
        QFETCH(QString, flow);
        QFETCH(int, circuiting);
        QFETCH(int, errorCode);
        SetProcess(*Form, 1, 1);
        Type(Form->PSteam, "200000");
        Type(Form->TSteam, "130");
        Type(Form->SteamFlowRate, flow.toUtf8().constData());
        SetComboIndex(Form->Circuting, circuiting);
        Run();
        QCOMPARE(ErrorCode, errorCode);

        const TFluidRec& f = FluidRec;
        const TCoilRec& c = CoilRec;
        QString text;
        if (errorCode == -4) {
            const double subcool = c.SubcoolLength / c.Circuits;
            QVERIFY(subcool > c.CircuitLength / 3);
            text = "[WARNING 104] The Steam mass flow rate is very low. The subcooled condensate takes "
                 + Text(100 * subcool / c.CircuitLength) + " % of each circuit (" + Text(subcool) + " m of "
                 + Text(c.CircuitLength) + " m; at most a third is expected): the coil is too large for this flow.";
        } else {
            QVERIFY(f.OutletQuality > 0.2 && f.OutletQuality < 1);
            text = "[WARNING 103] The Steam mass flow rate is very high. The steam leaves the coil still two-phase, "
                   "at a quality of "
                 + Text(100 * f.OutletQuality)
                 + " % (at most 20 % is expected): the coil is too small to condense this flow.";
        }
        QCOMPARE(Dialogs, (QList<QStringList>{QStringList{text, " "}}));
        QCOMPARE(QRNotes.Lines(), (QStringList{text, " "}));
        VerifyNoResults();
    }

    // A condensing fluid typed in below its saturation temperature at the inlet
    // pressure is rated as saturated vapour, and the run says so (warning 109,
    // the results shown); typed in above it, or at it, nothing is said.
    void condensingInletBelowSaturation_data()
    {
        QTest::addColumn<int>("tubeSide");
        QTest::addColumn<QString>("inlet");
        QTest::addColumn<bool>("warned");
        QTest::newRow("refrigerant 30 degC at 1.1 MPa") << 2 << "30" << true;
        QTest::newRow("refrigerant 60 degC at 1.1 MPa") << 2 << "60" << false;
        QTest::newRow("steam 150 degC at 1.3 MPa") << 1 << "150" << true;
        QTest::newRow("steam 200 degC at 1.3 MPa") << 1 << "200" << false;
    }

    void condensingInletBelowSaturation()
    {
        QFETCH(int, tubeSide);
        QFETCH(QString, inlet);
        QFETCH(bool, warned);
        const bool steam = tubeSide == 1;
        SetProcess(*Form, 1, tubeSide);
        Type(steam ? Form->TSteam : Form->TRefrigerant, inlet.toUtf8().constData());
        Type(Form->SteamFlowRate, "0.05");
        Type(Form->RefrigerantFlowRate, "0.06");
        Run();
        const QStringList notes =
            warned ? BelowSaturation(steam ? "steam" : "refrigerant", inlet.toUtf8().constData(),
                                     steam ? "1300000" : "1100000")
                   : QStringList();
        VerifyResultsShown(notes);
        // Rated from the saturated vapour: its temperature is the inlet shown.
        QVERIFY(FluidRec.DewTemp > 40);
        QCOMPARE(FluidRec.InletTemp, warned ? FluidRec.DewTemp : inlet.toDouble());
        QVERIFY(Shown("rTFluid").startsWith(Text(FluidRec.InletTemp) + "/"));

        if (warned) {
            // The values go through the output units.
            ApplyEnglishUnits();
            Dialogs.clear();
            Form->UpdateUnitLabels();
            const double typed = inlet.toDouble();
            const QString dew = Text(FluidRec.DewTemp * 1.8 + 32) + " °F";
            const QString expected =
                QString("[WARNING 109] The entering %1 temperature, %2 °F, is below its saturation temperature at "
                        "the inlet pressure of %3 %4, %5: the coil is rated with saturated vapour entering at %5. "
                        "Please check the inlet temperature and pressure.")
                    .arg(steam ? "steam" : "refrigerant", Text(typed * 1.8 + 32),
                         Text(OutValue(FluidRec.InletPressure, ufPressure)), OutUnitName(ufPressure), dew);
            const QString shown = InletBelowSaturationWarning(0, typed);
            ApplySIUnits();
            QCOMPARE(shown, expected);
            QVERIFY(expected.contains("Psi"));
        }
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
    // pressure: error 413 naming both, in the dialog and the notes, no results.
    void evaporatorDropBeyondTheInletPressureGives413()
    {
        TypeOverdrawnEvaporator();
        Run();
        const TFluidRec& f = FluidRec;
        QVERIFY(EvaporatorDrop.Overdrawn);
        QCOMPARE(ErrorCode, NoError);
        QVERIFY(f.PressureDrop > 1.1 * 350000);
        const QStringList expected = {
            "[ERROR 413] The refrigerant pressure drop in the evaporator tubes (" + Text(f.PressureDrop)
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
                          + Text(fall / 0.5555555555555556) + " °F."
                    : "[WARNING 108] The refrigerant pressure drop in the evaporator tubes (" + Text(f.PressureDrop)
                          + " Pa) lowers the saturation temperature of the refrigerant along the circuit by "
                          + Text(fall) + " °C.";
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

    // A condenser whose pressure drop takes its condensing temperature below the
    // entering air: error 415 naming the drop and the temperatures, no results.
    // Before, the rating was withheld with 103 alone and reported the fluid leaving
    // two-phase colder than the air that entered.
    void condenserDropBelowTheAirGives415()
    {
        TypeLongR134aCondenser("40", "32", "0.14");
        Run();
        const TFluidRec& f = FluidRec;
        QVERIFY(CondenserDrop.BelowAir);
        QCOMPARE(CondenserDrop.SatTempIn, RefTsat(f, 1100000));
        QCOMPARE(CondenserDrop.SatTempOut, RefTsat(f, f.InletPressure - f.PressureDrop));
        QVERIFY(CondenserDrop.SatTempOut < 40 && CondenserDrop.SatTempIn > 40);
        QVERIFY(f.OutletTemp >= 40);
        const QString expected = "[ERROR 415] The pressure drop of the R-134a in the tubes (" + Text(f.PressureDrop)
                               + " Pa) lowers its condensing temperature from " + Text(CondenserDrop.SatTempIn)
                               + " °C at the inlet to " + Text(CondenserDrop.SatTempOut)
                               + " °C at the outlet, not above the entering air (40 °C), so the fluid can not give "
                                 "up its heat to the air. Please reduce the flow rate or choose a circuiting with "
                                 "more circuits.";
        QCOMPARE(Dialogs.size(), 1);
        QVERIFY2(Dialogs[0].contains(expected), qPrintable(Dialogs[0].join('|')));
        QCOMPARE(QRNotes.Lines(), Dialogs[0]);
        QCOMPARE(Messages, QStringList());
        VerifyNoResults();
    }

    // A drop that lowers the condensing temperature by more than 1 K and by more
    // than 5 % of what drives the coil (its condensing temperature at the inlet
    // over the entering air): warning 110 with the fall and both temperatures,
    // and the results are shown after it. A steam coil at 2 bar, driven by about
    // 95 K, loses a little more than 1 K: too little to speak of.
    void condenserDropThatMattersGives110_data()
    {
        QTest::addColumn<int>("coil");
        QTest::addColumn<QString>("fluid");
        QTest::addColumn<double>("air");
        QTest::addColumn<bool>("warned");
        // coil: 0 the long R-134a condenser, 1 a steam coil, 2 an R-22 condenser.
        QTest::newRow("R-134a at 1.1 MPa over 25 degC air") << 0 << "R-134a" << 25.0 << true;
        QTest::newRow("steam at 2 bar over 25 degC air, 1.2 % of the difference")
            << 1 << "Steam" << 25.0 << false;
        QTest::newRow("R-22 at 1.7 MPa over 20 degC air, 5.3 % of the difference")
            << 2 << "R-22" << 20.0 << true;
    }

    void condenserDropThatMattersGives110()
    {
        QFETCH(int, coil);
        QFETCH(QString, fluid);
        QFETCH(double, air);
        QFETCH(bool, warned);
        if (coil == 0) {
            TypeLongR134aCondenser("25", "17", "0.1");
        } else if (coil == 1) {
            // The new project's coil in half circuits, steam 5 K above saturation.
            SetProcess(*Form, 1, 1);
            Type(Form->PSteam, "200000");
            Type(Form->TSteam, "125");
            Type(Form->SteamFlowRate, "0.04");
            SetComboIndex(Form->Circuting, 5);
        } else {
            // The new project's coil in two circuits of its own, R-22 vapour at 70 degC.
            SetProcess(*Form, 1, 2);
            SetComboIndex(Form->Refrigerant, 0);
            Type(Form->PRefrigerant, "1700000");
            Type(Form->TRefrigerant, "70");
            Type(Form->TDryAir, "20");
            Type(Form->TWetAir, "12");
            SetComboIndex(Form->Circuting, 8);
            Type(Form->UserCircuting, "2");
            Type(Form->RefrigerantFlowRate, "0.11");
        }
        Run();
        const TFluidRec& f = FluidRec;
        const double in = RefTsat(f, f.InletPressure);
        const double out = RefTsat(f, f.InletPressure - f.PressureDrop);
        QVERIFY(!CondenserDrop.BelowAir);
        QCOMPARE(CondenserDrop.SatTempIn, in);
        QCOMPARE(CondenserDrop.SatTempFall, in - out);
        // More than 1 K each time; the share of the difference decides.
        QVERIFY2(in - out > 1 && in - out < 3, qPrintable(Text(in - out)));
        QCOMPARE(in - out > 0.05 * (in - air), warned);
        QCOMPARE(CondenserDrop.FallMatters, warned);
        QCOMPARE(ErrorCode, NoError);
        const QString text = "[WARNING 110] The pressure drop of the " + fluid + " in the tubes ("
                           + Text(f.PressureDrop) + " Pa) lowers its condensing temperature along the circuit by "
                           + Text(in - out) + " °C, from " + Text(in) + " °C to " + Text(out) + " °C.";
        VerifyResultsShown(warned ? QStringList{text, " "} : QStringList());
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
        VerifyResultsShown(DefaultCondenserNotes());
    }

    // A condenser whose iteration keeps swinging: warning 102 in the dialog and
    // the notes, no results. (The steam coil that showed it before settles now, and
    // so does this condenser with its vapour entering at 61.8 degC and 0.2945 kg/s
    // since the vapour's heat follows its reference equation of state.)
    void unconvergedRatingGives102()
    {
        SetProcess(*Form, 1, 2);
        SetComboIndex(Form->Refrigerant, 0);
        Type(Form->PRefrigerant, "1352191");
        Type(Form->TRefrigerant, "70");
        Type(Form->InletQuality, "0");
        Type(Form->AirFlowRate, "7899");
        Type(Form->LCoil, "2.029");
        Type(Form->TubeInFace, "12");
        SetComboIndex(Form->RowNumber, 2);
        SetComboIndex(Form->Circuting, 5);
        Type(Form->TDryAir, "32.64");
        Type(Form->TWetAir, "25.64");
        Type(Form->RefrigerantFlowRate, "0.2425");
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
        QTest::newRow("413") << 3;
    }

    void runWithoutResultsWithdrawsTheEarlierOnes()
    {
        QFETCH(int, spoil);
        Run();
        VerifyResultsShown(DefaultCondenserNotes());
        Dialogs.clear();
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
