// The run every benchmark of a whole run starts from: the default linkage over 0 to 360
// degrees in 1024 steps (1025 positions), started as the program starts, and the engine's
// own run of it, the yardstick each timing is judged by as a ratio in the same binary.
#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "output/core/graph_fill.h"

namespace korvamo::bench {

// The range of the run, Angle Steps: 0 to 360 degrees by 360/1024.
void Full_Run();

// The program's start values (records, defaults, units, colours) once, with the computing
// layers' start-up steps, then the run calculated.
void Start_Program();

// The started run with offset CGs, every external load and the crank at 10 rad/s, solved
// for its forces.
void Loaded_Run();

// The engine's 1025-position Angle Steps run.
void BM_AngleSteps1025(benchmark::State& state);

// The four functions of the four-window timings, and their components' codes.
extern const SlotLabels kFourFunctions;
extern const std::array<int16_t, 4> kFourCodes;
// Decodes them into selection slots 1 to 4.
void Select_Four_Functions();

}  // namespace korvamo::bench
