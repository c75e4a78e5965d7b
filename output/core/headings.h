// The heading texts above tables and plots: the first and second heading lines and the
// three heading cells of the x column.
#pragma once

#include <string>

#include "foundation/seam.h"

namespace korvamo {

// "Selected Linkage Parameters", the coordinate heading, and the x column's name, sub
// heading and unit by calculation mode.
void Output_Headings(std::string& heading2, std::string& heading3, std::string& xName,
                     std::string& xSub, std::string& xUnit);
// The coordinate system of the selection, or the Fourier text for harmonic data.
void Coordinate_Heading(std::string& text);

// Where the Fourier text finds the variable the Fourier screen shows. A seam
// (foundation/seam.h): the Fourier screen's wiring answers; the defaults read "".
class FourierScreenLink {
  public:
    virtual ~FourierScreenLink() = default;
    virtual std::string Variable_Text() { return {}; }
};
inline FourierScreenLink& Fourier_Screen_Link() {
    return Seam<FourierScreenLink>::Get();
}

}  // namespace korvamo
