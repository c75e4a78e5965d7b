// The start-up wiring of the layers above the foundation.
#include "home/core/startup_wiring.h"

#include "animation/core/cognates.h"
#include "engine/engine_startup.h"

namespace korvamo {

void Install_Startup_Steps() {
    Install_Engine_Startup();
    Install_Cognate_Startup();
}

}  // namespace korvamo
