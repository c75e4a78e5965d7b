// A program started from nothing for the home screens' tests: the start values of every
// record, the home subsystem's screens loadable by name, a scripted user for message boxes
// and dialogs, and a modal runner in place of the nested event loops.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "foundation/records.h"
#include "foundation/startup.h"
#include "foundation/units.h"
#include "home/core/startup_wiring.h"
#include "home/ui/frm_HomeScreen.h"
#include "home/ui/home_screens.h"
#include "platform/form_registry.h"
#include "platform/forms.h"
#include "tests/support/scripted_ui.h"

namespace korvamo {

class HomeFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        StatusFlags = TStatusFlags{};
        Register_Home_Screens();
        Install_Startup_Steps();
        Initialize();
        UnitSettings.UnitSystem = 1;
        Set_Units(1, UnitSettings.UnitLabels, static_cast<int16_t>(UnitSettings.UnitCount + 1));
    }
    void TearDown() override {
        Unload_Factory_Forms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    frm_HomeScreen& Home() { return *Load_Form_As<frm_HomeScreen>("frm_HomeScreen"); }

    testing::ScriptedUi ui;
    ModalRunner runner;
};

}  // namespace korvamo
