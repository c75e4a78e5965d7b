// The user screen: name, file name and design number.
#include "home/ui/frm_User.h"

#include <QVBoxLayout>

#include "foundation/legacy_number.h"
#include "foundation/records.h"
#include "foundation/runtime_error.h"
#include "foundation/ui_services.h"
#include "home/ui/captions.h"
#include "home/ui/frm_HomeScreen.h"
#include "platform/form_registry.h"
#include "platform/forms.h"
#include "platform/legacy_controls.h"
#include "platform/safe_connect.h"

namespace korvamo {

// Takes the user's name and design number from text boxes into FileInfo and then opens the home
// screen. Each activation fills the boxes from FileInfo, and Done writes back the name and number
// only after both have passed their checks; the file name is shown but not stored.
// Read_Design_Number separates a number out of range, which gives an empty result, from other
// run-time errors, which go on to the caller. An event filter shared by the three boxes handles
// focus and the Enter key.
std::optional<int16_t> Read_Design_Number(const std::string& text) {
    try {
        return CInt(Val(text));
    } catch (const RuntimeError& error) {
        // Val and CInt both refuse a number outside their range with an overflow.
        if (error.Number() == kErrOverflow) return std::nullopt;
        // Only overflow means a number out of range; any other error number is passed on unchanged
        // rather than reported as a bad design number.
        throw;
    }
}

frm_User::frm_User(QWidget* parent) : Legacy_Form(QStringLiteral("frm_User"), parent) {
    Set_No_Control_Box();
    // Captioned with the product title alone, also when loaded again after an unload.
    setWindowTitle(QString::fromStdString(Caption_Prefix()));

    fra_User = new QGroupBox(this);
    fra_User->setObjectName(QStringLiteral("fra_User"));
    auto make_label = [this](const char* name, const char* text) {
        auto* label = new QLabel(QString::fromUtf8(text), fra_User);
        label->setObjectName(QString::fromUtf8(name));
        return label;
    };
    // Each box selects its whole text as it is entered; Enter in one presses no button.
    auto make_box = [this](const char* name, const char* text) {
        auto* box = new Legacy_TextBox(QString::fromUtf8(name), fra_User);
        box->setText(QString::fromUtf8(text));
        return box;
    };
    lbl_UserName = make_label("lbl_UserName", "Please enter your name and/or a project ID:");
    txt_UserName = make_box("txt_UserName", "");
    lbl_Filename = make_label("lbl_Filename", "Please enter a disk filename (< 9 chars)");
    txt_Filename = make_box("txt_Filename", "Model1");
    lbl_DesignNo = make_label("lbl_DesignNo", "Please enter a design number:");
    txt_DesignNo = make_box("txt_DesignNo", "1");
    // Not a default button: Enter clicks Done only while Done has the focus.
    cmd_Done = new Legacy_Button(QStringLiteral("Done"), QStringLiteral("cmd_Done"), this);

    auto* frame = new QVBoxLayout(fra_User);
    frame->setSpacing(4);
    for (QWidget* w : {static_cast<QWidget*>(lbl_UserName), static_cast<QWidget*>(txt_UserName),
                       static_cast<QWidget*>(lbl_Filename), static_cast<QWidget*>(txt_Filename),
                       static_cast<QWidget*>(lbl_DesignNo), static_cast<QWidget*>(txt_DesignNo)}) {
        frame->addWidget(w);
        if (qobject_cast<QLineEdit*>(w)) frame->addSpacing(8);
    }
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 16, 16, 12);
    outer->addWidget(fra_User);
    outer->addWidget(cmd_Done, 0, Qt::AlignHCenter);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    fra_User->setMinimumWidth(340);

    Connect_Handler(cmd_Done, &QPushButton::clicked, this, &frm_User::cmd_Done_Click,
                    "frm_User.Done");
    // Enter in the name box goes on to Done.
    connect(txt_UserName, &Legacy_TextBox::KeyPress, this, [this](int key_ascii) {
        if (key_ascii == '\r') Move_Focus(cmd_Done);
    });
}

// Replaces whatever the boxes hold, including the constructor's "Model1" and "1" and any typed
// text that Done has not yet taken.
void frm_User::Form_Activate() {
    txt_UserName->setText(QString::fromStdString(FileInfo.UserName));
    txt_UserName->setEnabled(true);
    txt_DesignNo->setText(QString::fromStdString(PlainNumber(FileInfo.DesignNo)));
    txt_Filename->setText(QString::fromStdString(FileInfo.ModelBaseName));
}

void frm_User::cmd_Done_Click() {
    if (txt_UserName->text().isEmpty()) return;
    const std::optional<int16_t> design = Read_Design_Number(txt_DesignNo->text().toStdString());
    if (!design) {
        MsgBox(kDesignNoRangeMessage, vbOKOnly + vbExclamation);
        Move_Focus(txt_DesignNo);
        return;
    }
    FileInfo.UserName = txt_UserName->text().toStdString();
    FileInfo.DesignNo = *design;
    hide();
    Show_Modeless(&Load_Screen<frm_HomeScreen>());
    Unload();
}

}  // namespace korvamo
