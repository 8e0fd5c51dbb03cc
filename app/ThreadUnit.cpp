/*
 * Runs the coil design search on its own QThread. run passes RunDesignSearch a set of hooks, and
 * every hook that touches the windows or the shared calc records hands its work to the main form's
 * thread and blocks until it has finished. Run carries the criteria, the starting state, the
 * worker count and a pointer to the terminate flag into the search, and it carries the capacity
 * figures and CaseIsReal back out. The progress hook counts cases in FCaseNo, and ProgressTimeText
 * turns the count into elapsed and remaining time.
 */
#include "ThreadUnit.h"

#include "MainUnit.h"
#include "ProgressUnit.h"
#include "records.h"
#include "widgets/conventions.h"

#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <algorithm>
#include <cmath>
#include <exception>

TCoilDesignThread* DesignThread = nullptr;

int DesignWorkerCount()
{
    // idealThreadCount gives -1 when the count cannot be found, and that becomes 1; a 16-processor
    // machine gets 8.
    return std::clamp(QThread::idealThreadCount(), 1, 8);
}

TCoilDesignThread::TCoilDesignThread(TMainForm* form, const TDesignCriteria& criteria, const TCalcState& start,
                                     int workers)
    : FForm(form)
{
    Run.Criteria = criteria;
    Run.Start = start;
    Run.Workers = workers;
    // The search reads the thread's own atomic flag through this pointer, so Terminate called from
    // the GUI thread is seen before the next case.
    Run.Terminated = &FTerminated;
}

template <class F>
void TCoilDesignThread::Synchronize(F f)
{
    // BlockingQueuedConnection runs f in FForm's thread and waits for it, so this must only be
    // called from the search thread; called from the GUI thread it would wait on itself.
    QMetaObject::invokeMethod(FForm, f, Qt::BlockingQueuedConnection);
}

void TCoilDesignThread::run()
{
    FClock.start();
    TDesignHooks hooks;
    // Each case's inputs are rebuilt on the GUI thread: the records are cleared, the fin type is
    // set, the form is copied in and the state captured. An exception is caught there and rethrown
    // here, so it reaches the search rather than the GUI event loop.
    hooks.CopyInputs = [this](int finType) {
        TCalcState state;
        std::exception_ptr failure;
        Synchronize([&] {
            try {
                ClearCalcRecords();
                CoilRec.FinType = finType;
                FForm->FormToCalcRecords();
                state = TCalcState::Capture();
            } catch (...) {
                failure = std::current_exception();
            }
        });
        if (failure)
            std::rethrow_exception(failure);
        return state;
    };
    hooks.Progress = [this] { Synchronize([this] { UpdateProgress(); }); };
    // The progress dialog is hidden while the question is up. It comes back only after a Yes to a
    // capacity question; otherwise it is closed.
    hooks.Ask = [this](int kind) {
        Synchronize([this, kind] {
            if (ProgressDlg)
                ProgressDlg->hide();
            FAskKind = kind;
            AskUser();
            if (!ProgressDlg)
                return;
            if (kind != akDesignError && FAnswer == QMessageBox::Yes)
                ProgressDlg->show();
            else
                ProgressDlg->close();
        });
        // FAnswer is read after the blocking hand-off has returned, so it holds the answer just
        // given.
        return FAnswer == QMessageBox::Yes;
    };
    try {
        RunDesignSearch(Run, hooks);
    } catch (const std::exception&) {
        // A fault outside a rating (the copy of the inputs, the capacity
        // estimate) ends the search; the termination handler reports what was reached.
        Run.CaseIsReal = Run.CaseIsReal || FoundCount > 0;
    }
}

void TCoilDesignThread::UpdateProgress()
{
    // The case count goes up even when no progress dialog exists, so it always matches the cases
    // searched.
    ++FCaseNo;
    if (!ProgressDlg)
        return;
    const int m = ProgressDlg->ProgressBar->maximum();
    ProgressDlg->ProgressBar->setValue(FCaseNo);
    ProgressDlg->setWindowTitle(QStringLiteral("Case %1 of %2 /Found %3").arg(FCaseNo).arg(m).arg(FoundCount));
    // The time label is redrawn only on every 4th case, and so FCaseNo is at least 4 whenever
    // ProgressTimeText is called from here.
    if (FCaseNo % 4 != 0)
        return;
    // A monotonic clock: the elapsed time never runs backwards (across midnight included).
    ProgressDlg->TimeLabel->setText(ProgressTimeText(FClock.elapsed(), FCaseNo, m));
}

QString ProgressTimeText(qint64 elapsedMs, int caseNo, int caseCount)
{
    // Adding one millisecond keeps the divisions below away from zero. Example: 65000 ms, case 100
    // of 300: now = 65001, e = 65 s, rate ≈ 0.001538 cases/ms, remaining 200 / rate / 1000 ≈ 130
    // s, giving "1:5 / 2:10".
    const double now = static_cast<double>(elapsedMs) + 1;
    const long long e = static_cast<long long>(std::trunc(now / 1000));
    const double rate = caseNo / now;
    const long long r = static_cast<long long>(std::trunc((caseCount - caseNo) / rate / 1000));
    return QStringLiteral("%1:%2 / %3:%4").arg(e / 60).arg(e % 60).arg(r / 60).arg(r % 60);
}

void TCoilDesignThread::AskUser()
{
    auto kw = [](double x) { return QString::fromStdString(FormatValue(x)); };
    // FAskKind was set by the Ask hook just before this call; any kind other than the two capacity
    // questions gets the error message.
    switch (FAskKind) {
    case akCapacityLow:
        FAnswer = MessageDlg(QStringLiteral("Specified coil capacity(") + kw(Run.SpecQ)
                                 + QStringLiteral(" kw) if too low and minimum value is about ") + kw(Run.MinQ)
                                 + QStringLiteral(" kw. Do you want continue?"),
                             TMsgDlgType::Warning, QMessageBox::Yes | QMessageBox::No);
        break;
    case akCapacityHigh:
        FAnswer = MessageDlg(QStringLiteral("Specified coil capacity(") + kw(Run.SpecQ)
                                 + QStringLiteral(" kw) if too high and maximum value is about ") + kw(Run.MaxQ)
                                 + QStringLiteral(" kw. Do you want continue?"),
                             TMsgDlgType::Warning, QMessageBox::Yes | QMessageBox::No);
        break;
    default:
        FAnswer = MessageDlg(QStringLiteral("An error occured while design process.Please checkyour data and try again."),
                             TMsgDlgType::Error);
        break;
    }
}
