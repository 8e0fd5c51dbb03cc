// The design pages of the main window: the criteria handlers, the check lists
// with their All / None buttons, BuildDesignCriteria, and the design branch of
// the run command that starts the search on its thread and ends it.
#include "MainDesign.h"
#include "MainUnit.h"

#include "NumEdit.h"
#include "ProgressUnit.h"
#include "ThreadUnit.h"
#include "records.h"
#include "widgets/controls.h"
#include "widgets/conventions.h"
#include "widgets/formbuilder.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <cmath>

namespace {

// Index 0 is empty because TAccurBarChange reads only positions 1 to 3: position 2 shows "Med",
// and any position outside 1 to 3 gives an empty label.
const char* const AccuracyNames[] = {"", "Low", "Med", "High"};

QString NumberText(double x)
{
    return QString::fromStdString(FloatToStr(x));
}

} // namespace

// ---- Criteria page ---------------------------------------------------------------

void TMainForm::ShowCriterionTarget(QRadioButton* clicked)
{
    // All three target fields are hidden first, so at most one is visible afterwards; if the
    // clicked button is not checked, none is shown.
    for (TNumEdit* target : {DesTAir, DesTFluid, DesCapacity})
        SetFieldVisible(target, false);
    if (clicked->isChecked()) {
        // A button that is neither the air nor the fluid one selects the capacity field.
        TNumEdit* target = clicked == CriteriaTAir ? DesTAir : clicked == CriteriaTFluid ? DesTFluid : DesCapacity;
        SetFieldVisible(target, true);
    }
    // The temperature tolerance bar serves both temperature criteria and the percent bar serves
    // only the capacity criterion, so exactly one of the two is enabled.
    const bool temperature = clicked != CriteriaQ;
    TToleranceBar->setEnabled(temperature);
    QToleranceBar->setEnabled(!temperature);
}

void TMainForm::CriteriaTAirClick() { ShowCriterionTarget(CriteriaTAir); }
void TMainForm::CriteriaTFluidClick() { ShowCriterionTarget(CriteriaTFluid); }
void TMainForm::CriteriaQClick() { ShowCriterionTarget(CriteriaQ); }

void TMainForm::TAccurBarChange()
{
    const int position = TAccurBar->value();
    TAccurLable->setText(QString::fromUtf8(position >= 1 && position <= 3 ? AccuracyNames[position] : ""));
}

void TMainForm::TToleranceBarChange()
{
    // The bar counts hundredths: position 25 shows 0.25.
    TToleranceLabel->setText(NumberText(TToleranceBar->value() / 100.0));
}

void TMainForm::QToleranceBarChange()
{
    // The bar counts tenths of a percent: position 15 shows 1.5%, and BuildDesignCriteria turns
    // the same position into 0.015.
    QToleranceLabel->setText(NumberText(QToleranceBar->value() / 10.0) + QLatin1Char('%'));
}

void TMainForm::CreteriaSheetShow()
{
    // Re-evaluated each time the criteria page is shown, so a change of FluidKind takes effect on
    // the next visit.
    CriteriaTFluid->setEnabled(FluidKind == 0);
}

// ---- Check lists of the tube and fin pages -----------------------------------------------

void TMainForm::CircutingListMouseUp()
{
    // Item 8 is the one read as "User Defined" here; its tubes-per-circuit field shows only while
    // that item is checked, and the All / None buttons set the same field directly.
    SetFieldVisible(DesUserCircuting, CircutingList->Checked(8));
}

void TMainForm::FinTypeListMouseUp()
{
    // The five pages follow the first five fin-type items in order, and each tab is visible only
    // while its item is checked.
    const QWidget* pages[] = {PlainSheet, HWavySheet, LouverSheet, SlitSheet, SSlitSheet};
    for (int i = 0; i < 5; ++i)
        FinPageControl->SetTabVisible(FinPageControl->IndexOf(pages[i]), FinTypeList->Checked(i));
}

void TMainForm::ShowFinTypePages(bool shown)
{
    // Used by the fin-type All / None buttons so every tab follows SetAllChecked at once.
    for (const QWidget* page : {PlainSheet, HWavySheet, LouverSheet, SlitSheet, SSlitSheet})
        FinPageControl->SetTabVisible(FinPageControl->IndexOf(page), shown);
}

// ---- The criteria of a search ------------------------------------------------------------

void TMainForm::BuildDesignCriteria()
{
    // Each list below stores its count in element 0 and the chosen values in elements 1..n.
    // FDesignCaseCount becomes the product of the four counts, for example 2 fin types × 3 pitches
    // × 1 row × 2 circuitings = 12 cases.
    TDesignCriteria& c = DesignCriteria;

    // 1. Fin types.
    int n = 0;
    // Items past the end of FinTypeCodes are ignored even when checked.
    for (int i = 0; i < FinTypeList->count() && i < static_cast<int>(FinTypeCodes.size()); ++i)
        if (FinTypeList->Checked(i))
            c.FinTypes[static_cast<std::size_t>(++n)] = FinTypeCodes[static_cast<std::size_t>(i)];
    c.FinTypes[0] = n;
    FDesignCaseCount = n;

    // 2. Fin pitches, in fins per inch.
    n = 0;
    // At most 10 pitches are taken, and later checked items are dropped. Each item's text is
    // scaled by the fin-pitch input factor and by 0.0254.
    for (int i = 0; i < FinPerList->count() && n < 10; ++i)
        if (FinPerList->Checked(i))
            c.FinsPerInch[static_cast<std::size_t>(++n)] =
                StrToFloat(FinPerList->item(i)->text()) * InFactors[ufFinPer] * 0.0254;
    c.FinsPerInch[0] = n;
    // A list with nothing checked makes the count zero, which StartDesignRun rejects with Error
    // 606.
    FDesignCaseCount *= n;

    // 3. Rows.
    n = 0;
    for (int i = 0; i < RowNoList->count() && n < 10; ++i)
        if (RowNoList->Checked(i))
            c.Rows[static_cast<std::size_t>(++n)] = RowNoList->item(i)->text().toInt();
    c.Rows[0] = n;
    FDesignCaseCount *= n;

    // 4. Circuitings: tubes in face per circuit; "User Defined" from the tubes
    // in face the copy of the inputs has just set.
    n = 0;
    for (int i = 0; i < CircutingList->count() && n < 10; ++i) {
        if (!CircutingList->Checked(i))
            continue;
        // Items covered by CircuitRatios use their fixed ratio. Any later item divides
        // CoilRec.TubesInFace by the user field, for example 24 tubes and 4 give 6.
        c.FaceTubesPerCircuit[static_cast<std::size_t>(++n)] =
            i < static_cast<int>(CircuitRatios.size()) ? CircuitRatios[static_cast<std::size_t>(i)]
                                                       : CoilRec.TubesInFace / DesUserCircuting->Value();
    }
    c.FaceTubesPerCircuit[0] = n;
    FDesignCaseCount *= n;

    // 5. Targets and allowed pressure drops in base units.
    c.TargetAirT = DesTAir->Value() * InFactors[ufTemperature] + InFactors[ufTempOffset];
    // The offset is added after scaling, as for a change of temperature scale.
    c.TargetFluidT = DesTFluid->Value() * InFactors[ufTemperature] + InFactors[ufTempOffset];
    c.TargetQ = DesCapacity->Value() * InFactors[ufHeat];
    c.AllowAirPD = AirAllowPD->Value() * InFactors[ufPD];
    c.AllowFluidPD = FluidAllowPD->Value() * InFactors[ufPD];
    // 6-8. Convergence: the bars count powers of ten, hundredths of a degree of
    // the input temperature unit and tenths of a percent.
    c.Accuracy = std::pow(10.0, -TAccurBar->value());
    // Scaled without the temperature offset because a tolerance is a difference: position 25
    // becomes 0.25 input degrees in base units.
    c.TTolerance = TToleranceBar->value() * InFactors[ufTemperature] / 100;
    c.QTolerance = QToleranceBar->value() / 1000.0;
    // 9.
    c.Criterion = CriteriaTAir->isChecked() ? 0 : CriteriaTFluid->isChecked() ? 1 : 2;
}

// ---- The search ------------------------------------------------------------------------

void TMainForm::StartDesignRun()
{
    // Must come first: it fills DesignCriteria, which the thread is given, and FDesignCaseCount.
    BuildDesignCriteria();
    if (FDesignCaseCount == 0) {
        MessageDlg(QStringLiteral("[Error 606] There is not any case to design."), TMsgDlgType::Error);
        return;
    }
    // The main window stays disabled until DesignThreadTerminate re-enables it, which it does in
    // each of its three outcomes.
    setEnabled(false);
    // A window of its own: the disabled main window must not disable it.
    ProgressDlg = new TProgressDlg;
    // The progress bar counts design cases.
    ProgressDlg->ProgressBar->setMaximum(FDesignCaseCount);
    ProgressDlg->show();
    // The thread receives the criteria, the captured calculation state and the worker count set in
    // ConnectDesignHandlers.
    DesignThread = new TCoilDesignThread(this, DesignCriteria, TCalcState::Capture(), DesignWorkers);
    DesignThread->Run.Reuse = DesignReuse;
    // The receiver context is this form, so the handler for finished, which is emitted on the
    // search thread, is queued to the form's thread.
    connect(DesignThread, &QThread::finished, this, [this] { RunHandler([this] { DesignThreadTerminate(); }); });
    DesignThread->start();
    ByBFBtn->setEnabled(HeatingMode == 0);
}

bool TMainForm::DesignSearchRunning() const
{
    // DesignThread is non-null only from StartDesignRun until DesignThreadTerminate clears it.
    return DesignThread != nullptr;
}

void TMainForm::CancelDesignSearch()
{
    // Only the thread's Terminate is called and the progress window hidden; the thread and dialog
    // are released later in DesignThreadTerminate.
    if (DesignThread)
        DesignThread->Terminate();
    if (ProgressDlg)
        ProgressDlg->hide();
}

void TMainForm::EndDesignSearch()
{
    if (!DesignThread)
        return;
    // FLeaving makes DesignThreadTerminate skip its messages.
    FLeaving = true;
    CancelDesignSearch();
    // The search may be waiting in a hand-off to this thread: serve them until
    // it has ended (its termination handler runs here too), never block on it.
    while (DesignThread)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void TMainForm::DesignThreadTerminate()
{
    TCoilDesignThread* thread = DesignThread;
    if (!thread)
        return;
    // Execute has returned: no hand-off is pending, the thread only ends.
    thread->wait();
    // Read before the delete, since the flag lives in the thread object.
    CaseIsReal = thread->Run.CaseIsReal;
    DesignThread = nullptr;
    delete thread;

    auto releaseProgress = [] {
        if (!ProgressDlg)
            return;
        ProgressDlg->close();
        delete ProgressDlg;
        ProgressDlg = nullptr;
    };
    // A window that closes reports nothing more.
    const bool quiet = FLeaving || FCloseAfterSearch;
    if (!CaseIsReal) {
        releaseProgress();
        setEnabled(true);
        if (!quiet)
            MessageDlg(QStringLiteral("[Error 607] You do not select any real case. Please check these "
                                  "parameters:\nNo. of rows, Tube in Face and Circuting."),
                   TMsgDlgType::Error);
    } else if (FoundCount >= 1) {
        // Results are filled before the progress window is released and the list page is shown.
        FillDesignResults();
        releaseProgress();
        PageControl->SetActivePageIndex(pgDesignList);
        setEnabled(true);
        FResultsValid = 1;
        ListBtn->setEnabled(true);
        PressSideButton(ListBtn);
        // The navigation buttons are set from the page that is now active.
        NextBtn->setEnabled(PageControl->ActivePageIndex() != pgCriteria);
        PrevBtn->setEnabled(PageControl->ActivePageIndex() != pgGeneral);
    } else {
        releaseProgress();
        setEnabled(true);
        // ErrLow decides which way each parameter should be changed in the message.
        const bool low = ErrLow > 0;
        if (!quiet)
            MessageDlg(QStringLiteral("Any case was not found in API-410 standard range. You moust modify some "
                                  "parameters as follow:\r1- ")
                       + (low ? QStringLiteral("Increase") : QStringLiteral("Decrease"))
                       + QStringLiteral(" the air flow rate and coil area\r2- ")
                       + (low ? QStringLiteral("Decrease") : QStringLiteral("Increase"))
                       + QStringLiteral(" the fluid mass flow rate and desired coil capacity"),
                   TMsgDlgType::Error);
    }
    FState = 6;
    if (FCloseAfterSearch) {
        FCloseAfterSearch = false;
        // Deferred by a zero timer so close runs after this handler returns; DesignThread is null
        // by then, so DesignCloseEvent lets the window close.
        QTimer::singleShot(0, this, [this] { close(); });
    }
}

bool TMainForm::DesignCloseEvent(QCloseEvent* event)
{
    // False tells the caller that no search is running and the close proceeds normally.
    if (!DesignThread)
        return false;
    // Cancel; the window closes once the search has ended.
    FCloseAfterSearch = true;
    CancelDesignSearch();
    // The first close is refused; DesignThreadTerminate closes the window again once the search
    // has ended.
    event->ignore();
    return true;
}

// ---- Connections ---------------------------------------------------------------------------

void TMainForm::ConnectDesignHandlers()
{
    // DesignCases is allocated zero-initialised with DesignCaseSlots entries.
    DesignCases = new TDesignCase[DesignCaseSlots]{};
    DesignWorkers = DesignWorkerCount();

    OnRadioClick(CriteriaTAir, this, [this] { CriteriaTAirClick(); });
    OnRadioClick(CriteriaTFluid, this, [this] { CriteriaTFluidClick(); });
    OnRadioClick(CriteriaQ, this, [this] { CriteriaQClick(); });
    connect(TAccurBar, &QSlider::valueChanged, this, [this] { RunHandler([this] { TAccurBarChange(); }); });
    connect(TToleranceBar, &QSlider::valueChanged, this, [this] { RunHandler([this] { TToleranceBarChange(); }); });
    connect(QToleranceBar, &QSlider::valueChanged, this, [this] { RunHandler([this] { QToleranceBarChange(); }); });
    // Only the criteria and design list pages have handlers when shown.
    connect(PageControl, &TPageControl::PageShown, this, [this](int page) {
        if (page == pgCriteria)
            RunHandler([this] { CreteriaSheetShow(); });
        else if (page == pgDesignList)
            RunHandler([this] { DesignListSheetShow(); });
    });
    connect(CircutingList, &TCheckListBox::MouseUp, this, [this] { RunHandler([this] { CircutingListMouseUp(); }); });
    connect(FinTypeList, &TCheckListBox::MouseUp, this, [this] { RunHandler([this] { FinTypeListMouseUp(); }); });

    // All / None, with what the circuiting and fin-type buttons show or hide besides.
    auto allNone = [this](QToolButton* button, TCheckListBox* list, bool checked, std::function<void()> extra) {
        // The list, the check state and the extra action are captured by value, so each button
        // keeps its own settings.
        connect(button, &QToolButton::clicked, this, [list, checked, extra] {
            RunHandler([&] {
                list->SetAllChecked(checked);
                if (extra)
                    extra();
            });
        });
    };
    allNone(SpeedButton7, RowNoList, true, nullptr);
    allNone(SpeedButton8, RowNoList, false, nullptr);
    // Checking every circuiting item also checks item 8, so the user field is shown.
    allNone(SpeedButton10, CircutingList, true, [this] { SetFieldVisible(DesUserCircuting, true); });
    allNone(SpeedButton9, CircutingList, false, [this] { SetFieldVisible(DesUserCircuting, false); });
    allNone(SpeedButton12, FinTypeList, true, [this] { ShowFinTypePages(true); });
    // Clearing every fin type hides all five fin pages, which matches FinTypeListMouseUp.
    allNone(SpeedButton11, FinTypeList, false, [this] { ShowFinTypePages(false); });
    allNone(SpeedButton14, FinPerList, true, nullptr);
    allNone(SpeedButton13, FinPerList, false, nullptr);

    ConnectDesignListHandlers();
}
