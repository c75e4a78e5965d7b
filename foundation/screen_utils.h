// Small services that many screens share and that need no windowing: the identity text of
// the output screens' header, the bare model name of a file path, the colour table of all
// drawing, the two navigation hooks around the home screen and the captions of the link data.
#pragma once

#include <string>

namespace korvamo {

// User, design number, start date and time, and the model name once the model has a file:
// "name\r Design No.  1\r11-30-1999\r at 10:00:00[\r File: Model_1]".
std::string Header_Text();

// The file name of a path without its folder and its three-letter extension ("" when the
// fourth character from the end is not a point). A path shorter than four characters is
// reported under "StripFilename" and gives "".
std::string StripFilename(const std::string& path);

// Fills the ten named colours of ColorTable.
void Set_Colors();

// Points where navigation leaves and re-enters the home screen; they do nothing but tell
// the user-interface services (Ui().Home_Left, Home_Returned), where tests count them.
void Leave_Home();
void Return_Home();

// The captions of the six link-data values, over their boxes on the input, animation and
// cognate screens and in the output screens' data panels.
inline constexpr const char* kLinkDataCaptions[6] = {"Link 1 (Ground)",
                                                     "Link 2 (Crank)",
                                                     "Link 3 (Coupler)",
                                                     "Link 4 (Rocker)",
                                                     "Dist. from I 2,3 to Coupler Pt",
                                                     "Angle from Link 3 to Coupler Pt"};

}  // namespace korvamo
