// Timing of the balancing screen's Calculate over a loaded 1025-position run: the boxes
// read, the linkage balanced, the flywheel report and both graphs drawn, to a finished
// offscreen paint of frm_Balance, beside the engine's 1025-position run of the default
// linkage in the same binary for scale.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>

#include "bench/support/bench_run.h"
#include "bench/support/bench_screens.h"
#include "dynamics/ui/frm_Balance.h"
#include "engine/dynamics_records.h"
#include "platform/form_registry.h"

namespace {

using namespace korvamo;
using namespace korvamo::bench;

BENCHMARK(BM_AngleSteps1025)->Unit(benchmark::kMicrosecond);

void BM_BalanceCalculate1025(benchmark::State& state) {
    Loaded_Run();
    auto& screen = Load_Screen<frm_Balance>();
    screen.resize(1000, 720);
    screen.show();
    screen.Activate();
    QCoreApplication::processEvents();
    QImage image(screen.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        screen.cmd_Calc_Click();
        Paint_Screen(screen, image);
    }
    screen.hide();
    state.SetItemsProcessed(state.iterations() * 1025);
}
BENCHMARK(BM_BalanceCalculate1025)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return korvamo::bench::Run_Screen_Benchmarks(argc, argv);
}
