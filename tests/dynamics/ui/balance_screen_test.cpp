// The balancing screen as the home screen's Balance button opens it: the counterweights
// offered, Calculate balancing the linkage and drawing both graphs and the flywheel report,
// the refusal without current forces, and every box's bad input refused with nothing
// recalculated.
#include <gtest/gtest.h>

#include <QEvent>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "dynamics/core/balance.h"
#include "dynamics/core/balance_boxes.h"
#include "dynamics/ui/frm_Balance.h"
#include "foundation/rounding.h"
#include "tests/dynamics/ui/balance_fixture.h"

namespace korvamo {
namespace {

class BalanceScreen : public ForcesFixture {
  protected:
    frm_Balance& Open() {
        Home().cmd_Balance_Click();
        auto& screen = Load_Screen<frm_Balance>();
        screen.Activate();
        return screen;
    }
};

TEST_F(BalanceScreen, BalanceOpensModelessWithTheNeededCounterweights) {
    frm_Balance& s = Open();
    EXPECT_EQ(runner.modeless, std::vector<std::string>{"frm_Balance"});
    const auto& B = BalanceData;
    EXPECT_EQ(s.lbl_MR2->text().toStdString(), FNRoundStr(B.BalanceMRNeeded[2], 3));
    EXPECT_FLOAT_EQ(B.BalanceRadius[4], LinkageModel.LinkLength[4] / 2);
    EXPECT_EQ(s.txt_Radius[4]->text().toStdString(),
              PlainNumberDouble(FNRound(B.BalanceRadius[4], 3)));
    EXPECT_EQ(s.lbl_Unit[0]->text().toStdString(), UnitSettings.UnitLabels[14]);
    EXPECT_FALSE(s.grf_Plot[0]->isVisibleTo(&s));
    EXPECT_FALSE(s.cmd_Print->isEnabled());
}

// Calculate balances: the balanced shaking force all but vanishes, both graphs hold the
// unbalanced and balanced curves, the flywheel report is drawn, the outputs offer 38 to 42.
TEST_F(BalanceScreen, CalculateBalancesAndDrawsGraphsAndReport) {
    frm_Balance& s = Open();
    s.cmd_Calc->click();
    ASSERT_TRUE(ui.boxes.empty()) << ui.boxes[0].prompt;
    EXPECT_EQ(StatusFlags.BalanceDone, kTrue);
    const int last = CInt(RunSettings.StepCount);
    const auto& R = DynamicsResults;
    for (int step = 0; step <= last; ++step)
        EXPECT_LE(std::hypot(R.ForceBalanced[0][7][step], R.ForceBalanced[1][7][step]),
                  1e-3 * (1 + std::hypot(R.ForceTable[0][7][step], R.ForceTable[1][7][step])));
    Graph_Control* force = s.grf_Plot[0];
    Graph_Control* torque = s.grf_Plot[1];
    EXPECT_TRUE(force->isVisibleTo(&s));
    EXPECT_EQ(force->GraphTitle(), "Shaking Force");
    EXPECT_EQ(torque->GraphTitle(), "Shaking Torque");
    EXPECT_EQ(force->Legend(1), "Unbalanced Mag " + UnitSettings.UnitLabels[10]);
    EXPECT_EQ(force->Legend(2), "Balanced Mag " + UnitSettings.UnitLabels[11]);
    ASSERT_EQ(static_cast<int>(torque->Data(2).size()), last + 1);
    for (int step = 0; step <= last; step += 17) {
        EXPECT_FLOAT_EQ(torque->Data(1)[static_cast<size_t>(step)], R.TorqueTable[0][step]);
        EXPECT_FLOAT_EQ(torque->Data(2)[static_cast<size_t>(step)], R.TorqueBalanced[0][step]);
    }
    const auto lines = s.pct_Pict1->Text_Lines();
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(lines[1], " Areas of Crank Torque");
    EXPECT_EQ(lines[lines.size() - 2], "    Average Torque:");
    EXPECT_TRUE(s.pct_Pict1->isVisibleTo(&s));
    EXPECT_TRUE(s.cmd_Done->isEnabled());
    EXPECT_TRUE(s.cmd_copy->isEnabled());
    const std::string dir = std::string(KORVAMO_TEST_OUTPUT) + "/balance";
    std::filesystem::create_directories(dir);
    s.resize(1100, 820);
    QCoreApplication::processEvents();
    EXPECT_TRUE(s.grab().save(QString::fromStdString(dir + "/balance_screen.png")));
    // The smoothed torque keeps the mean and scales the deviations by the coefficient.
    EXPECT_NEAR(R.FlywheelTorque[0] - R.FlywheelTorque[1],
                0.05 * (R.TorqueBalanced[0][0] - R.TorqueBalanced[0][1]), 1e-3);
}

TEST_F(BalanceScreen, CalculateRefusesForcesThatAreNotCurrent) {
    frm_Balance& s = Open();
    StatusFlags.DynamicsDone = kFalse;
    s.cmd_Calc->click();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt, kForcesNotCurrentMessage);
    EXPECT_EQ(StatusFlags.BalanceDone, kFalse);
    EXPECT_FALSE(s.grf_Plot[0]->isVisibleTo(&s));
}

// Changing the mass keeps the product: the radius box shows product / mass, and the
// balance is computed again at once.
TEST_F(BalanceScreen, AMassEditKeepsTheProductAndRecalculates) {
    frm_Balance& s = Open();
    const std::string mr = s.txt_MRproduct[2]->text().toStdString();
    Type_And_Leave(s.txt_BerkMass[2], "2");
    ASSERT_TRUE(ui.boxes.empty()) << ui.boxes[0].prompt;
    EXPECT_EQ(StatusFlags.BalanceDone, kTrue);
    EXPECT_FLOAT_EQ(BalanceData.BalanceMass[2], 2);
    EXPECT_NEAR(BalanceData.BalanceRadius[2], std::stod(mr) / 2, 1e-5);
    EXPECT_EQ(s.txt_Radius[2]->text().toStdString(), PlainNumber(BalanceData.BalanceRadius[2]));
}

struct BadBox {
    const char* name;
    const char* control;
    const char* text;
    const char* message;    // a part of the message shown
    const char* box_after;  // "" when the typed text stays
};

class BalanceBadInput : public BalanceScreen, public ::testing::WithParamInterface<BadBox> {};

// Bad input in any box is refused with its message and the focus back in the box; the
// results of the last Calculate stay as they were.
TEST_P(BalanceBadInput, RefusedWithResultsUnchanged) {
    const BadBox& c = GetParam();
    frm_Balance& s = Open();
    s.cmd_Calc->click();
    ASSERT_TRUE(ui.boxes.empty());
    const TDynamicsResults before = DynamicsResults;
    const auto* box_name = c.control;
    auto* box = s.findChild<QLineEdit*>(QString::fromLatin1(box_name));
    ASSERT_NE(box, nullptr);
    Type_And_Leave(box, c.text);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find(c.message), std::string::npos) << ui.boxes[0].prompt;
    EXPECT_EQ(box->text().toStdString(), std::strlen(c.box_after) ? c.box_after : c.text);
    EXPECT_TRUE(DynamicsResults == before);
    EXPECT_EQ(StatusFlags.BalanceDone, kTrue);
    // Calculate with the box as it stands changes nothing either, unless the box was mended.
    if (std::strlen(c.box_after) == 0) {
        ui.boxes.clear();
        s.cmd_Calc->click();
        EXPECT_EQ(ui.boxes.size(), std::strcmp(c.control, "txt_MRproduct(2)") ? 1u : 0u);
    }
}

constexpr const char* kNumber = "Please enter a numeric value in this box.";
constexpr const char* kPositive = "This value must be positive.  Please redo.";
constexpr const char* kFluct = "Coefficient of fluctuation must be between zero and one";

INSTANTIATE_TEST_SUITE_P(
    Boxes, BalanceBadInput,
    ::testing::Values(BadBox{"MassEmpty", "txt_BerkMass(2)", "", kNumber, ""},
                      BadBox{"MassLetters", "txt_BerkMass(4)", "abc", kNumber, ""},
                      BadBox{"MassZero", "txt_BerkMass(2)", "0", kPositive, "0.01"},
                      BadBox{"MassNegative", "txt_BerkMass(4)", "-1", kPositive, "0.01"},
                      BadBox{"MassHuge", "txt_BerkMass(2)", "1e400", kNumber, ""},
                      BadBox{"RadiusEmpty", "txt_Radius(4)", "", kNumber, ""},
                      BadBox{"RadiusLetters", "txt_Radius(2)", "x1", kNumber, ""},
                      BadBox{"RadiusZero", "txt_Radius(4)", "0", kPositive, "0.01"},
                      BadBox{"RadiusNegative", "txt_Radius(2)", "-1", kPositive, "0.01"},
                      BadBox{"RadiusHuge", "txt_Radius(4)", "1e400", kNumber, ""},
                      BadBox{"ProductEmpty", "txt_MRproduct(2)", "", kNumber, ""},
                      BadBox{"ProductLetters", "txt_MRproduct(2)", "mr", kNumber, ""},
                      BadBox{"ProductHuge", "txt_MRproduct(2)", "1e400", kNumber, ""},
                      BadBox{"FluctEmpty", "txt_Fluct", "", kNumber, ""},
                      BadBox{"FluctLetters", "txt_Fluct", "abc", kNumber, ""},
                      BadBox{"FluctZero", "txt_Fluct", "0", kFluct, " .05"},
                      BadBox{"FluctNegative", "txt_Fluct", "-1", kFluct, " .05"},
                      BadBox{"FluctTwo", "txt_Fluct", "2", kFluct, " .05"},
                      BadBox{"FluctHuge", "txt_Fluct", "1e400", kNumber, ""}),
    [](const auto& row) { return std::string(row.param.name); });

// The product box takes any product (0 removes the counterweight) and keeps the radius;
// only a stored radius of 0, which leaves no mass to show, is refused.
TEST_F(BalanceScreen, AProductOfZeroRemovesTheCounterweight) {
    frm_Balance& s = Open();
    const Single radius = BalanceData.BalanceRadius[4];
    Type_And_Leave(s.txt_MRproduct[4], "0");
    ASSERT_TRUE(ui.boxes.empty()) << ui.boxes[0].prompt;
    EXPECT_EQ(s.txt_BerkMass[4]->text().toStdString(), "0");
    EXPECT_EQ(BalanceData.BalanceMass[4], 0);
    EXPECT_EQ(BalanceData.BalanceRadius[4], radius);
    EXPECT_EQ(StatusFlags.BalanceDone, kTrue);
    EXPECT_TRUE(s.cmd_Done->isEnabled());
    // Link 4 unbalanced: its counterweight-only forces are link 2's alone.
    const auto& R = DynamicsResults;
    EXPECT_EQ(R.ForceBalanced[0][6][3], R.ForceTable[0][6][3] + R.ForceBalanceMass[0][6][3]);

    BalanceData.BalanceRadius[4] = 0;
    ui.boxes.clear();
    Type_And_Leave(s.txt_MRproduct[4], "1");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt, kPositiveMessage);
}

// Calculate reads the boxes as numbers: a counterweight of mass 0 (none needed, or one
// below the box's three decimals) is balanced, not refused, and Done comes back.
TEST_F(BalanceScreen, CalculateBalancesAZeroCounterweight) {
    frm_Balance& s = Open();
    s.txt_BerkMass[2]->setText(QStringLiteral("0"));
    s.cmd_Calc->click();
    ASSERT_TRUE(ui.boxes.empty()) << ui.boxes[0].prompt;
    EXPECT_EQ(StatusFlags.BalanceDone, kTrue);
    EXPECT_EQ(BalanceData.BalanceMass[2], 0);
    EXPECT_TRUE(s.cmd_Done->isEnabled());
    EXPECT_EQ(s.focusWidget(), s.cmd_Done);
}

// With every mass zero the needed products are 0 at angle 0, the counterweights are of mass
// 0 and the balanced curves are the unbalanced ones.
TEST_F(BalanceScreen, AllMassesZeroBalanceToTheUnbalancedCurves) {
    auto& M = MassProperties;
    for (int k = 2; k <= 4; ++k) M.LinkMass[k] = 0, M.LinkInertia[k] = 0;
    Solve_Forces();
    frm_Balance& s = Open();
    EXPECT_EQ(BalanceData.BalanceMRNeeded[2], 0);
    EXPECT_EQ(BalanceData.BalanceAngle[4], 0);
    EXPECT_EQ(s.txt_BerkMass[2]->text().toStdString(), "0");
    s.cmd_Calc->click();
    ASSERT_TRUE(ui.boxes.empty()) << ui.boxes[0].prompt;
    EXPECT_EQ(StatusFlags.BalanceDone, kTrue);
    const auto& R = DynamicsResults;
    for (int step = 0; step <= CInt(RunSettings.StepCount); ++step) {
        EXPECT_EQ(R.TorqueBalanced[0][step], R.TorqueTable[0][step]);
        EXPECT_EQ(R.ForceBalanced[1][7][step], R.ForceTable[1][7][step]);
    }
}

// A counterweight run that fails (here beyond the single range) is not shown as balanced:
// one message, BalanceDone cleared, no graphs and no flywheel report.
TEST_F(BalanceScreen, AFailedCounterweightRunIsNotShownAsBalanced) {
    frm_Balance& s = Open();
    s.cmd_Calc->click();
    ASSERT_EQ(StatusFlags.BalanceDone, kTrue);
    for (QLineEdit* box : {s.txt_BerkMass[2], s.txt_Radius[2]}) box->setText("1e30");
    s.cmd_Calc->click();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find("Overflow"), std::string::npos) << ui.boxes[0].prompt;
    EXPECT_EQ(StatusFlags.BalanceDone, kFalse);
    EXPECT_FALSE(s.grf_Plot[0]->isVisibleTo(&s));
    EXPECT_FALSE(s.grf_Plot[1]->isVisibleTo(&s));
    EXPECT_FALSE(s.pct_Pict1->isVisibleTo(&s));
    EXPECT_TRUE(s.pct_Pict1->Text_Lines().empty());
}

// Leaving an edited box runs Calculate but leaves the focus where the user put it, so the
// digits typed next go into the box clicked; the Calculate button still ends on Done.
TEST_F(BalanceScreen, LeavingABoxKeepsTheFocusWhereTheUserPutIt) {
    using namespace testing_keys;
    frm_Balance& s = Open();
    ASSERT_TRUE(Activate(&s));
    Click_And_Type(s.txt_BerkMass[2], "2");
    Click(s.txt_Fluct);
    ASSERT_TRUE(ui.boxes.empty()) << ui.boxes[0].prompt;
    EXPECT_EQ(StatusFlags.BalanceDone, kTrue);
    EXPECT_EQ(BalanceData.BalanceMass[2], 2);
    EXPECT_EQ(s.focusWidget(), s.txt_Fluct);
    s.cmd_Calc->click();
    EXPECT_EQ(s.focusWidget(), s.cmd_Done);
}

// A graph already on show stays on show through a new Calculate (hiding and showing it
// again rebuilt its whole chart).
class ShowCounter : public QObject {
  public:
    int shows = 0, hides = 0;
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Show) ++shows;
        if (event->type() == QEvent::Hide) ++hides;
        return false;
    }
};

TEST_F(BalanceScreen, ANewCalculateKeepsTheGraphsOnShow) {
    frm_Balance& s = Open();
    s.show();
    s.cmd_Calc->click();
    ASSERT_TRUE(s.grf_Plot[0]->isVisible());
    ShowCounter counter;
    for (Graph_Control* g : s.grf_Plot) g->installEventFilter(&counter);
    s.cmd_Calc->click();
    EXPECT_EQ(counter.hides, 0);
    EXPECT_EQ(counter.shows, 0);
    EXPECT_TRUE(s.grf_Plot[1]->isVisible());
    s.hide();
}

// Tab goes down the boxes of link 2, of link 4 and the coefficient, then the buttons; the
// graphs and the report take no focus.
TEST_F(BalanceScreen, TabGoesDownTheBoxesThenTheButtons) {
    frm_Balance& s = Open();
    s.show();
    s.cmd_Calc->click();
    std::vector<std::string> chain;
    QWidget* w = s.txt_BerkMass[2];
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible() &&
            w->window() == &s && !w->focusProxy())
            chain.push_back(w->objectName().toStdString());
        w = w->nextInFocusChain();
    } while (w != s.txt_BerkMass[2] && chain.size() < 40);
    EXPECT_EQ(chain, (std::vector<std::string>{"txt_BerkMass(2)", "txt_Radius(2)",
                                               "txt_MRproduct(2)", "txt_BerkMass(4)",
                                               "txt_Radius(4)", "txt_MRproduct(4)", "txt_Fluct",
                                               "cmd_Calc", "cmd_copy", "cmd_Print", "cmd_Done"}));
    s.hide();
}

}  // namespace
}  // namespace korvamo
