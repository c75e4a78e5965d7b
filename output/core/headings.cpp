// Output_Headings and Coordinate_Heading.
#include "output/core/headings.h"

#include "engine/catalogue.h"
#include "foundation/records.h"

namespace korvamo {

// Derives the heading texts from the current OutputSelection and RunSettings records.
// Output_Headings leaves the third line to Coordinate_Heading, where harmonic data wins over the
// coordinate system; a CoordSystem other than 0 or 2 leaves the caller's text as it was.
void Coordinate_Heading(std::string& text) {
    if (IsTrue(OutputSelection.HarmonicData)) {
        text = "Fourier Transform of  " + Fourier_Screen_Link().Variable_Text();
    } else if (OutputSelection.CoordSystem == 2) {
        text = "Referenced to Link's Rotating Local Coordinate System";
    } else if (OutputSelection.CoordSystem == 0) {
        text = "Referenced to Non-Rotating Global Coordinate System";
    }
}

void Output_Headings(std::string& heading2, std::string& heading3, std::string& xName,
                     std::string& xSub, std::string& xUnit) {
    heading2 = "Selected Linkage Parameters";
    Coordinate_Heading(heading3);
    // Any other CalcMode leaves xName and xUnit as passed in.
    if (RunSettings.CalcMode == 1 || RunSettings.CalcMode == 2) {
        xName = "Time";
        xUnit = "Sec";
    } else if (RunSettings.CalcMode == 3) {
        xName = "Angle";
        xUnit = "Deg";
    }
    xSub = "Step";
}

}  // namespace korvamo
