// The display in force for the engine's writes into other screens, and the texts written.
#include "engine/display_hook.h"

namespace korvamo {

TEngineTexts EngineTexts;

namespace {
EngineDisplay g_silent;
EngineDisplay* g_display = &g_silent;
}  // namespace

EngineDisplay& Engine_Display() {
    return *g_display;
}

EngineDisplay* Set_Engine_Display(EngineDisplay* display) {
    EngineDisplay* previous = g_display == &g_silent ? nullptr : g_display;
    g_display = display ? display : &g_silent;
    return previous;
}

}  // namespace korvamo
