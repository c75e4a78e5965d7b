// What the selection screens put back for the next visit: "Mix and Match" on the
// single-window screen clears rows 2 to 4 and disables their OK buttons at every
// activation; the two- and four-window screens select "Global" again only once their plot
// screen is closed (so Select Another after a "Local" plot still shows "Local"), the print
// selection at its Done; the polar window's capacity message names the variable.
#include <gtest/gtest.h>

#include "engine/kinematics.h"
#include "output/core/plot_scratch.h"
#include "output/ui/frm_MyPlot4.h"
#include "output/ui/frm_PrintData.h"
#include "selection/ui/frm_PrintSelect.h"
#include "tests/selection/ui/selection_fixture.h"

namespace korvamo {
namespace {

constexpr const char* kAccelCp4 = "Acceleration of Coupler Point  -  X, Y, Mag, Ang Coordinates";

class SelectionResets : public SelectionFixture {
  protected:
    frm_PlotSelect1& One() { return Screen<frm_PlotSelect1>(); }
    Window_Selection& Four() { return Screen<frm_PlotSelect3>(); }
    frm_PrintSelect& Print() { return Screen<frm_PrintSelect>(); }
};

TEST_F(SelectionResets, MixAndMatchActivationClearsRowsTwoToFourAndTheirOkButtons) {
    frm_PlotSelect1& s = One();
    s.opt_PrintSet[1]->setChecked(true);
    s.show();
    s.Activate();
    for (int r = 0; r < 3; ++r) {
        Pick(s.cmb_Var[r], r == 0 ? "Theta2" : r == 1 ? "Veloc CP" : "Omega3");
        if (r == 1) Pick(s.cmb_Com[r], "Y");
        s.cmd_OK[r]->setEnabled(true);
        s.cmd_OK[r]->click();
    }
    Pick(s.cmb_Var[3], "Alpha3");
    ASSERT_EQ(OutputSelection.PlotSetCount, 3);
    s.hide();
    s.show();
    s.Activate();
    for (int r = 1; r < 4; ++r) {
        EXPECT_EQ(s.cmb_Var[r]->ListIndex(), -1) << r;
        EXPECT_EQ(s.cmb_Var[r]->Text(), "") << r;
        EXPECT_EQ(s.cmb_Com[r]->ListIndex(), -1) << r;
        EXPECT_FALSE(s.cmd_OK[r]->isEnabled()) << r;
    }
    for (int r = 0; r < 4; ++r) EXPECT_EQ(Caption(s.lbl_Function[r]), "") << r;
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(SelectionResets, FourWindowLocalStaysThroughSelectAnotherAndGoesBackToGlobalAtTheEnd) {
    bool local_while_plotted = false, local_on_select_another = false, frame_disabled = false;
    runner.On<frm_PlotSelect3>([&](QDialog&) {
        Four().opt_Plotstyle[1]->click();  // Annotated
        Pick(Four().cmb_Preset, kAccelCp4);
        ASSERT_TRUE(Four().opt_Coord[1]->isEnabled());
        Four().opt_Coord[1]->setChecked(true);
        Four().cmd_Done->click();
    });
    runner.On<frm_Plot3>([&](QDialog& plot) {
        local_while_plotted = Four().opt_Coord[1]->isChecked();
        static_cast<Graph_Screen&>(plot).cmd_Replot->click();
    });
    runner.On<frm_PlotSelect3>([&](QDialog&) {
        local_on_select_another = Four().opt_Coord[1]->isChecked();
        frame_disabled = !Four().fra_Coord->isEnabled();
        Four().cmd_CancelPlotData->click();
    });
    Show(Four());
    EXPECT_EQ(OutputSelection.CoordSystem, 2);
    EXPECT_TRUE(local_while_plotted);
    EXPECT_TRUE(local_on_select_another);
    EXPECT_TRUE(frame_disabled);
    EXPECT_TRUE(Four().opt_Coord[0]->isChecked());  // once the plot screen closed
    EXPECT_FALSE(Four().fra_Coord->isEnabled());
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(SelectionResets, PrintDoneReadsLocalThenSelectsGlobal) {
    frm_PrintSelect& s = Print();
    s.opt_PrintSet[0]->setChecked(true);
    s.show();
    s.Activate();
    Pick(s.cmb_Preset, kAccelCp4);
    ASSERT_TRUE(s.opt_Coord[1]->isEnabled());
    s.opt_Coord[1]->setChecked(true);
    s.cmd_Done->click();
    EXPECT_EQ(OutputSelection.CoordSystem, 2);
    EXPECT_TRUE(s.opt_Coord[0]->isChecked());
    EXPECT_FALSE(s.opt_Coord[1]->isEnabled());
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(Screen<frm_PrintData>().lbl_Header3->text().toStdString().find("Global"),
              std::string::npos);
}

TEST_F(SelectionResets, APolarMagnitudeTooLargeForTheWindowIsNamedInItsMessage) {
    // A coupler far beyond what a picture can scale.
    for (int j = 0; j <= CInt(RunSettings.StepCount); ++j) {
        KinematicTables.PointPos[0][2][static_cast<size_t>(j)] = 3.2e38F;
        KinematicTables.PointPos[1][2][static_cast<size_t>(j)] = 0;
    }
    runner.On<frm_MyPlot4>([](QDialog& s) { static_cast<frm_MyPlot4&>(s).cmd_PlotDone->click(); });
    runner.On<frm_PlotSelect4>([&](QDialog&) {
        Pick(Screen<frm_PlotSelect4>().cmb_Var1, "Coupler Pt");
        Screen<frm_PlotSelect4>().cmd_Done->click();
    });
    Show(Screen<frm_PlotSelect4>());
    ASSERT_FALSE(ui.boxes.empty());
    // The whole text, to its closing carriage return, with the exclamation icon and OK.
    EXPECT_EQ(ui.boxes[0].prompt,
              "The magnitude of Coupler Pt exceeds the capacity of this window.\r");
    EXPECT_EQ(ui.boxes[0].style, vbExclamation + vbOKOnly);
    EXPECT_TRUE(IsTrue(PlotScratch.WindowError));
}

}  // namespace
}  // namespace korvamo
