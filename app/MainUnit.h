// TMainForm: the program's main window. It holds every input of a project on
// a stack of pages (general, process, tube, fin, two result pages, design
// criteria and design result list), a side-button panel choosing the page, the
// Next / Previous page buttons, the summary panel and the tools panel.
//
// The window is built from tables (MainLayout.cpp); its handlers are methods
// named after control and event and are connected in one place
// (ConnectHandlers). Every control's objectName is its given name.
#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>

class QAction;
class QColor;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSlider;
class QSplitter;
class QStatusBar;
class QTableWidget;
class QTimer;
class QToolBar;
class QToolButton;
class TCalculatorPage;
class TCheckListBox;
class TConverterPage;
class TImage;
class TMemo;
class TNumEdit;
class TPageControl;
class TPsychrometricPage;
class TRadioGroup;
class TRefrigerantPage;
class TUpDown;
struct TDesignCase;

// Main page indices.
enum TMainPage : int {
    pgGeneral = 0,
    pgProcess = 1,
    pgTube = 2,
    pgFin = 3,
    pgResult1 = 4,
    pgResult2 = 5,
    pgCriteria = 6,
    pgDesignList = 7,
};

// Tools page indices.
enum TToolsPage : int {
    tpCalculator = 0,
    tpConversion = 1,
    tpPsychrometric = 2,
    tpProperty = 3,
    tpWarnings = 4,
};

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // ---- State of the window (public so that the companion forms and the
    // tests reach it). In declaration order:
    // desk calculator: pending operation, new-entry flag, one further flag
    // byte, operands and result (single precision).
    uint8_t FCalcOp = 0;
    uint8_t FCalcNewEntry = 0;
    uint8_t FCalcFlag = 0;
    float FCalcOperand1 = 0;
    float FCalcOperand2 = 0;
    float FCalcResult = 0;
    // 1 while rating results (or design results) are on the result pages.
    uint8_t FResultsValid = 0;
    // Number of cases of the current design search.
    int32_t FDesignCaseCount = 0;
    // 0 created, 1 rating run, 2 design run or design-case preview,
    // 4 opening, 5 saving, 6 idle.
    uint8_t FState = 0;
    // Project file name; "Untitiled" until the project is first saved or opened.
    QString FFileName;
    // 1 when the project may differ from its file.
    uint8_t FModified = 0;
    // The summary line to rewrite next.
    int32_t FSummaryLine = 0;
    // True while a new project's defaults are written: its pressure and
    // refrigerant are not those of the process still chosen.
    bool FWritingDefaults = false;

    // ---- Lifecycle
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void NewShowTimerTimer();
    // The long part of the application's current hint into the status bar.
    void ShowAppHint(const QString& hint);

    // ---- Commands
    void NewCmdClick();
    void OpenCmdClick();
    void SaveCmdClick();
    void SaveAsCmdClick();
    void PrintPreviewCmdClick();
    void PrintCmdClick();
    void PrintSetupCmdClick();
    void ExitCmdClick();
    void RunCmdClick();
    void UnitsCmdClick();
    void SettingCmdClick();
    void SummarywindowCmdClick();
    void ToolsCmdClick();
    void StatusBarCmdClick();
    void SpeedBarCmdClick();
    void LimitationsCmdClick();
    void AboutCmdClick();

    // ---- Navigation
    void NextBtnClick();
    void PrevBtnClick();
    // Shared by the eight side buttons; the sender's Tag is its page.
    void GeneralBtnClick(QObject* sender);
    // Shared by the side buttons and ControlPanel (mouse moving over them).
    void GeneralBtnMouseMove(QObject* sender);
    // Shared by the five tool buttons; the sender's Tag is its tools page.
    void SpeedButton1Click(QObject* sender);
    void WarningsSheetShow();
    void PropertySheetShow();

    // ---- Shared operations whose work belongs to later parts of the window
    void UpdateSummaryLine();
    void CheckWarnings();

    // ---- Geometry illustrations
    void TubeArrangementChange();
    void TubePtEnter();
    void TubePlEnter();
    void PlainSheetShow();
    void HWavySheetShow();
    void HWavyHeightEnter();
    void HWavyLengthEnter();
    void SWavySheetShow();
    void SWavyHeightEnter();
    void SWavyLengthEnter();
    void LouverSheetShow();
    void LouverHeightEnter();
    void LouverPitchEnter();
    void LouverNoEnter();
    void CLouverSheetShow();
    void CLouverAngleEnter();
    void CLouverHeightEnter();
    void CLouverPitchEnter();
    void CLouverNoEnter();
    void SlitSheetShow();
    void SlitHeightEnter();
    void SlitWidthEnter();
    void SlitLengthEnter();
    void SlitNoEnter();
    void SSlitSheetShow();
    void SSlitHeightEnter();
    void SSlitWidthEnter();
    void SSlitLengthEnter();
    void SSlitNoEnter();
    void MicrofinNoEnter();
    void MicrofinHeightEnter();
    void MicrofinTwistAngleEnter();
    void MicrofinAngleEnter();

    // ---- Helpers of the navigation
    // A design project (the project record's mode is not 0).
    bool IsDesignProject() const;
    // The eight side buttons, in page order.
    QList<QToolButton*> SideButtons() const;
    // Puts a side button down and colours the captions: it red, the others black.
    void PressSideButton(QToolButton* button);
    // Next / Previous enabled as after Next or a side button.
    void EnablePageButtons();

    // ---- Window parts
    QToolBar* ToolBar1 = nullptr;
    QStatusBar* StatusBar = nullptr;
    QWidget* SummaryPanel = nullptr;
    TMemo* Summary = nullptr;
    TImage* Image3 = nullptr;
    QWidget* ControlPanel = nullptr;
    TPageControl* PageControl = nullptr;
    QWidget* BtnPanel = nullptr;
    QPushButton* NextBtn = nullptr;
    QPushButton* PrevBtn = nullptr;
    QWidget* ToolsPanel = nullptr;
    TPageControl* ToolsPageControl = nullptr;
    QSplitter* MainSplitter = nullptr; // the pages and tools | the summary
    QSplitter* PageSplitter = nullptr; // the pages and their buttons / the tools
    QTimer* NewShowTimer = nullptr;
    QTimer* LEDTimer = nullptr;
    QMenu* PopupMenu1 = nullptr;

    // Menu commands
    QAction* NewCmd = nullptr;
    QAction* OpenCmd = nullptr;
    QAction* SaveCmd = nullptr;
    QAction* SaveAsCmd = nullptr;
    QAction* PrintPreviewCmd = nullptr;
    QAction* PrintCmd = nullptr;
    QAction* PrintSetupCmd = nullptr;
    QAction* ExitCmd = nullptr;
    QAction* RunCmd = nullptr;
    QAction* UnitsCmd = nullptr;
    QAction* SettingCmd = nullptr;
    QAction* SummarywindowCmd = nullptr;
    QAction* ToolsCmd = nullptr;
    QAction* StatusBarCmd = nullptr;
    QAction* SpeedBarCmd = nullptr;
    QAction* ContentsCmd = nullptr;
    QAction* SearchforHelpOnCmd = nullptr;
    QAction* HowtoUseHelpCmd = nullptr;
    QAction* LimitationsCmd = nullptr;
    QAction* AboutCmd = nullptr;
    // Pop-up menu items
    QAction* Open1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* RunRate1 = nullptr;
    QAction* Units1 = nullptr;
    QAction* Settings1 = nullptr;
    QAction* About1 = nullptr;
    // Tool-bar buttons
    QToolButton* NewBtn = nullptr;
    QToolButton* OpenBtn = nullptr;
    QToolButton* SaveBtn = nullptr;
    QToolButton* PreviewBtn = nullptr;
    QToolButton* PrintBtn = nullptr;
    QToolButton* RunBtn = nullptr;
    QToolButton* UnitsBtn = nullptr;
    QToolButton* AboutBtn = nullptr;

    // Side buttons and captions of ControlPanel
    QToolButton* GeneralBtn = nullptr;
    QToolButton* ProcessBtn = nullptr;
    QToolButton* TubeSpecBtn = nullptr;
    QToolButton* FinSpecBtn = nullptr;
    QToolButton* Page1Btn = nullptr;
    QToolButton* Page2Btn = nullptr;
    QToolButton* CriteriaBtn = nullptr;
    QToolButton* ListBtn = nullptr;
    QLabel* ResultLabel = nullptr;
    // Tool buttons
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButton5 = nullptr;

    // Main pages
    QWidget* GeneralTab = nullptr;
    QWidget* ProcessTab = nullptr;
    QWidget* TubeTab = nullptr;
    QWidget* FinTab = nullptr;
    QWidget* ResultSheet1 = nullptr;
    QWidget* ResultSheet2 = nullptr;
    QWidget* CreteriaSheet = nullptr;
    QWidget* DesignListSheet = nullptr;
    // Tools pages
    QWidget* CalculatorSheet = nullptr;
    QWidget* ConversionSheet = nullptr;
    QWidget* CurveSheet = nullptr;
    QWidget* PropertySheet = nullptr;
    QWidget* WarningsSheet = nullptr;

    // Page 0, General
    QLineEdit* PrjTitle = nullptr;
    QLineEdit* PrjClient = nullptr;
    QLineEdit* PrjTag = nullptr;
    QLineEdit* PrjDate = nullptr;
    TMemo* PrjRemarks = nullptr;
    TRadioGroup* AirSideProcess = nullptr;
    TRadioGroup* TubeSideProcess = nullptr;

    // Page 1, Process Data
    QGroupBox* AirSideBox = nullptr;
    QGroupBox* TSWater = nullptr;
    QGroupBox* TSSteam = nullptr;
    QGroupBox* TSRXX = nullptr;
    TNumEdit* TDryAir = nullptr;
    TNumEdit* TWetAir = nullptr;
    TNumEdit* AirFlowRate = nullptr;
    TNumEdit* Altitude = nullptr;
    TNumEdit* TWater = nullptr;
    TNumEdit* WaterFlowRate = nullptr;
    TNumEdit* TSteam = nullptr;
    TNumEdit* SteamFlowRate = nullptr;
    TNumEdit* PSteam = nullptr;
    QComboBox* Refrigerant = nullptr;
    TNumEdit* TRefrigerant = nullptr;
    TNumEdit* RefrigerantFlowRate = nullptr;
    TNumEdit* PRefrigerant = nullptr;
    TNumEdit* PvRefrigerant = nullptr;
    TNumEdit* InletQuality = nullptr;

    // Page 2, Tube Data
    QGroupBox* RateCaseBox = nullptr;
    QGroupBox* DesignCaseBox = nullptr;
    QGroupBox* ArrangementBox = nullptr;
    QGroupBox* DimensionBox = nullptr;
    QGroupBox* MicroFinDimBox = nullptr;
    QComboBox* RowNumber = nullptr;
    QComboBox* Circuting = nullptr;
    TNumEdit* UserCircuting = nullptr;
    TNumEdit* TubeInFace = nullptr;
    TUpDown* TubeInFaceUpDown = nullptr;
    TNumEdit* LCoil = nullptr;
    TNumEdit* InletDia = nullptr;
    TNumEdit* OutletDia = nullptr;
    TCheckListBox* RowNoList = nullptr;
    TCheckListBox* CircutingList = nullptr;
    TNumEdit* DesUserCircuting = nullptr;
    QLabel* UserCircutingLabel = nullptr;
    TNumEdit* DesTubeInFace = nullptr;
    TUpDown* DesTubeInFaceUpDown = nullptr;
    QToolButton* SpeedButton7 = nullptr;  // rows: All
    QToolButton* SpeedButton8 = nullptr;  // rows: None
    QToolButton* SpeedButton9 = nullptr;  // circuitings: None
    QToolButton* SpeedButton10 = nullptr; // circuitings: All
    QComboBox* TubeArrangement = nullptr;
    TNumEdit* TubePt = nullptr;
    TNumEdit* TubePl = nullptr;
    TImage* ArrangementImage = nullptr;
    QComboBox* TubeDia = nullptr;
    QComboBox* TubeThk = nullptr;
    QComboBox* TubeMaterial = nullptr;
    QComboBox* TubeInsideTech = nullptr;
    QComboBox* TubeExpansion = nullptr;
    TImage* InsideImage = nullptr;
    TNumEdit* MicrofinNo = nullptr;
    TUpDown* MicrofinNoUpDown = nullptr;
    TNumEdit* MicrofinHeight = nullptr;
    TNumEdit* MicrofinTwistAngle = nullptr;
    TNumEdit* MicrofinAngle = nullptr;

    // Page 3, Fin data
    TPageControl* FinPageControl = nullptr;
    QWidget* PlainSheet = nullptr;
    QWidget* HWavySheet = nullptr;
    QWidget* LouverSheet = nullptr;
    QWidget* SlitSheet = nullptr;
    QWidget* SSlitSheet = nullptr;
    QWidget* SWavySheet = nullptr;
    QWidget* CLouverSheet = nullptr;
    TImage* PlainImage = nullptr;
    TImage* HWavyImage = nullptr;
    TImage* LouverImage = nullptr;
    TImage* SlitImage = nullptr;
    TImage* SSlitImage = nullptr;
    TImage* SWavyImage = nullptr;
    TImage* CLouverImage = nullptr;
    TNumEdit* HWavyHeight = nullptr;
    TNumEdit* HWavyLength = nullptr;
    TNumEdit* LouverHeight = nullptr;
    TNumEdit* LouverPitch = nullptr;
    TNumEdit* LouverNo = nullptr;
    TUpDown* LouverNoUpDown = nullptr;
    TNumEdit* SlitHeight = nullptr;
    TNumEdit* SlitWidth = nullptr;
    TNumEdit* SlitLength = nullptr;
    TNumEdit* SlitNo = nullptr;
    TUpDown* SlitNoUpDown = nullptr;
    TNumEdit* SSlitHeight = nullptr;
    TNumEdit* SSlitWidth = nullptr;
    TNumEdit* SSlitLength = nullptr;
    TNumEdit* SSlitNo = nullptr;
    TUpDown* SSlitNoUpDown = nullptr;
    TNumEdit* SWavyHeight = nullptr;
    TNumEdit* SWavyLength = nullptr;
    TNumEdit* CLouverHeight = nullptr;
    TNumEdit* CLouverPitch = nullptr;
    TNumEdit* CLouverAngle = nullptr;
    TNumEdit* CLouverNo = nullptr;
    TUpDown* CLouverNoUpDown = nullptr;
    TPageControl* ModeControl = nullptr;
    QWidget* RateModeSheet = nullptr;
    QWidget* DesignModeSheet = nullptr;
    QComboBox* FinType = nullptr;
    QComboBox* FinPerInch = nullptr;
    QComboBox* FinMaterial = nullptr;
    QComboBox* FinThk = nullptr;
    TCheckListBox* FinTypeList = nullptr;
    TCheckListBox* FinPerList = nullptr;
    QComboBox* DesFinThk = nullptr;
    QComboBox* DesFinMaterial = nullptr;
    QToolButton* SpeedButton11 = nullptr; // fin types: None
    QToolButton* SpeedButton12 = nullptr; // fin types: All
    QToolButton* SpeedButton13 = nullptr; // fin densities: None
    QToolButton* SpeedButton14 = nullptr; // fin densities: All

    // Page 6, Creteria
    QRadioButton* CriteriaTAir = nullptr;
    QRadioButton* CriteriaTFluid = nullptr;
    QRadioButton* CriteriaQ = nullptr;
    TNumEdit* DesTAir = nullptr;
    TNumEdit* DesTFluid = nullptr;
    TNumEdit* DesCapacity = nullptr;
    TNumEdit* AirAllowPD = nullptr;
    TNumEdit* FluidAllowPD = nullptr;
    QSlider* TAccurBar = nullptr;
    QSlider* TToleranceBar = nullptr;
    QSlider* QToleranceBar = nullptr;
    QLabel* TAccurLable = nullptr;
    QLabel* TToleranceLabel = nullptr;
    QLabel* TToleranceUnit = nullptr;
    QLabel* QToleranceLabel = nullptr;

    // Page 7, Reresult List
    QLabel* ResultText = nullptr;
    QTableWidget* ResultGrid = nullptr;
    QToolButton* ByAreaBtn = nullptr;
    QToolButton* ByVolumeBtn = nullptr;
    QToolButton* ByErrorBtn = nullptr;
    QToolButton* ByBFBtn = nullptr;
    QPushButton* SaveAsRateBtn = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* ResultListPreviwBtn = nullptr;

    // Tools pages, each its own class owned by the window; the calculator's
    // display and the converter's result are the sources of dragged numbers.
    TCalculatorPage* Calculator = nullptr;
    TConverterPage* Converter = nullptr;
    TPsychrometricPage* Psychrometric = nullptr;
    TRefrigerantPage* RefrigerantData = nullptr;
    QLabel* Display = nullptr;
    QLineEdit* TargetNum = nullptr;

    // ---- Rating: the inputs into the calculation records (MainCalcRecords.cpp),
    // the run (MainRun.cpp) and the two result pages (MainResults.cpp, ResultLayout.cpp)
    // Every input times its input factor into FluidRec, AirRec and CoilRec; calls
    // SetAltitude. A text that is not a number throws EConvertError naming the field.
    void FormToCalcRecords();
    // Fills the result pages from the records in the output units; does nothing
    // while FState is 0 or FResultsValid is 0.
    void WithdrawResults();
    void ShowRatingResults();
    // Lays out the value boxes of the result pages (called by BuildResultPages).
    void BuildResultLayout();
    // Page 4: air side and overall results
    QGroupBox* AirSideResultBox = nullptr;
    QGroupBox* OverallBox = nullptr;
    QLineEdit *rTotalCooling = nullptr, *rSensibility = nullptr, *rSensibleCooling = nullptr,
              *rDewPoint = nullptr, *rTWetAir = nullptr, *rAirHumidity = nullptr, *rBypassFactor = nullptr,
              *rFaceVelocity = nullptr, *rAirDP = nullptr, *rTDryAir = nullptr, *rAirFlowRate = nullptr,
              *rQFactor = nullptr;
    QLabel *TotalLoadLabel = nullptr, *rTWetAirLabel = nullptr;
    QLabel *rTotalCoolingUnit = nullptr, *rSensibleCoolingUnit = nullptr, *rDewPointUnit = nullptr,
           *rTWetAirUnit = nullptr, *rFaceVelocityUnit = nullptr, *rAirDPUnit = nullptr, *rTDryAirUnit = nullptr,
           *rAirFlowRateUnit = nullptr;
    // Page 5: fluid side, coil data, evaporator / condenser
    QGroupBox* FluidSideBox = nullptr;
    QGroupBox* CoilDataBox = nullptr;
    QGroupBox* EvapCondBox = nullptr;
    QLineEdit *rTFluid = nullptr, *rTsatRef = nullptr, *rLatentHeat = nullptr, *rRefVelocity = nullptr,
              *rRefDP = nullptr, *rFaceArea = nullptr, *rWetArea = nullptr, *rRefQuality = nullptr,
              *rLSuper = nullptr, *rLTwoPhase = nullptr, *rLSubCool = nullptr;
    QLabel* TubeLenLabel = nullptr;
    QLabel *rTFluidUnit = nullptr, *rTsatRefUnit = nullptr, *rLatentHeatUnit = nullptr, *rRefVelocityUnit = nullptr,
           *rRefDPUnit = nullptr, *rFaceAreaUnit = nullptr, *rLSuperUnit = nullptr, *rLTwoPhaseUnit = nullptr,
           *rLSubCoolUnit = nullptr;

    // ---- New projects, process choices, summary and settings: the process and
    // geometry handlers (MainProcess.cpp), the summary (MainSummary.cpp), the unit
    // captions (MainUnitLabels.cpp) and the settings file (MainSettings.cpp).
    // Each handler but the two page-show handlers marks the project changed.
    void AirSideProcessClick();
    void TubeSideProcessClick();
    void RefrigerantChange();
    void TubeMaterialChange();
    void TubeThkChange();
    void TubeInsideTechChange();
    void RowNumberChange();
    void CircutingChange();
    void FinTypeChange();
    // The fin page shows the sheet (picture and dimensions) of the fin type
    // chosen in FinType; in a design project it is left alone.
    void ShowChosenFinSheet();
    void DesFinMaterialChange();
    void DesFinThkChange();
    void FinPerInchChange();
    // Shared change handler of the numeric inputs whose Tag is their summary line.
    void TDryAirChange(QObject* sender);
    void TubeTabShow();
    void ProcessTabShow();
    // A direct-expansion evaporator takes its refrigerant in at the saturation
    // temperature of its inlet pressure (a blend's bubble point): its greyed
    // inlet temperature, and summary line 6, show that temperature in the input
    // unit, kept exact behind the text. Follows the pressure, the refrigerant
    // and the process; nothing for any other process, nor while a file is read.
    void ShowEvaporatingTemperature();
    // Unit captions from InUnitNames, the unit-dependent choice lists, the unit
    // row of the design result grid, then summary lines 1 to 23.
    void UpdateUnitLabels();
    // May the window close: the save question and the read-only warning.
    bool FormCloseQuery();
    void closeEvent(class QCloseEvent* event) override;
    void ConnectProcessHandlers();

    // ---- Project file (MainProjectFile.cpp) and units command (MainUnitsCmd.cpp)
    // ProjectRec from the window, all fields but ProjectMode; bytes the window
    // does not rebuild keep what the record held. The record is built whole
    // first: a number box that is not a number throws EConvertError naming it
    // and leaves ProjectRec as it was.
    void FormToProjectRec();
    // The window from ProjectRec: mode, texts, numbers, process and geometry
    // choices, criteria, in a design project the check lists, remarks.
    void ProjectRecToForm();
    // After a file is opened and its units applied: each number box that shows
    // its number of the file keeps that number whole behind the rounded text,
    // so that the project rates as it did when it was saved.
    void KeepFileNumbers();
    // Shared change handler of the project texts, the fin page control and the
    // number boxes that refresh no summary line: the project has changed.
    void PrjTitleChange();
    void ConnectProjectFileHandlers();
    // Every shown input rewritten from the input units it is in (OldInFactors)
    // to those in force (InFactors), then the temperature-tolerance slider. All
    // inputs are read before any is written: a text that is not a number throws
    // EConvertError naming the field and nothing is rewritten.
    void ConvertInputUnits();
    // Throws EConvertError for a control whose text is not a number, naming the
    // control by its caption and place as the rating run does (MainCalcRecords.cpp).
    [[noreturn]] void RaiseNotANumber(const QWidget* control, const QString& text) const;
    // How a control is known to the user in messages: its caption in quotes,
    // then its page and group, as in "Flow rate" (Process Data, Tube Side, Water).
    QString FieldTitle(const QWidget* control) const;
    // Writes the text of a number into a numeric edit box (running its change
    // handler) or an editable list, whole (the box's length limit is for typing).
    static void SetNumberText(QWidget* box, const QString& text);

    // No menu of Qt's own over the tool bar and the menu bar: only the View menu
    // shows or hides the bars, so that its ticks and the settings follow them.
    QMenu* createPopupMenu() override;

    // Shares the window out between the pages, the tools panel and the summary,
    // the pages first: at the window's minimum size no page needs scrolling
    // across and the result pages show their numbers; the summary shows its
    // lines whole when there is room. Runs as the window is shown and resized
    // until the user moves a splitter.
    void BalancePanels();
    // The width the tools panel needs for its pages to show without scrolling across.
    int ToolsPagesWidth() const;
    // The horizontal scroll bar of the summary shows only while a line of text
    // (not a rule) is wider than the memo.
    void FitSummaryScrollBar();

    // ---- Input checks (MainChecks.cpp): the exit handlers of the inputs, bound to
    // the fields named after them. Each takes the field left and returns true when
    // it passed without a message (a silent clamp passes); a refused field has got
    // its message, its correction and, where the rule says so, the focus again.
    bool TWetAirExit(QObject* sender);
    bool TDryAirExit(QObject* sender);
    bool AirFlowRateExit(QObject* sender); // AirFlowRate and RefrigerantFlowRate
    bool AltitudeExit(QObject* sender);
    bool TWaterExit(QObject* sender);
    bool WaterFlowRateExit(QObject* sender);
    bool TSteamExit(QObject* sender);
    bool SteamFlowRateExit(QObject* sender);
    bool PSteamExit(QObject* sender);
    bool TRefrigerantExit(QObject* sender);
    bool PvRefrigerantExit(QObject* sender); // PRefrigerant (and the hidden PvRefrigerant)
    bool InletQualityExit(QObject* sender);
    bool LCoilExit(QObject* sender);
    bool TubePtExit(QObject* sender);
    bool TubePlExit(QObject* sender);
    bool TubeInFaceExit(QObject* sender);    // TubeInFace and DesTubeInFace
    bool HWavyHeightExit(QObject* sender);   // every fin dimension, range from its Tag
    bool LouverNoExit(QObject* sender);
    bool CLouverNoExit(QObject* sender);
    bool SlitNoExit(QObject* sender);
    bool SSlitNoExit(QObject* sender);
    bool CLouverAngleExit(QObject* sender);
    bool FinThkExit(QObject* sender);        // FinThk and DesFinThk
    bool AirAllowPDExit(QObject* sender);
    bool FluidAllowPDExit(QObject* sender);
    bool UserCircutingExit(QObject* sender);
    bool DesUserCircutingExit(QObject* sender);
    // Key filter of TubeDia, TubeThk, FinThk and DesFinThk: may the key be typed?
    bool TubeDiaKeyPress(QObject* sender, QChar key);
    void TRefrigerantChange();
    // The check of every input that has one and that the chosen process and the
    // project's mode show, in page order, as if each field were left. Stops at the
    // first check that shows a message, its field focused on its page; true when
    // all passed. The run command calls it before anything else.
    bool CheckAllInputs();
    void ConnectChecks();

    // ---- Warnings page and lamp (MainWarnings.cpp); CheckWarnings above.
    // The page's one line while no range warning stands.
    static const QString NoWarningLine;
    QLabel* NoOfWarning = nullptr;
    TMemo* Warnings = nullptr;
    QFrame* LED = nullptr;
    void LEDTimerTimer();
    // The page as after opening a project: no warning, the lamp dark and still.
    void ResetWarnings();
    void SetLampColor(const QColor& color);
    QColor LampColor() const;
    void BuildWarningsSheet();
    void ConnectWarnings();

    // ---- Design (MainDesign.cpp: criteria, check lists, the search; MainDesignList.cpp: the list)
    void CriteriaTAirClick();
    void CriteriaTFluidClick();
    void CriteriaQClick();
    void TAccurBarChange();
    void TToleranceBarChange();
    void QToleranceBarChange();
    void CreteriaSheetShow();
    void CircutingListMouseUp();
    void FinTypeListMouseUp();
    // DesignCriteria and FDesignCaseCount from the design pages.
    void BuildDesignCriteria();
    // The design branch of the run command: 606, or the search on its thread.
    void StartDesignRun();
    // Termination handler of the search (GUI thread): the list, 607 or the advice.
    void DesignThreadTerminate();
    bool DesignSearchRunning() const;
    // Sets the search's terminate flag and hides the progress dialog.
    void CancelDesignSearch();
    // Cancels a running search and serves its hand-offs until it has ended (exit).
    void EndDesignSearch();
    // Closing while a search runs: cancel it and close when it has ended. True when it did so.
    bool DesignCloseEvent(class QCloseEvent* event);
    void FillDesignResults();
    // Widens the list's columns beyond their least widths to show their texts whole.
    void FitResultColumns();
    void DesignListSheetShow();
    void ByAreaBtnClick();
    void ByVolumeBtnClick();
    void ByErrorBtnClick();
    void ByBFBtnClick();
    void ResultListPreviwBtnClick();
    void Button7Click();
    void SaveAsRateBtnClick();
    // Workers of a search (the number of processors; tests set 0 for the sequential search).
    int DesignWorkers = 0;
    // A length already rated in a case is not rated again (the benchmark switches it off).
    bool DesignReuse = true;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // MainLayout.cpp
    void BuildWindow();
    void BuildCommands();
    QWidget* BuildControlPanel();
    QWidget* BuildSummaryPanel();
    QWidget* BuildBtnPanel();
    QWidget* BuildToolsPanel();
    void BuildGeneralPage();
    void BuildProcessPage();
    void BuildTubePage();
    void BuildFinPage();
    void BuildResultPages();
    void BuildCriteriaPage();
    void BuildDesignListPage();
    void BindControls();
    // MainUnit.cpp
    void ConnectHandlers();
    // MainIllustrations.cpp
    void ConnectIllustrations();

    bool FShown = false;
    bool FPanelsSetByUser = false;
    bool FCloseAfterSearch = false;
    // The window is being destroyed.
    bool FLeaving = false;
    void ShowCriterionTarget(QRadioButton* clicked);
    void ShowFinTypePages(bool shown);
    void SortDesignList(double TDesignCase::*key);
    // The selected case rated again with the current inputs, into the report; false without a selection.
    bool RateDesignCase();
    void ConnectDesignHandlers();
    void ConnectDesignListHandlers();
};

// The main window, created at start-up.
extern TMainForm* MainForm;
