// Window captions of the screens, given once at start-up: the product title, nine blanks and
// the screen's name, or the prefix alone.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace korvamo {

// "KORVAMO for Windows" followed by nine blanks.
std::string Caption_Prefix();

// The screens captioned at start-up with what follows the prefix, in the order they are
// captioned.
const std::vector<std::pair<std::string, std::string>>& Caption_Table();

// Loads every screen of the table that the program has (through its factory, so its load-time
// set-up runs, in table order) and gives it its caption. Screens not part of the program yet
// are passed over.
void Set_Captions();

}  // namespace korvamo
