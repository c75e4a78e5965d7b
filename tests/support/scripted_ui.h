// A scripted stand-in for the user: answers message boxes from a queue (or with the
// box's default button when the queue is empty) and records every box shown.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "foundation/ui_services.h"

namespace korvamo::testing {

struct ShownBox {
    std::string prompt;
    int32_t style;
    std::string title;
    int32_t pointer = kPointerDefault;  // the mouse pointer while it was shown
};

class ScriptedUi : public UiServices {
  public:
    // Installs itself for the lifetime of the object.
    ScriptedUi();
    ~ScriptedUi() override;
    ScriptedUi(const ScriptedUi&) = delete;
    ScriptedUi& operator=(const ScriptedUi&) = delete;

    void Answer(int32_t answer) { answers_.push_back(answer); }

    int32_t MsgBox(const std::string& prompt, int32_t style, const std::string& title) override;
    void ShowHomeScreenModal() override { ++home_shown; }
    void ShowHomeScreen() override { ++home_shown_modeless; }
    void Home_Left() override { ++home_left; }
    void Home_Returned() override { ++home_returned; }
    // File dialogs answer from their own queue; an empty queue or an empty path cancels.
    void AnswerFile(std::string path) { files_.push_back(std::move(path)); }
    std::string ShowOpen(const FileDialogRequest& request) override;
    std::string ShowSave(const FileDialogRequest& request) override;
    std::vector<FileDialogRequest> dialogs;

    std::vector<ShownBox> boxes;
    int home_shown = 0;           // modally
    int home_shown_modeless = 0;  // without waiting
    int home_left = 0;            // Leave_Home calls
    int home_returned = 0;        // Return_Home calls

  private:
    std::string NextFile(const FileDialogRequest& request);
    std::deque<int32_t> answers_;
    std::deque<std::string> files_;
    Seam<UiServices>::Scoped installed_{this};
};

}  // namespace korvamo::testing
