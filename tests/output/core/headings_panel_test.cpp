// The heading texts and the data panel's fills for each calculation mode.
#include <gtest/gtest.h>

#include "engine/kinematics.h"
#include "output/core/data_panel.h"
#include "output/core/headings.h"
#include "tests/output/core/output_core_fixture.h"

namespace korvamo {
namespace {

// Sets fields of the global records and checks the texts that the headings and the data panel make
// from them; no linkage is calculated here. Output_Headings and Coordinate_Heading write into
// strings of the caller, while the panel functions return a DataPanelFill. The fields of its rows
// are optional, and an empty one means that the fill has no value for that part of the panel.
class Headings : public OutputCoreTest {};

TEST_F(Headings, ByModeAndCoordinateSystem) {
    std::string h2, h3, name, sub, unit;
    RunSettings.CalcMode = 3;
    OutputSelection.CoordSystem = 0;
    Output_Headings(h2, h3, name, sub, unit);
    EXPECT_EQ(h2, "Selected Linkage Parameters");
    EXPECT_EQ(h3, "Referenced to Non-Rotating Global Coordinate System");
    // Joining with a bar checks three texts at once and still shows where one ends and the next
    // begins.
    EXPECT_EQ(name + "|" + sub + "|" + unit, "Angle|Step|Deg");
    RunSettings.CalcMode = 2;
    OutputSelection.CoordSystem = 2;
    Output_Headings(h2, h3, name, sub, unit);
    EXPECT_EQ(h3, "Referenced to Link's Rotating Local Coordinate System");
    EXPECT_EQ(name + "|" + sub + "|" + unit, "Time|Step|Sec");
}

TEST_F(Headings, HarmonicDataNameTheFourierScreensVariable) {
    OutputSelection.HarmonicData = kTrue;
    // A coordinate system is set on purpose: the harmonic heading must win over the local system
    // text of the test above.
    OutputSelection.CoordSystem = 2;
    std::string text;
    Coordinate_Heading(text);
    // With no Fourier screen installed the variable is missing, and the heading ends in its two
    // blanks.
    EXPECT_EQ(text, "Fourier Transform of  ");
    struct Fourier : FourierScreenLink {
        std::string Variable_Text() override { return "Torque 12"; }
    } fourier;
    // Declared after the screen object, so it is destroyed before the object it points to.
    Seam<FourierScreenLink>::Scoped installed(&fourier);
    Coordinate_Heading(text);
    EXPECT_EQ(text, "Fourier Transform of  Torque 12");
}

class DataPanel : public OutputCoreTest {};

TEST_F(DataPanel, AngleStepsRoundsTheLengthsAndHidesRowsFiveAndSix) {
    // The panel shows the lengths in another order than the record: entries 1, 2, 3, 4 and then 0,
    // followed by the coupler angle. So 1.5, the first here, is the fifth text expected below.
    LinkageModel.LinkLength = {1.5F, 2, 0.75F, 3, 2.25F};
    LinkageModel.CouplerAngleText = "30";
    LinkageModel.CircuitText = "Open";
    RunSettings.RangeStartText = " 0";
    RunSettings.RangeEndText = " 360";
    RunSettings.RangeDeltaText = " 10";
    RunSettings.Omega2 = 10;
    const DataPanelFill f = Angle_Step_Fill();
    EXPECT_EQ(f.links,
              (std::array<std::string, 6>{"2.000", "0.750", "3.000", "2.250", "1.500", "30"}));
    EXPECT_EQ(f.length_unit, UnitSettings.UnitLabels[6]);
    EXPECT_EQ(*f.rows[0].value, "Open");
    EXPECT_EQ(*f.rows[1].caption + *f.rows[1].value + *f.rows[1].unit, "Start Theta 0deg");
    EXPECT_EQ(*f.rows[4].caption + "|" + *f.rows[4].value + "|" + *f.rows[4].unit,
              "Omega2| 10|rad/s");
    // Rows 5 and 6 are given empty texts and a hidden value, not left unset, so what another mode
    // wrote there cannot remain.
    for (size_t r : {5U, 6U}) {
        EXPECT_EQ(*f.rows[r].caption, "");
        EXPECT_EQ(*f.rows[r].unit, "");
        EXPECT_FALSE(*f.rows[r].value_shown);
    }
}

TEST_F(DataPanel, TimeStepsShowsAllSevenRowsInSeconds) {
    RunSettings.Theta0 = 45;
    RunSettings.Omega2 = 10;
    RunSettings.Alpha2 = -5;
    const DataPanelFill f = Time_Step_Fill();
    for (size_t r = 1; r <= 6; ++r) EXPECT_TRUE(*f.rows[r].value_shown);
    for (size_t r = 1; r <= 3; ++r) EXPECT_EQ(*f.rows[r].unit, "sec");
    // Caption "Theta0" and value "45" run together here, as no bar is put between them.
    EXPECT_EQ(*f.rows[4].caption + *f.rows[4].value, "Theta045");
    EXPECT_EQ(*f.rows[6].caption + "|" + *f.rows[6].value + "|" + *f.rows[6].unit,
              "Alpha0|-5|rad/s/s");
}

TEST_F(DataPanel, OnePositionChangesOnlyItsRows) {
    LinkageModel.LinkLength = {1, 2.5F, 0.75F, 3, 4};
    RunSettings.RangeStartText = "30";
    StepState.Omega2Current = 12;
    RunSettings.Alpha2 = 0;
    const DataPanelFill f = One_Position_Fill();
    // One Position writes the lengths unrounded, with a leading blank and no zero before the
    // point, where Angle Steps gives "2.000" and "0.750".
    EXPECT_EQ(f.links[0], " 2.5");
    EXPECT_EQ(f.links[1], " .75");
    for (size_t r = 1; r <= 3; ++r) {
        EXPECT_FALSE(*f.rows[r].value_shown);
        EXPECT_FALSE(*f.rows[r].caption_shown);
        EXPECT_FALSE(*f.rows[r].unit_shown);
    }
    EXPECT_EQ(*f.rows[4].value, "30");
    // The speed comes from the current step's Omega2Current, which is 12 here.
    EXPECT_EQ(*f.rows[5].value, "12");
    // Unset fields separate "leave as it is" from "make empty": a caller must test has_value
    // before it reads one of them.
    EXPECT_FALSE(f.rows[0].value.has_value());
    EXPECT_FALSE(f.rows[4].caption.has_value());
}

}  // namespace
}  // namespace korvamo
