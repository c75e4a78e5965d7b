// The heading texts above tables and plots: the first and second heading lines and the
// three heading cells of the x column.
#pragma once

#include <string>

namespace korvamo {

// "Selected Linkage Parameters", the coordinate heading, and the x column's name, sub
// heading and unit by calculation mode.
void Output_Headings(std::string& heading2, std::string& heading3, std::string& xName,
                     std::string& xSub, std::string& xUnit);
// The coordinate system of the selection, or the Fourier text for harmonic data.
void Coordinate_Heading(std::string& text);

// Where the Fourier text finds the variable the Fourier screen shows: that screen installs
// a source; without one the variable reads as "".
using TextSource = std::string (*)();
void Set_Fourier_Variable_Source(TextSource source);

}  // namespace korvamo
