// The cognate screen: the data of the current linkage, the option buttons that make
// cognate 1, 2 or 3 the current linkage, and the Cayley diagram of the three cognates as
// the table was last rebuilt. Switching changes the current linkage, its boxes and the
// Grashof caption; the diagram stays as drawn on opening.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "animation/ui/link_data_frame.h"
#include "platform/legacy_controls.h"
#include "platform/legacy_form.h"
#include "platform/picture_box_widget.h"

namespace korvamo {

class frm_Cayley : public Legacy_Form {
    Q_OBJECT

  public:
    explicit frm_Cayley(QWidget* parent = nullptr);

    QLabel* Pnl_Grashof;
    Link_Data_Frame* fra_Links;
    std::array<Legacy_TextBox*, 6> txt_Linkout{};
    std::array<QLabel*, 5> lbl_Units{};
    QGroupBox* SSFrame2;
    std::array<QRadioButton*, 3> opt_Cognate{};
    PictureBoxWidget* Picture1;
    QPushButton* cmd_Done;

    // The data boxes and unit labels from the current linkage.
    void Show_Linkage();

    // Handlers.
    void opt_Cognate_Click(int index);
    void cmd_Done_Click();

  protected:
    void Form_Activate() override;

  private:
    void Build();
};

}  // namespace korvamo
