// The title screen: program name, header and version line, and Start.
#include "home/ui/frm_Title.h"

#include <QFrame>
#include <QVBoxLayout>

#include "foundation/legacy_number.h"
#include "foundation/records.h"
#include "home/ui/frm_Disclaimer.h"
#include "home/ui/frm_HomeScreen.h"
#include "platform/form_registry.h"
#include "platform/forms.h"
#include "platform/legacy_controls.h"
#include "platform/safe_connect.h"

namespace korvamo {

// StrInt puts a blank before a positive number, so the dash here has none after it: 32 bits give
// "Release 6.0 - 32-bit".
std::string Version_Line() {
    return "Release " + FileInfo.ReleaseText + " -" + StrInt(FileInfo.BuildBits) + "-bit,  Rev " +
           FileInfo.RevisionText + "   " + FileInfo.RevisionDate;
}

// Makes the panel and its labels but no layout: the calling screen must lay them out, which lets
// it add controls of its own, as the title screen does with Start. The struct holds plain
// pointers; the widgets belong to the given screen through their Qt parents.
TitlePanel Build_Title_Panel(QWidget* screen) {
    TitlePanel t;
    t.pnl_Title = new QFrame(screen);
    t.pnl_Title->setObjectName(QStringLiteral("pnl_Title"));
    t.pnl_Title->setFrameShape(QFrame::Panel);
    t.pnl_Title->setFrameShadow(QFrame::Raised);
    t.Label1 = new QLabel(QStringLiteral("KORVAMO"), t.pnl_Title);
    t.Label1->setObjectName(QStringLiteral("Label1"));
    t.Label1->setStyleSheet(QStringLiteral("color: #ff0000; font-weight: bold; font-size: 28pt;"));
    t.Label1->setAlignment(Qt::AlignCenter);
    t.lblHeader = new QLabel(QString::fromUtf8(kTitleHeader), t.pnl_Title);
    t.lblHeader->setObjectName(QStringLiteral("lblHeader"));
    t.lblHeader->setStyleSheet(QStringLiteral("font-weight: bold;"));
    t.lblHeader->setAlignment(Qt::AlignCenter);
    t.lblHeader->setWordWrap(true);
    // A wrapping label can be squeezed very narrow. This minimum keeps the header readable and in
    // effect sets the least width of the fixed-size window.
    t.lblHeader->setMinimumWidth(420);
    // Load: the version line.
    t.lbl_Version = new QLabel(QString::fromStdString(Version_Line()), t.pnl_Title);
    t.lbl_Version->setObjectName(QStringLiteral("lbl_Version"));
    t.lbl_Version->setAlignment(Qt::AlignCenter);
    return t;
}

frm_Title::frm_Title(QWidget* parent) : Legacy_Form(QStringLiteral("frm_Title"), parent) {
    Set_No_Control_Box();
    setWindowTitle(QStringLiteral("   "));

    // The struct is gone after the constructor, but its widgets live on under this screen, so
    // copying the pointers into the members is enough.
    const TitlePanel parts = Build_Title_Panel(this);
    pnl_Title = parts.pnl_Title;
    Label1 = parts.Label1;
    lblHeader = parts.lblHeader;
    lbl_Version = parts.lbl_Version;
    cmd_Start = new Legacy_Button(QStringLiteral("&Start"), QStringLiteral("cmd_Start"), pnl_Title);

    auto* panel = new QVBoxLayout(pnl_Title);
    panel->setContentsMargins(24, 20, 24, 16);
    panel->setSpacing(14);
    panel->addWidget(Label1);
    panel->addWidget(lblHeader);
    panel->addWidget(lbl_Version);
    // The alignment keeps the button at its own width; without it the layout would stretch the
    // button across the panel.
    panel->addWidget(cmd_Start, 0, Qt::AlignHCenter);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(pnl_Title);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // Set before the screen is shown; Qt gives the button the focus once the window becomes
    // active.
    cmd_Start->setFocus();

    Connect_Handler(cmd_Start, &QPushButton::clicked, this, &frm_Title::cmd_Start_Click,
                    "frm_Title.Start");
}

void frm_Title::cmd_Start_Click() {
    // Only the loading matters here, so the returned reference is dropped. The home screen thus
    // exists before the disclaimer opens.
    Load_Screen<frm_HomeScreen>();
    frm_Disclaimer& disclaimer = Load_Screen<frm_Disclaimer>();
    Center_Form(&disclaimer);
    // Hidden before the modal call, so that the title does not stand behind the disclaimer while
    // that is open.
    hide();
    Show_Modal(&disclaimer);
}

}  // namespace korvamo
