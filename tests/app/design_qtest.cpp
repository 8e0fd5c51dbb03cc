// The design of a coil from the window: criteria, the search on its thread with
// its progress dialog and questions, the result list with its sorts, preview
// and save as a rating project, and closing the window during a search.
#include "DesignSearch.h"
#include "MainDesign.h"
#include "PreviewUnit.h"
#include "ProgressUnit.h"
#include "ProjectFile.h"
#include "ReportNotes.h"
#include "ThreadUnit.h"
#include "design_inputs.h"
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
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMap>
#include <cmath>
#include <cstring>

using rating::Type;

namespace {

// Messages shown while a test runs, and the answer each question gets.
struct TMessages {
    QStringList Texts;
    QMessageBox::StandardButton Answer = QMessageBox::Yes;
    std::function<void()> OnMessage;
    TMessages()
    {
        SetMessageDlgHandler([this](const QString& text, TMsgDlgType type, QMessageBox::StandardButtons buttons) {
            Texts << text;
            if (OnMessage)
                OnMessage();
            // "Save changes ?" is answered No: the tests save nothing on leaving.
            if (type == TMsgDlgType::Confirmation)
                return QMessageBox::No;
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

    // R-22 condenser: 30/22 degC air at 3000 m3/h, vapour at 75 degC and 1.7 MPa, 0.05 kg/s.
    void Condenser()
    {
        rating::SetProcess(*Form, 1, 2);
        SetComboIndex(Form->Refrigerant, 0);
        Type(Form->TDryAir, "30");
        Type(Form->TWetAir, "22");
        Type(Form->AirFlowRate, "3000");
        Type(Form->TRefrigerant, "75");
        Type(Form->PRefrigerant, "1700000");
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
        design::WaitForSearchEnd();
    }

    QString Cell(int row, int column) const
    {
        const QTableWidgetItem* item = Form->ResultGrid->item(row, column);
        return item ? item->text() : QString();
    }
};

// A search run on the plain search code, with the inputs the window copies for
// each fin type taken beforehand (so that workers need not reach the window).
struct TPlainSearch {
    TDesignRun Run;
    std::atomic<bool> Terminated{false};
    QMap<int, TCalcState> Inputs;
    int Progress = 0;
    int Copies = 0;
    QList<int> Asked;
    bool Answer = true;
    // Called on every copy of the inputs (from the searching thread).
    std::function<void(int copy)> OnCopy;
    std::vector<TDesignCase> Cases;

    // The window's inputs and criteria as the run command takes them.
    explicit TPlainSearch(TMainForm& form)
    {
        ErrorCode = NoError;
        form.FState = 2;
        for (int code : {1, 2, 4, 6, 7}) {
            ClearCalcRecords();
            CoilRec.FinType = code;
            form.FormToCalcRecords();
            Inputs[code] = TCalcState::Capture();
        }
        form.FormToCalcRecords();
        AirRec.DesignRun = 1;
        form.BuildDesignCriteria();
        Run.Criteria = DesignCriteria;
        Run.Start = TCalcState::Capture();
        Run.Terminated = &Terminated;
    }

    void Search(int workers, bool reuse)
    {
        Run.Workers = workers;
        Run.Reuse = reuse;
        Run.Ratings = 0;
        Terminated = false;
        Progress = 0;
        Copies = 0;
        Asked.clear();
        std::atomic<int> copies{0};
        TDesignHooks hooks;
        hooks.CopyInputs = [&](int finType) {
            const int copy = ++copies;
            if (OnCopy)
                OnCopy(copy);
            return Inputs.value(finType);
        };
        hooks.Progress = [&] { ++Progress; };
        hooks.Ask = [&](int kind) {
            Asked << kind;
            return kind == akDesignError ? false : Answer;
        };
        RunDesignSearch(Run, hooks);
        Copies = copies;
        Cases.assign(DesignCases, DesignCases + DesignCaseSlots);
    }
};

// Two design cases with the same bits in every field.
bool SameCase(const TDesignCase& a, const TDesignCase& b)
{
    auto same = [](double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    return a.FinType == b.FinType && a.Rows == b.Rows && a.Mark == b.Mark && same(a.FinsPerMetre, b.FinsPerMetre)
        && same(a.FaceTubesPerCircuit, b.FaceTubesPerCircuit) && same(a.Capacity, b.Capacity)
        && same(a.AirPressureDrop, b.AirPressureDrop) && same(a.FluidPressureDrop, b.FluidPressureDrop)
        && same(a.OutletAirT, b.OutletAirT) && same(a.OutletFluidT, b.OutletFluidT) && same(a.Area, b.Area)
        && same(a.Volume, b.Volume) && same(a.Error, b.Error) && same(a.TubeLength, b.TubeLength)
        && same(a.InletHeaderDia, b.InletHeaderDia) && same(a.OutletHeaderDia, b.OutletHeaderDia)
        && same(a.BypassFactor, b.BypassFactor);
}

} // namespace

class DesignTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        SetFileDialogHandler({});
        SetMessageDlgHandler({});
    }

    // ---- Criteria ------------------------------------------------------------------------

    void nothingToDesignWhenAListIsEmpty_data()
    {
        QTest::addColumn<int>("emptyList");
        for (int list = 0; list < 4; ++list)
            QTest::addRow("list %d", list) << list;
    }
    void nothingToDesignWhenAListIsEmpty()
    {
        QFETCH(int, emptyList);
        TMessages messages;
        TDesignWindow w;
        w.ChilledWater();
        w.Lists({"Plain"}, {4}, {"Full "}, {"4"});
        TCheckListBox* lists[] = {w.Form->FinTypeList, w.Form->FinPerList, w.Form->CircutingList, w.Form->RowNoList};
        lists[emptyList]->SetAllChecked(false);
        w.Form->RunCmdClick();
        QCOMPARE(messages.Texts, QStringList{"[Error 606] There is not any case to design."});
        QCOMPARE(w.Form->FDesignCaseCount, 0);
        QVERIFY(!DesignThread);
        QVERIFY(w.Form->isEnabled());
        QCOMPARE(w.Form->FState, uint8_t(2));
    }

    void criteriaFromThePages()
    {
        TDesignWindow w;
        w.ChilledWater();
        w.Lists({"Plain", "Slit", "Super Slit"}, {0, 9}, {"One Third", "User Defined"}, {"2", "8"});
        Type(w.Form->DesTubeInFace, "12");
        Type(w.Form->DesUserCircuting, "4");
        Type(w.Form->DesTAir, "14");
        Type(w.Form->DesTFluid, "11");
        Type(w.Form->DesCapacity, "12.5");
        Type(w.Form->AirAllowPD, "150");
        Type(w.Form->FluidAllowPD, "30000");
        w.Form->QToleranceBar->setValue(25);
        w.Form->CriteriaQ->setChecked(true);
        w.Form->FState = 2;
        w.Form->FormToCalcRecords();
        w.Form->BuildDesignCriteria();
        const TDesignCriteria& c = DesignCriteria;
        QCOMPARE(w.Form->FDesignCaseCount, 3 * 2 * 2 * 2);
        QCOMPARE(c.FinTypes[0], 3);
        QCOMPARE(c.FinTypes[1], 1);
        QCOMPARE(c.FinTypes[2], 6);
        QCOMPARE(c.FinTypes[3], 7);
        QCOMPARE(c.Rows[0], 2);
        QCOMPARE(c.Rows[2], 8);
        // Per metre in SI: 236 and 945 fins per metre in fins per inch.
        QCOMPARE(c.FinsPerInch[0], 2.0);
        QVERIFY(qFuzzyCompare(c.FinsPerInch[1], 236 * 0.0254));
        QVERIFY(qFuzzyCompare(c.FinsPerInch[2], 945 * 0.0254));
        // 12 tubes in face over 4 circuits: 3, as "One Third".
        QCOMPARE(c.FaceTubesPerCircuit[0], 2.0);
        QCOMPARE(c.FaceTubesPerCircuit[1], 3.0);
        QCOMPARE(c.FaceTubesPerCircuit[2], 3.0);
        QCOMPARE(c.TargetAirT, 14.0);
        QCOMPARE(c.TargetFluidT, 11.0);
        QCOMPARE(c.TargetQ, 12.5);
        QCOMPARE(c.AllowAirPD, 150.0);
        QCOMPARE(c.AllowFluidPD, 30000.0);
        QCOMPARE(c.QTolerance, 0.025);
        QCOMPARE(c.Criterion, uint8_t(2));
    }

    void finPitchFollowsTheInputUnit()
    {
        TDesignWindow w;
        w.ChilledWater();
        w.Lists({"Plain"}, {}, {"Full "}, {"4"});
        w.Form->FinPerList->SetItems({"14"});
        w.Form->FinPerList->SetChecked(0, true);
        const double saved = InFactors[ufFinPer];
        InFactors[ufFinPer] = 1; // fins per metre
        w.Form->BuildDesignCriteria();
        QCOMPARE(DesignCriteria.FinsPerInch[1], 14 * 0.0254);
        InFactors[ufFinPer] = FinsPerInchFactor; // fins per inch
        w.Form->BuildDesignCriteria();
        QVERIFY(qFuzzyCompare(DesignCriteria.FinsPerInch[1], 14.0));
        InFactors[ufFinPer] = saved;
    }

    void convergenceBars_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("accuracy");
        QTest::addColumn<QString>("label");
        QTest::newRow("low") << 1 << 0.1 << "Low";
        QTest::newRow("med") << 2 << 0.01 << "Med";
        QTest::newRow("high") << 3 << 0.001 << "High";
    }
    void convergenceBars()
    {
        QFETCH(int, position);
        QFETCH(double, accuracy);
        QFETCH(QString, label);
        TDesignWindow w;
        w.ChilledWater();
        w.Lists({"Plain"}, {4}, {"Full "}, {"4"});
        w.Form->TAccurBar->setValue(position);
        QCOMPARE(w.Form->TAccurLable->text(), label);
        w.Form->BuildDesignCriteria();
        QCOMPARE(DesignCriteria.Accuracy, accuracy);

        // The temperature tolerance counts hundredths of the input temperature
        // unit: position 5 in degF is 0.05 x 5/9 K.
        w.Form->TToleranceBar->setValue(7);
        QCOMPARE(w.Form->TToleranceLabel->text(), QStringLiteral("0.07"));
        w.Form->TToleranceBar->setValue(5);
        const double saved = InFactors[ufTemperature];
        InFactors[ufTemperature] = 5.0 / 9.0;
        w.Form->BuildDesignCriteria();
        QCOMPARE(DesignCriteria.TTolerance, 5 * (5.0 / 9.0) / 100);
        InFactors[ufTemperature] = saved;
        w.Form->QToleranceBar->setValue(37);
        QCOMPARE(w.Form->QToleranceLabel->text(), QStringLiteral("3.7%"));
    }

    void criterionButtonsShowTheirTarget()
    {
        TDesignWindow w;
        const struct {
            QRadioButton* Button;
            TNumEdit* Target;
            bool Temperature;
        } rows[] = {{w.Form->CriteriaQ, w.Form->DesCapacity, false},
                    {w.Form->CriteriaTFluid, w.Form->DesTFluid, true},
                    {w.Form->CriteriaTAir, w.Form->DesTAir, true}};
        for (const auto& row : rows) {
            row.Button->setChecked(true);
            for (TNumEdit* target : {w.Form->DesTAir, w.Form->DesTFluid, w.Form->DesCapacity})
                QCOMPARE(!target->isHidden(), target == row.Target);
            QCOMPARE(w.Form->TToleranceBar->isEnabled(), row.Temperature);
            QCOMPARE(w.Form->QToleranceBar->isEnabled(), !row.Temperature);
        }
        // The criteria page offers the leaving fluid temperature for water only,
        // and does not take back a choice made before.
        w.Form->CriteriaTFluid->setChecked(true);
        rating::SetProcess(*w.Form, 0, 1);
        w.Form->CreteriaSheetShow();
        QVERIFY(!w.Form->CriteriaTFluid->isEnabled());
        QVERIFY(w.Form->CriteriaTFluid->isChecked());
        rating::SetProcess(*w.Form, 0, 0);
        w.Form->CreteriaSheetShow();
        QVERIFY(w.Form->CriteriaTFluid->isEnabled());
    }

    void listsShowUserCircuitingAndFinPages()
    {
        TDesignWindow w;
        TPageControl* fins = w.Form->FinPageControl;
        auto tab = [&](QWidget* page) { return fins->TabVisible(fins->IndexOf(page)); };
        // All / None of the circuitings show and hide the user's circuit count.
        QTest::mouseClick(w.Form->SpeedButton10, Qt::LeftButton);
        QVERIFY(!w.Form->DesUserCircuting->isHidden());
        QVERIFY(!w.Form->UserCircutingLabel->isHidden());
        QTest::mouseClick(w.Form->SpeedButton9, Qt::LeftButton);
        QVERIFY(w.Form->DesUserCircuting->isHidden());
        QVERIFY(!w.Form->CircutingList->Checked(8));
        // Ticking without the mouse (keyboard) changes nothing else until the next mouse action.
        w.Form->CircutingList->SetChecked(8, true);
        QVERIFY(w.Form->DesUserCircuting->isHidden());
        w.Form->CircutingListMouseUp();
        QVERIFY(!w.Form->DesUserCircuting->isHidden());

        QTest::mouseClick(w.Form->SpeedButton12, Qt::LeftButton);
        for (QWidget* page : {w.Form->PlainSheet, w.Form->HWavySheet, w.Form->LouverSheet, w.Form->SlitSheet,
                              w.Form->SSlitSheet})
            QVERIFY(tab(page));
        QTest::mouseClick(w.Form->SpeedButton11, Qt::LeftButton);
        QVERIFY(!tab(w.Form->PlainSheet) && !tab(w.Form->SSlitSheet));
        w.Form->FinTypeList->SetChecked(3, true);
        QVERIFY(!tab(w.Form->SlitSheet));
        w.Form->FinTypeListMouseUp();
        QVERIFY(tab(w.Form->SlitSheet));
        QVERIFY(!tab(w.Form->LouverSheet));

        QTest::mouseClick(w.Form->SpeedButton7, Qt::LeftButton);
        QTest::mouseClick(w.Form->SpeedButton14, Qt::LeftButton);
        for (int i = 0; i < 8; ++i)
            QVERIFY(w.Form->RowNoList->Checked(i));
        QVERIFY(w.Form->FinPerList->Checked(9));
        QTest::mouseClick(w.Form->SpeedButton8, Qt::LeftButton);
        QTest::mouseClick(w.Form->SpeedButton13, Qt::LeftButton);
        QVERIFY(!w.Form->RowNoList->Checked(0) && !w.Form->FinPerList->Checked(0));
    }

    // ---- The search ------------------------------------------------------------------------

    // Workers with their own engine state and the reuse of lengths already rated
    // give the list of the plain sequential search, case for case and bit for bit.
    void workersGiveTheSequentialList_data()
    {
        QTest::addColumn<int>("coil");
        for (int coil = design::scChilledWater; coil <= design::scR22Condenser; ++coil)
            QTest::newRow(design::SampleCoilNames[coil]) << coil;
    }
    void workersGiveTheSequentialList()
    {
        QFETCH(int, coil);
        TDesignWindow w;
        design::TypeSampleCoil(*w.Form, static_cast<design::TSampleCoil>(coil));
        w.Lists({"Plain", "Herringbone Wavy", "Slit"}, {0, 4, 9}, {"Double ", "Full ", "Half ", "User Defined"},
                {"1", "2", "3", "4", "6", "8"});
        Type(w.Form->DesUserCircuting, "5"); // 12 / 5: not whole for most row counts
        TPlainSearch search(*w.Form);

        search.Search(0, false);
        const std::vector<TDesignCase> sequential = search.Cases;
        const int found = FoundCount, progress = search.Progress;
        const double errLow = ErrLow, errHigh = ErrHigh;
        const bool real = search.Run.CaseIsReal;
        const long ratings = search.Run.Ratings;
        QVERIFY2(found > 10, qPrintable(QString::number(found)));

        search.Search(4, true);
        QCOMPARE(FoundCount, found);
        QCOMPARE(search.Progress, progress);
        QCOMPARE(ErrLow, errLow);
        QCOMPARE(ErrHigh, errHigh);
        QCOMPARE(search.Run.CaseIsReal, real);
        QVERIFY(search.Run.Ratings < ratings);
        for (int i = 0; i < DesignCaseSlots; ++i)
            QVERIFY2(SameCase(search.Cases[static_cast<std::size_t>(i)], sequential[static_cast<std::size_t>(i)]),
                     qPrintable(QStringLiteral("case %1").arg(i)));
    }

    // A listed case does not depend on the cases searched before it: each case
    // starts from the window's inputs (the wet-surface friction factor, which a
    // rating only ever raises, does not pass from one case to the next).
    void caseDoesNotDependOnEarlierCases()
    {
        TDesignWindow w;
        design::TypeSampleCoil(*w.Form, design::scChilledWater);
        const QStringList rows = {"1", "2", "3", "4", "6", "8"};
        w.Lists({"Plain"}, {0}, {"Full "}, rows);
        TPlainSearch all(*w.Form);
        all.Search(0, true);
        QVERIFY(FoundCount >= 2);
        // Every case listed, searched alone.
        for (int i = 0; i < FoundCount; ++i) {
            const TDesignCase listed = all.Cases[static_cast<std::size_t>(i)];
            w.Lists({"Plain"}, {0}, {"Full "}, {QString::number(listed.Rows)});
            TPlainSearch alone(*w.Form);
            alone.Search(0, true);
            QCOMPARE(FoundCount, 1);
            QVERIFY2(SameCase(alone.Cases[0], listed), qPrintable(QString::number(listed.Rows)));
            w.Lists({"Plain"}, {0}, {"Full "}, rows);
            FoundCount = static_cast<int>(std::count_if(all.Cases.begin(), all.Cases.end(), [](const TDesignCase& c) {
                return c.Mark == DesignCaseMark;
            }));
        }
    }

    // Rows whose tubes do not make whole circuits are skipped without a progress
    // step; the rating refuses the others (10 / 4 is not whole), and the search
    // ends with CaseIsReal false.
    void wholeTubesTest()
    {
        TDesignWindow w;
        w.ChilledWater();
        Type(w.Form->DesTubeInFace, "10");
        w.Lists({"Plain"}, {4}, {"Quarter"}, {"1", "2", "3", "4"});
        TPlainSearch search(*w.Form);
        search.Search(0, true);
        QCOMPARE(search.Copies, 4);
        QCOMPARE(search.Progress, 2);
        QCOMPARE(FoundCount, 0);
        QVERIFY(!search.Run.CaseIsReal);
        // A refused coil is not listed even when its (unrated) records meet the target.
        Type(w.Form->DesTAir, "0");
        TPlainSearch zero(*w.Form);
        zero.Search(0, true);
        QCOMPARE(FoundCount, 0);
        QCOMPARE(ErrLow, 0.0);
        Type(w.Form->DesTAir, "20");

        TMessages messages;
        w.Run();
        QCOMPARE(messages.Texts, QStringList{"[Error 607] You do not select any real case. Please check these "
                                             "parameters:\nNo. of rows, Tube in Face and Circuting."});
        QVERIFY(w.Form->isEnabled());
        QVERIFY(!ProgressDlg);
        QCOMPARE(w.Form->FState, uint8_t(6));
    }

    void wholeTubesFraction_data()
    {
        QTest::addColumn<QString>("tubesInFace");
        QTest::addColumn<int>("progress");
        QTest::newRow("17.995 is not whole") << "17.995" << 0;
        QTest::newRow("18.004 is whole") << "18.004" << 1;
    }
    void wholeTubesFraction()
    {
        QFETCH(QString, tubesInFace);
        QFETCH(int, progress);
        TDesignWindow w;
        w.ChilledWater();
        w.Form->DesTubeInFace->setText(tubesInFace);
        w.Lists({"Plain"}, {4}, {"Full "}, {"1"});
        TPlainSearch search(*w.Form);
        search.Search(0, true);
        QCOMPARE(search.Progress, progress);
        QCOMPARE(search.Run.Ratings > 0, progress > 0);
    }

    // A target that both ends of the velocity range pass (or miss) on the same
    // side: two ratings per case, nothing stored, and the advice names the side.
    void targetOutsideTheBracket_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("advice");
        QTest::newRow("too warm") << "25" << "1- Decrease the air flow rate and coil area\r2- Increase the fluid";
        QTest::newRow("too cold") << "5" << "1- Increase the air flow rate and coil area\r2- Decrease the fluid";
    }
    void targetOutsideTheBracket()
    {
        QFETCH(QString, target);
        QFETCH(QString, advice);
        TDesignWindow w;
        w.ChilledWater();
        w.Form->DesTAir->setText(target);
        w.Lists({"Plain"}, {4, 9}, {"Full "}, {"2", "4"});
        TPlainSearch search(*w.Form);
        search.Search(0, true);
        QCOMPARE(search.Run.Ratings, 2L * 4);
        QCOMPARE(search.Progress, 4);
        QCOMPARE(FoundCount, 0);

        TMessages messages;
        w.Run();
        QCOMPARE(messages.Texts.size(), 1);
        QVERIFY2(messages.Texts[0].startsWith("Any case was not found in API-410 standard range. You moust modify "
                                              "some parameters as follow:\r"),
                 qPrintable(messages.Texts[0]));
        QVERIFY2(messages.Texts[0].contains(advice), qPrintable(messages.Texts[0]));
        QVERIFY(messages.Texts[0].endsWith(" the fluid mass flow rate and desired coil capacity"));
        QVERIFY(w.Form->isEnabled());
    }

    // R-134a evaporating at 350 kPa in long circuits: where the refrigerant's
    // pressure drop takes the whole inlet pressure (the rating's error 413), the
    // case is not listed, however wide the allowed fluid pressure drop.
    void evaporatorWithNoOutletPressureIsNotListed()
    {
        TDesignWindow w;
        design::TypeSampleCoil(*w.Form, design::scR410aEvaporator);
        SetComboIndex(w.Form->Refrigerant, 2);
        Type(w.Form->PRefrigerant, "350000");
        Type(w.Form->RefrigerantFlowRate, "0.24");
        Type(w.Form->AirFlowRate, "4000");
        Type(w.Form->DesTAir, "7.5");
        w.Lists({"Herringbone Wavy"}, {2, 4}, {"Half ", "One Third"}, {"6", "8"});
        TPlainSearch search(*w.Form);
        search.Search(0, true);
        int listed = 0;
        for (const TDesignCase& c : search.Cases) {
            if (c.Mark != DesignCaseMark)
                continue;
            ++listed;
            QVERIFY2(c.FluidPressureDrop < 350000, qPrintable(QString::number(c.FluidPressureDrop)));
        }
        // Six circuits at 10 and 14 fins per inch (6 and 8 rows), four circuits at
        // 14 fins per inch and 6 rows (some 120 to 320 kPa of drop); four circuits
        // at 10 fins per inch reach 7.5 degC only in coils whose drop takes more
        // than the inlet pressure (some 400 to 500 kPa). (Six circuits at 14 fins
        // per inch and 8 rows joined them when the two-phase part found its own
        // dry/wet boundary.)
        QCOMPARE(listed, 5);
    }

    // A DX evaporator's circuiting sets its refrigerant's mass flux and with it
    // its boiling coefficient: each circuiting is listed with a length of its own
    // (0.11 kg/s of R-410a to 14 degC in 12, 8 and 6 circuits: some 1.27, 1.05 and
    // 0.93 m). Before, the coefficient was one constant whatever the flow, and
    // all three were listed at 0.783 m.
    void evaporatorCircuitingsListTheirOwnLengths()
    {
        TDesignWindow w;
        design::TypeSampleCoil(*w.Form, design::scR410aEvaporator);
        Type(w.Form->RefrigerantFlowRate, "0.11");
        Type(w.Form->DesTAir, "14");
        w.Lists({"Herringbone Wavy"}, {4}, {"Full ", "Two Thirds", "Half "}, {"4"});
        TPlainSearch search(*w.Form);
        search.Search(0, true);
        QMap<double, double> lengths; // coil length by tubes in face per circuit
        for (const TDesignCase& c : search.Cases) {
            if (c.Mark == DesignCaseMark)
                lengths[c.FaceTubesPerCircuit] = c.TubeLength;
        }
        QCOMPARE(lengths.size(), 3);
        const QList<double> circuitings = lengths.keys();
        for (int i = 0; i < circuitings.size(); ++i)
            for (int j = i + 1; j < circuitings.size(); ++j) {
                const double a = lengths[circuitings[i]], b = lengths[circuitings[j]];
                QVERIFY2(std::fabs(a - b) > 0.01 * std::max(a, b),
                         qPrintable(QStringLiteral("%1 and %2 tubes in face per circuit: %3 and %4 m")
                                        .arg(circuitings[i]).arg(circuitings[j]).arg(a).arg(b)));
            }
    }

    void waterNeverAsksTheCapacityQuestions()
    {
        TDesignWindow w;
        w.ChilledWater();
        w.Form->CriteriaQ->setChecked(true);
        Type(w.Form->DesCapacity, "100000");
        w.Lists({"Plain"}, {4}, {"Full "}, {"4"});
        TPlainSearch search(*w.Form);
        search.Search(0, true);
        QVERIFY(search.Asked.isEmpty());
        QCOMPARE(search.Progress, 1);
    }

    // A rating that faults (fins of no thickness) stops the search with the
    // design error; the case is not judged, and no case is listed.
    void faultDuringTheSearch()
    {
        TMessages messages;
        TDesignWindow w;
        w.ChilledWater();
        rating::TypeCombo(w.Form->DesFinThk, "0");
        w.Lists({"Plain", "Herringbone Wavy"}, {4}, {"Full "}, {"2", "4"});
        TPlainSearch search(*w.Form);
        search.Search(0, true);
        QCOMPARE(search.Asked, QList<int>{akDesignError});
        QCOMPARE(search.Progress, 1);
        QCOMPARE(FoundCount, 0);
        QVERIFY(search.Terminated);

        w.Form->DesignWorkers = 3;
        w.Run();
        QCOMPARE(messages.Texts.size(), 2);
        QCOMPARE(messages.Texts[0],
                 QStringLiteral("An error occured while design process.Please checkyour data and try again."));
        QVERIFY(messages.Texts[1].startsWith("Any case was not found"));
        QVERIFY(w.Form->isEnabled());
        QVERIFY(!ProgressDlg);
    }

    // A refrigerant coil whose capacity target is below what the fluid gives:
    // the question names both capacities; No ends the run with no case and the
    // advice instead of message 607, Yes goes on with the same cases.
    void capacityQuestion_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void capacityQuestion()
    {
        QFETCH(bool, yes);
        TMessages messages;
        messages.Answer = yes ? QMessageBox::Yes : QMessageBox::No;
        TDesignWindow w;
        design::TypeSampleCoil(*w.Form, design::scR410aEvaporator);
        w.Form->CriteriaQ->setChecked(true);
        Type(w.Form->DesCapacity, "0.5");
        w.Lists({"Plain"}, {4}, {"Full "}, {"4"});
        w.Run();
        QVERIFY(messages.Texts.size() >= 1);
        const QString question = messages.Texts[0];
        QVERIFY2(question.startsWith("Specified coil capacity(0.5 kw) if too low and minimum value is about "),
                 qPrintable(question));
        QVERIFY(question.endsWith(" kw. Do you want continue?"));
        QCOMPARE(messages.Texts.size(), 2);
        QVERIFY(!messages.Texts[1].startsWith("[Error 607]"));
        if (!yes)
            QVERIFY(messages.Texts[1].startsWith("Any case was not found"));
        QVERIFY(w.Form->isEnabled());
    }

    // Cancel during a case: that case is finished (and may be stored), then the
    // search stops; workers give the same outcome.
    void cancelFinishesTheCaseInProgress_data()
    {
        QTest::addColumn<int>("workers");
        QTest::newRow("sequential") << 0;
        QTest::newRow("four workers") << 4;
    }
    void cancelFinishesTheCaseInProgress()
    {
        QFETCH(int, workers);
        TDesignWindow w;
        w.ChilledWater();
        Type(w.Form->DesTAir, "15");
        Type(w.Form->AirAllowPD, "100000");
        w.Lists({"Plain", "Herringbone Wavy"}, {2, 4, 6}, {"Full ", "Half "}, {"3", "4"});
        TPlainSearch search(*w.Form);
        search.Search(0, true);
        const std::vector<TDesignCase> all = search.Cases;
        QVERIFY(FoundCount > 5);

        // The flag is raised while the 5th case copies its inputs.
        search.OnCopy = [&search](int copy) {
            if (copy == 5)
                search.Terminated = true;
        };
        search.Search(workers, true);
        // Alone, the search stops after the 5th case; beside workers, after the
        // case being taken over when the flag rose, which is never a later one.
        if (workers == 0)
            QCOMPARE(search.Progress, 5);
        else
            QVERIFY(search.Progress >= 1 && search.Progress <= 5);
        QVERIFY(FoundCount <= search.Progress);
        for (int i = 0; i < FoundCount; ++i)
            QVERIFY(SameCase(search.Cases[static_cast<std::size_t>(i)], all[static_cast<std::size_t>(i)]));
        QCOMPARE(search.Cases[static_cast<std::size_t>(FoundCount)].Mark, 0);
    }

    void progressTimeLabel_data()
    {
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<int>("caseNo");
        QTest::addColumn<int>("caseCount");
        QTest::addColumn<QString>("text");
        // 65 s for 100 of 400 cases: 195 s to go.
        QTest::newRow("minute and five seconds") << qint64(64999) << 100 << 400 << "1:5 / 3:15";
        QTest::newRow("start") << qint64(0) << 4 << 3600 << "0:0 / 0:0";
        QTest::newRow("last case") << qint64(1999) << 3600 << 3600 << "0:2 / 0:0";
    }
    void progressTimeLabel()
    {
        QFETCH(qint64, elapsedMs);
        QFETCH(int, caseNo);
        QFETCH(int, caseCount);
        QFETCH(QString, text);
        QCOMPARE(ProgressTimeText(elapsedMs, caseNo, caseCount), text);
    }

    // Through the window: Cancel (or Escape) in the progress dialog lists the
    // cases accepted so far.
    void cancelFromTheProgressDialog()
    {
        TMessages messages;
        TDesignWindow w;
        design::TypeSampleCoil(*w.Form, design::scChilledWater);
        design::TickAll(*w.Form);
        w.Form->DesignWorkers = 2;
        w.Form->RunCmdClick();
        QVERIFY(ProgressDlg && DesignThread);
        QVERIFY(!w.Form->isEnabled());
        QCOMPARE(ProgressDlg->windowTitle(), QStringLiteral("Calculation"));
        QCOMPARE(ProgressDlg->ProgressBar->maximum(), 3600);
        QTRY_VERIFY_WITH_TIMEOUT(ProgressDlg->ProgressBar->value() >= 40, 60000);
        QVERIFY(ProgressDlg->windowTitle().startsWith("Case "));
        QTest::keyClick(ProgressDlg, Qt::Key_Escape);
        QVERIFY(!ProgressDlg->isVisible());
        design::WaitForSearchEnd();
        QVERIFY(!DesignThread);
        QVERIFY(w.Form->isEnabled());
        QVERIFY(FoundCount > 0);
        QVERIFY(FoundCount < 1000);
        QCOMPARE(w.Form->ResultText->text(), QString::number(FoundCount) + " cases are found.");
        QCOMPARE(w.Form->ResultGrid->rowCount(), FoundCount + 2);
        QVERIFY(messages.Texts.isEmpty());
    }

    // ---- The list ---------------------------------------------------------------------------

    void chilledWaterListSortedByEachKey()
    {
        TMessages messages;
        TDesignWindow w;
        design::TypeSampleCoil(*w.Form, design::scChilledWater);
        w.Lists({"Plain", "Herringbone Wavy"}, {2, 4, 6}, {"Full ", "Half ", "Quarter"}, {"2", "3", "4", "6"});
        w.Form->DesignWorkers = 3;
        w.Run();
        QVERIFY(messages.Texts.isEmpty());
        const int n = FoundCount;
        QVERIFY(n > 5);
        QCOMPARE(w.Form->ResultText->text(), QString::number(n) + " cases are found.");
        QCOMPARE(w.Form->ResultGrid->rowCount(), n + 2);
        QCOMPARE(w.Form->PageControl->ActivePageIndex(), int(pgDesignList));
        QVERIFY(w.Form->ListBtn->isEnabled() && w.Form->ListBtn->isChecked());
        QCOMPARE(w.Form->FResultsValid, uint8_t(1));
        QCOMPARE(w.Form->FState, uint8_t(6));
        QVERIFY(w.Form->ByBFBtn->isEnabled());
        QCOMPARE(w.Cell(0, 6), QStringLiteral("Coil capacity"));
        QCOMPARE(w.Cell(1, 4), QStringLiteral("rows"));
        QCOMPARE(w.Cell(2, 0), QStringLiteral("1"));
        QCOMPARE(w.Cell(2, 1), QStringLiteral("Plain Fin"));
        // Every heading, unit and value shows whole: no column is narrower than
        // its texts, and none narrower than its least width.
        const int leastWidths[12] = {30, 65, 40, 65, 40, 52, 65, 75, 83, 67, 72, 40};
        for (int column = 0; column < 12; ++column) {
            QTableWidget* grid = w.Form->ResultGrid;
            QVERIFY(grid->columnWidth(column) >= leastWidths[column]);
            for (int row = 0; row < grid->rowCount(); ++row) {
                const QTableWidgetItem* item = grid->item(row, column);
                if (!item)
                    continue;
                const int needed = grid->fontMetrics().horizontalAdvance(item->text());
                QVERIFY2(grid->columnWidth(column) >= needed,
                         qPrintable(QString("row %1 column %2: %3").arg(row).arg(column).arg(item->text())));
            }
        }
        for (int i = 0; i < n; ++i) {
            const TDesignCase& c = DesignCases[i];
            QCOMPARE(w.Cell(i + 2, 6), QString::fromStdString(FormatValue(c.Capacity)));
            QCOMPARE(w.Cell(i + 2, 9), QString::fromStdString(FormatValue(c.OutletAirT)));
            QCOMPARE(w.Cell(i + 2, 11), QString::fromStdString(FormatValue(c.BypassFactor)));
        }

        const struct {
            QToolButton* Button;
            double TDesignCase::*Key;
            const char* Caption;
        } sorts[] = {{w.Form->ByAreaBtn, &TDesignCase::Area, "min Area -> max Area"},
                     {w.Form->ByVolumeBtn, &TDesignCase::Volume, "min Vol -> max Vol"},
                     {w.Form->ByErrorBtn, &TDesignCase::Error, "min Error -> max Error"},
                     {w.Form->ByBFBtn, &TDesignCase::BypassFactor, "min BF -> max BF"}};
        for (const auto& sort : sorts) {
            // Equal keys keep their order: the previous order breaks ties.
            std::vector<TDesignCase> before(DesignCases, DesignCases + n);
            std::stable_sort(before.begin(), before.end(),
                             [&](const TDesignCase& a, const TDesignCase& b) { return a.*sort.Key < b.*sort.Key; });
            QTest::mouseClick(sort.Button, Qt::LeftButton);
            QCOMPARE(sort.Button->text(), QString::fromUtf8(sort.Caption));
            for (int i = 0; i < n; ++i)
                QVERIFY(SameCase(DesignCases[i], before[static_cast<std::size_t>(i)]));
            QCOMPARE(w.Cell(2, 6), QString::fromStdString(FormatValue(DesignCases[0].Capacity)));
            // Sorting again by the same key changes nothing.
            QTest::mouseClick(sort.Button, Qt::LeftButton);
            for (int i = 0; i < n; ++i)
                QVERIFY(SameCase(DesignCases[i], before[static_cast<std::size_t>(i)]));
        }
        QCOMPARE(w.Form->ByAreaBtn->text(), QStringLiteral("Total surface area"));
        QCOMPARE(w.Form->ByVolumeBtn->text(), QStringLiteral("Coil volume"));

        // A run that accepts nothing keeps the rows until the list is filled again.
        Type(w.Form->DesTAir, "2");
        w.Run();
        QCOMPARE(FoundCount, 0);
        QCOMPARE(w.Form->ResultGrid->rowCount(), n + 2);
        w.Form->FillDesignResults();
        QCOMPARE(w.Form->ResultText->text(), QStringLiteral("Sorry,there is not any case."));
        QCOMPARE(w.Form->ResultGrid->rowCount(), 2);
    }

    void condenserListIsHeating()
    {
        TMessages messages;
        TDesignWindow w;
        design::TypeSampleCoil(*w.Form, design::scR22Condenser);
        w.Lists({"Herringbone Wavy", "Louver"}, {2, 5, 8}, {"Full ", "Half ", "Quarter"}, {"2", "3", "4", "6"});
        w.Form->DesignWorkers = 3;
        w.Run();
        const int n = FoundCount;
        QVERIFY2(n > 3, qPrintable(messages.Texts.join('|')));
        QVERIFY(!w.Form->ByBFBtn->isEnabled());
        for (int i = 0; i < n; ++i) {
            QCOMPARE(w.Cell(i + 2, 11), QStringLiteral("N/A"));
            QVERIFY(DesignCases[i].FluidPressureDrop > 0);
            QVERIFY(std::fabs(DesignCases[i].OutletAirT - 36) <= DesignCriteria.TTolerance + 0.5);
        }
        const std::pair<QToolButton*, double TDesignCase::*> sorts[] = {{w.Form->ByAreaBtn, &TDesignCase::Area},
                                                                        {w.Form->ByErrorBtn, &TDesignCase::Error},
                                                                        {w.Form->ByVolumeBtn, &TDesignCase::Volume}};
        for (const auto& sort : sorts) {
            QTest::mouseClick(sort.first, Qt::LeftButton);
            for (int i = 1; i < n; ++i)
                QVERIFY(DesignCases[i - 1].*sort.second <= DesignCases[i].*sort.second);
            QCOMPARE(w.Cell(n + 1, 5), QString::fromStdString(FormatValue(DesignCases[n - 1].TubeLength)));
        }

        // A change of output units fills the list again in the new units.
        const QString metres = w.Cell(2, 5);
        UnitsDlg->EnglishBtnClick();
        UnitsDlg->OKBtnClick();
        w.Form->UpdateUnitLabels();
        w.Form->ConvertInputUnits();
        QCOMPARE(w.Cell(2, 5), QString::fromStdString(FormatValue(DesignCases[0].TubeLength / OutFactors[ufLength])));
        QVERIFY(w.Cell(2, 5) != metres);
        QCOMPARE(w.Cell(2, 9), QString::fromStdString(FormatValue(
                                   (DesignCases[0].OutletAirT - OutFactors[ufTempOffset]) / OutFactors[ufTemperature])));
    }

    void circuitingNames_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("index");
        QTest::newRow("double") << 0.5 << 0;
        QTest::newRow("two thirds") << 1.5 << 4;
        QTest::newRow("quarter") << 4.0 << 7;
        QTest::newRow("user 12/4") << 3.0 << 6;
        QTest::newRow("user 2.5") << 2.5 << 8;
    }
    void circuitingNames()
    {
        QFETCH(double, ratio);
        QFETCH(int, index);
        QCOMPARE(CircuitingIndex(ratio), index);
    }

    // A listed case saved as a rating project, opened and rated gives the
    // capacity and leaving air of its row; the design project stays a design.
    void caseSavedAsRatingProject()
    {
        TMessages messages;
        messages.Answer = QMessageBox::No;
        TDesignWindow w;
        design::TypeSampleCoil(*w.Form, design::scChilledWater);
        w.Lists({"Herringbone Wavy"}, {4}, {"Quarter"}, {"3", "4"});
        w.Form->TAccurBar->setValue(3);
        w.Form->DesignWorkers = 2;
        w.Run();
        QVERIFY(FoundCount >= 1);
        const TDesignCase chosen = DesignCases[0];
        const QString path = w.Path("case.CDB");
        SetFileDialogHandler([path](const TFileDialogRequest&) { return path; });
        w.Form->ResultGrid->selectRow(2);
        QTest::mouseClick(w.Form->SaveAsRateBtn, Qt::LeftButton);
        QCOMPARE(ProjectRec.ProjectMode, uint8_t(1));
        TProjectFile file;
        QVERIFY(ReadProjectFile(path, file));
        QCOMPARE(file.Rec.ProjectMode, uint8_t(0));
        QCOMPARE(file.Rec.Circuting, uint8_t(7));
        QCOMPARE(file.Rec.FinType, uint8_t(1));
        QCOMPARE(file.Rec.RowNumber, uint8_t(chosen.Rows - 1));
        QCOMPARE(file.Rec.LCoil, chosen.TubeLength);

        const double capacity = w.Cell(2, 6).toDouble();
        const double leavingAir = w.Cell(2, 9).toDouble();
        w.Form->OpenCmdClick();
        QCOMPARE(ProjectRec.ProjectMode, uint8_t(0));
        messages.Texts.clear();
        // The warnings of the rating (if any) are acknowledged.
        QTimer acknowledge;
        connect(&acknowledge, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->accept();
        });
        acknowledge.start(20);
        w.Form->RunCmdClick();
        acknowledge.stop();
        QCOMPARE(w.Form->FResultsValid, uint8_t(1));
        QVERIFY2(std::fabs(AirRec.TotalLoad / 1000 - capacity) <= 0.002 * capacity,
                 qPrintable(QStringLiteral("%1 %2").arg(AirRec.TotalLoad / 1000).arg(capacity)));
        QVERIFY2(std::fabs(AirRec.OutletDryBulb - leavingAir) <= 0.02,
                 qPrintable(QStringLiteral("%1 %2").arg(AirRec.OutletDryBulb).arg(leavingAir)));
    }

    void saveFailureGives602()
    {
        TMessages messages;
        TDesignWindow w;
        design::TypeSampleCoil(*w.Form, design::scChilledWater);
        Type(w.Form->DesTubeInFace, "10");
        Type(w.Form->DesUserCircuting, "4"); // 10 / 4 = 2.5 tubes in face per circuit
        w.Lists({"Plain", "Herringbone Wavy"}, {2, 4, 6}, {"User Defined"}, {"2", "4", "6"});
        w.Form->DesignWorkers = 0;
        w.Run();
        QVERIFY(FoundCount >= 1);
        w.Form->ResultGrid->selectRow(2);
        QFile blocker(w.Path("plain"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SetFileDialogHandler([&](const TFileDialogRequest&) { return w.Path("plain/case.CDB"); });
        messages.Texts.clear();
        w.Form->SaveAsRateBtnClick();
        QCOMPARE(messages.Texts,
                 QStringList{"[Error 602] An error occurred while writting file to specified device."});
        QCOMPARE(ProjectRec.ProjectMode, uint8_t(1));

        const QString path = w.Path("user.CDB");
        SetFileDialogHandler([path](const TFileDialogRequest&) { return path; });
        w.Form->SaveAsRateBtnClick();
        TProjectFile file;
        QVERIFY(ReadProjectFile(path, file));
        QCOMPARE(file.Rec.Circuting, uint8_t(8));
        QCOMPARE(file.Rec.UserCircuting, 4.0);
        QCOMPARE(file.Rec.TubeInFace, 10.0);
        QCOMPARE(w.Cell(2, 3), QStringLiteral("User Defined"));
    }

    // Preview and print rate the selected case again, the same way.
    void previewAndPrintRateTheSameCase()
    {
        TMessages messages;
        TDesignWindow w;
        design::TypeSampleCoil(*w.Form, design::scChilledWater);
        w.Lists({"Plain", "Herringbone Wavy"}, {2, 4}, {"Full ", "Half "}, {"4", "6", "8"});
        w.Run();
        QVERIFY(FoundCount >= 2);
        QVERIFY(PreviewForm);
        // The report's preview window is closed as soon as it shows.
        const TModalCloser closePreview;
        w.Form->ResultGrid->selectRow(3);
        w.Form->ResultListPreviwBtnClick();
        const TAirRec previewed = AirRec;
        QCOMPARE(CoilRec.TubeLength, DesignCases[1].TubeLength);
        QCOMPARE(CoilRec.Rows, double(DesignCases[1].Rows));
        int printed = 0;
        SetDesignPrintDialogHandler([&printed](QPrinter&, QWidget*) {
            ++printed;
            return false;
        });
        w.Form->Button7Click();
        SetDesignPrintDialogHandler({});
        QCOMPARE(printed, 1);
        QCOMPARE(AirRec.TotalLoad, previewed.TotalLoad);
        QCOMPARE(AirRec.OutletDryBulb, previewed.OutletDryBulb);
        QVERIFY(std::fabs(AirRec.TotalLoad / 1000 - DesignCases[1].Capacity) < 0.01 * DesignCases[1].Capacity);

        // Enter and a double click preview the selected case too.
        w.Form->ResultGrid->selectRow(2);
        ClearCalcRecords();
        QTest::keyClick(w.Form->ResultGrid, Qt::Key_Return);
        QCOMPARE(CoilRec.TubeLength, DesignCases[0].TubeLength);
        w.Form->ResultGrid->selectRow(3);
        ClearCalcRecords();
        emit w.Form->ResultGrid->cellDoubleClicked(3, 1);
        QCOMPARE(CoilRec.TubeLength, DesignCases[1].TubeLength);
        // Nothing is chosen above the cases.
        w.Form->ResultGrid->clearSelection();
        w.Form->ResultGrid->setCurrentCell(1, 0, QItemSelectionModel::NoUpdate);
        ClearCalcRecords();
        w.Form->ResultListPreviwBtnClick();
        QCOMPARE(CoilRec.TubeLength, 0.0);
    }

    // The report of a design case carries the messages of the case's own
    // rating, as a rating run gives them, then the warnings page: an R-22
    // condenser typed in at 40 degC, below its saturation temperature at 1.7
    // MPa, is rated with saturated vapour entering (warning 109), in the
    // preview and in the print, without the page's line that no range warning
    // stands. Typed in at 46 degC, the case rated again says nothing, and
    // nothing of the earlier rating stays in the notes: that line alone does.
    void designCaseReportCarriesItsRatingsMessages()
    {
        TMessages messages;
        TDesignWindow w;
        design::TypeSampleCoil(*w.Form, design::scR22Condenser);
        Type(w.Form->TRefrigerant, "40");
        Type(w.Form->DesTAir, "35");
        w.Lists({"Herringbone Wavy"}, {2, 5}, {"Full ", "Half "}, {"3", "4", "6"});
        w.Run();
        QVERIFY2(FoundCount >= 1, qPrintable(messages.Texts.join('|')));
        QVERIFY(QRNotes.Lines().isEmpty());
        const QStringList live = w.Form->Warnings->Lines();
        QCOMPARE(live, QStringList{"There is no warning message."});
        const TModalCloser closePreview;

        w.Form->ResultGrid->selectRow(2);
        w.Form->ResultListPreviwBtnClick();
        const QStringList notes = QRNotes.Lines();
        QCOMPARE(notes.size(), 2);
        QVERIFY2(notes[0].startsWith("[WARNING 109] The entering refrigerant temperature, 40 °C, is below its "
                                     "saturation temperature"),
                 qPrintable(notes[0]));
        QCOMPARE(notes[1], QString(" "));
        QCOMPARE(PreviewForm->LabelText("QRRefTin"),
                 QString::fromStdString(FormatValue(FluidRec.DewTemp)) + "  °C");

        // The notes as the print dialog opens over the filled report.
        QList<QStringList> printed;
        SetDesignPrintDialogHandler([&printed](QPrinter&, QWidget*) {
            printed << QRNotes.Lines();
            return false;
        });
        w.Form->Button7Click();
        Type(w.Form->TRefrigerant, "46");
        w.Form->Button7Click();
        SetDesignPrintDialogHandler({});
        QCOMPARE(printed, (QList<QStringList>{notes, live}));
        QCOMPARE(PreviewForm->LabelText("QRRefTin"), QString("46  °C"));
        QCOMPARE(messages.Texts, QStringList());
    }

    // ---- Leaving during a search ------------------------------------------------------------

    void closingDuringASearch()
    {
        TMessages messages;
        TDesignWindow w;
        design::TypeSampleCoil(*w.Form, design::scR22Condenser);
        design::TickAll(*w.Form);
        w.Form->DesignWorkers = 2;
        w.Form->RunCmdClick();
        QTRY_VERIFY_WITH_TIMEOUT(ProgressDlg && ProgressDlg->ProgressBar->value() >= 10, 60000);
        // Closing cancels the search; the window closes once it has ended.
        QVERIFY(!w.Form->close());
        QVERIFY(w.Form->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!w.Form->isVisible(), 60000);
        QVERIFY(!DesignThread);
        QVERIFY(!ProgressDlg);
        // Leaving, the window reports no outcome of the cancelled search.
        for (const QString& text : messages.Texts)
            QVERIFY2(!text.startsWith("Any case") && !text.startsWith("[Error 607]"), qPrintable(text));
    }

    void destroyedDuringASearch()
    {
        TMessages messages;
        {
            TDesignWindow w;
            design::TypeSampleCoil(*w.Form, design::scR410aEvaporator);
            design::TickAll(*w.Form);
            w.Form->DesignWorkers = 2;
            w.Form->RunCmdClick();
            QTRY_VERIFY_WITH_TIMEOUT(ProgressDlg && ProgressDlg->ProgressBar->value() >= 5, 60000);
            // The window goes (as at the end of the message loop) with the search running.
        }
        QVERIFY(!DesignThread);
        QVERIFY(!ProgressDlg);
        QVERIFY(!DesignCases);
    }
};

QTEST_MAIN(DesignTest)
#include "design_qtest.moc"
