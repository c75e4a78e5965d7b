// The single-window selection screen: its lists by the results, the two ways of
// choosing, the gap check, Done's enabling and PlotSetCount, the coordinate reset by Done
// and not by Cancel, and a preset's double-click straight to the graph.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "platform/graph_control.h"
#include "tests/selection/ui/selection_fixture.h"

namespace korvamo {
namespace {

// Drives the single-window selection screen directly for its lists, rows, gaps and presets, and
// through the runner where it leads on to the graph or has to be visited again. Open chooses the
// mode first and then shows and activates the screen, which fills its lists by the StatusFlags of
// that moment. Accept then takes a row from pick to OK. Results are read from the screen, the
// shared OutputSelection and the messages in ui.boxes.
class PlotSelect1 : public SelectionFixture {
  protected:
    frm_PlotSelect1& S() { return Screen<frm_PlotSelect1>(); }
    void Open(bool mix) {
        S().opt_PrintSet[mix ? 1 : 0]->setChecked(true);
        S().show();
        S().Activate();
    }
    // Scalars are passed without a component, because picking one already locks its component to
    // Mag. OK is switched on by hand so that the click arrives whatever the row's state.
    void Accept(int row, const char* variable, const char* component = nullptr) {
        Pick(S().cmb_Var[row], variable);
        if (component) Pick(S().cmb_Com[row], component);
        S().cmd_OK[row]->setEnabled(true);
        S().cmd_OK[row]->click();
    }
};

TEST_F(PlotSelect1, ListsFollowTheResults) {
    Open(false);
    EXPECT_EQ(S().cmb_Var[0]->count(), 19);
    EXPECT_EQ(S().cmb_Com[3]->Items(), (std::vector<std::string>{"X", "Y", "Mag", "Ang"}));
    EXPECT_EQ(S().cmb_Preset->count(), 10);
    // The screen is closed and opened again because the new results reach its lists on opening.
    S().hide();
    StatusFlags.DynamicsDone = kTrue;
    StatusFlags.BalanceDone = kTrue;
    Open(false);
    EXPECT_EQ(S().cmb_Var[3]->count(), 42);
    EXPECT_EQ(S().cmb_Preset->count(), 30);
    S().hide();
    // Going back to fewer results must shorten the lists too, so they have to be rebuilt and not
    // just extended.
    StatusFlags.BalanceDone = kFalse;
    Open(false);
    EXPECT_EQ(S().cmb_Var[0]->count(), 37);
    EXPECT_EQ(S().cmb_Preset->count(), 25);
}

TEST_F(PlotSelect1, PresetModeLocksTheRowsAndMixAndMatchThePresets) {
    Open(false);
    for (int r = 0; r < 4; ++r) EXPECT_FALSE(S().fra_Function[r]->isEnabled());
    EXPECT_TRUE(S().cmb_Preset->isEnabled());
    // A preset is picked first, so the empty list below shows that changing the mode discards it.
    Pick(S().cmb_Preset, "Omega magnitudes for all links");
    S().opt_PrintSet[1]->click();
    EXPECT_FALSE(S().fra_Preset->isEnabled());
    EXPECT_EQ(S().cmb_Preset->Text(), "");
    EXPECT_TRUE(S().fra_Function[0]->isEnabled());
    EXPECT_TRUE(S().opt_Coord[0]->isChecked());
    EXPECT_FALSE(S().fra_Coord->isEnabled());
    for (QPushButton* ok : S().cmd_OK) EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(S().cmd_Done->isEnabled());
}

TEST_F(PlotSelect1, AGapBetweenAcceptedRowsIsReportedAndKeepsDoneOff) {
    Open(true);
    Accept(0, "Theta3");
    // Rows 1 and 3 are now filled and row 2 is empty, which is the gap that gets the message.
    Accept(2, "Omega3");
    ASSERT_EQ(ui.boxes.size(), 1U);
    EXPECT_EQ(ui.boxes[0].prompt.substr(0, 20), "Something is wrong. ");
    EXPECT_EQ(ui.boxes[0].style, vbOKOnly + vbExclamation);
    EXPECT_FALSE(S().cmd_Done->isEnabled());
    // Filling the middle row closes the gap, so the count becomes 3 and no second message appears.
    Accept(1, "Veloc CP", "X");
    EXPECT_TRUE(S().cmd_Done->isEnabled());
    EXPECT_EQ(OutputSelection.PlotSetCount, 3);
    EXPECT_EQ(ui.boxes.size(), 1U);
}

TEST_F(PlotSelect1, ClearingARowChecksForGapsAgain) {
    Open(true);
    Accept(0, "Theta3");
    Accept(1, "Theta4");
    Accept(2, "Omega3");
    // Clearing the last row leaves the first two side by side, so there is no gap and the count
    // drops to 2.
    S().cmd_Clear[2]->click();
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(S().cmd_Done->isEnabled());
    EXPECT_EQ(OutputSelection.PlotSetCount, 2);
    Accept(2, "Omega3");
    // Clearing the middle row instead leaves rows 1 and 3.
    S().cmd_Clear[1]->click();
    EXPECT_EQ(ui.boxes.size(), 1U);
    EXPECT_FALSE(S().cmd_Done->isEnabled());
    EXPECT_EQ(Caption(S().lbl_Function[1]), "");
}

TEST_F(PlotSelect1, ClearingTheOnlyRowTurnsDoneOffWithoutAMessage) {
    Open(true);
    Accept(0, "Omega3");
    // A widget can have the focus only in the active window, so the check is waived where the
    // window was not activated.
    EXPECT_TRUE(S().cmb_Var[1]->hasFocus() || !S().isActiveWindow());
    S().cmd_Clear[0]->click();
    EXPECT_FALSE(S().cmd_Done->isEnabled());
    // With no row filled there is nothing above an empty slot, hence no gap to report.
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(OutputSelection.PlotSetCount, 0);
}

TEST_F(PlotSelect1, TypingIntoThePresetListPicksNothing) {
    Open(false);
    S().cmb_Preset->setFocus();
    S().cmb_Preset->keyboardSearch(QStringLiteral("Omega"));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_V, Qt::NoModifier, QStringLiteral("V"));
    // sendEvent delivers the key before it returns, so the checks can follow at once.
    QCoreApplication::sendEvent(S().cmb_Preset, &key);
    EXPECT_EQ(S().cmb_Preset->Text(), "");
    EXPECT_EQ(Caption(S().lbl_Function[0]), "");
    EXPECT_FALSE(S().cmd_Done->isEnabled());
}

TEST_F(PlotSelect1, APresetSetsEverySlotAndLeavesTheRowsLocked) {
    Open(false);
    Pick(S().cmb_Preset, "Theta magnitudes for all links");
    // The codes are counted from slot 1, and 2 is the Mag component.
    for (size_t k = 1; k <= 4; ++k) EXPECT_EQ(OutputSelection.CompCode[k], 2);
    EXPECT_EQ(OutputSelection.PlotSetCount, 4);
    EXPECT_EQ(Caption(S().lbl_Function[3]), "Trans Ang");
    for (int r = 0; r < 4; ++r) EXPECT_FALSE(S().fra_Function[r]->isEnabled());
    EXPECT_TRUE(S().cmd_Done->isEnabled());
    S().cmd_ClearPreset->click();
    EXPECT_FALSE(S().cmd_Done->isEnabled());
    EXPECT_EQ(Caption(S().lbl_Function[0]), "");
}

TEST_F(PlotSelect1, ThePresetsOfTheLocalVariablesEnableTheCoordinateFrame) {
    Open(false);
    Pick(S().cmb_Preset, "Acceleration of Coupler Point  -  X, Y, Mag, Ang Coordinates");
    EXPECT_TRUE(S().fra_Coord->isEnabled());
    EXPECT_EQ(S().cmb_Var[1]->Text(), "Accel CP");
    EXPECT_EQ(S().cmb_Com[3]->Text(), "Ang");
}

TEST_F(PlotSelect1, DoubleClickingAPresetPlotsItsFourFunctionsOnOneGraph) {
    Graph_Control* graph = nullptr;
    // The graph is kept for the checks after Show, and the ASSERT_NE below catches a plot screen
    // that did not open.
    runner.On<frm_Plot1>(
        [&](QDialog& plot) { graph = qobject_cast<frm_Plot1*>(&plot)->grf_Plot[0]; });
    runner.On<frm_PlotSelect1>([&](QDialog&) {
        Pick(S().cmb_Preset, "Theta magnitudes for all links");
        // The double-click stands in for Done: nothing else is pressed, yet the graph opens.
        emit S().cmb_Preset->DblClick();
    });
    Show(S());
    EXPECT_EQ(runner.modal, (std::vector<std::string>{"frm_PlotSelect1", "frm_Plot1"}));
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->NumSets(), 4);
    // Sets count from 1, and a legend joins the variable, its component and the unit label.
    EXPECT_EQ(graph->Legend(4), "Trans Ang Mag " + UnitSettings.UnitLabels[1]);
    EXPECT_EQ(graph->Visible_Series(), 4);
}

TEST_F(PlotSelect1, DoneResetsTheCoordinateChoiceAndCancelKeepsIt) {
    runner.On<frm_PlotSelect1>([&](QDialog&) {
        Pick(S().cmb_Preset, "Acceleration of Coupler Point  -  X, Y, Mag, Ang Coordinates");
        S().opt_Coord[1]->setChecked(true);
        S().cmd_Done->click();
    });
    Show(S());
    // The choice made in the script must be recorded before Done sets the option back to Global.
    EXPECT_EQ(OutputSelection.CoordSystem, 2);
    EXPECT_TRUE(S().opt_Coord[0]->isChecked());
    runner.On<frm_PlotSelect1>([&](QDialog&) {
        // setChecked works on a disabled option too, so no variable has to be picked first.
        S().opt_Coord[1]->setChecked(true);
        S().cmd_Cancel->click();
    });
    Show(S());
    runner.On<frm_PlotSelect1>([&](QDialog&) {
        EXPECT_TRUE(S().opt_Coord[1]->isChecked());
        // The choice has outlasted Cancel, but it stays locked while no variable with local
        // coordinates is picked.
        EXPECT_FALSE(S().opt_Coord[1]->isEnabled());
    });
    Show(S());
}

}  // namespace
}  // namespace korvamo
