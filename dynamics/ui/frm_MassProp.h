// The dynamics screen: masses, inertias and centres of gravity of links 2 to 4, the external
// forces, torques and friction on links 3 and 4, and Solve, which runs the force solution
// over every calculated position. Modeless: the user may recalculate elsewhere while it is
// open, so every activation refills the boxes from MassProperties and holds back Done, Show
// Matrix, Copy and Print until Solve runs again (except on return from the matrix screen).
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <array>

#include "dynamics/core/mass_boxes.h"
#include "platform/legacy_controls.h"
#include "platform/legacy_form.h"

namespace korvamo {

class frm_MassProp : public Legacy_Form {
    Q_OBJECT

  public:
    explicit frm_MassProp(QWidget* parent = nullptr);

    using BoxArray = std::array<Legacy_TextBox*, 5>;  // indexed by link; nullptr where none

    QLabel* lbl_Link;
    std::array<QLabel*, 5> lbl_LinkNo{};  // 2 to 4
    QLabel* lbl_UnitsHead;
    QGroupBox *fra_Mass, *fra_CG, *fra_Force, *fra_ForcePoint, *fra_Torque, *fra_Friction;
    BoxArray txt_Mass{}, txt_Inertia{}, txt_DistCG{}, txt_AngCG{};
    // Link 2 of the force, force-point and friction rows and link 4 of friction are never
    // shown.
    BoxArray txt_MagForce{}, txt_AngForce{}, txt_DistP{}, txt_AngP{}, txt_Torque{}, txt_Frict{};
    QLabel *lbl_MassUnit, *lbl_InertiaUnit, *lbl_TorqueUnit;
    std::array<QLabel*, 3> Lbl_DistUnit{}, lbl_ForceUnit{};  // 1 and 2
    std::array<QLabel*, 4> lbl_AngUnit{};                    // 1 to 3
    QLabel* lbl_Footnote;
    QPushButton *cmd_Solve, *cmd_Matrix, *cmd_Copy, *cmd_Print, *cmd_Done, *cmd_Cancel;

    // The box behind an entry of Mass_Boxes.
    Legacy_TextBox* Box(const MassBox& box) const;

    // The boxes from MassProperties, as a model file is read; counts as an edit.
    void Fill_From_Model();
    // An edit: Done, Show Matrix, Copy and Print wait for the next Solve.
    void DataChanged();

    void cmd_Solve_Click();
    void cmd_Matrix_Click();
    void cmd_Copy_Click();
    // The printer dialog, then an image of the screen.
    void cmd_Print_Click();
    void cmd_Done_Click();
    void cmd_Cancel_Click();

  protected:
    void Form_Activate() override;
    void showEvent(QShowEvent* event) override;
    // Closing the window is Cancel.
    void reject() override;

  private:
    void Fill_Boxes();
    void Set_Unit_Labels();
    void Leave();

    bool filling_ = false;       // the screen writes its own boxes: not an edit
    bool matrix_shown_ = false;  // Show Matrix since the last activation
    QPointer<QWidget> opener_;   // the window it was shown from, active again on leaving
};

}  // namespace korvamo
