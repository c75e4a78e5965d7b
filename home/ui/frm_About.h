// The About screen: program name, header and version line on a borderless panel; a click
// anywhere on it closes it.
#pragma once

#include <QLabel>

#include "platform/legacy_form.h"

class QFrame;

namespace korvamo {

class frm_About : public Legacy_Form {
    Q_OBJECT

  public:
    explicit frm_About(QWidget* parent = nullptr);

    QFrame* pnl_Title;
    QLabel* Label1;
    QLabel* lblHeader;
    QLabel* lbl_Version;

    // A click on the screen, its panel or any label: the screen hides.
    void Form_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace korvamo
