// Timing of a four-window annotated plot: from Plot_Setup and Plot to a finished offscreen
// paint of frm_Plot3 with four sets of 1025 points, beside the engine's 1025-position run
// of the default linkage in the same binary for scale.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <vector>

#include "bench/support/bench_run.h"
#include "bench/support/bench_screens.h"
#include "engine/catalogue.h"
#include "foundation/records.h"
#include "output/core/graph_fill.h"
#include "output/ui/frm_Plot.h"
#include "output/ui/graph_plot.h"
#include "platform/form_registry.h"

namespace {

using namespace korvamo;
using namespace korvamo::bench;

BENCHMARK(BM_AngleSteps1025)->Unit(benchmark::kMicrosecond);

void BM_FourWindowPlot1025(benchmark::State& state) {
    Start_Program();
    Select_Four_Functions();
    QWidget selection;
    Four_Function_Labels(selection);
    OutputSelection.PlotType = 3;
    OutputSelection.PlotSetCount = 4;
    auto* screen = &Load_Screen<frm_Plot3>();
    screen->resize(1000, 760);
    screen->show();
    QCoreApplication::processEvents();
    QImage image(screen->size(), QImage::Format_ARGB32_Premultiplied);
    int16_t flip = 0;
    for (auto _ : state) {
        // A new selection each time: slot 3 turns between X and Ang, so every plot sets new
        // ranges as a fresh selection does.
        flip = static_cast<int16_t>(3 - flip);
        OutputSelection.CompCode[3] = flip;
        Plot_Setup(screen, 4);
        Plot(screen, &selection, 4);
        // The chart lays out its axes in posted events; then the whole screen paints.
        Paint_Screen(*screen, image);
    }
    screen->hide();
    state.SetItemsProcessed(state.iterations() * 4 * 1025);
}
BENCHMARK(BM_FourWindowPlot1025)->Unit(benchmark::kMillisecond);

// The share of the fill itself: the same four sets into plain graph states.
void BM_FourWindowFillOnly1025(benchmark::State& state) {
    Start_Program();
    Select_Four_Functions();
    OutputSelection.PlotType = 3;
    OutputSelection.PlotSetCount = 4;
    std::vector<Graph> graphs(4);
    std::vector<Graph*> pointers;
    pointers.reserve(graphs.size());
    for (Graph& g : graphs) pointers.push_back(&g);
    Setup_Graphs(pointers, GraphBoxes{});
    for (auto _ : state) {
        Fill_Plot(pointers, kFourFunctions);
        benchmark::DoNotOptimize(graphs[3].Data(1).data());
    }
    state.SetItemsProcessed(state.iterations() * 4 * 1025);
}
BENCHMARK(BM_FourWindowFillOnly1025)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return korvamo::bench::Run_Screen_Benchmarks(argc, argv);
}
