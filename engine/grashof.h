// The circuit sign of the position solution, the Grashof classification of the four
// lengths, and the crank angle of the toggle positions of a non-Grashof linkage.
#pragma once

#include <cstdint>
#include <string>

namespace korvamo {

// Code 1: sign -1, "Open"; code 2: sign +1, "Crossed"; any other code changes neither.
void Set_Circuit(int16_t circuit, int16_t& sign, std::string& text);

// Classifies LinkLength 1 to 4: GrashofCode "Y", "N" or "SC", and the long and short
// texts on the input, cognate and animation screens (kept in EngineTexts).
void Grashof_Check();

// The classification that opens every calculation: the circuit sign, Grashof_Check, and for
// a non-Grashof linkage Calc_Toggles; any other linkage gets the input screen's Time Steps
// option back, so that option always follows the linkage calculated last.
void Classify_Linkage();

// Toggle crank angle of a non-Grashof linkage from LinkLength 1 to 4, written to the input
// screen's toggle label (kept in EngineTexts.ToggleText); disables Time Steps there.
void Calc_Toggles();

}  // namespace korvamo
