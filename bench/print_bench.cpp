// Timing of the print selection's reports over four functions of a 1025-position run: the
// output grid filled by Multiprint (Min, Avg and Max rows included) to a finished offscreen
// paint of frm_PrintData, and the report data file of the same table, beside the engine's
// 1025-position run of the default linkage in the same binary for scale.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <string>

#include "bench/support/bench_run.h"
#include "bench/support/bench_screens.h"
#include "engine/catalogue.h"
#include "foundation/records.h"
#include "foundation/seqfile.h"
#include "output/core/reports.h"
#include "output/ui/frm_PrintData.h"
#include "platform/form_registry.h"

namespace {

using namespace korvamo;
using namespace korvamo::bench;

// The four functions, every step tabulated with three decimals.
void Select_Report() {
    Start_Program();
    Select_Four_Functions();
    PrintSettings.PrintStep = 1;
    PrintSettings.DecimalPlaces = 3;
}

BENCHMARK(BM_AngleSteps1025)->Unit(benchmark::kMicrosecond);

void BM_OutputGrid1025(benchmark::State& state) {
    Select_Report();
    frm_PrintData& screen = Load_Screen<frm_PrintData>();
    screen.resize(900, 620);
    Multiprint(screen, kFourFunctions);
    QCoreApplication::processEvents();
    QImage image(screen.size(), QImage::Format_ARGB32_Premultiplied);
    int16_t flip = 0;
    for (auto _ : state) {
        // A new selection each time, as Done makes one: slot 3 turns between X and Ang.
        flip = static_cast<int16_t>(3 - flip);
        OutputSelection.CompCode[3] = flip;
        Multiprint(screen, kFourFunctions);
        Paint_Screen(screen, image);
    }
    screen.hide();
    state.SetItemsProcessed(state.iterations() * 4 * 1025);
}
BENCHMARK(BM_OutputGrid1025)->Unit(benchmark::kMillisecond);

void BM_DataFile1025(benchmark::State& state) {
    Select_Report();
    const std::string path = QDir::tempPath().toStdString() + "/korvamo_print_bench.dat";
    for (auto _ : state) {
        SeqFileWriter out(path);
        benchmark::DoNotOptimize(Print_to_File(out, kFourFunctions));
    }
    QFile::remove(QString::fromStdString(path));
    state.SetItemsProcessed(state.iterations() * 4 * 1025);
}
BENCHMARK(BM_DataFile1025)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return korvamo::bench::Run_Screen_Benchmarks(argc, argv);
}
