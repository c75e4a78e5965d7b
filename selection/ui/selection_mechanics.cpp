// The shared selection mechanics.
#include "selection/ui/selection_mechanics.h"

#include "engine/catalogue.h"
#include "foundation/error_reporter.h"
#include "foundation/records.h"
#include "foundation/runtime_error.h"
#include "foundation/ui_services.h"
#include "selection/core/presets.h"
#include "selection/core/variable_lists.h"
#include "selection/ui/selection_screen.h"

namespace korvamo {

namespace {

// Carries a row from the texts in its boxes to a slot of OutputSelection, working on controls that
// the Selection_Screen owns. Variable_Picked decodes the variable and empties the slot's captions,
// Component_Picked stores the component code, and Select_OK runs both again before it checks the
// texts and writes the captions. A preset takes the same path: its texts go into the boxes and
// each row passes through Select_OK. Slots count from 1 while the arrays of controls count from 0,
// and focus moves stop while the file-wide typing flag is set.
bool Fft_Active() {
    return IsTrue(StatusFlags.FFTScreenActive);
}

// A missing control is skipped, so the loops over four rows also serve a screen that built only
// two.
void Enable(QWidget* w, bool on) {
    if (w) w->setEnabled(on);
}

bool typing = false;

void Focus(QWidget* w) {
    if (w && !typing) w->setFocus();
}

void Set_Caption(QLabel* label, const std::string& text) {
    if (label) label->setText(QString::fromStdString(text));
}

}  // namespace

// outer_ is set before the body raises the flag: the first guard gets true, a nested one false.
// Only the first therefore lowers the flag, and focus stays held until it ends.
Typing_In_Box::Typing_In_Box() : outer_(!typing) {
    typing = true;
}
Typing_In_Box::~Typing_In_Box() {
    if (outer_) typing = false;
}

// The component list keeps the order it is given, because Variable_Picked chooses "Mag" by its
// index 2.
void Load_Components(Selection_Screen&, Legacy_Combo* components) {
    components->Set_Items(Component_Entries());
}

void Load_Variables(Legacy_Combo* list) {
    list->Set_Items(Sorted_As_List(Variable_Entries()));
}

void Load_PolarVariables(Legacy_List* list) {
    list->Set_Items(Sorted_As_List(Polar_Variable_Entries()));
}

void Load_Lists(Selection_Screen& s, Legacy_Combo* variables, Legacy_Combo* components) {
    Load_Variables(variables);
    Load_Components(s, components);
}

void Load_Presets(Selection_Screen&, Legacy_List* list, int n) {
    Trap("Load_Presets", [&] {
        std::vector<std::string> texts;
        // These are catalogue indexes and need not match positions in the shown list, which is why
        // Set_Preset finds a preset by its text.
        for (int i : Offered_Presets(n))
            texts.push_back(n == 2 ? VariableCatalogue.Presets2[static_cast<size_t>(i)]
                                   : VariableCatalogue.Presets4[static_cast<size_t>(i)]);
        list->Set_Items(texts);
    });
}

void Clear_PlotLabels(Selection_Screen& s, int n) {
    for (int i = 0; i < n && i < 4; ++i) {
        Set_Caption(s.lbl_Function[static_cast<size_t>(i)], "");
        Set_Caption(s.lbl_Component[static_cast<size_t>(i)], "");
    }
}

void Clear_Variables(Selection_Screen& s, int n) {
    Trap("Clear_Variables", [&] {
        for (int i = 0; i < (n > 2 ? 4 : 2); ++i)
            if (Legacy_Combo* c = s.cmb_Var[static_cast<size_t>(i)]) c->Set_Text("");
    });
}

void Clear_Components(Selection_Screen& s, int n) {
    Trap("Clear_Components", [&] {
        for (int i = 0; i < (n > 2 ? 4 : 2); ++i)
            if (Legacy_Combo* c = s.cmb_Com[static_cast<size_t>(i)]) c->Set_Text("");
    });
}

// The controls come in steps of two or four rows, the headings follow n itself: n = 3 switches
// four rows but only three pairs of headings.
void Enable_Functions(Selection_Screen& s, bool on, int n) {
    const int rows = n >= 3 ? 4 : 2;
    for (int r = 0; r < rows; ++r) {
        const auto i = static_cast<size_t>(r);
        for (QWidget* w :
             {static_cast<QWidget*>(s.fra_Function[i]), static_cast<QWidget*>(s.cmb_Var[i]),
              static_cast<QWidget*>(s.cmb_Com[i]), static_cast<QWidget*>(s.cmd_OK[i]),
              static_cast<QWidget*>(s.cmd_Clear[i])})
            Enable(w, on);
    }
    for (int i = 0; i < n && i < 4; ++i) {
        Enable(s.lbl_Var[static_cast<size_t>(i)], on);
        Enable(s.lbl_Comp[static_cast<size_t>(i)], on);
    }
}

void Enable_Presets(Selection_Screen& s, bool on) {
    Enable(s.fra_Preset, on);
    Enable(s.cmb_Preset, on);
    Enable(s.cmd_ClearPreset, on);
}

void Toggle_Coordinate(QWidget* frame, QWidget* local, bool on) {
    Trap("Toggle_Coordinate", [&] {
        for (QWidget* w : {frame, local}) {
            if (!w) throw RuntimeError(kErrInvalidCall, "No coordinate frame or Local option");
            w->setEnabled(on);
        }
    });
}

// The Local option is a child of the panel, not of the frame, so disabling the frame alone would
// not reach it. Global stays enabled.
void Toggle_Coordinate(Selection_Screen& s, bool on) {
    Toggle_Coordinate(s.fra_Coord, s.opt_Coord[1], on);
}

void Clear_Selections(Selection_Screen& s, int n) {
    Clear_PlotLabels(s, n);
    Clear_Variables(s, n);
    Clear_Components(s, n);
    Enable_Functions(s, false, n);
    s.cmb_Preset->Set_Text("");
    Enable(s.cmd_Done, false);
}

void Set_Component(const std::string& text, int16_t slot) {
    Trap("Set_Component", [&] {
        for (int16_t i = 1; i <= 4; ++i) {
            if (VariableCatalogue.CompNames[static_cast<size_t>(i)] == text) {
                // Names sit at 1 to 4 and codes run from 0 to 3, so a match at index 3 stores code
                // 2. A text that matches no name leaves the old code in place.
                OutputSelection.CompCode.at(static_cast<size_t>(slot)) =
                    static_cast<int16_t>(i - 1);
                return;
            }
        }
    });
}

void Variable_Picked(Selection_Screen& s, Legacy_Combo* variables, Legacy_Combo* components,
                     QWidget* next, int16_t slot) {
    Trap("Variable_Picked", [&] {
        const auto i = static_cast<size_t>(slot - 1);
        // Empty captions and a disabled Done mark the slot as open again until the row is
        // accepted.
        Set_Caption(s.lbl_Function.at(i), "");
        Set_Caption(s.lbl_Component.at(i), "");
        Enable(s.cmd_Done, false);
        // Decoding comes first because the CoordApplies and ScalarVar tests below are about this
        // variable.
        Decode_Variable(variables->Text(), slot);
        Toggle_Coordinate(s, IsTrue(OutputSelection.CoordApplies) && !Fft_Active());
        if (IsTrue(OutputSelection.ScalarVar)) {
            components->setEnabled(false);
            components->Set_ListIndex(2);  // "Mag"; its pick runs Component_Picked
            Enable(next, true);
            if (!Fft_Active() && s.Mix_And_Match()) Focus(next);
        } else {
            // A variable with components needs one chosen before the row goes on; Component_Picked
            // then enables next.
            components->setEnabled(true);
            if (!Fft_Active() && s.Mix_And_Match()) Focus(components);
            Enable(next, false);
        }
    });
}

void Component_Picked(Selection_Screen& s, Legacy_Combo* components, QWidget* next, int16_t slot) {
    Trap("Component_Picked", [&] {
        if (Fft_Active()) return;
        Enable(next, true);
        Set_Caption(s.lbl_Component.at(static_cast<size_t>(slot - 1)), "");
        Set_Component(components->Text(), slot);
        if (s.Mix_And_Match()) Focus(next);
    });
}

void Select_OK(Selection_Screen& s, Legacy_Combo* variables, Legacy_Combo* components,
               QWidget* next, int16_t slot) {
    Trap("Select_OK", [&] {
        // Both steps run again so that the slot is decoded from the texts now in the boxes; they
        // also empty the captions, which leaves a refused row unfilled.
        Variable_Picked(s, variables, components, next, slot);
        Component_Picked(s, components, next, slot);
        // Read after the two steps, since a scalar variable has just set the component box to
        // "Mag".
        const std::string variable = variables->Text();
        const std::string component = components->Text();
        // A typed text that names nothing in the lists would title the slot with one
        // variable while it holds another (or none): such a row is not accepted.
        if (!variable.empty() && (!Acceptable_Variable(variable, variables->Items()) ||
                                  !components->Has_Item(component))) {
            MsgBox(Not_Listed_Message(variable, component), vbOKOnly + vbExclamation);
            return;
        }
        const auto i = static_cast<size_t>(slot - 1);
        // An empty variable passes the check above and leaves the function caption empty, so a
        // screen that counts captions sees the slot as unfilled.
        Set_Caption(s.lbl_Function.at(i), variable);
        Set_Caption(s.lbl_Component.at(i), component);
        Enable(next, true);
        Enable(s.cmd_Done, true);
    });
}

void PrintSet_Picked(Selection_Screen& s, int n) {
    if (!s.Mix_And_Match()) {
        Enable_Presets(s, true);
        Clear_Variables(s, n);
        Clear_Components(s, n);
        Enable_Functions(s, false, n);
        Focus(s.cmb_Preset);
    } else {
        Enable_Presets(s, false);
        Clear_Variables(s, n);
        Clear_Components(s, n);
        Enable_Functions(s, true, n);
        s.cmb_Preset->Set_Text("");
        Enable(s.fra_Function[0], true);
        Enable(s.cmb_Var[0], true);
        Enable(s.cmd_Clear[0], true);
        Focus(s.cmb_Var[0]);
        if (s.cmb_Var[0]->ListIndex() >= 0 && s.cmb_Com[0]->ListIndex() >= 0) {
            Enable(s.cmd_OK[0], true);
            Focus(s.cmd_OK[0]);
        }
    }
    Clear_PlotLabels(s, n);
    Enable(s.cmd_Done, false);
}

namespace {

void Set_Preset(Selection_Screen& s, int n) {
    const std::string text = s.cmb_Preset->Text();
    const int number = Preset_Number(n, text);
    if (number == 8 || number == 9) Toggle_Coordinate(s, true);
    const std::vector<PresetRow> rows = Preset_Rows(n, number);
    // All boxes are filled before the first row is accepted. A preset without rows leaves the
    // texts as they are.
    for (size_t r = 0; r < rows.size(); ++r) {
        s.cmb_Var[r]->Set_Text(rows[r].first);
        s.cmb_Com[r]->Set_Text(rows[r].second);
    }
    for (int r = 0; r < n; ++r) {
        const auto i = static_cast<size_t>(r);
        Select_OK(s, s.cmb_Var[i], s.cmb_Com[i], s.cmd_OK[i], static_cast<int16_t>(r + 1));
    }
    OutputSelection.PlotSetCount = static_cast<int16_t>(n);
    if (n == 4) OutputSelection.FunctionCount = 4;
}

}  // namespace

void Set_Preset2(Selection_Screen& s) {
    Set_Preset(s, 2);
}
void Set_Preset4(Selection_Screen& s) {
    Set_Preset(s, 4);
}

void Preset_Picked(Selection_Screen& s, int n) {
    Clear_PlotLabels(s, n);
    if (n == 2) Set_Preset2(s);
    if (n == 4) Set_Preset4(s);
    // Has to follow the preset, because accepting a row enables its OK button and, for a variable
    // with components, its component box.
    Enable_Functions(s, false, n);
    if (!s.cmb_Preset->Text().empty()) {
        Enable(s.cmd_Done, true);
        Focus(s.cmd_Done);
    } else {
        Enable(s.cmd_Done, false);
    }
}

}  // namespace korvamo
