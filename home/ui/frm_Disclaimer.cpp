// The disclaimer screen and its texts.
#include "home/ui/frm_Disclaimer.h"

#include <QVBoxLayout>

#include "foundation/records.h"
#include "home/ui/captions.h"
#include "home/ui/frm_HomeScreen.h"
#include "home/ui/frm_User.h"
#include "platform/form_registry.h"
#include "platform/forms.h"
#include "platform/legacy_controls.h"
#include "platform/safe_connect.h"

namespace korvamo {

frm_Disclaimer::frm_Disclaimer(QWidget* parent)
    : Legacy_Form(QStringLiteral("frm_Disclaimer"), parent) {
    Set_No_Control_Box();
    // Captioned with the product title alone, also when loaded again after an unload.
    setWindowTitle(QString::fromStdString(Caption_Prefix()));

    Label1_0 = new QLabel(this);
    Label1_0->setObjectName(QStringLiteral("Label1(0)"));
    Label1_0->setAlignment(Qt::AlignCenter);
    Label1_0->setStyleSheet(QStringLiteral("font-weight: bold;"));
    fra_Disclaimer = new QGroupBox(this);
    fra_Disclaimer->setObjectName(QStringLiteral("fra_Disclaimer"));
    lbl_Disclaimer = new QLabel(fra_Disclaimer);
    lbl_Disclaimer->setObjectName(QStringLiteral("lbl_Disclaimer"));
    lbl_Disclaimer->setWordWrap(true);
    lbl_Disclaimer->setFixedWidth(440);
    cmd_Done = new Legacy_Button(QStringLiteral("&Done"), QStringLiteral("cmd_Done"), this);
    cmd_Done->setDefault(true);

    auto* frame = new QVBoxLayout(fra_Disclaimer);
    frame->addWidget(lbl_Disclaimer);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 16, 16, 12);
    outer->setSpacing(12);
    outer->addWidget(Label1_0);
    outer->addWidget(fra_Disclaimer);
    outer->addWidget(cmd_Done, 0, Qt::AlignHCenter);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    Connect_Handler(cmd_Done, &QPushButton::clicked, this, &frm_Disclaimer::cmd_Done_Click,
                    "frm_Disclaimer.Done");
    // Its texts from the start, as the screen was designed with them: it has its size when
    // it is centred, before the activation that sets them again.
    Set_Disclaimer(FileInfo.ProductTitle);
}

// Replaces both texts whole, so a repeated activation adds nothing twice. The title opens the
// notice's first sentence, which is why the literal after it begins with a space.
void frm_Disclaimer::Set_Disclaimer(const std::string& product_title) {
    Label1_0->setText(QStringLiteral("A Program for the Design and Analysis of Korvamo Linkages."));
    const QString title = QString::fromStdString(product_title);
    lbl_Disclaimer->setText(
        title +
        QStringLiteral(" has been written with care, and its calculations have been checked "
                       "for accuracy. The user alone is responsible for the quality, safety "
                       "and fitness of every design made with the help of this program and "
                       "should verify its results independently. The program is provided as "
                       "it is, without warranty of any kind, express or implied, including any "
                       "warranty of merchantability or fitness for a particular purpose. In no "
                       "event shall the authors or distributors be liable for any incidental, "
                       "consequential or other damages arising from the use or misuse of this "
                       "program."));
}

void frm_Disclaimer::Form_Activate() {
    Set_Disclaimer(FileInfo.ProductTitle);
}

void frm_Disclaimer::cmd_Done_Click() {
    // What follows works through globals and the form registry and touches no member of the screen
    // just unloaded; keep it that way.
    Unload();
    // The flag stays set until the home screen's Form_Activate clears it.
    if (IsTrue(StatusFlags.FirstStart)) {
        frm_User& user = Load_Screen<frm_User>();
        Center_Form(&user);
        Show_Modal(&user);
        return;
    }
    // Opened modeless from the home screen: back there. The screens own no windows, so the
    // window system would not otherwise hand the home screen the keyboard again.
    if (auto* home = Find_Screen<frm_HomeScreen>(); home && home->isVisible()) {
        home->activateWindow();
    }
}

}  // namespace korvamo
