// What the two two-position screens share: the same frames of boxes around their own rows
// (the left and right dyads' assumed and solved fields, the given data common to both), the
// diagram with its value labels, the ground-angle fields, and the loading of the last inputs.
#pragma once

#include <QGridLayout>
#include <QLabel>
#include <array>
#include <functional>
#include <string>

#include "synthesis/ui/synthesis_form.h"

namespace korvamo {

class Two_Position_Form : public Synthesis_Form {
    Q_OBJECT

  public:
    Legacy_TextBox *txt_Phi, *txt_Xi;
    std::array<QLabel*, 2> lbl_Theta1{};
    QLabel *lbl_Delta, *lbl_Phi, *lbl_Xi;

  protected:
    Two_Position_Form(const QString& name, std::string print_name, QWidget* parent);

    // The screen's own rows, each added to the grid of its frame or of the diagram's labels.
    struct Rows {
        std::function<void(QGridLayout*)> left_assumed;  // between Beta2 and Phi
        std::function<void(QGridLayout*)> left_solved;
        std::function<void(QGridLayout*)> right_assumed;  // between Gamma2 and Xi
        std::function<void(QGridLayout*)> right_solved;
        // Rows 1 and 2, column 1 of the diagram's labels, then its rows 3 and 4.
        std::function<void(QGridLayout*)> diagram;
    };
    // Builds the frames, the diagram and the columns; called once from the constructor.
    void Build_Grid(const Rows& rows);

    // The ground angle is emptied: a two-position screen shows only its own.
    std::string Ground_Angle_On_Activation() const override { return {}; }
    // The seven boxes both screens share from SynthesisData, then the screen's own
    // (Load_Own_Inputs) with its result fields emptied.
    void Load_Inputs() override;
    virtual void Load_Own_Inputs() = 0;
    // P21's magnitude and angle, the labels that copy the angle boxes, and the picture.
    void Update_Diagram() override;
};

}  // namespace korvamo
