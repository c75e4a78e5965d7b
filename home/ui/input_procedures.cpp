// The controls of a screen by their indexed names.
#include "home/ui/input_procedures.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "foundation/runtime_error.h"
#include "platform/forms.h"

namespace korvamo {

namespace {

// Every value other than txt_Linkout gets the second name, so a further box array would need a
// case of its own here.
const char* Name_Of(BoxArray array) {
    return array == BoxArray::txt_Linkout ? "txt_Linkout" : "txt_Linkout2";
}

const char* Name_Of(LabelArray array) {
    switch (array) {
        case LabelArray::lbl_Units:
            return "lbl_Units";
        case LabelArray::lbl_Unit:
            return "lbl_Unit";
        case LabelArray::lbl_Initial:
            return "lbl_Initial";
    }
    return "";
}

}  // namespace

// Searches all descendants of the screen for a control with both the name and the type. A missing
// screen, an unknown index and a control of another type therefore end in the same subscript
// error, and callers can use the result without a null test.
template <class Control>
Control* Named_Boxes::Find(const char* array, int index) const {
    Control* control = screen_ ? screen_->findChild<Control*>(Indexed_Name(array, index)) : nullptr;
    if (!control) Raise(kErrSubscript);
    return control;
}

std::string Named_Boxes::Box_Text(BoxArray array, int index) const {
    return Find<QLineEdit>(Name_Of(array), index)->text().toStdString();
}

void Named_Boxes::Set_Box_Text(BoxArray array, int index, const std::string& text) {
    Find<QLineEdit>(Name_Of(array), index)->setText(QString::fromStdString(text));
}

void Named_Boxes::Set_Label(LabelArray array, int index, const std::string& text) {
    Find<QLabel>(Name_Of(array), index)->setText(QString::fromStdString(text));
}

bool Named_Boxes::Circuit_Checked(int index) const {
    // Looked up as the common button base class, so the options may be any kind of Qt button.
    return Find<QAbstractButton>("opt_OpenCross", index)->isChecked();
}

void Named_Boxes::Check_Circuit(int index) {
    Find<QAbstractButton>("opt_OpenCross", index)->setChecked(true);
}

void Named_Boxes::Focus_Box(BoxArray array, int index) {
    // A missing box raises in Find, before the focus has moved.
    Move_Focus(Find<QLineEdit>(Name_Of(array), index));
}

}  // namespace korvamo
