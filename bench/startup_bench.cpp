// Timing of the start-up to the first window: the program's wiring, start values, the
// captions of every captioned screen (each loaded for it) and the title screen's first
// paint, from nothing loaded; and of the captions alone. The engine's 1025-position run in
// the same binary gives the scale.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>

#include "bench/support/bench_run.h"
#include "bench/support/bench_screens.h"
#include "foundation/start_records.h"
#include "foundation/startup.h"
#include "home/ui/captions.h"
#include "home/ui/frm_HomeScreen.h"
#include "home/ui/frm_Title.h"
#include "home/ui/program_wiring.h"
#include "platform/form_registry.h"
#include "platform/forms.h"

namespace {

using namespace korvamo;
using namespace korvamo::bench;

// The start-up sequence of the program's Main, the title shown and painted once.
void Start_To_First_Window() {
    Install_Program_Wiring();
    Start_Records();
    Initialize();
    Set_Captions();
    Center_Form(&Load_Screen<frm_HomeScreen>());
    Set_Start_Units();
    frm_Title& title = Load_Screen<frm_Title>();
    Center_Form(&title);
    title.show();
    QImage image(title.size(), QImage::Format_ARGB32_Premultiplied);
    Paint_Screen(title, image);
}

// Back to nothing loaded, outside the timing.
void Unload_All(benchmark::State& state) {
    state.PauseTiming();
    Unload_Factory_Forms();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

// The first start-up in the process, as the program makes it: nothing loaded, no font or
// style met yet. Run the binary several times with --benchmark_filter=Cold for a median.
void BM_ColdStartupToFirstWindow(benchmark::State& state) {
    for (auto _ : state) {
        Start_To_First_Window();
        Unload_All(state);
    }
}
BENCHMARK(BM_ColdStartupToFirstWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(BM_AngleSteps1025)->Unit(benchmark::kMicrosecond);

void BM_StartupToFirstWindow(benchmark::State& state) {
    for (auto _ : state) {
        Start_To_First_Window();
        Unload_All(state);
    }
}
BENCHMARK(BM_StartupToFirstWindow)->Unit(benchmark::kMillisecond);

void BM_SetCaptions(benchmark::State& state) {
    Install_Program_Wiring();
    Start_Records();
    Initialize();
    for (auto _ : state) {
        Set_Captions();
        Unload_All(state);
    }
}
BENCHMARK(BM_SetCaptions)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return korvamo::bench::Run_Screen_Benchmarks(argc, argv);
}
