// The main window: start-up state, page navigation (Next, Previous, side and
// tool buttons), default choices, view toggles, hints, simple commands and the
// geometry illustrations, driven through the window's named controls.
#include "MainUnit.h"
#include "NumEdit.h"
#include "records.h"
#include "widgets/controls.h"
#include "widgets/conventions.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <memory>

namespace {
QToolButton* Side(TMainForm& form, const char* name)
{
    return form.findChild<QToolButton*>(QString::fromLatin1(name));
}
} // namespace

// Runs every check against one shared window, Form, built in initTestCase and reused by each test
// function, while init clears the project mode, results flag and modified flag before each
// function and data row so no state carries over. Tests that need start-up state build their own
// fresh TMainForm instead. Messages and Answer work with the message dialog handler so that
// warnings and questions are recorded, not shown.
class MainWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TMainForm> Form;
    // Every text passed to the message dialog handler, in the order shown; init empties it before
    // each test.
    QStringList Messages;
    // Value the handler returns to the code that asked; init puts it back to Ok, so a test wanting
    // another reply, such as Cancel, sets it just before the command.
    QMessageBox::StandardButton Answer = QMessageBox::Ok;

    // Puts the window on a page as a side button would, with a project mode
    // and results state.
    void GoTo(int page, uint8_t mode, uint8_t resultsValid)
    {
        // Both values are set before the click, since the page switch that follows sets Next from
        // them, as sideButtonShowsItsPageInRed checks with no results.
        ProjectRec.ProjectMode = mode;
        Form->FResultsValid = resultsValid;
        // SideButtons is indexed by page number, which sideButtonTagsArePages checks through each
        // button's Tag; page 3 is the fourth button.
        QToolButton* button = Form->SideButtons().at(page);
        // Checked by hand because GeneralBtnClick is called directly, and no mouse click checks
        // the button first.
        button->setChecked(true);
        Form->GeneralBtnClick(button);
        // On a mismatch this records the failure and returns from GoTo only; the calling test
        // still runs its own checks afterwards.
        QCOMPARE(Form->PageControl->ActivePageIndex(), page);
    }

    // Returns the one checked side button, or null when none or more than one is checked, so
    // comparing it with an expected button also shows that the buttons stay exclusive.
    QToolButton* Down() const
    {
        QToolButton* down = nullptr;
        int count = 0;
        for (QToolButton* button : Form->SideButtons())
            if (button->isChecked()) {
                down = button;
                ++count;
            }
        // If GeneralBtn and FinSpecBtn were both checked, count is 2 and null comes back, which
        // matches no named button.
        return count == 1 ? down : nullptr;
    }

private slots:
    // The shared window is shown and must be exposed before any test runs, because the focus and
    // visibility checks later need a mapped window.
    void initTestCase()
    {
        Form = std::make_unique<TMainForm>();
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        // The handler takes the place of the message dialog: it appends the text and returns
        // Answer, so commands that warn or ask never block the run.
        SetMessageDlgHandler([this](const QString& text, TMsgDlgType, QMessageBox::StandardButtons) {
            Messages << text;
            return Answer;
        });
    }

    void cleanupTestCase()
    {
        // The handler is removed before the form goes, and the project mode is reset because
        // ProjectRec outlives the form.
        SetMessageDlgHandler({});
        Form.reset();
        ProjectRec.ProjectMode = 0;
    }

    void init()
    {
        Messages.clear();
        Answer = QMessageBox::Ok;
        // ProjectRec is shared by every TMainForm, including the fresh ones built inside tests, so
        // it is reset here as well as on the shared form.
        ProjectRec.ProjectMode = 0;
        Form->FResultsValid = 0;
        Form->FModified = 0;
    }

    // ---- Start-up ---------------------------------------------------------------
    void startsUntitledOnTheFirstPage()
    {
        // A separate form, so the start-up values checked here cannot be changed by earlier tests
        // on the shared window.
        TMainForm fresh;
        QCOMPARE(fresh.windowTitle(), QString("Zorvane/ Untitled"));
        QCOMPARE(fresh.minimumSize(), QSize(800, 600));
        // Usable at 800 x 600: the layout asks for no more.
        QVERIFY(fresh.minimumSizeHint().width() <= 800);
        QVERIFY(fresh.minimumSizeHint().height() <= 600);
        QCOMPARE(fresh.FState, uint8_t(0));
        QCOMPARE(fresh.FFileName, QString("Untitiled"));
        // Writing today's date comes before the change flag is cleared.
        QCOMPARE(fresh.FModified, uint8_t(0));
        QVERIFY(!fresh.PrjDate->text().isEmpty());
        QCOMPARE(fresh.FResultsValid, uint8_t(0));
        QCOMPARE(fresh.FSummaryLine, 0);
        QCOMPARE(fresh.FCalcOp, uint8_t(0));
        QCOMPARE(fresh.FCalcResult, 0.0f);
        QCOMPARE(fresh.Display->text(), QString("0"));
        QCOMPARE(Tag(fresh.Display), 12345);
        QCOMPARE(fresh.PageControl->ActivePageIndex(), int(pgGeneral));
        QCOMPARE(fresh.ToolsPageControl->ActivePageIndex(), int(tpCalculator));
        // The fin page shows the sheet of the default fin type, "Herringbone Wavy".
        QCOMPARE(fresh.FinPageControl->ActivePageIndex(), 1);
        QVERIFY(!fresh.PrevBtn->isEnabled());
        QVERIFY(fresh.NextBtn->isEnabled());
        QVERIFY(fresh.GeneralBtn->isChecked());
        QVERIFY(!fresh.Page1Btn->isEnabled());
        QVERIFY(!fresh.Page2Btn->isEnabled());
        QVERIFY(fresh.CriteriaBtn->isHidden());
        QVERIFY(fresh.ListBtn->isHidden());
        QVERIFY(!fresh.ListBtn->isEnabled());
        QVERIFY(fresh.SpeedButton1->isChecked());
        // Both timers have their intervals set but are not running when the form is first built.
        QCOMPARE(fresh.NewShowTimer->interval(), 10);
        QVERIFY(!fresh.NewShowTimer->isActive());
        QCOMPARE(fresh.LEDTimer->interval(), 300);
        QVERIFY(!fresh.LEDTimer->isActive());
        // Cursor 1 is the number-dragging cursor.
        QVERIFY(!ScreenCursor(1).pixmap().isNull());
        QCOMPARE(fresh.Display->property("DragCursor").toInt(), 1);
        QCOMPARE(fresh.TargetNum->property("DragCursor").toInt(), 1);
    }

    // ---- Default choices -----------------------------------------------------------
    void combosShowTheirTagItem_data()
    {
        // Each row gives a combo's object name and the exact text it must show at start-up; "Full
        // " keeps its trailing space because the comparison is exact.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("RowNumber") << "RowNumber" << "4";
        QTest::newRow("Circuting") << "Circuting" << "Full ";
        QTest::newRow("TubeDia") << "TubeDia" << "12.70";
        QTest::newRow("TubeThk") << "TubeThk" << "0.508";
        QTest::newRow("Refrigerant") << "Refrigerant" << "R-134a";
        QTest::newRow("TubeMaterial") << "TubeMaterial" << "Copper (C12200)";
        QTest::newRow("FinType") << "FinType" << "Herringbone Wavy";
        QTest::newRow("FinPerInch") << "FinPerInch" << "551";
        QTest::newRow("FinThk") << "FinThk" << "0.1143";
        QTest::newRow("DesFinThk") << "DesFinThk" << "0.1143";
        QTest::newRow("FinMaterial") << "FinMaterial" << "Aluminum Alloy 1100-0";
        QTest::newRow("DesFinMaterial") << "DesFinMaterial" << "Aluminum Alloy 1100-0";
        QTest::newRow("TubeArrangement") << "TubeArrangement" << "Staggered";
        QTest::newRow("TubeInsideTech") << "TubeInsideTech" << "Smooth";
        QTest::newRow("TubeExpansion") << "TubeExpansion" << "Before Expansion";
    }

    // After every combo is moved away, ResetCombosToTag brings each back to its
    // Tag item without running a handler.
    void combosShowTheirTagItem()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        TMainForm fresh;
        // findChild searches the whole fresh form by object name; QVERIFY ends the row when no
        // combo has that name.
        auto* combo = fresh.findChild<QComboBox*>(name);
        QVERIFY(combo);
        QCOMPARE(combo->currentText(), text);

        const QList<QComboBox*> combos = fresh.findChildren<QComboBox*>();
        // Moving every combo to its last item gives ResetCombosToTag something to restore, except
        // in a combo with only one item.
        for (QComboBox* each : combos)
            each->setCurrentIndex(each->count() - 1);
        // Cleared after the moves, so a set flag later could only come from the reset.
        fresh.FModified = 0;
        int fired = 0;
        for (QComboBox* each : combos)
            connect(each, &QComboBox::currentIndexChanged, this, [&fired] { ++fired; });
        ResetCombosToTag(&fresh);
        QCOMPARE(combo->currentText(), text);
        QCOMPARE(fired, 0);
        QCOMPARE(fresh.FModified, uint8_t(0)); // TubeArrangementChange did not run
        // The arrangement picture must still read STAGGERED after the moves and the reset.
        QCOMPARE(fresh.ArrangementImage->BitmapName(), QString("STAGGERED"));
    }

    // ---- Next ------------------------------------------------------------------------
    void nextFollowsTheProjectSequence_data()
    {
        // Columns: project mode (0 is the rating sequence, 1 the design one), results flag, start
        // page, expected page, side button expected down, and the Next and Prev states afterwards.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("results");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<bool>("nextEnabled");
        QTest::addColumn<bool>("prevEnabled");
        // rating: 0 1 2 3 4 5
        QTest::newRow("rating 0>1") << 0 << 0 << 0 << 1 << "ProcessBtn" << true << true;
        QTest::newRow("rating 1>2") << 0 << 0 << 1 << 2 << "TubeSpecBtn" << true << true;
        // With mode 0 and no results, Next from page 2 reaches page 3 but leaves Next disabled;
        // the next row, with results, keeps it enabled.
        QTest::newRow("rating 2>3 stops there without results") << 0 << 0 << 2 << 3 << "FinSpecBtn" << false << true;
        QTest::newRow("rating 2>3 with results") << 0 << 1 << 2 << 3 << "FinSpecBtn" << true << true;
        QTest::newRow("rating 3>4") << 0 << 1 << 3 << 4 << "Page1Btn" << true << true;
        QTest::newRow("rating 4>5 last") << 0 << 1 << 4 << 5 << "Page2Btn" << false << true;
        // On the last rating page Next leaves the page at 5, and Page2Btn stays down.
        QTest::newRow("rating 5 stays") << 0 << 1 << 5 << 5 << "Page2Btn" << false << true;
        // design: 0 1 2 3 6 7
        QTest::newRow("design 2>3") << 1 << 0 << 2 << 3 << "FinSpecBtn" << true << true;
        // In design mode the step after page 3 leaves out pages 4 and 5 and lands on 6, whose
        // button is CriteriaBtn.
        QTest::newRow("design 3>6 without results") << 1 << 0 << 3 << 6 << "CriteriaBtn" << false << true;
        QTest::newRow("design 3>6 with results") << 1 << 1 << 3 << 6 << "CriteriaBtn" << true << true;
        QTest::newRow("design 6>7 last") << 1 << 1 << 6 << 7 << "ListBtn" << false << true;
        QTest::newRow("design 7 stays") << 1 << 1 << 7 << 7 << "ListBtn" << false << true;
    }

    void nextFollowsTheProjectSequence()
    {
        QFETCH(int, mode);
        QFETCH(int, results);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, pressed);
        QFETCH(bool, nextEnabled);
        QFETCH(bool, prevEnabled);
        GoTo(from, uint8_t(mode), uint8_t(results));
        // Enabled by hand because GoTo can leave Next disabled, for example on a last page or
        // without results, and a disabled button ignores mouseClick; the "stays" rows need the
        // click to arrive.
        Form->NextBtn->setEnabled(true);
        QTest::mouseClick(Form->NextBtn, Qt::LeftButton);
        QCOMPARE(Form->PageControl->ActivePageIndex(), to);
        // qPrintable gives a temporary char pointer that is valid for the whole expression, long
        // enough for the lookup in Side.
        QCOMPARE(Down(), Side(*Form, qPrintable(pressed)));
        // The button that is down after Next has red text, as it does after a side-button click.
        QCOMPARE(ButtonTextColor(Down()), QColor(Qt::red));
        QCOMPARE(Form->NextBtn->isEnabled(), nextEnabled);
        QCOMPARE(Form->PrevBtn->isEnabled(), prevEnabled);
    }

    // ---- Previous --------------------------------------------------------------------
    void previousFollowsItsTable_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<bool>("prevEnabled");
        QTest::addColumn<bool>("nextEnabled");
        QTest::newRow("1>0") << 0 << 1 << 0 << "GeneralBtn" << false << true;
        QTest::newRow("2>1") << 0 << 2 << 1 << "ProcessBtn" << true << true;
        QTest::newRow("3>2") << 0 << 3 << 2 << "TubeSpecBtn" << true << true;
        QTest::newRow("4>3") << 0 << 4 << 3 << "FinSpecBtn" << true << true;
        QTest::newRow("5>4") << 0 << 5 << 4 << "Page1Btn" << true << true;
        // From design page 6, Previous goes to 3 and leaves out result pages 4 and 5.
        QTest::newRow("6>3, not a result page") << 1 << 6 << 3 << "FinSpecBtn" << true << true;
        QTest::newRow("7>6") << 1 << 7 << 6 << "CriteriaBtn" << true << true;
        // On page 0 Previous leaves the page as it is and Prev ends disabled.
        QTest::newRow("0 stays") << 0 << 0 << 0 << "GeneralBtn" << false << true;
    }

    void previousFollowsItsTable()
    {
        QFETCH(int, mode);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, pressed);
        QFETCH(bool, prevEnabled);
        QFETCH(bool, nextEnabled);
        // The results flag is 0 in every row, and Next is still expected to be enabled after each
        // Previous step.
        GoTo(from, uint8_t(mode), 0);
        // Enabled first, so the state checked afterwards is what PrevBtnClick itself sets; the
        // handler is then called directly, not clicked.
        Form->PrevBtn->setEnabled(true);
        Form->PrevBtnClick();
        QCOMPARE(Form->PageControl->ActivePageIndex(), to);
        QCOMPARE(Down(), Side(*Form, qPrintable(pressed)));
        QCOMPARE(Form->PrevBtn->isEnabled(), prevEnabled);
        QCOMPARE(Form->NextBtn->isEnabled(), nextEnabled);
    }

    // Previous from the last design page enables Next even without results.
    void previousEnablesNextExceptOnTheLastPage()
    {
        GoTo(pgDesignList, 1, 0);
        Form->PrevBtnClick();
        QVERIFY(Form->NextBtn->isEnabled());
        QCOMPARE(Form->PageControl->ActivePageIndex(), int(pgCriteria));
    }

    // ---- Side buttons ------------------------------------------------------------------
    void sideButtonShowsItsPageInRed()
    {
        // Starts on page 0 in rating mode with no results, so going to the fin page leaves Next
        // disabled.
        GoTo(pgGeneral, 0, 0);
        QTest::mouseClick(Form->FinSpecBtn, Qt::LeftButton);
        QCOMPARE(Form->PageControl->ActivePageIndex(), int(pgFin));
        QCOMPARE(Down(), Form->FinSpecBtn);
        // Every side button except FinSpecBtn must be black, so the click also resets the button
        // that was red before.
        for (QToolButton* button : Form->SideButtons())
            QCOMPARE(ButtonTextColor(button), button == Form->FinSpecBtn ? QColor(Qt::red) : QColor(Qt::black));
        QVERIFY(!Form->NextBtn->isEnabled()); // no results yet
        QVERIFY(Form->PrevBtn->isEnabled());

        // Going back to General disables Prev, since General is the first page.
        QTest::mouseClick(Form->GeneralBtn, Qt::LeftButton);
        QCOMPARE(Form->PageControl->ActivePageIndex(), int(pgGeneral));
        QCOMPARE(Down(), Form->GeneralBtn);
        QCOMPARE(ButtonTextColor(Form->FinSpecBtn), QColor(Qt::black));
        QVERIFY(!Form->PrevBtn->isEnabled());
        QVERIFY(Form->NextBtn->isEnabled());
    }

    // The Tag of the i-th side button must equal i; GoTo depends on this when it indexes
    // SideButtons by page.
    void sideButtonTagsArePages()
    {
        const QList<QToolButton*> buttons = Form->SideButtons();
        for (int page = 0; page < buttons.size(); ++page)
            QCOMPARE(Tag(buttons.at(page)), page);
    }

    void hoverTurnsAButtonThatIsNotDownBlue()
    {
        GoTo(pgGeneral, 0, 0);
        // One move event at (4, 4) is reused for both targets below.
        QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), QPointF(4, 4), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // Sent straight to ProcessBtn, so the hover colour is reached through the event route as
        // well as through the direct GeneralBtnMouseMove calls after it.
        QApplication::sendEvent(Form->ProcessBtn, &move);
        QCOMPARE(ButtonTextColor(Form->ProcessBtn), QColor(Qt::blue));
        QCOMPARE(ButtonTextColor(Form->GeneralBtn), QColor(Qt::red));

        // Hovering another button returns the previous blue one to black: only one hover highlight
        // is kept at a time.
        Form->GeneralBtnMouseMove(Form->TubeSpecBtn);
        QCOMPARE(ButtonTextColor(Form->ProcessBtn), QColor(Qt::black));
        QCOMPARE(ButtonTextColor(Form->TubeSpecBtn), QColor(Qt::blue));

        Form->GeneralBtnMouseMove(Form->GeneralBtn); // the button that is down stays red
        QCOMPARE(ButtonTextColor(Form->GeneralBtn), QColor(Qt::red));
        QCOMPARE(ButtonTextColor(Form->TubeSpecBtn), QColor(Qt::black));

        Form->GeneralBtnMouseMove(Form->ProcessBtn);
        // A move over ControlPanel turns the blue button black again and leaves the red down
        // button as it is.
        QApplication::sendEvent(Form->ControlPanel, &move); // the panel only resets
        QCOMPARE(ButtonTextColor(Form->ProcessBtn), QColor(Qt::black));
        QCOMPARE(ButtonTextColor(Form->GeneralBtn), QColor(Qt::red));
    }

    // ---- Tool buttons ------------------------------------------------------------------
    void toolButtonsSelectTheirPages_data()
    {
        // Each row gives a tool button's name, the page index that is also its Tag, and the object
        // name of the sheet it shows.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("Calculator") << "SpeedButton1" << 0 << "CalculatorSheet";
        QTest::newRow("Conversion Table") << "SpeedButton2" << 1 << "ConversionSheet";
        QTest::newRow("Psychrometric") << "SpeedButton3" << 2 << "CurveSheet";
        QTest::newRow("Refrigerant Prop.") << "SpeedButton4" << 3 << "PropertySheet";
        QTest::newRow("Warnings") << "SpeedButton5" << 4 << "WarningsSheet";
    }

    void toolButtonsSelectTheirPages()
    {
        QFETCH(QString, button);
        QFETCH(int, page);
        QFETCH(QString, sheet);
        auto* tool = Form->findChild<QToolButton*>(button);
        QVERIFY(tool);
        QCOMPARE(Tag(tool), page);
        // Starts on a different page (1 for the calculator row, 0 otherwise), so the click has to
        // change the page.
        Form->ToolsPageControl->SetActivePageIndex(page == 0 ? 1 : 0);
        QTest::mouseClick(tool, Qt::LeftButton);
        QCOMPARE(Form->ToolsPageControl->ActivePageIndex(), page);
        QCOMPARE(Form->ToolsPageControl->ActivePage()->objectName(), sheet);
        QVERIFY(tool->isChecked());
    }

    // The warnings and refrigerant pages put their buttons down however they are shown.
    void toolButtonsFollowPagesChosenByCode()
    {
        // Starts from the calculator, so each later check sees a change of page.
        QTest::mouseClick(Form->SpeedButton1, Qt::LeftButton);
        Form->ToolsPageControl->SetActivePageIndex(tpProperty);
        QVERIFY(Form->SpeedButton4->isChecked());
        Form->ToolsPageControl->SetActivePageIndex(tpWarnings);
        QVERIFY(Form->SpeedButton5->isChecked());
        // SpeedButton4 goes up when SpeedButton5 goes down, so only one tool button is down at a
        // time.
        QVERIFY(!Form->SpeedButton4->isChecked());
        // Returns to the calculator, leaving the shared form on its start-up tool page for later
        // tests.
        QTest::mouseClick(Form->SpeedButton1, Qt::LeftButton);
    }

    // ---- View toggles ------------------------------------------------------------------
    void viewCommandsToggleTheirParts_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("part");
        QTest::newRow("summary") << "SummarywindowCmd" << "SummaryPanel";
        QTest::newRow("tools") << "ToolsCmd" << "ToolsPanel";
        QTest::newRow("status bar") << "StatusBarCmd" << "StatusBar";
        QTest::newRow("speed bar") << "SpeedBarCmd" << "ToolBar1";
    }

    void viewCommandsToggleTheirParts()
    {
        QFETCH(QString, command);
        QFETCH(QString, part);
        auto* action = Form->findChild<QAction*>(command);
        auto* widget = Form->findChild<QWidget*>(part);
        QVERIFY(action && widget);
        QVERIFY(action->isCheckable());
        // Each command starts checked with its part visible; triggering twice restores that, so
        // later tests see the same layout.
        QVERIFY(action->isChecked());
        QVERIFY(widget->isVisible());
        action->trigger();
        QVERIFY(!action->isChecked());
        QVERIFY(!widget->isVisible());
        action->trigger();
        QVERIFY(action->isChecked());
        QVERIFY(widget->isVisible());
        // BtnPanel must stay visible whatever the toggled part is.
        QVERIFY(Form->BtnPanel->isVisible());
    }

    // ---- Hints -------------------------------------------------------------------------
    void statusBarShowsTheLongPartOfTheHint()
    {
        // Only the text after '|' reaches the status bar, and a hint without '|' is shown whole:
        // "Open|Open a project file" gives "Open a project file".
        Form->ShowAppHint("Open|Open a project file");
        QCOMPARE(Form->StatusBar->currentMessage(), QString("Open a project file"));
        Form->ShowAppHint("Summary window");
        QCOMPARE(Form->StatusBar->currentMessage(), QString("Summary window"));
        // The status tip event is sent directly, as Qt sends it on hover, so the route from a
        // button's status tip to the status bar is tested without moving the mouse.
        QStatusTipEvent tip(Form->RunBtn->statusTip());
        QApplication::sendEvent(Form->RunBtn, &tip);
        QCOMPARE(Form->StatusBar->currentMessage(), QString("Start of rate calculation"));
        QCOMPARE(Form->RunBtn->toolTip(), QString("Run"));
    }

    // ---- Commands ------------------------------------------------------------------------
    void previewWithoutResultsWarns()
    {
        // With no results, both the print preview command and PreviewBtn warn once through the
        // handler, and nothing is shown on screen.
        Form->FResultsValid = 0;
        Form->PrintPreviewCmd->trigger();
        QCOMPARE(Messages, QStringList{"[Warning 301] Please run RATE command and then select this print preview."});
        Messages.clear();
        // The toolbar button reaches the same warning: exactly one message per click.
        QTest::mouseClick(Form->PreviewBtn, Qt::LeftButton);
        QCOMPARE(Messages.size(), 1);
    }

    void newAsksOnlyForAModifiedProject()
    {
        // An unmodified project is replaced without a question; a modified one asks "Save changes
        // ?" once, and with Cancel FModified stays 1.
        Form->FModified = 0;
        Form->NewCmdClick();
        QVERIFY(Messages.isEmpty());
        Form->FModified = 1;
        Answer = QMessageBox::Cancel;
        Form->NewCmdClick();
        QCOMPARE(Messages, QStringList{"Save changes ?"});
        QCOMPARE(Form->FModified, uint8_t(1));
    }

    void commandsHaveTheirShortcuts()
    {
        QCOMPARE(Form->OpenCmd->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(Form->SaveCmd->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(Form->PrintCmd->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QCOMPARE(Form->RunCmd->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F9));
        QCOMPARE(Form->UnitsCmd->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F8));
        QCOMPARE(Form->SettingCmd->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F7));
        QCOMPARE(Form->RunCmd->text(), QString("Run (R&ate)"));
        // The three help commands exist but start disabled.
        QVERIFY(!Form->ContentsCmd->isEnabled());
        QVERIFY(!Form->SearchforHelpOnCmd->isEnabled());
        QVERIFY(!Form->HowtoUseHelpCmd->isEnabled());
    }

    // ---- Geometry illustrations ----------------------------------------------------------
    void arrangementPictureFollowsTheChoiceAndTheField()
    {
        // Cleared first, so FModified being 1 afterwards can only come from the user's pick.
        Form->FModified = 0;
        Form->TubeArrangement->setCurrentIndex(1);
        // setCurrentIndex alone emits currentIndexChanged but not activated; the picture,
        // FModified and FSummaryLine are expected to follow this signal.
        emit Form->TubeArrangement->activated(1); // the user's pick
        QCOMPARE(Form->ArrangementImage->BitmapName(), QString("INLINE"));
        QCOMPARE(Form->FModified, uint8_t(1));
        QCOMPARE(Form->FSummaryLine, 12);

        // The tube page is made current so its pitch fields are shown and can take focus.
        GoTo(pgTube, 0, 0);
        Form->activateWindow();
        // setFocus sends focus-in events only when the window is active, so the test waits for
        // activation before moving focus.
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        Form->TubePt->setFocus(Qt::TabFocusReason);
        // The picture name is the arrangement name plus a suffix for the focused field: TubePt
        // gives INLINE_PT, TubePl gives INLINE_PL.
        QCOMPARE(Form->ArrangementImage->BitmapName(), QString("INLINE_PT"));
        Form->TubePl->setFocus(Qt::TabFocusReason);
        QCOMPARE(Form->ArrangementImage->BitmapName(), QString("INLINE_PL"));

        // Switching back to the first item makes the same TubePt focus show STAGGERED_PT.
        Form->TubeArrangement->setCurrentIndex(0);
        emit Form->TubeArrangement->activated(0);
        QCOMPARE(Form->ArrangementImage->BitmapName(), QString("STAGGERED"));
        Form->TubePt->setFocus(Qt::TabFocusReason);
        QCOMPARE(Form->ArrangementImage->BitmapName(), QString("STAGGERED_PT"));
        QVERIFY(!Form->ArrangementImage->pixmap().isNull());
    }

    // The wave-length and pitch fields take their range from the longitudinal pitch.
    void pitchFieldsTakeTheirRangeFromTheLongitudinalPitch_data()
    {
        // Columns: longitudinal pitch text, the expected Tag of both wavy-length fields, and the
        // expected Tag of CLouverPitch.
        QTest::addColumn<QString>("pl");
        QTest::addColumn<int>("wavy");
        QTest::addColumn<int>("convex");
        QTest::newRow("25.4") << "25.4" << 31063 << 63127;
        QTest::newRow("22") << "22" << 27055 << 55110;
        QTest::newRow("19.05") << "19.05" << 23047 << 47095;
    }

    void pitchFieldsTakeTheirRangeFromTheLongitudinalPitch()
    {
        QFETCH(QString, pl);
        QFETCH(int, wavy);
        QFETCH(int, convex);
        // TubePl is set first, and then each enter handler is called directly, so each field's Tag
        // is read after its handler has seen the new pitch.
        Form->TubePl->setText(pl);
        Form->HWavyLengthEnter();
        Form->SWavyLengthEnter();
        Form->CLouverPitchEnter();
        QCOMPARE(Tag(Form->HWavyLength), wavy);
        QCOMPARE(Tag(Form->SWavyLength), wavy);
        QCOMPARE(Tag(Form->CLouverPitch), convex);
        // Besides setting the Tags, the enter handlers leave the _XF pictures loaded.
        QCOMPARE(Form->HWavyImage->BitmapName(), QString("HWAVY_XF"));
        QCOMPARE(Form->CLouverImage->BitmapName(), QString("CLOUVER_XF"));
        // TubePl goes back to "22", so later tests start from the same pitch whichever row ran
        // last.
        Form->TubePl->setText("22");
    }

    void focusHandlersShowTheirBitmap_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("bitmap");
        // Each row names a field, the picture widget it drives and the bitmap name expected on
        // focus.
        const char* const rows[][3] = {
            {"HWavyHeight", "HWavyImage", "HWAVY_PD"},     {"HWavyLength", "HWavyImage", "HWAVY_XF"},
            {"SWavyHeight", "SWavyImage", "SWAVY_PD"},     {"SWavyLength", "SWavyImage", "SWAVY_XF"},
            {"LouverHeight", "LouverImage", "LOUVER_LH"},  {"LouverPitch", "LouverImage", "LOUVER_LP"},
            {"LouverNo", "LouverImage", "LOUVER_LN"},      {"CLouverAngle", "CLouverImage", "CLOUVER_FI"},
            {"CLouverHeight", "CLouverImage", "CLOUVER_PD"}, {"CLouverPitch", "CLouverImage", "CLOUVER_XF"},
            {"CLouverNo", "CLouverImage", "CLOUVER_NO"},   {"SlitHeight", "SlitImage", "SLIT_SH"},
            {"SlitWidth", "SlitImage", "SLIT_SS"},         {"SlitLength", "SlitImage", "SLIT_SW"},
            {"SlitNo", "SlitImage", "SLIT_SN"},            {"SSlitHeight", "SSlitImage", "SSLIT_SH"},
            {"SSlitWidth", "SSlitImage", "SSLIT_SS"},      {"SSlitLength", "SSlitImage", "SSLIT_SW"},
            {"SSlitNo", "SSlitImage", "SSLIT_SN"},         {"MicrofinNo", "InsideImage", "MICROFIN_NO"},
            {"MicrofinHeight", "InsideImage", "MICROFIN_HEIGHT"},
            {"MicrofinTwistAngle", "InsideImage", "MICROFIN_TWIST"},
            {"MicrofinAngle", "InsideImage", "MICROFIN_ANGLE"},
        };
        for (const auto& row : rows)
            QTest::newRow(row[0]) << row[0] << row[1] << row[2];
    }

    // Focus reaching a field (by the focus event itself) loads its bitmap.
    void focusHandlersShowTheirBitmap()
    {
        QFETCH(QString, field);
        QFETCH(QString, picture);
        QFETCH(QString, bitmap);
        auto* edit = Form->findChild<QWidget*>(field);
        auto* image = Form->findChild<TImage*>(picture);
        QVERIFY(edit && image);
        // The focus event is sent directly, so the field does not need to be on the current page
        // or to hold focus.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &in);
        QCOMPARE(image->BitmapName(), bitmap);
        // Both the name and a loaded pixmap are checked, so a name with no resource behind it
        // fails.
        QVERIFY(!image->pixmap().isNull());
    }

    void finSheetsShowTheirPictureWhenShown()
    {
        GoTo(pgFin, 0, 0);
        const char* const sheets[][2] = {{"PLAIN", "PlainImage"}, {"HWAVY", "HWavyImage"},
                                         {"LOUVER", "LouverImage"}, {"SLIT", "SlitImage"},
                                         {"SSLIT", "SSlitImage"},   {"SWAVY", "SWavyImage"},
                                         {"CLOUVER", "CLouverImage"}};
        // The seven sheets are taken in the order of sheets, index 0 to 6.
        for (int page = 0; page < 7; ++page) {
            auto* image = Form->findChild<TImage*>(sheets[page][1]);
            // SMOOTH is loaded first, so the expected name can only come from showing the sheet.
            image->LoadBitmap("SMOOTH");
            // Going to -1 first makes every selection a real change, including a sheet that was
            // already current.
            Form->FinPageControl->SetActivePageIndex(-1);
            Form->FinPageControl->SetActivePageIndex(page);
            // Compared in upper case because the plain sheet asks for its bitmap in mixed case.
            QCOMPARE(image->BitmapName().toUpper(), QString(sheets[page][0]));
            QVERIFY(!image->pixmap().isNull());
        }
        // The plain sheet asks for "PlAIN": names are matched whatever their case.
        QCOMPARE(Form->PlainImage->BitmapName(), QString("PlAIN"));
        // Leaves the fin control on sheet 0 when the test ends.
        Form->FinPageControl->SetActivePageIndex(0);
    }

    // Every named bitmap is a resource of its size and colour depth.
    void bitmapResourcesHaveTheirSizes()
    {
        // Tube pictures must be 75 x 75 and fin pictures 256 x 182, all with 8-bit depth.
        const QStringList tubes = {"STAGGERED",       "STAGGERED_PT",   "STAGGERED_PL", "INLINE",
                                   "INLINE_PT",       "INLINE_PL",      "SMOOTH",       "MICROFIN",
                                   "MICROFIN_NO",     "MICROFIN_HEIGHT", "MICROFIN_TWIST", "MICROFIN_ANGLE"};
        const QStringList fins = {"PLAIN",    "HWAVY",      "HWAVY_PD",   "HWAVY_XF",   "SWAVY",   "SWAVY_PD",
                                  "SWAVY_XF", "LOUVER",     "LOUVER_LH",  "LOUVER_LP",  "LOUVER_LN", "CLOUVER",
                                  "CLOUVER_FI", "CLOUVER_PD", "CLOUVER_XF", "CLOUVER_NO", "SLIT",    "SLIT_SH",
                                  "SLIT_SS",  "SLIT_SW",    "SLIT_SN",    "SSLIT",      "SSLIT_SH", "SSLIT_SS",
                                  "SSLIT_SW", "SSLIT_SN"};
        // The count check makes a dropped fin name show up as a failure.
        QCOMPARE(fins.size(), 26);
        for (const QString& name : tubes + fins) {
            // Each resource is read by its exact upper-case name under ":/bitmaps/".
            const QImage image(":/bitmaps/" + name);
            QVERIFY2(!image.isNull(), qPrintable(name));
            QCOMPARE(image.size(), tubes.contains(name) ? QSize(75, 75) : QSize(256, 182));
            QCOMPARE(image.depth(), 8);
        }
        // LoadBitmapResource finds a lower-case name and returns a null image for a name with no
        // resource.
        QVERIFY(!LoadBitmapResource("microfin_twist").isNull());
        QVERIFY(LoadBitmapResource("NO_SUCH_PICTURE").isNull());
        QVERIFY(!LoadCursorResource("NUMDRAG").pixmap().isNull());
    }
};

// QTEST_MAIN creates the application object and runs every private slot in order; the moc include
// is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_qtest.moc"
