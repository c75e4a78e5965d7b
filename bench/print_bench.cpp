// Timing of the print selection's reports over four functions of a 1025-position run: the
// output grid filled by Multiprint (Min, Avg and Max rows included) to a finished offscreen
// paint of frm_PrintData, and the report data file of the same table, beside the engine's
// 1025-position run of the default linkage in the same binary for scale.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <string>

#include "engine/calc_modes.h"
#include "engine/catalogue.h"
#include "engine/examples.h"
#include "engine/kinematics.h"
#include "foundation/records.h"
#include "foundation/seqfile.h"
#include "foundation/start_records.h"
#include "foundation/startup.h"
#include "foundation/units.h"
#include "output/core/reports.h"
#include "output/ui/frm_PrintData.h"
#include "platform/form_registry.h"

namespace {

using namespace korvamo;

const SlotLabels kLabels{{"Theta3", "Theta4", "Veloc CP", "Accel CP"}, {"Mag", "Mag", "X", "Ang"}};

class Bench_Startup : public StartupHooks {
  public:
    void Set_VariableNames() override { korvamo::Set_VariableNames(); }
    void Example_Grashof() override { korvamo::Example_Grashof(); }
    void Set_Omega2Current(Single omega) override { StepState.Omega2Current = omega; }
};

void Full_Run() {
    RunSettings.CalcMode = 3;
    RunSettings.StartTheta = 0;
    RunSettings.DeltaTheta = static_cast<Single>(360.0 / 1024 * kDegToRad);
    RunSettings.EndTheta = static_cast<Single>(360 * kDegToRad);
    RunSettings.StepCount = 1024;
}

// The default linkage over 1025 positions with the four functions of kLabels selected,
// every step tabulated with three decimals.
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
    int16_t status = 0;
    Calc_Linkage(3, status);
    const int16_t codes[] = {2, 2, 0, 3};
    for (int16_t k = 1; k <= 4; ++k) {
        Decode_Variable(kLabels.function[static_cast<size_t>(k - 1)], k);
        OutputSelection.CompCode[static_cast<size_t>(k)] = codes[k - 1];
    }
    OutputSelection.FunctionCount = 4;
    PrintSettings.PrintStep = 1;
    PrintSettings.DecimalPlaces = 3;
}

void BM_AngleSteps1025(benchmark::State& state) {
    Start_Program();
    for (auto _ : state) {
        int16_t status = 0;
        Calc_Linkage(3, status);
        benchmark::DoNotOptimize(KinematicTables.LinkAngle[1][1024]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1025);
}
BENCHMARK(BM_AngleSteps1025)->Unit(benchmark::kMicrosecond);

void BM_OutputGrid1025(benchmark::State& state) {
    Start_Program();
    frm_PrintData& screen = Load_Screen<frm_PrintData>();
    screen.resize(900, 620);
    Multiprint(screen, kLabels);
    QCoreApplication::processEvents();
    QImage image(screen.size(), QImage::Format_ARGB32_Premultiplied);
    int16_t flip = 0;
    for (auto _ : state) {
        // A new selection each time, as Done makes one: slot 3 turns between X and Ang.
        flip = static_cast<int16_t>(3 - flip);
        OutputSelection.CompCode[3] = flip;
        Multiprint(screen, kLabels);
        QCoreApplication::processEvents();
        QPainter painter(&image);
        screen.render(&painter);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    screen.hide();
    state.SetItemsProcessed(state.iterations() * 4 * 1025);
}
BENCHMARK(BM_OutputGrid1025)->Unit(benchmark::kMillisecond);

void BM_DataFile1025(benchmark::State& state) {
    Start_Program();
    const std::string path = QDir::tempPath().toStdString() + "/korvamo_print_bench.dat";
    for (auto _ : state) {
        SeqFileWriter out(path);
        benchmark::DoNotOptimize(Print_to_File(out, kLabels));
    }
    QFile::remove(QString::fromStdString(path));
    state.SetItemsProcessed(state.iterations() * 4 * 1025);
}
BENCHMARK(BM_DataFile1025)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
