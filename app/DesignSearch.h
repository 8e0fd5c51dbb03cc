// The design search: for every combination of the checked fin types, fin
// pitches, circuitings and row counts, the coil length at which the chosen
// criterion (leaving air temperature, leaving fluid temperature or capacity) is
// met, found by bisection between the lengths that give the largest and the
// smallest allowed face velocity; the accepted cases go into DesignCases.
//
// Plain code over the calculation records of the calling thread. It reaches the
// window only through the hooks (copy of the inputs, progress, questions), which
// the design thread wires to blocking hand-offs to the GUI thread. The cases may
// be searched by several workers, each with its own engine state; they are
// taken over (stored, counted, reported) strictly in the order of the
// sequential search, so the outcome does not depend on the number of workers.
#pragma once

#include "records.h"

#include <atomic>
#include <cstdint>
#include <functional>

// Cases accepted by the current run (reset when a run starts).
extern int FoundCount;
// Criterion error at the short and at the long end of the bracket of the last
// case searched; they keep their values after the run.
extern double ErrLow;
extern double ErrHigh;
// Ratings made by the last run (for the benchmark).
extern long DesignRatingsMade;

// What the copy of the inputs leaves in the calculation records, with the two
// status globals the window sets: enough to rate on any thread.
struct TCalcState {
    TFluidRec Fluid{};
    TAirRec Air{};
    TCoilRec Coil{};
    uint8_t FluidKind = 0;
    uint8_t HeatingMode = 0;
    // The calling thread's records and status globals.
    static TCalcState Capture();
    // Into the calling thread's records, with the altitude of the psychrometric routines.
    void Restore() const;
};

// Questions of the search, as the design thread shows them.
enum TAskKind : int { akCapacityLow = 1, akCapacityHigh = 2, akDesignError = 3 };

struct TDesignHooks {
    // The window's inputs with the given fin type code, from cleared records
    // (runs on the GUI thread; called from any worker).
    std::function<TCalcState(int finType)> CopyInputs;
    // One case searched (in the order of the sequential search).
    std::function<void()> Progress;
    // A question; returns true for Yes. Kinds 1 and 2 hide the progress dialog
    // while they are open, show it again on Yes and close it on No; kind 3 (OK
    // only) closes it.
    std::function<bool(int kind)> Ask;
};

struct TDesignRun {
    TDesignCriteria Criteria;
    // The records as the run command filled them (length bounds, capacity estimate).
    TCalcState Start;
    // Workers searching cases beside the caller; 0 searches every case on the caller's thread.
    int Workers = 0;
    // A length already rated in the same case is not rated again (the outcome is
    // the same bit for bit: every rating starts from the case's inputs).
    bool Reuse = true;
    // Set by Cancel (or by the search itself after an answer No or a fault); tested before every case.
    std::atomic<bool>* Terminated = nullptr;
    // Capacity estimate of the plausibility questions, kW (filled by the search).
    double SpecQ = 0, FluidT = 0, MinQ = 0, MaxQ = 0;
    // CaseIsReal at the end of the run.
    bool CaseIsReal = false;
    // Ratings made (for the benchmark).
    std::atomic<long> Ratings{0};
};

// Fills a design case from the calling thread's calculation records; Error := |error|.
void StoreCase(TDesignCase& out, double error);

// The whole search: bounds, plausibility questions, the cases in the order of
// the four nested lists, acceptance, DesignCases, FoundCount, ErrLow, ErrHigh.
void RunDesignSearch(TDesignRun& run, const TDesignHooks& hooks);
