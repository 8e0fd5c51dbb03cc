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
    double   MeanTemp; // degC; mean fluid temperature: (InletTemp + OutletTemp)/2 for water, SatTemp for steam and refrigerants
    double   InletTemp; // degC; entering fluid temperature; for an evaporator RateCoil sets it to SatTemp; for a condensing fluid it is raised to DewTemp at the end of a rating when below it
    double   InletPressure; // Pa; steam or refrigerant inlet pressure
    double   InletQuality; // fraction 0..1; refrigerant vapour quality at the inlet
    double   CapacityRate; // W/K or W; water: WaterCp(MeanTemp) × MassFlow (W/K); other fluids: latent capacity RefHfg(SatTemp) × (1 − InletQuality) × MassFlow × 1000 (W)
    double   TwoPhase; // Double flag; 1.0 when FluidIndex > 2 (steam and refrigerants), else 0.0
    double   OutletTemp; // degC; leaving fluid temperature
    double   Direction; // Double, -1.0 or +1.0; -1.0 when the air is cooled (chilled water, whose entering air is above SatTemp; an evaporator: cooling process, air above the bubble point), +1.0 otherwise (heating: hot water, steam, condenser)
    double   PressureDrop; // Pa; tube-side pressure drop; written for water, condensing fluids and steam
    double   MassFlux; // kg/(m2 s); MassFlow / TCoilRec.FlowArea
    double   TubesPerCircuit; // Double; tubes passed by one circuit = Rows × FaceTubesPerCircuit
    double   SatTemp; // degC; saturation temperature (mean of dew and bubble temperature for a blend); for water RateCoil starts it at the inlet temperature, and each evaluation overwrites it with a value that water makes no use of
    double   GlidePressure; // Pa; evaporating blend only: the pressure at which the inlet bubble temperature is taken
    double   InsideHtc; // W/(m2 K); tube-side heat-transfer coefficient; 3000 before the first evaluation, an evaporator's boiling coefficient from its entering state; after an evaporator's rating, the two-phase coefficient it rated with
    double   Velocity; // m/s; MassFlux / WaterRho(MeanTemp)
    double   VelocityFps; // ft/s; Velocity / 0.304812 (the divisor is 0.304812, not 0.3048)
    double   Superheat; // K; superheat allowance of an evaporator, 5.0
    double   Pcrit; // Pa; critical pressure of the refrigerant (RefPcrit)
    double   SubcoolOutTemp; // degC; leaving temperature of the subcooled liquid
    double   SubcoolDuty; // W; duty of the subcooling zone
    double   CondensingHtc; // W/(m2 K); mean coefficient of the condensing zone
    double   SuperheatTemp; // degC; evaporator: leaving vapour temperature (SatTemp + Superheat at the start); condenser: written by the desuperheating zone
    double   OutletQuality; // fraction; leaving vapour quality
    double   GWP; // -; global warming potential of the fluid (RefGWP)
    double   Tcrit; // degC; critical temperature (RefTcrit)
    double   MolarMass; // kg/kmol; molar mass (RefMolarMass)
    double   ODP; // -; ozone depletion potential (RefODP)
    double   DesuperheatDuty; // W; duty of the desuperheating zone
    double   TwoPhaseDuty; // W; duty of the condensing zone
    double   TwoPhaseDP; // Pa; pressure drop of the condensing zone; 2000 before the passes
    double   DesuperheatDP; // Pa; pressure drop of the desuperheating zone; 1000 before the passes
    double   MassFlow; // kg/s; tube-side mass flow
    double   SubcoolDP; // Pa; pressure drop of the subcooling zone; 300 before the passes for a condensing fluid
    double   CondDewTemp; // degC; blends: dew temperature of the two-phase zone
    double   CondBubbleTemp; // degC; blends: bubble temperature of the two-phase zone
    double   CondMeanTemp; // degC; blends: (CondDewTemp + CondBubbleTemp)/2
    double   OutletPressure; // Pa; leaving tube-side pressure
    double   CondEndTemp; // degC; temperature at the end of the condensing zone
    double   LoadFactor; // factor; factor on the total load (1.0 unless the evaporator model changes it)
    double   DewTemp; // degC; condensing fluids: dew temperature at InletPressure
    int32_t  FluidIndex; // Integer 1..7; position in FluidNames: 1 water, 2 glycol solution, 3 steam, 4 R-22, 5 R-407c, 6 R-134a, 7 R-410a; 5 and 7 are the zeotropic blends
    int32_t  IterationNo; // Integer; outer pass counter of the rating iteration (0 before the passes, then 1..20)
};

struct TAirRec {
    double   VolumeFlow; // m3/s; VolumeFlowCfm × 0.304812³ / 60
    double   InletDryBulb; // degC; entering air dry bulb
    double   InletWetBulb; // degC; entering air wet bulb
    double   Pressure; // Pa; barometric pressure at Altitude
    double   KinViscosity; // m2/s; AirMu/AirRho at MeanTemp
    double   FaceVelocity; // m/s; face velocity = MassFlow / (AirRho(InletDryBulb) × TubeLength × CoilHeight)
    double   OutsideHtc; // W/(m2 K); air-side coefficient; 85 before the first evaluation
    double   ReDc; // -; air Reynolds number on the collar diameter
    double   ColburnJ; // -; Colburn j factor; 0.01 before the first evaluation
    double   CondensateLoading; // kg/(s m); CondensateFlow / (Rows × TubeLength), 0.001 when there is no condensate
    double   CondensateFilmRe; // -; condensate film Reynolds number
    double   SurfaceTemp; // degC; mean temperature of the outside surface
    double   MoistCp; // J/(kg K); humid specific heat per kg of dry air (dry air and its vapour)
    double   MassFlow; // kg/s; mass flow of the dry air
    double   SensibleLoad; // W; sensible load
    double   TotalLoad; // W; total load (capacity)
    double   LatentLoad; // W; latent load
    double   OutletDryBulb; // degC; leaving air dry bulb
    double   MeanTemp; // degC; (InletDryBulb + OutletDryBulb)/2
    double   TubeWallTemp; // degC; inside tube-wall temperature
    double   OutletHumRatio; // kg/kg; leaving humidity ratio
    double   InletHumRatio; // kg/kg; entering humidity ratio
    double   FaceVelocityFpm; // ft/min; VolumeFlowCfm / FaceAreaFt2
    double   Diffusivity; // m2/s; thermal diffusivity of the air
    double   Prandtl; // -; Prandtl number of the air
    double   CondensateFlow; // kg/s; condensate mass flow = LatentLoad / 2504100
    double   FinEfficiency; // fraction; fin efficiency; 0.75 before the first evaluation
    double   WaterFilmThk; // m; condensate film thickness, 0.000127
    double   InletRelHum; // fraction; entering relative humidity
    double   InletDewPoint; // degC; entering dew point
    double   SensibleHeatRatio; // fraction; sensible load / total load
    double   PressureDrop; // Pa; air-side pressure drop
    double   MaxVelocity; // m/s; velocity in the narrowest passage
    double   ReDh; // -; air Reynolds number on the hydraulic diameter
    double   MassVelocity; // kg/(m2 s); mass velocity in the narrowest passage
    double   FrictionF; // -; Fanning friction factor (final evaluation only)
    double   WallTemp; // degC; mean outside wall temperature; 0 before the first evaluation
    double   DryDuty; // W; duty of the dry part of the surface
    double   WetDuty; // W; sensible duty of the wet part
    double   DryArea; // m2; dry part of the outside area
    double   WetArea; // m2; wet part of the outside area
    double   WetTotalDuty; // W; total (enthalpy) duty of the wet part of a cooling coil
    double   WallTempRatio; // fraction; (WallTemp − fluid MeanTemp)/(air MeanTemp − fluid MeanTemp)
    double   SurfaceTempOut; // degC; surface temperature at the air outlet face
    double   SurfaceTempIn; // degC; surface temperature at the air inlet face
    double   WetFrictionF; // -; friction factor of the wet part of the coil; only raised within a rating, and 0 at its start
    double   WetPressureDrop; // Pa; pressure drop of the wet part (0 for a dry coil)
    double   WetOutsideHtc; // W/(m2 K); air-side coefficient of the wet surface: the dry one of the same evaluation
    double   Altitude; // m; site altitude
    double   VolumeFlowCfm; // ft3/min; air volume flow
    double   OutletWetBulb; // degC; leaving wet bulb
    double   OutletRelHum; // fraction; leaving relative humidity
    double   QFactor; // kBtu/(h ft2 degF); capacity per face area and degree of log-mean difference (single-phase fluids, final evaluation), else 0
    double   EvapAirHtc; // W/(m2 K); apparent air-side coefficient returned by the evaporator model; 100 before the first evaluation
    double   Tolerance; // K; convergence tolerance of the rating iteration (0.001 in a rating run; the design accuracy in a design search)
    double   DesignRun; // Double flag; 1.0 during a design search, 0.0 in a rating run
    double   BypassFactor; // fraction; bypass factor (cooling only)
    double   ApparatusDewPoint; // degC; apparatus dew point; -100 marks that none was found
    double   FirstWetPass; // Double flag; 1.0 until the first evaluation that finds a wet surface while cooling
    int32_t  FinalPass; // Integer; 0 during the iteration, 1 for the final evaluation
};

struct TCoilRec {
    double   CoilHeight; // m; finned height = TubesInFace × TransPitch
    double   TubeLength; // m; finned length of one tube (coil length)
    double   TubeOD; // m; tube outer diameter after expansion
    double   CollarDia; // m; fin collar diameter = TubeOD + 2 FinThk
    double   LongPitch; // m; longitudinal tube pitch (set to TransPitch for a single row)
    double   TransPitch; // m; transverse tube pitch
    double   WaveLength; // m; wave length of a wavy fin
    double   WaveHeight; // m; wave height of a wavy fin
    double   FinsPerMetre; // 1/m; FinsPerInch / 0.0254
    double   TubeThk; // m; tube wall thickness
    double   FinSpacing; // m; clear space between fins
    double   CoilDepth; // m; Rows × LongPitch
    double   FinArea; // m2; flat fin area, both faces
    double   TubesInFace; // Double; tubes in the face (per row)
    double   OutsideArea; // m2; total air-side area = FinSurfaceArea + PrimeArea
    double   Rows; // Double; tube rows
    double   FinToInsideRatio; // ratio; FinSurfaceArea / TubeInsideArea
    double   Circuits; // Double; TubesInFace / FaceTubesPerCircuit
    double   TubeID; // m; TubeOD − 2 TubeThk
    double   FinSurfaceArea; // m2; fin area including the wave enlargement
    double   PrimeArea; // m2; exposed tube area between the fins
    double   FinType; // Double, code 1..7; fin type code (list below)
    double   Arrangement; // Double; 1 staggered, 2 inline
    double   FinThk; // m; fin thickness
    double   TubeK; // W/(m K); tube-wall conductivity from TubeMaterialK
    double   FinK; // W/(m K); fin conductivity from FinMaterialK
    double   InsideArea; // m2; inside tube area, π × TubeID × Rows × TubesInFace × TubeLength (π to 11 digits)
    double   HalfTransPitch; // m; TransPitch / 2
    double   HalfLongPitch; // m; LongPitch / 2
    double   FinPitch; // m; FinSpacing + FinThk
    double   MinFlowArea; // m2; free-flow area in the narrowest section
    double   LouverHeight; // m; louver height (louver fins)
    double   LouverPitch; // m; louver pitch
    double   FaceArea; // m2; CoilHeight × TubeLength
    double   FaceAreaFt2; // ft2; FaceArea / 0.304812²
    double   Sigma; // ratio; free-flow to face area ratio
    double   EvapSuperheatLength; // m; evaporator: tube length of the superheat zone (per circuit during the iteration; for the whole coil after the rating)
    double   SubcoolLength; // m; condenser: subcooling-zone tube length (scaled the same way)
    double   SlitNo; // count; slits per row of a slit fin
    double   SlitHeight; // m; slit height
    double   SlitWidth; // m; slit width
    double   SlitLength; // m; slit length
    double   SuperheatLength; // m; condenser: desuperheating-zone tube length (scaled the same way)
    double   TwoPhaseLength; // m; condenser: condensing-zone tube length (scaled the same way)
    double   EvapTwoPhaseLength; // m; evaporator: two-phase tube length (scaled the same way)
    double   RemainingLength; // m; tube length left after the desuperheating zone
    double   HydraulicDia; // m; air-side hydraulic diameter
    double   FaceTubesPerCircuit; // Double; tubes in face fed by one circuit (CircuitRatios, or tubes in face / user circuit count)
    double   FinsPerInch; // 1/in; fin density
    double   LouverAngle; // degrees; convex-louver angle
    double   CircuitLength; // m; condensing fluids: TubesPerCircuit × TubeLength
    double   MicrofinNo; // count; number of microfins
    double   MicrofinHeight; // m; microfin height
    double   MicrofinTwistAngle; // rad; helix angle of the microfins
    double   MicrofinAngle; // rad; apex angle of a microfin
    double   MicrofinTipWidth; // m; flat tip width of a microfin
    double   MicrofinPitch; // m; π TubeID / MicrofinNo
    double   MicrofinGrooveWidth; // m; groove width between microfins
    double   MicrofinMetalArea; // m2; metal cross-section of one microfin pitch
    double   MicrofinWettedPerimeter; // m; wetted perimeter of one microfin pitch
    double   MicrofinFlowArea; // m2; flow area of one microfin tube
    double   InsideHydraulicDia; // m; tube-side hydraulic diameter
    double   InnerPerimeter; // m; developed inner perimeter of a microfin tube (MicrofinPerimeter)
    double   InletHeaderDia; // m; inlet header diameter
    double   OutletHeaderDia; // m; outlet header diameter
    double   FlowArea; // m2; tube-side flow area of all circuits
    double   InletHeaderMax; // m; rating run: computed inlet header size × 1.5
    double   OutletHeaderMax; // m; rating run: computed outlet header size × 1.5
    double   InletHeaderMin; // m; rating run: computed inlet header size / 1.5
    double   OutletHeaderMin; // m; rating run: computed outlet header size / 1.5
    double   InletHeaderCalc; // m; rating run: computed inlet header size
    double   OutletHeaderCalc; // m; rating run: computed outlet header size
    double   TubeInsideArea; // m2; 3.1416 × TubeID × TubeLength × Rows × TubesInFace (π taken as 3.1416)
    double   TotalTubeLength; // m; TubeLength × Rows × TubesInFace
    uint16_t FinMaterial; // Word 1..5; position in FinMaterialNames
    uint16_t TubeMaterial; // Word 1..7; position in TubeMaterialNames
    int32_t  InsideTech; // Integer; tube inside surface: 0 smooth, 1 microfin
};
// The calculation records: one instance each per thread (a design search rates on several).
extern thread_local TFluidRec FluidRec;
extern thread_local TAirRec AirRec;
extern thread_local TCoilRec CoilRec;

// Status of the last calculation: 123456 means no error; the engine writes
// -3 (refrigerant flow too high) and -4 (too low). Callers reset it before a rating.
constexpr int32_t NoError = 123456;
extern thread_local int32_t ErrorCode;

// The refrigerant-side limits behind ErrorCode -3 and -4 (the run's warnings
// 103 and 104 quote them): the mass flux the tube-side model covers, kg/(m2 s);
// the highest quality a condenser may leave at and the largest share of its
// circuit the subcooled liquid may take; the lowest quality an evaporator may
// leave at, and how warm its vapour may leave: at most MaxEvaporatorSuperheat K
// above saturation and no nearer the entering air than MinShareToEnteringAir of
// the way from saturation.
constexpr double MinRefMassFlux = 30;
constexpr double MaxRefMassFlux = 600;
constexpr double MaxCondenserOutletQuality = 0.2;
constexpr double SubcooledShareDivisor = 3; // at most a third of the circuit
constexpr double MinEvaporatorOutletQuality = 0.9;
constexpr double MaxEvaporatorSuperheat = 20;
constexpr double MinShareToEnteringAir = 0.25;
// Tube-side kind chosen in the window: 0 water, 1 steam, 2 refrigerant.
extern thread_local uint8_t FluidKind;
// 0 cooling, 1 heating.
extern thread_local uint8_t HeatingMode;
// The last coil rated has whole circuits.
extern thread_local bool CaseIsReal;
// Number of live range warnings the main window's inputs raised at their last check.
extern int32_t WarningCount;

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

// ---------------------------------------------------------------------------
// Design of a new coil: what the search tries and what it must reach, and the
// cases it accepts.

// The lists and targets of a design search (filled by the main window from its
// design pages). Element 0 of each list holds its count, elements 1..count the values.
struct TDesignCriteria {
    std::array<int32_t, 11> FinTypes{};           // fin type codes
    std::array<int32_t, 11> Rows{};               // row counts
    std::array<double, 11> FinsPerInch{};         // 1/in
    std::array<double, 11> FaceTubesPerCircuit{}; // tubes in face fed by one circuit
    double TargetAirT = 0;   // degC, required leaving air dry bulb
    double TargetFluidT = 0; // degC, required leaving fluid temperature
    double TargetQ = 0;      // kW, required capacity
    double AllowAirPD = 0;   // Pa
    double AllowFluidPD = 0; // Pa
    double Accuracy = 0;     // K, convergence tolerance handed to the rating (0.1, 0.01 or 0.001)
    double TTolerance = 0;   // K, allowed deviation of a leaving temperature
    double QTolerance = 0;   // fraction, allowed relative deviation of the capacity
    uint8_t Criterion = 0;   // 0 leaving air temperature, 1 leaving fluid temperature, 2 capacity
};
extern TDesignCriteria DesignCriteria;

// One accepted design case.
struct TDesignCase {
    int32_t FinType = 0;              // fin type code
    int32_t Rows = 0;
    double FinsPerMetre = 0;          // 1/m
    double FaceTubesPerCircuit = 0;
    double Capacity = 0;              // kW
    double AirPressureDrop = 0;       // Pa
    double FluidPressureDrop = 0;     // Pa
    double OutletAirT = 0;            // degC
    double OutletFluidT = 0;          // degC
    double Area = 0;                  // m2, total outside surface
    double Volume = 0;                // m3, tube length x coil height x rows x longitudinal pitch
    double Error = 0;                 // |criterion error| (K, or a fraction of the capacity)
    double TubeLength = 0;            // m
    double InletHeaderDia = 0;        // m
    double OutletHeaderDia = 0;       // m
    double BypassFactor = 0;
    int32_t Mark = 0;                 // DesignCaseMark for a valid case, 0 for an empty slot
};
constexpr int32_t DesignCaseMark = 123456;
// Slots of the design-case buffer: more than the largest search (5 x 10 x 9 x 8 cases).
constexpr int DesignCaseSlots = 3601;
// The design-case buffer, DesignCaseSlots records, held by the main window for its life.
extern TDesignCase* DesignCases;
// Fin type code (1..7) to its position in the window's fin-type list; 0 for codes not in it.
extern const std::array<uint8_t, 8> FinTypeToIndex;
