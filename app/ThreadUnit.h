// TCoilDesignThread: the design search on its own thread. The search itself
// (DesignSearch.h) is plain code; this class hands every window access it needs
// (the per-case copy of the inputs, progress, questions, closing the progress
// dialog) to the GUI thread and waits until it has run there.
#pragma once

#include "DesignSearch.h"

#include <QElapsedTimer>
#include <QThread>
#include <atomic>

class TMainForm;

class TCoilDesignThread : public QThread {
    Q_OBJECT
public:
    // start: the records as the run command filled them. workers: threads
    // searching cases beside this one (0: all on this thread).
    TCoilDesignThread(TMainForm* form, const TDesignCriteria& criteria, const TCalcState& start, int workers);

    // The terminate flag: the search stops before its next case.
    void Terminate() { FTerminated.store(true); }
    bool Terminated() const { return FTerminated.load(); }

    // GUI thread, through the hand-off.
    void UpdateProgress();
    void AskUser();

    // Cases searched so far (the bar's position); the clock of the time label.
    int FCaseNo = 0;
    QElapsedTimer FClock;
    int FAnswer = 0;
    int FAskKind = 0;
    // The search's inputs and outcome (capacity estimate, CaseIsReal at the end).
    TDesignRun Run;

protected:
    // Execute: the search.
    void run() override;

private:
    // Runs f on the GUI thread and waits until it has run.
    template <class F>
    void Synchronize(F f);

    TMainForm* FForm;
    std::atomic<bool> FTerminated{false};
};

// The running design search; nullptr when none runs.
extern TCoilDesignThread* DesignThread;

// The time label of the progress dialog: elapsed and estimated remaining time
// as minutes:seconds without leading zeros ("1:5 / 0:42"), from the milliseconds
// since the search began (plus one) and the cases searched of all.
QString ProgressTimeText(qint64 elapsedMs, int caseNo, int caseCount);

// Workers for a search on this machine: one per processor the program may use.
int DesignWorkerCount();
