// Factories of the selection screens.
#include "selection/ui/selection_screens.h"

#include "platform/form_registry.h"
#include "selection/ui/frm_PlotSelect1.h"
#include "selection/ui/frm_PlotType.h"
#include "selection/ui/window_selection.h"

namespace korvamo {

// Ties four form names to factories for their screens. Construction sits inside the lambdas, and
// each run of a factory returns a new screen as a raw pointer.
void Register_Selection_Screens() {
    Register_Form_Factory("frm_PlotType", [] { return new frm_PlotType(); });
    Register_Form_Factory("frm_PlotSelect1", [] { return new frm_PlotSelect1(); });
    Register_Form_Factory("frm_PlotSelect2", [] { return new frm_PlotSelect2(); });
    Register_Form_Factory("frm_PlotSelect3", [] { return new frm_PlotSelect3(); });
}

}  // namespace korvamo
