// Shared set-up of the engine tests: every record back to its program-start state, a
// scripted user, a display that records what the engine writes to other screens, and a
// helper to enter a linkage the way the input screen does.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/catalogue.h"
#include "engine/display_hook.h"
#include "engine/dynamics_records.h"
#include "engine/kinematics.h"
#include "engine/synthesis_data.h"
#include "foundation/records.h"
#include "foundation/start_records.h"
#include "tests/support/scripted_ui.h"

namespace korvamo::testing {

class RecordingDisplay : public EngineDisplay {
  public:
    RecordingDisplay() = default;
    RecordingDisplay(const RecordingDisplay&) = delete;
    RecordingDisplay& operator=(const RecordingDisplay&) = delete;

    void Set_Input_Grashof(const std::string& t) override { input_grashof = t; }
    void Set_Cayley_Grashof(const std::string& t) override { cayley_grashof = t; }
    void Set_Animate_Grashof(const std::string& t) override { animate_grashof = t; }
    void Set_Toggle(const std::string& t) override { toggle = t; }
    void Disable_Time_Steps() override { ++time_steps_disabled; }
    void Write_Input_Time_Boxes() override { calls.push_back("time"); }
    void Write_Input_Angle_Boxes() override {
        calls.push_back("angle");
        // What the boxes would be filled from at that moment.
        angle_boxes_from = RunSettings.RangeStartText + " " + RunSettings.RangeEndText + " " +
                           RunSettings.RangeDeltaText + " " + std::to_string(RunSettings.Omega2);
    }

    std::string input_grashof, cayley_grashof, animate_grashof, toggle;
    std::string angle_boxes_from;
    int time_steps_disabled = 0;
    std::vector<std::string> calls;

  private:
    Seam<EngineDisplay>::Scoped installed_{this};
};

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override { Start_Records(); }

    // Lengths as the input screen stores them, with LinkLength copied.
    static void Linkage(Single crank, Single coupler, Single rocker, Single ground,
                        int16_t circuit = 1, Single coupler_dist = 0, Single coupler_deg = 0) {
        auto& L = LinkageModel;
        L.Link2Length = crank;
        L.Link3Length = coupler;
        L.Link4Length = rocker;
        L.Link1Length = ground;
        L.CouplerDist = coupler_dist;
        L.CouplerAngleDeg = coupler_deg;
        L.CouplerAngle = static_cast<Single>(coupler_deg * kDegToRad);
        L.Circuit = circuit;
        L.CircuitSign = circuit == 2 ? 1 : -1;
        Copy_Links();
    }

    // An Angle Steps range in degrees with its step count.
    static void AngleRange(double start, double end, double delta) {
        auto& R = RunSettings;
        R.StartTheta = static_cast<Single>(start * kDegToRad);
        R.EndTheta = static_cast<Single>(end * kDegToRad);
        R.DeltaTheta = static_cast<Single>(delta * kDegToRad);
        R.StepCount = static_cast<Single>(
            std::floor((static_cast<double>(R.EndTheta) - R.StartTheta) / R.DeltaTheta + 0.5));
    }

    ScriptedUi ui;
    RecordingDisplay display;
};

}  // namespace korvamo::testing
