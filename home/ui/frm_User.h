// The user screen: the user's name (or project ID) and the design number that every header
// and printout carries. Shown modally once, in the start-up chain; unloaded when it closes.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/legacy_controls.h"
#include "platform/legacy_form.h"

namespace korvamo {

// The design number a box holds: its value rounded to a whole number, halves to even
// ("2.5" is 2, "3.5" is 4, text that is no number 0); nullopt when the value lies outside
// the 16-bit range -32768 to 32767.
std::optional<int16_t> Read_Design_Number(const std::string& text);

inline constexpr const char* kDesignNoRangeMessage =
    "The design number must lie between -32768 and 32767 - Please check your data.";

class frm_User : public Legacy_Form {
    Q_OBJECT

  public:
    explicit frm_User(QWidget* parent = nullptr);

    QGroupBox* fra_User;
    QLabel* lbl_UserName;
    Legacy_TextBox* txt_UserName;
    QLabel* lbl_Filename;
    Legacy_TextBox* txt_Filename;
    QLabel* lbl_DesignNo;
    Legacy_TextBox* txt_DesignNo;
    QPushButton* cmd_Done;

    // Done (a click, or Enter while it has the focus): with an empty name box nothing
    // happens. Otherwise the name and design number are taken, the home screen is shown
    // modeless and this screen is unloaded. A design number out of range is refused with a
    // message and nothing is taken. The file name box is not taken over.
    void cmd_Done_Click();

  protected:
    void Form_Activate() override;
};

}  // namespace korvamo
