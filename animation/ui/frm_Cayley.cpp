// The cognate screen: opening, the cognate switch, Done.
#include "animation/ui/frm_Cayley.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "animation/core/cayley_diagram.h"
#include "animation/core/cognates.h"
#include "animation/ui/animation_home_link.h"
#include "engine/grashof.h"
#include "engine/kinematics.h"
#include "foundation/records.h"
#include "foundation/rounding.h"
#include "foundation/screen_utils.h"
#include "platform/forms.h"
#include "platform/legacy_controls.h"
#include "platform/safe_connect.h"

namespace korvamo {

namespace {

constexpr int kPictureSize = 360;

}  // namespace

frm_Cayley::frm_Cayley(QWidget* parent) : Legacy_Form(QStringLiteral("frm_Cayley"), parent) {
    // Build must run first, since the connections below use the buttons it creates.
    Build();
    for (int i = 0; i < 3; ++i) {
        // Only the user's click switches; the program's selection on opening does not.
        connect(opt_Cognate[i], &QRadioButton::clicked, this, [this, i] {
            Run_Handler("frm_Cayley.opt_Cognate", [&] { opt_Cognate_Click(i); });
        });
    }
    Connect_Handler(cmd_Done, &QPushButton::clicked, this, &frm_Cayley::cmd_Done_Click,
                    "frm_Cayley.Done");
}

void frm_Cayley::Build() {
    Pnl_Grashof = new QLabel;
    Pnl_Grashof->setObjectName(QStringLiteral("Pnl_Grashof"));
    Pnl_Grashof->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Pnl_Grashof->setAlignment(Qt::AlignCenter);
    Pnl_Grashof->setMinimumHeight(24);

    // The data of the current linkage, for reading only.
    fra_Links = new Link_Data_Frame(QStringLiteral("Cognate Data"));
    txt_Linkout = fra_Links->txt_Linkout;
    lbl_Units = fra_Links->lbl_Units;
    for (Legacy_TextBox* box : txt_Linkout) box->setReadOnly(true);

    SSFrame2 = new QGroupBox(QStringLiteral("Cognate"));
    SSFrame2->setObjectName(QStringLiteral("SSFrame2"));
    auto* options = new QHBoxLayout(SSFrame2);
    for (int i = 0; i < 3; ++i) {
        opt_Cognate[i] = new QRadioButton(QString::number(i + 1));
        opt_Cognate[i]->setObjectName(Indexed_Name("opt_Cognate", i));
        options->addWidget(opt_Cognate[i]);
    }
    opt_Cognate[0]->setChecked(true);

    Picture1 = new PictureBoxWidget;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(kPictureSize, kPictureSize);

    cmd_Done = new Legacy_Button(QStringLiteral("&Done"), QStringLiteral("cmd_Done"));

    auto* left = new QVBoxLayout;
    left->addWidget(fra_Links);
    left->addWidget(SSFrame2);
    left->addWidget(cmd_Done);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(Pnl_Grashof);
    right->addWidget(Picture1);
    right->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frm_Cayley::Show_Linkage() {
    const auto& lengths = LinkageModel.LinkLength;
    for (int i = 0; i <= 3; ++i)
        txt_Linkout[i]->setText(QString::fromStdString(FNRoundStr(lengths[i + 1], 3)));
    txt_Linkout[4]->setText(QString::fromStdString(FNRoundStr(lengths[0], 3)));
    txt_Linkout[5]->setText(QString::fromStdString(FNRoundStr(LinkageModel.CouplerAngleDeg, 2)));
    fra_Links->Show_Length_Unit();
}

void frm_Cayley::Form_Activate() {
    Run_Handler("frm_Cayley.Form_Activate", [this] {
        // Goes back to option 1 whichever was chosen last time. setChecked raises no clicked
        // signal, so Switch_Cognate is not run by this.
        opt_Cognate[0]->setChecked(true);
        Grashof_Check();
        Show_Linkage();
        DrawCayley(*Picture1);
    });
}

void frm_Cayley::opt_Cognate_Click(int index) {
    // The menu and Switch_Cognate count from 1: a click on index 2 passes 3.
    const auto k = static_cast<int16_t>(index + 1);
    Animation_Home().Mark_Cognate(k);
    Switch_Cognate(k);
    Grashof_Check();
    Show_Linkage();
    // Results calculated before the switch belong to another linkage, so they are marked as not
    // valid. Enable_Commands has to follow, because it works from these flags.
    StatusFlags.DataValid = kFalse;
    StatusFlags.DynamicsDone = kFalse;
    StatusFlags.BalanceDone = kFalse;
    StatusFlags.Synthesized = kFalse;
    Animation_Home().Enable_Commands();
}

// Nothing is switched back on leaving: the cognate chosen last stays in force.
void frm_Cayley::cmd_Done_Click() {
    hide();
    Return_Home();
}

}  // namespace korvamo
