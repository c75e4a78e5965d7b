#include "tests/support/scripted_ui.h"

namespace korvamo::testing {

ScriptedUi::ScriptedUi() : previous_(SetUiServices(this)) {}

ScriptedUi::~ScriptedUi() { SetUiServices(previous_); }

int32_t ScriptedUi::MsgBox(const std::string& prompt, int32_t style, const std::string& title) {
    boxes.push_back({prompt, style, title});
    if (answers_.empty()) return DefaultAnswer(style);
    int32_t a = answers_.front();
    answers_.pop_front();
    return a;
}

}  // namespace korvamo::testing
