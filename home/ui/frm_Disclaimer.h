// The disclaimer screen: what the program is and the warranty notice. Shown modally in the
// start-up chain and modeless from the Version menu; unloaded when it closes.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <string>

#include "platform/legacy_form.h"

namespace korvamo {

class frm_Disclaimer : public Legacy_Form {
    Q_OBJECT

  public:
    explicit frm_Disclaimer(QWidget* parent = nullptr);

    QLabel* Label1_0;  // objectName "Label1(0)"
    QGroupBox* fra_Disclaimer;
    QLabel* lbl_Disclaimer;
    QPushButton* cmd_Done;

    // Fills the description line and the warranty notice for the product title.
    void Set_Disclaimer(const std::string& product_title);

    // Done: unloads the screen; during the start-up chain (the home screen was never active)
    // it goes on to the user screen, modally.
    void cmd_Done_Click();

  protected:
    void Form_Activate() override;
};

}  // namespace korvamo
