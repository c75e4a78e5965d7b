// Timing of the plots drawn into picture boxes: a four-window aligned plot of a
// 1025-position run into the pictures of frm_MyPlot3 (values, windows, curves, grid, ticks
// and labels), and a whole polar plot of 1025 positions with envelope and vectors into
// frm_MyPlot4's picture, beside the engine's 1025-position run of the default linkage in
// the same binary for scale.
#include <benchmark/benchmark.h>

#include <QWidget>

#include "bench/support/bench_run.h"
#include "bench/support/bench_screens.h"
#include "engine/catalogue.h"
#include "foundation/records.h"
#include "output/core/polar_plot.h"
#include "output/ui/frm_MyPlot.h"
#include "output/ui/frm_MyPlot4.h"
#include "platform/form_registry.h"

namespace {

using namespace korvamo;
using namespace korvamo::bench;

BENCHMARK(BM_AngleSteps1025)->Unit(benchmark::kMicrosecond);

void BM_AlignedFourWindowPlot1025(benchmark::State& state) {
    Start_Program();
    Select_Four_Functions();
    QWidget selection;
    Four_Function_Labels(selection);
    auto& screen = Load_Screen<frm_MyPlot3>();
    MyPlotSetup(screen, 4);
    for (auto _ : state) {
        for (Aligned_Picture* p : screen.pct_Plot) p->Cls();
        MyPlot(screen, &selection, 4);
        benchmark::DoNotOptimize(screen.pct_Plot[3]->Image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * 4 * 1025);
}
BENCHMARK(BM_AlignedFourWindowPlot1025)->Unit(benchmark::kMillisecond);

void BM_PolarEnvelopeAndVectors1025(benchmark::State& state) {
    Start_Program();
    Decode_Variable("Veloc CP", 1);
    OutputSelection.PolarStyle = 3;
    auto& screen = Load_Screen<frm_MyPlot4>();
    PolarTexts texts;
    for (auto _ : state) {
        screen.pct_Plot->Cls();
        MyPolarPlot(*screen.pct_Plot, "Veloc CP", texts);
        benchmark::DoNotOptimize(screen.pct_Plot->Image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * 1025);
}
BENCHMARK(BM_PolarEnvelopeAndVectors1025)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return korvamo::bench::Run_Screen_Benchmarks(argc, argv);
}
