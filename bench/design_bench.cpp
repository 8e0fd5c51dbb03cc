// Wall time of the full design search (5 fin types x 10 fin pitches x 9
// circuitings x 8 rows = 3600 combinations) through the real search: the run
// command of an offscreen window, the search thread with its workers and its
// hand-offs, the progress dialog. For each of the four sample coils of the
// engine benchmark, with a leaving-air target that many combinations reach.
// Run: QT_QPA_PLATFORM=offscreen build/bench/design_bench [repetitions] [workers] [reuse]
// (workers: 0 searches every case on the search thread, default one per processor;
// reuse 0 rates both ends of the bracket again on every pass, as the plain search).
#include "DesignSearch.h"
#include "ThreadUnit.h"
#include "design_inputs.h"
#include "window_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::atoi(argv[1]) : 3;
    const int workers = argc > 2 ? std::atoi(argv[2]) : DesignWorkerCount();
    const bool reuse = argc > 3 ? std::atoi(argv[3]) != 0 : true;
    // Every question of the search is answered Yes.
    SetMessageDlgHandler([](const QString&, TMsgDlgType, QMessageBox::StandardButtons buttons) {
        return buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    });

    std::printf("design search, 3600 combinations, %d worker(s), lengths rated before %s\n", workers,
                reuse ? "reused" : "rated again");
    for (int coil = design::scChilledWater; coil <= design::scR22Condenser; ++coil) {
        TTestWindow window;
        window.NewProject(1);
        TMainForm& form = *window.Form;
        form.DesignWorkers = workers;
        form.DesignReuse = reuse;
        design::TypeSampleCoil(form, static_cast<design::TSampleCoil>(coil));
        design::TickAll(form);
        for (int run = 0; run < repetitions; ++run) {
            QElapsedTimer clock;
            clock.start();
            form.RunCmdClick();
            design::WaitForSearchEnd();
            const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
            std::printf("%-18s run %d: %.3f s wall, %ld ratings, %d cases accepted\n",
                        design::SampleCoilNames[coil], run + 1, seconds, DesignRatingsMade, FoundCount);
            std::fflush(stdout);
        }
    }
    return 0;
}
