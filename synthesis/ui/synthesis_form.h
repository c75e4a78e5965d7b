// What the three synthesis screens share: the dark blue form with its frames of boxes and
// result fields (values the user gives on yellow, computed ones on cyan), the unit labels,
// the diagram picture, the identity header, the button column and the handlers that work
// the same on every screen (Copy, Print, Done, Cancel and the edit rule of Inputs_Changed).
#pragma once

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "foundation/legacy_number.h"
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

    // A frame with a grid of caption, field and unit rows.
    QGroupBox* Frame(const char* title, QGridLayout*& grid, const QString& name = QString());
    // An input box (yellow, at most 9 characters) on the next row of the grid; watched for
    // Change (Inputs_Changed) unless told otherwise; its whole text is selected when it takes
    // the focus.
    QLineEdit* Input(QGridLayout* grid, const QString& name, const char* caption, bool length,
                     bool watched = true);
    // A computed field (cyan label) on the next row.
    QLabel* Result(QGridLayout* grid, const QString& name, const char* caption, bool length);
    // A computed box (cyan) on the next row; it raises no event of its own.
    QLineEdit* Result_Box(QGridLayout* grid, const QString& name, const char* caption, bool length);
    // A value label of the diagram, with the symbol it stands for.
    QLabel* Diagram_Label(QGridLayout* grid, int row, int column, const QString& name,
                          const QString& symbol, bool given);
    // The unit text beside a field: the length unit, or "deg".
    QLabel* Unit(bool length);
    QWidget* Button_Column();
    // The middle column's diagram with the grid its value labels go in.
    QWidget* Diagram(QGridLayout*& labels);

    // Length units show entry 6 of the unit-label table, angles "deg".
    void Show_Units();
    void Draw_Diagram();
    // After a Calculate: Copy and Print enabled, Done only when a linkage was assembled.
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

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int positions_;
    std::string print_name_;
    std::vector<QLabel*> length_units_;
    std::vector<QLineEdit*> inputs_;
};

}  // namespace korvamo
