#include "coilrate.h"

#include "condens.h"
#include "evapdp.h"
#include "finsurface.h"
#include "headercalc.h"
#include "prop.h"
#include "proprange.h"
#include "psycalc.h"
#include "q_calc.h"
#include "records.h"
#include "tubeside.h"

#include <cfenv>
#include <algorithm>
#include <cmath>
#include <iterator>

thread_local bool RatingConverged = false;
thread_local TEvaporatorDrop EvaporatorDrop = {};
thread_local TCondenserDrop CondenserDrop = {};

namespace {

constexpr double Pi = 3.141592653589793;
constexpr int MaxPasses = 20;
constexpr int EvaluationsPerPass = 7;

// Division by zero, an invalid operation or an overflow since the rating began.
constexpr int FaultFlags = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

void CheckFault()
{
    if (std::fetestexcept(FaultFlags))
        throw ECalcFault("floating-point fault during the rating");
}

bool IsBlend(const TFluidRec& f) { return f.FluidIndex == 5 || f.FluidIndex == 7; }

// Saturation temperature at pressure p: the dew temperature of a blend (the end
// of the glide at which an evaporator's vapour leaves), degC.
double EvaporatorSatTemp(const TFluidRec& f, double p) { return IsBlend(f) ? RefTdew(f, p) : RefTsat(f, p); }

// What the evaporator's pressure drop along a circuit leaves at its outlet.
TEvaporatorDrop JudgeEvaporatorDrop(const TFluidRec& fluid)
{
    TEvaporatorDrop r{};
    if (!(fluid.OutletPressure > 0)) {
        r.Overdrawn = true;
        return r;
    }
    const double tIn = EvaporatorSatTemp(fluid, fluid.InletPressure);
    const double tOut = EvaporatorSatTemp(fluid, fluid.OutletPressure);
    const double lo = SatTempRange(fluid.FluidIndex).Lo;
    if (tOut >= lo) {
        r.SatTempFall = tIn - tOut;
    } else {
        r.FallBeyondData = true;
        r.SatTempFall = tIn - lo;
    }
    return r;
}

// What the condensing coil's pressure drop leaves of its condensing temperature at
// the outlet, against the entering air. The outlet pressure lies within the
// property data here (the final evaluation notes it otherwise).
TCondenserDrop JudgeCondenserDrop(const TFluidRec& fluid, const TAirRec& air)
{
    TCondenserDrop r{};
    r.SatTempIn = fluid.DewTemp;
    r.SatTempOut = IsBlend(fluid) ? CondensingTdew(fluid, fluid.OutletPressure)
                                  : CondensingTsat(fluid, fluid.OutletPressure);
    r.SatTempFall = r.SatTempIn - r.SatTempOut;
    r.FallMatters = r.SatTempFall > 1 && r.SatTempFall > 0.05 * (r.SatTempIn - air.InletDryBulb);
    r.BelowAir = !(r.SatTempOut > air.InletDryBulb);
    return r;
}

// Throws EPropertyRange when a saturation temperature was noted outside its range.
void CheckSatRange(const TFluidRec& fluid)
{
    if (SatRangeExceeded) {
        const TSatRange r = SatTempRange(fluid.FluidIndex);
        throw EPropertyRange(fluid.FluidIndex, SatRangeTemp, r.Lo, r.Hi);
    }
}

// Whole tubes per circuit: the fractional part (toward zero) at most 0.01.
bool NearlyWhole(double q) { return q - std::trunc(q) <= 0.01; }

// Material conductivity from a 1-based list; 0 for an index outside it, which
// then shows as a fault of the rating rather than a read beyond the table.
template <size_t N>
double Conductivity(const std::array<double, N>& table, unsigned index)
{
    return index < N ? table[index] : 0.0;
}

// cp of water vapour in the moist-air enthalpy of the psychrometric routines,
// J/(kg K) (0.444 Btu/(lb F), ASHRAE Handbook of Fundamentals).
constexpr double VapourCp = 1859.2;

// The state one evaluation hands to the next. When the evaluations start to swing
// about their solution, the new state is taken only part of the way from the old
// (under-relaxation), which turns the swing into a settling approach.
class TIterationState {
public:
    void Save(const TFluidRec& f, const TAirRec& a, const TCoilRec& c)
    {
        int i = 0;
        for (double TFluidRec::*m : FluidFields)
            v_[i++] = f.*m;
        for (double TAirRec::*m : AirFields)
            v_[i++] = a.*m;
        for (double TCoilRec::*m : CoilFields)
            v_[i++] = c.*m;
    }
    // Moves the records from the saved state by omega times their change.
    void Relax(double omega, TFluidRec& f, TAirRec& a, TCoilRec& c) const
    {
        int i = 0;
        for (double TFluidRec::*m : FluidFields)
            f.*m = v_[i] + omega * (f.*m - v_[i]), ++i;
        for (double TAirRec::*m : AirFields)
            a.*m = v_[i] + omega * (a.*m - v_[i]), ++i;
        for (double TCoilRec::*m : CoilFields)
            c.*m = v_[i] + omega * (c.*m - v_[i]), ++i;
    }

private:
    static constexpr double TFluidRec::*FluidFields[] = {
        &TFluidRec::OutletTemp, &TFluidRec::SuperheatTemp, &TFluidRec::LoadFactor, &TFluidRec::OutletQuality,
        &TFluidRec::CondensingHtc, &TFluidRec::TwoPhaseDP, &TFluidRec::DesuperheatDP, &TFluidRec::SubcoolDP,
        &TFluidRec::InsideHtc, &TFluidRec::SubcoolOutTemp};
    static constexpr double TAirRec::*AirFields[] = {
        &TAirRec::OutletDryBulb, &TAirRec::OutletHumRatio, &TAirRec::TubeWallTemp, &TAirRec::SurfaceTemp,
        &TAirRec::WallTemp, &TAirRec::EvapAirHtc, &TAirRec::LatentLoad, &TAirRec::SensibleLoad,
        &TAirRec::TotalLoad, &TAirRec::CondensateFlow};
    static constexpr double TCoilRec::*CoilFields[] = {&TCoilRec::EvapSuperheatLength,
                                                        &TCoilRec::EvapTwoPhaseLength};
    double v_[std::size(FluidFields) + std::size(AirFields) + std::size(CoilFields)] = {};
};

// Under-relaxation: the factor halves each time the leaving air temperature turns
// back after the first pass, down to MinRelaxation, and doubles again after
// SteadyEvaluations evaluations that go one way (a slow approach is let speed up).
constexpr double MinRelaxation = 1.0 / 64;
constexpr int SteadyEvaluations = 12;

// Every field of the three records back to zero except the inputs of a rating, so
// that nothing an earlier rating left (a faulted one included) takes part in this
// one or shows among its results.
void ClearRatingResults(TFluidRec& fluid, TAirRec& air, TCoilRec& coil)
{
    const TFluidRec f = fluid;
    const TAirRec a = air;
    const TCoilRec c = coil;
    fluid = TFluidRec{};
    air = TAirRec{};
    coil = TCoilRec{};
    fluid.InletTemp = f.InletTemp;
    fluid.InletPressure = f.InletPressure;
    fluid.InletQuality = f.InletQuality;
    fluid.MassFlow = f.MassFlow;
    fluid.FluidIndex = f.FluidIndex;
    air.InletDryBulb = a.InletDryBulb;
    air.InletWetBulb = a.InletWetBulb;
    air.Altitude = a.Altitude;
    air.VolumeFlowCfm = a.VolumeFlowCfm;
    air.Tolerance = a.Tolerance;
    air.DesignRun = a.DesignRun;
    coil.TubeLength = c.TubeLength;
    coil.TubeOD = c.TubeOD;
    coil.LongPitch = c.LongPitch;
    coil.TransPitch = c.TransPitch;
    coil.WaveLength = c.WaveLength;
    coil.WaveHeight = c.WaveHeight;
    coil.TubeThk = c.TubeThk;
    coil.TubesInFace = c.TubesInFace;
    coil.Rows = c.Rows;
    coil.FinType = c.FinType;
    coil.Arrangement = c.Arrangement;
    coil.FinThk = c.FinThk;
    coil.LouverHeight = c.LouverHeight;
    coil.LouverPitch = c.LouverPitch;
    coil.SlitNo = c.SlitNo;
    coil.SlitHeight = c.SlitHeight;
    coil.SlitWidth = c.SlitWidth;
    coil.SlitLength = c.SlitLength;
    coil.FaceTubesPerCircuit = c.FaceTubesPerCircuit;
    coil.FinsPerInch = c.FinsPerInch;
    coil.LouverAngle = c.LouverAngle;
    coil.MicrofinNo = c.MicrofinNo;
    coil.MicrofinHeight = c.MicrofinHeight;
    coil.MicrofinTwistAngle = c.MicrofinTwistAngle;
    coil.MicrofinAngle = c.MicrofinAngle;
    coil.MicrofinTipWidth = c.MicrofinTipWidth;
    coil.InletHeaderDia = c.InletHeaderDia;
    coil.OutletHeaderDia = c.OutletHeaderDia;
    coil.FinMaterial = c.FinMaterial;
    coil.TubeMaterial = c.TubeMaterial;
    coil.InsideTech = c.InsideTech;
}

void UpdateCapacityRate(TFluidRec& fluid)
{
    if (fluid.FluidIndex == 1)
        fluid.CapacityRate = WaterCp(fluid.MeanTemp) * fluid.MassFlow;
    else
        fluid.CapacityRate = RefHfg(fluid, fluid.SatTemp) * (1 - fluid.InletQuality) * fluid.MassFlow * 1000;
}

} // namespace

int RateCoil()
{
    TFluidRec& fluid = FluidRec;
    TAirRec& air = AirRec;
    TCoilRec& coil = CoilRec;

    std::feclearexcept(FE_ALL_EXCEPT);
    RatingConverged = false;
    EvaporatorDrop = {};
    CondenserDrop = {};
    ClearSatRangeNote();

    // 1. Buildable circuiting.
    CaseIsReal = false;
    const double q1 = coil.TubesInFace / coil.FaceTubesPerCircuit;
    const double q2 = coil.Rows * coil.FaceTubesPerCircuit;
    CheckFault();
    if (!NearlyWhole(q1) || !NearlyWhole(q2))
        return 0;
    CaseIsReal = true;
    ClearRatingResults(fluid, air, coil);

    // 2. Conductivities.
    coil.TubeK = Conductivity(TubeMaterialK, coil.TubeMaterial);
    coil.FinK = Conductivity(FinMaterialK, coil.FinMaterial);

    // 3. Half pitches, collar, fin density.
    coil.HalfTransPitch = coil.TransPitch / 2;
    coil.HalfLongPitch = coil.LongPitch / 2;
    coil.CollarDia = 2 * coil.FinThk + coil.TubeOD;
    coil.FinsPerMetre = coil.FinsPerInch / 0.0254;

    // 4. Enlargement of a wavy fin surface.
    const int finType = static_cast<int>(coil.FinType);
    double waveFactor = 1;
    if (finType == 2 || finType == 3 || finType == 5)
        waveFactor = std::sqrt(coil.WaveLength * coil.WaveLength + coil.WaveHeight * coil.WaveHeight) / coil.WaveLength;

    // 5. A single row has no longitudinal pitch of its own: the air side takes the
    // transverse pitch (RowPitch), while the entered pitch, an input the rating
    // leaves as it is, gives the fin depth.

    // 6. Barometric pressure.
    air.Pressure = 101325 * std::pow(1 - 6.8753e-6 * air.Altitude / 0.3048, 5.2559);

    // 7. Tubes passed by one circuit.
    fluid.TubesPerCircuit = coil.Rows * coil.FaceTubesPerCircuit;

    // 8. Fin spacing.
    coil.FinSpacing = (1 - coil.FinsPerMetre * coil.FinThk) / coil.FinsPerMetre;
    coil.FinPitch = coil.FinSpacing + coil.FinThk;

    // 9. Face, face velocity and air mass flow (0.304812 m to the foot here): the
    // flow of dry air in the entering moist air.
    coil.CoilHeight = (coil.TubesInFace - 1) * coil.TransPitch + 2 * coil.HalfTransPitch;
    coil.FaceArea = coil.CoilHeight * coil.TubeLength;
    coil.FaceAreaFt2 = coil.FaceArea / (0.304812 * 0.304812);
    air.FaceVelocityFpm = air.VolumeFlowCfm / coil.FaceAreaFt2;
    air.VolumeFlow = 0.304812 * 0.304812 * 0.304812 * air.VolumeFlowCfm / 60;
    // The dry air's partial pressure is P / (1 + 1.6078 W) (Dalton, W = 0.62198 pv / pa).
    // The entering humidity ratio is taken once, here, and kept for step 11.
    const double inletHumRatio = HumRatioFromWetBulb(air.InletDryBulb, air.InletWetBulb);
    const double enteringW = std::fmax(inletHumRatio, 0.0);
    air.MassFlow = AirRho(air.InletDryBulb, air.Pressure) * air.VolumeFlow / (1 + 1.6078 * enteringW);

    // 10. Fluid state.
    if (fluid.FluidIndex > 2) {
        fluid.SatTemp = IsBlend(fluid) ? RefTbubble(fluid, fluid.InletPressure) : RefTsat(fluid, fluid.InletPressure);
    } else {
        fluid.SatTemp = fluid.InletTemp;
        fluid.TwoPhase = 0;
    }
    fluid.Direction = air.InletDryBulb > fluid.SatTemp ? -1 : 1;
    if (fluid.FluidIndex > 2) {
        fluid.TwoPhase = 1;
        // A heating process condenses, wherever the entering air lies: a blend
        // condensing over a glide that the air lies inside still heats it. A
        // cooling process evaporates when the air is warmer than the bubble point.
        if (HeatingMode == 0 && air.InletDryBulb > fluid.SatTemp) {
            // Evaporator.
            fluid.Direction = -1;
            fluid.InletTemp = fluid.SatTemp;
            fluid.Superheat = 5;
            fluid.SuperheatTemp = fluid.SatTemp + fluid.Superheat;
        } else {
            // Condensing refrigerant or steam.
            fluid.Direction = 1;
            fluid.SubcoolDP = 300;
            coil.CircuitLength = fluid.TubesPerCircuit * coil.TubeLength;
            fluid.DewTemp = IsBlend(fluid) ? RefTdew(fluid, fluid.InletPressure) : RefTsat(fluid, fluid.InletPressure);
        }
    }

    // The saturation temperature at the inlet must lie where the property fits hold.
    if (fluid.TwoPhase == 1) {
        HoldSatTemp(fluid.FluidIndex, fluid.SatTemp);
        if (fluid.Direction > 0)
            HoldSatTemp(fluid.FluidIndex, fluid.DewTemp);
        CheckSatRange(fluid);
    }

    // 11. Entering air.
    air.InletHumRatio = inletHumRatio;
    if (fluid.Direction < 0) {
        air.CondensateFlow = 0.001 * air.MassFlow;
        air.OutletHumRatio = 0.875 * air.InletHumRatio;
    } else {
        air.OutletHumRatio = air.InletHumRatio;
    }
    if (air.InletHumRatio < 0)
        air.InletHumRatio = 0;
    const double pv = air.InletHumRatio * air.Pressure / (0.622 + air.InletHumRatio);
    air.InletRelHum = RelHumFromWetBulb(air.InletDryBulb, air.InletWetBulb);
    air.InletDewPoint = pv > 0 ? DewPointFromHumRatio(air.InletHumRatio) : 0;

    // 12. Face velocity.
    air.FaceVelocity = air.VolumeFlow / (coil.TubeLength * coil.CoilHeight);

    // 13. Areas.
    const double tubes = coil.Rows * coil.TubesInFace;
    coil.Circuits = coil.TubesInFace / coil.FaceTubesPerCircuit;
    coil.CoilDepth = (coil.Rows - 1) * coil.LongPitch + 2 * coil.HalfLongPitch;
    coil.FinArea = 2 * coil.FinsPerMetre * coil.TubeLength
                 * (coil.CoilDepth * coil.CoilHeight - Pi * coil.TubeOD * coil.TubeOD * tubes / 4);
    coil.FinSurfaceArea = waveFactor * coil.FinArea;
    coil.PrimeArea = Pi * coil.TubeOD * coil.TubeLength * tubes * (1 - coil.FinsPerMetre * coil.FinThk);
    coil.OutsideArea = coil.FinSurfaceArea + coil.PrimeArea;
    coil.TubeID = coil.TubeOD - 2 * coil.TubeThk;
    coil.MinFlowArea = coil.TubeLength * coil.TubesInFace * (coil.TransPitch - coil.TubeOD)
                     * (1 - coil.FinThk / coil.FinPitch);
    air.MaxVelocity = air.VolumeFlow / coil.MinFlowArea;
    coil.TubeInsideArea = 3.1416 * coil.TubeID * coil.TubeLength * tubes;
    coil.HydraulicDia = 4 * coil.MinFlowArea * coil.Rows * RowPitch(coil) / coil.OutsideArea;
    coil.FinToInsideRatio = coil.FinSurfaceArea / coil.TubeInsideArea;

    // 14. Tube inside.
    if (coil.InsideTech == 1) {
        const double alpha = coil.MicrofinAngle;
        const double beta = coil.MicrofinTwistAngle;
        const double h = coil.MicrofinHeight;
        const double t = coil.MicrofinTipWidth;
        const double n = coil.MicrofinNo;
        const double p = Pi * coil.TubeID / n;
        coil.MicrofinPitch = p;
        coil.MicrofinGrooveWidth = p - t - 2 * h * std::tan(alpha / 2);
        const double g = coil.MicrofinGrooveWidth;
        coil.MicrofinMetalArea = (h + coil.TubeThk) * p - (g + p - t) * h / 2;
        coil.MicrofinWettedPerimeter = 2 * h / std::cos(alpha / 2) + g + t;
        coil.MicrofinFlowArea = Pi * coil.TubeOD * coil.TubeOD / 4 - n * coil.MicrofinMetalArea;
        coil.InnerPerimeter = MicrofinPerimeter(coil);
        coil.InsideHydraulicDia = 4 * coil.MicrofinFlowArea * std::cos(beta) / (n * coil.MicrofinWettedPerimeter);
        coil.FlowArea = coil.MicrofinFlowArea * coil.Circuits;
    } else {
        coil.FlowArea = Pi * coil.TubeID * coil.TubeID * coil.Circuits / 4;
        coil.InsideHydraulicDia = coil.TubeID;
    }

    // 15. Computed header sizes beside the user's (rating run only).
    if (air.DesignRun == 0) {
        const double userInlet = coil.InletHeaderDia;
        const double userOutlet = coil.OutletHeaderDia;
        HeaderSizing(fluid, air, coil);
        coil.InletHeaderCalc = coil.InletHeaderDia;
        coil.OutletHeaderCalc = coil.OutletHeaderDia;
        coil.InletHeaderMin = coil.InletHeaderDia / 1.5;
        coil.InletHeaderMax = coil.InletHeaderDia * 1.5;
        coil.OutletHeaderMin = coil.OutletHeaderDia / 1.5;
        coil.OutletHeaderMax = coil.OutletHeaderDia * 1.5;
        coil.InletHeaderDia = userInlet;
        coil.OutletHeaderDia = userOutlet;
    }

    // 16. Mass flux.
    fluid.MassFlux = fluid.MassFlow / coil.FlowArea;

    // 17. Starting state.
    air.OutsideHtc = 85;
    air.OutletDryBulb = air.InletDryBulb + 7.2 * fluid.Direction;
    air.MeanTemp = air.InletDryBulb + 3.6 * fluid.Direction;
    if (fluid.SatTemp * fluid.Direction < air.MeanTemp * fluid.Direction) {
        // The first guess crossed the fluid temperature.
        air.MeanTemp = air.InletDryBulb + (fluid.SatTemp - air.InletDryBulb) / 5;
        air.OutletDryBulb = air.MeanTemp + (fluid.SatTemp - air.InletDryBulb) / 6;
    }
    if (fluid.TwoPhase == 1) {
        fluid.OutletTemp = fluid.SatTemp;
        fluid.MeanTemp = fluid.SatTemp;
    } else {
        fluid.MeanTemp = fluid.InletTemp - 3.6 * fluid.Direction;
        fluid.OutletTemp = fluid.InletTemp - 7.2 * fluid.Direction;
    }
    UpdateCapacityRate(fluid);
    air.TotalLoad = (fluid.InletTemp - fluid.OutletTemp) * fluid.CapacityRate * fluid.Direction;
    air.SurfaceTemp = (3 * fluid.MeanTemp + air.MeanTemp) / 4;
    air.TubeWallTemp = fluid.MeanTemp - 0.01 * fluid.Direction;
    fluid.Pcrit = RefPcrit(fluid.FluidIndex);
    fluid.GWP = RefGWP(fluid.FluidIndex);
    fluid.ODP = RefODP(fluid.FluidIndex);
    fluid.Tcrit = RefTcrit(fluid.FluidIndex);
    fluid.MolarMass = RefMolarMass(fluid.FluidIndex);
    air.WallTemp = 0;
    air.ColburnJ = 0.01;
    fluid.InsideHtc = 3000;
    air.FinEfficiency = 0.75;
    air.WetOutsideHtc = 100;
    air.EvapAirHtc = 100;
    air.CondensateLoading = 0.001;
    air.WaterFilmThk = 0.000127;
    fluid.TwoPhaseDP = 2000;
    fluid.DesuperheatDP = 1000;
    air.LatentLoad = 0;
    coil.EvapSuperheatLength = 0;
    // The evaporator damps its two-phase length against the previous evaluation's;
    // a length left by an earlier rating (already for the whole coil) must not take part.
    coil.EvapTwoPhaseLength = 0;
    fluid.LoadFactor = 1;
    air.FirstWetPass = 1;
    ResetCondenserState();

    // 18. Mass-flux limits.
    if (FluidKind == 1) {
        const double P = fluid.InletPressure;
        const double gmax = 2.4591e-16 * P * P * P - 3.9579e-10 * P * P + 0.00047 * P - 19 - 5.66e-23 * P * P * P * P;
        if (fluid.MassFlux > gmax) {
            CheckFault();
            return -1;
        }
    } else if (FluidKind == 2) {
        if (fluid.MassFlux > MaxRefMassFlux) {
            CheckFault();
            ErrorCode = -3;
            return -3;
        }
        if (fluid.MassFlux < MinRefMassFlux) {
            CheckFault();
            ErrorCode = -4;
            return -4;
        }
    }
    CheckFault();

    // 19. Seeds of the condenser's pressure drops. An evaporator's drops are
    // found from its first evaluation on: it starts at its inlet pressure.
    fluid.TwoPhaseDP = 2000;
    fluid.DesuperheatDP = 1000;
    if (fluid.TwoPhase == 1 && fluid.Direction == -1)
        fluid.TwoPhaseDP = 0;
    fluid.IterationNo = 0;

    // An evaporator's boiling coefficient for the first evaluation: from the
    // entering state, the whole circuit evaporating all its liquid. Each evaluation
    // then leaves the one for the next (CoilHeatTransfer).
    if (fluid.TwoPhase == 1 && fluid.Direction == -1) {
        fluid.InsideHtc = EvaporatingHtc(fluid, coil, EvaporatingGlideAt(fluid, fluid.InletPressure), 1.0,
                                         fluid.TubesPerCircuit * coil.TubeLength);
        CheckFault();
    }

    // 20. Passes until the leaving air and fluid temperatures settle.
    const int32_t errorCodeBefore = ErrorCode;
    bool converged = false;
    TIterationState before;
    double relaxation = 1;
    int steadyRun = 0;     // evaluations since the leaving air last turned back
    double lastChange = 0; // signed change of the leaving air temperature in the last evaluation
    const bool condensing = fluid.TwoPhase == 1 && fluid.Direction == 1;
    double previousLoad = air.TotalLoad;
    for (int pass = 1; pass <= MaxPasses && !converged; ++pass) {
        fluid.IterationNo = pass;
        for (int k = 1; k <= EvaluationsPerPass; ++k) {
            const double previousAir = air.OutletDryBulb;
            const double previousFluid = fluid.OutletTemp;
            if (fluid.TwoPhase == 0)
                fluid.MeanTemp = (fluid.InletTemp + fluid.OutletTemp) / 2;
            air.MeanTemp = (air.OutletDryBulb + air.InletDryBulb) / 2;
            fluid.Velocity = fluid.MassFlux / WaterRho(fluid.MeanTemp);
            fluid.VelocityFps = fluid.Velocity / 0.304812;
            UpdateCapacityRate(fluid);
            // Humid specific heat per kg of dry air: dry air and its vapour.
            air.MoistCp = AirCp(air.MeanTemp) + VapourCp * air.InletHumRatio;
            const double rho = AirRho(air.MeanTemp, air.Pressure);
            const double cp = AirCp(air.MeanTemp);
            air.Diffusivity = AirK(air.MeanTemp) / (rho * cp);
            air.KinViscosity = AirMu(air.MeanTemp) / rho;
            air.Prandtl = air.KinViscosity / air.Diffusivity;
            air.FinalPass = 0;
            before.Save(fluid, air, coil);
            CoilHeatTransfer(fluid, air, coil);
            CheckFault();
            const double change = air.OutletDryBulb - previousAir;
            const double dF = std::fabs(previousFluid - fluid.OutletTemp);
            const double dA = std::fabs(change);
            // A condensing fluid leaving two-phase leaves at its saturation
            // temperature whatever it gave up: its load must settle as well (as
            // the change of the leaving air it makes). So must a water coil's: its
            // water leaves at the temperature of the load the evaluation before
            // found, and the first evaluation finds its water where the starting
            // load put it (a coil whose air happened to leave near the starting
            // guess stopped there, its water off its own total by up to half).
            const bool loadSettles = condensing || fluid.TwoPhase == 0;
            const double dQ =
                loadSettles ? std::fabs(air.TotalLoad - previousLoad) / (air.MoistCp * air.MassFlow) : 0.0;
            previousLoad = air.TotalLoad;
            if (dF < air.Tolerance && dA < air.Tolerance && dQ < air.Tolerance) {
                converged = true;
                break;
            }
            if (pass > 1 && change * lastChange < 0) {
                relaxation = std::max(relaxation / 2, MinRelaxation);
                steadyRun = 0;
            } else if (relaxation < 1 && ++steadyRun >= SteadyEvaluations) {
                // The swing has died out.
                relaxation = std::min(relaxation * 2, 1.0);
                steadyRun = 0;
            }
            lastChange = change;
            if (relaxation < 1)
                before.Relax(relaxation, fluid, air, coil);
        }
    }
    // The refrigerant-flow flags of the zone models are judged on the state the
    // rating ends in: a flag raised on the way there does not stand.
    ErrorCode = errorCodeBefore;
    RatingConverged = converged;
    ClearSatRangeNote();
    air.FinalPass = 1;
    CoilHeatTransfer(fluid, air, coil);
    CheckSatRange(fluid);
    CheckFault();

    // Water: the pressure drop along a circuit.
    if (fluid.FluidIndex == 1)
        fluid.PressureDrop = WaterPressureDrop(fluid, coil);

    // Refrigerant pressure drop of an evaporator, along one circuit: the final
    // evaluation's, at whose outlet pressure the refrigerant leaves.
    // A drop that takes the whole inlet pressure leaves no outlet state to judge
    // the refrigerant flow by: the rating stands on nothing, and says only that.
    if (fluid.TwoPhase == 1 && fluid.Direction == -1) {
        EvaporatorDrop = JudgeEvaporatorDrop(fluid);
        if (EvaporatorDrop.Overdrawn)
            ErrorCode = errorCodeBefore;
        CheckFault();
    }

    // Condensing coil: its condensing temperature at the outlet pressure.
    if (fluid.TwoPhase == 1 && fluid.Direction == 1) {
        CondenserDrop = JudgeCondenserDrop(fluid, air);
        CheckSatRange(fluid);
        CheckFault();
    }

    // 21. Bypass factor of a cooling coil.
    if (HeatingMode == 0)
        air.BypassFactor = BypassFactor(air.InletDryBulb, air.InletHumRatio, air.OutletDryBulb, air.OutletHumRatio,
                                        air.OutletDryBulb, air.SensibleHeatRatio);

    // 22. Two-phase end state.
    if (fluid.TwoPhase == 1) {
        if (fluid.Direction == -1) {
            // The final evaluation left the refrigerant at the temperature of its
            // leaving state: superheated from its dew point, or at its quality on the glide.
            fluid.SatTemp = (fluid.SatTemp + fluid.InletTemp) / 2;
        } else {
            if (fluid.InletTemp < fluid.DewTemp)
                fluid.InletTemp = fluid.DewTemp;
            fluid.SatTemp = (fluid.DewTemp + fluid.CondEndTemp) / 2;
        }
    }

    // 23. No target bypass factor is supplied, so the leaving air is not corrected to one.

    // 24. Zone lengths of the whole coil.
    coil.EvapSuperheatLength *= coil.Circuits;
    coil.EvapTwoPhaseLength *= coil.Circuits;
    coil.TwoPhaseLength *= coil.Circuits;
    coil.SuperheatLength *= coil.Circuits;
    coil.SubcoolLength *= coil.Circuits;
    coil.TotalTubeLength = coil.TubeLength * tubes;
    CheckFault();
    return 0;
}
