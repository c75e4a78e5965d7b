// What the computing code needs from the user interface: message boxes, the screen-wide
// mouse pointer and showing the home screen. The Qt layer installs its implementation;
// without one, a headless implementation answers every box with its default button.
#pragma once

#include <cstdint>
#include <string>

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
    std::string filter;    // "Description (*.ext)|*.ext|..." as the legacy filter text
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
    // means the program title. Returns one of MsgBoxAnswer.
    virtual int32_t MsgBox(const std::string& prompt, int32_t style, const std::string& title) = 0;
    virtual void SetMousePointer(int32_t pointer) = 0;
    virtual int32_t GetMousePointer() const = 0;
    // Shows the home screen modally (the error reporter does this for error 7).
    virtual void ShowHomeScreenModal() = 0;
    // Centres the home screen and shows it without waiting for it to close (start-up does
    // this when Initialize fails, so the user still reaches the program). The default does
    // nothing, for services that have no screens.
    virtual void ShowHomeScreen() {}
    // Open and save dialogs: the chosen path; Cancel raises error 32755.
    virtual std::string ShowOpen(const FileDialogRequest& request) = 0;
    virtual std::string ShowSave(const FileDialogRequest& request) = 0;
};

// The services in force; never null.
UiServices& Ui();
// Installs services (nullptr restores the headless ones). Returns the previous ones.
UiServices* SetUiServices(UiServices* services);

// Shortcut for Ui().MsgBox with the program title by default.
int32_t MsgBox(const std::string& prompt, int32_t style = vbOKOnly, const std::string& title = "");

// The answer a box gives when nobody is there to press a button: its default button.
int32_t DefaultAnswer(int32_t style);

}  // namespace korvamo
