// Factories of the home subsystem's screens.
#include "home/ui/home_screens.h"

#include "home/ui/frm_About.h"
#include "home/ui/frm_Disclaimer.h"
#include "home/ui/frm_HomeScreen.h"
#include "home/ui/frm_Inputnew.h"
#include "home/ui/frm_Quit.h"
#include "home/ui/frm_Title.h"
#include "home/ui/frm_User.h"
#include "platform/form_registry.h"

namespace korvamo {

// Registers a factory for each screen under the name it is later loaded by. Nothing is built here:
// a lambda makes its form on the heap only when it is called, and returns the raw pointer. The
// input screen registers through its own function.
void Register_Home_Screens() {
    Register_Form_Factory("frm_HomeScreen", [] { return new frm_HomeScreen(); });
    Register_Form_Factory("frm_Title", [] { return new frm_Title(); });
    Register_Form_Factory("frm_Disclaimer", [] { return new frm_Disclaimer(); });
    Register_Form_Factory("frm_User", [] { return new frm_User(); });
    Register_Form_Factory("frm_About", [] { return new frm_About(); });
    Register_Form_Factory("frm_Quit", [] { return new frm_Quit(); });
    Register_Input_Screen();
}

}  // namespace korvamo
