// What the three synthesis screens share: the dark blue form with its frames of boxes and
// result fields (values the user gives on yellow, computed ones on cyan), the boxes and
// diagram labels of P21, Alpha2 and the first rotations of both dyads, the unit labels, the
// diagram picture, the ground angle, the identity header, the three columns with the button
// column, the activation that loads the last inputs, and the handlers that work the same on
// every screen (Copy, Print, Done, Cancel and the edit rule of Inputs_Changed).
//
// Every box is a legacy text box: it selects its whole text as it takes the focus and takes
// at most 9 typed characters, while a text the program writes into it is shown whole.
#pragma once

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <initializer_list>
#include <string>
#include <vector>

#include "foundation/legacy_number.h"
#include "platform/legacy_controls.h"
#include "platform/legacy_form.h"
#include "platform/picture_box_widget.h"

namespace korvamo {

class Synthesis_Form : public Legacy_Form {
    Q_OBJECT

  public:
    PictureBoxWidget* Image1;
    QLabel* lbl_Header;
    QPushButton* cmd_Calc;
    QPushButton* cmd_Copy;
    QPushButton* cmd_Print;
    QPushButton* cmd_Done;
    QPushButton* cmd_Cancel;
    Legacy_TextBox *txt_P21x, *txt_P21y, *txt_Alpha2, *txt_Beta2, *txt_Gamma2;
    QLabel *lbl_P21mag, *lbl_Alpha2, *lbl_Beta2, *lbl_Gamma2;

    // An input changed: Done, Copy and Print are disabled and the dyads no longer count as
    // solved for the inputs.
    void Inputs_Changed();

    virtual void cmd_Calc_Click() = 0;
    void cmd_Copy_Click();
    // The printer dialog, then an image of the screen as it stands. Cancel is silent; other
    // errors are reported under the screen's print name.
    void cmd_Print_Click();
    // Hands the synthesized linkage to the input screen: this screen hides and the input
    // screen, its picture and Grashof panel cleared, is centred and shown modeless. Only
    // while both dyads are solved for the present inputs.
    void cmd_Done_Click();
    virtual void cmd_Cancel_Click();

  protected:
    // positions: 2 or 3, for the diagram; print_name: the name errors of Print are reported
    // under.
    Synthesis_Form(const QString& name, int positions, std::string print_name, QWidget* parent);

    enum class Dyad { kLeft, kRight };

    // A frame with a grid of caption, field and unit rows.
    QGroupBox* Frame(const char* title, QGridLayout*& grid, const QString& name = QString());
    // "Left Dyad Assumed" with Beta2, or "Right Dyad Assumed" with Gamma2; the screen's own
    // rows follow in the grid.
    QGroupBox* Assumed_Frame(Dyad dyad, QGridLayout*& grid);
    // "Given Data Common to both Dyads" with P21x, P21y and Alpha2; the screen's own rows
    // follow in the grid.
    QGroupBox* Given_Frame(QGridLayout*& grid);
    // An input box (yellow) on the next row of the grid; watched for Change (Inputs_Changed)
    // unless told otherwise.
    Legacy_TextBox* Input(QGridLayout* grid, const QString& name, const char* caption, bool length,
                          bool watched = true);
    // A computed field (cyan label) on the next row.
    QLabel* Result(QGridLayout* grid, const QString& name, const char* caption, bool length);
    // A computed box (cyan) on the next row; it can be typed into but raises no event of its
    // own.
    Legacy_TextBox* Result_Box(QGridLayout* grid, const QString& name, const char* caption,
                               bool length);
    // A value label of the diagram, with the symbol it stands for.
    QLabel* Diagram_Label(QGridLayout* grid, int row, int column, const QString& name,
                          const char* symbol, bool given);
    // The unit text beside a field: the length unit, or "deg".
    QLabel* Unit(bool length);
    // The middle column's diagram and the grid its value labels go in, holding the labels of
    // P21 (its angle under the name delta_name), Alpha2, and the first rotation of each dyad
    // in the rows below the precision points.
    QWidget* Diagram(QGridLayout*& labels, QLabel*& delta, const char* delta_name);
    // A field that shows the ground angle of the last linkage assembled here.
    QLabel* Ground_Angle_Field(QLabel* field);
    // The ground-angle label of the middle column, under the diagram.
    QLabel* Ground_Angle_Label(const QString& name);
    // The three columns: the left one and the right one top to bottom (the buttons end the
    // right one), the middle one the given data, the diagram and the ground-angle row.
    void Lay_Out_Columns(std::initializer_list<QWidget*> left, QWidget* given, QWidget* diagram,
                         QLabel* ground_angle, std::initializer_list<QWidget*> right);

    // Activation, each time the screen becomes active: Print and Copy enabled, the unit
    // labels, the ground angle, Load_Inputs, Update_Diagram, the header, the screen's mode,
    // then Done, Copy and Print disabled and Synthesized cleared.
    void Form_Activate() override;
    // What the ground-angle fields show as the screen activates.
    virtual std::string Ground_Angle_On_Activation() const = 0;
    // The boxes from SynthesisData, the result fields emptied.
    virtual void Load_Inputs() = 0;
    // The diagram's labels and picture.
    virtual void Update_Diagram() = 0;
    // The screen's own part of activation, after the header.
    virtual void Activate_Mode() {}

    // The boxes of P21 (with point_decimals) and of Alpha2, Beta2 and Gamma2 (2 decimals).
    void Load_Common_Inputs(int16_t point_decimals);
    // A displacement as magnitude and angle, into the fields and onto the diagram's labels.
    static void Show_Displacement(Single x, Single y, Single& magnitude, Single& angle,
                                  QLabel* magnitude_label, QLabel* angle_label);
    // Length units show entry 6 of the unit-label table, angles "deg".
    void Show_Units();
    void Draw_Diagram();
    // After a Calculate: Copy and Print enabled, Done only when a linkage was assembled, and
    // then the ground angle shown and the focus on Done. The ground angle of a linkage that
    // was not assembled stays the last one found.
    void Calculated(bool assembled);

    // The controls by objectName.
    QLabel* Label(const QString& name) const;
    QLineEdit* Box(const QString& name) const;
    static void Set_Text(QLabel* label, const std::string& text);
    static void Set_Text(QLineEdit* box, const std::string& text);
    // The labels of the list take the texts of the boxes of the same names.
    void Copy_Box_Texts(const std::vector<const char*>& names);

    // "value rounded to n decimals" as plain number text.
    static std::string Rounded(Single value, int16_t n);
    // Rounded to n decimals as a box that is read back shows it (no grouping).
    static std::string Box_Text(Single value, int16_t n);

    // Grounds of values the user gives (yellow) and of computed ones (cyan).
    static void Style_Given(QWidget* field);
    static void Style_Computed(QWidget* field);

  private:
    QWidget* Button_Column();
    void Show_Ground_Angle(const std::string& text);

    int positions_;
    std::string print_name_;
    std::vector<QLabel*> length_units_;
    std::vector<QLabel*> ground_angles_;
};

}  // namespace korvamo
