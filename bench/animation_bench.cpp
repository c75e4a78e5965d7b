// Timing of one animation frame on the animation screen's picture (360 by 360 pixels):
// the frame on show erased and the next drawn, with the coupler path of 1025 positions and
// the centrode marks, as a run of the default linkage plays it; beside it the engine's
// 1025-position Angle Steps run in the same binary, for the ratio.
#include <benchmark/benchmark.h>

#include "animation/core/animation_run.h"
#include "bench/support/bench_screens.h"
#include "engine/calc_modes.h"
#include "engine/examples.h"
#include "engine/kinematics.h"
#include "foundation/records.h"
#include "platform/picture_box_widget.h"

namespace {

using namespace korvamo;

void Default_Linkage() {
    UnitSettings.UnitCount = 18;
    Example_Grashof();
    RunSettings.AngleRef = "abs";
    RunSettings.CalcMode = 3;
    RunSettings.StartTheta = 0;
    RunSettings.DeltaTheta = static_cast<Single>(360.0 / 1024 * kDegToRad);
    RunSettings.StepCount = 1024;
    RunSettings.Omega2 = 10;
}

class Bench_Screen : public LinkageScreen {
  public:
    Bench_Screen() { picture_.setFixedSize(360, 360); }
    PictureBox& Picture() override { return picture_; }
    bool AutoscaleChecked() const override { return true; }

  private:
    PictureBoxWidget picture_;
};

// The animation screen's side of the drawing: the run's options (many cycles, coupler path
// and centrodes on) and the same picture.
class Bench_Link : public AnimationScreenLink {
  public:
    explicit Bench_Link(Bench_Screen& screen) : screen_(screen) {}
    std::string CyclesText() const override { return "30000"; }
    bool CentrodesChecked() const override { return true; }
    PictureBox* Picture() override { return &screen_.Picture(); }

  private:
    Bench_Screen& screen_;
};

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

void BM_AnimationFrame(benchmark::State& state) {
    Default_Linkage();
    int16_t status = 0;
    Calc_Linkage(3, status);
    Bench_Screen screen;
    Bench_Link link(screen);
    Seam<AnimationScreenLink>::Scoped installed(&link);
    AnimationRun run;
    run.Start(screen);
    for (auto _ : state) {
        if (!run.Advance()) run.Start(screen);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AnimationFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return korvamo::bench::Run_Screen_Benchmarks(argc, argv);
}
