// The title screen: program name, header and version line, and Start.
#include "home/ui/frm_Title.h"

#include <QFrame>
#include <QVBoxLayout>

#include "foundation/legacy_number.h"
#include "foundation/records.h"
#include "platform/form_registry.h"
#include "platform/forms.h"
#include "platform/safe_connect.h"

namespace korvamo {

std::string Version_Line() {
    return "Release " + FileInfo.ReleaseText + " -" + StrInt(FileInfo.BuildBits) + "-bit,  Rev " +
           FileInfo.RevisionText + "   " + FileInfo.RevisionDate;
}

frm_Title::frm_Title(QWidget* parent) : Legacy_Form(QStringLiteral("frm_Title"), parent) {
    Set_No_Control_Box();
    setWindowTitle(QStringLiteral("   "));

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
    lbl_Version = new QLabel(pnl_Title);
    lbl_Version->setObjectName(QStringLiteral("lbl_Version"));
    lbl_Version->setAlignment(Qt::AlignCenter);
    cmd_Start = new QPushButton(QStringLiteral("&Start"), pnl_Title);
    cmd_Start->setObjectName(QStringLiteral("cmd_Start"));

    auto* panel = new QVBoxLayout(pnl_Title);
    panel->setContentsMargins(24, 20, 24, 16);
    panel->setSpacing(14);
    panel->addWidget(Label1);
    panel->addWidget(lblHeader);
    panel->addWidget(lbl_Version);
    panel->addWidget(cmd_Start, 0, Qt::AlignHCenter);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(pnl_Title);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    lblHeader->setMinimumWidth(420);

    // Load: the version line.
    lbl_Version->setText(QString::fromStdString(Version_Line()));
    cmd_Start->setDefault(true);
    cmd_Start->setFocus();

    Connect_Handler(cmd_Start, &QPushButton::clicked, this, &frm_Title::cmd_Start_Click,
                    "frm_Title.Start");
}

void frm_Title::cmd_Start_Click() {
    Load_Form("frm_HomeScreen");
    auto* disclaimer = qobject_cast<QDialog*>(Load_Form("frm_Disclaimer"));
    if (disclaimer) Center_Form(disclaimer);
    hide();
    if (disclaimer) Show_Modal(disclaimer);
}

}  // namespace korvamo
