// The graph fills: the x axis of each kind of run, the styles from the check boxes, and
// what Plot and MultiPlot put on the graphs, every value checked against Select_Variable.
#include "output/core/graph_fill.h"

#include <gtest/gtest.h>

#include "engine/dynamics_records.h"
#include "engine/kinematics.h"
#include "foundation/rounding.h"
#include "tests/output/core/output_core_fixture.h"

namespace korvamo {
namespace {

// Calculates a run into the shared records, fills Graph objects from it and checks what they then
// hold. A test calls Angle_Run or Time_Run first, then Slot to choose variables and components,
// then sets OutputSelection, and calls Setup_Graphs before Fill_Plot or Fill_MultiPlot. The fills
// take no run data as arguments: they read the same global records that the test has just written.
// Expected curve values come from Select_Variable or the tables themselves, so the tests stay
// right if the default linkage changes.
class GraphFill : public OutputCoreTest {};

TEST_F(GraphFill, AngleStepsAxis) {
    // 360 / 3 gives 120 steps, so the last point is 120 and the curve has 121 points. A tick every
    // 6 steps is 18 degrees and a label every 12 steps is 36 degrees.
    Angle_Run(0, 360, 3);
    EXPECT_EQ(Last_Point(), 120);
    const XAxisForm form = X_Axis_Form();
    EXPECT_EQ(form.tick_every, 6);
    EXPECT_EQ(form.label_every, 12);
    EXPECT_EQ(form.bottom_title, "Crank Angle (Deg)");
    // The two plots write the same angle differently: Plot ends it with a point, MultiPlot puts a
    // blank before it. Step 12 is 12 x 3 = 36 degrees in both.
    EXPECT_EQ(Plot_X_Label(0), "0.");
    EXPECT_EQ(Plot_X_Label(12), "36.");
    EXPECT_EQ(Plot_X_Label(24), "72.");
    EXPECT_EQ(MultiPlot_X_Label(0), " 0");
    EXPECT_EQ(MultiPlot_X_Label(12), " 36");
    EXPECT_EQ(MultiPlot_X_Label(120), " 360");
}

TEST_F(GraphFill, AngleStepsLabelsOfALongRunAreGrouped) {
    // 1080 / 30 = 36, so step 36 is the last one and the first place to look for a four-digit
    // angle. Only the Plot form takes the grouping comma.
    Angle_Run(0, 1080, 30);
    EXPECT_EQ(Plot_X_Label(36), "1,080.");
    EXPECT_EQ(MultiPlot_X_Label(36), " 1080");
}

TEST_F(GraphFill, TimeStepsAxis) {
    // 0.05F is not exactly 0.05, so the fixture rounds the quotient to get 100 steps. Ticks then
    // fall every 0.25 s and labels every 0.5 s.
    Time_Run(0, 5, 0.05F);
    EXPECT_EQ(Last_Point(), 100);
    const XAxisForm form = X_Axis_Form();
    EXPECT_EQ(form.tick_every, 5);
    EXPECT_EQ(form.label_every, 10);
    EXPECT_EQ(form.bottom_title, "Time (Sec)");
    EXPECT_EQ(Plot_X_Label(0), "0");
    EXPECT_EQ(Plot_X_Label(10), "0.5");
    EXPECT_EQ(Plot_X_Label(20), "1");
    EXPECT_EQ(MultiPlot_X_Label(30), "1.5");
    // j x DeltaTime + StartTime, rounded to single precision.
    EXPECT_EQ(Plot_X_Label(7), PlainNumber(static_cast<Single>(7 * static_cast<double>(0.05F))));
}

TEST_F(GraphFill, HarmonicAxis) {
    Angle_Run(0, 360, 10);
    // The harmonic flag overrides the run: 360 / 10 would give 36 steps, but the last point must
    // be 15, the number of harmonics, and the labels are plain harmonic numbers.
    OutputSelection.HarmonicData = kTrue;
    FourierData.Harmonics = 15;
    EXPECT_EQ(Last_Point(), 15);
    const XAxisForm form = X_Axis_Form();
    EXPECT_EQ(form.tick_every, 1);
    EXPECT_EQ(form.label_every, 2);
    EXPECT_EQ(form.bottom_title, "Harmonic Number");
    EXPECT_EQ(Plot_X_Label(15), "15");
    EXPECT_EQ(MultiPlot_X_Label(3), "3");
}

// One combination of check boxes with its two codes. In the rows below the first box adds 1 and
// the second adds 2 to the grid, while the third adds 4 and the fourth adds 2 to the style, so
// lines with fills give 4 + 2 = 6.
struct BoxRow {
    const char* name;
    GraphBoxes boxes;
    int16_t grid, style;
};

// The boxes are handed over as an argument, so these cases need no run and no records from the
// fixture.
class StyleBoxes : public ::testing::TestWithParam<BoxRow> {};

TEST_P(StyleBoxes, GiveGridAndGraphStyle) {
    EXPECT_EQ(Grid_Style_Of(GetParam().boxes), GetParam().grid);
    EXPECT_EQ(Graph_Style_Of(GetParam().boxes), GetParam().style);
}

INSTANTIATE_TEST_SUITE_P(Boxes, StyleBoxes,
                         ::testing::Values(BoxRow{"LinesOnly", {false, false, true, false}, 0, 4},
                                           BoxRow{"BothGrids", {true, true, true, false}, 3, 4},
                                           BoxRow{"Horizontal", {true, false, false, false}, 1, 0},
                                           BoxRow{"Vertical", {false, true, false, true}, 2, 2},
                                           BoxRow{
                                               "LinesAndFills", {false, false, true, true}, 0, 6},
                                           BoxRow{"Nothing", {false, false, false, false}, 0, 0}),
                         [](const auto& r) { return std::string(r.param.name); });

// The last argument matters only for harmonic data. With it true, slot 3 takes the unit of the
// transformed data, and with it false it has no unit. Component 3 is an angle and stays "Deg" in
// either case, which slot 2 shows before and after the flag is set.
TEST_F(GraphFill, SlotUnits) {
    Angle_Run(0, 360, 10);
    Slot(1, "Theta3", 2);
    Slot(2, "Veloc CP", 3);
    Slot(3, "Veloc CP", 0);
    EXPECT_EQ(Slot_Unit(1, true), UnitSettings.UnitLabels[1]);
    EXPECT_EQ(Slot_Unit(2, true), "Deg");
    EXPECT_EQ(Slot_Unit(3, false), UnitSettings.UnitLabels[4]);
    OutputSelection.HarmonicData = kTrue;
    FourierData.DataUnit = "in/sec";
    EXPECT_EQ(Slot_Unit(3, true), "in/sec");
    EXPECT_EQ(Slot_Unit(3, false), "");
    EXPECT_EQ(Slot_Unit(2, false), "Deg");
}

// Four graphs of a four-window screen: each one set of N + 1 values of its slot, titled
// and labelled.
TEST_F(GraphFill, PlotPutsSlotIIntoGraphI) {
    Angle_Run(0, 360, 3);
    Slot(1, "Theta3", 2);
    Slot(2, "Veloc CP", 0);
    Slot(3, "Veloc CP", 3);
    Slot(4, "w4 / w2", 2);
    OutputSelection.PlotType = 3;
    OutputSelection.PlotSetCount = 4;
    // The vector gets its full size here and never grows, so the pointers taken below stay valid.
    std::vector<Graph> graphs(4);
    std::vector<Graph*> pointers;
    pointers.reserve(graphs.size());
    for (Graph& g : graphs) pointers.push_back(&g);
    // Default boxes must lead to grid 0 and style 4, the same codes as the LinesOnly row above.
    Setup_Graphs(pointers, GraphBoxes{});
    SlotLabels labels{{"Theta3", "Veloc CP", "Veloc CP", "w4 / w2"}, {"Mag", "X", "Ang", "Mag"}};
    Fill_Plot(pointers, labels);
    for (int16_t k = 1; k <= 4; ++k) {
        const Graph& g = graphs[static_cast<size_t>(k - 1)];
        // The number of sets is 4 on each graph although one curve is put there: set 1 is filled
        // and set 2 must report that it is not.
        EXPECT_EQ(g.NumSets(), 4);
        EXPECT_EQ(g.NumPoints(), 121);
        EXPECT_TRUE(g.Filled(1));
        EXPECT_FALSE(g.Filled(2));
        EXPECT_EQ(g.Legend(1), labels.component[static_cast<size_t>(k - 1)]);
        EXPECT_EQ(g.GridStyle(), 0);
        EXPECT_EQ(g.GraphStyle(), 4);
        EXPECT_EQ(g.TickEvery(), 6);
        EXPECT_EQ(g.LabelEvery(), 12);
        for (int16_t j = 0; j <= 120; ++j) {
            // Select_Variable gets copies, so the call cannot disturb the loop counters.
            int16_t step = j, slot = k;
            Single expected = 0;
            Select_Variable(step, slot, expected);
            // The comparison is exact, since the graph must hold the very single precision value
            // that the catalogue gives.
            EXPECT_EQ(g.Data(1)[static_cast<size_t>(j)], expected) << "slot " << k << " step " << j;
        }
        EXPECT_EQ(g.Labels()[12], "36.");
    }
    // A title is the variable, two blanks and the unit in brackets. Graph 3 shows component 3 of a
    // velocity, so its unit is "Deg" and not the velocity unit.
    EXPECT_EQ(graphs[0].GraphTitle(), "Theta3  (" + UnitSettings.UnitLabels[1] + ")");
    EXPECT_EQ(graphs[2].GraphTitle(), "Veloc CP  (Deg)");
    EXPECT_EQ(graphs[0].Font(kFontTitle).size, 90);
    EXPECT_EQ(graphs[0].Font(kFontLabels).style, 2);
}

TEST_F(GraphFill, MultiPlotPutsTheSlotsIntoOneGraphAsPatternedSets) {
    Angle_Run(0, 360, 3);
    Slot(1, "Theta3", 2);
    Slot(2, "Theta4", 2);
    Slot(3, "Veloc CP", 3);
    OutputSelection.PlotType = 1;
    OutputSelection.PlotSetCount = 3;
    Graph g;
    Setup_Graphs({&g}, GraphBoxes{});
    Fill_MultiPlot(g, g, {{"Theta3", "Theta4", "Veloc CP", ""}, {"Mag", "Mag", "Ang", ""}});
    EXPECT_EQ(g.DrawMode(), 2);
    EXPECT_EQ(g.NumSets(), 3);
    // With several variables on one graph the legend has to carry name, component and unit, and
    // the title stays empty.
    EXPECT_EQ(g.Legend(1), "Theta3 Mag " + UnitSettings.UnitLabels[1]);
    EXPECT_EQ(g.Legend(3), "Veloc CP Ang Deg");
    for (int16_t k = 1; k <= 3; ++k) {
        // Patterns count from 0 while sets count from 1, so sets 1 to 3 get patterns 0 to 2 and
        // can be told apart.
        EXPECT_EQ(g.Pattern(k), k - 1);
        // Every 7th step is enough here: 0, 7 and so on up to 119, which is 18 values per set.
        for (int16_t j = 0; j <= 120; j += 7) {
            int16_t step = j, slot = k;
            Single expected = 0;
            Select_Variable(step, slot, expected);
            EXPECT_EQ(g.Data(k)[static_cast<size_t>(j)], expected);
        }
    }
    EXPECT_EQ(g.Labels()[12], " 36");
    EXPECT_TRUE(g.GraphTitle().empty());
}

TEST_F(GraphFill, AFullRunGives1025PointsPerCurve) {
    Angle_Run(0, 1024, 1);
    // The run must really have 1024 steps before index 1024 is read below, so a wrong count ends
    // the test here.
    ASSERT_EQ(RunSettings.StepCount, 1024);
    Slot(1, "Theta3", 2);
    OutputSelection.PlotType = 1;
    OutputSelection.PlotSetCount = 1;
    Graph g;
    Setup_Graphs({&g}, GraphBoxes{});
    Fill_MultiPlot(g, g, {{"Theta3"}, {"Mag"}});
    EXPECT_EQ(g.NumPoints(), 1025);
    // The last point is checked against the angle table itself and not through Select_Variable, so
    // a curve cut short by one would show.
    EXPECT_EQ(g.Data(1)[1024], KinematicTables.LinkAngle[1][1024]);
}

TEST_F(GraphFill, HarmonicPlotTitlesWithTheDataUnitAndLabelsTheHarmonics) {
    Angle_Run(0, 360, 10);
    Decode_Variable("Current FFT", 1);
    OutputSelection.CompCode[1] = 2;
    FourierData.Harmonics = 15;
    FourierData.DataUnit = "deg";
    // Row 2 is filled because component 2 is chosen above. The squares make a shifted harmonic
    // visible: point 5 must be 25, where a neighbour would give 16 or 36.
    for (int h = 0; h <= 15; ++h) FourierData.FFTResult[2][h] = static_cast<Single>(h * h);
    OutputSelection.PlotType = 2;
    OutputSelection.PlotSetCount = 2;
    Graph a, b;
    Setup_Graphs({&a, &b}, GraphBoxes{});
    Fill_Plot({&a}, {{"Current FFT"}, {"Mag"}});
    // Harmonics 0 to 15 make 16 points, whatever the 36 steps of the run.
    EXPECT_EQ(a.NumPoints(), 16);
    EXPECT_EQ(a.GraphTitle(), "Current FFT  (deg)");
    EXPECT_EQ(a.Data(1)[5], 25.0F);
    EXPECT_EQ(a.Labels()[15], "15");
    EXPECT_EQ(a.BottomTitle(), "Harmonic Number");
}

}  // namespace
}  // namespace korvamo
