// The headless user-interface services: default answers for every box, Cancel for every file
// dialog, and the answer a box gives when nobody is there.
#include "foundation/ui_services.h"

#include "foundation/runtime_error.h"

namespace korvamo {

int32_t DefaultAnswer(int32_t style) {
    int buttons = style & 7;
    int which = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    static const int32_t answers[6][3] = {
        {vbOK, vbOK, vbOK},      {vbOK, vbCancel, vbCancel}, {vbAbort, vbRetry, vbIgnore},
        {vbYes, vbNo, vbCancel}, {vbYes, vbNo, vbNo},        {vbRetry, vbCancel, vbCancel},
    };
    if (buttons > 5) buttons = 0;
    return answers[buttons][which];
}

int32_t UiServices::MsgBox(const std::string&, int32_t style, const std::string&) {
    return DefaultAnswer(style);
}

std::string UiServices::ShowOpen(const FileDialogRequest&) {
    Raise(kErrCancel);
}

std::string UiServices::ShowSave(const FileDialogRequest&) {
    Raise(kErrCancel);
}

int32_t MsgBox(const std::string& prompt, int32_t style, const std::string& title) {
    return Ui().MsgBox(prompt, style, title);
}

}  // namespace korvamo
