// Showing screens: centring, modal and modeless showing, the identity header of the output
// screens, the hourglass scope and ending the program. Screens are plain QDialogs.
//
// Modal showing follows the legacy rule: Show_Modal returns when the screen has been hidden
// and control is back in its event loop. Showings nest: a modal screen may hide itself and
// show another modally from its handler, and that one may show the first again (Select
// Another); the first screen then runs a second loop above its first, and each showing
// returns as the stack unwinds. A hidden screen is never modal. Under a ModalRunner, as in
// tests, the same loops run, and the runner's script for a screen runs inside its loop as a
// user's actions would; so what the real loop refuses, a test meets too.
#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/ui_services.h"
#include "platform/form_registry.h"

namespace korvamo {

// The objectName of control index of a control array: "txt_Linkout(0)".
QString Indexed_Name(const char* array, int index);

// Centres the screen on the display that holds it (the primary one when unsure):
// left = (display width - screen width) / 2, top likewise. A screen never shown takes
// its layout's size first.
void Center_Form(QWidget* screen);

// Shows the screen modally; returns the dialog's result code when it has been hidden. When
// the screen hides and leaves no window of the program active, the window that was active
// when it opened is activated again. A screen already on show in a modal loop is not shown
// again: error 400 is reported under its name and Rejected returned.
int Show_Modal(QDialog* screen);
// Shows the screen and returns at once (raised and activated).
void Show_Modeless(QWidget* screen);

// After a modal screen, message box or file dialog has closed: the screens have no owner
// window, so the window system may leave no window of the program active (or activate
// another program). The window it was opened from takes over again, unless something
// else of ours is active by then (the closed window put up another screen itself).
void Hand_Back_Activation(QWidget* opener, QWidget* closed);
// The window a box or dialog is opened from: the active window, or, while the window
// system has not yet activated one (just after another screen closed), the screen made
// active last.
QWidget* Current_Window();

// The screen made active last: shown through Show_Modal or Show_Modeless, or activated as a
// Legacy_Form. Legacy_Form uses it to run its activation only when it takes over from
// another screen.
QWidget* Active_Screen();
void Set_Active_Screen(QWidget* screen);

// Sets the screen's child QLabel "lbl_Header" to the identity text of the output headers
// (user, design number, start date and time, and the model file once there is one), each
// CR a line break. Does nothing when the screen has no such label.
void Show_Header(QWidget* screen);

// Ends the program at once: every screen is hidden and the event loops end. Under a
// ModalRunner it only counts, so tests survive the Quit screen's Yes.
void End_Program();
// True once End_Program has ended the program (main then enters no event loop).
bool Program_Ended();

// Test driver for modal screens; installs itself for its lifetime (they nest, the
// innermost wins). While installed, Show_Modal shows the screen and enters its modal loop
// as always; from inside that loop the runner runs the script queued for its objectName
// (scripts for one name run in the order queued, one per showing; the fallback script, if
// any, for a screen with none queued), then hides the screen if the script left it
// visible, which ends the loop. Faults of the modal showing (a screen shown modally while
// it is on show in a loop, a hidden window left modal) go to the fault handler, which the
// test main sets to fail the test.
class ModalRunner {
  public:
    using Script = std::function<void(QDialog& screen)>;

    ModalRunner();
    ~ModalRunner();
    ModalRunner(const ModalRunner&) = delete;
    ModalRunner& operator=(const ModalRunner&) = delete;

    void On(const std::string& name, Script script);
    template <class Screen>
    void On(Script script) {
        On(Screen_Name<Screen>(), std::move(script));
    }
    void Otherwise(Script script) { fallback_ = std::move(script); }

    std::vector<std::string> modal;     // objectNames shown modally, in order
    std::vector<std::string> modeless;  // objectNames shown modeless, in order
    int program_ended = 0;              // End_Program calls

    std::vector<std::string> faults;  // faults of the modal showing, in order

    using Fault_Handler = std::function<void(const std::string& fault)>;
    // Returns the handler it replaces.
    static Fault_Handler Set_Fault_Handler(Fault_Handler handler);

    // Used by Show_Modal and Show_Modeless.
    static ModalRunner* Current();
    void Post_Script(QDialog* screen, const void* showing);
    void Fault(const std::string& text);

  private:
    void Run(QDialog& screen);
    static Fault_Handler fault_handler_;
    std::map<std::string, std::vector<Script>> scripts_;
    Script fallback_;
    ModalRunner* previous_;
};

}  // namespace korvamo
