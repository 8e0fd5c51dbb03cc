// The new-project dialog: the defaults of a new rating project in SI and in
// English units, the layout of each project mode, what a new project keeps,
// Cancel, and the program ending when the first dialog is cancelled.
#include "MainUnit.h"
#include "NewPrjUnit.h"
#include "NumEdit.h"
#include "Program.h"
#include "SettingUnit.h"
#include "UnitsUnit.h"
#include "records.h"
#include "widgets/controls.h"
#include "widgets/conventions.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

namespace {

// The unit selections of the English preset.
std::pair<TUnitSelection, TUnitSelection> EnglishSelections()
{
    // The English preset is applied to a throwaway dialog, and the result is read back from the
    // globals InUnitSel and OutUnitSel after ApplyUnits. Any later test that applies units will
    // overwrite those same globals.
    TUnitsDlg dialog;
    dialog.EnglishBtnClick();
    dialog.ApplyUnits();
    return {InUnitSel, OutUnitSel};
}

// The settings of a run made in English units, all four view parts shown.
TSettingsRec EnglishSettings()
{
    // Only the unit selections and the four view flags are set. Every other field keeps the value
    // a default-constructed TSettingsRec gives it.
    TSettingsRec rec;
    std::tie(rec.InUnitSel, rec.OutUnitSel) = EnglishSelections();
    rec.ShowTools = rec.ShowSummaryWindow = rec.ShowSpeedBar = rec.ShowStatusBar = true;
    return rec;
}

// A main window with its units and new-project dialogs, shown in an empty
// working directory (optionally holding settings with the English units).
struct TWindow : TTestWindow {
    // With english false the fixture gets std::nullopt and starts without a settings record. With
    // true it starts from the record built by EnglishSettings.
    explicit TWindow(bool english = false)
        : TTestWindow(english ? std::optional<TSettingsRec>(EnglishSettings()) : std::nullopt)
    {
    }

    // The name is tried first as a TNumEdit and then as a QComboBox. A name that matches neither
    // returns a marker text, so QCOMPARE fails with a readable value instead of dereferencing
    // null.
    QString Text(const QString& name) const
    {
        if (auto* edit = Form->findChild<TNumEdit*>(name))
            return edit->text();
        if (auto* combo = Form->findChild<QComboBox*>(name))
            return combo->currentText();
        return "<no input " + name + ">";
    }
};

} // namespace

// Each test builds its own TWindow, so no window state carries over. The process globals, such as
// ProjectRec, HeatingMode and FluidKind, are shared across tests.
class NewProjectTest : public QObject {
    Q_OBJECT
    QStringList Messages;

private slots:
    void initTestCase()
    {
        // Every message box in the program is routed to this handler. It records the text and
        // answers No, so a test can prove that no question or warning was raised by checking that
        // Messages is empty.
        SetMessageDlgHandler([this](const QString& text, TMsgDlgType, QMessageBox::StandardButtons) {
            Messages << text;
            return QMessageBox::No;
        });
    }

    // An empty function hands message boxes back to the program's own handling after the last
    // test.
    void cleanupTestCase() { SetMessageDlgHandler({}); }

    // Messages is cleared before each test, so its checks see only that test's dialogs.
    void init() { Messages.clear(); }

    // ---- Defaults ---------------------------------------------------------------------
    void defaultsInTheUnitsInForce_data()
    {
        // Each row names an input by object name and gives the text it must show right after a new
        // project. The english column chooses which units the window starts in.
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        const char* const si[][2] = {
            {"TDryAir", "25"},        {"TWetAir", "17"},           {"AirFlowRate", "3000"},
            {"Altitude", "0"},        {"TWater", "30"},            {"WaterFlowRate", "1"},
            {"TSteam", "100"},        {"SteamFlowRate", "1"},      {"PSteam", "1300000"},
            {"TRefrigerant", "30"},   {"RefrigerantFlowRate", "0.1"}, {"PRefrigerant", "1100000"},
            {"TubeInFace", "12"},     {"LCoil", "1"},              {"TubePt", "25.4"},
            {"TubePl", "22"},         {"HWavyHeight", "1"},        {"HWavyLength", "5"},
            {"SWavyLength", "5"},     {"SWavyHeight", "1"},        {"LouverPitch", "2"},
            {"LouverHeight", "1"},    {"LouverNo", "3"},           {"CLouverPitch", "2"},
            {"CLouverHeight", "1"},   {"CLouverNo", "3"},          {"CLouverAngle", "20"},
            {"SlitLength", "10"},     {"SlitWidth", "2"},          {"SlitHeight", "1"},
            {"SlitNo", "4"},          {"SSlitNo", "4"},            {"SSlitLength", "10"},
            {"SSlitWidth", "2"},      {"SSlitHeight", "2"},        {"InletDia", "75"},
            {"OutletDia", "75"},      {"FinThk", "0.1143"},        {"InletQuality", "0"},
            {"TubeDia", "12.70"},     {"TubeThk", "0.508"},        {"FinPerInch", "551"},
            {"DesFinThk", "0.1143"},  {"Refrigerant", "R-134a"},   {"RowNumber", "4"},
            {"Circuting", "Full "},   {"TubeMaterial", "Copper (C12200)"},
            {"TubeInsideTech", "Smooth"}, {"TubeExpansion", "Before Expansion"},
            {"FinType", "Herringbone Wavy"}, {"FinMaterial", "Aluminum Alloy 1100-0"},
            {"TubeArrangement", "Staggered"},
        };
        // Each SI row becomes a test row named "SI <input>" with english set to false.
        for (const auto& row : si)
            QTest::addRow("SI %s", row[0]) << false << row[0] << row[1];
        // English: temperatures in F (the heating switch lifts water and
        // refrigerant to the dry bulb plus 5), small lengths in inches.
        const char* const english[][2] = {
            {"TDryAir", "77"},     {"TWetAir", "62.6"},   {"TSteam", "212"},     {"TWater", "82"},
            {"TRefrigerant", "82"}, {"TubePt", "1"},      {"InletDia", "2.953"}, {"OutletDia", "2.953"},
            {"FinPerInch", "14"},  {"TubeDia", "0.5"},    {"TubeThk", "0.020"},  {"FinThk", "0.0045"},
            {"LCoil", "3.281"},    {"PSteam", "188.6"},   {"WaterFlowRate", "2.205"},
            {"RefrigerantFlowRate", "0.2205"},            {"Altitude", "0"},     {"TubeInFace", "12"},
        };
        // The English rows run with the English settings record, so each text is compared in the
        // units those settings apply.
        for (const auto& row : english)
            QTest::addRow("English %s", row[0]) << true << row[0] << row[1];
    }

    void defaultsInTheUnitsInForce()
    {
        QFETCH(bool, english);
        QFETCH(QString, input);
        QFETCH(QString, text);
        TWindow w(english);
        // The first input unit name differs between the two presets. This check confirms the
        // fixture really applied the requested units before the new project is made.
        QCOMPARE(InUnitNames[0], english ? std::string("\xC2\xB0" "F") : std::string("\xC2\xB0" "C"));
        w.NewProject();
        QCOMPARE(w.Text(input), text);
        // A fresh project must not raise any message box in either unit system.
        QVERIFY(Messages.isEmpty());
    }

    // The offered fin densities follow the input unit; the design list keeps its ticks.
    void finDensityListsFollowTheUnit()
    {
        // Each unit system gets its own window, so the ticks set below start from that window's
        // list.
        for (bool english : {false, true}) {
            TWindow w(english);
            // Ticks at positions 2 and 9 are set before the new project. This shows that the
            // list's items are rewritten for the unit while its ticks stay where they were.
            w.Form->FinPerList->SetChecked(2, true);
            w.Form->FinPerList->SetChecked(9, true);
            w.NewProject();
            // In English units the ten densities run from 6 to 24. In SI they run from 236 to 945,
            // and both lists must begin and end on the same values.
            const QString first = english ? "6" : "236";
            const QString last = english ? "24" : "945";
            QCOMPARE(w.Form->FinPerInch->count(), 10);
            QCOMPARE(w.Form->FinPerInch->itemText(0), first);
            QCOMPARE(w.Form->FinPerInch->itemText(9), last);
            QCOMPARE(w.Form->FinPerList->Items().first(), first);
            QCOMPARE(w.Form->FinPerList->Items().last(), last);
            for (int i = 0; i < 10; ++i)
                QCOMPARE(w.Form->FinPerList->Checked(i), i == 2 || i == 9);
        }
    }

    // ---- The window after OK ------------------------------------------------------------
    void okLeavesAnIdleModifiedUntitledProject()
    {
        // The window is dressed as an old, saved, fully calculated project. This lets every field
        // OK must reset start from a value other than its default.
        TWindow w;
        w.Form->PrjTitle->setText("Old title");
        w.Form->PrjClient->setText("Client");
        w.Form->PrjTag->setText("T-1");
        w.Form->PrjDate->setText("1/1/99");
        w.Form->PrjRemarks->setPlainText("remarks");
        w.Form->setWindowTitle("Zorvane/ OLD.CDB");
        w.Form->FFileName = "OLD.CDB";
        w.Form->FResultsValid = 1;
        w.Form->Page1Btn->setEnabled(true);
        w.Form->Page2Btn->setEnabled(true);
        w.Form->ListBtn->setEnabled(true);
        w.Form->FinSpecBtn->setChecked(true);
        // The button handler is called by hand with the button already checked, so the fin
        // specification page becomes the current one.
        w.Form->GeneralBtnClick(w.Form->FinSpecBtn);
        // Non-zero values in the global records show that OK clears them rather than leaving them
        // alone.
        AirRec.TotalLoad = 1234;
        CoilRec.TubeOD = 0.0127;

        // Showing the dialog disables the main window, and it stays disabled until the dialog
        // closes.
        w.Dialog->show();
        QVERIFY(!w.Form->isEnabled());
        QTest::mouseClick(w.Dialog->OKBtn, Qt::LeftButton);

        QVERIFY(!w.Dialog->isVisible());
        QVERIFY(w.Form->isEnabled());
        // FState must read 6 and FModified 1, so the new project counts as changed before it has
        // ever been saved.
        QCOMPARE(w.Form->FState, uint8_t(6));
        QCOMPARE(w.Form->FModified, uint8_t(1));
        // The file name field and the window title are checked separately, because each is set on
        // its own.
        QCOMPARE(w.Form->FFileName, QString("Untitiled"));
        QCOMPARE(w.Form->windowTitle(), QString("Zorvane/ Untitled"));
        QCOMPARE(w.Form->FResultsValid, uint8_t(0));
        QCOMPARE(AirRec.TotalLoad, 0.0);
        QCOMPARE(CoilRec.TubeOD, 0.0);
        QVERIFY(w.Form->PrjTitle->text().isEmpty());
        QVERIFY(w.Form->PrjClient->text().isEmpty());
        QVERIFY(w.Form->PrjTag->text().isEmpty());
        QVERIFY(w.Form->PrjRemarks->toPlainText().isEmpty());
        // The date is today's in the current locale's short format. The comparison holds only if
        // the test does not cross midnight.
        QCOMPARE(w.Form->PrjDate->text(), QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
        // After OK the first page is shown. Prev is disabled, Next is enabled, and the page
        // buttons that need results are disabled again.
        QCOMPARE(w.Form->PageControl->ActivePageIndex(), int(pgGeneral));
        QVERIFY(!w.Form->PrevBtn->isEnabled());
        QVERIFY(w.Form->NextBtn->isEnabled());
        QVERIFY(!w.Form->Page1Btn->isEnabled());
        QVERIFY(!w.Form->Page2Btn->isEnabled());
        QVERIFY(!w.Form->ListBtn->isEnabled());
        QVERIFY(w.Form->GeneralBtn->isChecked());
        // Heating with a condenser, the refrigerant group shown.
        QCOMPARE(w.Form->AirSideProcess->ItemIndex(), 1);
        // The tube side list holds the heating items, with Condenser at position 2.
        QCOMPARE(w.Form->TubeSideProcess->Items(), (QStringList{"Hot Water", "Steam", "Condenser"}));
        QCOMPARE(w.Form->TubeSideProcess->ItemIndex(), 2);
        // HeatingMode 1 and FluidKind 2 are the globals behind that choice, which is why the
        // refrigerant group is shown and the water group hidden.
        QCOMPARE(HeatingMode, uint8_t(1));
        QCOMPARE(FluidKind, uint8_t(2));
        QVERIFY(!w.Form->TSRXX->isHidden());
        QVERIFY(w.Form->TSWater->isHidden());
        // The arrangement picture follows the Staggered default that defaultsInTheUnitsInForce
        // checks for TubeArrangement.
        QCOMPARE(w.Form->ArrangementImage->BitmapName(), QString("STAGGERED"));
        QCOMPARE(w.Form->Summary->Line(1), QString("========< Rating Mode >======="));
        QCOMPARE(w.Form->Summary->Line(5), QString::fromUtf8("Air: 25 / 17 °C"));
    }

    // A later new project while heating is chosen: nothing lifts the 5 degree inlets.
    void laterProjectWhileHeatingKeepsFiveDegrees()
    {
        TWindow w;
        // The first project writes the SI default of 30 for the water inlet and leaves heating
        // chosen.
        w.NewProject();
        QCOMPARE(w.Text("TWater"), QString("30"));
        // The second project starts while heating is already chosen. The water and refrigerant
        // inlets end at 5, and steam keeps its 100.
        w.NewProject();
        QCOMPARE(w.Text("TWater"), QString("5"));
        QCOMPARE(w.Text("TRefrigerant"), QString("5"));
        QCOMPARE(w.Text("TSteam"), QString("100"));
    }

    // The design targets, allowed pressure drops, microfin data and ticks stay.
    void secondProjectKeepsWhatItDoesNotSet()
    {
        TWindow w;
        w.NewProject();
        // Each input gets a value unlike its default, so a reset would show up as a changed text.
        const std::pair<TNumEdit*, const char*> kept[] = {
            {w.Form->DesTAir, "14"},       {w.Form->DesTFluid, "40"},     {w.Form->DesCapacity, "33"},
            {w.Form->AirAllowPD, "150"},   {w.Form->FluidAllowPD, "900"}, {w.Form->MicrofinNo, "55"},
            {w.Form->MicrofinHeight, "0.25"}, {w.Form->DesTubeInFace, "20"}, {w.Form->UserCircuting, "3"},
        };
        for (const auto& [edit, text] : kept)
            edit->setText(text);
        // Row and fin type ticks and the Q criterion are set alongside the texts, because a new
        // project must keep these too.
        w.Form->RowNoList->SetChecked(5, true);
        w.Form->FinTypeList->SetChecked(3, true);
        w.Form->CriteriaQ->setChecked(true);
        // The second project is made in mode 1, the mode that uses these design inputs.
        w.NewProject(1);
        for (const auto& [edit, text] : kept)
            QCOMPARE(edit->text(), QString(text));
        QVERIFY(w.Form->RowNoList->Checked(5));
        QVERIFY(w.Form->FinTypeList->Checked(3));
        QVERIFY(w.Form->CriteriaQ->isChecked());
    }

    // ---- Project modes -------------------------------------------------------------------
    void modesSwitchTheLayout()
    {
        TWindow w;
        w.NewProject(1);
        TMainForm& f = *w.Form;
        // Mode 1 is the design layout. The design case box, Criteria and List are shown, and the
        // rating page buttons are hidden.
        QCOMPARE(ProjectRec.ProjectMode, uint8_t(1));
        QCOMPARE(f.ModeControl->ActivePageIndex(), 1);
        QVERIFY(!f.DesignCaseBox->isHidden());
        QVERIFY(f.RateCaseBox->isHidden());
        QVERIFY(f.Page1Btn->isHidden());
        QVERIFY(f.Page2Btn->isHidden());
        QVERIFY(!f.CriteriaBtn->isHidden());
        QVERIFY(!f.ListBtn->isHidden());
        // The run command's text and the run button's long hint both switch with the mode.
        QCOMPARE(f.RunCmd->text(), QString("Run (D&esign)"));
        QCOMPARE(GetLongHint(Hint(f.RunBtn)), QString("Start of design calculation"));
        // Design mode selects no fin sheet and disables Print and Preview.
        QCOMPARE(f.FinPageControl->ActivePageIndex(), -1);
        QVERIFY(!f.PrintBtn->isEnabled());
        QVERIFY(!f.PreviewBtn->isEnabled());
        QCOMPARE(f.Summary->Line(1), QString("========< Design Mode >======="));
        QCOMPARE(f.Summary->Line(14), QString("Number of row: N/A"));

        // The mode is switched back through the dialog alone, without starting a new project.
        w.Dialog->SetProjectMode(0);
        QCOMPARE(ProjectRec.ProjectMode, uint8_t(0));
        QCOMPARE(f.ModeControl->ActivePageIndex(), 0);
        QVERIFY(!f.RateCaseBox->isHidden());
        QVERIFY(f.DesignCaseBox->isHidden());
        QVERIFY(!f.Page1Btn->isHidden());
        QVERIFY(f.CriteriaBtn->isHidden());
        QVERIFY(f.ListBtn->isHidden());
        QCOMPARE(f.RunCmd->text(), QString("Run (R&ate)"));
        QCOMPARE(GetLongHint(Hint(f.RunBtn)), QString("Start of rate calculation"));
        // Back in rating, the sheet of the fin type chosen.
        QCOMPARE(f.FinPageControl->ActivePageIndex(), f.FinType->currentIndex());
        // Every fin tab stays hidden even though one page is active. The sheets are reached
        // through the fin type choice, not through tabs.
        for (int page = 0; page < f.FinPageControl->PageCount(); ++page)
            QVERIFY(!f.FinPageControl->TabVisible(page));
        QVERIFY(f.PrintBtn->isEnabled());
        QVERIFY(f.PreviewBtn->isEnabled());
        // Only the mode line is rewritten.
        QCOMPARE(f.Summary->Line(1), QString("========< Rating Mode >======="));
        QCOMPARE(f.Summary->Line(14), QString("Number of row: N/A"));
    }

    // ---- Showing and Cancel ----------------------------------------------------------------
    void showingOffersRatingAndDisablesTheWindow()
    {
        TWindow w;
        // The dialog is left in design mode on purpose, so the check below proves that showing it
        // resets the choice to rating.
        w.Dialog->PrjMode->setCurrentIndex(1);
        // Starting NewShowTimer asks for the dialog. QTRY_VERIFY runs the event loop until the
        // timer has fired and the dialog is visible.
        w.Form->NewShowTimer->start();
        QTRY_VERIFY(w.Dialog->isVisible());
        QVERIFY(!w.Form->NewShowTimer->isActive()); // once per run
        QCOMPARE(w.Dialog->PrjMode->currentIndex(), 0);
        QCOMPARE(w.Dialog->PrjMode->itemText(1), QString("Designing of a new unit"));
        QCOMPARE(w.Dialog->windowTitle(), QString("New Project"));
        QVERIFY(!w.Form->isEnabled());
        // The dialog is kept above the disabled main window.
        QVERIFY(w.Dialog->windowFlags() & Qt::WindowStaysOnTopHint);
        // OK closes the dialog and re-enables the window before w goes out of scope.
        QTest::mouseClick(w.Dialog->OKBtn, Qt::LeftButton);
    }

    // Cancel with a project: every input, the mode and the file name stay.
    void cancelAfterAProjectLeavesItAsItWas()
    {
        TWindow w;
        w.NewProject(1);
        // These values differ from what a new project would write, so any reset would be seen.
        w.Form->TDryAir->setText("31");
        w.Form->FFileName = "A.CDB";
        // With FModified at 0, NewCmdClick goes straight to the dialog.
        w.Form->FModified = 0;
        // New (no question: nothing changed since), then Cancel, Escape or the close box.
        for (int way = 0; way < 3; ++way) {
            // Each pass reopens the dialog and then closes it a different way. All three ways must
            // leave the same state.
            w.Form->NewCmdClick();
            QVERIFY(w.Dialog->isVisible());
            QVERIFY(!w.Form->isEnabled());
            if (way == 0)
                QTest::mouseClick(w.Dialog->CancelBtn, Qt::LeftButton);
            else if (way == 1)
                QTest::keyClick(w.Dialog.get(), Qt::Key_Escape);
            else
                w.Dialog->close();
            QVERIFY(!w.Dialog->isVisible());
            QVERIFY(w.Form->isEnabled());
            QCOMPARE(w.Form->TDryAir->text(), QString("31"));
            QCOMPARE(ProjectRec.ProjectMode, uint8_t(1));
            QCOMPARE(w.Form->FFileName, QString("A.CDB"));
            // FState stays at 6, the value OK left.
            QCOMPARE(w.Form->FState, uint8_t(6));
        }
        // The empty list shows that no save question appeared on any of the three passes.
        QVERIFY(Messages.isEmpty());
    }

    // ---- The program ----------------------------------------------------------------------
    // A first run in an empty folder, the first dialog cancelled: the program
    // ends without the close question and leaves a whole settings record.
    void cancelOfTheFirstDialogEndsTheProgram()
    {
        // The program starts in an empty temporary folder, so no settings file exists. The folder
        // is removed when dir goes out of scope.
        QTemporaryDir dir;
        const QString oldDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        // Earlier tests left ProjectRec.ProjectMode at 1. It is set to 0 so the program starts
        // from the rating mode.
        ProjectRec.ProjectMode = 0;

        // Every 10 ms the poll checks whether the program's dialog is visible, and it clicks
        // Cancel only once. At that moment it records whether the main window was disabled with
        // FState at 0.
        bool cancelled = false;
        bool windowDisabled = false;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            if (NewPrjDlg && NewPrjDlg->isVisible() && !cancelled) {
                cancelled = true;
                windowDisabled = MainForm && !MainForm->isEnabled() && MainForm->FState == 0;
                QTest::mouseClick(NewPrjDlg->CancelBtn, Qt::LeftButton);
            }
        });
        poll.start();
        // If MainProgram never returns, the watchdog aborts after 60 seconds, so a hang fails the
        // run instead of blocking it.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, this, [] { qFatal("the program did not end"); });
        watchdog.start(60000);

        // MainProgram runs the application's own event loop, and both timers fire inside it.
        const int code = MainProgram(*qApp);
        watchdog.stop();
        poll.stop();
        // The old working directory is restored before any check, so a failing QCOMPARE that
        // returns early cannot leave it changed.
        QDir::setCurrent(oldDir);

        QCOMPARE(code, 0);
        QVERIFY(cancelled);
        QVERIFY(windowDisabled);
        // Both globals are null once the program has ended.
        QVERIFY(!MainForm);
        QVERIFY(!NewPrjDlg);
        QVERIFY(Messages.isEmpty()); // neither "Save changes ?" nor a settings warning
        // The settings file must exist in the temporary folder and have this exact size in bytes.
        const QFileInfo settings(dir.filePath("Zorvane.Cfg"));
        QVERIFY(settings.exists());
        QCOMPARE(settings.size(), qint64(820));
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because a Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(NewProjectTest)
#include "newproject_qtest.moc"
