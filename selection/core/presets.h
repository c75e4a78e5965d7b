// The preset formats: the texts of the two- and four-function presets, the variable and
// component of each of their rows, and which presets the results so far allow.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace korvamo {

// Write the preset texts into VariableCatalogue.Presets2 and Presets4.
void Init_Presets2();
void Init_Presets4();

// A preset row: the variable name and the component name.
using PresetRow = std::pair<std::string, std::string>;

// The entry of the n-function table (2 or 4) whose text equals the given one exactly,
// the first such; 0 when none does (or n is neither).
int Preset_Number(int n, const std::string& text);
// The rows of preset `number` of the n-function table (n rows); empty outside the table.
std::vector<PresetRow> Preset_Rows(int n, int number);
// The entry numbers of the n-function table that the status flags allow, in the order
// the list shows them; empty for any n but 2 and 4.
std::vector<int> Offered_Presets(int n);

}  // namespace korvamo
