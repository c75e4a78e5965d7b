// The two- and four-window selection screens: their preset lists, the style rule, Done
// only for a complete selection, the Fourier presets' Annotated plot, and a four-window
// preset drawn on four graphs with the titles, legends, x labels and bottom title.
#include <gtest/gtest.h>

#include "engine/dynamics_records.h"
#include "engine/kinematics.h"
#include "platform/graph_control.h"
#include "tests/selection/ui/selection_fixture.h"

namespace korvamo {
namespace {

// Both screens are driven through their shared base class. The number in a form's name is not its
// window count: frm_PlotSelect3 is the one with four windows.
class WindowSelection : public SelectionFixture {
  protected:
    Window_Selection& Two() { return Screen<frm_PlotSelect2>(); }
    Window_Selection& Four() { return Screen<frm_PlotSelect3>(); }
    // The preset or mix choice comes before the showing, since the screen's lists are checked as
    // they stand right after it.
    static void Open(Window_Selection& s, bool mix = false) {
        s.opt_PrintSet[mix ? 1 : 0]->setChecked(true);
        s.show();
        s.Activate();
    }
};

TEST_F(WindowSelection, PresetListsFollowTheResults) {
    Open(Two());
    EXPECT_EQ(Two().cmb_Preset->count(), 11);
    Open(Four());
    EXPECT_EQ(Four().cmb_Preset->count(), 10);
    // Both screens are hidden before the flags change, so that the next Open is a fresh showing
    // that reads them.
    Two().hide();
    Four().hide();
    StatusFlags.FFTDone = kTrue;
    Open(Two());
    EXPECT_EQ(Two().cmb_Preset->Items().back(), "Current FFT - Mag, Phase");
    // The spectrum adds two presets to the 11, at the end of the list. Below, with dynamics and
    // balance but no spectrum, there are 32.
    EXPECT_EQ(Two().cmb_Preset->count(), 13);
    Two().hide();
    StatusFlags.DynamicsDone = kTrue;
    StatusFlags.BalanceDone = kTrue;
    StatusFlags.FFTDone = kFalse;
    Open(Two());
    EXPECT_EQ(Two().cmb_Preset->count(), 32);
    EXPECT_EQ(Two().cmb_Var[1]->count(), 42);
}

TEST_F(WindowSelection, OutsideAngleStepsOnlyAnnotatedCanBeChosen) {
    Time_Run();
    Open(Four());
    EXPECT_FALSE(Four().opt_Plotstyle[0]->isEnabled());
    EXPECT_TRUE(Four().opt_Plotstyle[1]->isChecked());
    // The stored style is the button's index plus one: 1 for Aligned, 2 for Annotated.
    EXPECT_EQ(OutputSelection.PlotStyle, 2);
    Four().hide();
    // Calculating in angle steps again must give Aligned back, so the lock follows the current run
    // and is not permanent.
    Angle_Run(0, 360, 10);
    Open(Four());
    EXPECT_TRUE(Four().opt_Plotstyle[0]->isEnabled());
}

TEST_F(WindowSelection, DoneOnlyWhenEveryWindowHasItsFunction) {
    Open(Two(), true);
    Pick(Two().cmb_Var[0], "Theta3");
    Two().cmd_OK[0]->click();
    EXPECT_FALSE(Two().cmd_Done->isEnabled());
    // The set count is already 2 with one window filled, so it cannot serve as the sign that the
    // selection is complete.
    EXPECT_EQ(OutputSelection.PlotSetCount, 2);
    EXPECT_TRUE(Two().cmb_Var[1]->isEnabled());
    Pick(Two().cmb_Var[1], "Veloc CP");
    // A velocity needs a component as well; until one is picked the row cannot be accepted.
    EXPECT_FALSE(Two().cmd_OK[1]->isEnabled());
    Pick(Two().cmb_Com[1], "Mag");
    Two().cmd_OK[1]->click();
    EXPECT_TRUE(Two().cmd_Done->isEnabled());
    Two().cmd_Clear[0]->click();
    EXPECT_FALSE(Two().cmd_Done->isEnabled());
    EXPECT_EQ(Caption(Two().lbl_Function[0]), "");
}

// Pins a difference between the two screens: the same button leaves the two-window selection and
// its Done untouched but empties the four-window one.
TEST_F(WindowSelection, ThePresetClearOfTheTwoWindowScreenDoesNothing) {
    Open(Two());
    Pick(Two().cmb_Preset, "Theta3 and Theta4 Magnitudes");
    Two().cmd_ClearPreset->click();
    EXPECT_EQ(Caption(Two().lbl_Function[1]), "Theta4");
    EXPECT_TRUE(Two().cmd_Done->isEnabled());
    Open(Four());
    Pick(Four().cmb_Preset, "Theta magnitudes for all links");
    Four().cmd_ClearPreset->click();
    EXPECT_EQ(Caption(Four().lbl_Function[1]), "");
    EXPECT_FALSE(Four().cmd_Done->isEnabled());
}

TEST_F(WindowSelection, TheFourierPresetsAlwaysPlotAnnotated) {
    StatusFlags.FFTDone = kTrue;
    FourierData.Harmonics = 15;
    FourierData.DataUnit = "deg";
    // The script plays the user while Show has the selection screen up, so it must be registered
    // before Show is called.
    runner.On<frm_PlotSelect2>([&](QDialog&) {
        // Aligned is the choice on entry, which makes the change to Annotated the work of the
        // spectrum preset.
        EXPECT_TRUE(Two().opt_Plotstyle[0]->isChecked());
        Pick(Two().cmb_Preset, "Current FFT - Mag, Phase");
        Two().cmd_Done->click();
    });
    Show(Two());
    EXPECT_EQ(runner.modal, (std::vector<std::string>{"frm_PlotSelect2", "frm_Plot2"}));
    EXPECT_TRUE(Two().opt_Plotstyle[1]->isChecked());
    EXPECT_EQ(OutputSelection.PlotStyle, 2);
    auto& plot = Screen<frm_Plot2>();
    // Harmonics 0 to 15 give 16 points.
    EXPECT_EQ(plot.grf_Plot[0]->NumPoints(), 16);
    EXPECT_EQ(plot.grf_Plot[1]->GraphTitle(), "Current FFT  (deg)");
}

TEST_F(WindowSelection, AlignedLeadsToThePictureScreen) {
    runner.On<frm_PlotSelect2>([&](QDialog&) {
        Pick(Two().cmb_Preset, "Theta3 and Theta4 Magnitudes");
        Two().cmd_Done->click();
    });
    Show(Two());
    EXPECT_EQ(OutputSelection.PlotStyle, 1);
    // With the style left at Aligned, Done opens frm_Myplot2 where the Annotated case above opened
    // frm_Plot2.
    EXPECT_EQ(runner.modal, (std::vector<std::string>{"frm_PlotSelect2", "frm_Myplot2"}));
    EXPECT_FALSE(Two().isVisible());
}

TEST_F(WindowSelection, AFourWindowPresetDrawsFourTitledGraphs) {
    // Filled by the plot screen's script, and left null if that screen never appears, which the
    // assertion after Show catches.
    frm_Plot3* shown = nullptr;
    runner.On<frm_Plot3>([&](QDialog& plot) { shown = qobject_cast<frm_Plot3*>(&plot); });
    runner.On<frm_PlotSelect3>([&](QDialog&) {
        // Annotated is chosen before Done so that the selection leads to the graphs.
        Four().opt_Plotstyle[1]->click();
        Pick(Four().cmb_Preset, "Velocity of Coupler Point  -  X, Y, Mag, Ang Coordinates");
        Four().cmd_Done->click();
    });
    Show(Four());
    ASSERT_NE(shown, nullptr);
    const std::string unit = UnitSettings.UnitLabels[4];
    const char* components[] = {"X", "Y", "Mag", "Ang"};
    for (int i = 0; i < 4; ++i) {
        Graph_Control* g = shown->grf_Plot[static_cast<size_t>(i)];
        // The first three components carry the velocity unit; the fourth is an angle and is titled
        // in degrees.
        EXPECT_EQ(g->GraphTitle(), "Veloc CP  (" + (i == 3 ? std::string("Deg") : unit) + ")");
        EXPECT_EQ(g->Legend(1), components[i]);
        EXPECT_EQ(g->BottomTitle(), "Crank Angle (Deg)");
        // From 0 to 360 by 3 is 120 steps and so 121 points; label 12 stands at 12 x 3 = 36
        // degrees.
        EXPECT_EQ(g->NumPoints(), 121);
        EXPECT_EQ(g->Labels()[0], "0.");
        EXPECT_EQ(g->Labels()[12], "36.");
        EXPECT_EQ(g->Visible_Series(), 1);
    }
    EXPECT_EQ(Caption(shown->lbl_Header2), "Selected Linkage Parameters");
    EXPECT_EQ(Caption(shown->lbl_Header3), "Referenced to Non-Rotating Global Coordinate System");
}

}  // namespace
}  // namespace korvamo
