// The main window carries every page, group and input by its name, with its
// kind, items, maximum length, Tag and unit label, as the other parts of the
// program expect to find them.
#include "MainUnit.h"
#include "NumEdit.h"
#include "widgets/controls.h"
#include "widgets/conventions.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <memory>

namespace {
// Shared item lists, each in the exact "|"-joined form that ItemsOf produces. Spacing counts, so
// the trailing blank in "Double " and "Full " must match the control's item text.
const char* const Circuitings = "Double |One and one Half|Full |Three Quarters|Two Thirds|Half |One Third|Quarter|User Defined";
const char* const FinTypes = "Plain|Herringbone Wavy|Louver|Slit|Super Slit";
const char* const FinMaterials = "Aluminum Alloy 1100-0|Aluminum Alloy 3003-0|Aluminum Alloy 3003-H18|Copper (C11000)|Copper(C12200)";
// Rows feeds both RowNumber and RowNoList, so one constant keeps the drop-down and the check list
// offering the same eight items.
const char* const Rows = "1|2|3|4|5|6|7|8";

// The items a control offers, joined by "|".
QString ItemsOf(QWidget* control)
{
    // Stays empty for every other kind of control, so numeric and text edits produce "", which is
    // what their rows expect.
    QStringList items;
    if (auto* combo = qobject_cast<QComboBox*>(control))
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
    else if (auto* group = qobject_cast<TRadioGroup*>(control))
        items = group->Items();
    else if (auto* list = qobject_cast<TCheckListBox*>(control))
        items = list->Items();
    // Each item is joined with "|", e.g. "Staggered" and "Inline" give "Staggered|Inline". An
    // empty last item leaves a trailing "|", as the FinPerInch row expects.
    return items.join('|');
}

// N numeric edit, C drop-down list, E editable combo, R radio group,
// L check list, T plain text, M memo.
QString KindOf(QWidget* control)
{
    // Numeric edits are tested before the QLineEdit check at the end, so they report N even if
    // they are also line edits. TMemo is likewise tested before QLineEdit.
    if (qobject_cast<TNumEdit*>(control))
        return "N";
    // QComboBox is one class for both kinds, so editability alone tells E from C.
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->isEditable() ? "E" : "C";
    if (qobject_cast<TRadioGroup*>(control))
        return "R";
    if (qobject_cast<TCheckListBox*>(control))
        return "L";
    if (qobject_cast<TMemo*>(control))
        return "M";
    if (qobject_cast<QLineEdit*>(control))
        return "T";
    // Any other widget reports its class name, so a failed comparison shows what the control
    // really is instead of an empty kind.
    return control->metaObject()->className();
}

// Returns 0 for lists, radio groups and drop-down lists. For an editable combo it measures the
// inner line edit, so FinPerInch reports 5 while Refrigerant, a drop-down list, reports 0.
int MaxLengthOf(QWidget* control)
{
    // QComboBox::lineEdit returns null when the combo is not editable, and the null check below
    // turns that into 0.
    if (auto* combo = qobject_cast<QComboBox*>(control))
        control = combo->lineEdit();
    if (!control)
        return 0;
    if (auto* memo = qobject_cast<TMemo*>(control))
        return memo->MaxLength();
    // Line edits, including a combo's inner edit, are measured through TypingLimit rather than by
    // reading maxLength directly.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return TypingLimit(edit);
    return 0;
}
} // namespace

// One TMainForm is built before the first test function and destroyed after the last. Every test
// function reads the same instance, so each of them only queries widgets and their properties.
class ControlsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TMainForm> Form;

private slots:
    // Every test dereferences Form, so it must be created here, before any test function runs.
    void initTestCase() { Form = std::make_unique<TMainForm>(); }
    // The form is destroyed while the application object created by QTEST_MAIN still exists.
    void cleanupTestCase() { Form.reset(); }

    // QTest runs the matching test function once per row added here, using the row's name as the
    // data tag shown on failure.
    void inputsHaveTheirKindItemsLengthAndTag_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("items"); // "*": not compared
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<int>("tag");
        // The name serves both as the data tag and as the objectName looked up in the form. Values
        // must follow the column order and types above; each const char* is stored as a QString
        // column value.
        auto row = [](const char* name, const char* kind, const char* items, int maxLength, int tag) {
            QTest::newRow(name) << name << kind << items << maxLength << tag;
        };
        // General
        for (const char* name : {"PrjTitle", "PrjClient", "PrjTag", "PrjDate"})
            row(name, "T", "", 100, 0);
        // The memo is the only M row, and its 255 comes from TMemo::MaxLength rather than
        // TypingLimit.
        row("PrjRemarks", "M", "", 255, 0);
        row("AirSideProcess", "R", "Cooling|Heating", 0, 0);
        row("TubeSideProcess", "R", "Chilled Water|DX Evaporator", 0, 0);
        // Process Data
        row("TDryAir", "N", "", 6, 5);
        row("TWetAir", "N", "", 6, 5);
        row("AirFlowRate", "N", "", 10, 0);
        row("Altitude", "N", "", 5, 7);
        row("TWater", "N", "", 6, 6);
        row("WaterFlowRate", "N", "", 10, 0);
        row("TSteam", "N", "", 6, 6);
        row("SteamFlowRate", "N", "", 10, 0);
        row("PSteam", "N", "", 10, 0);
        // A drop-down list, so its length is 0 while its tag is still checked.
        row("Refrigerant", "C", "R-22|R407c|R-134a|R-410a", 0, 2);
        row("TRefrigerant", "N", "", 6, 6);
        row("RefrigerantFlowRate", "N", "", 10, 0);
        row("PRefrigerant", "N", "", 10, 0);
        row("InletQuality", "N", "", 6, 0);
        // Tube Data
        row("RowNumber", "C", Rows, 0, 3);
        row("Circuting", "C", Circuitings, 0, 2);
        row("UserCircuting", "N", "", 0, 0);
        row("TubeInFace", "N", "", 5, 16);
        row("LCoil", "N", "", 7, 17);
        row("InletDia", "N", "", 5, 18);
        row("OutletDia", "N", "", 5, 18);
        row("RowNoList", "L", Rows, 0, 0);
        row("CircutingList", "L", Circuitings, 0, 0);
        row("DesUserCircuting", "N", "", 0, 0);
        row("DesTubeInFace", "N", "", 5, 16);
        row("TubeArrangement", "C", "Staggered|Inline", 0, 0);
        row("TubePt", "N", "", 6, 12);
        row("TubePl", "N", "", 6, 12);
        // Editable combos with numeric items still report 0 length here, unlike FinPerInch.
        row("TubeDia", "E", "7.9375|9.525|12.70|15.875", 0, 2);
        row("TubeThk", "E", "0.4318|0.508|0.635|0.7112|0.8128|0.889|1.016|1.0668|1.143|1.2446|1.651|2.7686", 0, 1);
        row("TubeMaterial", "C",
            "Copper (C11000)|Copper (C12200)|Steel-Carbon(SAE 1020)|Stainless Steel 304,304L|"
            "Stainless Steel 316,316L|Stainless Steel 410, 420|Stainless Steel 347, 321",
            0, 1);
        // "*" skips only the items comparison; kind, length and tag are still checked for this
        // combo.
        row("TubeInsideTech", "C", "*", 0, 0);
        row("TubeExpansion", "C", "Before Expansion|After Expansion", 0, 0);
        row("MicrofinNo", "N", "", 0, 0);
        row("MicrofinHeight", "N", "", 0, 0);
        row("MicrofinTwistAngle", "N", "", 0, 0);
        row("MicrofinAngle", "N", "", 0, 0);
        // Fin data
        row("HWavyHeight", "N", "", 6, 5015);
        row("HWavyLength", "N", "", 6, 5050);
        row("LouverHeight", "N", "", 6, 5015);
        row("LouverPitch", "N", "", 6, 15025);
        row("LouverNo", "N", "", 2, 0);
        row("SlitHeight", "N", "", 6, 10025);
        row("SlitWidth", "N", "", 6, 10030);
        row("SlitLength", "N", "", 6, 90130);
        row("SlitNo", "N", "", 2, 0);
        row("SSlitHeight", "N", "", 6, 15030);
        row("SSlitWidth", "N", "", 6, 10030);
        row("SSlitLength", "N", "", 6, 90130);
        row("SSlitNo", "N", "", 2, 0);
        row("SWavyHeight", "N", "", 6, 5015);
        row("SWavyLength", "N", "", 6, 0);
        row("CLouverHeight", "N", "", 6, 5015);
        row("CLouverPitch", "N", "", 6, 0);
        row("CLouverAngle", "N", "", 6, 0);
        row("CLouverNo", "N", "", 2, 0);
        row("FinType", "C", FinTypes, 0, 1);
        // This editable combo's list ends in an empty item, hence the trailing "|". Its line edit
        // allows 5 characters.
        row("FinPerInch", "E", "236|315|394|472|551|630|709|787|866|945|", 5, 4);
        row("FinMaterial", "C", FinMaterials, 0, 0);
        row("DesFinMaterial", "C", FinMaterials, 0, 0);
        row("FinThk", "E", "0.0889|0.1143|0.1397", 0, 1);
        row("DesFinThk", "E", "0.0889|0.1143|0.1397", 0, 1);
        row("FinTypeList", "L", FinTypes, 0, 0);
        row("FinPerList", "L", "6|8|10|12|14|16|18|20|22|24", 0, 0);
        // Creteria
        for (const char* name : {"DesTAir", "DesTFluid", "DesCapacity", "AirAllowPD", "FluidAllowPD"})
            row(name, "N", "", 0, 0);
    }

    // Runs once for each row of the data function above, reading that row's columns by name and
    // type.
    void inputsHaveTheirKindItemsLengthAndTag()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, items);
        QFETCH(int, maxLength);
        QFETCH(int, tag);
        // findChild searches all descendants by objectName, so an input nested in any page or
        // group is found.
        auto* control = Form->findChild<QWidget*>(name);
        // QVERIFY2 returns from the function on failure, so the lines below never use a null
        // control. The name is given as the message.
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(KindOf(control), kind);
        // The items comparison is skipped only for the "*" marker.
        if (items != "*")
            QCOMPARE(ItemsOf(control), items);
        QCOMPARE(MaxLengthOf(control), maxLength);
        // Tag is read through the helper from the included widget headers.
        QCOMPARE(Tag(control), tag);
    }

    // Checks each page control's pages by index, pairing page i with entry i of the tables below.
    void pagesInOrderWithTheirCaptions()
    {
        const char* const pages[][2] = {{"GeneralTab", "General"},      {"ProcessTab", "Process Data"},
                                        {"TubeTab", "Tube Data"},       {"FinTab", "Fin data"},
                                        {"ResultSheet1", "Result"},     {"ResultSheet2", "Result"},
                                        {"CreteriaSheet", "Creteria"}, {"DesignListSheet", "Reresult List"}};
        // The count is checked first. A failed QCOMPARE returns, so the loop's Page(i) calls stay
        // within 0..7.
        QCOMPARE(Form->PageControl->PageCount(), 8);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(Form->PageControl->Page(i)->objectName(), QString(pages[i][0]));
            QCOMPARE(Form->PageControl->Caption(i), QString(pages[i][1]));
            QVERIFY(!Form->PageControl->TabVisible(i)); // pages change only by code
        }
        const char* const tools[] = {"CalculatorSheet", "ConversionSheet", "CurveSheet", "PropertySheet",
                                     "WarningsSheet"};
        // The same count-then-loop pattern keeps Page(i) within the five tools pages.
        QCOMPARE(Form->ToolsPageControl->PageCount(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(Form->ToolsPageControl->Page(i)->objectName(), QString(tools[i]));
            QVERIFY(!Form->ToolsPageControl->TabVisible(i));
        }
        const char* const fins[] = {"PlainSheet", "HWavySheet", "LouverSheet", "SlitSheet",
                                    "SSlitSheet", "SWavySheet", "CLouverSheet"};
        // The fin pages are checked in the same way, and every fin tab is hidden like the others.
        QCOMPARE(Form->FinPageControl->PageCount(), 7);
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(Form->FinPageControl->Page(i)->objectName(), QString(fins[i]));
            QVERIFY(!Form->FinPageControl->TabVisible(i));
        }
        // Only the second fin page has its caption checked.
        QCOMPARE(Form->FinPageControl->Caption(1), QString("Hrng. Wavy"));
        // Only the first two mode pages are checked, by name, with no count.
        QCOMPARE(Form->ModeControl->Page(0)->objectName(), QString("RateModeSheet"));
        QCOMPARE(Form->ModeControl->Page(1)->objectName(), QString("DesignModeSheet"));
    }

    // Checks captions, titles, start visibility and start states of buttons, groups and labels
    // across the form.
    void buttonsAndCaptions()
    {
        const char* const side[][2] = {{"GeneralBtn", "General"},
                                       {"ProcessBtn", "Process Data"},
                                       {"TubeSpecBtn", "Tube Specification"},
                                       {"FinSpecBtn", "Fin Specification"},
                                       {"Page1Btn", "Page 1"},
                                       {"Page2Btn", "Peage 2"},
                                       {"CriteriaBtn", "Design Criteria"},
                                       {"ListBtn", "Result List"}};
        // Each pair is unpacked into its name and caption as const char*. Buttons are searched
        // only under ControlPanel and must be checkable.
        for (const auto& [name, caption] : side) {
            auto* button = Form->ControlPanel->findChild<QToolButton*>(name);
            QVERIFY2(button, name);
            QCOMPARE(button->text(), QString(caption));
            QVERIFY(button->isCheckable());
        }
        const char* const tools[] = {"Calculator", "Conversion Table", "Psychrometric", "Refrigerant Prop.",
                                     "Warnings"};
        for (int i = 0; i < 5; ++i) {
            // The tool buttons are found by generated names SpeedButton1 to SpeedButton5, so the
            // index is offset by one.
            auto* button = Form->findChild<QToolButton*>(QString("SpeedButton%1").arg(i + 1));
            QCOMPARE(button->text(), QString(tools[i]));
        }
        QCOMPARE(Form->NextBtn->text(), QString("Next Page"));
        QCOMPARE(Form->PrevBtn->text(), QString("Previous Page"));
        QCOMPARE(Form->ResultLabel->text(), QString("Result"));

        // Group titles are compared exactly, including their leading and trailing spaces.
        const char* const groups[][2] = {{"TSWater", "Tube Side, Water "},
                                         {"TSSteam", "Tube Side, Steam "},
                                         {"TSRXX", "Tube Side, Refrigerant "},
                                         {"RateCaseBox", "Bundle"},
                                         {"DesignCaseBox", "Bundle"},
                                         {"MicroFinDimBox", " Microfin "}};
        for (const auto& [name, caption] : groups) {
            auto* group = Form->findChild<QGroupBox*>(name);
            QVERIFY2(group, name);
            QCOMPARE(group->title(), QString(caption));
        }
        QCOMPARE(Form->AirSideProcess->title(), QString("Air Side Process"));
        QCOMPARE(Form->UserCircutingLabel->text(), QString("User defined circuting"));
        // These widgets start hidden, and PvRefrigerant also starts disabled.
        QVERIFY(Form->UserCircutingLabel->isHidden());
        QVERIFY(Form->DesUserCircuting->isHidden());
        QVERIFY(Form->UserCircuting->isHidden());
        QVERIFY(Form->LouverNo->isHidden());
        QVERIFY(Form->PvRefrigerant->isHidden());
        QVERIFY(!Form->PvRefrigerant->isEnabled());

        const char* const results[][2] = {{"ByAreaBtn", "Total surface area"},
                                          {"ByVolumeBtn", "Coil volume"},
                                          {"ByErrorBtn", "Convegency error"},
                                          {"ByBFBtn", "Bypass Factor"}};
        for (const auto& [name, caption] : results)
            QCOMPARE(Form->findChild<QToolButton*>(name)->text(), QString(caption));
        QCOMPARE(Form->SaveAsRateBtn->text(), QString("Save this case as rating file"));
        QCOMPARE(Form->Button7->text(), QString("Print selected design"));
        QCOMPARE(Form->ResultListPreviwBtn->text(), QString("Print preview of selected design"));
        QCOMPARE(Form->ResultText->text(), QString("Design Result"));
        // The result grid must start with twelve columns.
        QCOMPARE(Form->ResultGrid->columnCount(), 12);

        QCOMPARE(Form->CriteriaTAir->text(), QString("Leaving air temperature"));
        // Of the three criteria choices, only leaving air temperature is checked as starting
        // checked.
        QVERIFY(Form->CriteriaTAir->isChecked());
        QCOMPARE(Form->CriteriaTFluid->text(), QString("Leaving fluid temperature"));
        QCOMPARE(Form->CriteriaQ->text(), QString("Coil capacity"));
    }

    // Checks the lower and upper bounds of the spinners and sliders, and each slider's starting
    // value and label.
    void spinnersAndTrackBarsHaveTheirRanges()
    {
        const std::tuple<const char*, int, int> spinners[] = {
            {"TubeInFaceUpDown", 6, 200}, {"DesTubeInFaceUpDown", 6, 200}, {"LouverNoUpDown", 2, 4},
            {"SlitNoUpDown", 3, 5},       {"SSlitNoUpDown", 3, 5},         {"CLouverNoUpDown", 2, 4}};
        for (const auto& [name, low, high] : spinners) {
            auto* spin = Form->findChild<TUpDown*>(name);
            QVERIFY2(spin, name);
            QCOMPARE(spin->Min(), low);
            QCOMPARE(spin->Max(), high);
        }
        // For the microfin spinner only the minimum is checked.
        QCOMPARE(Form->MicrofinNoUpDown->Min(), 10);
        // Each slider has a companion label whose text must match the slider's starting position.
        const std::tuple<const char*, int, int, const char*, const char*> bars[] = {
            {"TAccurBar", 1, 3, "TAccurLable", "Low"},
            {"TToleranceBar", 5, 200, "TToleranceLabel", "0.05"},
            {"QToleranceBar", 1, 100, "QToleranceLabel", "0.1%"}};
        for (const auto& [name, low, high, label, text] : bars) {
            auto* bar = Form->findChild<QSlider*>(name);
            QVERIFY2(bar, name);
            QCOMPARE(bar->minimum(), low);
            QCOMPARE(bar->maximum(), high);
            // Every slider starts at its minimum, e.g. TToleranceBar at 5.
            QCOMPARE(bar->value(), low);
            QCOMPARE(Form->findChild<QLabel*>(label)->text(), QString(text));
        }
    }

    // Every unit label the units command rewrites is there, beside its input.
    void unitLabelsAreNamedAfterTheirInputs()
    {
        // Every listed label must exist and show some text. Exact text is checked for only two of
        // them below.
        const QStringList labels = {
            "TDryAirUnit",        "TWetAirUnit",       "TWaterUnit",        "TSteamUnit",
            "TRefrigerantUnit",   "DesTAirUnit",       "DesTFluidUnit",     "TToleranceUnit",
            "PSteamUnit",         "PlRefrigerantUnit", "PvRefrigerantUnit", "AirAllowPDUnit",
            "FluidAllowPDUnit",   "WaterFlowRateUnit", "SteamFlowRateUnit", "RefrigerantFlowRateUnit",
            "AirFlowRateUnit",    "AltitudeUnit",      "LCoilUnit",         "InletDiaUnit",
            "OutletDiaUnit",      "TubePtUnit",        "TubePlUnit",        "TubeDiaUnit",
            "FinThkUnit",         "DesFinThkUnit",     "HWavyHeightUnit",   "HWavyLengthUnit",
            "SWavyHeightUnit",    "SWavyLengthUnit",   "LouverHeightUnit",  "LouverPitchUnit",
            "CLouverHeightUnit",  "CLouverPitchUnit",  "SlitHeightUnit",    "SlitWidthUnit",
            "SlitLengthUnit",     "SSlitHeightUnit",   "SSlitWidthUnit",    "SSlitLengthUnit",
            "MicrofinHeightUnit", "FinPerUnit",        "FinPerListUnit",    "DesCapacityUnit",
            "TubeThkUnit"};
        for (const QString& name : labels) {
            auto* label = Form->findChild<QLabel*>(name);
            QVERIFY2(label, qPrintable(name));
            QVERIFY2(!label->text().isEmpty(), qPrintable(name));
        }
        // fromUtf8 reads the literal as UTF-8, so the degree sign compares correctly only if the
        // source is saved as UTF-8.
        QCOMPARE(Form->findChild<QLabel*>("TDryAirUnit")->text(), QString::fromUtf8("°C"));
        QCOMPARE(Form->findChild<QLabel*>("PlRefrigerantUnit")->text(), QString("Pa"));
        // UnitEntry is a dynamic property. If it is absent, the invalid QVariant converts to 0 and
        // the comparison fails.
        QCOMPARE(Form->findChild<QLabel*>("TubeThkUnit")->property("UnitEntry").toInt(), 16);
        QCOMPARE(Form->findChild<QLabel*>("FinPerUnit")->property("UnitEntry").toInt(), 13);
    }

    // Checks that the named actions and toolbar buttons exist, and checks the start state of the
    // summary text and the control panel.
    void commandsAndToolBarButtonsExist()
    {
        // Actions are found by objectName among all children of the form, whatever menu or toolbar
        // uses them.
        for (const char* name : {"NewCmd", "OpenCmd", "SaveCmd", "SaveAsCmd", "PrintPreviewCmd", "PrintCmd",
                                 "PrintSetupCmd", "ExitCmd", "RunCmd", "UnitsCmd", "SettingCmd",
                                 "SummarywindowCmd", "ToolsCmd", "StatusBarCmd", "SpeedBarCmd", "ContentsCmd",
                                 "SearchforHelpOnCmd", "HowtoUseHelpCmd", "LimitationsCmd", "AboutCmd", "Open1",
                                 "Save1", "RunRate1", "Units1", "Settings1", "About1"})
            QVERIFY2(Form->findChild<QAction*>(name), name);
        // Toolbar buttons are searched only under ToolBar1, and each must carry a non-null icon.
        for (const char* name : {"NewBtn", "OpenBtn", "SaveBtn", "PreviewBtn", "PrintBtn", "RunBtn", "UnitsBtn",
                                 "AboutBtn"}) {
            auto* button = Form->ToolBar1->findChild<QToolButton*>(name);
            QVERIFY2(button, name);
            QVERIFY2(!button->icon().isNull(), name);
        }
        for (const char* name : {"ArrangementImage", "InsideImage", "PlainImage", "HWavyImage", "SWavyImage",
                                 "LouverImage", "CLouverImage", "SlitImage", "SSlitImage", "Image3"})
            QVERIFY2(Form->findChild<TImage*>(name), name);
        QVERIFY(Form->findChild<QLineEdit*>("TargetNum")->isReadOnly());
        QVERIFY(Form->Summary->isReadOnly());
        QCOMPARE(Form->Summary->Line(0), QString("Summary:"));
        QCOMPARE(Form->Summary->Line(4), QString(58, '-'));
        // The summary must start with exactly 31 lines.
        QCOMPARE(Form->Summary->Lines().size(), 31);
        // The control panel must have an exact width of 135 pixels.
        QCOMPARE(Form->ControlPanel->width(), 135);
    }
};

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ControlsTest)
#include "controls_qtest.moc"
