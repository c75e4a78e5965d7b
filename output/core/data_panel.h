// The texts of the linkage data panel of the output screens: the "Linkage Data" values
// with their length units, and the "Initial Conditions" rows, which mean different things
// in each calculation mode. A fill is a list of changes to the panel's rows; the screens
// apply them to their controls, so a One Position fill changes only the rows it names.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace korvamo {

struct PanelRowChange {
    std::optional<std::string> caption, value, unit;
    std::optional<bool> caption_shown, value_shown, unit_shown;
};

struct DataPanelFill {
    std::array<std::string, 6> links;    // lbl_Links(0..5)
    std::string length_unit;             // lbl_Units(0..4)
    std::array<PanelRowChange, 7> rows;  // "Initial Conditions" rows 0 to 6
};

DataPanelFill Angle_Step_Fill();
DataPanelFill Time_Step_Fill();
DataPanelFill One_Position_Fill();

}  // namespace korvamo
