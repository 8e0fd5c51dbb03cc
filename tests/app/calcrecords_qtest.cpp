// Copying the main window's inputs into the calculation records: every field,
// its unit conversion and the choices that decide which control is read.
#include "rating_inputs.h"

#include "prop.h"
#include "psycalc.h"

#include <QTest>
#include <cmath>
#include <memory>

using namespace rating;

namespace {
// Converts the degree values typed for the microfin angles into the radians the record is expected
// to hold, e.g. 18 degrees gives 18 * Pi / 180.
constexpr double Pi = 3.141592653589793;

// A value that no input gives: a field holding it afterwards was not written.
constexpr double Untouched = -7777;

// Relative tolerance whose scale never drops below 1, so it acts as an absolute 1e-12 for expected
// values under 1 in magnitude: 0.0254 must match within 1e-12, while 1100000 may differ by up to
// 1.1e-6.
bool Near(double actual, double expected, double rel = 1e-12)
{
    return std::fabs(actual - expected) <= rel * std::max(1.0, std::fabs(expected));
}
} // namespace

// Each argument is evaluated once into a local, so expressions with side effects are safe to pass;
// the failure text shows the actual expression as written and both values to 17 significant
// digits; the do-while(false) wrapper makes the macro a single statement that takes a trailing
// semicolon.
#define QCOMPARE_NEAR(actual, expected)                                                                     \
    do {                                                                                                    \
        const double actual_ = (actual), expected_ = (expected);                                            \
        QVERIFY2(Near(actual_, expected_),                                                                  \
                 qPrintable(QString("%1 = %2, expected %3")                                                 \
                                .arg(#actual, QString::number(actual_, 'g', 17),                            \
                                     QString::number(expected_, 'g', 17))));                                \
    } while (false)

// One main window is built once and shared by every test function; init() puts its inputs back to
// the default project before each one, so tests may change controls freely.
class CalcRecordsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TMainForm> Form;
    // Text of every message dialog the handler intercepted since the last init(), letting a test
    // check that the copy showed nothing.
    QStringList Messages;

private slots:
    // SI units are applied before the form exists; the handler replaces each message dialog with a
    // record of its text and an immediate Ok, so no modal box can block the run.
    void initTestCase()
    {
        ApplySIUnits();
        Form = std::make_unique<TMainForm>();
        SetMessageDlgHandler([this](const QString& text, TMsgDlgType, QMessageBox::StandardButtons) {
            Messages << text;
            return QMessageBox::Ok;
        });
    }

    // The handler goes before the form is destroyed, and the global project mode, which several
    // tests change, is returned to rating mode for whatever runs after this class.
    void cleanupTestCase()
    {
        SetMessageDlgHandler({});
        Form.reset();
        ProjectRec.ProjectMode = 0;
    }

    // Runs before every test: units, records, altitude and messages are reset first, and the
    // default project is typed last, so its numbers are entered under SI units into a window in
    // state 1.
    void init()
    {
        ApplySIUnits();
        ClearCalcRecords();
        SetAltitude(0);
        Messages.clear();
        Form->FState = 1;
        TypeDefaultProject(*Form);
    }

    // Louver pitch and slit length start at Untouched so the checks below can prove the default
    // fin type writes neither.
    void defaultCondenser()
    {
        CoilRec.LouverPitch = Untouched;
        CoilRec.SlitLength = Untouched;
        Form->FormToCalcRecords();

        QCOMPARE(FluidRec.FluidIndex, 6); // R-134a
        QCOMPARE_NEAR(FluidRec.InletTemp, 30);
        QCOMPARE_NEAR(FluidRec.MassFlow, 0.1);
        QCOMPARE(FluidRec.InletQuality, 0.0);
        QCOMPARE_NEAR(FluidRec.InletPressure, 1100000);
        // The typed air flow of 3000 times the factor this test expects for the SI flow unit.
        QCOMPARE_NEAR(AirRec.VolumeFlowCfm, 3000 * 0.58857459);
        QCOMPARE_NEAR(AirRec.InletDryBulb, 25);
        QCOMPARE_NEAR(AirRec.InletWetBulb, 17);
        QCOMPARE(AirRec.Altitude, 0.0);
        QCOMPARE(CoilRec.Rows, 4.0);
        QCOMPARE_NEAR(CoilRec.TubeLength, 1);
        QCOMPARE_NEAR(CoilRec.TransPitch, 0.0254);
        QCOMPARE_NEAR(CoilRec.LongPitch, 0.022);
        QCOMPARE(CoilRec.Arrangement, 1.0);
        // The default is typed per metre: 551 fins/m times 0.0254 m/in gives about 14 fins per
        // inch.
        QCOMPARE_NEAR(CoilRec.FinsPerInch, 551 * 0.0254);
        // "Before Expansion": the typed tube grows, its wall thins.
        QCOMPARE_NEAR(CoilRec.TubeOD, 1.0568 * std::pow(12.7, 0.996354) / 1000);
        // The typed 0.508 mm wall thins by the factor 0.95 and is stored in metres.
        QCOMPARE_NEAR(CoilRec.TubeThk, 0.95 * 0.508 / 1000);
        QCOMPARE(CoilRec.FinType, 2.0);
        QCOMPARE(CoilRec.TubesInFace, 12.0);
        QCOMPARE_NEAR(CoilRec.InletHeaderDia, 0.075);
        QCOMPARE_NEAR(CoilRec.OutletHeaderDia, 0.075);
        // Default circuiting gives one face tube per circuit.
        QCOMPARE(CoilRec.FaceTubesPerCircuit, 1.0);
        QCOMPARE_NEAR(CoilRec.FinThk, 0.0001143);
        QCOMPARE(CoilRec.FinMaterial, uint16_t(1));
        QCOMPARE(CoilRec.InsideTech, 0);
        QCOMPARE(CoilRec.TubeMaterial, uint16_t(2));
        // Microfin data are copied for a smooth tube too.
        QCOMPARE(CoilRec.MicrofinNo, 60.0);
        QCOMPARE_NEAR(CoilRec.MicrofinHeight, 0.0002);
        QCOMPARE_NEAR(CoilRec.MicrofinTwistAngle, 18 * Pi / 180);
        QCOMPARE_NEAR(CoilRec.MicrofinAngle, 40 * Pi / 180);
        QCOMPARE(CoilRec.MicrofinTipWidth, 0.0);
        QCOMPARE_NEAR(CoilRec.WaveLength, 0.005);
        QCOMPARE_NEAR(CoilRec.WaveHeight, 0.001);
        // Only the dimensions of the fin type are written.
        QCOMPARE(CoilRec.LouverPitch, Untouched);
        QCOMPARE(CoilRec.SlitLength, Untouched);
        // Neither the status nor the window's state changes.
        QCOMPARE(ErrorCode, NoError);
        QCOMPARE(Form->FState, uint8_t(1));
        // A successful copy shows no dialog.
        QVERIFY(Messages.isEmpty());
    }

    // The tube-side process decides which group of controls is read, and the
    // fluid kind whether a pressure is.
    void fluidByProcess_data()
    {
        QTest::addColumn<int>("airSide");
        QTest::addColumn<int>("tubeSide");
        QTest::addColumn<int>("fluidIndex");
        QTest::addColumn<double>("inletTemp");
        QTest::addColumn<double>("massFlow");
        // A pressure of Untouched in a row means the copy must not write the pressure at all.
        QTest::addColumn<double>("pressure");
        // TWater 7, TSteam 110, TRefrigerant 3; flows 1.5, 0.25, 0.08; PSteam 200000,
        // PRefrigerant 900000; refrigerant R-410a. An evaporator's inlet
        // temperature is the bubble point of its pressure, whatever was typed.
        TFluidRec r410a{};
        // RefTbubble is only given the fluid index here; the braces zero every other field of the
        // record.
        r410a.FluidIndex = 7;
        // Air side 0 with tube side 0 reads the water controls, fluid 1, and leaves the pressure
        // alone.
        QTest::newRow("chilled water") << 0 << 0 << 1 << 7.0 << 1.5 << Untouched;
        // The typed 3 degrees of the refrigerant box is replaced by the bubble point at 900000 Pa.
        QTest::newRow("DX evaporator") << 0 << 1 << 7 << RefTbubble(r410a, 900000) << 0.08 << 900000.0;
        QTest::newRow("hot water") << 1 << 0 << 1 << 7.0 << 1.5 << Untouched;
        // Tube side 1 on air side 1 reads the steam group: fluid 3 with its own temperature, flow
        // and pressure.
        QTest::newRow("steam") << 1 << 1 << 3 << 110.0 << 0.25 << 200000.0;
        // As a condenser the refrigerant keeps its typed inlet temperature of 3.
        QTest::newRow("condenser") << 1 << 2 << 7 << 3.0 << 0.08 << 900000.0;
    }

    // Every group of controls is filled with distinct values, so each expected number also shows
    // which group the copy read.
    void fluidByProcess()
    {
        QFETCH(int, airSide);
        QFETCH(int, tubeSide);
        QFETCH(int, fluidIndex);
        QFETCH(double, inletTemp);
        QFETCH(double, massFlow);
        QFETCH(double, pressure);
        SetProcess(*Form, airSide, tubeSide);
        Type(Form->TWater, "7");
        Type(Form->WaterFlowRate, "1.5");
        Type(Form->TSteam, "110");
        Type(Form->SteamFlowRate, "0.25");
        Type(Form->PSteam, "200000");
        Type(Form->TRefrigerant, "3");
        Type(Form->RefrigerantFlowRate, "0.08");
        Type(Form->PRefrigerant, "900000");
        // The quality is typed in percent; 20 is expected as the fraction 0.2.
        Type(Form->InletQuality, "20");
        // Refrigerant list position 3 gives fluid index 7, the R-410a of the expected rows.
        SetComboIndex(Form->Refrigerant, 3);
        // Reset so the water rows can show that no pressure was written.
        FluidRec.InletPressure = Untouched;

        Form->FormToCalcRecords();
        QCOMPARE(FluidRec.FluidIndex, fluidIndex);
        QCOMPARE_NEAR(FluidRec.InletTemp, inletTemp);
        QCOMPARE_NEAR(FluidRec.MassFlow, massFlow);
        QCOMPARE_NEAR(FluidRec.InletPressure, pressure);
        // The inlet quality feeds the DX evaporator alone; every other process
        // greys the field out and takes no liquid share at the inlet.
        QCOMPARE_NEAR(FluidRec.InletQuality, airSide == 0 && tubeSide == 1 ? 0.2 : 0.0);
    }

    // With no tube-side process selected the copy skips every fluid field but still copies the air
    // side.
    void noTubeSideChoiceLeavesTheFluid()
    {
        // Setting the list to its own items clears the selection, leaving index -1.
        Form->TubeSideProcess->SetItems(Form->TubeSideProcess->Items()); // no choice left
        QCOMPARE(Form->TubeSideProcess->ItemIndex(), -1);
        FluidRec.FluidIndex = 2;
        FluidRec.InletTemp = Untouched;
        FluidRec.MassFlow = Untouched;
        Form->FormToCalcRecords();
        QCOMPARE(FluidRec.FluidIndex, 2);
        QCOMPARE(FluidRec.InletTemp, Untouched);
        QCOMPARE(FluidRec.MassFlow, Untouched);
        // The default project's dry bulb still arrives, so the copy did run.
        QCOMPARE_NEAR(AirRec.InletDryBulb, 25);
    }

    void tubeSizes_data()
    {
        // Position 0 reads the typed size as before expansion and applies the growth formula;
        // position 1 takes it as it stands.
        QTest::addColumn<int>("expansion");
        QTest::addColumn<int>("inchUnits"); // tube diameter and thickness in inches
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<double>("outsideMm");
        QTest::addColumn<double>("wallMm");
        // 0.4826 mm is the typed 0.508 mm wall times 0.95.
        QTest::newRow("before expansion") << 0 << 0 << "9.525" << "0.508"
                                          << 1.0568 * std::pow(9.525, 0.996354) << 0.4826;
        QTest::newRow("after expansion") << 1 << 0 << "9.525" << "0.508" << 9.525 << 0.508;
        // The expansion formula takes the diameter in millimetres.
        QTest::newRow("before expansion, inches") << 0 << 1 << "0.375" << "0.02"
                                                  << 1.0568 * std::pow(9.525, 0.996354) << 0.95 * 0.508;
        QTest::newRow("after expansion, inches") << 1 << 1 << "0.5" << "0.02" << 12.7 << 0.508;
    }

    void tubeSizes()
    {
        QFETCH(int, expansion);
        QFETCH(int, inchUnits);
        QFETCH(QString, diameter);
        QFETCH(QString, wall);
        QFETCH(double, outsideMm);
        QFETCH(double, wallMm);
        // Units take effect only through the dialog's OK handler; index 1 selects inches for both
        // the diameter and the wall.
        UnitsDlg->InList(uqTubeDia)->setCurrentIndex(inchUnits);
        UnitsDlg->InList(uqTubeThk)->setCurrentIndex(inchUnits);
        UnitsDlg->OKBtnClick();
        SetComboIndex(Form->TubeExpansion, expansion);
        Form->TubeDia->setEditText(diameter);
        Form->TubeThk->setEditText(wall);
        Form->FormToCalcRecords();
        QCOMPARE_NEAR(CoilRec.TubeOD, outsideMm / 1000);
        QCOMPARE_NEAR(CoilRec.TubeThk, wallMm / 1000);
    }

    // Unit position 1 is fins per inch, stored as typed; position 0 is fins per metre, e.g. 551 *
    // 0.0254 = 13.9954.
    void finsPerInchFromEitherUnit_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("finsPerInch");
        QTest::newRow("fin per inch") << 1 << "14" << 14.0;
        QTest::newRow("fin per m") << 0 << "551" << 13.9954;
    }

    void finsPerInchFromEitherUnit()
    {
        QFETCH(int, unit);
        QFETCH(QString, typed);
        QFETCH(double, finsPerInch);
        UnitsDlg->InList(uqFinPer)->setCurrentIndex(unit);
        UnitsDlg->OKBtnClick();
        Form->FinPerInch->setEditText(typed);
        Form->FormToCalcRecords();
        QCOMPARE_NEAR(CoilRec.FinsPerInch, finsPerInch);
    }

    // "User Defined" circuiting divides the tubes in face just copied by the
    // user's number of circuits; the other choices give their fixed ratio.
    void circuiting_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("choice");
        QTest::addColumn<double>("tubesInFace");
        QTest::addColumn<double>("perCircuit");
        // With 12 tubes in face the fixed choices give 0.5, 1.5 and 4 tubes per circuit; user
        // defined divides by the typed 3 circuits, 12 / 3 = 4.
        QTest::newRow("double") << 0 << 0 << 12.0 << 0.5;
        QTest::newRow("two thirds") << 0 << 4 << 12.0 << 1.5;
        QTest::newRow("quarter") << 0 << 7 << 12.0 << 4.0;
        QTest::newRow("user defined") << 0 << 8 << 12.0 << 4.0;
        // In design mode the design page's 18 tubes are copied and divided by 3, giving 6.
        QTest::newRow("user defined, design") << 1 << 8 << 18.0 << 6.0;
    }

    void circuiting()
    {
        QFETCH(int, mode);
        QFETCH(int, choice);
        QFETCH(double, tubesInFace);
        QFETCH(double, perCircuit);
        ProjectRec.ProjectMode = static_cast<uint8_t>(mode);
        Type(Form->TubeInFace, "12");
        Type(Form->DesTubeInFace, "18");
        Type(Form->UserCircuting, "3");
        SetComboIndex(Form->Circuting, choice);
        Form->FormToCalcRecords();
        // The global mode is restored before any comparison, since a failing QCOMPARE returns at
        // once and would otherwise leave design mode set for later tests.
        ProjectRec.ProjectMode = 0;
        QCOMPARE(CoilRec.TubesInFace, tubesInFace);
        QCOMPARE_NEAR(CoilRec.FaceTubesPerCircuit, perCircuit);
    }

    // The fin dimensions written are those of the fin type code in the record:
    // from the rating page's choice, or as a design case's caller set it.
    void finDimensionsByCode_data()
    {
        QTest::addColumn<int>("state");
        // FinType positions 0 to 4 map to codes 1, 2, 4, 6 and 7 when the rating page is copied in
        // state 1.
        QTest::addColumn<int>("choice");   // FinType position (rating copy)
        QTest::addColumn<double>("preset"); // FinType code set by the caller
        QTest::addColumn<double>("code");
        QTest::addColumn<QList<double>>("expected"); // wave length, wave height, louver height,
                                                     // louver pitch, louver angle, slit no, height,
                                                     // width, length
        const double u = Untouched;
        // A plain fin writes none of the nine dimensions.
        QTest::newRow("plain") << 1 << 0 << 0.0 << 1.0 << QList<double>{u, u, u, u, u, u, u, u, u};
        // Lengths typed in millimetres arrive in metres, e.g. 5.1 becomes 0.0051; slit counts and
        // the louver angle are stored as typed.
        QTest::newRow("herringbone wavy") << 1 << 1 << 0.0 << 2.0
                                          << QList<double>{0.0051, 0.0011, u, u, u, u, u, u, u};
        QTest::newRow("louver") << 1 << 2 << 0.0 << 4.0 << QList<double>{u, u, 0.0013, 0.0023, u, u, u, u, u};
        QTest::newRow("slit") << 1 << 3 << 0.0 << 6.0
                              << QList<double>{u, u, u, u, u, 3, 0.0014, 0.0024, 0.0104};
        QTest::newRow("super slit") << 1 << 4 << 0.0 << 7.0
                                    << QList<double>{u, u, u, u, u, 5, 0.0015, 0.0025, 0.0105};
        // While a design case is copied the code comes from the caller.
        QTest::newRow("smooth wavy, design case") << 2 << 1 << 3.0 << 3.0
                                                  << QList<double>{0.0052, 0.0012, u, u, u, u, u, u, u};
        QTest::newRow("convex louver, design case") << 2 << 1 << 5.0 << 5.0
                                                    << QList<double>{u, u, 0.0016, 0.0026, 30, u, u, u, u};
        // The run command's own copy in a design project still takes the page's choice.
        QTest::newRow("design project, run's copy") << 1 << 2 << 7.0 << 4.0
                                                    << QList<double>{u, u, 0.0013, 0.0023, u, u, u, u, u};
    }

    void finDimensionsByCode()
    {
        QFETCH(int, state);
        QFETCH(int, choice);
        QFETCH(double, preset);
        QFETCH(double, code);
        QFETCH(QList<double>, expected);
        // Each box gets its own value, so any value found in a field identifies the box it came
        // from.
        Type(Form->HWavyLength, "5.1");
        Type(Form->HWavyHeight, "1.1");
        Type(Form->SWavyLength, "5.2");
        Type(Form->SWavyHeight, "1.2");
        Type(Form->LouverHeight, "1.3");
        Type(Form->LouverPitch, "2.3");
        Type(Form->SlitNo, "3");
        Type(Form->SlitHeight, "1.4");
        Type(Form->SlitWidth, "2.4");
        Type(Form->SlitLength, "10.4");
        Type(Form->SSlitNo, "5");
        Type(Form->SSlitHeight, "1.5");
        Type(Form->SSlitWidth, "2.5");
        Type(Form->SSlitLength, "10.5");
        Type(Form->CLouverHeight, "1.6");
        Type(Form->CLouverPitch, "2.6");
        Type(Form->CLouverAngle, "30");
        SetComboIndex(Form->FinType, choice);
        // Same order as the expected list, so index i of both refers to the same field.
        double* fields[] = {&CoilRec.WaveLength, &CoilRec.WaveHeight, &CoilRec.LouverHeight,
                            &CoilRec.LouverPitch, &CoilRec.LouverAngle, &CoilRec.SlitNo,
                            &CoilRec.SlitHeight, &CoilRec.SlitWidth, &CoilRec.SlitLength};
        for (double* field : fields)
            *field = Untouched;
        // The caller's code is set before the copy, as a design case would set it.
        CoilRec.FinType = preset;
        Form->FState = static_cast<uint8_t>(state);

        Form->FormToCalcRecords();
        QCOMPARE(CoilRec.FinType, code);
        // On failure the message gives the field's index and the value actually found.
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(Near(*fields[i], expected[i]), qPrintable(QString("field %1: %2").arg(i).arg(*fields[i])));
    }

    // A design project takes tubes in face, fin thickness and fin material from
    // the design page.
    void designPageSources()
    {
        // Design mode reads tubes in face, fin thickness and fin material from the design page's
        // controls.
        ProjectRec.ProjectMode = 1;
        Type(Form->TubeInFace, "12");
        Type(Form->DesTubeInFace, "20");
        Form->FinThk->setEditText("0.1143");
        Form->DesFinThk->setEditText("0.1397");
        SetComboIndex(Form->FinMaterial, 0);
        SetComboIndex(Form->DesFinMaterial, 3);
        Form->FormToCalcRecords();
        ProjectRec.ProjectMode = 0;
        QCOMPARE(CoilRec.TubesInFace, 20.0);
        QCOMPARE_NEAR(CoilRec.FinThk, 0.0001397);
        // Material list position 3 is stored as 4, just as position 0 is stored as 1 below.
        QCOMPARE(CoilRec.FinMaterial, uint16_t(4));

        // Back in rating mode the same form copies the rating page's values again.
        Form->FormToCalcRecords();
        QCOMPARE(CoilRec.TubesInFace, 12.0);
        QCOMPARE_NEAR(CoilRec.FinThk, 0.0001143);
        QCOMPARE(CoilRec.FinMaterial, uint16_t(1));
    }

    // Every quantity through the slot of its own input unit (the English preset
    // gives a different factor to nearly every slot).
    void englishInputUnits()
    {
        // Typed values are then read in the English preset: 77, 59 and 86 F arrive as 25, 15 and
        // 30 C, 1000 ft as 304.8 m, 3 ft as 0.9144 m and inches times 0.0254.
        ApplyEnglishUnits();
        Type(Form->TDryAir, "77");
        Type(Form->TWetAir, "59");
        Type(Form->AirFlowRate, "2000");
        Type(Form->Altitude, "1000");
        Type(Form->TRefrigerant, "86");
        Type(Form->RefrigerantFlowRate, "0.5");
        Type(Form->PRefrigerant, "150");
        Type(Form->LCoil, "3");
        Type(Form->TubePt, "1");
        Type(Form->TubePl, "0.75");
        Type(Form->InletDia, "2");
        Type(Form->OutletDia, "1.5");
        Form->TubeDia->setEditText("0.5");
        Form->TubeThk->setEditText("0.02");
        SetComboIndex(Form->TubeExpansion, 1);
        Form->FinThk->setEditText("0.0045");
        Form->FinPerInch->setEditText("12");
        Type(Form->MicrofinHeight, "0.008");
        Type(Form->HWavyLength, "0.2");
        Type(Form->HWavyHeight, "0.04");

        Form->FormToCalcRecords();
        QCOMPARE_NEAR(AirRec.InletDryBulb, 25);
        QCOMPARE_NEAR(AirRec.InletWetBulb, 15);
        QCOMPARE_NEAR(FluidRec.InletTemp, 30);
        QCOMPARE_NEAR(AirRec.VolumeFlowCfm, 2000 * 1.69901064 * 0.58857459);
        QCOMPARE_NEAR(AirRec.Altitude, 304.8);
        // The copy also leaves the site altitude at the converted value.
        QCOMPARE_NEAR(SiteAltitude(), 304.8);
        QCOMPARE_NEAR(FluidRec.MassFlow, 0.5 * 0.4536);
        QCOMPARE_NEAR(FluidRec.InletPressure, 150 * 6892.857);
        QCOMPARE_NEAR(CoilRec.TubeLength, 3 * 0.3048);
        QCOMPARE_NEAR(CoilRec.TransPitch, 0.0254);
        QCOMPARE_NEAR(CoilRec.LongPitch, 0.75 * 0.0254);
        QCOMPARE_NEAR(CoilRec.InletHeaderDia, 2 * 0.0254);
        QCOMPARE_NEAR(CoilRec.OutletHeaderDia, 1.5 * 0.0254);
        // After expansion the typed 0.5 in is stored unchanged as 0.0127 m.
        QCOMPARE_NEAR(CoilRec.TubeOD, 0.0127);
        QCOMPARE_NEAR(CoilRec.TubeThk, 0.02 * 0.0254);
        QCOMPARE_NEAR(CoilRec.FinThk, 0.0045 * 0.0254);
        QCOMPARE_NEAR(CoilRec.FinsPerInch, 12);
        QCOMPARE_NEAR(CoilRec.MicrofinHeight, 0.008 * 0.0254);
        QCOMPARE_NEAR(CoilRec.WaveLength, 0.2 * 0.0254);
        QCOMPARE_NEAR(CoilRec.WaveHeight, 0.04 * 0.0254);
    }

    // A text that is not a number: a message naming the field by its caption and
    // page, the fields before it written, the rest as they were.
    void notANumberNamesTheField_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // A text that fails to parse is quoted in the message; an empty one gets the separate
        // empty-field wording.
        QTest::newRow("numeric box")
            << "TDryAir" << "1e"
            << "The entry \"1e\" in \"Entering dry bulb\" (Process Data, Air Side) is not a number. "
               "Please correct it and try again.";
        QTest::newRow("editable list, empty")
            << "TubeDia" << ""
            << "\"Outside diameter\" (Tube Data, Dimension) is empty. Please enter a number and try again.";
        // The microfin boxes are read even for the default smooth tube, so an empty one stops the
        // copy.
        QTest::newRow("microfin box of a smooth tube")
            << "MicrofinNo" << ""
            << "\"Number of fins\" (Tube Data, Microfin) is empty. Please enter a number and try again.";
        QTest::newRow("fin dimension")
            << "HWavyLength" << "5..1"
            << "The entry \"5..1\" in \"Wave length (Xf)\" (Fin data, Hrng. Wavy) is not a number. "
               "Please correct it and try again.";
    }

    void notANumberNamesTheField()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QString, message);
        // Controls are found by object name; editable lists take edit text, the rest are line
        // edits.
        QWidget* input = Form->findChild<QWidget*>(control);
        if (auto* combo = qobject_cast<QComboBox*>(input))
            combo->setEditText(text);
        else
            qobject_cast<QLineEdit*>(input)->setText(text);
        // The copy must end in the conversion error; returning normally fails the test.
        try {
            Form->FormToCalcRecords();
            QFAIL("no conversion error");
        } catch (const EConvertError& e) {
            QCOMPARE(QString::fromStdString(e.what()), message);
        }
    }

    // The dry bulb fails to parse, so the wet bulb read after it keeps its Untouched value while
    // earlier fields were written.
    void failingFieldStopsTheCopy()
    {
        AirRec.InletDryBulb = Untouched;
        AirRec.InletWetBulb = Untouched;
        Type(Form->TDryAir, "-");
        QVERIFY_THROWS_EXCEPTION(EConvertError, Form->FormToCalcRecords());
        // Written before the failing box: the fluid, the quality, the air flow.
        QCOMPARE(FluidRec.FluidIndex, 6);
        QCOMPARE_NEAR(AirRec.VolumeFlowCfm, 3000 * 0.58857459);
        QCOMPARE(AirRec.InletDryBulb, Untouched);
        QCOMPARE(AirRec.InletWetBulb, Untouched);
    }
};

// The full test main is used instead of the appless one because the form and its widgets need an
// application object.
QTEST_MAIN(CalcRecordsTest)
#include "calcrecords_qtest.moc"
