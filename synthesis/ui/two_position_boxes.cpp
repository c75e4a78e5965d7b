// Reading the two-position boxes: all of them first, so a refused box leaves every field as
// it was.
#include "synthesis/ui/two_position_boxes.h"

#include <vector>

#include "foundation/ui_services.h"
#include "platform/legacy_controls.h"
#include "synthesis/core/synthesis.h"

namespace korvamo {

bool Read_Two_Position_Boxes(std::initializer_list<Box_Field> fields) {
    std::vector<Single> values;
    for (const Box_Field& f : fields) {
        Single value = 0;
        const BoxReading reading = Read_Synthesis_Box(f.box->text().toStdString(), value);
        if (reading != BoxReading::kNumber) {
            MsgBox(Box_Refusal_Message(reading, f.label), vbOKOnly + vbExclamation);
            Move_Focus(f.box);
            return false;
        }
        values.push_back(value);
    }
    auto v = values.begin();
    for (const Box_Field& f : fields) *f.target = *v++;
    return true;
}

}  // namespace korvamo
