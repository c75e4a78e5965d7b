// The scripted user: queued answers for boxes and file dialogs, every box recorded.
#include "tests/support/scripted_ui.h"

#include "foundation/runtime_error.h"

namespace korvamo::testing {

ScriptedUi::ScriptedUi() = default;

ScriptedUi::~ScriptedUi() = default;

int32_t ScriptedUi::MsgBox(const std::string& prompt, int32_t style, const std::string& title) {
    // Recorded before any answer is looked up, together with the mouse pointer of that moment.
    boxes.push_back({prompt, style, title, GetMousePointer()});
    if (answers_.empty()) return DefaultAnswer(style);
    int32_t a = answers_.front();
    answers_.pop_front();
    return a;
}

std::string ScriptedUi::NextFile(const FileDialogRequest& request) {
    // The request is kept before a cancel can raise its error, so tests can inspect cancelled
    // dialogs too.
    dialogs.push_back(request);
    if (files_.empty()) Raise(kErrCancel);
    std::string path = files_.front();
    // Taken off the queue before the empty check, so a queued cancel is used up and the next
    // dialog gets the next answer.
    files_.pop_front();
    if (path.empty()) Raise(kErrCancel);
    return path;
}

std::string ScriptedUi::ShowOpen(const FileDialogRequest& request) {
    return NextFile(request);
}
std::string ScriptedUi::ShowSave(const FileDialogRequest& request) {
    return NextFile(request);
}

}  // namespace korvamo::testing
