// Timings of whole calculation runs of the default linkage: 1025 positions in Angle Steps
// (0 to 360 degrees by 360/1024, centrodes included) and in Time Steps.
#include <benchmark/benchmark.h>

#include "engine/calc_modes.h"
#include "engine/examples.h"
#include "engine/kinematics.h"
#include "foundation/records.h"

namespace {

using namespace korvamo;

void Default_Linkage() {
    UnitSettings.UnitCount = 18;
    Example_Grashof();
    RunSettings.AngleRef = "abs";
    RunSettings.StartTheta = 0;
    RunSettings.DeltaTheta = static_cast<Single>(360.0 / 1024 * kDegToRad);
    RunSettings.StepCount = 1024;
    RunSettings.StartTime = 0;
    RunSettings.DeltaTime = 0.005f;
    RunSettings.Omega2 = 10;
    RunSettings.Alpha2 = -5;
}

void BM_AngleSteps1025(benchmark::State& state) {
    Default_Linkage();
    for (auto _ : state) {
        int16_t status = 0;
        Calc_Linkage(3, status);
        benchmark::DoNotOptimize(KinematicTables.LinkAngle[1][1024]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1025);
}
BENCHMARK(BM_AngleSteps1025)->Unit(benchmark::kMicrosecond);

void BM_TimeSteps1025(benchmark::State& state) {
    Default_Linkage();
    for (auto _ : state) {
        RunSettings.Alpha2 = -5;
        int16_t status = 0;
        Calc_Linkage(2, status);
        benchmark::DoNotOptimize(KinematicTables.LinkAngle[1][1024]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1025);
}
BENCHMARK(BM_TimeSteps1025)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
