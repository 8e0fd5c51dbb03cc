// The main window's layout: menus, tool bar, panels and pages, built from one
// table of controls per page. Positions come from Qt layouts only.
#include "MainUnit.h"

#include "CalculatorPage.h"
#include "ConverterPage.h"
#include "NumEdit.h"
#include "PsychrometricPage.h"
#include "RefrigerantPage.h"
#include "widgets/controls.h"
#include "widgets/conventions.h"
#include "widgets/formbuilder.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using K = TFieldKind;

// ---- Tables of the input pages ---------------------------------------------
// Name, kind, caption, items, unit, maximum length, Tag, default text
// [, spinner min, spinner max [, unit label name]].

const TField ProjectFields[] = {
    {"PrjTitle", K::Text, "Project title", nullptr, ueNone, 100, 0, ""},
    {"PrjClient", K::Text, "Client", nullptr, ueNone, 100, 0, ""},
    {"PrjTag", K::Text, "Tag number", nullptr, ueNone, 100, 0, ""},
    {"PrjDate", K::Text, "Date", nullptr, ueNone, 100, 0, ""},
    {"PrjRemarks", K::Memo, "Remarks", nullptr, ueNone, 255, 0, ""},
};

// Radio fields. The default "0" picks the first item, so a new project starts as Cooling with
// Chilled Water.
const TField ProcessFields[] = {
    {"AirSideProcess", K::Radio, "Air Side Process", "Cooling|Heating", ueNone, 0, 0, "0"},
    {"TubeSideProcess", K::Radio, "Tube Side Process", "Chilled Water|DX Evaporator", ueNone, 0, 0, "0"},
};

// Entering air conditions. Each number is in the unit of its entry, and the default text is what
// the box shows at start.
const TField AirSideFields[] = {
    {"TDryAir", K::Num, "Entering dry bulb", nullptr, ueTemperature, 6, 5, "25"},
    {"TWetAir", K::Num, "Entering wet bulb", nullptr, ueTemperature, 6, 5, "17"},
    {"AirFlowRate", K::Num, "Air flow rate", nullptr, ueVolumeFlow, 10, 0, "3000"},
    {"Altitude", K::Num, "Altitude", nullptr, ueAltitude, 5, 7, "0"},
};

// The water group is the one tube side group left visible when BuildProcessPage finishes.
const TField WaterFields[] = {
    {"TWater", K::Num, "Inlet temperature", nullptr, ueTemperature, 6, 6, "5"},
    {"WaterFlowRate", K::Num, "Flow rate", nullptr, ueMassFlow, 10, 0, "1"},
};

// The steam group, hidden by BuildProcessPage once it is built.
const TField SteamFields[] = {
    {"TSteam", K::Num, "Inlet temperature", nullptr, ueTemperature, 6, 6, "100"},
    {"SteamFlowRate", K::Num, "Flow rate", nullptr, ueMassFlow, 10, 0, "1"},
    {"PSteam", K::Num, "Saturation pressure(abs)", nullptr, uePressure, 10, 0, "1300000"},
};

// The refrigerant group, hidden at start. PRefrigerant passes a spinner range of 0, 0 only so that
// it can name its unit label PlRefrigerantUnit in the last column. BuildProcessPage hides and
// disables PvRefrigerant.
const TField RefrigerantFields[] = {
    {"Refrigerant", K::List, "Refrigerant", "R-22|R407c|R-134a|R-410a", ueNone, 0, 2, nullptr},
    {"TRefrigerant", K::Num, "Inlet temperature", nullptr, ueTemperature, 6, 6, "5"},
    {"RefrigerantFlowRate", K::Num, "Flow rate", nullptr, ueMassFlow, 10, 0, "0.1"},
    {"PRefrigerant", K::Num, "Inlet pressure(abs)", nullptr, uePressure, 10, 0, "1100000", 0, 0,
     "PlRefrigerantUnit"},
    {"PvRefrigerant", K::Num, "Saturation pressure(abs)", nullptr, uePressure, 10, 0, "0"},
    {"InletQuality", K::Num, "Inlet quality ", nullptr, uePercent, 6, 0, "0"},
};

// Nine items at positions 0 to 8, the range CircuitingIndex returns, with 8 being User Defined.
// The rating list and the design check list share them, so a position means the same fraction in
// both.
const char* const CircutingItems = "Double |One and one Half|Full |Three Quarters|Two Thirds|Half |"
                                   "One Third|Quarter|User Defined";

// The rating bundle. The spinner range 6 to 200 on TubeInFace goes with the TubeInFaceUpDown
// control that BindControls requires. UserCircuting starts hidden (BuildTubePage).
const TField RateBundleFields[] = {
    {"RowNumber", K::List, "No. of rows", "1|2|3|4|5|6|7|8", ueNone, 0, 3, nullptr},
    {"Circuting", K::List, "Circuting", CircutingItems, ueNone, 0, 2, nullptr},
    {"UserCircuting", K::Num, "Number of circuits", nullptr, ueNone, 0, 0, "1"},
    {"TubeInFace", K::Num, "Tube in face", nullptr, ueNone, 5, 16, "12", 6, 200},
    {"LCoil", K::Num, "Coil length", nullptr, ueLength, 7, 17, "1"},
    {"InletDia", K::Num, "Inlet header dia.", nullptr, ueNozzle, 5, 18, "75"},
    {"OutletDia", K::Num, "Outlet header dia.", nullptr, ueNozzle, 5, 18, "75"},
};

// A check list, so several row counts can be ticked at once.
const TField DesignRowFields[] = {
    {"RowNoList", K::CheckList, "No. of rows", "1|2|3|4|5|6|7|8", ueNone, 0, 0, nullptr},
};
// The circuiting fractions as a check list, with the same item positions as the rating list.
const TField DesignCircutingFields[] = {
    {"CircutingList", K::CheckList, "Circuting", CircutingItems, ueNone, 0, 0, nullptr},
};
// DesTubeInFace has the same 6 to 200 range as TubeInFace, and its up-down control is required
// too. DesUserCircuting starts hidden, and BuildTubePage renames its caption.
const TField DesignBundleFields[] = {
    {"DesTubeInFace", K::Num, "Tube in face", nullptr, ueNone, 5, 16, "12", 6, 200},
    {"DesUserCircuting", K::Num, "User defined circuting", nullptr, ueNone, 0, 0, "1"},
};

// Item 1, Inline, is the index the illustration code tests. TubePl is the pitch from which the
// wave length and louver pitch ranges are worked out when those boxes take the focus.
const TField ArrangementFields[] = {
    {"TubeArrangement", K::List, "Arrangement", "Staggered|Inline", ueNone, 0, 0, nullptr},
    {"TubePt", K::Num, "Transverse pitch (Pt)", nullptr, ueTubePitch, 6, 12, "25.4"},
    {"TubePl", K::Num, "Longitudinal pitch (Pl)", nullptr, ueTubePitch, 6, 12, "22"},
};

// Editable lists, so a size that is not in the list can be typed. TubeInsideTech offers only
// Smooth, matching the SMOOTH picture of the dimension box.
const TField DimensionFields[] = {
    {"TubeDia", K::EditList, "Outside diameter", "7.9375|9.525|12.70|15.875", ueTubeDia, 0, 2, nullptr},
    {"TubeThk", K::EditList, "Wall thickness",
     "0.4318|0.508|0.635|0.7112|0.8128|0.889|1.016|1.0668|1.143|1.2446|1.651|2.7686", ueTubeThk, 0, 1,
     nullptr},
    {"TubeMaterial", K::List, "Material",
     "Copper (C11000)|Copper (C12200)|Steel-Carbon(SAE 1020)|Stainless Steel 304,304L|"
     "Stainless Steel 316,316L|Stainless Steel 410, 420|Stainless Steel 347, 321",
     ueNone, 0, 1, nullptr},
    {"TubeInsideTech", K::List, "Inside surface", "Smooth", ueNone, 0, 0, nullptr},
    {"TubeExpansion", K::List, "Sizes given", "Before Expansion|After Expansion", ueNone, 0, 0, nullptr},
};

// The microfin group is built hidden inside the dimension box. MicrofinNo has a 10 to 200 spinner,
// whose up-down control BindControls requires.
const TField MicrofinFields[] = {
    {"MicrofinNo", K::Num, "Number of fins", nullptr, ueNone, 0, 0, "60", 10, 200},
    {"MicrofinHeight", K::Num, "Fin height", nullptr, ueFinDim, 0, 0, "0.2"},
    {"MicrofinTwistAngle", K::Num, "Helix angle", nullptr, ueDegree, 0, 0, "18"},
    {"MicrofinAngle", K::Num, "Apex angle", nullptr, ueDegree, 0, 0, "40"},
};

// For fin dimensions, the Tag holds the accepted range as min × 1000 + max, in tenths of a
// millimetre, so 5015 is 0.5 to 1.5 mm. The 5050 of HWavyLength (0.5 to 5.0 mm) lasts only until
// the box takes the focus. HWavyLengthEnter then sets Pl/8 to Pl/4: Pl 22 mm gives 27055, which is
// 2.7 to 5.5 mm.
const TField HWavyFields[] = {
    {"HWavyHeight", K::Num, "Wave height (Pd)", nullptr, ueFinDim, 6, 5015, "1"},
    {"HWavyLength", K::Num, "Wave length (Xf)", nullptr, ueFinDim, 6, 5050, "5"},
};
// A louver pitch Tag of 15025 means 1.5 to 2.5 mm. LouverNo keeps its 2 to 4 spinner even though
// BuildFinPage hides the box.
const TField LouverFields[] = {
    {"LouverHeight", K::Num, "Louver height (Lh)", nullptr, ueFinDim, 6, 5015, "1"},
    {"LouverPitch", K::Num, "Louver pitch (Lp)", nullptr, ueFinDim, 6, 15025, "2"},
    {"LouverNo", K::Num, "Number of louvers", nullptr, ueNone, 2, 0, "3", 2, 4},
};
// Slit ranges: height 1.0 to 2.5 mm (10025), width 1.0 to 3.0 mm (10030) and length 9.0 to 13.0 mm
// (90130), with 3 to 5 slits on a spinner.
const TField SlitFields[] = {
    {"SlitHeight", K::Num, "Slit height (Sh)", nullptr, ueFinDim, 6, 10025, "1"},
    {"SlitWidth", K::Num, "Slit width (Ss)", nullptr, ueFinDim, 6, 10030, "2"},
    {"SlitLength", K::Num, "Slit length (Sw)", nullptr, ueFinDim, 6, 90130, "10"},
    {"SlitNo", K::Num, "Number of slits (Sn)", nullptr, ueNone, 2, 0, "4", 3, 5},
};
// Same as the slit table, except for a height of 1.5 to 3.0 mm (15030).
const TField SSlitFields[] = {
    {"SSlitHeight", K::Num, "Slit height (Sh)", nullptr, ueFinDim, 6, 15030, "2"},
    {"SSlitWidth", K::Num, "Slit width (Ss)", nullptr, ueFinDim, 6, 10030, "2"},
    {"SSlitLength", K::Num, "Slit length (Sw)", nullptr, ueFinDim, 6, 90130, "10"},
    {"SSlitNo", K::Num, "Number of slits (Sn)", nullptr, ueNone, 2, 0, "4", 3, 5},
};
// SWavyLength holds Tag 0 until SWavyLengthEnter sets the range Pl/8 to Pl/4 from the longitudinal
// pitch.
const TField SWavyFields[] = {
    {"SWavyHeight", K::Num, "Wave height (Pd)", nullptr, ueFinDim, 6, 5015, "1"},
    {"SWavyLength", K::Num, "Wave length (Xf)", nullptr, ueFinDim, 6, 0, "5"},
};
const TField CLouverFields[] = {
    {"CLouverHeight", K::Num, "Convex height (Pd)", nullptr, ueFinDim, 6, 5015, "1"},
    {"CLouverPitch", K::Num, "Louver pitch (Xf)", nullptr, ueFinDim, 6, 0, "2"},
    {"CLouverAngle", K::Num, "Louver angle", nullptr, ueDegree, 6, 0, "20"},
    {"CLouverNo", K::Num, "Number of louvers", nullptr, ueNone, 2, 0, "3", 2, 4},
};

// Shared by the rating fin type list and the design fin type check list, so the positions agree.
const char* const FinTypeItems = "Plain|Herringbone Wavy|Louver|Slit|Super Slit";
// Shared by the rating and design fin material lists, so a material index means the same in both.
const char* const FinMaterialItems = "Aluminum Alloy 1100-0|Aluminum Alloy 3003-0|Aluminum Alloy 3003-H18|"
                                     "Copper (C11000)|Copper(C12200)";
// Shared by the two fin thickness boxes. Both are editable, so other thicknesses can be typed.
const char* const FinThkItems = "0.0889|0.1143|0.1397";

// The rating fin inputs. FinPerInch uses the spinner pair 0, 0 only to reach its unit label name,
// FinPerUnit.
const TField RateFinFields[] = {
    {"FinType", K::List, "Fin type", FinTypeItems, ueNone, 0, 1, nullptr},
    {"FinPerInch", K::EditList, "Fin density", "236|315|394|472|551|630|709|787|866|945|", ueFinPer, 5, 4,
     nullptr, 0, 0, "FinPerUnit"},
    {"FinMaterial", K::List, "Fin material", FinMaterialItems, ueNone, 0, 0, nullptr},
    {"FinThk", K::EditList, "Fin thickness", FinThkItems, ueFinDim, 0, 1, nullptr},
};

// The design check list counterpart of FinType, using the same items.
const TField DesignFinTypeFields[] = {
    {"FinTypeList", K::CheckList, "Fin types", FinTypeItems, ueNone, 0, 0, nullptr},
};
// Fin densities that can be ticked for a search. The unit label FinPerListUnit follows ueFinPer.
const TField DesignFinPerFields[] = {
    {"FinPerList", K::CheckList, "Fin densities", "6|8|10|12|14|16|18|20|22|24", ueFinPer, 0, 0, nullptr, 0,
     0, "FinPerListUnit"},
};
// Fin thickness and material for the design mode page.
const TField DesignFinFields[] = {
    {"DesFinThk", K::EditList, "Fin thickness", FinThkItems, ueFinDim, 0, 1, nullptr},
    {"DesFinMaterial", K::List, "Fin material", FinMaterialItems, ueNone, 0, 0, nullptr},
};

// The three targets have no caption. BuildCriteriaPage puts the criteria radio buttons in column 0
// of rows 0 to 2 of the same grid and hides DesTFluid and DesCapacity at start.
const TField TargetFields[] = {
    {"DesTAir", K::Num, nullptr, nullptr, ueTemperature, 0, 0, "20"},
    {"DesTFluid", K::Num, nullptr, nullptr, ueTemperature, 0, 0, "20"},
    {"DesCapacity", K::Num, nullptr, nullptr, ueHeat, 0, 0, "10"},
    {"AirAllowPD", K::Num, "Air allowable pressure drop", nullptr, uePD, 0, 0, "100"},
    {"FluidAllowPD", K::Num, "Fluid allowable pressure drop", nullptr, uePD, 0, 0, "10000"},
};

// The fin sheets: name, tab caption, picture, its first bitmap, description
// and the fields; in the fin page control's order.
struct TFinSheet {
    // The page's object name, which BindControls looks up again.
    const char* Name;
    // The tab caption. Every fin tab is hidden, so this text does not show on a tab bar.
    const char* Caption;
    // The picture's object name, which BindControls binds to a member.
    const char* Image;
    // The bitmap shown when the sheet is built. The sheet and focus handlers change it later.
    const char* Bitmap;
    // Shown word-wrapped beside the picture.
    const char* Description;
    // Null with a count of 0 for a sheet without inputs, which then gets no field grid.
    const TField* Fields;
    std::size_t FieldCount;
};

// Element count of a field table, fixed at compile time, so each FieldCount follows its table.
template <std::size_t N>
constexpr std::size_t Count(const TField (&)[N])
{
    return N;
}

// BuildFinPage adds the sheets to FinPageControl in this order, so the order fixes each sheet's
// page index.
const TFinSheet FinSheets[] = {
    {"PlainSheet", "Plain", "PlainImage", "PLAIN",
     "Plain fins: flat continuous plates pierced by the tubes. The simplest surface, with the "
     "lowest air pressure drop.",
     nullptr, 0},
    {"HWavySheet", "Hrng. Wavy", "HWavyImage", "HWAVY",
     "Herringbone wavy fins: the plate is pressed into a zig-zag across the air flow. Give the "
     "wave height Pd (peak to valley) and the projected wave length Xf (one slope).",
     HWavyFields, Count(HWavyFields)},
    {"LouverSheet", "Louver", "LouverImage", "LOUVER",
     "Louver fins: slats cut and twisted out of the plate renew the boundary layer. Give the "
     "louver height Lh and the louver pitch Lp.",
     LouverFields, Count(LouverFields)},
    {"SlitSheet", "Slit", "SlitImage", "SLIT",
     "Slit fins: strips raised out of the plate between the tubes. Give the slit height Sh, the "
     "width Ss of a strip along the air flow, its length Sw across it and the number Sn of strips.",
     SlitFields, Count(SlitFields)},
    {"SSlitSheet", "Super Slit", "SSlitImage", "SSLIT",
     "Super slit fins: strips raised alternately up and down. Give the slit height Sh, the width "
     "Ss, the length Sw and the number Sn of strips.",
     SSlitFields, Count(SSlitFields)},
    {"SWavySheet", "Smooth Wavy", "SWavyImage", "SWAVY",
     "Smooth wavy fins: rounded corrugations across the air flow. Give the wave height Pd and "
     "the projected wave length Xf.",
     SWavyFields, Count(SWavyFields)},
    {"CLouverSheet", "Convex Louver", "CLouverImage", "CLOUVER",
     "Convex louver fins: louvers on an arched plate. Give the convex height Pd, the louver pitch "
     "Xf, the louver angle and the number of louvers.",
     CLouverFields, Count(CLouverFields)},
};

// ---- Small helpers -----------------------------------------------------------

// A page whose content scrolls when the window is too small for it.
QWidget* ScrollContent(QWidget* page)
{
    // The page gets a margin-free layout holding one scroll area. The content widget returned has
    // no layout, and the caller gives it one.
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(page);
    // The content follows the viewport's width and scrolls only when its minimum size is larger.
    // PagesContentWidth and ToolsPagesWidth look up this scroll area with findChild.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    outer->addWidget(scroll);
    return content;
}

// Only named and parented. The caller adds the page to its page control.
QWidget* NewPage(const char* name, QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QString::fromUtf8(name));
    return page;
}

QGroupBox* NewGroup(const char* name, const char* caption, QWidget* parent)
{
    auto* group = new QGroupBox(QString::fromUtf8(caption), parent);
    // A group without a name keeps Qt's empty object name, so BindControls cannot find it.
    if (name)
        group->setObjectName(QString::fromUtf8(name));
    return group;
}

// With a null parent, the layout is not installed, and the caller adds it with addLayout
// (BuildFinPage does this).
QGridLayout* NewGrid(QWidget* parent)
{
    auto* grid = new QGridLayout(parent);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    return grid;
}

// "All" and "None" buttons of a check list, stacked beside it.
void AddAllNone(QGridLayout* grid, int row, const char* allName, const char* noneName, QWidget* parent)
{
    // The two buttons stretch across the box's width. The stretch below keeps them at the top of
    // the row.
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    // The first button gets allName with the caption All, the second noneName with None.
    for (const auto& [name, caption] : {std::pair{allName, "All"}, std::pair{noneName, "None"}}) {
        auto* button = new QToolButton(box);
        button->setObjectName(QString::fromUtf8(name));
        button->setText(QString::fromUtf8(caption));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        column->addWidget(button);
    }
    column->addStretch();
    // Column 3 is taken by no field in these grids.
    grid->addWidget(box, row, 3);
}

QLabel* NewCaption(const QString& text, QWidget* parent)
{
    // A bold label used for the side panel headings and the tools caption.
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// ---- The window ------------------------------------------------------------------

void TMainForm::BuildWindow()
{
    setObjectName(QStringLiteral("MainForm"));
    // The window title of a project that has no file yet.
    setWindowTitle(QStringLiteral("Zorvane/ Untitled"));
    setMinimumSize(800, 600);

    // The timers are only created and given intervals here, and nothing here starts them.
    // NewShowTimer ticks every 10 ms, LEDTimer every 300 ms with Tag 0.
    NewShowTimer = new QTimer(this);
    NewShowTimer->setObjectName(QStringLiteral("NewShowTimer"));
    NewShowTimer->setInterval(10);
    LEDTimer = new QTimer(this);
    LEDTimer->setObjectName(QStringLiteral("LEDTimer"));
    LEDTimer->setInterval(300);
    SetTag(LEDTimer, 0);

    // The commands are built first, so their actions exist before the tool bar buttons connect to
    // them.
    BuildCommands();

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    setStatusBar(StatusBar);

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* outer = new QHBoxLayout(central);
    // No bottom margin, so the pages reach down to the status bar.
    outer->setContentsMargins(2, 2, 2, 0);
    outer->setSpacing(3);

    // Splitters share the window out: the pages (with their buttons) beside the
    // summary, and above the tools. The pages are favoured (BalancePanels).
    MainSplitter = new QSplitter(Qt::Horizontal, central);
    MainSplitter->setObjectName(QStringLiteral("MainSplitter"));
    PageSplitter = new QSplitter(Qt::Vertical, MainSplitter);
    PageSplitter->setObjectName(QStringLiteral("PageSplitter"));
    auto* work = new QWidget(PageSplitter);
    auto* workLayout = new QVBoxLayout(work);
    workLayout->setContentsMargins(0, 0, 0, 0);
    workLayout->setSpacing(2);
    auto* pagesRow = new QHBoxLayout;
    pagesRow->setSpacing(3);
    pagesRow->addWidget(BuildControlPanel());

    // The position of each page in this list is its index in PageControl. Every tab is hidden, so
    // the tab bar offers no way to change page.
    PageControl = new TPageControl(work);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    const std::pair<QWidget**, const char*> pages[] = {
        {&GeneralTab, "GeneralTab"},       {&ProcessTab, "ProcessTab"},       {&TubeTab, "TubeTab"},
        {&FinTab, "FinTab"},               {&ResultSheet1, "ResultSheet1"}, {&ResultSheet2, "ResultSheet2"},
        {&CreteriaSheet, "CreteriaSheet"}, {&DesignListSheet, "DesignListSheet"}};
    const char* const pageCaptions[] = {"General", "Process Data", "Tube Data", "Fin data",
                                        "Result",  "Result",       "Creteria",  "Reresult List"};
    for (std::size_t i = 0; i < std::size(pages); ++i) {
        *pages[i].first = NewPage(pages[i].second, PageControl);
        PageControl->AddPage(*pages[i].first, QString::fromUtf8(pageCaptions[i]));
        PageControl->SetTabVisible(static_cast<int>(i), false);
    }
    // The page control takes all the extra width beside the fixed-width control panel.
    pagesRow->addWidget(PageControl, 1);
    workLayout->addLayout(pagesRow, 1);
    // The Previous and Next buttons sit under the pages, inside the same splitter part.
    workLayout->addWidget(BuildBtnPanel());
    PageSplitter->addWidget(work);
    // PageSplitter stacks the work area above the tools. MainSplitter puts the summary to the
    // right of both.
    PageSplitter->addWidget(BuildToolsPanel());
    MainSplitter->addWidget(PageSplitter);
    MainSplitter->addWidget(BuildSummaryPanel());
    for (QSplitter* splitter : {MainSplitter, PageSplitter}) {
        // Extra room goes to the pages; no part can be dragged out of sight
        // (the View menu shows and hides them).
        splitter->setStretchFactor(0, 1);
        splitter->setStretchFactor(1, 0);
        splitter->setChildrenCollapsible(false);
        // Any drag of either splitter sets FPanelsSetByUser, and from then on BalancePanels leaves
        // the sizes alone.
        connect(splitter, &QSplitter::splitterMoved, this, [this] { FPanelsSetByUser = true; });
    }
    outer->addWidget(MainSplitter);

    // The pages created above must exist before these methods fill them. BindControls runs last
    // because it needs every control built and ends the program at the first one it cannot find.
    BuildGeneralPage();
    BuildProcessPage();
    BuildTubePage();
    BuildFinPage();
    BuildResultPages();
    BuildCriteriaPage();
    BuildDesignListPage();
    BindControls();
}

void TMainForm::BuildCommands()
{
    // Each action is parented to the window. A hint, when given, becomes the whole status tip, in
    // the same "short|long" form later passed to SetHint for the tool buttons.
    auto command = [this](QAction*& action, const char* name, const char* caption, const char* hint,
                          const QKeySequence& shortcut = QKeySequence()) {
        action = new QAction(QString::fromUtf8(caption), this);
        action->setObjectName(QString::fromUtf8(name));
        if (hint)
            action->setStatusTip(QString::fromUtf8(hint));
        if (!shortcut.isEmpty())
            action->setShortcut(shortcut);
    };
    command(NewCmd, "NewCmd", "&New Project", "New|Start a new project");
    command(OpenCmd, "OpenCmd", "&Open...", "Open|Open a project file", QKeySequence(Qt::CTRL | Qt::Key_O));
    command(SaveCmd, "SaveCmd", "&Save", "Save|Save the project", QKeySequence(Qt::CTRL | Qt::Key_S));
    command(SaveAsCmd, "SaveAsCmd", "Save &As...", "Save as|Save the project under a new name");
    command(PrintPreviewCmd, "PrintPreviewCmd", "Print Pre&view",
            "Print preview|Preview the report of the last rating");
    command(PrintCmd, "PrintCmd", "&Print...", "Print|Print the report", QKeySequence(Qt::CTRL | Qt::Key_P));
    command(PrintSetupCmd, "PrintSetupCmd", "P&rint Setup...", "Print setup|Choose and set up the printer");
    command(ExitCmd, "ExitCmd", "E&xit", "Exit|Close the program");
    command(RunCmd, "RunCmd", "Run (R&ate)", "Run|Start of rate calculation", QKeySequence(Qt::CTRL | Qt::Key_F9));
    command(UnitsCmd, "UnitsCmd", "&Units ...", "Units|Choose the input and output units",
            QKeySequence(Qt::CTRL | Qt::Key_F8));
    command(SettingCmd, "SettingCmd", "Setting ...", "Setting|Company data for the report",
            QKeySequence(Qt::CTRL | Qt::Key_F7));
    command(SummarywindowCmd, "SummarywindowCmd", "Summary window", "Summary window|Show or hide the summary window");
    command(ToolsCmd, "ToolsCmd", "Tools", "Tools|Show or hide the tools panel");
    command(StatusBarCmd, "StatusBarCmd", "Status Bar", "Status bar|Show or hide the status bar");
    command(SpeedBarCmd, "SpeedBarCmd", "Speed Bar", "Speed bar|Show or hide the tool bar");
    command(ContentsCmd, "ContentsCmd", "&Contents", nullptr, QKeySequence(Qt::Key_F1));
    command(SearchforHelpOnCmd, "SearchforHelpOnCmd", "&Search for Help On...", nullptr);
    command(HowtoUseHelpCmd, "HowtoUseHelpCmd", "&How to Use Help", nullptr);
    command(LimitationsCmd, "LimitationsCmd", "&Limitations of software",
            "Limitations|Recommended ranges of the tube and fin dimensions");
    command(AboutCmd, "AboutCmd", "&About...", "About|About Zorvane");
    // The three help commands are disabled.
    for (QAction* help : {ContentsCmd, SearchforHelpOnCmd, HowtoUseHelpCmd})
        help->setEnabled(false);
    // The four view commands start checked, because the summary, tools, status bar and tool bar
    // all start shown.
    for (QAction* view : {SummarywindowCmd, ToolsCmd, StatusBarCmd, SpeedBarCmd}) {
        view->setCheckable(true);
        view->setChecked(true);
    }

    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->addActions({NewCmd, OpenCmd, SaveCmd, SaveAsCmd});
    file->addSeparator();
    file->addActions({PrintPreviewCmd, PrintCmd, PrintSetupCmd});
    file->addSeparator();
    file->addAction(ExitCmd);
    QMenu* run = bar->addMenu(QStringLiteral("&Run"));
    run->addAction(RunCmd);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->addActions({UnitsCmd, SettingCmd});
    QMenu* view = bar->addMenu(QStringLiteral("&View"));
    view->addActions({SummarywindowCmd, ToolsCmd, StatusBarCmd, SpeedBarCmd});
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->addActions({ContentsCmd, SearchforHelpOnCmd, HowtoUseHelpCmd});
    help->addSeparator();
    help->addActions({LimitationsCmd, AboutCmd});

    // The tool bar: each button runs its menu command.
    ToolBar1 = new QToolBar(this);
    // Neither movable nor floatable, so the bar stays at the top.
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(24, 24));
    addToolBar(Qt::TopToolBarArea, ToolBar1);
    // Each button shows an icon from the bitmap resources, and a click triggers its action, so the
    // button runs the same handler as its menu command.
    auto tool = [this](QToolButton*& button, const char* name, const char* icon, const char* hint,
                       QAction* command) {
        button = new QToolButton(ToolBar1);
        button->setObjectName(QString::fromUtf8(name));
        button->setIcon(QIcon(LoadBitmapResource(QString::fromUtf8(icon))));
        button->setAutoRaise(true);
        SetHint(button, QString::fromUtf8(hint));
        connect(button, &QToolButton::clicked, command, &QAction::trigger);
        ToolBar1->addWidget(button);
    };
    tool(NewBtn, "NewBtn", "BTN_NEW", "New|Start a new project", NewCmd);
    tool(OpenBtn, "OpenBtn", "BTN_OPEN", "Open|Open a project file", OpenCmd);
    tool(SaveBtn, "SaveBtn", "BTN_SAVE", "Save|Save the project", SaveCmd);
    ToolBar1->addSeparator();
    tool(PreviewBtn, "PreviewBtn", "BTN_PREVIEW", "Print preview|Preview the report of the last rating",
         PrintPreviewCmd);
    tool(PrintBtn, "PrintBtn", "BTN_PRINT", "Print|Print the report", PrintCmd);
    ToolBar1->addSeparator();
    tool(RunBtn, "RunBtn", "BTN_RUN", "Run|Start of rate calculation", RunCmd);
    tool(UnitsBtn, "UnitsBtn", "BTN_UNITS", "Units|Choose the input and output units", UnitsCmd);
    ToolBar1->addSeparator();
    tool(AboutBtn, "AboutBtn", "BTN_ABOUT", "About|About Zorvane", AboutCmd);

    // The pop-up menu of the summary memo and the side-button panel.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // These six are separate actions from the menu commands with the same names. Triggering one
    // does not trigger its menu counterpart.
    command(Open1, "Open1", "&Open", "Open|Open a project file");
    command(Save1, "Save1", "&Save", "Save|Save the project");
    command(RunRate1, "RunRate1", "Run (Rate)", "Run|Start of rate calculation");
    command(Units1, "Units1", "Units ...", "Units|Choose the input and output units");
    command(Settings1, "Settings1", "Settings ...", "Setting|Company data for the report");
    command(About1, "About1", "&About...", "About|About Zorvane");
    PopupMenu1->addActions({Open1, Save1});
    PopupMenu1->addSeparator();
    PopupMenu1->addActions({RunRate1, Units1, Settings1});
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(About1);
}

QWidget* TMainForm::BuildControlPanel()
{
    ControlPanel = new QFrame(this);
    ControlPanel->setObjectName(QStringLiteral("ControlPanel"));
    static_cast<QFrame*>(ControlPanel)->setFrameShape(QFrame::StyledPanel);
    // A fixed width of 135 px, which BalancePanels counts as part of what the pages need.
    ControlPanel->setFixedWidth(135);
    ControlPanel->setMouseTracking(true);
    auto* column = new QVBoxLayout(ControlPanel);
    column->setContentsMargins(4, 6, 4, 6);
    column->setSpacing(2);

    // Exclusive, so exactly one side button stays checked once any is.
    auto* group = new QButtonGroup(ControlPanel);
    group->setExclusive(true);
    auto side = [&](QToolButton*& button, const char* name, const char* caption, int page) {
        button = NewSpeedButton(QString::fromUtf8(name), QString::fromUtf8(caption), ControlPanel);
        // The Tag is the page constant the button stands for.
        SetTag(button, page);
        button->setMouseTracking(true);
        group->addButton(button);
        column->addWidget(button);
    };
    // Adds 6 px of space above the heading and returns the label, so the Result heading can be
    // named.
    auto heading = [&](const char* text) {
        QLabel* label = NewCaption(QString::fromUtf8(text), ControlPanel);
        column->addSpacing(6);
        column->addWidget(label);
        return label;
    };
    heading("Project Defination");
    side(GeneralBtn, "GeneralBtn", "General", pgGeneral);
    side(ProcessBtn, "ProcessBtn", "Process Data", pgProcess);
    heading("Mechanical Data");
    side(TubeSpecBtn, "TubeSpecBtn", "Tube Specification", pgTube);
    side(FinSpecBtn, "FinSpecBtn", "Fin Specification", pgFin);
    side(CriteriaBtn, "CriteriaBtn", "Design Criteria", pgCriteria);
    ResultLabel = heading("Result");
    ResultLabel->setObjectName(QStringLiteral("ResultLabel"));
    side(Page1Btn, "Page1Btn", "Page 1", pgResult1);
    side(Page2Btn, "Page2Btn", "Peage 2", pgResult2);
    side(ListBtn, "ListBtn", "Result List", pgDesignList);
    column->addStretch();

    // At start, General is checked and drawn in red. The result page buttons are disabled, and
    // Design Criteria and Result List are hidden.
    GeneralBtn->setChecked(true);
    SetButtonTextColor(GeneralBtn, Qt::red);
    Page1Btn->setEnabled(false);
    Page2Btn->setEnabled(false);
    CriteriaBtn->setVisible(false);
    ListBtn->setVisible(false);
    // The list button is both hidden and disabled.
    ListBtn->setEnabled(false);
    return ControlPanel;
}

QWidget* TMainForm::BuildSummaryPanel()
{
    SummaryPanel = new QWidget(this);
    SummaryPanel->setObjectName(QStringLiteral("SummaryPanel"));
    // 100 px is the least width BalancePanels gives the summary.
    SummaryPanel->setMinimumWidth(100);
    auto* column = new QVBoxLayout(SummaryPanel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    Summary = new TMemo(SummaryPanel);
    Summary->setObjectName(QStringLiteral("Summary"));
    Summary->setReadOnly(true);
    // No wrapping, so a long line runs past the edge instead of breaking. Whether a scroll bar
    // shows is decided by FitSummaryScrollBar.
    Summary->setLineWrapMode(QPlainTextEdit::NoWrap);
    SetHint(Summary, QStringLiteral("Summary window"));
    // Green text on a black base.
    QPalette palette = Summary->palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, QColor(0, 255, 0));
    Summary->setPalette(palette);
    // With a fixed pitch font every character has the same width, which the 44 'M' measure in
    // BalancePanels relies on.
    Summary->setFont(FixedPitchFont());
    // A horizontal scroll bar only when a line of text is cut, never for the
    // rules alone (FitSummaryScrollBar).
    Summary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(Summary, &QPlainTextEdit::textChanged, this, [this] { FitSummaryScrollBar(); });
    // Every event of the memo passes through the window's eventFilter first.
    Summary->installEventFilter(this);
    // The fixed lines; the others are written from the inputs.
    const QString rule(58, QLatin1Char('-'));
    // There are 31 lines: the title, a 29 '=' underline, 58-dash rules at positions 4, 8, 13 and
    // 19, empty lines, and four single spaces at the end. The lines written later fill these
    // positions.
    QStringList lines;
    lines << QStringLiteral("Summary:") << QString(29, QLatin1Char('=')) << QString() << QString() << rule
          << QString() << QString() << QString() << rule << QString() << QString() << QString() << QString()
          << rule << QString() << QString() << QString() << QString() << QString() << rule << QString()
          << QString() << QString() << QString() << QString() << QString() << QString()
          << QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral(" ");
    Summary->SetLines(lines);
    // The memo takes all the height the logo leaves.
    column->addWidget(Summary, 1);

    Image3 = new TImage(SummaryPanel);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->LoadBitmap(QStringLiteral("LOGO"));
    // Whole at any width of the panel: smaller where the panel is narrower.
    Image3->SetProportional(true);
    SetHint(Image3, QStringLiteral("Zorvane|Double click for information about the program"));
    column->addWidget(Image3);
    return SummaryPanel;
}

QWidget* TMainForm::BuildBtnPanel()
{
    BtnPanel = new QWidget(this);
    BtnPanel->setObjectName(QStringLiteral("BtnPanel"));
    auto* row = new QHBoxLayout(BtnPanel);
    row->setContentsMargins(0, 0, 0, 0);
    PrevBtn = new QPushButton(QStringLiteral("Previous Page"), BtnPanel);
    PrevBtn->setObjectName(QStringLiteral("PrevBtn"));
    PrevBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    NextBtn = new QPushButton(QStringLiteral("Next Page"), BtnPanel);
    NextBtn->setObjectName(QStringLiteral("NextBtn"));
    NextBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    // The right-to-left direction puts the arrow to the right of the text.
    NextBtn->setLayoutDirection(Qt::RightToLeft);
    // Previous starts disabled because General, the first page, is shown.
    PrevBtn->setEnabled(false);
    // The stretch pushes both buttons to the right edge.
    row->addStretch();
    row->addWidget(PrevBtn);
    row->addWidget(NextBtn);
    return BtnPanel;
}

QWidget* TMainForm::BuildToolsPanel()
{
    ToolsPanel = new QFrame(this);
    ToolsPanel->setObjectName(QStringLiteral("ToolsPanel"));
    static_cast<QFrame*>(ToolsPanel)->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(ToolsPanel);
    row->setContentsMargins(3, 3, 3, 3);
    row->setSpacing(4);

    auto* buttons = new QWidget(ToolsPanel);
    // The tools buttons' column has a fixed 132 px width. ToolsPagesWidth counts it through the
    // panel's minimum width.
    buttons->setFixedWidth(132);
    auto* column = new QVBoxLayout(buttons);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    QLabel* caption = NewCaption(QStringLiteral("T O O L S"), buttons);
    caption->setAlignment(Qt::AlignCenter);
    column->addWidget(caption);
    // A QButtonGroup is exclusive by default, so only one tool button is checked.
    auto* group = new QButtonGroup(buttons);
    auto tool = [&](QToolButton*& button, const char* name, const char* text, int page) {
        button = NewSpeedButton(QString::fromUtf8(name), QString::fromUtf8(text), buttons);
        button->setAutoRaise(false);
        // The Tag is the tools page constant the button stands for.
        SetTag(button, page);
        group->addButton(button);
        column->addWidget(button);
    };
    tool(SpeedButton1, "SpeedButton1", "Calculator", tpCalculator);
    tool(SpeedButton2, "SpeedButton2", "Conversion Table", tpConversion);
    tool(SpeedButton3, "SpeedButton3", "Psychrometric", tpPsychrometric);
    tool(SpeedButton4, "SpeedButton4", "Refrigerant Prop.", tpProperty);
    tool(SpeedButton5, "SpeedButton5", "Warnings", tpWarnings);
    column->addStretch();
    // Calculator starts checked, matching the first tools sheet.
    SpeedButton1->setChecked(true);
    row->addWidget(buttons);

    ToolsPageControl = new TPageControl(ToolsPanel);
    ToolsPageControl->setObjectName(QStringLiteral("ToolsPageControl"));
    // The five tools sheets, in ToolsPageControl order, with their tabs hidden.
    const std::pair<QWidget**, const char*> pages[] = {{&CalculatorSheet, "CalculatorSheet"},
                                                       {&ConversionSheet, "ConversionSheet"},
                                                       {&CurveSheet, "CurveSheet"},
                                                       {&PropertySheet, "PropertySheet"},
                                                       {&WarningsSheet, "WarningsSheet"}};
    const char* const captions[] = {"Calculator", "Conversion Table", "Psychrometric", "Refrigerant Prop.",
                                    "Warnings"};
    for (std::size_t i = 0; i < std::size(pages); ++i) {
        *pages[i].first = NewPage(pages[i].second, ToolsPageControl);
        ToolsPageControl->AddPage(*pages[i].first, QString::fromUtf8(captions[i]));
        ToolsPageControl->SetTabVisible(static_cast<int>(i), false);
    }
    row->addWidget(ToolsPageControl, 1);
    // The warnings sheet is built by its own method, without a scroll area from this code.
    BuildWarningsSheet();

    // The tool pages, each built by its own class on its sheet (scrolling
    // where the panel is smaller than the page).
    Calculator = new TCalculatorPage(*this, ScrollContent(CalculatorSheet));
    Converter = new TConverterPage(*this, ScrollContent(ConversionSheet));
    Psychrometric = new TPsychrometricPage(*this, ScrollContent(CurveSheet));
    RefrigerantData = new TRefrigerantPage(*this, ScrollContent(PropertySheet));
    // Display and TargetNum are taken from the pages after they are built, so they belong to the
    // calculator and converter pages.
    Display = Calculator->Display;
    TargetNum = Converter->TargetNum;
    return ToolsPanel;
}

// ---- Page 0, General -------------------------------------------------------------
void TMainForm::BuildGeneralPage()
{
    QWidget* content = ScrollContent(GeneralTab);
    auto* column = new QVBoxLayout(content);
    QGroupBox* project = NewGroup("ProjectBox", "Project", content);
    AddFields(NewGrid(project), ProjectFields, project);
    auto* remarks = project->findChild<QWidget*>(QStringLiteral("PrjRemarks"));
    // Limited to five text lines, plus 12 px for the frame and margins.
    remarks->setMaximumHeight(remarks->fontMetrics().lineSpacing() * 5 + 12);
    column->addWidget(project);

    auto* processes = new QHBoxLayout;
    // The two process radio groups sit side by side with equal stretch.
    for (const TField& field : ProcessFields)
        processes->addWidget(CreateField(field, content), 1);
    column->addLayout(processes);
    column->addStretch();
}

// ---- Page 1, Process Data --------------------------------------------------------
void TMainForm::BuildProcessPage()
{
    QWidget* content = ScrollContent(ProcessTab);
    auto* column = new QVBoxLayout(content);
    // TColumns puts the air group in column 0 and the three tube side groups in column 1.
    auto* columns = new TColumns(content);
    QGroupBox* air = NewGroup("AirSideBox", "Air Side", columns);
    AddFields(NewGrid(air), AirSideFields, air);
    columns->Add(0, air);
    QGroupBox* water = NewGroup("TSWater", "Tube Side, Water ", columns);
    AddFields(NewGrid(water), WaterFields, water);
    QGroupBox* steam = NewGroup("TSSteam", "Tube Side, Steam ", columns);
    AddFields(NewGrid(steam), SteamFields, steam);
    QGroupBox* refrigerant = NewGroup("TSRXX", "Tube Side, Refrigerant ", columns);
    AddFields(NewGrid(refrigerant), RefrigerantFields, refrigerant);
    for (QGroupBox* group : {water, steam, refrigerant})
        columns->Add(1, group);
    column->addWidget(columns);
    column->addStretch();
    // One fluid group shows at a time (the process decides which).
    steam->setVisible(false);
    refrigerant->setVisible(false);
    // The saturation pressure box is kept hidden and disabled.
    auto* pv = refrigerant->findChild<QWidget*>(QStringLiteral("PvRefrigerant"));
    SetFieldVisible(pv, false);
    pv->setEnabled(false);
    pv->setFocusPolicy(Qt::NoFocus);
}

// ---- Page 2, Tube Data -----------------------------------------------------------
void TMainForm::BuildTubePage()
{
    QWidget* content = ScrollContent(TubeTab);
    auto* column = new QVBoxLayout(content);
    auto* columns = new TColumns(content);

    QGroupBox* rate = NewGroup("RateCaseBox", "Bundle", columns);
    AddFields(NewGrid(rate), RateBundleFields, rate);
    // UserCircuting starts hidden along with its caption.
    SetFieldVisible(rate->findChild<QWidget*>(QStringLiteral("UserCircuting")), false);
    columns->Add(0, rate);

    QGroupBox* design = NewGroup("DesignCaseBox", "Bundle", columns);
    QGridLayout* grid = NewGrid(design);
    // AddFields returns the next free grid row, so next - 1 is the check list's row, where the All
    // and None buttons go.
    int next = AddFields(grid, DesignRowFields, design);
    // For rows, SpeedButton7 is All and SpeedButton8 is None. For circuiting, SpeedButton10 is All
    // and SpeedButton9 is None.
    AddAllNone(grid, next - 1, "SpeedButton7", "SpeedButton8", design);
    next = AddFields(grid, DesignCircutingFields, design);
    AddAllNone(grid, next - 1, "SpeedButton10", "SpeedButton9", design);
    AddFields(grid, DesignBundleFields, design);
    // The eight row items are laid out in four columns, giving two lines.
    design->findChild<TCheckListBox*>(QStringLiteral("RowNoList"))->SetColumns(4);
    auto* userCircuting = design->findChild<QWidget*>(QStringLiteral("DesUserCircuting"));
    // The caption label AddFields keeps in the field's FieldCaption property is renamed, so that
    // BindControls finds it as UserCircutingLabel.
    auto* userLabel = qobject_cast<QLabel*>(userCircuting->property("FieldCaption").value<QObject*>());
    userLabel->setObjectName(QStringLiteral("UserCircutingLabel"));
    SetFieldVisible(userCircuting, false);
    // The design bundle starts hidden, leaving the rating bundle in column 0.
    design->setVisible(false);
    columns->Add(0, design);

    QGroupBox* arrangement = NewGroup("ArrangementBox", "Arrangement", columns);
    grid = NewGrid(arrangement);
    AddFields(grid, ArrangementFields, arrangement);
    auto* arrangementImage = new TImage(arrangement);
    arrangementImage->setObjectName(QStringLiteral("ArrangementImage"));
    arrangementImage->setFixedSize(79, 79);
    arrangementImage->LoadBitmap(QStringLiteral("STAGGERED"));
    // The picture spans rows 0 to 2 in column 3, beside the three fields. It starts as STAGGERED,
    // matching item 0.
    grid->addWidget(arrangementImage, 0, 3, 3, 1, Qt::AlignCenter);
    columns->Add(1, arrangement);

    QGroupBox* dimension = NewGroup("DimensionBox", "Dimension", columns);
    grid = NewGrid(dimension);
    next = AddFields(grid, DimensionFields, dimension);
    auto* insideImage = new TImage(dimension);
    insideImage->setObjectName(QStringLiteral("InsideImage"));
    insideImage->setFixedSize(79, 79);
    // Starts as SMOOTH, matching the only inside surface item.
    insideImage->LoadBitmap(QStringLiteral("SMOOTH"));
    grid->addWidget(insideImage, 0, 3, 3, 1, Qt::AlignCenter);
    QGroupBox* microfin = NewGroup("MicroFinDimBox", " Microfin ", dimension);
    AddFields(NewGrid(microfin), MicrofinFields, microfin);
    microfin->setVisible(false);
    // The hidden microfin group goes under the dimension fields, at row next, across four columns.
    grid->addWidget(microfin, next, 0, 1, 4);
    columns->Add(1, dimension);

    column->addWidget(columns);
    column->addStretch();
}

// ---- Page 3, Fin data ------------------------------------------------------------
void TMainForm::BuildFinPage()
{
    QWidget* content = ScrollContent(FinTab);
    auto* column = new QVBoxLayout(content);

    FinPageControl = new TPageControl(content);
    FinPageControl->setObjectName(QStringLiteral("FinPageControl"));
    for (const TFinSheet& sheet : FinSheets) {
        QWidget* page = NewPage(sheet.Name, FinPageControl);
        const int index = FinPageControl->AddPage(page, QString::fromUtf8(sheet.Caption));
        // The fin tabs are hidden, like those of the other page controls.
        FinPageControl->SetTabVisible(index, false);
        auto* line = new QVBoxLayout(page);
        line->setContentsMargins(4, 4, 4, 4);
        auto* columns = new TColumns(page);
        auto* image = new TImage(columns);
        image->setObjectName(QString::fromUtf8(sheet.Image));
        // Fixed size with a frame, so every sheet's picture takes the same room.
        image->setFixedSize(258, 184);
        image->setFrameShape(QFrame::StyledPanel);
        image->LoadBitmap(QString::fromUtf8(sheet.Bitmap));
        columns->Add(0, image);
        auto* text = new QWidget(columns);
        auto* textColumn = new QVBoxLayout(text);
        textColumn->setContentsMargins(0, 0, 0, 0);
        auto* description = new QLabel(QString::fromUtf8(sheet.Description), text);
        description->setWordWrap(true);
        textColumn->addWidget(description);
        // The plain sheet has no fields, so it gets only its picture and description.
        if (sheet.FieldCount > 0) {
            // A layout without a parent, added into the text column below.
            QGridLayout* grid = NewGrid(nullptr);
            AddFields(grid, sheet.Fields, sheet.FieldCount, text);
            textColumn->addLayout(grid);
        }
        columns->Add(1, text);
        line->addWidget(columns);
        line->addStretch();
    }
    // The louver count is kept hidden.
    SetFieldVisible(FinPageControl->findChild<QWidget*>(QStringLiteral("LouverNo")), false);
    column->addWidget(FinPageControl);

    // Rating is page 0 and Design is page 1, both with hidden tabs.
    ModeControl = new TPageControl(content);
    ModeControl->setObjectName(QStringLiteral("ModeControl"));
    QWidget* rate = NewPage("RateModeSheet", ModeControl);
    QWidget* design = NewPage("DesignModeSheet", ModeControl);
    ModeControl->AddPage(rate, QStringLiteral("Rating"));
    ModeControl->AddPage(design, QStringLiteral("Design"));
    ModeControl->SetTabVisible(0, false);
    ModeControl->SetTabVisible(1, false);

    QGridLayout* grid = NewGrid(rate);
    AddFields(grid, RateFinFields, rate);

    auto* designLayout = new QVBoxLayout(design);
    designLayout->setContentsMargins(4, 4, 4, 4);
    auto* designColumns = new TColumns(design);
    auto* lists = new QWidget(designColumns);
    grid = NewGrid(lists);
    grid->setContentsMargins(0, 0, 0, 0);
    // For fin types, SpeedButton12 is All and SpeedButton11 is None. For densities, SpeedButton14
    // is All and SpeedButton13 is None.
    int next = AddFields(grid, DesignFinTypeFields, lists);
    AddAllNone(grid, next - 1, "SpeedButton12", "SpeedButton11", lists);
    next = AddFields(grid, DesignFinPerFields, lists);
    AddAllNone(grid, next - 1, "SpeedButton14", "SpeedButton13", lists);
    // The ten densities are laid out in two columns.
    lists->findChild<TCheckListBox*>(QStringLiteral("FinPerList"))->SetColumns(2);
    designColumns->Add(0, lists);
    auto* others = new QWidget(designColumns);
    grid = NewGrid(others);
    grid->setContentsMargins(0, 0, 0, 0);
    AddFields(grid, DesignFinFields, others);
    designColumns->Add(1, others);
    designLayout->addWidget(designColumns);
    designLayout->addStretch();
    // With a Maximum vertical policy, neither control grows past its size hint, and the stretch
    // below takes the rest.
    for (TPageControl* control : {FinPageControl, ModeControl})
        control->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    column->addWidget(ModeControl);
    column->addStretch();
}

// ---- Pages 4 and 5, results --------------------------------------------------------
void TMainForm::BuildResultPages()
{
    // The result value boxes are laid out on these pages with the results.
    for (QWidget* page : {ResultSheet1, ResultSheet2}) {
        // The content is named after its page with Content added. Its grid layout is left empty
        // for BuildResultLayout to fill.
        QWidget* content = ScrollContent(page);
        content->setObjectName(page->objectName() + QStringLiteral("Content"));
        auto* grid = new QGridLayout(content);
        // BalancePanels reads these margins when it works out the result pages' height.
        grid->setContentsMargins(4, 2, 4, 2);
    }
    // Runs after both contents and their grids exist.
    BuildResultLayout();
}

// ---- Page 6, Creteria ------------------------------------------------------------
void TMainForm::BuildCriteriaPage()
{
    QWidget* content = ScrollContent(CreteriaSheet);
    auto* column = new QVBoxLayout(content);

    QGroupBox* desired = NewGroup("DesiredBox", " Desired Parameter ", content);
    QGridLayout* grid = NewGrid(desired);
    AddFields(grid, TargetFields, desired);
    const std::pair<const char*, const char*> criteria[] = {{"CriteriaTAir", "Leaving air temperature"},
                                                            {"CriteriaTFluid", "Leaving fluid temperature"},
                                                            {"CriteriaQ", "Coil capacity"}};
    // Each radio button goes in column 0 of row i, beside a caption-less target. The first is
    // checked, matching the only target left visible.
    for (int i = 0; i < 3; ++i) {
        auto* button = new QRadioButton(QString::fromUtf8(criteria[i].second), desired);
        button->setObjectName(QString::fromUtf8(criteria[i].first));
        grid->addWidget(button, i, 0);
        if (i == 0)
            button->setChecked(true);
    }
    // Only DesTAir shows at start, matching the checked CriteriaTAir.
    for (const char* hidden : {"DesTFluid", "DesCapacity"})
        SetFieldVisible(desired->findChild<QWidget*>(QString::fromUtf8(hidden)), false);
    column->addWidget(desired);

    QGroupBox* convergence = NewGroup("ConvergenceBox", " Convegency Creteria ", content);
    grid = NewGrid(convergence);
    struct TBar {
        const char* Name;
        const char* Caption;
        int Min, Max, Tick;
        const char* Label;
        const char* LabelText;
    };
    // The sliders' ranges are 1 to 3, 5 to 200 with ticks every 100, and 1 to 100 with ticks every
    // 10. Each label starts with the text shown beside its slider's minimum.
    const TBar bars[] = {{"TAccurBar", "Accurancy temperature calculation", 1, 3, 1, "TAccurLable", "Low"},
                         {"TToleranceBar", "Air/Fluid leaving temperature Tolerance", 5, 200, 100,
                          "TToleranceLabel", "0.05"},
                         {"QToleranceBar", "Coil capacity Tolerance", 1, 100, 10, "QToleranceLabel", "0.1%"}};
    for (int i = 0; i < 3; ++i) {
        const TBar& bar = bars[i];
        grid->addWidget(new QLabel(QString::fromUtf8(bar.Caption), convergence), i, 0);
        auto* slider = new QSlider(Qt::Horizontal, convergence);
        slider->setObjectName(QString::fromUtf8(bar.Name));
        slider->setRange(bar.Min, bar.Max);
        // Each slider starts at its minimum.
        slider->setValue(bar.Min);
        slider->setTickInterval(bar.Tick);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setMinimumWidth(100);
        grid->addWidget(slider, i, 1);
        auto* label = new QLabel(QString::fromUtf8(bar.LabelText), convergence);
        label->setObjectName(QString::fromUtf8(bar.Label));
        label->setMinimumWidth(36);
        grid->addWidget(label, i, 2);
    }
    // The tolerance unit sits in column 3 of row 1 and starts with the temperature base unit name.
    // The UnitEntry property records which unit entry it shows.
    auto* toleranceUnit = new QLabel(BaseUnitName(ueTemperature), convergence);
    toleranceUnit->setObjectName(QStringLiteral("TToleranceUnit"));
    toleranceUnit->setProperty("UnitEntry", static_cast<int>(ueTemperature));
    grid->addWidget(toleranceUnit, 1, 3);
    // Column 1 takes the extra width, so the sliders widen.
    grid->setColumnStretch(1, 1);
    // The capacity tolerance slider is disabled.
    convergence->findChild<QSlider*>(QStringLiteral("QToleranceBar"))->setEnabled(false);
    column->addWidget(convergence);
    column->addStretch();
}

// ---- Page 7, Reresult List -------------------------------------------------------
void TMainForm::BuildDesignListPage()
{
    QWidget* content = ScrollContent(DesignListSheet);
    auto* column = new QVBoxLayout(content);
    ResultText = new QLabel(QStringLiteral("Design Result"), content);
    ResultText->setObjectName(QStringLiteral("ResultText"));
    column->addWidget(ResultText);

    // Two rows and twelve columns. Rows 0 and 1 hold the headings and units that SetCell writes,
    // so Qt's own headers are hidden, and FillDesignResults adds the case rows.
    ResultGrid = new QTableWidget(2, 12, content);
    ResultGrid->setObjectName(QStringLiteral("ResultGrid"));
    ResultGrid->horizontalHeader()->setVisible(false);
    ResultGrid->verticalHeader()->setVisible(false);
    ResultGrid->horizontalHeader()->setDefaultSectionSize(60);
    ResultGrid->verticalHeader()->setDefaultSectionSize(20);
    // Whole rows are selected one at a time, which is the row SelectedSlot reads. Editing is off.
    ResultGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ResultGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    ResultGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    column->addWidget(ResultGrid, 1);

    auto* sortRow = new QHBoxLayout;
    sortRow->addWidget(new QLabel(QStringLiteral("Sort by:"), content));
    // Exclusive by default. The buttons become checkable in ConnectDesignListHandlers.
    auto* group = new QButtonGroup(content);
    const std::pair<QToolButton**, const char*> sorts[] = {{&ByAreaBtn, "ByAreaBtn"},
                                                           {&ByVolumeBtn, "ByVolumeBtn"},
                                                           {&ByErrorBtn, "ByErrorBtn"},
                                                           {&ByBFBtn, "ByBFBtn"}};
    // These captions must equal the plain captions SortDesignList puts back on buttons that are
    // not checked.
    const char* const sortCaptions[] = {"Total surface area", "Coil volume", "Convegency error", "Bypass Factor"};
    for (std::size_t i = 0; i < std::size(sorts); ++i) {
        QToolButton* button = NewSpeedButton(QString::fromUtf8(sorts[i].second),
                                              QString::fromUtf8(sortCaptions[i]), content);
        button->setAutoRaise(false);
        group->addButton(button);
        sortRow->addWidget(button);
        *sorts[i].first = button;
    }
    column->addLayout(sortRow);

    auto* buttonRow = new QHBoxLayout;
    const std::pair<QPushButton**, const char*> buttons[] = {{&SaveAsRateBtn, "SaveAsRateBtn"},
                                                             {&Button7, "Button7"},
                                                             {&ResultListPreviwBtn, "ResultListPreviwBtn"}};
    // Same order as the buttons above: save, print, then preview.
    const char* const buttonCaptions[] = {"Save this case as rating file", "Print selected design",
                                          "Print preview of selected design"};
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        auto* button = new QPushButton(QString::fromUtf8(buttonCaptions[i]), content);
        button->setObjectName(QString::fromUtf8(buttons[i].second));
        buttonRow->addWidget(button);
        *buttons[i].first = button;
    }
    column->addLayout(buttonRow);
}

// ---- Sharing the window out ------------------------------------------------------------

namespace {

// The width of the widest content among the pages, with room for
// a vertical scroll bar: what the pages need to show without scrolling across.
int PagesContentWidth(const QList<QWidget*>& pages)
{
    int width = 0;
    // A page without a scroll area or content adds nothing, and an empty list gives 0.
    for (const QWidget* page : pages)
        if (auto* scroll = page->findChild<QScrollArea*>())
            if (scroll->widget())
                width = std::max(width, scroll->widget()->minimumSizeHint().width()
                                            + scroll->verticalScrollBar()->sizeHint().width()
                                            + 2 * scroll->frameWidth());
    return width;
}

// The longest line the summary writes ("Tube: 15.875 mm ,Stainless Steel
// 304,304L" and the like), in characters.
constexpr int SummaryLineChars = 44;

} // namespace

int TMainForm::ToolsPagesWidth() const
{
    // The tool pages fit their panel at its usual height without scrolling
    // (the refrigerant data page leaves out its picture where it has no room).
    if (!ToolsPanel->isVisible())
        return 0;
    // The refrigerant page reports its own width. The others are measured from their scroll
    // contents with no room for a scroll bar.
    int widest = RefrigerantData->DataWidth();
    for (QWidget* sheet : {CalculatorSheet, ConversionSheet, CurveSheet})
        if (auto* scroll = sheet->findChild<QScrollArea*>())
            if (scroll->widget())
                widest = std::max(widest, scroll->widget()->minimumSizeHint().width()
                                              + 2 * scroll->frameWidth());
    // Round the pages: the panel's least width is that of the tool buttons,
    // its frame and margins and the smallest page (its scroll area).
    auto* smallest = CurveSheet->findChild<QScrollArea*>();
    // For example, a panel minimum of 400 px with a 200 px curve sheet and a widest page of 350 px
    // gives 550. Without a scroll area on the curve sheet, nothing is taken off.
    return ToolsPanel->minimumSizeHint().width() - (smallest ? smallest->minimumSizeHint().width() : 0) + widest;
}

void TMainForm::BalancePanels()
{
    // Once the user has dragged a splitter, the sizes are left as they are.
    if (FPanelsSetByUser)
        return;
    // Across: the pages take what the widest page of the project's sequence
    // needs; the summary has the rest, up to the width of its longest line, and
    // the pages anything beyond.
    const int across = MainSplitter->width() - MainSplitter->handleWidth();
    // With the summary hidden or no width, the pages keep the whole width for the height step, and
    // the widths are not set.
    int pagesWidth = across;
    if (across > 0 && SummaryPanel->isVisible()) {
        // The pages of the sequence the project uses: criteria and design list for a design
        // project, the two result pages for a rating project.
        const QList<QWidget*> pages =
            IsDesignProject()
                ? QList<QWidget*>{GeneralTab, ProcessTab, TubeTab, FinTab, CreteriaSheet, DesignListSheet}
                : QList<QWidget*>{GeneralTab, ProcessTab, TubeTab, FinTab, ResultSheet1, ResultSheet2};
        const QFontMetrics metrics(Summary->font());
        // The width of 44 'M' characters in the summary font, plus frame and document margin on
        // both sides, plus a vertical scroll bar.
        const int summaryWants = metrics.horizontalAdvance(QString(SummaryLineChars, QLatin1Char('M')))
                                 + 2 * (Summary->frameWidth() + qRound(Summary->document()->documentMargin()))
                                 + Summary->verticalScrollBar()->sizeHint().width();
        // The control panel, the widest page content and 8 px of spacing, or the tools width,
        // whichever is larger.
        const int pagesNeed = std::max(ControlPanel->width() + PagesContentWidth(pages) + 8, ToolsPagesWidth());
        // For example, across 1200 with pagesNeed 800 and summaryWants 350 gives 350 and leaves
        // 850 to the pages. Across 1000 gives 200. Across 850 gives max(100, 50), which is 100.
        const int summary = std::max(SummaryPanel->minimumWidth(), std::min(summaryWants, across - pagesNeed));
        MainSplitter->setSizes({across - summary, summary});
        pagesWidth = across - summary;
    }
    // Down: the tools panel keeps its usual height when the pages can spare it,
    // else only what it needs; the result pages are to show whole at the width
    // they get.
    const int down = PageSplitter->height() - PageSplitter->handleWidth();
    if (down > 0 && ToolsPanel->isVisible()) {
        // The width the page control gets after the control panel and 8 px of spacing.
        const int pageWidth = pagesWidth - ControlPanel->width() - 8;
        int resultsNeed = 0;
        for (QWidget* page : {ResultSheet1, ResultSheet2}) {
            auto* scroll = page->findChild<QScrollArea*>();
            auto* columns = page->findChild<TColumns*>();
            // Skips a page without a scroll area, a TColumns or a content layout. If both pages
            // are skipped, resultsNeed stays 0.
            if (!scroll || !columns || !scroll->widget()->layout())
                continue;
            const QMargins margins = scroll->widget()->layout()->contentsMargins();
            // The height TColumns needs at that width, plus the content margins and both frame
            // sides.
            resultsNeed = std::max(resultsNeed, columns->HeightAt(pageWidth - margins.left() - margins.right())
                                                    + margins.top() + margins.bottom()
                                                    + 2 * scroll->frameWidth());
        }
        const int pagesNeed = resultsNeed + BtnPanel->sizeHint().height() + 2;
        const int toolsMin = ToolsPanel->minimumSizeHint().height();
        // The height lies between toolsMin and max(toolsMin, 150). For example, toolsMin 120 and
        // down 700 give 150 when pagesNeed is 500, but 120 when pagesNeed is 600.
        const int tools = std::max(toolsMin, std::min(std::max(toolsMin, 150), down - pagesNeed));
        PageSplitter->setSizes({down - tools, tools});
    }
}

void TMainForm::FitSummaryScrollBar()
{
    // Rules (lines of "-" or "=") may run past the edge; text may not.
    const QFontMetrics metrics(Summary->font());
    // A line made only of '-' or '=' after trimming is skipped. So are empty lines and single
    // spaces, which trim to nothing.
    int widest = 0;
    for (const QString& line : Summary->Lines()) {
        const QString body = line.trimmed();
        if (body.count(QLatin1Char('-')) == body.size() || body.count(QLatin1Char('=')) == body.size())
            continue;
        // The untrimmed line is measured, so leading spaces count towards its width.
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    // The viewport width less the document margin on both sides.
    const int room = Summary->viewport()->width() - 2 * qRound(Summary->document()->documentMargin());
    Summary->setHorizontalScrollBarPolicy(widest > room ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

// ---- Members bound to the controls built from the tables -----------------------------
namespace {
template <class T>
void Find(QWidget* form, T*& member, const char* name)
{
    // findChild matches the type as well as the name, so a control of another type counts as
    // absent, and qFatal ends the program.
    member = form->findChild<T*>(QString::fromUtf8(name));
    if (!member)
        qFatal("The main window has no control %s", name);
}
} // namespace

void TMainForm::BindControls()
{
    // Every member is looked up by object name after all pages are built. A name changed in a
    // table or builder has to change here too.
    Find(this, PrjTitle, "PrjTitle");
    Find(this, PrjClient, "PrjClient");
    Find(this, PrjTag, "PrjTag");
    Find(this, PrjDate, "PrjDate");
    Find(this, PrjRemarks, "PrjRemarks");
    Find(this, AirSideProcess, "AirSideProcess");
    Find(this, TubeSideProcess, "TubeSideProcess");

    // The process page's groups and fields.
    Find(this, AirSideBox, "AirSideBox");
    Find(this, TSWater, "TSWater");
    Find(this, TSSteam, "TSSteam");
    Find(this, TSRXX, "TSRXX");
    Find(this, TDryAir, "TDryAir");
    Find(this, TWetAir, "TWetAir");
    Find(this, AirFlowRate, "AirFlowRate");
    Find(this, Altitude, "Altitude");
    Find(this, TWater, "TWater");
    Find(this, WaterFlowRate, "WaterFlowRate");
    Find(this, TSteam, "TSteam");
    Find(this, SteamFlowRate, "SteamFlowRate");
    Find(this, PSteam, "PSteam");
    Find(this, Refrigerant, "Refrigerant");
    Find(this, TRefrigerant, "TRefrigerant");
    Find(this, RefrigerantFlowRate, "RefrigerantFlowRate");
    Find(this, PRefrigerant, "PRefrigerant");
    Find(this, PvRefrigerant, "PvRefrigerant");
    Find(this, InletQuality, "InletQuality");

    // The tube page, including the controls that BuildTubePage hid or renamed.
    Find(this, RateCaseBox, "RateCaseBox");
    Find(this, DesignCaseBox, "DesignCaseBox");
    Find(this, ArrangementBox, "ArrangementBox");
    Find(this, DimensionBox, "DimensionBox");
    Find(this, MicroFinDimBox, "MicroFinDimBox");
    Find(this, RowNumber, "RowNumber");
    Find(this, Circuting, "Circuting");
    Find(this, UserCircuting, "UserCircuting");
    Find(this, TubeInFace, "TubeInFace");
    // Each UpDown control here belongs to a field given a spinner range in its table.
    Find(this, TubeInFaceUpDown, "TubeInFaceUpDown");
    Find(this, LCoil, "LCoil");
    Find(this, InletDia, "InletDia");
    Find(this, OutletDia, "OutletDia");
    Find(this, RowNoList, "RowNoList");
    Find(this, CircutingList, "CircutingList");
    Find(this, DesUserCircuting, "DesUserCircuting");
    // The name BuildTubePage set on the DesUserCircuting caption.
    Find(this, UserCircutingLabel, "UserCircutingLabel");
    Find(this, DesTubeInFace, "DesTubeInFace");
    Find(this, DesTubeInFaceUpDown, "DesTubeInFaceUpDown");
    // The All and None buttons that AddAllNone added to the two design bundle check lists.
    Find(this, SpeedButton7, "SpeedButton7");
    Find(this, SpeedButton8, "SpeedButton8");
    Find(this, SpeedButton9, "SpeedButton9");
    Find(this, SpeedButton10, "SpeedButton10");
    Find(this, TubeArrangement, "TubeArrangement");
    Find(this, TubePt, "TubePt");
    Find(this, TubePl, "TubePl");
    Find(this, ArrangementImage, "ArrangementImage");
    Find(this, TubeDia, "TubeDia");
    Find(this, TubeThk, "TubeThk");
    Find(this, TubeMaterial, "TubeMaterial");
    Find(this, TubeInsideTech, "TubeInsideTech");
    Find(this, TubeExpansion, "TubeExpansion");
    Find(this, InsideImage, "InsideImage");
    Find(this, MicrofinNo, "MicrofinNo");
    Find(this, MicrofinNoUpDown, "MicrofinNoUpDown");
    Find(this, MicrofinHeight, "MicrofinHeight");
    Find(this, MicrofinTwistAngle, "MicrofinTwistAngle");
    Find(this, MicrofinAngle, "MicrofinAngle");

    // The fin sheets and pictures, under the names from FinSheets.
    Find(this, PlainSheet, "PlainSheet");
    Find(this, HWavySheet, "HWavySheet");
    Find(this, LouverSheet, "LouverSheet");
    Find(this, SlitSheet, "SlitSheet");
    Find(this, SSlitSheet, "SSlitSheet");
    Find(this, SWavySheet, "SWavySheet");
    Find(this, CLouverSheet, "CLouverSheet");
    Find(this, PlainImage, "PlainImage");
    Find(this, HWavyImage, "HWavyImage");
    Find(this, LouverImage, "LouverImage");
    Find(this, SlitImage, "SlitImage");
    Find(this, SSlitImage, "SSlitImage");
    Find(this, SWavyImage, "SWavyImage");
    Find(this, CLouverImage, "CLouverImage");
    Find(this, HWavyHeight, "HWavyHeight");
    Find(this, HWavyLength, "HWavyLength");
    Find(this, LouverHeight, "LouverHeight");
    Find(this, LouverPitch, "LouverPitch");
    Find(this, LouverNo, "LouverNo");
    Find(this, LouverNoUpDown, "LouverNoUpDown");
    Find(this, SlitHeight, "SlitHeight");
    Find(this, SlitWidth, "SlitWidth");
    Find(this, SlitLength, "SlitLength");
    Find(this, SlitNo, "SlitNo");
    Find(this, SlitNoUpDown, "SlitNoUpDown");
    Find(this, SSlitHeight, "SSlitHeight");
    Find(this, SSlitWidth, "SSlitWidth");
    Find(this, SSlitLength, "SSlitLength");
    Find(this, SSlitNo, "SSlitNo");
    Find(this, SSlitNoUpDown, "SSlitNoUpDown");
    Find(this, SWavyHeight, "SWavyHeight");
    Find(this, SWavyLength, "SWavyLength");
    Find(this, CLouverHeight, "CLouverHeight");
    Find(this, CLouverPitch, "CLouverPitch");
    Find(this, CLouverAngle, "CLouverAngle");
    Find(this, CLouverNo, "CLouverNo");
    Find(this, CLouverNoUpDown, "CLouverNoUpDown");
    // The mode pages and fin fields from BuildFinPage.
    Find(this, RateModeSheet, "RateModeSheet");
    Find(this, DesignModeSheet, "DesignModeSheet");
    Find(this, FinType, "FinType");
    Find(this, FinPerInch, "FinPerInch");
    Find(this, FinMaterial, "FinMaterial");
    Find(this, FinThk, "FinThk");
    Find(this, FinTypeList, "FinTypeList");
    Find(this, FinPerList, "FinPerList");
    Find(this, DesFinThk, "DesFinThk");
    Find(this, DesFinMaterial, "DesFinMaterial");
    // The All and None buttons of the two design fin check lists.
    Find(this, SpeedButton11, "SpeedButton11");
    Find(this, SpeedButton12, "SpeedButton12");
    Find(this, SpeedButton13, "SpeedButton13");
    Find(this, SpeedButton14, "SpeedButton14");

    // The criteria page's radio buttons, targets, sliders and labels.
    Find(this, CriteriaTAir, "CriteriaTAir");
    Find(this, CriteriaTFluid, "CriteriaTFluid");
    Find(this, CriteriaQ, "CriteriaQ");
    Find(this, DesTAir, "DesTAir");
    Find(this, DesTFluid, "DesTFluid");
    Find(this, DesCapacity, "DesCapacity");
    Find(this, AirAllowPD, "AirAllowPD");
    Find(this, FluidAllowPD, "FluidAllowPD");
    Find(this, TAccurBar, "TAccurBar");
    Find(this, TToleranceBar, "TToleranceBar");
    Find(this, QToleranceBar, "QToleranceBar");
    Find(this, TAccurLable, "TAccurLable");
    Find(this, TToleranceLabel, "TToleranceLabel");
    Find(this, TToleranceUnit, "TToleranceUnit");
    Find(this, QToleranceLabel, "QToleranceLabel");
}
