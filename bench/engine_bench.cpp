// Timings of whole calculation runs of the default linkage: 1025 positions in Angle Steps
// (0 to 360 degrees by 360/1024, centrodes included) and in Time Steps.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/calc_modes.h"
#include "engine/examples.h"
#include "engine/kinematics.h"
#include "foundation/records.h"

namespace {

using namespace korvamo;

// Puts the inputs shared by both engine timings in place: StepCount counts steps, so 1024 of them
// give 1025 positions, the last at index 1024. One step is 360/1024 = 0.3516 degrees, stored in
// radians.
void Default_Linkage() {
    UnitSettings.UnitCount = 18;
    Example_Grashof();
    RunSettings.AngleRef = "abs";
    RunSettings.StartTheta = 0;
    RunSettings.DeltaTheta = static_cast<Single>(360.0 / 1024 * kDegToRad);
    RunSettings.StepCount = 1024;
    RunSettings.StartTime = 0;
    // 1024 steps of 0.005 end at time 5.12. At constant Alpha2 the crank speed 10 - 5t reaches
    // zero at t = 2, so the run covers a reversal of the crank.
    RunSettings.DeltaTime = 0.005f;
    RunSettings.Omega2 = 10;
    RunSettings.Alpha2 = -5;
}

void BM_AngleSteps1025(benchmark::State& state) {
    Default_Linkage();
    for (auto _ : state) {
        int16_t status = 0;
        Calc_Linkage(3, status);
        // Reading the last position and clobbering memory keep the compiler from dropping the
        // table writes as unused work.
        benchmark::DoNotOptimize(KinematicTables.LinkAngle[1][1024]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1025);
}
BENCHMARK(BM_AngleSteps1025)->Unit(benchmark::kMicrosecond);

void BM_TimeSteps1025(benchmark::State& state) {
    Default_Linkage();
    for (auto _ : state) {
        // Set again for each run, so that every iteration starts from the same crank acceleration
        // whatever the previous run left there.
        RunSettings.Alpha2 = -5;
        int16_t status = 0;
        Calc_Linkage(2, status);
        benchmark::DoNotOptimize(KinematicTables.LinkAngle[1][1024]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1025);
}
BENCHMARK(BM_TimeSteps1025)->Unit(benchmark::kMicrosecond);

// For scale on the machine at hand: the bare closed-form solution of the same 1025
// positions in double precision (angles, speeds and accelerations of links 3 and 4 only;
// no tables, joints, centrodes or problem tests).
void BM_BareDoubleSolve1025(benchmark::State& state) {
    // Crank 2 and coupler 6 add up to less than 3 + 5.5, so the crank turns fully and both square
    // roots below stay real.
    const double a = 2, b = 6, c = 3, d = 5.5, w2 = 10;
    const double k1 = d / a, k2 = d / c, k3 = (a * a - b * b + c * c + d * d) / (2 * a * c);
    const double k4 = d / b, k5 = (c * c - d * d - a * a - b * b) / (2 * a * b);
    static double out[4][1025];
    for (auto _ : state) {
        for (int i = 0; i <= 1024; ++i) {
            const double t2 = i * (2 * kPi / 1024), s2 = std::sin(t2), c2 = std::cos(t2);
            const double A = c2 - k1 - k2 * c2 + k3, B = -2 * s2, C = k1 - (k2 + 1) * c2 + k3;
            const double D = c2 - k1 + k4 * c2 + k5, F = k1 + (k4 - 1) * c2 + k5;
            // The minus root picks one of the two assemblies. At t2 = 0, A = -2.979, B = 0 and C =
            // 0.521 give t4 = 45.4 degrees, and the line below gives t3 = 20.9.
            const double t4 = 2 * std::atan((-std::sqrt(B * B - 4 * A * C) - B) / (2 * A));
            const double t3 = 2 * std::atan((-std::sqrt(B * B - 4 * D * F) - B) / (2 * D));
            const double s3 = std::sin(t3), c3 = std::cos(t3), s4 = std::sin(t4), c4 = std::cos(t4);
            const double w3 = a * w2 / b * std::sin(t4 - t2) / std::sin(t3 - t4);
            const double w4 = a * w2 / c * std::sin(t2 - t3) / std::sin(t4 - t3);
            // The crank speed is constant here, so these two sums hold no crank acceleration term.
            const double cp = a * w2 * w2 * c2 + b * w3 * w3 * c3 - c * w4 * w4 * c4;
            const double fp = -a * w2 * w2 * s2 - b * w3 * w3 * s3 + c * w4 * w4 * s4;
            // Equals b * c * sin(t4 - t3), which is zero only when coupler and rocker line up.
            const double det = c * s4 * b * c3 - b * s3 * c * c4;
            out[0][i] = t3;
            out[1][i] = t4;
            out[2][i] = (cp * c * c4 - c * s4 * fp) / det;
            out[3][i] = (cp * b * c3 - b * s3 * fp) / det;
        }
        benchmark::DoNotOptimize(out[3][1024]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1025);
}
BENCHMARK(BM_BareDoubleSolve1025)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
