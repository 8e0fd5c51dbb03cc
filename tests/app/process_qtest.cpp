// Process and geometry choices: the switch between cooling and heating with its
// fluid inlet rewrites, the tube-side choices and the process globals, the
// inside technique, the pages that follow the choices, and the change flag and
// summary line of every handler.
#include "MainUnit.h"
#include "NumEdit.h"
#include "UnitsUnit.h"
#include "window_fixture.h"
#include "records.h"
#include "widgets/controls.h"
#include "widgets/conventions.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QGroupBox>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// One window is shared by every test. It is created in initTestCase, and init returns it to
// cooling with chilled water and smooth tubes.
class ProcessTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TTestWindow> Window;
    // Form points into Window and stays valid until cleanupTestCase resets Window.
    TMainForm* Form = nullptr;

    // The air side and the tube side chosen as the user clicks them.
    void Choose(int airSide, int tubeSide)
    {
        // The air side is set first because it refills the tube side list. The tube side index
        // then applies to the list that belongs to the new air side.
        Form->AirSideProcess->SetItemIndex(airSide);
        Form->TubeSideProcess->SetItemIndex(tubeSide);
    }

    // Returns the one visible group among water, steam and refrigerant. It returns nullptr when
    // none or more than one is shown, so a check fails in both cases.
    QGroupBox* FluidGroupShown() const
    {
        QGroupBox* shown = nullptr;
        for (QGroupBox* group : {Form->TSWater, Form->TSSteam, Form->TSRXX})
            if (!group->isHidden()) {
                if (shown)
                    return nullptr; // more than one
                shown = group;
            }
        return shown;
    }

private slots:
    void initTestCase()
    {
        // Every message is answered No and nothing is recorded.
        SetMessageDlgHandler([](const QString&, TMsgDlgType, QMessageBox::StandardButtons) { return QMessageBox::No; });
        Window = std::make_unique<TTestWindow>();
        Form = Window->Form.get();
    }

    void cleanupTestCase()
    {
        // The window is destroyed before the default message handling is restored.
        Window.reset();
        SetMessageDlgHandler({});
    }

    // Each test starts cooling with chilled water, smooth tubes.
    void init()
    {
        // Setting the technique's index is followed by a direct call to its change handler.
        // FModified is cleared last, so each test sees only the changes it makes.
        Choose(0, 0);
        Form->TubeInsideTech->setCurrentIndex(0);
        Form->TubeInsideTechChange();
        Form->FModified = 0;
    }

    // ---- Cooling and heating ---------------------------------------------------------
    // The inlets as shown are compared with the dry bulb as shown, whatever the unit.
    void switchingRewritesTheInletTemperatures_data()
    {
        QTest::addColumn<QString>("dryBulb");
        QTest::addColumn<QString>("inlet");   // water, steam and refrigerant before
        QTest::addColumn<QString>("heating"); // each after the switch to heating
        QTest::addColumn<QString>("steamHeating");
        QTest::addColumn<QString>("cooling"); // water and refrigerant after switching back
        QTest::addColumn<QString>("steamCooling");
        // Dry bulb 27 with inlet 7: heating lifts every inlet below 28 to 27 + 5 = 32, and cooling
        // lowers every inlet above 26 to 27 − 5 = 22.
        QTest::newRow("7 below 27 is lifted, then lowered") << "27" << "7" << "32" << "32" << "22" << "32";
        // Inlet 28 is not below 28, so heating keeps it. When cooling, 28 is above 26, so water
        // and refrigerant drop to 22 while steam keeps 28.
        QTest::newRow("exactly 1 above stays when heating, is lowered when cooling")
            << "27" << "28" << "28" << "28" << "22" << "28";
        // 27.99 lies under 28, so it is lifted to 32.
        QTest::newRow("just under 1 above is lifted") << "27" << "27.99" << "32" << "32" << "22" << "32";
        // An empty inlet is read as 0, which lies below 28, so it is lifted to 32.
        QTest::newRow("empty counts as 0") << "27" << "" << "32" << "32" << "22" << "32";
        // Dry bulb 80.6: heating gives 85.6 and cooling gives 75.6. The same plus or minus 5
        // applies to the numbers as shown.
        QTest::newRow("Fahrenheit numbers alike") << "80.6" << "44.6" << "85.6" << "85.6" << "75.6" << "85.6";
        // 90 lies above 21, so heating keeps it. Cooling lowers water and refrigerant to 20 − 5 =
        // 15 and leaves steam at 90.
        QTest::newRow("hot inlets stay hot") << "20" << "90" << "90" << "90" << "15" << "90";
    }

    void switchingRewritesTheInletTemperatures()
    {
        QFETCH(QString, dryBulb);
        QFETCH(QString, inlet);
        QFETCH(QString, heating);
        QFETCH(QString, steamHeating);
        QFETCH(QString, cooling);
        QFETCH(QString, steamCooling);
        Form->TDryAir->setText(dryBulb);
        // All three inlets start from the same text, so each rewrite is compared against the same
        // input.
        for (TNumEdit* edit : {Form->TWater, Form->TSteam, Form->TRefrigerant})
            edit->setText(inlet);
        // Only the air side changes here, and that change alone must trigger the rewrites.
        Form->AirSideProcess->SetItemIndex(1);
        QCOMPARE(HeatingMode, uint8_t(1));
        QCOMPARE(Form->TWater->text(), heating);
        QCOMPARE(Form->TRefrigerant->text(), heating);
        QCOMPARE(Form->TSteam->text(), steamHeating);
        // The summary of the water inlet follows its rewrite.
        QCOMPARE(Form->Summary->Line(6), "Water side inlet: " + heating + QString::fromUtf8(" °C"));
        Form->AirSideProcess->SetItemIndex(0);
        QCOMPARE(HeatingMode, uint8_t(0));
        QCOMPARE(Form->TWater->text(), cooling);
        QCOMPARE(Form->TRefrigerant->text(), cooling);
        QCOMPARE(Form->TSteam->text(), steamCooling); // steam is not looked at when cooling
    }

    // An inlet exactly 1 degree below the dry bulb stays when switching to cooling.
    void exactlyOneBelowStaysWhenCooling()
    {
        // Starting from heating with hot water makes the switch to cooling below a real change.
        Choose(1, 0);
        Form->TDryAir->setText("27");
        Form->TWater->setText("26");
        Form->TRefrigerant->setText("26.5");
        // The cooling limit here is 27 − 1 = 26. Water at 26 is not above it and stays.
        // Refrigerant at 26.5 is above it and becomes 27 − 5 = 22.
        Form->AirSideProcess->SetItemIndex(0);
        QCOMPARE(Form->TWater->text(), QString("26"));
        QCOMPARE(Form->TRefrigerant->text(), QString("22"));
    }

    // ---- Tube side -----------------------------------------------------------------------
    void processChoicesSetTheGlobals_data()
    {
        QTest::addColumn<int>("airSide");
        QTest::addColumn<int>("tubeSide");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("fluidKind");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("inside");
        // The FluidKind values follow these rows: 0 for water, 1 for steam and 2 for refrigerant.
        // Microfin is offered only for the two refrigerant processes.
        QTest::newRow("chilled water") << 0 << 0 << "Chilled Water" << 0 << "TSWater" << QStringList{"Smooth"};
        QTest::newRow("DX evaporator") << 0 << 1 << "DX Evaporator" << 2 << "TSRXX"
                                       << QStringList{"Smooth", "Microfin"};
        QTest::newRow("hot water") << 1 << 0 << "Hot Water" << 0 << "TSWater" << QStringList{"Smooth"};
        QTest::newRow("steam") << 1 << 1 << "Steam" << 1 << "TSSteam" << QStringList{"Smooth"};
        QTest::newRow("condenser") << 1 << 2 << "Condenser" << 2 << "TSRXX" << QStringList{"Smooth", "Microfin"};
    }

    void processChoicesSetTheGlobals()
    {
        QFETCH(int, airSide);
        QFETCH(int, tubeSide);
        QFETCH(QString, item);
        QFETCH(int, fluidKind);
        QFETCH(QString, group);
        QFETCH(QStringList, inside);
        // The opposite air side is chosen first, so the next Choose is a real change. FModified is
        // cleared in between, so the final check sees only what the handlers set.
        Choose(1 - airSide, 0);
        Form->FModified = 0;
        Choose(airSide, tubeSide);
        QCOMPARE(Form->TubeSideProcess->Items().at(tubeSide), item);
        QCOMPARE(HeatingMode, uint8_t(airSide));
        QCOMPARE(FluidKind, uint8_t(fluidKind));
        // A non-null result means exactly one group is visible. Only after that is its name read.
        QVERIFY(FluidGroupShown());
        QCOMPARE(FluidGroupShown()->objectName(), group);
        QStringList items;
        for (int i = 0; i < Form->TubeInsideTech->count(); ++i)
            items << Form->TubeInsideTech->itemText(i);
        QCOMPARE(items, inside);
        QCOMPARE(Form->Summary->Line(2), airSide ? QString("Process type: Heating") : QString("Process type: Cooling"));
        QCOMPARE(Form->FModified, uint8_t(1));
    }

    // The position carries over between the two item lists, not the fluid.
    void tubeSidePositionCarriesOver_data()
    {
        QTest::addColumn<int>("fromAir");
        QTest::addColumn<int>("fromTube");
        QTest::addColumn<QString>("becomes");
        QTest::addColumn<int>("fluidKind");
        // A condenser at position 2 becomes DX Evaporator after the switch to cooling, and the
        // refrigerant kind stays 2.
        QTest::newRow("condenser to DX evaporator") << 1 << 2 << "DX Evaporator" << 2;
        QTest::newRow("steam to DX evaporator") << 1 << 1 << "DX Evaporator" << 2;
        // DX Evaporator and Steam share position 1. Switching sides therefore changes the fluid
        // kind from 2 to 1, along with the group shown.
        QTest::newRow("DX evaporator to steam") << 0 << 1 << "Steam" << 1;
        QTest::newRow("hot water to chilled water") << 1 << 0 << "Chilled Water" << 0;
    }

    void tubeSidePositionCarriesOver()
    {
        QFETCH(int, fromAir);
        QFETCH(int, fromTube);
        QFETCH(QString, becomes);
        QFETCH(int, fluidKind);
        Choose(fromAir, fromTube);
        // Only the air side is flipped. The tube side index read afterwards is whatever the
        // handler chose.
        Form->AirSideProcess->SetItemIndex(1 - fromAir);
        const int position = Form->TubeSideProcess->ItemIndex();
        QCOMPARE(Form->TubeSideProcess->Items().at(position), becomes);
        QCOMPARE(FluidKind, uint8_t(fluidKind));
        // The expected group follows the fluid kind: 0 maps to TSWater, 1 to TSSteam, and anything
        // else to TSRXX.
        QCOMPARE(FluidGroupShown(), fluidKind == 0 ? Form->TSWater : fluidKind == 1 ? Form->TSSteam : Form->TSRXX);
    }

    // ---- Inside technique ------------------------------------------------------------------
    void microfinIsOfferedForRefrigerantsOnly()
    {
        // DX Evaporator offers Microfin, and choosing it shows the microfin dimensions and
        // picture.
        Choose(0, 1);
        Form->TubeInsideTech->setCurrentIndex(1);
        Form->TubeInsideTechChange();
        QVERIFY(!Form->MicroFinDimBox->isHidden());
        QCOMPARE(Form->InsideImage->BitmapName(), QString("MICROFIN"));

        // The group receiving the focus runs the handler again: microfin stays.
        Form->FModified = 0;
        emit Form->TubeSideProcess->Entered();
        QCOMPARE(Form->TubeInsideTech->currentText(), QString("Microfin"));
        QVERIFY(!Form->MicroFinDimBox->isHidden());
        QCOMPARE(Form->FModified, uint8_t(1));

        // Chilled water leaves Smooth as the only technique and hides the microfin box.
        Form->TubeSideProcess->SetItemIndex(0);
        QCOMPARE(Form->TubeInsideTech->count(), 1);
        QCOMPARE(Form->TubeInsideTech->currentText(), QString("Smooth"));
        QVERIFY(Form->MicroFinDimBox->isHidden());
        // A refill leaves the picture as it was.
        QCOMPARE(Form->InsideImage->BitmapName(), QString("MICROFIN"));
    }

    // The first run under heating takes position 1 as steam and resets the technique.
    void condenserWithMicrofinCoolsAsSmoothEvaporator()
    {
        // Unlike the refill above, here the technique returns to Smooth even though Microfin is
        // still offered.
        Choose(1, 2);
        Form->TubeInsideTech->setCurrentIndex(1);
        Form->AirSideProcess->SetItemIndex(0);
        QCOMPARE(Form->TubeSideProcess->Items().at(Form->TubeSideProcess->ItemIndex()), QString("DX Evaporator"));
        QCOMPARE(FluidKind, uint8_t(2));
        QCOMPARE(Form->TubeInsideTech->count(), 2);
        QCOMPARE(Form->TubeInsideTech->currentText(), QString("Smooth"));
        QVERIFY(Form->MicroFinDimBox->isHidden());
    }

    // ---- Pages following the choices --------------------------------------------------------
    void choicesShowTheirParts()
    {
        // activated is emitted by hand because setCurrentIndex alone does not emit it. Position 8
        // shows the user circuiting input and position 7 hides it.
        Form->Circuting->setCurrentIndex(8);
        emit Form->Circuting->activated(8);
        QVERIFY(!Form->UserCircuting->isHidden());
        Form->Circuting->setCurrentIndex(7);
        emit Form->Circuting->activated(7);
        QVERIFY(Form->UserCircuting->isHidden());

        for (int type = 0; type < Form->FinType->count(); ++type) {
            Form->FinType->setCurrentIndex(type);
            emit Form->FinType->activated(type);
            QCOMPARE(Form->FinPageControl->ActivePageIndex(), type);
        }
        QCOMPARE(Form->Summary->Line(20), QString("Fin type: Super Slit"));
    }

    // Entering the refrigerant list brings up the refrigerant data page and marks
    // the project changed, even when nothing changes.
    void enteringTheRefrigerantListShowsItsData()
    {
        // The calculator page is made active first, so the switch to the property page can be
        // seen.
        Form->ToolsPageControl->SetActivePageIndex(tpCalculator);
        // A focus event is sent straight to the refrigerant list, so no window needs to be shown
        // or actually focused.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(Form->Refrigerant, &in);
        QCOMPARE(Form->ToolsPageControl->ActivePageIndex(), int(tpProperty));
        QVERIFY(Form->SpeedButton4->isChecked());
        QCOMPARE(Form->FModified, uint8_t(1));
        QCOMPARE(Form->FSummaryLine, 6);
    }

    void pagesEnableTheirInputsByProcess_data()
    {
        QTest::addColumn<int>("airSide");
        QTest::addColumn<int>("tubeSide");
        QTest::addColumn<bool>("inletDia");
        QTest::addColumn<bool>("quality");
        // Only the DX evaporator enables the inlet quality and disables the refrigerant
        // temperature and the inlet diameter.
        QTest::newRow("DX evaporator") << 0 << 1 << false << true;
        QTest::newRow("chilled water") << 0 << 0 << true << false;
        QTest::newRow("condenser") << 1 << 2 << true << false;
        QTest::newRow("steam") << 1 << 1 << true << false;
    }

    // The enabling follows the process from the next showing of the page, and
    // showing a page changes nothing of the project.
    void pagesEnableTheirInputsByProcess()
    {
        QFETCH(int, airSide);
        QFETCH(int, tubeSide);
        QFETCH(bool, inletDia);
        QFETCH(bool, quality);
        // The choice is made while the general page is shown. The tube page and then the process
        // page are shown after it, so the process page is freshly shown with the new choice.
        Form->PageControl->SetActivePageIndex(pgGeneral);
        Choose(airSide, tubeSide);
        Form->FModified = 0;
        Form->PageControl->SetActivePageIndex(pgTube);
        Form->PageControl->SetActivePageIndex(pgProcess);
        QCOMPARE(Form->FModified, uint8_t(0));
        QCOMPARE(Form->InletDia->isEnabled(), inletDia);
        QCOMPARE(Form->InletQuality->isEnabled(), quality);
        QCOMPARE(Form->TRefrigerant->isEnabled(), !quality);
        // An enabled input must carry the application's Base colour and a disabled one its Button
        // colour, both taken from the standard palette for the quality edit.
        const QPalette standard = QApplication::palette(Form->InletQuality);
        auto colour = [&](bool on) { return standard.color(on ? QPalette::Base : QPalette::Button); };
        QCOMPARE(Form->InletDia->palette().color(QPalette::Base), colour(inletDia));
        QCOMPARE(Form->InletQuality->palette().color(QPalette::Base), colour(quality));
        QCOMPARE(Form->TRefrigerant->palette().color(QPalette::Base), colour(!quality));
        // Returning to the general page gives the next row the same starting point.
        Form->PageControl->SetActivePageIndex(pgGeneral);
    }

    // ---- Change flag and summary selector of every handler ----------------------------------
    void choicesMarkTheProjectAndTheirLine_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("line");
        QTest::addColumn<bool>("shown"); // the line shows this list's text
        // The water process shows no refrigerant; the fin lines show the rating page's boxes.
        QTest::newRow("Refrigerant") << "Refrigerant" << 6 << false;
        QTest::newRow("TubeMaterial") << "TubeMaterial" << 9 << true;
        QTest::newRow("TubeDia") << "TubeDia" << 9 << true;
        QTest::newRow("TubeThk") << "TubeThk" << 10 << true;
        QTest::newRow("TubeInsideTech") << "TubeInsideTech" << 11 << true;
        QTest::newRow("RowNumber") << "RowNumber" << 14 << true;
        QTest::newRow("Circuting") << "Circuting" << 15 << true;
        QTest::newRow("FinType") << "FinType" << 20 << true;
        QTest::newRow("FinMaterial") << "FinMaterial" << 21 << true;
        QTest::newRow("DesFinMaterial") << "DesFinMaterial" << 21 << false;
        QTest::newRow("FinThk") << "FinThk" << 22 << true;
        QTest::newRow("DesFinThk") << "DesFinThk" << 22 << false;
        QTest::newRow("FinPerInch") << "FinPerInch" << 23 << true;
    }

    void choicesMarkTheProjectAndTheirLine()
    {
        QFETCH(QString, combo);
        QFETCH(int, line);
        QFETCH(bool, shown);
        auto* list = Form->findChild<QComboBox*>(combo);
        QVERIFY(list);
        // -1 is never a summary line, so it proves the handler wrote FSummaryLine itself.
        Form->FSummaryLine = -1;
        // The last item is chosen so that it differs from the default, and activated is emitted as
        // a click would.
        list->setCurrentIndex(list->count() - 1);
        emit list->activated(list->count() - 1);
        QCOMPARE(Form->FModified, uint8_t(1));
        QCOMPARE(Form->FSummaryLine, line);
        if (shown)
            QVERIFY2(Form->Summary->Line(line).contains(list->currentText()), qPrintable(Form->Summary->Line(line)));
        // The list goes back to the index given by Tag without emitting activated.
        list->setCurrentIndex(Tag(list));
    }

    void numericInputsRefreshTheLineOfTheirTag_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("line");
        // Each edit is paired with the summary line its change must select. The circuiting edits
        // give 0, the mode line.
        const std::pair<const char*, int> rows[] = {
            {"TDryAir", 5},  {"TWetAir", 5},    {"TWater", 6},        {"TSteam", 6},     {"Altitude", 7},
            {"TubePt", 12},  {"TubePl", 12},    {"TubeInFace", 16},   {"DesTubeInFace", 16}, {"LCoil", 17},
            {"InletDia", 18}, {"OutletDia", 18}, {"UserCircuting", 0}, {"DesUserCircuting", 0},
        };
        for (const auto& [name, line] : rows)
            QTest::newRow(name) << name << line;
    }

    void numericInputsRefreshTheLineOfTheirTag()
    {
        QFETCH(QString, edit);
        QFETCH(int, line);
        auto* box = Form->findChild<TNumEdit*>(edit);
        QVERIFY(box);
        Form->FSummaryLine = 0;
        Form->UpdateSummaryLine();
        Form->FSummaryLine = -1;
        const QString before = Form->Summary->Line(1);
        QCOMPARE(before, QString("========< Rating Mode >======="));
        const QString old = box->text();
        // Setting the text alone runs the edit's handler, which must mark the project changed and
        // select the edit's line.
        box->setText("19");
        QCOMPARE(Form->FModified, uint8_t(1));
        QCOMPARE(Form->FSummaryLine, line);
        if (line == 0) // the mode line, rewritten with the same text
            QCOMPARE(Form->Summary->Line(1), before);
        else if (edit != "DesTubeInFace" && edit != "TSteam") // not the lines of a rated water coil
            QVERIFY2(Form->Summary->Line(line).contains("19"), qPrintable(Form->Summary->Line(line)));
        // The old text is restored for later tests. This marks the project changed again, but init
        // clears the flag.
        box->setText(old);
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because a Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(ProcessTest)
#include "process_qtest.moc"
