/*
 * Writes each printer call into one ordered log that tests compare with what they expect. A page
 * image is also kept whole, next to its log entry.
 */
#include "tests/support/scripted_printer.h"

#include "foundation/runtime_error.h"

namespace korvamo::testing {

ScriptedPrinter::ScriptedPrinter() = default;

ScriptedPrinter::~ScriptedPrinter() = default;

void ScriptedPrinter::ShowPrinter() {
    if (cancel_next_) {
        // Lowered before the error is raised, so that one request cancels one dialog and the next
        // goes through.
        cancel_next_ = false;
        events.push_back("cancelled");
        Raise(kErrCancel);
    }
    events.push_back("dialog");
    page_ = 1;
}

void ScriptedPrinter::PrintLine(const std::vector<std::string>& items) {
    std::string line = "line ";
    // Items are joined by bars, so {"a", "b"} is logged as "line a|b".
    for (size_t i = 0; i < items.size(); ++i) line += (i ? "|" : "") + items[i];
    events.push_back(line);
}

void ScriptedPrinter::NewPage() {
    ++page_;
    events.push_back("page");
}

void ScriptedPrinter::EndDoc() {
    events.push_back("end");
    page_ = 1;
}

void ScriptedPrinter::PrintImage(const ScreenImage& image) {
    events.push_back("image " + std::to_string(image.width) + "x" + std::to_string(image.height));
    images.push_back(image);
}

}  // namespace korvamo::testing
