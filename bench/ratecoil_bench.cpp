// Speed of one rating of each of the four sample coils.
// Run: build/bench/ratecoil_bench   (scripts/bench.sh builds it in Release and runs it)
#include "coilrate.h"
#include "sample_coils.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Counts every global allocation made by the process; atomic, as the replaced operator new may be
// called from any thread.
std::atomic<long> Allocations{0};
}

void* operator new(std::size_t n)
{
    ++Allocations;
    // A request of zero bytes asks malloc for one, so a distinct pointer comes back.
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
// Both deletes free what the malloc above returned.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

template <void (*Fill)()>
void BM_RateCoil(benchmark::State& state)
{
    long allocations = 0;
    for (auto _ : state) {
        // Filling the sample coil's inputs stays outside the timed span.
        state.PauseTiming();
        Fill();
        state.ResumeTiming();
        // Only allocations made during RateCoil are added; those of Fill are left out.
        const long before = Allocations;
        benchmark::DoNotOptimize(RateCoil());
        allocations += Allocations - before;
    }
    // kAvgIterations divides the total by the iteration count, giving allocations per rating.
    state.counters["allocs/rating"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    // Taken from the last rating run only.
    state.counters["outer passes"] = FluidRec.IterationNo;
}

BENCHMARK_TEMPLATE(BM_RateCoil, samples::ChilledWater)->Name("RateCoil/ChilledWater4Row");
BENCHMARK_TEMPLATE(BM_RateCoil, samples::HotWater)->Name("RateCoil/HotWater");
BENCHMARK_TEMPLATE(BM_RateCoil, samples::R410aEvaporator)->Name("RateCoil/R410aEvaporator");
BENCHMARK_TEMPLATE(BM_RateCoil, samples::R22Condenser)->Name("RateCoil/R22Condenser");

} // namespace

BENCHMARK_MAIN();
