/*
 * Builds the main window and runs its commands, page navigation and window events. The constructor
 * builds the widgets, connects their handlers, sizes and centres the window, and only then sets
 * the starting state in FormCreate. Menu actions, buttons and the timer reach their handlers
 * through RunHandler. Next, Previous and the side buttons keep the page, the red caption and the
 * enabled state of Next and Previous in step. Status tips go to the status bar, the first show
 * runs FormShow, and each show or visible resize shares the window out again through
 * BalancePanels.
 */
#include "MainUnit.h"

#include "AboutUnit.h"
#include "ConverterPage.h"
#include "LimitsUnit.h"
#include "NewPrjUnit.h"
#include "NumEdit.h"
#include "PreviewUnit.h"
#include "records.h"
#include "widgets/controls.h"
#include "widgets/conventions.h"

#include <QAction>
#include <QDate>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

// The global window pointer; the destructor clears it only while it still points at the window
// being destroyed.
TMainForm* MainForm = nullptr;

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent)
{
    InitResources();
    // Every widget pointer is null until BuildWindow creates it, so this must run before
    // ConnectHandlers, which connects to those widgets.
    BuildWindow();
    ConnectHandlers();
    // Numbers dragged from the tool pages onto the inputs, all of them built.
    Converter->ConnectNumberDrag();

    // Centred on the desktop, as large as suits the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->availableGeometry();
        // Nine tenths of the available desktop, clamped to 800..1180 by 600..800. On a 1366x728
        // desktop that is min(1229,1180)=1180 by 655, which then is bounded by the desktop and
        // grown to at least the minimum size.
        const QSize size(std::clamp(desk.width() * 9 / 10, 800, 1180),
                         std::clamp(desk.height() * 9 / 10, 600, 800));
        resize(size.boundedTo(desk.size()).expandedTo(minimumSize()));
        // Moves the top-left corner so that the window's centre falls on the desktop's centre;
        // rect() already has the size set above.
        move(desk.center() - rect().center());
    }
    // Runs last, so the pages, combos and display it writes already exist.
    FormCreate();
}

TMainForm::~TMainForm()
{
    // Runs while the widgets still exist, before the global pointer is dropped.
    FormDestroy();
    if (MainForm == this)
        MainForm = nullptr;
}

// ---- Lifecycle -------------------------------------------------------------------

void TMainForm::FormCreate()
{
    // 1. State, summary line, calculator.
    FState = 0;
    FSummaryLine = 0;
    WarningCount = 0;
    FCalcOp = 0;
    FCalcNewEntry = 0;
    FCalcFlag = 0;
    FCalcOperand1 = 0;
    FCalcOperand2 = 0;
    FCalcResult = 0;
    // The calculator display starts at 0, matching the cleared operands and result.
    Display->setText(QStringLiteral("0"));
    // 2. ShowAppHint receives every hint of the window (see event()).
    // 3. Every combo box shows its default item.
    ResetCombosToTag(this);
    // 4. The tools and main page controls show their first page.
    ToolsPageControl->SetActivePageIndex(tpCalculator);
    // The side buttons and Next/Previous state are not touched here; the pages simply start at
    // General.
    PageControl->SetActivePageIndex(pgGeneral);
    // 5. Today's date.
    PrjDate->setText(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    // 6. No file, no results, nothing changed.
    FFileName = QStringLiteral("Untitiled");
    // With results invalid, print preview refuses with warning 301 and Next stops before the
    // result or design-list pages.
    FResultsValid = 0;
    FModified = 0;
    ShowChosenFinSheet();
    ModeControl->SetActivePageIndex(0);
    // 7. Cursor 1: the number-dragging cursor of the calculator display and the
    // converter result.
    SetScreenCursor(1, LoadCursorResource(QStringLiteral("NUMDRAG")));
    // The value 1 names the cursor slot set just above, so both number sources show the drag
    // cursor.
    Display->setProperty("DragCursor", 1);
    TargetNum->setProperty("DragCursor", 1);
    // 8. The design-case buffer is allocated here with the design search.
}

void TMainForm::NewShowTimerTimer()
{
    // Stopped first, so the new-project dialog is shown once per start of the timer, not on every
    // tick.
    NewShowTimer->stop();
    if (NewPrjDlg)
        NewPrjDlg->show();
}

void TMainForm::ShowAppHint(const QString& hint)
{
    StatusBar->showMessage(GetLongHint(hint));
}

bool TMainForm::event(QEvent* event)
{
    // QMainWindow would itself put the tip into its status bar; catching it here lets ShowAppHint
    // show only the long part, and returning true keeps the default from overwriting it.
    if (event->type() == QEvent::StatusTip) {
        ShowAppHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // FShown makes FormShow run only on the first show, while the panels are balanced on every
    // show.
    if (!FShown) {
        FShown = true;
        RunHandler([this] { FormShow(); });
    }
    BalancePanels();
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Resizes made before the window is visible, such as the one in the constructor, are skipped;
    // showEvent balances the panels then.
    if (isVisible())
        BalancePanels();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    // Keeps the summary's horizontal scroll bar in step with its width.
    if (watched == Summary && event->type() == QEvent::Resize)
        FitSummaryScrollBar();
    if (event->type() == QEvent::MouseMove) {
        // Every filtered mouse move, from ControlPanel or a side button, recolours the captions;
        // only a move over ControlPanel goes on to the default handling below.
        GeneralBtnMouseMove(watched);
        // A move over a side button ends there: Qt would pass the ignored event
        // on to the panel beneath, whose handler resets the colours.
        if (watched != ControlPanel && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
            event->accept();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- Commands ----------------------------------------------------------------------

void TMainForm::NewCmdClick()
{
    if (FModified != 0) {
        const auto answer = MessageDlg(QStringLiteral("Save changes ?"), TMsgDlgType::Confirmation,
                                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Cancel, or closing the question without an answer, leaves the project and opens no
        // dialog.
        if (answer != QMessageBox::Yes && answer != QMessageBox::No)
            return;
        // Yes saves before the new-project dialog; No drops the changes.
        if (answer == QMessageBox::Yes)
            SaveCmdClick();
    }
    if (NewPrjDlg)
        NewPrjDlg->show();
}

void TMainForm::PrintPreviewCmdClick()
{
    // Only results that stand can be previewed; otherwise the user is told to run the rating
    // first.
    if (FResultsValid != 0) {
        if (PreviewForm) {
            PreviewForm->FillReport();
            PreviewForm->Preview(this);
        }
        return;
    }
    MessageDlg(QStringLiteral("[Warning 301] Please run RATE command and then select this print preview."),
               TMsgDlgType::Warning, QMessageBox::Ok);
}

void TMainForm::PrintCmdClick()
{
    // The coil of the results that stand, filled as the preview fills it;
    // with none, the report as designed. A cancelled dialog prints nothing.
    if (!PreviewForm)
        return;
    if (FResultsValid != 0)
        PreviewForm->FillReport();
    else
        PreviewForm->ClearReport();
    QPrinter& printer = PreviewForm->Printer();
    // The preview's page layout is put on the printer before the dialog, so the dialog opens with
    // that paper and orientation.
    SetReportPage(printer, PreviewForm->PageLayout());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A paper or orientation changed in the dialog is the page from now on.
    PreviewForm->SetPageLayout(printer.pageLayout());
    PreviewForm->Print(printer);
}

void TMainForm::PrintSetupCmdClick()
{
    // The page the preview, the printer and a PDF file take from now on.
    if (PreviewForm)
        PreviewForm->PrintSetup(this);
}

void TMainForm::ExitCmdClick()
{
    close();
}

void TMainForm::SummarywindowCmdClick()
{
    // Works with the toggle wrapper in ConnectHandlers: Qt flips the mark, the wrapper flips it
    // back, and this line makes the one real flip; the panel then follows the mark.
    SummarywindowCmd->setChecked(!SummarywindowCmd->isChecked());
    SummaryPanel->setVisible(SummarywindowCmd->isChecked());
    BalancePanels();
}

void TMainForm::ToolsCmdClick()
{
    // Both panels sit at the bottom of the page area: the page buttons stay
    // above the tools.
    BtnPanel->hide();
    ToolsCmd->setChecked(!ToolsCmd->isChecked());
    ToolsPanel->setVisible(ToolsCmd->isChecked());
    BtnPanel->show();
    BalancePanels();
}

void TMainForm::StatusBarCmdClick()
{
    StatusBarCmd->setChecked(!StatusBarCmd->isChecked());
    StatusBar->setVisible(StatusBarCmd->isChecked());
}

void TMainForm::SpeedBarCmdClick()
{
    SpeedBarCmd->setChecked(!SpeedBarCmd->isChecked());
    ToolBar1->setVisible(SpeedBarCmd->isChecked());
}

QMenu* TMainForm::createPopupMenu()
{
    // Returning null suppresses the menu QMainWindow would offer for its tool bars.
    return nullptr;
}

void TMainForm::LimitationsCmdClick()
{
    TLimitsDlg dialog(this);
    dialog.exec();
}

void TMainForm::AboutCmdClick()
{
    TAboutBox box(this);
    box.exec();
}

// ---- Navigation ----------------------------------------------------------------------

bool TMainForm::IsDesignProject() const
{
    // Any mode other than 0 counts as a design project.
    return ProjectRec.ProjectMode != 0;
}

QList<QToolButton*> TMainForm::SideButtons() const
{
    return {GeneralBtn, ProcessBtn, TubeSpecBtn, FinSpecBtn, Page1Btn, Page2Btn, CriteriaBtn, ListBtn};
}

void TMainForm::PressSideButton(QToolButton* button)
{
    button->setChecked(true);
    // Every tool button inside ControlPanel goes black before the pressed one turns red.
    for (QToolButton* side : ControlPanel->findChildren<QToolButton*>())
        SetButtonTextColor(side, Qt::black);
    SetButtonTextColor(button, Qt::red);
}

void TMainForm::EnablePageButtons()
{
    const int page = PageControl->ActivePageIndex();
    const bool design = IsDesignProject();
    const int last = design ? pgDesignList : pgResult2;
    const int beforeResults = design ? pgCriteria : pgFin;
    // Next is off on the last page of the sequence, and also one page before the results while
    // none stand: a rating project on pgFin, or a design project on pgCriteria, with FResultsValid
    // 0.
    NextBtn->setEnabled(page != last && !(page == beforeResults && FResultsValid == 0));
    PrevBtn->setEnabled(page != pgGeneral);
}

void TMainForm::NextBtnClick()
{
    auto go = [this](int page, QToolButton* button) {
        PageControl->SetActivePageIndex(page);
        PressSideButton(button);
    };
    switch (PageControl->ActivePageIndex()) {
    case pgGeneral:
        go(pgProcess, ProcessBtn);
        break;
    case pgProcess:
        go(pgTube, TubeSpecBtn);
        break;
    case pgTube:
        go(pgFin, FinSpecBtn);
        break;
    case pgFin:
        if (IsDesignProject())
            go(pgCriteria, CriteriaBtn);
        else
            go(pgResult1, Page1Btn);
        break;
    case pgResult1:
        go(pgResult2, Page2Btn);
        break;
    case pgCriteria:
        go(pgDesignList, ListBtn);
        break;
    // pgResult2 and pgDesignList have no next page; only the button state is refreshed.
    default: // the last pages of the two sequences
        break;
    }
    EnablePageButtons();
}

void TMainForm::PrevBtnClick()
{
    auto go = [this](int page, QToolButton* button) {
        PageControl->SetActivePageIndex(page);
        PressSideButton(button);
    };
    switch (PageControl->ActivePageIndex()) {
    case pgProcess:
        go(pgGeneral, GeneralBtn);
        break;
    case pgTube:
        go(pgProcess, ProcessBtn);
        break;
    case pgFin:
        go(pgTube, TubeSpecBtn);
        break;
    case pgResult1:
        go(pgFin, FinSpecBtn);
        break;
    case pgResult2:
        go(pgResult1, Page1Btn);
        break;
    case pgCriteria:
        go(pgFin, FinSpecBtn);
        break;
    case pgDesignList:
        go(pgCriteria, CriteriaBtn);
        break;
    default: // the first page
        break;
    }
    // Previous is off only on the first page, and Next only on the design list; the project mode
    // and FResultsValid are not consulted here.
    const int page = PageControl->ActivePageIndex();
    PrevBtn->setEnabled(page != pgGeneral);
    NextBtn->setEnabled(page != pgDesignList);
}

void TMainForm::GeneralBtnClick(QObject* sender)
{
    // The sender's Tag is a page index; a caption turns red only if the button ended up checked.
    PageControl->SetActivePageIndex(Tag(sender));
    for (QToolButton* side : ControlPanel->findChildren<QToolButton*>())
        SetButtonTextColor(side, Qt::black);
    auto* button = qobject_cast<QToolButton*>(sender);
    if (button && button->isChecked())
        SetButtonTextColor(button, Qt::red);
    EnablePageButtons();
}

void TMainForm::GeneralBtnMouseMove(QObject* sender)
{
    const QList<QToolButton*> buttons = ControlPanel->findChildren<QToolButton*>();
    for (QToolButton* side : buttons)
        if (!side->isChecked())
            SetButtonTextColor(side, Qt::black);
    // A disabled button is inert: it does not light up under the mouse.
    auto* button = qobject_cast<QToolButton*>(sender);
    // Only buttons found in ControlPanel light up, so a move over ControlPanel itself just resets
    // the unchecked captions. The checked button stays red and an unchecked one turns blue.
    if (button && button->isEnabled() && buttons.contains(button))
        SetButtonTextColor(button, button->isChecked() ? Qt::red : Qt::blue);
}

void TMainForm::SpeedButton1Click(QObject* sender)
{
    const int page = Tag(sender);
    ToolsPageControl->SetActivePageIndex(page);
    // Opening the warnings page checks the warnings again, so the page shows them as they are now.
    if (page == tpWarnings)
        CheckWarnings();
}

void TMainForm::WarningsSheetShow()
{
    // Keeps the tool button in step when the warnings page is shown by any route, not only by its
    // button.
    SpeedButton5->setChecked(true);
}

void TMainForm::PropertySheetShow()
{
    SpeedButton4->setChecked(true);
}

// ---- Connections -----------------------------------------------------------------------

void TMainForm::ConnectHandlers()
{
    // Each menu command runs its handler inside RunHandler; the pop-up items below share the
    // handlers of the menu commands.
    auto command = [this](QAction* action, void (TMainForm::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { RunHandler([this, handler] { (this->*handler)(); }); });
    };
    command(NewCmd, &TMainForm::NewCmdClick);
    command(OpenCmd, &TMainForm::OpenCmdClick);
    command(SaveCmd, &TMainForm::SaveCmdClick);
    command(SaveAsCmd, &TMainForm::SaveAsCmdClick);
    command(PrintPreviewCmd, &TMainForm::PrintPreviewCmdClick);
    command(PrintCmd, &TMainForm::PrintCmdClick);
    command(PrintSetupCmd, &TMainForm::PrintSetupCmdClick);
    command(ExitCmd, &TMainForm::ExitCmdClick);
    command(RunCmd, &TMainForm::RunCmdClick);
    command(UnitsCmd, &TMainForm::UnitsCmdClick);
    command(SettingCmd, &TMainForm::SettingCmdClick);
    command(LimitationsCmd, &TMainForm::LimitationsCmdClick);
    command(AboutCmd, &TMainForm::AboutCmdClick);
    command(Open1, &TMainForm::OpenCmdClick);
    command(Save1, &TMainForm::SaveCmdClick);
    command(RunRate1, &TMainForm::RunCmdClick);
    command(Units1, &TMainForm::UnitsCmdClick);
    command(Settings1, &TMainForm::SettingCmdClick);
    command(About1, &TMainForm::AboutCmdClick);

    // The view toggles invert their own check mark: undo the one Qt has made.
    auto toggle = [this](QAction* action, void (TMainForm::*handler)()) {
        // The wrapper undoes Qt's own check flip before calling a handler that flips the mark
        // itself.
        connect(action, &QAction::triggered, this, [this, action, handler] {
            action->setChecked(!action->isChecked());
            (this->*handler)();
        });
    };
    toggle(SummarywindowCmd, &TMainForm::SummarywindowCmdClick);
    toggle(ToolsCmd, &TMainForm::ToolsCmdClick);
    toggle(StatusBarCmd, &TMainForm::StatusBarCmdClick);
    toggle(SpeedBarCmd, &TMainForm::SpeedBarCmdClick);

    connect(Image3, &TImage::DoubleClick, this, [this] { AboutCmdClick(); });
    // Right-clicking the summary or the side-button panel opens the shared pop-up menu at the
    // click point, mapped to screen coordinates.
    for (QWidget* owner : {static_cast<QWidget*>(Summary), ControlPanel}) {
        owner->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(owner, &QWidget::customContextMenuRequested, this,
                [this, owner](const QPoint& at) { PopupMenu1->popup(owner->mapToGlobal(at)); });
    }

    connect(NewShowTimer, &QTimer::timeout, this, [this] { RunHandler([this] { NewShowTimerTimer(); }); });
    connect(NextBtn, &QPushButton::clicked, this, [this] { RunHandler([this] { NextBtnClick(); }); });
    connect(PrevBtn, &QPushButton::clicked, this, [this] { RunHandler([this] { PrevBtnClick(); }); });

    // Mouse moves over the panel and each side button reach eventFilter, which recolours the
    // captions.
    ControlPanel->installEventFilter(this);
    for (QToolButton* side : SideButtons()) {
        connect(side, &QToolButton::clicked, this, [this, side] { RunHandler([this, side] { GeneralBtnClick(side); }); });
        side->installEventFilter(this);
    }
    // All five tool buttons share one handler, which reads the page from the sender's Tag.
    for (QToolButton* tool : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5})
        connect(tool, &QToolButton::clicked, this, [this, tool] { RunHandler([this, tool] { SpeedButton1Click(tool); }); });
    // Each time the warnings or property page is shown, its tool button is pressed to match.
    connect(ToolsPageControl, &TPageControl::PageShown, this, [this](int page) {
        if (page == tpWarnings)
            WarningsSheetShow();
        else if (page == tpProperty)
            PropertySheetShow();
    });

    ConnectIllustrations();
    ConnectProcessHandlers();
    ConnectProjectFileHandlers();
    ConnectChecks();
    ConnectWarnings();
    ConnectDesignHandlers();
}
