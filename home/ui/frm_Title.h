// The title screen, first of the start-up chain, and the version line it shares with the
// About screen.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <string>

#include "platform/legacy_form.h"

class QFrame;

namespace korvamo {

// "Release 6.0 - 32-bit,  Rev 1.8   11/30/99" from the release fields of FileInfo.
std::string Version_Line();

// The header line under the program name on the title and About screens.
inline constexpr const char* kTitleHeader =
    "A Program for the Kinematic Analysis and Synthesis of Korvamo Linkages";

// The raised panel that the title and About screens share: the program name in red, the
// header line and the version line, with their control names.
struct TitlePanel {
    QFrame* pnl_Title;
    QLabel* Label1;
    QLabel* lblHeader;
    QLabel* lbl_Version;
};
TitlePanel Build_Title_Panel(QWidget* screen);

class frm_Title : public Legacy_Form {
    Q_OBJECT

  public:
    explicit frm_Title(QWidget* parent = nullptr);

    QFrame* pnl_Title;
    QLabel* Label1;
    QLabel* lblHeader;
    QLabel* lbl_Version;
    QPushButton* cmd_Start;

    // Start (a click, or Enter while it has the focus): loads the home screen without
    // showing it, hides the title and shows the disclaimer modally.
    void cmd_Start_Click();
};

}  // namespace korvamo
