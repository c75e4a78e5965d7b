// The shared layout of the selection screens: up to four function rows (a variable list,
// a component list, OK and Clear), the result frames "Plot 1" to "Plot 4" with their
// labels lbl_Function(i) and lbl_Component(i), the preset area, the coordinate frame, the
// "Choose Setup Method" options and Done. The screens build their own layout from these
// pieces and add their own controls; every row's lists call the shared mechanics when an
// entry is picked.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "platform/legacy_form.h"
#include "platform/legacy_lists.h"

namespace korvamo {

// The "Coordinate System" frame with its options "Global" and "Local". Disabling the
// frame greys its caption only: the options lie over it, not in it, so "Global" stays
// usable; the mechanics disable "Local" together with the frame. `panel` goes into the
// screen's layout.
struct Coordinate_Frame {
    QWidget* panel = nullptr;
    QGroupBox* frame = nullptr;
    std::array<QRadioButton*, 2> options{};
};
Coordinate_Frame Build_Coordinate_Frame(QWidget* parent);

class Selection_Screen : public Legacy_Form {
    Q_OBJECT

  public:
    // Rows in use: 2 or 4.
    int Rows() const { return rows_; }

    // Row r (0 to Rows()-1) fills slot r + 1; rows beyond Rows() are null.
    std::array<QGroupBox*, 4> fra_Function{};
    std::array<Legacy_Combo*, 4> cmb_Var{};
    std::array<Legacy_Combo*, 4> cmb_Com{};
    std::array<QLabel*, 4> lbl_Var{};
    std::array<QLabel*, 4> lbl_Comp{};
    std::array<QPushButton*, 4> cmd_OK{};
    std::array<QPushButton*, 4> cmd_Clear{};
    std::array<QGroupBox*, 4> fra_Plot{};
    std::array<QLabel*, 4> lbl_Function{};
    std::array<QLabel*, 4> lbl_Component{};
    QGroupBox* fra_Preset = nullptr;
    Legacy_List* cmb_Preset = nullptr;
    QPushButton* cmd_ClearPreset = nullptr;
    QGroupBox* fra_Coord = nullptr;
    std::array<QRadioButton*, 2> opt_Coord{};
    QWidget* coord_panel = nullptr;  // fra_Coord with its options, for the layout
    QGroupBox* fra_PrintSet = nullptr;
    std::array<QRadioButton*, 2> opt_PrintSet{};
    QPushButton* cmd_Done = nullptr;

    bool Mix_And_Match() const { return opt_PrintSet[1]->isChecked(); }

    // The handlers every selection screen has, each screen's own.
    virtual void cmd_OK_Click(int row) = 0;
    virtual void cmd_Clear_Click(int row) = 0;
    virtual void cmb_Preset_Click() = 0;
    virtual void cmb_Preset_DblClick() = 0;
    virtual void cmd_ClearPreset_Click() = 0;
    virtual void opt_PrintSet_Click() = 0;
    virtual void cmd_Done_Click() = 0;
    // Done's reading of the coordinate option: 0 Global, 2 Local.
    int16_t Coord_Choice() const { return opt_Coord[1]->isChecked() ? int16_t{2} : int16_t{0}; }
    void Select_Global() { opt_Coord[0]->setChecked(true); }

  protected:
    Selection_Screen(const char* name, int rows);
    // A row's two lists as the mechanics see them: picks run Variable_Picked and
    // Component_Picked with the row's OK button as next.
    void cmb_Var_Click(int row);
    void cmb_Com_Click(int row);
    // Typing into the preset list's edit field: the text is removed at once, and in
    // "Preset Formats" mode the focus stays in the list.
    void cmb_Preset_Change();
    // Connects the rows' buttons, the preset area, the setup options and Done to the
    // handlers above, under the screen's name.
    void Connect_Selection_Handlers();
    // The screen's layout: `left` (the screen's own column) beside the preset area over the
    // rows, and under them the result frames with Cancel and Done.
    void Lay_Out(QVBoxLayout* left, QPushButton* cancel);
    // When the lists are to be rebuilt: every row's lists, then the presets of `presets`
    // functions.
    void Reload_Lists(int presets);
    // Accepts row `row` into its slot with Select_OK, handing on to the next row's variable
    // box (the last row to row 1's), and opens the next row: with `open_box` its variable
    // box enabled and focused; with `headings` its headings enabled and its OK button too
    // when both its lists hold a selection; with `clear` its Clear button enabled. Returns
    // false for the last row, which opens nothing.
    bool Accept_Row(int row, bool open_box, bool headings, bool clear);
    // The screen's "&Cancel" button, named as the screen names it.
    QPushButton* Cancel_Button(const char* name);

  private:
    QWidget* Rows_Panel();
    QWidget* Plots_Panel();
    int rows_;
};

}  // namespace korvamo
