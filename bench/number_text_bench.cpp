// Timing of the number texts of a 1025-position run's four tabulated functions, with three
// decimals as the output grid shows them, against the first implementation (digit counts
// tried one at a time through snprintf and strtod), beside the engine's 1025-position run in
// the same binary for scale.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/bench_run.h"
#include "engine/catalogue.h"
#include "foundation/rounding.h"
#include "tests/foundation/reference_rounding_fixture.h"

namespace {

using namespace korvamo;
using namespace korvamo::bench;

BENCHMARK(BM_AngleSteps1025)->Unit(benchmark::kMicrosecond);

// The values of the four functions over the run.
const std::vector<Single>& Run_Values() {
    static const std::vector<Single> values = [] {
        Start_Program();
        Select_Four_Functions();
        std::vector<Single> v;
        v.reserve(size_t{4} * 1025);
        for (int16_t slot = 1; slot <= 4; ++slot)
            for (int16_t step = 0; step <= 1024; ++step) {
                int16_t s = step, k = slot;
                Single value = 0;
                Select_Variable(s, k, value);
                v.push_back(value);
            }
        return v;
    }();
    return values;
}

void BM_NumberTexts4100(benchmark::State& state) {
    const auto& values = Run_Values();
    for (auto _ : state)
        for (const Single v : values) benchmark::DoNotOptimize(FNRoundStr(v, 3));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_NumberTexts4100)->Unit(benchmark::kMicrosecond);

void BM_NumberTextsFirstImplementation4100(benchmark::State& state) {
    const auto& values = Run_Values();
    for (auto _ : state)
        for (const Single v : values) benchmark::DoNotOptimize(reference::NumberText(v, 3, true));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_NumberTextsFirstImplementation4100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
