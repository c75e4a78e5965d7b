// From the Synthesis menu to a calculated linkage, as a user goes: a synthesis screen's
// Calculate and Done, then the input screen, which fills its boxes from the synthesized
// linkage and calculates it; in Angle Steps also when the run was in Time Steps before.
#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>
#include <complex>

#include "engine/kinematics.h"
#include "engine/synthesis_data.h"
#include "foundation/rounding.h"
#include "home/ui/captions.h"
#include "home/ui/frm_Inputnew.h"
#include "synthesis/ui/frm_Synth2A.h"
#include "synthesis/ui/frm_Synth2B.h"
#include "synthesis/ui/frm_Synth3.h"
#include "tests/home/ui/home_fixture.h"

namespace korvamo {
namespace {

class SynthesisHandover : public HomeFixture {
  protected:
    void SetUp() override {
        HomeFixture::SetUp();
        Home();
        input = &Load_Screen<frm_Inputnew>();
    }
    void TearDown() override {
        input->hide();
        HomeFixture::TearDown();
    }
    // Calculate, then Done, on the synthesis screen the menu item opens.
    template <class Screen>
    void Synthesize(QAction* item) {
        runner.On<Screen>([](QDialog& s) {
            s.findChild<QPushButton*>("cmd_Calc")->click();
            ASSERT_TRUE(s.findChild<QPushButton*>("cmd_Done")->isEnabled());
            s.findChild<QPushButton*>("cmd_Done")->click();
        });
        item->trigger();
        QApplication::processEvents();
        ASSERT_EQ(runner.modeless, std::vector<std::string>{"frm_Inputnew"});
        ASSERT_TRUE(input->isVisible());
    }
    // The coupler point moves from step 0 to step k by the length of Pk - P1 (the input
    // screen runs the linkage in its own frame), on the circuit that the user finds to work.
    void Expect_Coupler_Moves(int step, double distance, double tolerance) {
        auto moved = [step] {
            const auto& T = KinematicTables;
            return std::hypot(T.PointPos[0][2][step] - T.PointPos[0][2][0],
                              T.PointPos[1][2][step] - T.PointPos[1][2][0]);
        };
        if (std::fabs(moved() - distance) > tolerance) {
            input->opt_OpenCross[1]->click();
            input->cmd_Calc->click();
        }
        EXPECT_NEAR(moved(), distance, tolerance);
    }
    frm_Inputnew* input = nullptr;
};

TEST_F(SynthesisHandover, TwoPositionsFromTheMenuToTheCalculatedLinkage) {
    Synthesize<frm_Synth2A>(Home().mnu_Twopos1);
    const auto& S = SynthesisData;
    EXPECT_EQ(RunSettings.StepCount, 1);
    EXPECT_TRUE(IsTrue(StatusFlags.DataValid));
    EXPECT_TRUE(IsTrue(StatusFlags.Synthesized));
    // The range to 2 decimals, as the boxes hold it.
    EXPECT_EQ(input->txt_Linkout2[0]->text().toStdString(), PlainNumber(RunSettings.StartThetaDeg));
    EXPECT_EQ(RunSettings.StartThetaDeg,
              static_cast<Single>(FNRound(RunSettings.StartThetaDeg, 2)));
    EXPECT_TRUE(input->Pnl_Grashof->text().size() > 0);  // filled again by the calculation
    // The boxes hand the linkage over to 3 decimals and the range to 2.
    Expect_Coupler_Moves(1, std::hypot(S.SynthP21x, S.SynthP21y), 2e-3);
}

TEST_F(SynthesisHandover, ScreensTakeTheirCaptionsAtStartUp) {
    Set_Captions();
    const QString title = QStringLiteral("KORVAMO for Windows         ");
    EXPECT_EQ(Load_Screen<frm_Synth2A>().windowTitle(), title + "Two-Position Synthesis");
    EXPECT_EQ(Load_Screen<frm_Synth2B>().windowTitle(), title + "Two-Position Synthesis");
    EXPECT_EQ(Load_Screen<frm_Synth3>().windowTitle(), title + "Three-Position Synthesis");
}

TEST_F(SynthesisHandover, TimeStepsRunBecomesAnAngleStepsRun) {
    input->show();
    input->opt_Calctype[2]->click();
    input->hide();
    ASSERT_EQ(RunSettings.CalcMode, 2);
    Synthesize<frm_Synth2A>(Home().mnu_Twopos1);
    EXPECT_TRUE(input->opt_Calctype[3]->isChecked());
    EXPECT_EQ(RunSettings.CalcMode, 3);
    EXPECT_EQ(RunSettings.StepCount, 1);
    EXPECT_EQ(input->lbl_Initial[0]->text(), "Start Theta");
    EXPECT_EQ(input->txt_Linkout2[2]->text().toStdString(), "45");
}

TEST_F(SynthesisHandover, SynthesisTestLinkageFromItsPivots) {
    Synthesize<frm_Synth3>(Home().mnu_Syntest);
    EXPECT_EQ(RunSettings.StepCount, 2);
    EXPECT_NEAR(LinkageModel.Link2Length, 2, 0.01);
    EXPECT_NEAR(LinkageModel.Link3Length, 8.625, 0.02);
    EXPECT_NEAR(LinkageModel.Link1Length, 9.375, 0.02);
    EXPECT_EQ(input->txt_Linkout[1]->text().toStdString(),
              FNRoundStrPlain(LinkageModel.Link2Length, 3));
    // Position 3 is the end of the run.
    const auto& S = SynthesisData;
    Expect_Coupler_Moves(2, std::hypot(S.SynthP31x, S.SynthP31y), 2e-3);
    // Done of the input screen clears Synthesized.
    input->cmd_Done->click();
    EXPECT_FALSE(IsTrue(StatusFlags.Synthesized));
}

}  // namespace
}  // namespace korvamo
