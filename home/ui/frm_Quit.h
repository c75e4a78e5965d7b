// The quit confirmation: Yes ends the program at once, No goes back to the home screen.
#pragma once

#include <QGroupBox>
#include <QPushButton>

#include "platform/legacy_form.h"

class QFrame;

namespace korvamo {

class frm_Quit : public Legacy_Form {
    Q_OBJECT

  public:
    explicit frm_Quit(QWidget* parent = nullptr);

    QFrame* pnl_Quit;
    QGroupBox* fra_Quit;
    QPushButton* cmd_NoQuit;
    QPushButton* cmd_YesQuit;

    void cmd_NoQuit_Click();
    void cmd_YesQuit_Click();
};

}  // namespace korvamo
