// The data panel's fills for Angle Steps, Time Steps and One Position.
#include "output/core/data_panel.h"

#include "engine/kinematics.h"
#include "foundation/legacy_number.h"
#include "foundation/records.h"
#include "foundation/rounding.h"

namespace korvamo {

namespace {

// Builds the data panel's texts for the three calculation modes from the linkage, run and step
// records. Each fill starts with unset optionals, and only what it sets counts as a change to a
// row. Angle Steps and Time Steps share the rounded link lengths and describe whole rows through
// Row, while One Position forms its lengths without rounding and sets only values in the rows it
// keeps.
void Links_Rounded(DataPanelFill& fill) {
    const auto& m = LinkageModel;
    // Links 1 to 4 come first and link 0 takes the fifth place; the coupler angle is passed on as
    // text, unrounded.
    fill.links = {FNRoundStr(m.LinkLength[1], 3), FNRoundStr(m.LinkLength[2], 3),
                  FNRoundStr(m.LinkLength[3], 3), FNRoundStr(m.LinkLength[4], 3),
                  FNRoundStr(m.LinkLength[0], 3), m.CouplerAngleText};
    fill.length_unit = UnitSettings.UnitLabels[6];
}

PanelRowChange Row(const char* caption, std::string value, const char* unit) {
    PanelRowChange row;
    row.caption = caption;
    row.value = std::move(value);
    row.unit = unit;
    // All three parts are shown explicitly, since a One Position fill hides rows 1 to 3.
    row.caption_shown = row.value_shown = row.unit_shown = true;
    return row;
}

}  // namespace

DataPanelFill Angle_Step_Fill() {
    DataPanelFill fill;
    Links_Rounded(fill);
    const auto& r = RunSettings;
    fill.rows[0].value = LinkageModel.CircuitText;
    fill.rows[0].value_shown = true;
    fill.rows[1] = Row("Start Theta", r.RangeStartText, "deg");
    fill.rows[2] = Row("End Theta", r.RangeEndText, "deg");
    fill.rows[3] = Row("Delta Theta", r.RangeDeltaText, "deg");
    fill.rows[4] = Row("Omega2", Str(r.Omega2), "rad/s");
    for (int i : {5, 6}) {
        PanelRowChange& row = fill.rows[static_cast<size_t>(i)];
        // An empty string is a change that clears the text, whereas an unset optional would leave
        // the old one. Rows 5 and 6 are the ones Time Steps fills with Omega0 and Alpha0.
        row.caption = "";
        row.unit = "";
        row.value_shown = false;
    }
    return fill;
}

DataPanelFill Time_Step_Fill() {
    DataPanelFill fill;
    Links_Rounded(fill);
    const auto& r = RunSettings;
    fill.rows[0].value = LinkageModel.CircuitText;
    fill.rows[0].value_shown = true;
    fill.rows[1] = Row("Start Time", r.RangeStartText, "sec");
    fill.rows[2] = Row("End Time", r.RangeEndText, "sec");
    fill.rows[3] = Row("Delta Time", r.RangeDeltaText, "sec");
    fill.rows[4] = Row("Theta0", PlainNumber(r.Theta0), "deg");
    fill.rows[5] = Row("Omega0", PlainNumber(r.Omega2), "rad/s");
    fill.rows[6] = Row("Alpha0", PlainNumber(r.Alpha2), "rad/s/s");
    return fill;
}

DataPanelFill One_Position_Fill() {
    DataPanelFill fill;
    const auto& m = LinkageModel;
    fill.links = {Str(m.LinkLength[1]), Str(m.LinkLength[2]), Str(m.LinkLength[3]),
                  Str(m.LinkLength[4]), Str(m.LinkLength[0]), m.CouplerAngleText};
    fill.length_unit = UnitSettings.UnitLabels[6];
    for (int i : {1, 2, 3}) {
        PanelRowChange& row = fill.rows[static_cast<size_t>(i)];
        row.caption_shown = row.value_shown = row.unit_shown = false;
    }
    // Rows 4 to 6 get values only; their captions, units and visibility are not part of this fill.
    fill.rows[4].value = RunSettings.RangeStartText;
    fill.rows[5].value = PlainNumber(StepState.Omega2Current);
    fill.rows[6].value = PlainNumber(RunSettings.Alpha2);
    return fill;
}

}  // namespace korvamo
