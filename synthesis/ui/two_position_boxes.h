// The reading of the two-position screens' boxes, which refuses a box that holds no number
// before anything is computed.
#pragma once

#include <QLineEdit>
#include <initializer_list>

#include "foundation/legacy_number.h"

namespace korvamo {

struct Box_Field {
    QLineEdit* box;
    const char* label;  // the box's caption, named in the refusal
    Single* target;
};

// Every box must hold one number within the single range; the first that does not is
// refused with a message naming it and takes the focus, and no field is written. Otherwise
// all fields take their boxes' values. True when they were taken.
bool Read_Two_Position_Boxes(std::initializer_list<Box_Field> fields);

}  // namespace korvamo
