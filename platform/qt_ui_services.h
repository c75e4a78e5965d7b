// The Qt implementation of the user-interface services that the computing code calls:
// message boxes with the legacy buttons, icons, default button and answer codes, the
// screen-wide mouse pointer as Qt's override cursor, the open and save dialogs, and showing
// the home screen. The start-up wiring installs it once, after the QApplication exists.
#pragma once

#include <QString>
#include <string>

#include "foundation/ui_services.h"

class QMessageBox;
class QFileDialog;
class QDialog;

namespace korvamo {

// Title of a box that gives none of its own.
inline constexpr const char* kProgramTitle = "KORVAMO for Windows";

class QtUiServices : public UiServices {
  public:
    int32_t MsgBox(const std::string& prompt, int32_t style, const std::string& title) override;
    void SetMousePointer(int32_t pointer) override;
    int32_t GetMousePointer() const override { return pointer_; }
    // Both centre the home screen that Home_Screen gives and show it (modally, or without
    // waiting). A home screen that is already shown is only brought to the front, also by
    // the modal one.
    void ShowHomeScreenModal() override;
    void ShowHomeScreen() override;
    // Cancel raises error 32755.
    std::string ShowOpen(const FileDialogRequest& request) override;
    std::string ShowSave(const FileDialogRequest& request) override;

  protected:
    // The home screen, loaded if need be; the layer that owns it overrides this (platform
    // cannot name it). None: nothing is shown.
    virtual QDialog* Home_Screen() { return nullptr; }

  private:
    int32_t pointer_ = kPointerDefault;
};

// The pieces of the services above, exposed so they can be checked without a user:
// Builds the box that MsgBox shows, unshown: buttons, icon, default and escape buttons,
// title (the program title when empty) and the text with each CR, LF or CR LF as a break.
QMessageBox* Make_Message_Box(const std::string& prompt, int32_t style, const std::string& title);
// The legacy answer code of the button that was pressed in a box made above
// (vbCancel when none was, for a box that has a Cancel button, else its default answer).
int32_t Message_Box_Answer(QMessageBox& box, int32_t style);
// The legacy filter text "Desc (*.x)|*.x|Desc 2|*.a;*.b" as a Qt name filter list
// "Desc (*.x);;Desc 2 (*.a *.b)".
QString Qt_Filter(const std::string& legacy_filter);
// Text for display: each CR LF, lone CR or LF becomes one line break.
QString Display_Text(const std::string& text);
// Builds the dialog that ShowOpen or ShowSave runs, unshown. Qt's file dialogs read and
// write no settings file: nothing of one dialog is kept for the next run.
QFileDialog* Make_File_Dialog(const FileDialogRequest& request, bool save);

}  // namespace korvamo
