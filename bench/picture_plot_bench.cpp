// Timing of the plots drawn into picture boxes: a four-window aligned plot of a
// 1025-position run into the pictures of frm_MyPlot3 (values, windows, curves, grid, ticks
// and labels), and a whole polar plot of 1025 positions with envelope and vectors into
// frm_MyPlot4's picture, beside the engine's 1025-position run of the default linkage in
// the same binary for scale.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>

#include "engine/calc_modes.h"
#include "engine/catalogue.h"
#include "engine/examples.h"
#include "engine/kinematics.h"
#include "foundation/records.h"
#include "foundation/screen_utils.h"
#include "foundation/start_records.h"
#include "foundation/startup.h"
#include "foundation/units.h"
#include "output/core/polar_plot.h"
#include "output/ui/frm_MyPlot.h"
#include "output/ui/frm_MyPlot4.h"
#include "platform/form_registry.h"

namespace {

using namespace korvamo;

void Full_Run() {
    RunSettings.CalcMode = 3;
    RunSettings.StartThetaDeg = 0;
    RunSettings.EndThetaDeg = 360;
    RunSettings.DeltaThetaDeg = static_cast<Single>(360.0 / 1024);
    RunSettings.StartTheta = 0;
    RunSettings.DeltaTheta = static_cast<Single>(360.0 / 1024 * kDegToRad);
    RunSettings.EndTheta = static_cast<Single>(360 * kDegToRad);
    RunSettings.StepCount = 1024;
}

// The computing layers' start-up steps: the variable names and the default example.
class Bench_Startup : public StartupHooks {
  public:
    void Set_VariableNames() override { korvamo::Set_VariableNames(); }
    void Example_Grashof() override { korvamo::Example_Grashof(); }
    void Set_Omega2Current(Single omega) override { StepState.Omega2Current = omega; }
};

void Start_Program() {
    static bool started = false;
    if (started) return;
    started = true;
    static Bench_Startup steps;
    Seam<StartupHooks>::Install(&steps);
    Start_Records();
    Initialize();
    Set_Start_Units();
    Set_Colors();
    Full_Run();
    int16_t status = 0;
    Calc_Linkage(3, status);
}

void BM_AngleSteps1025(benchmark::State& state) {
    Start_Program();
    Full_Run();
    for (auto _ : state) {
        int16_t status = 0;
        Calc_Linkage(3, status);
        benchmark::DoNotOptimize(KinematicTables.LinkAngle[1][1024]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1025);
}
BENCHMARK(BM_AngleSteps1025)->Unit(benchmark::kMicrosecond);

void BM_AlignedFourWindowPlot1025(benchmark::State& state) {
    Start_Program();
    // The selection's result labels, as the four-window selection screen holds them.
    QWidget selection;
    const char* variables[] = {"Theta3", "Theta4", "Veloc CP", "Accel CP"};
    const char* components[] = {"Mag", "Mag", "X", "Ang"};
    const int16_t codes[] = {2, 2, 0, 3};
    for (int16_t k = 1; k <= 4; ++k) {
        Decode_Variable(variables[k - 1], k);
        OutputSelection.CompCode[static_cast<size_t>(k)] = codes[k - 1];
        auto* f = new QLabel(QString::fromLatin1(variables[k - 1]), &selection);
        f->setObjectName(QStringLiteral("lbl_Function(%1)").arg(k - 1));
        auto* c = new QLabel(QString::fromLatin1(components[k - 1]), &selection);
        c->setObjectName(QStringLiteral("lbl_Component(%1)").arg(k - 1));
    }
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
