// The unit words printed beside values for each of the five unit systems. Values are never
// converted; a unit system only relabels them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace korvamo {

// Fills labels[1..count] with the unit words of the system (1 ips, 2 fps, 3 SI, 4 cgs,
// 5 kg-mm-s; any other code leaves the length, force, mass and inertia words empty).
// Entry 19 is empty. Callers pass UnitCount + 1 and set UnitSystem themselves. A count
// outside 0..20 raises 9 before any entry changes.
void Set_Units(int16_t system, std::array<std::string, 21>& labels, int16_t count);

}  // namespace korvamo
