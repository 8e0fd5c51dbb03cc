// The settings file "Zorvane.Cfg" across runs of the main window in one
// folder: the first run, restored view options, sliders and default units, the
// read-only file, damaged files, an interrupted write; the settings dialog and
// the logo picture decoder.
#include "MainUnit.h"
#include "SettingUnit.h"
#include "UnitsUnit.h"
#include "records.h"
#include "refusing_folder.h"
#include "widgets/conventions.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <memory>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

const char* const FileName = "Zorvane.Cfg";
const QString ReadOnlyWarning = "The file 'Zorvane.cfg' is readonly and some of your setting data will not saved.";
const QString WriteFailedWarning =
    "An error occured during access to 'Zorvane.cfg' file and some of your setting data will not saved.";

// One run of the program's main window (with its units dialog) in the working
// directory; it ends when the object goes.
struct TRun {
    std::unique_ptr<TUnitsDlg> Units;
    std::unique_ptr<TMainForm> Form;

    TRun()
    {
        HeatingMode = 0;
        FluidKind = 0;
        ProjectRec.ProjectMode = 0;
        Units = std::make_unique<TUnitsDlg>();
        UnitsDlg = Units.get();
        Form = std::make_unique<TMainForm>();
        MainForm = Form.get();
        Form->show();
    }

    ~TRun()
    {
        Form.reset();
        MainForm = nullptr;
        UnitsDlg = nullptr;
        Units.reset();
    }

    bool Shown(QAction* command, QWidget* part) const { return command->isChecked() && part->isVisible(); }
};

QByteArray ReadFile(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QByteArray Encoded(const TSettingsRec& rec)
{
    const std::vector<uint8_t> bytes = EncodeSettingsRec(rec);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

int32_t I32At(const QByteArray& bytes, int offset)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(bytes[offset + i]);
    return static_cast<int32_t>(v);
}

TSettingsRec AllShown()
{
    TSettingsRec rec;
    rec.ShowTools = rec.ShowSummaryWindow = rec.ShowSpeedBar = rec.ShowStatusBar = true;
    rec.AccurBarPos = 1;
    rec.TToleranceBarPos = 5;
    rec.QToleranceBarPos = 1;
    return rec;
}

TUnitSelection EnglishSelection()
{
    TUnitsDlg dialog;
    dialog.EnglishBtnClick();
    dialog.ApplyUnits();
    return InUnitSel;
}

QImage TestPicture(QImage::Format format)
{
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 5, 255 - x * 2));
    return image.convertToFormat(format);
}

QByteArray Jpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    return bytes;
}

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> Dir;
    QString OldDir;
    QStringList Messages;
    QMessageBox::StandardButton Answer = QMessageBox::No;

private slots:
    void initTestCase()
    {
        OldDir = QDir::currentPath();
        SetMessageDlgHandler([this](const QString& text, TMsgDlgType, QMessageBox::StandardButtons) {
            Messages << text;
            return Answer;
        });
    }

    void cleanupTestCase()
    {
        SetMessageDlgHandler({});
        QDir::setCurrent(OldDir);
    }

    // Each test works in an empty folder of its own.
    void init()
    {
        Dir = std::make_unique<QTemporaryDir>();
        QDir::setCurrent(Dir->path());
        Messages.clear();
        Answer = QMessageBox::No;
    }

    void cleanup()
    {
        QDir::setCurrent(OldDir);
        Dir.reset();
    }

    // ---- Runs ---------------------------------------------------------------------------
    void firstRunInAnEmptyFolder()
    {
        {
            TRun run;
            TMainForm& f = *run.Form;
            QCOMPARE(InUnitSel, TUnitSelection{});
            QCOMPARE(OutUnitSel, TUnitSelection{});
            QCOMPARE(InUnitNames[0], std::string("\xC2\xB0" "C"));
            QCOMPARE(f.findChild<QLabel*>("TDryAirUnit")->text(), QString::fromUtf8("°C"));
            QCOMPARE(OldInFactors, InFactors);
            QVERIFY(SettingsRec.Company.empty() && SettingsRec.Address.empty() && SettingsRec.CompanyLogo.empty());
            QVERIFY(run.Shown(f.ToolsCmd, f.ToolsPanel));
            QVERIFY(run.Shown(f.SummarywindowCmd, f.SummaryPanel));
            QVERIFY(run.Shown(f.SpeedBarCmd, f.ToolBar1));
            QVERIFY(run.Shown(f.StatusBarCmd, f.StatusBar));
            // The file is there from the start, already whole.
            QCOMPARE(QFileInfo(FileName).size(), qint64(820));
            QVERIFY(f.close());
        }
        QVERIFY(Messages.isEmpty());
        const QByteArray bytes = ReadFile(FileName);
        QCOMPARE(bytes.size(), 820);
        QCOMPARE(bytes.left(36), QByteArray(36, '\0'));
        QCOMPARE(bytes, Encoded(AllShown()));
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{FileName});
    }

    // View options and sliders come back from the file and go into it at exit.
    void viewOptionsAndSlidersAreKept_data()
    {
        QTest::addColumn<int>("accuracy");
        QTest::addColumn<int>("temperature");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QList<int>>("positions");
        QTest::newRow("inside their ranges") << 3 << 120 << 50 << QList<int>{3, 120, 50};
        QTest::newRow("held at their ends") << 99 << -7 << 1000 << QList<int>{3, 5, 100};
    }

    void viewOptionsAndSlidersAreKept()
    {
        QFETCH(int, accuracy);
        QFETCH(int, temperature);
        QFETCH(int, capacity);
        QFETCH(QList<int>, positions);
        TSettingsRec rec;
        rec.AccurBarPos = accuracy;
        rec.TToleranceBarPos = temperature;
        rec.QToleranceBarPos = capacity;
        rec.ShowSpeedBar = true;
        WriteFile(FileName, Encoded(rec));
        {
            TRun run;
            TMainForm& f = *run.Form;
            QVERIFY(!f.ToolsCmd->isChecked() && f.ToolsPanel->isHidden());
            QVERIFY(!f.SummarywindowCmd->isChecked() && f.SummaryPanel->isHidden());
            QVERIFY(!f.StatusBarCmd->isChecked() && f.StatusBar->isHidden());
            QVERIFY(run.Shown(f.SpeedBarCmd, f.ToolBar1));
            QCOMPARE(f.TAccurBar->value(), positions[0]);
            QCOMPARE(f.TToleranceBar->value(), positions[1]);
            QCOMPARE(f.QToleranceBar->value(), positions[2]);
            f.StatusBarCmd->trigger();
            f.SpeedBarCmd->trigger();
        }
        const QByteArray bytes = ReadFile(FileName);
        QCOMPARE(bytes.mid(804, 4), QByteArray("\0\0\0\1", 4));
        QCOMPARE(I32At(bytes, 808), positions[0]);
        QCOMPARE(I32At(bytes, 812), positions[1]);
        QCOMPARE(I32At(bytes, 816), positions[2]);
    }

    // The default units start the next run; byte 1 of a selection comes back as
    // it was; a unit its list does not have gives the base unit and is repaired.
    void defaultUnitsStartTheRun()
    {
        TSettingsRec rec = AllShown();
        rec.InUnitSel = EnglishSelection();
        rec.OutUnitSel = EnglishSelection();
        rec.InUnitSel[1] = 0x5A;
        rec.OutUnitSel[UnitSelByte[uqPressure]] = 200; // no such pressure unit
        WriteFile(FileName, Encoded(rec));
        {
            TRun run;
            QCOMPARE(InUnitNames[0], std::string("\xC2\xB0" "F"));
            QCOMPARE(InFactors[ufTubePitch], 25.4);
            QCOMPARE(OutUnitNames[UnitNameIndex(uqPressure)], std::string("Pa"));
            QCOMPARE(OutUnitNames[UnitNameIndex(uqPD)], std::string("Psi"));
            QCOMPARE(OldInFactors, InFactors);
            QCOMPARE(run.Form->findChild<QLabel*>("TDryAirUnit")->text(), QString::fromUtf8("°F"));
            QCOMPARE(run.Form->findChild<QLabel*>("FinPerUnit")->text(), QString("Fin per inch"));
            QCOMPARE(run.Form->TubeDia->itemText(2), QString("0.5"));
        }
        TSettingsRec repaired = rec;
        repaired.OutUnitSel[UnitSelByte[uqPressure]] = 0;
        QCOMPARE(ReadFile(FileName), Encoded(repaired));
    }

    // Damaged files give the defaults for what cannot be used and are made
    // whole at exit; nothing beyond the first record is read.
    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("recordRead");
        TSettingsRec rec;
        rec.InUnitSel = EnglishSelection();
        rec.Company = "Acme";
        const QByteArray whole = Encoded(rec);
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("100 bytes") << whole.left(100) << false;
        QTest::newRow("one byte short") << whole.left(819) << false;
        QTest::newRow("longer than a record") << whole + QByteArray(80, '\x7F') << true;
    }

    void damagedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, recordRead);
        WriteFile(FileName, content);
        {
            TRun run;
            QCOMPARE(InUnitNames[0], recordRead ? std::string("\xC2\xB0" "F") : std::string("\xC2\xB0" "C"));
            QCOMPARE(SettingsRec.Company, recordRead ? std::string("Acme") : std::string());
            // A record that was read holds view flags 0; the defaults show every part.
            QCOMPARE(run.Form->StatusBarCmd->isChecked(), !recordRead);
        }
        QVERIFY(Messages.isEmpty());
        const QByteArray bytes = ReadFile(FileName);
        QCOMPARE(bytes.size(), 820);
        if (recordRead)
            QCOMPARE(bytes.mid(0, 36), content.mid(0, 36));
        else
            QCOMPARE(bytes, Encoded(AllShown()));
    }

    // A name that is not a file cannot be opened: the defaults stand, nothing
    // is written, and closing warns as for a read-only file.
    void settingsThatCannotBeOpened()
    {
        QVERIFY(QDir().mkdir(FileName));
        {
            TRun run;
            QCOMPARE(InUnitNames[0], std::string("\xC2\xB0" "C"));
            QVERIFY(run.Form->StatusBarCmd->isChecked());
            QVERIFY(run.Form->close());
        }
        QCOMPARE(Messages, QStringList{ReadOnlyWarning});
        QVERIFY(QFileInfo(FileName).isDir());
    }

    // A read-only file is read, never written; the warning comes after the save
    // question, and not at all when that is answered Cancel.
    void readOnlyFileWarnsAndStaysAsItWas()
    {
        TSettingsRec rec = AllShown();
        rec.Company = "Acme";
        rec.InUnitSel = EnglishSelection();
        const QByteArray original = Encoded(rec);
        WriteFile(FileName, original);
        const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        QVERIFY(QFile::setPermissions(FileName, readOnly));
        {
            TRun run;
            TMainForm& f = *run.Form;
            QCOMPARE(SettingsRec.Company, std::string("Acme"));
            QCOMPARE(InUnitNames[0], std::string("\xC2\xB0" "F"));
            f.StatusBarCmd->trigger(); // does not survive the run
            SettingsRec.Company = "Changed";

            f.FModified = 1;
            Answer = QMessageBox::Cancel;
            QVERIFY(!f.close());
            QCOMPARE(Messages, QStringList{"Save changes ?"});
            QVERIFY(f.isVisible());

            Messages.clear();
            Answer = QMessageBox::No;
            QVERIFY(f.close());
            QCOMPARE(Messages, (QStringList{"Save changes ?", ReadOnlyWarning}));

            // Not modified: the warning alone.
            Messages.clear();
            f.show();
            f.FModified = 0;
            QVERIFY(f.close());
            QCOMPARE(Messages, QStringList{ReadOnlyWarning});
        }
        QCOMPARE(ReadFile(FileName), original);
        const auto userBits = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
        QCOMPARE(QFile::permissions(FileName) & ~userBits, readOnly);
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{FileName});
    }

    // A folder that refuses new files: settings already there are written in
    // place at exit; missing settings cannot be created, which is a failed
    // write, not a read-only file.
    void folderRefusingNewFiles()
    {
        TSettingsRec rec = AllShown();
        rec.Company = "Old company";
        WriteFile(FileName, Encoded(rec));
        const QString folder = QDir::currentPath();
        bool refused = false;
        WithFolderRefusingNewFiles(folder, [&] {
            refused = RefusesNewFiles(folder);
            TRun run;
            SettingsRec.Company = "New company";
            QVERIFY(run.Form->close());
        });
        QVERIFY(refused);
        QVERIFY2(Messages.isEmpty(), qPrintable(Messages.join('|')));
        QVERIFY(ReadFile(FileName).mid(36, 12) == QByteArray("\x0BNew company"));
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{FileName});

        QVERIFY(QFile::remove(FileName));
        WithFolderRefusingNewFiles(folder, [&] {
            TRun run;
            QVERIFY(run.Form->close());
            QCOMPARE(Messages, QStringList{}); // not read-only
            run.Form.reset(); // the write at exit fails
        });
        QCOMPARE(Messages, QStringList{WriteFailedWarning});
        QVERIFY(QDir().entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

#ifdef Q_OS_LINUX
    // The write at exit breaks off after 100 bytes (the file size limit of the
    // process): the old settings stay whole, no part-written file is left, and
    // the user is told.
    void interruptedWriteLeavesTheOldFile()
    {
        TSettingsRec rec = AllShown();
        rec.Company = "Old company";
        const QByteArray original = Encoded(rec);
        WriteFile(FileName, original);
        {
            TRun run;
            SettingsRec.Company = "New company";
            rlimit old {};
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
            rlimit small = old;
            small.rlim_cur = 100;
            const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
            run.Form.reset(); // the main window is destroyed: the settings are written
            setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, oldSignal);
        }
        QCOMPARE(Messages, QStringList{WriteFailedWarning});
        QCOMPARE(ReadFile(FileName), original);
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{FileName});

        // The next run writes as usual.
        Messages.clear();
        {
            TRun run;
            SettingsRec.Company = "New company";
        }
        QVERIFY(Messages.isEmpty());
        QVERIFY(ReadFile(FileName).mid(36, 12) == QByteArray("\x0BNew company"));
    }
#endif

    // ---- The settings dialog ---------------------------------------------------------------
    void settingsDialogEditsTheCompanyData()
    {
        const QString logo = QDir(Dir->path()).filePath("logo.bmp");
        QVERIFY(TestPicture(QImage::Format_RGB32).save(logo, "BMP"));
        TRun run;
        SettingsRec.CompanyLogo = "C:\\old\\logo.bmp";

        // Browse picks a picture, then Cancel: the record keeps its logo.
        bool checked = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<TSettingDlg*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QString("Setting"));
            QCOMPARE(dialog->CompanyLogo->text(), QString("C:\\old\\logo.bmp"));
            QVERIFY(dialog->CompanyLogo->isReadOnly());
            QCOMPARE(dialog->OpenPictureDialog->windowTitle(), QString("Select compant logo"));
            QTimer::singleShot(0, this, [dialog, logo] {
                dialog->OpenPictureDialog->selectFile(logo);
                static_cast<QDialog*>(dialog->OpenPictureDialog)->accept();
            });
            QTest::mouseClick(dialog->Button1, Qt::LeftButton);
            QCOMPARE(dialog->CompanyLogo->text(), logo);
            dialog->Company->setText("Someone else");
            checked = true;
            QTest::mouseClick(dialog->CancelBtn, Qt::LeftButton);
        });
        run.Form->SettingCmd->trigger();
        QVERIFY(checked);
        QCOMPARE(SettingsRec.CompanyLogo, std::string("C:\\old\\logo.bmp"));
        QVERIFY(SettingsRec.Company.empty());

        // OK takes the three texts, kept as single bytes.
        QTimer::singleShot(0, this, [logo] {
            auto* dialog = qobject_cast<TSettingDlg*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->Company->setText(QString::fromUtf8("Müller Kälte GmbH"));
            dialog->Address->setText(QString(300, 'a'));
            dialog->CompanyLogo->setText(logo);
            QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
        });
        run.Form->SettingCmd->trigger();
        QCOMPARE(SettingsRec.Company, std::string("M\xFCller K\xE4lte GmbH"));
        QCOMPARE(SettingsRec.Address, std::string(255, 'a'));
        QCOMPARE(SettingsRec.CompanyLogo, logo.toStdString());
        run.Form.reset();
        const QByteArray bytes = ReadFile(FileName);
        QCOMPARE(bytes.mid(36, 18), QByteArray("\x11M\xFCller K\xE4lte GmbH"));
        QCOMPARE(static_cast<uint8_t>(bytes[292]), uint8_t(255));
    }

    // ---- Pictures ------------------------------------------------------------------------------
    void jpegPicturesAreDecoded_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("colour") << int(QImage::Format_RGB32);
        QTest::newRow("grey") << int(QImage::Format_Grayscale8);
    }

    // The decoder gives the picture that was stored, within the loss of JPEG.
    void jpegPicturesAreDecoded()
    {
        QFETCH(int, format);
        const QImage original = TestPicture(static_cast<QImage::Format>(format));
        const QByteArray data = Jpeg(original);
        QVERIFY(!data.isEmpty());
        const QImage decoded = DecodeJpeg(data);
        QVERIFY(!decoded.isNull());
        QCOMPARE(decoded.size(), original.size());
        QCOMPARE(decoded.isGrayscale(), format == QImage::Format_Grayscale8);
        int worst = 0;
        for (int y = 0; y < original.height(); ++y)
            for (int x = 0; x < original.width(); ++x) {
                const QRgb a = original.pixel(x, y), b = decoded.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        QVERIFY2(worst <= 12, qPrintable(QString::number(worst)));

        WriteFile("logo.jpg", data);
        QCOMPARE(LoadPicture("logo.jpg").size(), original.size());
    }

    // Damaged or foreign data gives no picture, never a crash.
    void badPicturesGiveNoPicture()
    {
        const QByteArray data = Jpeg(TestPicture(QImage::Format_RGB32));
        QVERIFY(DecodeJpeg(QByteArray()).isNull());
        QVERIFY(DecodeJpeg(QByteArray("\xFF\xD8\xFF\xE0garbage", 11)).isNull());
        QVERIFY(DecodeJpeg(data.left(2)).isNull());
        QVERIFY(DecodeJpeg(QByteArray(5000, '\xFF')).isNull());
        // A cut stream decodes what it holds (the rest grey), with its full size.
        const QImage cut = DecodeJpeg(data.left(data.size() / 2));
        QVERIFY(cut.isNull() || cut.size() == QSize(64, 48));
        QVERIFY(LoadPicture("no such file.jpg").isNull());
        WriteFile("text.bmp", "not a picture");
        QVERIFY(LoadPicture("text.bmp").isNull());
        QVERIFY(TestPicture(QImage::Format_RGB32).save("logo.bmp", "BMP"));
        QCOMPARE(LoadPicture("logo.bmp").pixel(10, 10), TestPicture(QImage::Format_RGB32).pixel(10, 10));
    }
};

QTEST_MAIN(SettingsTest)
#include "settings_qtest.moc"
