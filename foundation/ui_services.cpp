#include "foundation/ui_services.h"

#include "foundation/runtime_error.h"

namespace korvamo {

int32_t DefaultAnswer(int32_t style) {
    int buttons = style & 7;
    int which = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    static const int32_t answers[6][3] = {
        {vbOK, vbOK, vbOK},           {vbOK, vbCancel, vbCancel},  {vbAbort, vbRetry, vbIgnore},
        {vbYes, vbNo, vbCancel},      {vbYes, vbNo, vbNo},         {vbRetry, vbCancel, vbCancel},
    };
    if (buttons > 5) buttons = 0;
    return answers[buttons][which];
}

namespace {

class HeadlessUi : public UiServices {
public:
    int32_t MsgBox(const std::string&, int32_t style, const std::string&) override {
        return DefaultAnswer(style);
    }
    void SetMousePointer(int32_t pointer) override { pointer_ = pointer; }
    int32_t GetMousePointer() const override { return pointer_; }
    void ShowHomeScreenModal() override {}
    void ShowHomeScreen() override {}
    // Nobody there to choose a file: as if Cancel was pressed.
    std::string ShowOpen(const FileDialogRequest&) override { Raise(kErrCancel); }
    std::string ShowSave(const FileDialogRequest&) override { Raise(kErrCancel); }

private:
    int32_t pointer_ = kPointerDefault;
};

HeadlessUi g_headless;
UiServices* g_services = &g_headless;

}  // namespace

UiServices& Ui() { return *g_services; }

UiServices* SetUiServices(UiServices* services) {
    UiServices* previous = g_services;
    g_services = services ? services : &g_headless;
    return previous;
}

int32_t MsgBox(const std::string& prompt, int32_t style, const std::string& title) {
    return Ui().MsgBox(prompt, style, title);
}

}  // namespace korvamo
