// Makes the screens of the home subsystem loadable by name (form_registry.h): the home
// screen, the title, disclaimer, user, About and quit screens. Start-up calls it before
// anything names a screen.
#pragma once

namespace korvamo {

void Register_Home_Screens();

}  // namespace korvamo
