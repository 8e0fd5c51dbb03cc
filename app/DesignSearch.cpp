#include "DesignSearch.h"

#include "coilrate.h"
#include "finsurface.h"
#include "prop.h"
#include "psycalc.h"

#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

int FoundCount = 0;
double ErrLow = 0;
double ErrHigh = 0;
long DesignRatingsMade = 0;

TCalcState TCalcState::Capture()
{
    TCalcState state;
    state.Fluid = FluidRec;
    state.Air = AirRec;
    state.Coil = CoilRec;
    state.FluidKind = ::FluidKind;
    state.HeatingMode = ::HeatingMode;
    return state;
}

void TCalcState::Restore() const
{
    FluidRec = Fluid;
    AirRec = Air;
    CoilRec = Coil;
    ::FluidKind = FluidKind;
    ::HeatingMode = HeatingMode;
    SetAltitude(AirRec.Altitude);
}

void StoreCase(TDesignCase& out, double error)
{
    out.FinType = static_cast<int32_t>(CoilRec.FinType);
    out.Rows = static_cast<int32_t>(CoilRec.Rows);
    out.FinsPerMetre = CoilRec.FinsPerInch / 0.0254;
    out.FaceTubesPerCircuit = CoilRec.FaceTubesPerCircuit;
    out.Capacity = AirRec.TotalLoad / 1000;
    out.AirPressureDrop = AirRec.PressureDrop;
    out.FluidPressureDrop = FluidRec.PressureDrop;
    out.OutletAirT = AirRec.OutletDryBulb;
    out.OutletFluidT = FluidRec.OutletTemp;
    out.Area = CoilRec.OutsideArea;
    out.Volume = CoilRec.TubeLength * CoilRec.CoilHeight * CoilRec.Rows * RowPitch(CoilRec);
    out.Error = std::fabs(error);
    out.TubeLength = CoilRec.TubeLength;
    out.InletHeaderDia = CoilRec.InletHeaderDia;
    out.OutletHeaderDia = CoilRec.OutletHeaderDia;
    out.BypassFactor = AirRec.BypassFactor;
    out.Mark = DesignCaseMark;
}

namespace {

// ft2 in m2.
constexpr double SquareFeet = 0.09290304;
// ft3/min of air in kg/s.
constexpr double CfmToKgPerS = 0.00055696;
// Narrowest length bracket of the bisection, m.
constexpr double MinBracket = 0.001;

struct TCaseSpec {
    int FinType;
    double FinsPerInch;
    double FaceTubesPerCircuit;
    int Rows;
};

// What one case did, to be taken over in the order of the sequential search.
struct TCaseOutcome {
    bool Abort = false;       // the copy of the inputs failed: the search ends here
    bool Whole = false;       // passed the whole-tubes test (and was searched)
    bool Fault = false;       // a rating raised a floating-point fault
    bool Accepted = false;
    bool CaseIsReal = false;  // the flag as the case left it
    bool ErrLowSet = false, ErrHighSet = false;
    double ErrLow = 0, ErrHigh = 0;
    TDesignCase Record;
};

struct TBounds {
    double Lmin, Lmax; // m
};

// The criterion error of a snapshot and the tolerance that goes with it.
double CriterionError(const TDesignCriteria& c, const TDesignCase& s)
{
    switch (c.Criterion) {
    case 0:
        return s.OutletAirT - c.TargetAirT;
    case 1:
        return s.OutletFluidT - c.TargetFluidT;
    default:
        return (s.Capacity - c.TargetQ) / c.TargetQ;
    }
}

double Tolerance(const TDesignCriteria& c)
{
    return c.Criterion == 2 ? c.QTolerance : c.TTolerance;
}

// One case on the calling thread's records: copy of the inputs, whole-tubes
// test, bisection on the coil length, acceptance.
TCaseOutcome SearchCase(const TDesignRun& run, const TCaseSpec& spec, const TBounds& bounds,
                        const TDesignHooks& hooks, std::atomic<long>& ratings)
{
    const TDesignCriteria& c = run.Criteria;
    TCaseOutcome out;

    // The inputs from cleared records, so that nothing of an earlier case (the
    // wet-surface friction factor, which a rating only raises) reaches this one.
    ErrorCode = NoError;
    hooks.CopyInputs(spec.FinType).Restore();
    AirRec.Tolerance = c.Accuracy;
    AirRec.DesignRun = 1.0;
    ErrorCode = NoError;
    CoilRec.FinsPerInch = spec.FinsPerInch;
    CoilRec.FaceTubesPerCircuit = spec.FaceTubesPerCircuit;
    CoilRec.Rows = spec.Rows;

    // Whole tubes per circuit: only the fraction above the integer part counts.
    const double q = CoilRec.TubesInFace * spec.Rows / spec.FaceTubesPerCircuit;
    if (q - std::trunc(q) > 0.01)
        return out;
    out.Whole = true;

    CaseIsReal = true;
    // Every rating of the case starts from the case's inputs: a rating then
    // depends on its coil length alone, and a length rated before need not be
    // rated again (both ends of the bracket come back on every pass).
    const TFluidRec fluid = FluidRec;
    const TAirRec air = AirRec;
    const TCoilRec coil = CoilRec;
    struct TRated {
        double Length;
        TDesignCase Snapshot;
    };
    TRated rated[64];
    int ratedCount = 0;
    auto rate = [&](double length, TDesignCase& snapshot, bool reuse) {
        if (reuse && run.Reuse)
            for (int i = 0; i < ratedCount; ++i)
                if (rated[i].Length == length) {
                    snapshot = rated[i].Snapshot;
                    return 0;
                }
        FluidRec = fluid;
        AirRec = air;
        CoilRec = coil;
        CoilRec.TubeLength = length;
        const int result = RateCoil();
        ++ratings;
        StoreCase(snapshot, 0);
        if (run.Reuse && ratedCount < 64)
            rated[ratedCount++] = {length, snapshot};
        return result;
    };

    double lo = bounds.Lmin;
    double hi = bounds.Lmax;
    double midError = 0;
    double tolerance = Tolerance(c);
    bool bracketed = false;
    int midResult = 0;
    do {
        try {
            TDesignCase a, b, m;
            rate(lo, a, true);
            rate(hi, b, true);

            out.ErrLow = CriterionError(c, a);
            out.ErrLowSet = true;
            out.ErrHigh = CriterionError(c, b);
            out.ErrHighSet = true;
            tolerance = Tolerance(c);

            bracketed = out.ErrLow * out.ErrHigh <= 0;
            midResult = 0;
            if (bracketed) {
                ErrorCode = NoError;
                const double mid = (lo + hi) / 2;
                // Always rated: acceptance reads the records of this rating.
                midResult = rate(mid, m, false);
                midError = CriterionError(c, m);
                if (out.ErrLow * midError > 0)
                    lo = mid;
                else
                    hi = mid;
            }
        } catch (...) {
            // The records hold a failed rating: the case is not judged.
            out.Fault = true;
            break;
        }
    } while (bracketed && std::fabs(lo - hi) >= MinBracket && std::fabs(midError) > tolerance);

    out.CaseIsReal = CaseIsReal;
    // A coil the rating refused (not whole circuits) was never rated: its
    // records hold the inputs alone, whatever its error says.
    out.Accepted = !out.Fault && CaseIsReal && bracketed && AirRec.PressureDrop <= c.AllowAirPD
                && FluidRec.PressureDrop <= c.AllowFluidPD && midResult == 0 && AirRec.ApparatusDewPoint > -100
                && ErrorCode == NoError && !EvaporatorDrop.Overdrawn && !CondenserDrop.BelowAir;
    if (out.Accepted)
        StoreCase(out.Record, midError);
    return out;
}

// A case whose copy of the inputs fails ends the search without a message of its own.
TCaseOutcome SearchCaseGuarded(const TDesignRun& run, const TCaseSpec& spec, const TBounds& bounds,
                               const TDesignHooks& hooks, std::atomic<long>& ratings)
{
    try {
        return SearchCase(run, spec, bounds, hooks, ratings);
    } catch (...) {
        TCaseOutcome out;
        out.Abort = true;
        return out;
    }
}

// The capacity the fluid can plausibly deliver, for the two questions. Steam and
// refrigerants only.
void EstimateCapacity(TDesignRun& run)
{
    const TDesignCriteria& c = run.Criteria;
    const TFluidRec& f = FluidRec;
    const bool blend = f.FluidIndex == 5 || f.FluidIndex == 7;
    const double P = f.InletPressure;
    const double x = f.InletQuality;
    const double m = f.MassFlow;

    if (c.Criterion != 0)
        run.SpecQ = c.TargetQ;
    else
        run.SpecQ = std::fabs(c.TargetAirT - AirRec.InletDryBulb) * CfmToKgPerS * AirRec.VolumeFlowCfm
                  * AirCp(AirRec.InletDryBulb) / 1000;

    if (HeatingMode == 0) {
        run.FluidT = blend ? RefTbubble(f, P) : RefTsat(f, P);
        const double hfg = RefHfg(f, run.FluidT);
        run.MaxQ = (hfg * (1 - x) + RefSuperheatDh(f, run.FluidT, 20)) * m;
        run.MinQ = hfg * (1 - x - 0.1) * m;
    } else {
        run.FluidT = blend ? RefTdew(f, P) : RefTsat(f, P);
        const double hfg = RefHfg(f, run.FluidT);
        const double superheat = RefSuperheatDh(f, run.FluidT, f.InletTemp - run.FluidT);
        const double subcooling = FluidKind == 1 ? 50 : 20;
        run.MaxQ = (hfg + superheat + RefSubcoolDh(f, run.FluidT, subcooling)) * m;
        run.MinQ = (0.9 * hfg + superheat) * m;
    }
}

// Takes over the cases in order, from the caller's thread or from workers.
class TCaseQueue {
public:
    TCaseQueue(TDesignRun& run, const std::vector<TCaseSpec>& cases, const TBounds& bounds,
               const TDesignHooks& hooks)
        : FRun(run), FCases(cases), FBounds(bounds), FHooks(hooks), FOutcomes(cases.size()),
          FDone(cases.size(), 0)
    {
    }

    void Run()
    {
        std::vector<std::thread> workers;
        for (int i = 0; i < FRun.Workers; ++i)
            workers.emplace_back([this] { Work(); });

        bool real = false; // CaseIsReal as the search leaves it
        for (std::size_t k = 0; k < FCases.size(); ++k) {
            if (Terminated())
                break;
            TCaseOutcome outcome;
            if (workers.empty()) {
                outcome = SearchCaseGuarded(FRun, FCases[k], FBounds, FHooks, FRun.Ratings);
            } else {
                std::unique_lock<std::mutex> lock(FMutex);
                // A cancelled search leaves cases no worker has taken up.
                FChanged.wait(lock, [&] { return FDone[k] || (Terminated() && FNext <= k); });
                if (!FDone[k])
                    break;
                outcome = FOutcomes[k];
            }
            if (outcome.Abort)
                break;
            if (!outcome.Whole)
                continue;
            real = outcome.CaseIsReal;
            if (outcome.ErrLowSet)
                ErrLow = outcome.ErrLow;
            if (outcome.ErrHighSet)
                ErrHigh = outcome.ErrHigh;
            if (outcome.Fault) {
                FRun.Terminated->store(true);
                FHooks.Ask(akDesignError);
            }
            if (outcome.Accepted)
                DesignCases[FoundCount++] = outcome.Record;
            FHooks.Progress();
        }

        {
            std::lock_guard<std::mutex> lock(FMutex);
            FStop = true;
        }
        for (std::thread& worker : workers)
            worker.join();
        FRun.CaseIsReal = FRun.CaseIsReal || real || FoundCount > 0;
    }

private:
    bool Terminated() const { return FRun.Terminated->load(); }

    void Work()
    {
        for (;;) {
            std::size_t k;
            {
                std::lock_guard<std::mutex> lock(FMutex);
                if (FStop || Terminated() || FNext >= FCases.size())
                    return;
                k = FNext++;
            }
            TCaseOutcome outcome = SearchCaseGuarded(FRun, FCases[k], FBounds, FHooks, FRun.Ratings);
            {
                std::lock_guard<std::mutex> lock(FMutex);
                FOutcomes[k] = outcome;
                FDone[k] = 1;
            }
            FChanged.notify_all();
        }
    }

    TDesignRun& FRun;
    const std::vector<TCaseSpec>& FCases;
    const TBounds FBounds;
    const TDesignHooks& FHooks;
    std::vector<TCaseOutcome> FOutcomes;
    std::vector<char> FDone;
    std::size_t FNext = 0;
    bool FStop = false;
    std::mutex FMutex;
    std::condition_variable FChanged;
};

} // namespace

void RunDesignSearch(TDesignRun& run, const TDesignHooks& hooks)
{
    const TDesignCriteria& c = run.Criteria;
    if (!DesignCases)
        return;
    run.Start.Restore();

    // 1-2. Length bounds: the largest face velocity (800 ft/min cooling, 1500
    // heating) gives the short end, 200 ft/min the long end.
    run.CaseIsReal = false;
    const double maxFace = HeatingMode == 0 ? 800 : 1500;
    const double minFace = 200;
    const double height = CoilRec.TubesInFace * CoilRec.TransPitch;
    const TBounds bounds{SquareFeet * AirRec.VolumeFlowCfm / (height * maxFace),
                         SquareFeet * AirRec.VolumeFlowCfm / (height * minFace)};

    // 3.
    AirRec.Tolerance = c.Accuracy;
    FoundCount = 0;
    for (int i = 0; i < DesignCaseSlots; ++i)
        DesignCases[i].Mark = 0;

    // 4. Can the fluid deliver the capacity asked for? Steam and refrigerants only.
    if (FluidKind == 1 || FluidKind == 2) {
        EstimateCapacity(run);
        int kind = 0;
        if (run.SpecQ < run.MinQ)
            kind = akCapacityLow;
        else if (run.MaxQ < run.SpecQ)
            kind = akCapacityHigh;
        if (kind != 0 && !hooks.Ask(kind)) {
            run.CaseIsReal = true;
            run.Terminated->store(true);
        }
    }

    // 5. The cases in the order of the four nested lists.
    std::vector<TCaseSpec> cases;
    for (int f = 1; f <= c.FinTypes[0]; ++f)
        for (int p = 1; p <= static_cast<int>(c.FinsPerInch[0]); ++p)
            for (int k = 1; k <= static_cast<int>(c.FaceTubesPerCircuit[0]); ++k)
                for (int r = 1; r <= c.Rows[0]; ++r)
                    cases.push_back({c.FinTypes[f], c.FinsPerInch[p], c.FaceTubesPerCircuit[k], c.Rows[r]});

    TCaseQueue queue(run, cases, bounds, hooks);
    queue.Run();
    DesignRatingsMade = run.Ratings.load();
}
