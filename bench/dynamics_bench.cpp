// Timings of the dynamics computations over a whole run of the default linkage, each beside
// the engine's own 1025-position Angle Steps run in the same binary, the yardstick their
// speed is judged by.
#include <benchmark/benchmark.h>

#include <cmath>

#include "dynamics/core/balance.h"
#include "dynamics/core/force_solution.h"
#include "dynamics/core/fourier.h"
#include "engine/calc_modes.h"
#include "engine/catalogue.h"
#include "engine/dynamics_records.h"
#include "engine/examples.h"
#include "engine/kinematics.h"
#include "foundation/records.h"

namespace {

using namespace korvamo;

// The default linkage over 0 to 360 degrees in 1024 steps, with offset CGs and every load.
void Loaded_Run() {
    UnitSettings.UnitCount = 18;
    Example_Grashof();
    RunSettings.AngleRef = "abs";
    RunSettings.StartTheta = 0;
    RunSettings.DeltaTheta = static_cast<Single>(360.0 / 1024 * kDegToRad);
    RunSettings.StepCount = 1024;
    RunSettings.Omega2 = 10;
    RunSettings.CalcMode = 3;
    int16_t status = 0;
    Calc_Linkage(3, status);
    auto& M = MassProperties;
    for (int k = 2; k <= 4; ++k) M.CGLocation[1][k] = 0.3f;
    M.ForceMag[3] = 2, M.ForceAng[3] = 45, M.ForcePointDist3 = 0.5f, M.ForcePointAng3 = 30;
    M.ForceMag[4] = 1, M.ForceAng[4] = -60, M.ForcePointDist4 = 0.2f, M.ForcePointAng4 = 90;
    M.ExtTorque[3] = 0.5f, M.ExtTorque[4] = -0.25f, M.Friction3 = 0.1f;
    Set_Force_Components();
}

void BM_EngineAngleSteps1025(benchmark::State& state) {
    Loaded_Run();
    for (auto _ : state) {
        int16_t status = 0;
        Calc_Linkage(3, status);
        benchmark::DoNotOptimize(KinematicTables.LinkAngle[1][1024]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1025);
}
BENCHMARK(BM_EngineAngleSteps1025)->Unit(benchmark::kMicrosecond);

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
    Solve_Forces();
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
    Solve_Forces();
    Set_VariableNames();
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
