// The boxes of the dynamics screen as plain data: which box holds which field of
// MassProperties, the texts the boxes are filled with, and the reading of every box that
// Solve takes, all or nothing. The screen moves texts between its controls and these
// procedures and decides nothing itself.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/legacy_number.h"

namespace korvamo {

// The box arrays of the screen, in the order Solve reads them.
enum class MassBoxKind {
    Mass,
    Inertia,
    DistCG,
    AngCG,
    MagForce,
    AngForce,
    DistP,
    AngP,
    Torque,
    Frict
};

struct MassBox {
    MassBoxKind kind;
    int link;  // the array index: link 2, 3 or 4
};

// Every box that Solve reads (the visible ones), in its reading order: mass, inertia, CG
// distance and CG angle of links 2 to 4, then for links 3 and 4 force magnitude, force
// angle, force-point distance and angle, torque, and the friction of link 3.
const std::vector<MassBox>& Mass_Boxes();

// The control's name with its index, as "txt_Mass(2)".
std::string Mass_Box_Name(const MassBox& box);

// The user types at most this many characters into a box; a text the screen writes (a
// value's plain number text) may be longer and is read back whole.
constexpr int kMassBoxLength = 9;

// The whole text must be one number: blanks around it, an optional sign, digits with at
// most one decimal point, an optional exponent (E or D, with digits). A text that is empty,
// holds anything else, or whose value lies beyond the single range is refused (nullopt).
std::optional<Single> Read_Mass_Box(std::string_view text);

// The refusal, with the focus then in the offending box.
extern const std::string kMassBoxMessage;

// Reads the texts of Mass_Boxes (same order and count) into MassProperties: the CG angles
// from degrees into radians (x 0.017453292522222223), every other field as typed. When a
// text is refused nothing at all is stored and the position of the first refused box is
// returned.
std::optional<size_t> Store_Mass_Boxes(const std::vector<std::string>& texts);

// The texts of Mass_Boxes from MassProperties: plain number texts, the CG angles in degrees
// rounded to 2 decimals as for a box that is read back. Each reads back as the value it
// shows, whatever its length.
std::vector<std::string> Mass_Box_Texts();

}  // namespace korvamo
