// The About screen.
#include "home/ui/frm_About.h"

#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "home/ui/frm_Title.h"
#include "platform/safe_connect.h"

namespace korvamo {

// Shows the title panel in a borderless window that a press of any mouse button hides. The
// constructor takes the panel and its labels from Build_Title_Panel, lays them out and watches
// them through eventFilter. Presses on those parts arrive there, presses on the form itself in
// mousePressEvent, and both run Form_Click.
frm_About::frm_About(QWidget* parent) : Legacy_Form(QStringLiteral("frm_About"), parent) {
    // Borderless, and a tool window so that it takes no button of its own in the task bar.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

    const TitlePanel parts = Build_Title_Panel(this);
    pnl_Title = parts.pnl_Title;
    Label1 = parts.Label1;
    lblHeader = parts.lblHeader;
    lbl_Version = parts.lbl_Version;

    auto* panel = new QVBoxLayout(pnl_Title);
    panel->setContentsMargins(24, 20, 24, 20);
    panel->setSpacing(14);
    panel->addWidget(Label1);
    panel->addWidget(lblHeader);
    panel->addWidget(lbl_Version);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(pnl_Title);
    // Keeps the window at the size its contents ask for, so it cannot be resized.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    for (QWidget* part : {static_cast<QWidget*>(pnl_Title), static_cast<QWidget*>(Label1),
                          static_cast<QWidget*>(lblHeader), static_cast<QWidget*>(lbl_Version)}) {
        part->installEventFilter(this);
    }
}

void frm_About::Form_Click() {
    hide();
}

bool frm_About::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        Run_Handler("frm_About.Click", [this] { Form_Click(); });
        // Ends the press here. Passed on, one that a label ignores would travel up to its parents
        // and run Form_Click again.
        return true;
    }
    return Legacy_Form::eventFilter(watched, event);
}

void frm_About::mousePressEvent(QMouseEvent*) {
    Run_Handler("frm_About.Click", [this] { Form_Click(); });
}

}  // namespace korvamo
