// A program started from nothing for the home screens' tests: the program's wiring, the
// start values of every record as Main gives them, a scripted user for message boxes and
// dialogs, and a modal runner that plays the user inside the modal loops.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "foundation/records.h"
#include "foundation/start_records.h"
#include "foundation/startup.h"
#include "foundation/units.h"
#include "home/ui/frm_HomeScreen.h"
#include "home/ui/program_wiring.h"
#include "platform/form_registry.h"
#include "platform/forms.h"
#include "tests/support/scripted_ui.h"

namespace korvamo {

class HomeFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Records();
        Initialize();
        Set_Start_Units();
    }
    void TearDown() override {
        Unload_Factory_Forms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    frm_HomeScreen& Home() { return Load_Screen<frm_HomeScreen>(); }

    // The program's wiring first, so that the doubles below take over from it.
    struct Wiring {
        Wiring() { Install_Program_Wiring(); }
    } wiring_;
    testing::ScriptedUi ui;
    ModalRunner runner;
};

}  // namespace korvamo
