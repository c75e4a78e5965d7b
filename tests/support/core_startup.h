// The start-up steps of the computing layers for tests that link no screens: the catalogue's
// variable names, the default example and the step's crank speed, installed into Initialize
// for the test's scope. Tests of the selection layer add the preset formats.
#pragma once

#include "engine/catalogue.h"
#include "engine/examples.h"
#include "engine/kinematics.h"
#include "foundation/startup.h"

namespace korvamo::testing {

class CoreStartup : public StartupHooks {
  public:
    void Set_VariableNames() override { korvamo::Set_VariableNames(); }
    void Example_Grashof() override { korvamo::Example_Grashof(); }
    void Set_Omega2Current(Single omega) override { StepState.Omega2Current = omega; }

  private:
    Seam<StartupHooks>::Scoped installed_{this};
};

}  // namespace korvamo::testing
