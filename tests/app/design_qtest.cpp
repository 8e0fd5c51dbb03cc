// The design of a coil from the window: criteria, the search on its thread with
// its progress dialog and questions, the result list with its sorts, preview
// and save as a rating project, and closing the window during a search.
#include "DesignSearch.h"
#include "MainDesign.h"
#include "PreviewUnit.h"
#include "ProgressUnit.h"
#include "ProjectFile.h"
#include "ThreadUnit.h"
#include "rating_inputs.h"
#include "window_fixture.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <cmath>

using rating::Type;

namespace {

// Messages shown while a test runs, and the answer each question gets.
struct TMessages {
    QStringList Texts;
    QMessageBox::StandardButton Answer = QMessageBox::Yes;
    std::function<void()> OnMessage;
    TMessages()
    {
        SetMessageDlgHandler([this](const QString& text, TMsgDlgType, QMessageBox::StandardButtons buttons) {
            Texts << text;
            if (OnMessage)
                OnMessage();
            return buttons.testFlag(Answer) ? Answer : QMessageBox::Ok;
        });
    }
    ~TMessages() { SetMessageDlgHandler({}); }
};

// The ticks of a check list by item text.
void Tick(TCheckListBox* list, const QStringList& items)
{
    for (int i = 0; i < list->count(); ++i)
        list->SetChecked(i, items.contains(list->item(i)->text()));
}

// A design project: the window's defaults in SI units, then the given process.
struct TDesignWindow : TTestWindow {
    TDesignWindow()
    {
        NewProject(1);
        Form->DesignWorkers = 0;
    }

    // Chilled water: 26.7/19.4 degC air at 3000 m3/h, water at 7 degC, 1 kg/s.
    void ChilledWater()
    {
        rating::SetProcess(*Form, 0, 0);
        Type(Form->TDryAir, "26.7");
        Type(Form->TWetAir, "19.4");
        Type(Form->AirFlowRate, "3000");
        Type(Form->TWater, "7");
        Type(Form->WaterFlowRate, "1");
        Type(Form->DesTubeInFace, "12");
    }

    // R-22 condenser: 30/22 degC air at 3000 m3/h, vapour at 75 degC and 1.9 MPa, 0.05 kg/s.
    void Condenser()
    {
        rating::SetProcess(*Form, 1, 2);
        SetComboIndex(Form->Refrigerant, 0);
        Type(Form->TDryAir, "30");
        Type(Form->TWetAir, "22");
        Type(Form->AirFlowRate, "3000");
        Type(Form->TRefrigerant, "75");
        Type(Form->PRefrigerant, "1900000");
        Type(Form->RefrigerantFlowRate, "0.05");
        Type(Form->InletQuality, "0");
        Type(Form->DesTubeInFace, "12");
    }

    // pitches: positions in the fin density list (0 is 6 fins per inch, 9 is 24).
    void Lists(const QStringList& fins, const QList<int>& pitches, const QStringList& circuitings,
               const QStringList& rows)
    {
        Tick(Form->FinTypeList, fins);
        for (int i = 0; i < Form->FinPerList->count(); ++i)
            Form->FinPerList->SetChecked(i, pitches.contains(i));
        Tick(Form->CircutingList, circuitings);
        Tick(Form->RowNoList, rows);
    }

    // The run command, then the message loop until the search has ended.
    void Run()
    {
        Form->RunCmdClick();
        QElapsedTimer clock;
        clock.start();
        while (DesignThread && clock.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QVERIFY(!DesignThread);
    }

    QString Cell(int row, int column) const
    {
        const QTableWidgetItem* item = Form->ResultGrid->item(row, column);
        return item ? item->text() : QString();
    }
};

} // namespace

class DesignTest : public QObject {
    Q_OBJECT

private slots:
    void smoke()
    {
        TMessages messages;
        TDesignWindow w;
        w.ChilledWater();
        Type(w.Form->DesTAir, "15");
        Type(w.Form->AirAllowPD, "2000");
        w.Lists({"Herringbone Wavy"}, {2, 4}, {"Full ", "Half "}, {"3", "4", "6"});
        w.Run();
        qDebug() << messages.Texts << w.Form->ResultText->text() << FoundCount << ErrLow << ErrHigh;
        for (int r = 0; r < w.Form->ResultGrid->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 12; ++c)
                cells << w.Cell(r, c);
            qDebug() << cells.join(" | ");
        }
    }
};

QTEST_MAIN(DesignTest)
#include "design_qtest.moc"
