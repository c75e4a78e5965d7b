// The start-up steps of the layers above the foundation, each at its place in Initialize.
#include "home/core/startup_wiring.h"

#include "animation/core/cognates.h"
#include "engine/catalogue.h"
#include "engine/examples.h"
#include "engine/kinematics.h"
#include "foundation/startup.h"
#include "selection/core/presets.h"

namespace korvamo {

namespace {

class Program_Startup : public StartupHooks {
  public:
    void Set_VariableNames() override { korvamo::Set_VariableNames(); }
    void Init_Presets2() override { korvamo::Init_Presets2(); }
    void Init_Presets4() override { korvamo::Init_Presets4(); }
    void Example_Grashof() override { korvamo::Example_Grashof(); }
    void Init_Cognates() override { korvamo::Init_Cognates(); }
    void Set_Omega2Current(Single omega) override { StepState.Omega2Current = omega; }
};

}  // namespace

void Install_Startup_Steps() {
    static Program_Startup steps;
    Seam<StartupHooks>::Install(&steps);
}

}  // namespace korvamo
