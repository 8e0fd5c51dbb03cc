// The project file through the main window: a project opened and saved again
// gives back every byte; files the window cannot take are refused with message
// 601 and change nothing; a save that cannot be completed gives message 602 and
// leaves the previous file whole; a box that is not a number stops a save; the
// units of an opened file take effect without converting its numbers.
#include "project_window.h"
#include "refusing_folder.h"

#include "InputUnits.h"
#include "SafeFile.h"
#include "coilrate.h"
#include "prop.h"

#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <csignal>
#include <limits>
#include <random>
#include <sys/resource.h>

using namespace project;

namespace {

const QString Error601 = "[Error 601] An error occurred while reading file from specified device.";
const QString Error602 = "[Error 602] An error occurred while writting file to specified device.";

TProjectFile RatingSample()
{
    TProjectFile file = SampleFile();
    file.Rec.ProjectMode = 0;
    return file;
}

} // namespace

class ProjectFileTest : public QObject {
    Q_OBJECT
    QStringList Messages;
    QMessageBox::StandardButton Answer = QMessageBox::No; // to "Save changes ?"
    QList<TFileDialogRequest> Requests;
    QStringList Paths; // the dialogs' answers, in turn; "" cancels

    void Open(TWindow& w, const QString& path)
    {
        Paths = {path};
        w.Form->OpenCmdClick();
    }

    void SaveAs(TWindow& w, const QString& path)
    {
        Paths = {path};
        w.Form->SaveAsCmdClick();
    }

private slots:
    void initTestCase()
    {
        SetMessageDlgHandler([this](const QString& text, TMsgDlgType type, QMessageBox::StandardButtons) {
            Messages << text;
            return type == TMsgDlgType::Confirmation ? Answer : QMessageBox::Ok;
        });
        SetFileDialogHandler([this](const TFileDialogRequest& request) {
            Requests << request;
            return Paths.isEmpty() ? QString() : Paths.takeFirst();
        });
    }

    void cleanupTestCase()
    {
        SetMessageDlgHandler({});
        SetFileDialogHandler({});
    }

    void init()
    {
        Messages.clear();
        Requests.clear();
        Paths.clear();
        Answer = QMessageBox::No;
    }

    // ---- The file ----------------------------------------------------------------------------
    // The documented offsets of a few fields, little-endian, whatever the compiler.
    void encodesAtTheDocumentedOffsets()
    {
        const TProjectFile file = SampleFile();
        const QByteArray bytes = Bytes(EncodeProjectFile(file));
        QCOMPARE(bytes.size(), qsizetype(1205));
        auto f64 = [&](int offset) {
            uint64_t bits = 0;
            for (int i = 7; i >= 0; --i)
                bits = bits << 8 | static_cast<uint8_t>(bytes[offset + i]);
            double x;
            std::memcpy(&x, &bits, sizeof x);
            return x;
        };
        QCOMPARE(bytes.mid(0, 14), QByteArray("\x0D" "Chiller AHU-3"));
        QCOMPARE(static_cast<uint8_t>(bytes[101]), uint8_t(11));
        QCOMPARE(f64(404), 80.0);       // TDryAir
        QCOMPARE(f64(732), 0.375);      // TubeDia
        QCOMPARE(f64(724), 0.016);      // TubeThk
        QCOMPARE(f64(788), 6.0);        // UserCircuting
        QCOMPARE(f64(844), 3.25);       // FluidAllowPD
        QCOMPARE(bytes.mid(780, 8), QByteArray("\x81\x82\x83\x84\x85\x86\x87\x88"));
        QCOMPARE(static_cast<uint8_t>(bytes[853]), uint8_t(1)); // TubeSideProcess
        QCOMPARE(static_cast<uint8_t>(bytes[863]), uint8_t(3)); // FinType
        QCOMPARE(static_cast<uint8_t>(bytes[864]), uint8_t(0xC3));
        QCOMPARE(static_cast<uint8_t>(bytes[865]), uint8_t(1)); // design
        QCOMPARE(static_cast<uint8_t>(bytes[867]), uint8_t(1)); // CriteriaTFluid
        QCOMPARE(static_cast<uint8_t>(bytes[902 + 10]), uint8_t(0x77));
        QCOMPARE(static_cast<uint8_t>(bytes[913]), uint8_t(23)); // remarks length
        QCOMPARE(static_cast<uint8_t>(bytes[1169 + 1]), uint8_t(0x5A));
        QCOMPARE(static_cast<uint8_t>(bytes[1187]), uint8_t(3));

        TProjectFile read;
        QVERIFY(DecodeProjectFile(reinterpret_cast<const uint8_t*>(bytes.constData()), 1205, read));
        QCOMPARE(Bytes(EncodeProjectFile(read)), bytes);
    }

    // ---- Opening and saving ---------------------------------------------------------------
    // A design project opened and saved under a new name gives back the file
    // byte for byte: every number, text, choice, tick, unit selection and
    // reserved byte, and the unused bytes of texts and check lists; only the
    // evaporator's inlet temperature follows its pressure.
    void savedAgainGivesBackEveryByte()
    {
        TWindow w;
        w.NewProject(0);
        QByteArray original = Bytes(EncodeProjectFile(SampleFile()));
        // Bytes after the first 1205 are not read.
        WriteBytes(w.Path("sample.CDB"), original + QByteArray(95, '\x5C'));
        w.Form->FModified = 0;
        Open(w, w.Path("sample.CDB"));
        QVERIFY2(Messages.isEmpty(), qPrintable(Messages.join('\n')));
        QCOMPARE(Requests.size(), 1);
        QCOMPARE(Requests[0].Save, false);
        QCOMPARE(Requests[0].Title, QString("Open Project"));
        QCOMPARE(Requests[0].Filter, QString("Coil DataBase(*.CDB)"));
        QCOMPARE(Requests[0].DefaultSuffix, QString("CDB"));

        // The window shows the file's numbers as stored, in the file's units.
        TMainForm& f = *w.Form;
        QCOMPARE(f.FFileName, w.Path("sample.CDB"));
        QCOMPARE(f.windowTitle(), QString("Zorvane/ sample.CDB /Design"));
        QCOMPARE(f.FState, uint8_t(6));
        QCOMPARE(f.FModified, uint8_t(1));
        QCOMPARE(f.PrjClient->text(), QString::fromUtf8("Müller GmbH"));
        QCOMPARE(f.PrjRemarks->toPlainText(), QString("First line\nSecond line"));
        QCOMPARE(f.TDryAir->text(), QString("80"));
        QCOMPARE(f.TubePl->text(), QString("0.875"));
        QCOMPARE(f.TubeDia->currentText(), QString("0.375"));
        QCOMPARE(f.FinPerInch->currentText(), QString("12"));
        QCOMPARE(f.DesCapacity->text(), QString("120000"));
        QCOMPARE(f.TubeSideProcess->Items(), (QStringList{"Chilled Water", "DX Evaporator"}));
        QCOMPARE(f.TubeSideProcess->ItemIndex(), 1);
        QCOMPARE(f.TubeInsideTech->currentText(), QString("Microfin"));
        QVERIFY(!f.MicroFinDimBox->isHidden());
        QCOMPARE(f.Circuting->currentText(), QString("User Defined"));
        QVERIFY(!f.UserCircuting->isHidden());
        QVERIFY(f.CriteriaTFluid->isChecked());
        QVERIFY(!f.CriteriaTAir->isChecked());
        QVERIFY(f.DesTAir->isHidden());
        QVERIFY(!f.DesTFluid->isHidden());
        QCOMPARE(HeatingMode, uint8_t(0));
        QCOMPARE(FluidKind, uint8_t(2));
        QCOMPARE(f.TubeInFaceUpDown->Position(), 24);
        QCOMPARE(f.MicrofinNoUpDown->Position(), 60);
        // Design: the check lists and the tabs of the ticked fin types.
        QCOMPARE(f.RowNoList->Checked(2), true);
        QCOMPARE(f.RowNoList->Checked(4), false);
        QCOMPARE(f.FinPerList->Items().first(), QString("6"));
        QCOMPARE(f.FinPerList->Checked(9), true);
        for (int page = 0; page < 5; ++page)
            QCOMPARE(f.FinPageControl->TabVisible(page), page % 2 == 0);
        QCOMPARE(InUnitSel, SampleFile().InUnitSel);
        QCOMPARE(OutUnitSel, SampleFile().OutUnitSel);
        QCOMPARE(InFactors[ufTemperature], 0.5555555555555556);
        QCOMPARE(f.FResultsValid, uint8_t(0));
        QVERIFY(f.GeneralBtn->isChecked());

        SaveAs(w, w.Path("copy.CDB"));
        QVERIFY2(Messages.isEmpty(), qPrintable(Messages.join('\n')));
        QCOMPARE(Requests.size(), 2);
        QCOMPARE(Requests[1].Save, true);
        QCOMPARE(Requests[1].Title, QString("Save Project"));
        // But for one number: the project is a DX evaporator, whose inlet
        // temperature is the bubble point of its inlet pressure (180 psi of
        // R-410a), not the 40 degF of the file. It is shown, and saved exactly,
        // in degrees Fahrenheit.
        const QByteArray copy = ReadBytes(w.Path("copy.CDB"));
        TFluidRec r410a{};
        r410a.FluidIndex = 7;
        const double bubble =
            RefTbubble(r410a, static_cast<double>(180.0L * static_cast<long double>(InFactors[ufPressure])));
        double saved = 0;
        std::memcpy(&saved, copy.constData() + 476, sizeof saved);
        QVERIFY(static_cast<double>(saved * static_cast<long double>(InFactors[ufTemperature])
                                    + InFactors[ufTempOffset])
                == bubble);
        QCOMPARE(f.TRefrigerant->text(),
                 QString::fromStdString(FormatValue(static_cast<double>(
                     (bubble - static_cast<long double>(InFactors[ufTempOffset])) / InFactors[ufTemperature]))));
        QVERIFY(f.TRefrigerant->text() != "40");
        original.replace(476, 8, copy.mid(476, 8));
        QCOMPARE(copy, original);
        QCOMPARE(f.windowTitle(), QString("Zorvane/ copy.CDB"));
        QCOMPARE(f.FFileName, w.Path("copy.CDB"));
        QCOMPARE(f.FModified, uint8_t(0));
        QCOMPARE(f.FState, uint8_t(6));

        // A shorter title rewrites its length and characters; the bytes after
        // it keep the old title's.
        f.PrjTitle->setText("AHU");
        QCOMPARE(f.FModified, uint8_t(1));
        f.SaveCmdClick();
        QVERIFY(Messages.isEmpty());
        QCOMPARE(f.FModified, uint8_t(0));
        QByteArray expected = original;
        expected.replace(0, 4, QByteArray("\x03" "AHU"));
        QCOMPARE(ReadBytes(w.Path("copy.CDB")), expected);
    }

    // A rating project: its numbers unchanged in its own units (degrees
    // Fahrenheit, feet), labels and summary switched; the design lists keep
    // their ticks and no fin density stays ticked.
    void openedInItsOwnUnits()
    {
        TWindow w;
        w.NewProject(0);
        QCOMPARE(w.Form->findChild<QLabel*>("TDryAirUnit")->text(), QString::fromUtf8("°C"));
        w.Form->RowNoList->SetChecked(7, true);
        w.Form->FinPerList->SetChecked(0, true);
        WriteBytes(w.Path("english.CDB"), Bytes(EncodeProjectFile(RatingSample())));
        w.Form->FModified = 0;
        Open(w, w.Path("english.CDB"));
        QVERIFY2(Messages.isEmpty(), qPrintable(Messages.join('\n')));

        TMainForm& f = *w.Form;
        QCOMPARE(f.windowTitle(), QString("Zorvane/ english.CDB /Rating"));
        QCOMPARE(f.TDryAir->text(), QString("80"));
        QCOMPARE(f.TWetAir->text(), QString("67"));
        QCOMPARE(f.LCoil->text(), QString("3.5"));
        QCOMPARE(f.Altitude->text(), QString("1200"));
        QCOMPARE(f.findChild<QLabel*>("TDryAirUnit")->text(), QString::fromUtf8("°F"));
        QCOMPARE(f.findChild<QLabel*>("LCoilUnit")->text(), QString("ft"));
        QCOMPARE(f.findChild<QLabel*>("AltitudeUnit")->text(), QString("ft"));
        QCOMPARE(f.findChild<QLabel*>("TubeDiaUnit")->text(), QString("in"));
        QCOMPARE(f.Summary->Line(1), QString("========< Rating Mode >======="));
        QCOMPARE(f.Summary->Line(5), QString::fromUtf8("Air: 80 / 67 °F"));
        QCOMPARE(f.Summary->Line(7), QString("Altitude: 1200 ft"));
        QCOMPARE(f.Summary->Line(17), QString("Coil length: 3.5 ft"));
        QCOMPARE(f.FinPerInch->itemText(0), QString("6"));
        QCOMPARE(f.TubeDia->itemText(0), QString("0.3125"));
        // Rating mode: the design lists are not touched; the fin densities
        // were rebuilt, which clears their ticks.
        QVERIFY(f.RowNoList->Checked(7));
        QVERIFY(!f.RowNoList->Checked(0));
        for (int i = 0; i < f.FinPerList->count(); ++i)
            QVERIFY(!f.FinPerList->Checked(i));
        QCOMPARE(f.FinPageControl->ActivePageIndex(), 3);
    }

    // ---- What a save keeps ---------------------------------------------------------------------
    // Save writes the values the rating takes, the exact ones behind texts the
    // program wrote (defaults, units rewrites) or rounded for the display; the
    // project saved and opened again rates bit for bit as before, in SI and in
    // English units, and saves the same bytes again.
    void savedAndOpenedRatesAsBefore_data()
    {
        QTest::addColumn<QString>("units");   // "SI", "English", "English, SI": switched in turn
        QTest::addColumn<QString>("process"); // "condenser" (the new project's), "evaporator"
        QTest::addColumn<QString>("typed");   // "name=text;..." typed after the switches
        QTest::newRow("SI, untouched") << "SI" << "condenser" << "";
        QTest::newRow("English, untouched") << "English" << "condenser" << "";
        QTest::newRow("English and back, untouched") << "English, SI" << "condenser" << "";
        QTest::newRow("SI, typed finer than shown")
            << "SI" << "condenser"
            << "AirFlowRate=3123.4567;LCoil=1.2345678;TubePt=25.412345;PRefrigerant=1100000.25;TRefrigerant=31.23456";
        QTest::newRow("English, typed finer than shown")
            << "English" << "condenser" << "TDryAir=77.123456;AirFlowRate=1765.4321;HWavyHeight=0.0393701";
        QTest::newRow("English, evaporator with microfins")
            << "English" << "evaporator"
            << "PRefrigerant=143.60123;InletQuality=12.345678;MicrofinTwistAngle=18.123456;MicrofinAngle=40.5";
        QTest::newRow("SI, evaporator with microfins")
            << "SI" << "evaporator"
            << "PRefrigerant=990000;InletQuality=12.345678;MicrofinTwistAngle=18.123456;MicrofinHeight=0.2012345";
    }

    void savedAndOpenedRatesAsBefore()
    {
        QFETCH(QString, units);
        QFETCH(QString, process);
        QFETCH(QString, typed);
        TWindow w;
        w.NewProjectInSI();
        TMainForm& f = *w.Form;
        for (const QString& to : units.split(", ")) {
            QTimer::singleShot(0, [to] {
                if (to == "SI")
                    UnitsDlg->SIBtnClick();
                else
                    UnitsDlg->EnglishBtnClick();
                UnitsDlg->OKBtn->click();
            });
            f.UnitsCmdClick();
        }
        if (process == "evaporator") {
            f.AirSideProcess->SetItemIndex(0);
            SetComboIndex(f.Refrigerant, 3);
            SetComboIndex(f.TubeInsideTech, 1);
        }
        for (const QString& one : typed.split(';', Qt::SkipEmptyParts)) {
            const QStringList pair = one.split('=');
            TMainForm::SetNumberText(f.findChild<QWidget*>(pair.at(0)), pair.at(1));
        }
        auto rated = [&f] {
            auto bytes = [](const auto& record) {
                return QByteArray(reinterpret_cast<const char*>(&record), sizeof record);
            };
            ClearCalcRecords();
            f.FormToCalcRecords();
            ErrorCode = NoError;
            AirRec.Tolerance = 0.001;
            AirRec.DesignRun = 0;
            RateCoil();
            return bytes(FluidRec) + bytes(AirRec) + bytes(CoilRec);
        };
        const QByteArray before = rated();
        QVERIFY(CaseIsReal);

        SaveAs(w, w.Path("saved.CDB"));
        QVERIFY2(Messages.isEmpty(), qPrintable(Messages.join('\n')));
        const QByteArray saved = ReadBytes(w.Path("saved.CDB"));
        // The herringbone wave length of the new project, 5 mm, stored as the
        // number of the input unit that gives back 5 mm (not 0.1969 in).
        double waveLength = 0;
        std::memcpy(&waveLength, saved.constData() + 548, sizeof waveLength);
        QVERIFY2(static_cast<double>(waveLength * static_cast<long double>(InFactors[ufFinDim])) == 5.0,
                 qPrintable(QString::number(waveLength, 'g', 17)));
        QVERIFY(waveLength != 0.1969);

        f.PrjTitle->setText("changed, not saved");
        Answer = QMessageBox::No;
        Open(w, w.Path("saved.CDB"));
        QCOMPARE(Messages, QStringList{"Save changes ?"});
        QCOMPARE(f.HWavyLength->text(), units.endsWith("English") ? QString("0.1969") : QString("5"));
        QVERIFY(rated() == before);
        SaveAs(w, w.Path("again.CDB"));
        QCOMPARE(ReadBytes(w.Path("again.CDB")), saved);
    }

    // The numbers a file holds for kept values, over many values of every
    // quantity in both unit systems: a short base value (a default, a number
    // typed in other units) comes back exactly, and so does the base value of
    // every short number (a number typed in the file's own units).
    void fileNumbersGiveBackTheirValues()
    {
        using namespace inputunits;
        TWindow w;
        const int quantities[] = {TemperatureSlot, ufPressure, ufMassFlow, ufVolumeFlow, ufAltitude, ufLength,
                             ufNozzle,        ufTubePitch, ufTubeDia, ufFinDim,     ufFinPer,   ufTubeThk};
        for (bool english : {false, true}) {
            english ? UnitsDlg->EnglishBtnClick() : UnitsDlg->SIBtnClick();
            UnitsDlg->OKBtnClick();
            int stoodIn = 0;
            for (int slot : quantities)
                for (int i = 1; i <= 2000; ++i)
                    for (double scale : {1e-4, 1e-2, 1.0, 1e3}) {
                        const double value = QString::number(i * scale, 'g', 15).toDouble();
                        const double shown = ExactShownFromBase(value, slot);
                        if (ExactBaseFromShown(shown, slot) != value)
                            QFAIL(qPrintable(QString("base %1 in slot %2 came back as %3")
                                                 .arg(value, 0, 'g', 17)
                                                 .arg(slot)
                                                 .arg(ExactBaseFromShown(shown, slot), 0, 'g', 17)));
                        stoodIn += IsShortNumber(shown) ? 0 : 1;
                        if (ExactBaseFromShown(value, slot) != BaseFromShown(value, slot))
                            QFAIL(qPrintable(QString("typed %1 in slot %2").arg(value, 0, 'g', 17).arg(slot)));
                    }
            // SI: every base value is its own number; English needs stand-ins.
            QCOMPARE(stoodIn == 0, !english);
        }
    }

    // ---- Refused files -------------------------------------------------------------------------
    void refusedFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray valid = Bytes(EncodeProjectFile(SampleFile()));
        auto with = [&](int offset, uint8_t byte) {
            QByteArray b = valid;
            b[offset] = static_cast<char>(byte);
            return b;
        };
        QTest::newRow("1204 bytes") << valid.left(1204);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("fin type 5") << with(863, 5);
        QTest::newRow("circuiting 9") << with(859, 9);
        QTest::newRow("condenser while cooling") << with(853, 2);
        QTest::newRow("microfin with water") << with(853, 0);
        QTest::newRow("title length 101") << with(0, 101);
        QTest::newRow("date length 255") << with(303, 255);
        QTest::newRow("mode 2") << with(865, 2);
        QTest::newRow("input temperature unit 4") << with(1169, 4);
        QTest::newRow("output air flow unit 15") << with(1187 + 5, 15);
        QByteArray nan = valid;
        const double x = std::numeric_limits<double>::quiet_NaN();
        uint64_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        for (int i = 0; i < 8; ++i)
            nan[412 + i] = static_cast<char>(bits >> (8 * i));
        QTest::newRow("wet bulb not a number") << nan;
        std::mt19937 random(20240517);
        QByteArray noise(1205, '\0');
        for (char& c : noise)
            c = static_cast<char>(random());
        QTest::newRow("random bytes") << noise;
    }

    void refusedFilesChangeNothing()
    {
        QFETCH(QByteArray, bytes);
        TProjectFile decoded;
        QVERIFY(!DecodeProjectFile(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                   static_cast<std::size_t>(bytes.size()), decoded));
        TWindow w;
        w.NewProject(0);
        w.Form->PrjTitle->setText("Kept");
        const QStringList before = WindowPicture(*w.Form);
        const QByteArray project = ProjectInForce();
        const TUnitFactors factors = InFactors;
        w.Form->FModified = 0;
        WriteBytes(w.Path("bad.CDB"), bytes);

        Open(w, w.Path("bad.CDB"));

        QCOMPARE(Messages, QStringList{Error601});
        QCOMPARE(ProjectInForce(), project);
        QCOMPARE(InFactors, factors);
        const QStringList after = WindowPicture(*w.Form);
        QCOMPARE(after, before);
        QCOMPARE(w.Form->FFileName, QString("Untitiled"));
        QCOMPARE(w.Form->windowTitle(), QString("Zorvane/ Untitiled"));
        QCOMPARE(w.Form->FModified, uint8_t(1));
        QCOMPARE(w.Form->FState, uint8_t(6));
    }

    // A file that is not there and a folder cannot be read either; the name
    // and caption go back to the project's own file.
    void unreadablePathsKeepTheProjectFile()
    {
        TWindow w;
        w.NewProject(0);
        SaveAs(w, w.Path("own.CDB"));
        QVERIFY(Messages.isEmpty());
        const QStringList before = WindowPicture(*w.Form);
        QDir(w.Dir.path()).mkdir("folder.CDB");
        for (const QString& name : {QString("missing.CDB"), QString("folder.CDB")}) {
            Messages.clear();
            w.Form->FModified = 0;
            Open(w, w.Path(name));
            QCOMPARE(Messages, QStringList{Error601});
            QCOMPARE(w.Form->FFileName, w.Path("own.CDB"));
            QCOMPARE(w.Form->windowTitle(), QString("Zorvane/ own.CDB"));
            QCOMPARE(WindowPicture(*w.Form), before);
        }
    }

    // ---- Failed saves ---------------------------------------------------------------------------
    // The disk fills while the new file is written: message 602, the previous
    // file whole, no partial file left beside it.
    void failedWriteKeepsThePreviousFile()
    {
        TWindow w;
        w.NewProject(0);
        SaveAs(w, w.Path("project.CDB"));
        QVERIFY(Messages.isEmpty());
        const QByteArray previous = ReadBytes(w.Path("project.CDB"));
        QCOMPARE(previous.size(), qsizetype(1205));
        w.Form->PrjTitle->setText("A title that never reaches the disk");

        // Files may grow to 600 bytes only: the write of 1205 comes up short.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit oldLimit{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
        rlimit limit = oldLimit;
        limit.rlim_cur = 600;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        w.Form->SaveCmdClick();
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(Messages, QStringList{Error602});
        QCOMPARE(ReadBytes(w.Path("project.CDB")), previous);
        QStringList files = QDir(w.Dir.path()).entryList(QDir::Files | QDir::Hidden);
        files.sort(Qt::CaseSensitive);
        QCOMPARE(files, (QStringList{"Zorvane.Cfg", "project.CDB"}));
        QCOMPARE(w.Form->FFileName, w.Path("project.CDB"));
        QCOMPARE(w.Form->windowTitle(), QString("Zorvane/ project.CDB"));
        QCOMPARE(w.Form->FModified, uint8_t(1));
        QCOMPARE(w.Form->FState, uint8_t(6));

        // With room again the same save succeeds.
        Messages.clear();
        w.Form->SaveCmdClick();
        QVERIFY(Messages.isEmpty());
        QCOMPARE(w.Form->FModified, uint8_t(0));
        QVERIFY(ReadBytes(w.Path("project.CDB")).contains("A title that never reaches the disk"));
    }

    // Save As into a folder that cannot be written (a path under a plain file)
    // or onto a folder: message 602; name and caption back to the previous file.
    void failedSaveAsKeepsThePreviousName_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("folder is a file") << "plain.txt/project.CDB";
        QTest::newRow("target is a folder") << "folder.CDB";
    }

    void failedSaveAsKeepsThePreviousName()
    {
        QFETCH(QString, target);
        TWindow w;
        w.NewProject(0);
        SaveAs(w, w.Path("own.CDB"));
        const QByteArray own = ReadBytes(w.Path("own.CDB"));
        WriteBytes(w.Path("plain.txt"), "plain");
        QDir(w.Dir.path()).mkdir("folder.CDB");
        Messages.clear();

        SaveAs(w, w.Path(target));

        QCOMPARE(Messages, QStringList{Error602});
        QCOMPARE(w.Form->FFileName, w.Path("own.CDB"));
        QCOMPARE(w.Form->windowTitle(), QString("Zorvane/ own.CDB"));
        QCOMPARE(w.Form->FModified, uint8_t(1));
        QCOMPARE(w.Form->FState, uint8_t(6));
        QCOMPARE(ReadBytes(w.Path("plain.txt")), QByteArray("plain"));
        QVERIFY(QFileInfo(w.Path("folder.CDB")).isDir());
        QCOMPARE(ReadBytes(w.Path("own.CDB")), own);
    }

    // In a folder that refuses new files the project already there is written
    // in place, since no new file can be made beside it; a new name there
    // cannot be created: 602, and the window keeps the file it has.
    void folderRefusingNewFilesStillTakesItsProject()
    {
        TWindow w;
        w.NewProject(0);
        QVERIFY(QDir(w.Dir.path()).mkdir("locked"));
        const QString folder = w.Path("locked");
        const QString project = folder + "/project.CDB";
        SaveAs(w, project);
        QVERIFY(Messages.isEmpty());
        w.Form->PrjTitle->setText("Written in place");

        bool refused = false;
        QStringList afterSave, afterSaveAs;
        uint8_t modifiedAfterSave = 1;
        WithFolderRefusingNewFiles(folder, [&] {
            refused = RefusesNewFiles(folder);
            w.Form->SaveCmdClick();
            afterSave = Messages;
            modifiedAfterSave = w.Form->FModified;
            Messages.clear();
            SaveAs(w, folder + "/other.CDB");
            afterSaveAs = Messages;
        });

        QVERIFY(refused);
        QVERIFY2(afterSave.isEmpty(), qPrintable(afterSave.join('|')));
        QCOMPARE(modifiedAfterSave, uint8_t(0));
        const QByteArray bytes = ReadBytes(project);
        QCOMPARE(bytes.size(), qsizetype(1205));
        QVERIFY(bytes.contains("Written in place"));
        QCOMPARE(afterSaveAs, QStringList{Error602});
        QCOMPARE(w.Form->FFileName, project);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"project.CDB"});
    }

    // A box that is not a number (an empty one included) stops the save
    // before anything is written, naming the box.
    void notANumberStopsTheSave_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");
        QTest::newRow("typed letters") << "TDryAir" << "abc" << "\"Entering dry bulb\"";
        QTest::newRow("empty box") << "AirFlowRate" << "" << "\"Air flow rate\"";
        QTest::newRow("list text") << "TubeThk" << "1E" << "\"Wall thickness\"";
    }

    void notANumberStopsTheSave()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, named);
        TWindow w;
        w.NewProject(0);
        SaveAs(w, w.Path("own.CDB"));
        const QByteArray own = ReadBytes(w.Path("own.CDB"));
        if (auto* combo = w.Form->findChild<QComboBox*>(box))
            combo->setEditText(text);
        else
            w.Form->findChild<QLineEdit*>(box)->setText(text);
        w.Form->PrjTitle->setText("Changed");
        const QByteArray project = ProjectInForce();

        for (bool saveAs : {false, true}) {
            Messages.clear();
            if (saveAs)
                SaveAs(w, w.Path("other.CDB"));
            else
                w.Form->SaveCmdClick();
            QCOMPARE(Messages.size(), 1);
            QVERIFY2(Messages[0].startsWith("The project was not saved.") && Messages[0].contains(named),
                     qPrintable(Messages[0]));
            QCOMPARE(ReadBytes(w.Path("own.CDB")), own);
            QVERIFY(!QFileInfo::exists(w.Path("other.CDB")));
            QCOMPARE(ProjectInForce(), project);
            QCOMPARE(w.Form->FFileName, w.Path("own.CDB"));
            QCOMPARE(w.Form->windowTitle(), QString("Zorvane/ own.CDB"));
            QCOMPARE(w.Form->FModified, uint8_t(1));
            QCOMPARE(w.Form->FState, uint8_t(6));
        }
    }

    // ---- The dialogs and the question ------------------------------------------------------------
    // Save of a project never saved asks for a name; cancelling changes nothing.
    void saveOfAnUntitledProjectAsksForAName()
    {
        TWindow w;
        w.NewProject(0);
        w.Form->SaveCmdClick();
        QCOMPARE(Requests.size(), 1);
        QCOMPARE(Requests[0].Save, true);
        QCOMPARE(Requests[0].Title, QString("Save Project"));
        QCOMPARE(Requests[0].Filter, QString("Coil DataBase(*.CDB)"));
        QCOMPARE(Requests[0].DefaultSuffix, QString("CDB"));
        QCOMPARE(w.Form->FModified, uint8_t(1));
        QCOMPARE(w.Form->windowTitle(), QString("Zorvane/ Untitled"));
        QCOMPARE(w.Form->FFileName, QString("Untitiled"));
        QCOMPARE(w.Form->FState, uint8_t(6));
        QVERIFY(QDir(w.Dir.path()).entryList({"*.CDB"}, QDir::Files).isEmpty());
    }

    // "Save changes ?" before opening: Yes saves (here: the name is not given)
    // and goes on to open; Cancel stops before the open dialog.
    void openAsksToSaveChanges()
    {
        TWindow w;
        w.NewProject(0);
        WriteBytes(w.Path("sample.CDB"), Bytes(EncodeProjectFile(SampleFile())));

        Answer = QMessageBox::Cancel;
        Paths = {w.Path("sample.CDB")};
        w.Form->OpenCmdClick();
        QCOMPARE(Messages, QStringList{"Save changes ?"});
        QVERIFY(Requests.isEmpty());
        QCOMPARE(w.Form->FFileName, QString("Untitiled"));

        Messages.clear();
        Answer = QMessageBox::Yes;
        Paths = {QString(), w.Path("sample.CDB")};
        w.Form->OpenCmdClick();
        QCOMPARE(Messages, QStringList{"Save changes ?"});
        QCOMPARE(Requests.size(), 2);
        QCOMPARE(Requests[0].Save, true);
        QCOMPARE(Requests[1].Save, false);
        QCOMPARE(w.Form->FFileName, w.Path("sample.CDB"));
        QVERIFY(QDir(w.Dir.path()).entryList({"*.CDB"}, QDir::Files) == QStringList{"sample.CDB"});
    }

    // The project texts, the remarks, the fin page tabs and the number boxes
    // that refresh no summary line mark the project changed.
    void changesMarkTheProjectModified()
    {
        TWindow w;
        w.NewProject(0);
        const QStringList boxes = {"PrjTitle", "PrjClient", "PrjTag", "PrjDate", "WaterFlowRate", "PSteam",
                                   "PvRefrigerant", "InletQuality", "SSlitLength", "CLouverNo", "CLouverAngle"};
        for (const QString& name : boxes) {
            w.Form->FModified = 0;
            w.Form->findChild<QLineEdit*>(name)->setText("7");
            QVERIFY2(w.Form->FModified == 1, qPrintable(name));
        }
        w.Form->FModified = 0;
        w.Form->PrjRemarks->setPlainText("note");
        QCOMPARE(w.Form->FModified, uint8_t(1));
        // Inputs without a change handler leave it.
        w.Form->FModified = 0;
        w.Form->AirFlowRate->setText("1234");
        w.Form->MicrofinHeight->setText("0.3");
        w.Form->DesCapacity->setText("99");
        QCOMPARE(w.Form->FModified, uint8_t(0));
    }
};

QTEST_MAIN(ProjectFileTest)
#include "projectfile_qtest.moc"
