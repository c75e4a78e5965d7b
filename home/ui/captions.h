// Window captions of the screens, given once at start-up: the product title, nine blanks and
// the screen's name, or the prefix alone.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

namespace korvamo {

// "KORVAMO for Windows" followed by nine blanks.
std::string Caption_Prefix();

// A screen captioned at start-up: how to load it, and what follows the prefix.
struct CaptionRow {
    QWidget& (*load)();
    const char* caption;
};

// The captioned screens in the order they are captioned. A screen takes its row, at its
// place in that order, when it becomes part of the program.
const std::vector<CaptionRow>& Caption_Table();

// Loads every screen of the table (so its load-time set-up runs, in table order) and gives
// it its caption.
void Set_Captions();

}  // namespace korvamo
