// The cognate screen driven headless: opening changes nothing and draws the diagram, the
// option buttons switch the current linkage without redrawing, and the Cognates menu of the
// home screen follows.
#include <gtest/gtest.h>

#include "animation/core/cognates.h"
#include "animation/ui/frm_Cayley.h"
#include "foundation/rounding.h"
#include "tests/animation/ui/animate_fixture.h"

namespace korvamo {
namespace {

// Exercises the cognate screen against the shared linkage, the cognate table and the home screen's
// menu. The fixture adds this screen to the animation fixture, and a test opens it, clicks an
// option and compares boxes, model and flags with the table. CognateNo and the checked option are
// separate things: a click changes both, but reopening puts the option back to the first while
// CognateNo stays. Switching the cognate makes the calculated positions invalid but leaves the
// table and the drawn diagram as they were.
constexpr QRgb kMagenta = qRgb(255, 0, 255);

class CayleyScreen : public AnimateFixture {
  protected:
    void SetUp() override {
        AnimateFixture::SetUp();
        cayley = &Load_Screen<frm_Cayley>();
        ASSERT_NE(cayley, nullptr);
    }
    void TearDown() override {
        cayley->hide();
        AnimateFixture::TearDown();
    }
    // Hiding first matters because show() does nothing on a visible widget, so a second opening in
    // the same test would not count as one.
    void Open_Cayley() {
        cayley->hide();
        cayley->show();
        QApplication::processEvents();
    }
    std::string Box(int i) const { return cayley->txt_Linkout[i]->text().toStdString(); }
    // The mask removes the alpha byte, so only red, green and blue are compared: 0xFFFF00FF
    // becomes 0xFF00FF.
    QRgb Centre() { return cayley->Picture1->Image().pixel(180, 180) & 0xFFFFFF; }

    frm_Cayley* cayley = nullptr;
};

TEST_F(CayleyScreen, OpeningShowsTheLinkageAndDrawsTheDiagramWithoutChangingState) {
    ASSERT_TRUE(IsTrue(StatusFlags.DataValid));
    StatusFlags.DynamicsDone = kTrue;
    Open_Cayley();
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(IsTrue(StatusFlags.DataValid));
    EXPECT_TRUE(IsTrue(StatusFlags.DynamicsDone));
    EXPECT_EQ(CognateData.CognateNo, 1);
    EXPECT_TRUE(cayley->opt_Cognate[0]->isChecked());
    EXPECT_EQ(cayley->Pnl_Grashof->text().toStdString(), "Linkage is Grashof");
    EXPECT_EQ(Box(0), FNRoundStr(LinkageModel.Link1Length, 3));
    EXPECT_EQ(Box(5), FNRoundStr(LinkageModel.CouplerAngleDeg, 2));
    EXPECT_EQ(cayley->lbl_Units[4]->text().toStdString(), UnitSettings.UnitLabels[6]);
    EXPECT_EQ(cayley->fra_Links->title().toStdString(), "Cognate Data");
    EXPECT_EQ(cayley->SSFrame2->title().toStdString(), "Cognate");
    EXPECT_EQ(Centre(), kMagenta & 0xFFFFFF);  // the coupler point in the middle
}

TEST_F(CayleyScreen, AnOptionMakesItsCognateCurrentAndKeepsTheDiagram) {
    Open_Cayley();
    // A deep copy, so later drawing on the picture cannot change the image kept for comparison.
    const QImage diagram = cayley->Picture1->Image().copy();
    // Kept from before the click. The first index picks the quantity (1 to 3 the link lengths, 6
    // the coupler angle) and the second the cognate, counted from 1.
    const CognateMatrix table = CognateData.CognateTable;
    cayley->opt_Cognate[1]->click();
    EXPECT_EQ(CognateData.CognateNo, 2);
    EXPECT_FLOAT_EQ(LinkageModel.Link1Length, table[1][2]);
    EXPECT_FLOAT_EQ(LinkageModel.Link2Length, table[2][2]);
    EXPECT_EQ(Box(0), FNRoundStr(table[1][2], 3));
    EXPECT_EQ(Box(1), FNRoundStr(table[2][2], 3));
    EXPECT_FALSE(IsTrue(StatusFlags.DataValid));
    EXPECT_FALSE(Home().cmd_Animate->isEnabled());
    EXPECT_FALSE(Home().cmd_Print->isEnabled());
    // The option buttons count from 0 and the menu items from 1, so button 1, cognate 2 and menu
    // item 2 belong together.
    EXPECT_TRUE(Home().mnu_Cog[2]->isChecked());
    EXPECT_FALSE(Home().mnu_Cog[1]->isChecked());
    EXPECT_EQ(cayley->Picture1->Image(), diagram);
    EXPECT_EQ(CognateData.CognateTable, table);  // not rebuilt

    // Back to 1: the entered linkage exactly as the table holds it.
    cayley->opt_Cognate[0]->click();
    // Compared exactly, not within float tolerance: going to another cognate and back must not
    // shift the entered linkage by even a rounding.
    EXPECT_EQ(LinkageModel.Link3Length, table[3][1]);
    EXPECT_EQ(LinkageModel.CouplerAngle, table[6][1]);
    EXPECT_TRUE(Home().mnu_Cog[1]->isChecked());
}

TEST_F(CayleyScreen, ReopeningAfterASwitchSelectsOneAndKeepsTheCurrentCognate) {
    Open_Cayley();
    cayley->opt_Cognate[2]->click();
    const Single ground = LinkageModel.Link1Length;
    cayley->cmd_Done->click();
    EXPECT_TRUE(cayley->isHidden());
    Open_Cayley();
    // The option shows the first cognate although the third is still current. The boxes follow the
    // current linkage, not the checked option.
    EXPECT_TRUE(cayley->opt_Cognate[0]->isChecked());
    EXPECT_EQ(CognateData.CognateNo, 3);
    EXPECT_EQ(LinkageModel.Link1Length, ground);
    EXPECT_EQ(Box(0), FNRoundStr(ground, 3));
}

TEST_F(CayleyScreen, ALinkageWithNoMovingLinksCannotBeDrawn) {
    // Crank, coupler, rocker and coupler point all 0: every pivot lies at the coupler point.
    input->show();
    QApplication::processEvents();
    for (int i = 1; i <= 4; ++i) input->txt_Linkout[i]->setText(QStringLiteral("0"));
    ui.boxes.clear();
    ui.Answer(vbIgnore);
    input->cmd_Calc->click();
    input->hide();
    ASSERT_FALSE(ui.boxes.empty());  // the calculation and the cognates refuse it
    // Drops the boxes raised by the calculation, so the count after opening covers the drawing
    // alone.
    ui.boxes.clear();
    Open_Cayley();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find("DrawCayley"), std::string::npos) << ui.boxes[0].prompt;
    EXPECT_TRUE(cayley->isVisible());  // the screen stays, its boxes filled
    EXPECT_EQ(Box(1), "0.000");
}

TEST_F(CayleyScreen, TheHomeScreensItemOpensIt) {
    Home().Activate();
    bool shown = false;
    runner.On<frm_Cayley>([&](QDialog& screen) {
        // Visibility is recorded inside the handler, which runs while the home screen's menu
        // action is opening the screen.
        shown = screen.isVisible();
        EXPECT_EQ(&screen, cayley);
    });
    Home().mnu_Cayley->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(runner.modal, std::vector<std::string>{"frm_Cayley"});
}

// A switch rewrites the Grashof caption for the new current linkage and clears every
// result flag, so the outputs need a new calculation.
TEST_F(CayleyScreen, ASwitchRewritesTheGrashofCaptionAndClearsTheFlags) {
    Open_Cayley();
    std::vector<std::string> captions;
    for (int k : {1, 2, 0}) {
        StatusFlags.DataValid = StatusFlags.DynamicsDone = kTrue;
        StatusFlags.BalanceDone = StatusFlags.Synthesized = kTrue;
        cayley->opt_Cognate[k]->click();
        captions.push_back(cayley->Pnl_Grashof->text().toStdString());
        EXPECT_FALSE(IsTrue(StatusFlags.DataValid)) << k;
        EXPECT_FALSE(IsTrue(StatusFlags.DynamicsDone)) << k;
        EXPECT_FALSE(IsTrue(StatusFlags.BalanceDone)) << k;
        EXPECT_FALSE(IsTrue(StatusFlags.Synthesized)) << k;
    }
    // A Grashof crank-rocker has one crank-rocker cognate and one double-rocker cognate.
    EXPECT_EQ(captions, (std::vector<std::string>{"Grashof Double-Rocker", "Linkage is Grashof",
                                                  "Linkage is Grashof"}));
    EXPECT_FALSE(Home().cmd_Dynamics->isEnabled());
}

// A parallelogram has no cognates worth drawing: the menu item refuses with the notice and
// opens nothing.
TEST_F(CayleyScreen, TheDiagramItemRefusesAParallelogram) {
    Home().Activate();
    LinkageModel.IsParallelogram = kTrue;
    const auto table = CognateData.CognateTable;
    Home().mnu_Cayley->trigger();
    EXPECT_TRUE(runner.modal.empty());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt.rfind("Your present linkage is a parallelogram\r", 0), 0u)
        << ui.boxes[0].prompt;
    EXPECT_EQ(ui.boxes[0].style, vbOKOnly + vbInformation);
    EXPECT_EQ(CognateData.CognateTable, table);
    EXPECT_EQ(CognateData.CognateNo, 1);
}

TEST_F(CayleyScreen, TheAnimateButtonsOfHomeAndInputOpenTheAnimationScreen) {
    int shown = 0;
    runner.On<frm_Animate>([&](QDialog& screen) {
        EXPECT_EQ(&screen, animate);
        EXPECT_EQ(AnimationState.StepPos, 0);
        ++shown;
    });
    runner.On<frm_Animate>([&](QDialog&) { ++shown; });
    // A leftover position, so the 0 checked in the handler can only come from opening the screen.
    AnimationState.StepPos = 9;
    Home().cmd_Animate->click();
    input->show();
    QApplication::processEvents();
    input->cmd_Animate->click();
    EXPECT_EQ(shown, 2);
    // The input screen must have closed itself on the way to the animation screen.
    EXPECT_TRUE(input->isHidden());
}

}  // namespace
}  // namespace korvamo
