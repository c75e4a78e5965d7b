// Timing of a four-window annotated plot: from Plot_Setup and Plot to a finished offscreen
// paint of frm_Plot3 with four sets of 1025 points, beside the engine's 1025-position run
// of the default linkage in the same binary for scale.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include "engine/calc_modes.h"
#include "engine/catalogue.h"
#include "engine/examples.h"
#include "engine/kinematics.h"
#include "foundation/records.h"
#include "foundation/start_records.h"
#include "foundation/startup.h"
#include "foundation/units.h"
#include "output/core/graph_fill.h"
#include "output/ui/frm_Plot.h"
#include "output/ui/graph_plot.h"
#include "platform/form_registry.h"

namespace {

using namespace korvamo;

void Full_Run() {
    RunSettings.CalcMode = 3;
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
    Full_Run();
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

void BM_FourWindowPlot1025(benchmark::State& state) {
    Start_Program();
    Full_Run();
    int16_t status = 0;
    Calc_Linkage(3, status);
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
        QCoreApplication::processEvents();
        QPainter painter(&image);
        screen->render(&painter);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    screen->hide();
    state.SetItemsProcessed(state.iterations() * 4 * 1025);
}
BENCHMARK(BM_FourWindowPlot1025)->Unit(benchmark::kMillisecond);

// The share of the fill itself: the same four sets into plain graph states.
void BM_FourWindowFillOnly1025(benchmark::State& state) {
    Start_Program();
    Full_Run();
    int16_t status = 0;
    Calc_Linkage(3, status);
    const char* variables[] = {"Theta3", "Theta4", "Veloc CP", "Accel CP"};
    for (int16_t k = 1; k <= 4; ++k) Decode_Variable(variables[k - 1], k);
    OutputSelection.PlotType = 3;
    OutputSelection.PlotSetCount = 4;
    std::vector<Graph> graphs(4);
    std::vector<Graph*> pointers;
    pointers.reserve(graphs.size());
    for (Graph& g : graphs) pointers.push_back(&g);
    Setup_Graphs(pointers, GraphBoxes{});
    const SlotLabels labels{{"Theta3", "Theta4", "Veloc CP", "Accel CP"},
                            {"Mag", "Mag", "X", "Ang"}};
    for (auto _ : state) {
        Fill_Plot(pointers, labels);
        benchmark::DoNotOptimize(graphs[3].Data(1).data());
    }
    state.SetItemsProcessed(state.iterations() * 4 * 1025);
}
BENCHMARK(BM_FourWindowFillOnly1025)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
