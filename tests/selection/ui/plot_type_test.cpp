// The plot-type screen: the four-window layout by default, the choice kept between visits,
// pictures selecting their option, and Cancel changing nothing.
#include <gtest/gtest.h>

#include "tests/selection/ui/selection_fixture.h"

namespace korvamo {
namespace {

// Opens the plot-type screen through the runner, selects a layout by button or picture, and checks
// the recorded OutputSelection.PlotType and the screen that follows. The tests rely on the order
// of visits, since a later visit starts from the option chosen before.
class PlotType : public SelectionFixture {
  protected:
    frm_PlotType& T() { return Screen<frm_PlotType>(); }
};

TEST_F(PlotType, DoneOnTheFirstVisitOpensTheFourWindowSelection) {
    runner.On<frm_PlotType>([&](QDialog&) { T().cmd_PickPlotDone->click(); });
    Show(T());
    EXPECT_EQ(OutputSelection.PlotType, 3);
    EXPECT_EQ(runner.modal, (std::vector<std::string>{"frm_PlotType", "frm_PlotSelect3"}));
}

TEST_F(PlotType, PicturesSelectTheirOptionAndTheChoiceStays) {
    runner.On<frm_PlotType>([&](QDialog&) {
        // A single click only selects: picture 2 belongs to the second option and the screen stays
        // open. The double-click below selects and also confirms.
        emit T().Picture[2]->Clicked();
        EXPECT_TRUE(T().opt_PickPlot[1]->isChecked());
        EXPECT_TRUE(T().isVisible());
        emit T().Picture[7]->DoubleClicked();
    });
    Show(T());
    EXPECT_EQ(OutputSelection.PlotType, 1);
    EXPECT_EQ(runner.modal.back(), "frm_PlotSelect1");
    runner.On<frm_PlotType>([&](QDialog&) { EXPECT_TRUE(T().opt_PickPlot[0]->isChecked()); });
    Show(T());
}

TEST_F(PlotType, PolarIsRecordedAndCancelLeavesThePlotType) {
    runner.On<frm_PlotType>([&](QDialog&) { emit T().Picture[8]->DoubleClicked(); });
    Show(T());
    EXPECT_EQ(OutputSelection.PlotType, 4);
    // Set by hand to differ from the 4 just recorded, so that a Cancel which wrote anything would
    // show.
    OutputSelection.PlotType = 5;
    runner.On<frm_PlotType>([&](QDialog&) {
        T().opt_PickPlot[1]->click();
        T().cmd_CancelPickPlot->click();
    });
    Show(T());
    EXPECT_EQ(OutputSelection.PlotType, 5);
    EXPECT_FALSE(T().isVisible());
}

}  // namespace
}  // namespace korvamo
