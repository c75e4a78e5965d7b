// The selection mechanics that every selection screen shares: filling a row's lists,
// reacting to a picked variable or component, accepting a row into its slot, switching
// between "Preset Formats" and "Mix and Match", applying a preset, enabling rows, presets
// and the coordinate frame, and clearing. `n` is the number of rows (2 or 4); `next` is
// the control a row hands on to.
#pragma once

#include <cstdint>
#include <string>

class QWidget;

namespace korvamo {

class Legacy_Combo;
class Legacy_List;
class Selection_Screen;

void Load_Lists(Selection_Screen& s, Legacy_Combo* variables, Legacy_Combo* components);
void Load_Components(Selection_Screen& s, Legacy_Combo* components);
void Load_Variables(Legacy_Combo* list);
void Load_PolarVariables(Legacy_List* list);
// Traps its errors ("Load_Presets"); any n but 2 and 4 leaves the list empty.
void Load_Presets(Selection_Screen& s, Legacy_List* list, int n);

void Clear_PlotLabels(Selection_Screen& s, int n);
void Clear_Variables(Selection_Screen& s, int n);
void Clear_Components(Selection_Screen& s, int n);
void Clear_Selections(Selection_Screen& s, int n);
void Enable_Functions(Selection_Screen& s, bool on, int n);
void Enable_Presets(Selection_Screen& s, bool on);
// Enables or disables the coordinate frame and its "Local" option; the options keep their
// values. Traps its errors ("Toggle_Coordinate"), among them a screen without the frame or
// the option. The first form is the polar screen's, which has no rows.
void Toggle_Coordinate(QWidget* frame, QWidget* local, bool on);
void Toggle_Coordinate(Selection_Screen& s, bool on);

// While one lives, the mechanics move no focus: the user is typing in a box, and the rest
// of the text belongs there.
class Typing_In_Box {
  public:
    Typing_In_Box();
    ~Typing_In_Box();
    Typing_In_Box(const Typing_In_Box&) = delete;
    Typing_In_Box& operator=(const Typing_In_Box&) = delete;

  private:
    bool outer_;
};

void Set_Component(const std::string& text, int16_t slot);
void Variable_Picked(Selection_Screen& s, Legacy_Combo* variables, Legacy_Combo* components,
                     QWidget* next, int16_t slot);
void Component_Picked(Selection_Screen& s, Legacy_Combo* components, QWidget* next, int16_t slot);
// Accepts the row when its variable text is an entry of its list (or the Fourier spectrum
// of a preset) and its component text an entry of its component list; a row typed with
// other texts is refused with a message and its slot stays unfilled.
void Select_OK(Selection_Screen& s, Legacy_Combo* variables, Legacy_Combo* components,
               QWidget* next, int16_t slot);
void PrintSet_Picked(Selection_Screen& s, int n);
void Preset_Picked(Selection_Screen& s, int n);
void Set_Preset2(Selection_Screen& s);
void Set_Preset4(Selection_Screen& s);

}  // namespace korvamo
