// records: the program's shared global state.
//
// The three calculation records (tube side, air side, coil geometry), the status
// globals of a calculation, the name lists and material tables that index the
// window's choices, and the number formatting used for every value shown.
// Every field is SI (degC, Pa, m, m2, kg/s, W, W/(m2 K)) unless its comment says
// otherwise. Fields are declared in the order the rest of the program relies on.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct TFluidRec {
    double   MeanTemp; // degC
    double   InletTemp; // degC
    double   InletPressure; // Pa
    double   InletQuality; // fraction 0..1
    double   CapacityRate; // W/K or W
    double   TwoPhase; // Double flag
    double   OutletTemp; // degC
    double   Direction; // Double, -1.0 or +1.0
    double   PressureDrop; // Pa
    double   MassFlux; // kg/(m2 s)
    double   TubesPerCircuit; // Double
    double   SatTemp; // degC
    double   GlidePressure; // Pa
    double   InsideHtc; // W/(m2 K)
    double   Velocity; // m/s
    double   VelocityFps; // ft/s
    double   Superheat; // K
    double   Pcrit; // Pa
    double   SubcoolOutTemp; // degC
    double   SubcoolDuty; // W
    double   CondensingHtc; // W/(m2 K)
    double   SuperheatTemp; // degC
    double   OutletQuality; // fraction
    double   GWP; // -
    double   Tcrit; // degC
    double   MolarMass; // kg/kmol
    double   ODP; // -
    double   DesuperheatDuty; // W
    double   TwoPhaseDuty; // W
    double   TwoPhaseDP; // Pa
    double   DesuperheatDP; // Pa
    double   MassFlow; // kg/s
    double   SubcoolDP; // Pa
    double   CondDewTemp; // degC
    double   CondBubbleTemp; // degC
    double   CondMeanTemp; // degC
    double   OutletPressure; // Pa
    double   CondEndTemp; // degC
    double   LoadFactor; // factor
    double   DewTemp; // degC
    int32_t  FluidIndex; // Integer 1..7
    int32_t  IterationNo; // Integer
};

struct TAirRec {
    double   VolumeFlow; // m3/s
    double   InletDryBulb; // degC
    double   InletWetBulb; // degC
    double   Pressure; // Pa
    double   KinViscosity; // m2/s
    double   FaceVelocity; // m/s
    double   OutsideHtc; // W/(m2 K)
    double   ReDc; // -
    double   ColburnJ; // -
    double   CondensateLoading; // kg/(s m)
    double   CondensateFilmRe; // -
    double   SurfaceTemp; // degC
    double   MoistCp; // J/(kg K)
    double   MassFlow; // kg/s
    double   SensibleLoad; // W
    double   TotalLoad; // W
    double   LatentLoad; // W
    double   OutletDryBulb; // degC
    double   MeanTemp; // degC
    double   TubeWallTemp; // degC
    double   OutletHumRatio; // kg/kg
    double   InletHumRatio; // kg/kg
    double   FaceVelocityFpm; // ft/min
    double   Diffusivity; // m2/s
    double   Prandtl; // -
    double   CondensateFlow; // kg/s
    double   FinEfficiency; // fraction
    double   WaterFilmThk; // m
    double   InletRelHum; // fraction
    double   InletDewPoint; // degC
    double   SensibleHeatRatio; // fraction
    double   PressureDrop; // Pa
    double   MaxVelocity; // m/s
    double   ReDh; // -
    double   MassVelocity; // kg/(m2 s)
    double   FrictionF; // -
    double   WallTemp; // degC
    double   DryDuty; // W
    double   WetDuty; // W
    double   DryArea; // m2
    double   WetArea; // m2
    double   WetTotalDuty; // W
    double   WallTempRatio; // fraction
    double   SurfaceTempOut; // degC
    double   SurfaceTempIn; // degC
    double   WetFrictionF; // -
    double   WetPressureDrop; // Pa
    double   WetOutsideHtc; // W/(m2 K)
    double   Altitude; // m
    double   VolumeFlowCfm; // ft3/min
    double   OutletWetBulb; // degC
    double   OutletRelHum; // fraction
    double   QFactor; // kBtu/(h ft2 degF)
    double   EvapAirHtc; // W/(m2 K)
    double   Tolerance; // K
    double   DesignRun; // Double flag
    double   BypassFactor; // fraction
    double   ApparatusDewPoint; // degC
    double   FirstWetPass; // Double flag
    int32_t  FinalPass; // Integer
};

struct TCoilRec {
    double   CoilHeight; // m
    double   TubeLength; // m
    double   TubeOD; // m
    double   CollarDia; // m
    double   LongPitch; // m
    double   TransPitch; // m
    double   WaveLength; // m
    double   WaveHeight; // m
    double   FinsPerMetre; // 1/m
    double   TubeThk; // m
    double   FinSpacing; // m
    double   CoilDepth; // m
    double   FinArea; // m2
    double   TubesInFace; // Double
    double   OutsideArea; // m2
    double   Rows; // Double
    double   FinToInsideRatio; // ratio
    double   Circuits; // Double
    double   TubeID; // m
    double   FinSurfaceArea; // m2
    double   PrimeArea; // m2
    double   FinType; // Double, code 1..7
    double   Arrangement; // Double
    double   FinThk; // m
    double   TubeK; // W/(m K)
    double   FinK; // W/(m K)
    double   InsideArea; // m2
    double   HalfTransPitch; // m
    double   HalfLongPitch; // m
    double   FinPitch; // m
    double   MinFlowArea; // m2
    double   LouverHeight; // m
    double   LouverPitch; // m
    double   FaceArea; // m2
    double   FaceAreaFt2; // ft2
    double   Sigma; // ratio
    double   EvapSuperheatLength; // m
    double   SubcoolLength; // m
    double   SlitNo; // count
    double   SlitHeight; // m
    double   SlitWidth; // m
    double   SlitLength; // m
    double   SuperheatLength; // m
    double   TwoPhaseLength; // m
    double   EvapTwoPhaseLength; // m
    double   RemainingLength; // m
    double   HydraulicDia; // m
    double   FaceTubesPerCircuit; // Double
    double   FinsPerInch; // 1/in
    double   LouverAngle; // degrees
    double   CircuitLength; // m
    double   MicrofinNo; // count
    double   MicrofinHeight; // m
    double   MicrofinTwistAngle; // rad
    double   MicrofinAngle; // rad
    double   MicrofinTipWidth; // m
    double   MicrofinPitch; // m
    double   MicrofinGrooveWidth; // m
    double   MicrofinMetalArea; // m2
    double   MicrofinWettedPerimeter; // m
    double   MicrofinFlowArea; // m2
    double   InsideHydraulicDia; // m
    double   InnerPerimeter; // m
    double   InletHeaderDia; // m
    double   OutletHeaderDia; // m
    double   FlowArea; // m2
    double   InletHeaderMax; // m
    double   OutletHeaderMax; // m
    double   InletHeaderMin; // m
    double   OutletHeaderMin; // m
    double   InletHeaderCalc; // m
    double   OutletHeaderCalc; // m
    double   TubeInsideArea; // m2
    double   TotalTubeLength; // m
    uint16_t FinMaterial; // Word 1..5
    uint16_t TubeMaterial; // Word 1..7
    int32_t  InsideTech; // Integer
};
// The calculation records: one instance each for the whole process.
extern TFluidRec FluidRec;
extern TAirRec AirRec;
extern TCoilRec CoilRec;

// Status of the last calculation: 123456 means no error; the engine writes
// -3 (refrigerant flow too high) and -4 (too low). Callers reset it before a rating.
constexpr int32_t NoError = 123456;
extern int32_t ErrorCode;
// Tube-side kind chosen in the window: 0 water, 1 steam, 2 refrigerant.
extern uint8_t FluidKind;
// 0 cooling, 1 heating.
extern uint8_t HeatingMode;
// The last coil rated has whole circuits.
extern bool CaseIsReal;

// Name lists. Lists indexed from 1 keep an empty entry 0 so that a record's
// index can be used as it stands.
extern const std::array<const char*, 8> FluidNames;        // 1..7, FluidIndex
extern const std::array<const char*, 9> CircuitingNames;   // 0..8, circuiting choice
extern const std::array<const char*, 6> FinMaterialNames;  // 1..5, FinMaterial
extern const std::array<const char*, 8> TubeMaterialNames; // 1..7, TubeMaterial
extern const std::array<const char*, 8> FinTypeNames;      // 1..7, fin type code

// Conductivities of the materials, W/(m K), in the order of their name lists (entry 0 unused).
extern const std::array<double, 8> TubeMaterialK;
extern const std::array<double, 6> FinMaterialK;
// Position in the window's fin-type list (Plain, Herringbone Wavy, Louver, Slit,
// Super Slit) to the fin type code.
extern const std::array<int32_t, 5> FinTypeCodes;
// Tubes in face per circuit for the circuiting choices 0..7 ("User Defined" has none).
extern const std::array<double, 8> CircuitRatios;

// x rounded to n decimals, halves to even; values above 1e8 are returned unchanged.
double RoundDecimals(uint8_t n, double x);
// x as display text, with decimals chosen by its magnitude.
std::string FormatValue(double x);
// The general number-to-text conversion: shortest text with at most 15
// significant digits, fixed notation unless the magnitude is below 1e-5 or has
// more than 15 integer digits (then mantissa, "E", exponent: 5E-6).
std::string FloatToStr(double x);
// Zero-fills CoilRec, AirRec and FluidRec, in that order.
void ClearCalcRecords();

// ---------------------------------------------------------------------------
// Units of measure in force.
//
// A value shown in the unit of factor slot F is converted to the base unit by
// base = shown * Factors[F]; temperatures by base (degC) = shown * Factors[1] + Factors[0].
// The units dialog fills these tables; the main window, the report and the input
// checks read them.

// The 17 quantities that carry a unit choice, in the units dialog's row order.
enum TUnitQuantity : uint8_t {
    uqTemperature, uqPressure, uqPD, uqMassFlow, uqVolumeFlow, uqVelocity, uqAltitude,
    uqLength, uqArea, uqNozzle, uqTubePitch, uqTubeDia, uqTubeThk, uqFinDim, uqFinPer,
    uqHeat, uqLatent
};
constexpr int UnitQuantityCount = 17;

// Slots of a factor table. Slot 0 is the temperature offset (the Celsius value of
// zero on the chosen scale); tube thickness takes the last slot.
enum : int {
    ufTempOffset = 0, ufTemperature = 1, ufPressure = 2, ufPD = 3, ufMassFlow = 4,
    ufVolumeFlow = 5, ufVelocity = 6, ufAltitude = 7, ufLength = 8, ufArea = 9,
    ufNozzle = 10, ufTubePitch = 11, ufTubeDia = 12, ufFinDim = 13, ufFinPer = 14,
    ufHeat = 15, ufLatent = 16, ufTubeThk = 17
};
// Byte 1 of a unit selection is reserved: it keeps whatever the last load put there.
constexpr int usReserved = 1;

using TUnitFactors = std::array<double, 18>;
// The chosen item of each quantity's unit list; stored raw (18 bytes) in the
// settings and project files.
using TUnitSelection = std::array<uint8_t, 18>;
// Unit names (UTF-8) shown beside inputs and results, indexed by factor slot - 1.
using TUnitNames = std::array<std::string, 17>;
static_assert(sizeof(TUnitSelection) == 18, "TUnitSelection is stored as 18 raw bytes");

// Per quantity (row order): its factor slot, its byte in a unit selection, and
// its entry in a name list (slot - 1; temperature uses slots 1 and 0).
constexpr std::array<int, UnitQuantityCount> UnitFactorSlot = {
    ufTemperature, ufPressure, ufPD, ufMassFlow, ufVolumeFlow, ufVelocity, ufAltitude,
    ufLength, ufArea, ufNozzle, ufTubePitch, ufTubeDia, ufTubeThk, ufFinDim, ufFinPer,
    ufHeat, ufLatent};
constexpr std::array<int, UnitQuantityCount> UnitSelByte = {
    0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
constexpr int UnitNameIndex(TUnitQuantity q) { return UnitFactorSlot[q] - 1; }

// Fins per metre in one fin per inch (1 / 0.0254).
constexpr double FinsPerInchFactor = 39.37007874015748;

extern TUnitFactors InFactors;    // input units in force
extern TUnitFactors OldInFactors; // input units before the last change of units
extern TUnitFactors OutFactors;   // output units in force
extern TUnitNames InUnitNames;
extern TUnitNames OutUnitNames;
extern TUnitSelection InUnitSel;
extern TUnitSelection OutUnitSel;

// A text of at most N single-byte (Latin-1) characters as the project file
// stores it: a length byte, then N character bytes of which the first `length`
// are the text. The bytes after the text are kept as they were read.
template <std::size_t N>
using TShortString = std::array<uint8_t, N + 1>;
// The ticks of a design check list: byte i is 1 when item i is ticked. The bytes
// after the list's last item are kept as they were read.
using TCheckArray = std::array<uint8_t, 11>;

// The project record: everything typed or chosen in the main window, as the
// project file holds it (ProjectRecSize bytes, the field offsets in the file
// are given by the project file's reader and writer). Each field mirrors the
// window control of the same name. Numbers are as shown in their boxes, in the
// input units of the file's unit selections; counts, angles (degrees) and the
// inlet quality (percent) as typed. Index fields are 0-based positions in their
// control's list. Reserved bytes are never set by the program.
struct TProjectRec {
    TShortString<100> PrjTitle{};
    TShortString<100> PrjClient{};
    TShortString<100> PrjTag{};
    TShortString<100> PrjDate{};
    double TDryAir = 0;             // temperature
    double TWetAir = 0;             // temperature
    double AirFlowRate = 0;         // air volume flow
    double Altitude = 0;            // altitude
    double TWater = 0;              // temperature
    double WaterFlowRate = 0;       // fluid mass flow
    double TSteam = 0;              // temperature
    double SteamFlowRate = 0;       // fluid mass flow
    double PSteam = 0;              // pressure
    double TRefrigerant = 0;        // temperature
    double RefrigerantFlowRate = 0; // fluid mass flow
    double PRefrigerant = 0;        // pressure
    double TubeInFace = 0;          // count, rating
    double DesTubeInFace = 0;       // count, design
    double LCoil = 0;               // length
    double TubePt = 0;              // tube pitch
    double TubePl = 0;              // tube pitch
    double HWavyHeight = 0;         // fin dimension
    double HWavyLength = 0;         // fin dimension
    double SWavyLength = 0;         // fin dimension
    double SWavyHeight = 0;         // fin dimension
    double LouverPitch = 0;         // fin dimension
    double LouverHeight = 0;        // fin dimension
    double LouverNo = 0;            // count
    double CLouverPitch = 0;        // fin dimension
    double CLouverHeight = 0;       // fin dimension
    double CLouverAngle = 0;        // degrees
    double SlitLength = 0;          // fin dimension
    double SlitWidth = 0;           // fin dimension
    double SlitHeight = 0;          // fin dimension
    double SlitNo = 0;              // count
    double SSlitNo = 0;             // count
    double SSlitLength = 0;         // fin dimension
    double SSlitWidth = 0;          // fin dimension
    double SSlitHeight = 0;         // fin dimension
    double InletDia = 0;            // header diameter
    double OutletDia = 0;           // header diameter
    double CLouverNo = 0;           // count
    double FinThk = 0;              // fin dimension, rating
    double InletQuality = 0;        // percent
    double TubeThk = 0;             // tube thickness
    double TubeDia = 0;             // tube diameter
    double FinPerInch = 0;          // fins per unit length, rating
    double MicrofinNo = 0;          // count
    double MicrofinHeight = 0;      // fin dimension
    double MicrofinTwistAngle = 0;  // degrees
    double MicrofinAngle = 0;       // degrees
    std::array<uint8_t, 8> Reserved780{};
    double UserCircuting = 0;       // tubes per circuit, rating
    double DesUserCircuting = 0;    // tubes per circuit, design
    double DesFinThk = 0;           // fin dimension, design
    double DesTAir = 0;             // temperature
    double DesTFluid = 0;           // temperature
    double DesCapacity = 0;         // heat load
    double AirAllowPD = 0;          // pressure drop
    double FluidAllowPD = 0;        // pressure drop
    uint8_t AirSideProcess = 0;     // 0 cooling, 1 heating
    uint8_t TubeSideProcess = 0;    // position in the air side's tube-side list
    uint8_t TubeExpansion = 0;
    uint8_t FinMaterial = 0;
    uint8_t DesFinMaterial = 0;
    uint8_t Refrigerant = 0;
    uint8_t RowNumber = 0;          // rows minus 1
    uint8_t Circuting = 0;
    uint8_t TubeArrangement = 0;
    uint8_t TubeMaterial = 0;
    uint8_t TubeInsideTech = 0;
    uint8_t FinType = 0;
    uint8_t Reserved864 = 0;
    uint8_t ProjectMode = 0;        // 0 rating of an existing unit, 1 design of a new unit
    uint8_t CriteriaTAir = 0;       // Boolean byte: the design criterion
    uint8_t CriteriaTFluid = 0;     // Boolean byte
    uint8_t CriteriaQ = 0;          // Boolean byte
    TCheckArray RowNoChecks{};
    TCheckArray CircutingChecks{};
    TCheckArray FinTypeChecks{};
    TCheckArray FinPerChecks{};
    TShortString<255> PrjRemarks{};
};
constexpr int ProjectRecSize = 1169;
extern TProjectRec ProjectRec;

// ---------------------------------------------------------------------------
// Settings: the user's preferences kept from one run to the next in the
// settings file, one fixed record of SettingsRecSize bytes (default units,
// company data for the report, view options, design slider positions).
struct TSettingsRec {
    TUnitSelection OutUnitSel{}; // default output units
    TUnitSelection InUnitSel{};  // default input units
    // Report page header and footer; single-byte (Latin-1) text, at most 255 characters each.
    std::string Company;
    std::string Address;
    std::string CompanyLogo; // full path of the logo picture
    // View options: tools panel, summary panel, tool bar, status bar shown.
    bool ShowTools = false;
    bool ShowSummaryWindow = false;
    bool ShowSpeedBar = false;
    bool ShowStatusBar = false;
    // Design criteria sliders: accuracy (1..3), temperature tolerance in
    // hundredths of the input temperature unit, capacity tolerance in tenths of a percent.
    int32_t AccurBarPos = 0;
    int32_t TToleranceBarPos = 0;
    int32_t QToleranceBarPos = 0;
};
constexpr int SettingsRecSize = 820;
extern TSettingsRec SettingsRec;

// The settings file "Zorvane.Cfg" in the working directory. It is in use from
// the main window's first showing to its destruction; Writable is false when
// the file carries the read-only attribute or cannot be opened, and then the
// record is never written back.
struct TSettingsFile {
    const char* Name = "Zorvane.Cfg";
    bool Open = false;
    bool Writable = true;
};
extern TSettingsFile SettingsFile;
