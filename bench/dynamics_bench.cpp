// Timings of the dynamics computations over a whole run of the default linkage, each beside
// the engine's own 1025-position Angle Steps run in the same binary, the yardstick their
// speed is judged by.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/support/bench_run.h"
#include "dynamics/core/balance.h"
#include "dynamics/core/force_solution.h"
#include "dynamics/core/fourier.h"
#include "engine/catalogue.h"
#include "engine/dynamics_records.h"
#include "foundation/records.h"

namespace {

using namespace korvamo;
using namespace korvamo::bench;

BENCHMARK(BM_AngleSteps1025)->Unit(benchmark::kMicrosecond);

void BM_DynamicsSolve1025(benchmark::State& state) {
    Loaded_Run();
    auto& M = MassProperties;
    for (auto _ : state) {
        Dynamics_Solve(0, M.LinkMass, M.LinkInertia, M.CGLocation, DynamicsResults.ForceTable,
                       DynamicsResults.TorqueTable);
        benchmark::DoNotOptimize(DynamicsResults.TorqueTable[0][1024]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1025);
}
BENCHMARK(BM_DynamicsSolve1025)->Unit(benchmark::kMicrosecond);

void BM_BalanceLinkage1025(benchmark::State& state) {
    Loaded_Run();
    Default_Counterweights();
    auto& B = BalanceData;
    for (auto _ : state) {
        Balance_Linkage(B.BalanceMass, B.BalanceRadius);
        benchmark::DoNotOptimize(DynamicsResults.ForceBalanced[0][7][1024]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1025);
}
BENCHMARK(BM_BalanceLinkage1025)->Unit(benchmark::kMicrosecond);

// The crank torque of the run, 1024 samples, every bin and harmonic of the spectrum.
void BM_FFTCalc1024(benchmark::State& state) {
    Loaded_Run();
    Decode_Variable("Torque 12", 1);
    for (auto _ : state) {
        FFT_Calc(1024);
        benchmark::DoNotOptimize(FourierData.FFTResult[2][511]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1024 * 1024);
}
BENCHMARK(BM_FFTCalc1024)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
