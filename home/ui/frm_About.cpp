// The About screen.
#include "home/ui/frm_About.h"

#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "home/ui/frm_Title.h"
#include "platform/safe_connect.h"

namespace korvamo {

frm_About::frm_About(QWidget* parent) : Legacy_Form(QStringLiteral("frm_About"), parent) {
    // Borderless, and a tool window so that it takes no button of its own in the task bar.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

    pnl_Title = new QFrame(this);
    pnl_Title->setObjectName(QStringLiteral("pnl_Title"));
    pnl_Title->setFrameShape(QFrame::Panel);
    pnl_Title->setFrameShadow(QFrame::Raised);
    Label1 = new QLabel(QStringLiteral("KORVAMO"), pnl_Title);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("color: #ff0000; font-weight: bold; font-size: 28pt;"));
    Label1->setAlignment(Qt::AlignCenter);
    lblHeader = new QLabel(QString::fromUtf8(kTitleHeader), pnl_Title);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lblHeader->setAlignment(Qt::AlignCenter);
    lblHeader->setWordWrap(true);
    lblHeader->setMinimumWidth(420);
    lbl_Version = new QLabel(pnl_Title);
    lbl_Version->setObjectName(QStringLiteral("lbl_Version"));
    lbl_Version->setAlignment(Qt::AlignCenter);

    auto* panel = new QVBoxLayout(pnl_Title);
    panel->setContentsMargins(24, 20, 24, 20);
    panel->setSpacing(14);
    panel->addWidget(Label1);
    panel->addWidget(lblHeader);
    panel->addWidget(lbl_Version);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(pnl_Title);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // Load: the version line.
    lbl_Version->setText(QString::fromStdString(Version_Line()));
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
        return true;
    }
    return Legacy_Form::eventFilter(watched, event);
}

void frm_About::mousePressEvent(QMouseEvent*) {
    Run_Handler("frm_About.Click", [this] { Form_Click(); });
}

}  // namespace korvamo
