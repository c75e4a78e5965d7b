// A row of a table of screens for the screen tests: the row's name and how the screen is
// loaded (the loaded one, else a new one, as the program refers to it).
#pragma once

#include <QWidget>
#include <functional>
#include <ostream>

#include "platform/form_registry.h"

namespace korvamo::testing {

struct ScreenRow {
    const char* name;
    std::function<QWidget&()> load;
};

inline void PrintTo(const ScreenRow& row, std::ostream* out) {
    *out << row.name;
}

template <class Screen>
ScreenRow Screen_Row(const char* name) {
    return {name, []() -> QWidget& { return Load_Screen<Screen>(); }};
}

}  // namespace korvamo::testing
