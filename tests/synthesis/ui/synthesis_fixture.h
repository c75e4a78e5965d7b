// What the synthesis screen tests start from: the records at their start, the inch-pound
// units, the Grashof example linkage with the synthesis test data (three positions, pivots
// given), Angle Steps, the user and the printer scripted; every screen unloaded at the end.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "engine/examples.h"
#include "foundation/records.h"
#include "foundation/start_records.h"
#include "foundation/units.h"
#include "platform/form_registry.h"
#include "tests/support/scripted_printer.h"
#include "tests/support/scripted_ui.h"

namespace korvamo::testing {

// How the assembly's result message begins.
inline constexpr const char* kSynthesisResult = " The resulting link lengths";

class Synthesis_Fixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Records();
        UnitSettings.UnitSystem = 1;
        Set_Units(1, UnitSettings.UnitLabels, 19);
        Example_Grashof();
        Example_Syntest();
        RunSettings.CalcMode = 3;
    }
    void TearDown() override {
        Unload_Factory_Forms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The assembly's result messages shown.
    int Results_Shown() const {
        int n = 0;
        for (const auto& box : ui.boxes) n += box.prompt.rfind(kSynthesisResult, 0) == 0;
        return n;
    }

    ScriptedUi ui;
    ScriptedPrinter printer;
};

}  // namespace korvamo::testing
