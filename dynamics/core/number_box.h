// The reading rule the dynamics and balancing screens share for a box that must hold one
// number: the whole text, not just the number it begins with.
#pragma once

#include <optional>
#include <string_view>

#include "foundation/legacy_number.h"

namespace korvamo {

// Blanks around it, an optional sign, digits with at most one decimal point, an optional
// exponent (E or D, with digits), and a value within the single range. Anything else, an
// empty text included, is refused (nullopt).
std::optional<Single> Read_Number_Box(std::string_view text);

}  // namespace korvamo
