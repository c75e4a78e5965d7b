// The program's records at their start values with the default linkage calculated over a
// chosen run, for the output fills' tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/calc_modes.h"
#include "engine/catalogue.h"
#include "foundation/records.h"
#include "foundation/start_records.h"
#include "foundation/startup.h"
#include "foundation/units.h"
#include "tests/support/core_startup.h"
#include "tests/support/scripted_ui.h"

namespace korvamo {

class OutputCoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Records();
        Initialize();
        Set_Start_Units();
    }
    // An Angle Steps run in degrees, as the input screen stores it, calculated.
    static void Angle_Run(double start, double end, double delta) {
        auto& r = RunSettings;
        r.CalcMode = 3;
        r.StartThetaDeg = static_cast<Single>(start);
        r.EndThetaDeg = static_cast<Single>(end);
        r.DeltaThetaDeg = static_cast<Single>(delta);
        r.StartTheta = static_cast<Single>(start * kDegToRad);
        r.EndTheta = static_cast<Single>(end * kDegToRad);
        r.DeltaTheta = static_cast<Single>(delta * kDegToRad);
        r.StepCount = static_cast<Single>(
            std::floor((static_cast<double>(r.EndTheta) - r.StartTheta) / r.DeltaTheta + 0.5));
        int16_t status = 0;
        Calc_Linkage(3, status);
    }
    static void Time_Run(Single start, Single finish, Single delta) {
        auto& r = RunSettings;
        r.CalcMode = 2;
        r.StartTime = start;
        r.FinishTime = finish;
        r.DeltaTime = delta;
        r.StepCount =
            static_cast<Single>(std::floor((finish - start) / static_cast<double>(delta) + 0.5));
        int16_t status = 0;
        Calc_Linkage(2, status);
    }
    // Decodes a variable into a slot with a component, as a selection row does.
    static void Slot(int16_t slot, const char* variable, int16_t component) {
        Decode_Variable(variable, slot);
        OutputSelection.CompCode[static_cast<size_t>(slot)] = component;
    }

    testing::CoreStartup startup_;
    testing::ScriptedUi ui;
};

}  // namespace korvamo
