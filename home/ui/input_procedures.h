// The box procedures' view of a screen that carries those controls under their names. The box
// procedures themselves are in home/core/box_procedures.h.
#pragma once

#include <QWidget>
#include <string>

#include "home/core/box_procedures.h"
#include "platform/legacy_controls.h"

namespace korvamo {

// A screen that carries the link and run boxes, labels and circuit options under their
// indexed names (the input screen, and the animation screen of the layer below), as the box
// procedures see it. A control the screen lacks is a subscript error (9). A focus the
// procedures move into a box is the program's (Move_Focus): the box it leaves runs no leave.
class Named_Boxes : public BoxScreen {
  public:
    explicit Named_Boxes(QWidget* screen) : screen_(screen) {}
    std::string Box_Text(BoxArray array, int index) const override;
    void Set_Box_Text(BoxArray array, int index, const std::string& text) override;
    void Set_Label(LabelArray array, int index, const std::string& text) override;
    bool Circuit_Checked(int index) const override;
    void Check_Circuit(int index) override;
    void Focus_Box(BoxArray array, int index) override;

  private:
    template <class Control>
    Control* Find(const char* array, int index) const;
    QWidget* screen_;
};

}  // namespace korvamo
