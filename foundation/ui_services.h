// What the computing code needs from the user interface: message boxes, the screen-wide
// mouse pointer, showing the home screen and the points where navigation leaves and
// re-enters it. A seam (foundation/seam.h): the start-up wiring
// installs the Qt implementation; until then the headless defaults below answer every box
// with its default button and every file dialog with Cancel.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/seam.h"

namespace korvamo {

// Message box buttons, icons, default button and answers, with the legacy codes.
enum MsgBoxStyle : int32_t {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum MsgBoxAnswer : int32_t {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

// A file dialog request, with the legacy common-dialog fields.
struct FileDialogRequest {
    std::string title;
    std::string filter;  // "Description (*.ext)|*.ext|..." as the legacy filter text
    int32_t filter_index = 1;
    std::string file_name;  // offered name
    std::string initial_dir;
    std::string default_ext;
    bool ask_before_replace = false;  // save: confirm overwriting an existing file
};

enum MousePointer : int32_t { kPointerDefault = 0, kPointerHourglass = 11 };

class UiServices {
  public:
    virtual ~UiServices() = default;
    // Shows a box; line breaks in the prompt are single carriage returns. An empty title
    // means the program title. Returns one of MsgBoxAnswer. Headless: the default button.
    virtual int32_t MsgBox(const std::string& prompt, int32_t style, const std::string& title);
    virtual void SetMousePointer(int32_t pointer) { pointer_ = pointer; }
    virtual int32_t GetMousePointer() const { return pointer_; }
    // Shows the home screen modally (the error reporter does this for error 7).
    virtual void ShowHomeScreenModal() {}
    // Centres the home screen and shows it without waiting for it to close (start-up does
    // this when Initialize fails, so the user still reaches the program).
    virtual void ShowHomeScreen() {}
    // The navigation hooks Leave_Home and Return_Home (foundation/screen_utils.h) pass
    // through here; nothing in the program answers them.
    virtual void Home_Left() {}
    virtual void Home_Returned() {}
    // Open and save dialogs: the chosen path; Cancel raises error 32755. Headless: nobody
    // there to choose a file, as if Cancel was pressed.
    virtual std::string ShowOpen(const FileDialogRequest& request);
    virtual std::string ShowSave(const FileDialogRequest& request);

  private:
    int32_t pointer_ = kPointerDefault;
};

// The services in force; never null.
inline UiServices& Ui() {
    return Seam<UiServices>::Get();
}

// Sets the hourglass pointer for its lifetime and puts back the pointer it found. The one way
// to show the wait: an error between the two cannot leave the hourglass on.
class WaitCursor {
  public:
    WaitCursor() : previous_(Ui().GetMousePointer()) { Ui().SetMousePointer(kPointerHourglass); }
    ~WaitCursor() { Ui().SetMousePointer(previous_); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

  private:
    int32_t previous_;
};

// Shortcut for Ui().MsgBox with the program title by default.
int32_t MsgBox(const std::string& prompt, int32_t style = vbOKOnly, const std::string& title = "");

// The answer a box gives when nobody is there to press a button: its default button.
int32_t DefaultAnswer(int32_t style);

}  // namespace korvamo
