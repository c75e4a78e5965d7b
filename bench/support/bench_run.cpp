// The benchmarks' run set-up.
#include "bench/support/bench_run.h"

#include "dynamics/core/balance.h"
#include "dynamics/core/force_solution.h"
#include "engine/calc_modes.h"
#include "engine/catalogue.h"
#include "engine/dynamics_records.h"
#include "engine/examples.h"
#include "engine/kinematics.h"
#include "foundation/records.h"
#include "foundation/screen_utils.h"
#include "foundation/start_records.h"
#include "foundation/startup.h"
#include "foundation/units.h"

namespace korvamo::bench {

namespace {

// The computing layers' start-up steps: the variable names and the default example.
class Bench_Startup : public StartupHooks {
  public:
    void Set_VariableNames() override { korvamo::Set_VariableNames(); }
    void Example_Grashof() override { korvamo::Example_Grashof(); }
    void Set_Omega2Current(Single omega) override { StepState.Omega2Current = omega; }
};

void Calculate() {
    int16_t status = 0;
    Calc_Linkage(3, status);
}

}  // namespace

const SlotLabels kFourFunctions{{"Theta3", "Theta4", "Veloc CP", "Accel CP"},
                                {"Mag", "Mag", "X", "Ang"}};
// Matched by index with the component names above: 2 stands beside Mag, 0 beside X and 3 beside
// Ang, so the two lists must change together.
const std::array<int16_t, 4> kFourCodes{2, 2, 0, 3};

void Full_Run() {
    RunSettings.CalcMode = 3;
    RunSettings.StartThetaDeg = 0;
    RunSettings.EndThetaDeg = 360;
    // 360/1024 is 0.3515625, which a single holds exactly, so 1024 steps end on 360 with no drift.
    RunSettings.DeltaThetaDeg = static_cast<Single>(360.0 / 1024);
    RunSettings.StartTheta = 0;
    RunSettings.DeltaTheta = static_cast<Single>(360.0 / 1024 * kDegToRad);
    RunSettings.EndTheta = static_cast<Single>(360 * kDegToRad);
    RunSettings.StepCount = 1024;
}

void Start_Program() {
    static bool started = false;
    if (started) return;
    // Later calls return above and restore nothing, so a caller that needs the full range calls
    // Full_Run itself.
    started = true;
    // Static, so that the address handed to Install stays valid after this function returns.
    static Bench_Startup steps;
    Seam<StartupHooks>::Install(&steps);
    Start_Records();
    Initialize();
    Set_Start_Units();
    Set_Colors();
    Full_Run();
    Calculate();
}

void Loaded_Run() {
    Start_Program();
    RunSettings.AngleRef = "abs";
    RunSettings.Omega2 = 10;
    // The range is set again because Start_Program may have returned early, and the run is
    // recalculated because the crank speed has just changed.
    Full_Run();
    Calculate();
    auto& M = MassProperties;
    // Row 1 holds angles in radians, so 0.3 is about 17 degrees.
    for (int k = 2; k <= 4; ++k) M.CGLocation[1][k] = 0.3f;
    M.ForceMag[3] = 2, M.ForceAng[3] = 45, M.ForcePointDist3 = 0.5f, M.ForcePointAng3 = 30;
    M.ForceMag[4] = 1, M.ForceAng[4] = -60, M.ForcePointDist4 = 0.2f, M.ForcePointAng4 = 90;
    M.ExtTorque[3] = 0.5f, M.ExtTorque[4] = -0.25f, M.Friction3 = 0.1f;
    Set_Force_Components();
    Solve_Forces();
}

void BM_AngleSteps1025(benchmark::State& state) {
    Start_Program();
    Full_Run();
    for (auto _ : state) {
        Calculate();
        // Index 1024 is the last of the 1025 positions.
        benchmark::DoNotOptimize(KinematicTables.LinkAngle[1][1024]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1025);
}

void Select_Four_Functions() {
    for (int16_t k = 1; k <= 4; ++k) {
        const auto slot = static_cast<size_t>(k);
        // Slots count from 1 and the lists from 0: slot 4 takes entry 3, Accel CP with code 3.
        Decode_Variable(kFourFunctions.function[slot - 1], k);
        OutputSelection.CompCode[slot] = kFourCodes[slot - 1];
    }
    OutputSelection.FunctionCount = 4;
}

}  // namespace korvamo::bench
