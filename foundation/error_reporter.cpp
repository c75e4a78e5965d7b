// The error box: "Error", the number, its description and the failing procedure's name,
// then advice for the errors a user can do something about.
#include "foundation/error_reporter.h"

#include "foundation/legacy_number.h"
#include "foundation/ui_services.h"

namespace korvamo {

namespace {

constexpr char kCR = '\r';

// What the user can do about an error; empty for errors without advice.
std::string Advice(int32_t number) {
    const std::string memory_head =
        std::string(
            "You should try to save your model from the Home Screen's 'File' pulldown "
            "menu, ") +
        kCR;
    const std::string memory_tail =
        std::string("It may help to close other programs that are running at the same time.") +
        kCR + "Good luck! ";
    switch (number) {
        case kErrOutOfMemory:
            return memory_head + "then Quit this program and restart it to clear the memory." +
                   kCR + memory_tail;
        case kErrOutOfStack:
            return memory_head + "then Quit this program and restart it to clear the stacks." +
                   kCR + memory_tail;
        case kErrFileNotFound:
        case kErrBadFileName:
            return "There are no files with your chosen name in the selected directory";
        case kErrDeviceIO:
            return "Device I/O error- bad drive or disk - please try another";
        case kErrDiskFull:
            return " The floppy disk in the drive is full - please substitute another";
        case kErrDiskNotReady:
            return "Disk not ready - is the drive empty or its door open?";
        default:
            return "";
    }
}

void Show(int32_t number, const std::string& description, const std::string& name) {
    std::string message = "Error " + StrInt(number) + "   (" + description + ")  has occurred in " +
                          name + kCR + kCR + Advice(number);
    Ui().MsgBox(message, vbOKOnly, "KORVAMO for Windows");
    // Out of memory: give the user the home screen so the model can still be saved.
    if (number == kErrOutOfMemory) Ui().ShowHomeScreenModal();
    Ui().SetMousePointer(kPointerDefault);
}

}  // namespace

void Report_Error(int32_t number, const std::string& name) {
    Show(number, ErrorDescription(number), name);
}

void Report_Error(const RuntimeError& error, const std::string& name) {
    Show(error.Number(), error.Description(), name);
}

}  // namespace korvamo
