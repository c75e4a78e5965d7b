// The memory of a whole session, from the start-up with every captioned screen loaded, a
// loaded 1025-position run solved for its forces, the balancing screen's Calculate, the
// Fourier screen's transform of the crank torque and a four-window plot, as the peak of
// the process's resident memory (counter peak_MB), beside the engine's 1025-position run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QWidget>
#include <fstream>
#include <string>

#include "bench/support/bench_run.h"
#include "bench/support/bench_screens.h"
#include "dynamics/ui/frm_Balance.h"
#include "dynamics/ui/frm_FFT.h"
#include "engine/catalogue.h"
#include "foundation/legacy_number.h"
#include "foundation/records.h"
#include "home/ui/captions.h"
#include "home/ui/program_wiring.h"
#include "output/ui/frm_Plot.h"
#include "output/ui/graph_plot.h"
#include "platform/form_registry.h"

namespace {

using namespace korvamo;
using namespace korvamo::bench;

// The peak resident memory of the process so far, in megabytes (VmHWM).
double Peak_MB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

BENCHMARK(BM_AngleSteps1025)->Unit(benchmark::kMicrosecond);

void BM_SessionPeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        Install_Program_Wiring();
        Loaded_Run();
        Set_Captions();
        auto& balance = Load_Screen<frm_Balance>();
        balance.show();
        balance.Activate();
        balance.cmd_Calc_Click();
        QCoreApplication::processEvents();
        balance.hide();
        auto& fourier = Load_Screen<frm_FFT>();
        fourier.show();
        fourier.Activate();
        fourier.cmb_Var1->Set_ListIndex(fourier.cmb_Var1->findText(QStringLiteral("Torque 12")));
        QCoreApplication::processEvents();
        fourier.hide();
        Select_Four_Functions();
        QWidget selection;
        Four_Function_Labels(selection);
        OutputSelection.HarmonicData = 0;
        OutputSelection.PlotType = 3;
        OutputSelection.PlotSetCount = 4;
        auto* plot = &Load_Screen<frm_Plot3>();
        plot->show();
        Plot_Setup(plot, 4);
        Plot(plot, &selection, 4);
        QCoreApplication::processEvents();
        plot->hide();
    }
    state.counters["peak_MB"] = Peak_MB();
    // What the session did: each is 1 when its calculation ran.
    state.counters["balanced"] = IsTrue(StatusFlags.BalanceDone) ? 1 : 0;
    state.counters["transformed"] = IsTrue(StatusFlags.FFTDone) ? 1 : 0;
}
BENCHMARK(BM_SessionPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return korvamo::bench::Run_Screen_Benchmarks(argc, argv);
}
