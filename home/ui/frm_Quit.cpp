// The quit confirmation screen.
#include "home/ui/frm_Quit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/forms.h"
#include "platform/legacy_controls.h"
#include "platform/safe_connect.h"

namespace korvamo {

// Builds the form from the inside out: the buttons belong to the group box, the group box to the
// panel and the panel to the form, so Qt deletes them all with the form.
frm_Quit::frm_Quit(QWidget* parent) : Legacy_Form(QStringLiteral("frm_Quit"), parent) {
    Set_No_Control_Box();
    // Borderless, and a tool window so that it takes no button of its own in the task bar.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

    pnl_Quit = new QFrame(this);
    pnl_Quit->setObjectName(QStringLiteral("pnl_Quit"));
    pnl_Quit->setFrameShape(QFrame::Panel);
    pnl_Quit->setFrameShadow(QFrame::Raised);
    fra_Quit = new QGroupBox(QStringLiteral("Do you really want to Quit?"), pnl_Quit);
    fra_Quit->setObjectName(QStringLiteral("fra_Quit"));
    cmd_NoQuit = new Legacy_Button(QStringLiteral("&No"), QStringLiteral("cmd_NoQuit"), fra_Quit);
    cmd_YesQuit =
        new Legacy_Button(QStringLiteral("&Yes"), QStringLiteral("cmd_YesQuit"), fra_Quit);

    // Each layout is installed on the widget passed to it. The sizes add up outwards, from the
    // buttons through the frame and the panel to the form.
    auto* buttons = new QHBoxLayout(fra_Quit);
    buttons->setContentsMargins(16, 12, 16, 12);
    buttons->setSpacing(24);
    buttons->addWidget(cmd_NoQuit);
    buttons->addWidget(cmd_YesQuit);
    auto* panel = new QVBoxLayout(pnl_Quit);
    panel->setContentsMargins(12, 12, 12, 12);
    panel->addWidget(fra_Quit);
    auto* outer = new QVBoxLayout(this);
    // Without margins the raised edge of the panel becomes the visible border of the frameless
    // window.
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(pnl_Quit);
    // Ties the window to the size its contents ask for, so it can't be resized.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    // No starts with the focus, so a stray key press on the focused button does not end the
    // program.
    cmd_NoQuit->setFocus();

    Connect_Handler(cmd_NoQuit, &QPushButton::clicked, this, &frm_Quit::cmd_NoQuit_Click,
                    "frm_Quit.No");
    Connect_Handler(cmd_YesQuit, &QPushButton::clicked, this, &frm_Quit::cmd_YesQuit_Click,
                    "frm_Quit.Yes");
}

void frm_Quit::cmd_NoQuit_Click() {
    // Only hides: the controls and their connections stay for the next showing.
    hide();
}

void frm_Quit::cmd_YesQuit_Click() {
    End_Program();
}

}  // namespace korvamo
