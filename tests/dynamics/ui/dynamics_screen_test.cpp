// The dynamics screen and the matrix screen, driven by their controls' names: opening from
// the home screen, Solve with its refusals, what activation resets, Show Matrix with the
// grey and red labels, the singular step, Done and Cancel, Print Form, the boxes filled by a
// model file read and saved by Save, and a plot of the driving torque once Solve has run.
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "dynamics/core/force_solution.h"
#include "dynamics/core/matrix_labels.h"
#include "engine/kinematics.h"
#include "foundation/rounding.h"
#include "home/ui/file_commands.h"
#include "output/ui/frm_Plot.h"
#include "selection/ui/frm_PlotSelect1.h"
#include "selection/ui/frm_PlotType.h"
#include "selection/ui/window_selection.h"
#include "tests/dynamics/ui/dynamics_fixture.h"
#include "tests/support/keyboard.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/scripted_printer.h"
#include "tests/support/user_events.h"

namespace korvamo {
namespace {

int32_t Text_Color(const QLabel* label) {
    const QColor c = label->palette().color(QPalette::WindowText);
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

class DynamicsScreen : public DynamicsFixture {
  protected:
    void SetUp() override {
        DynamicsFixture::SetUp();
        Calculate();
    }
    bool Results_Enabled() const {
        return dyn->cmd_Done->isEnabled() && dyn->cmd_Matrix->isEnabled() &&
               dyn->cmd_Copy->isEnabled() && dyn->cmd_Print->isEnabled();
    }
    bool Results_Disabled() const {
        return !dyn->cmd_Done->isEnabled() && !dyn->cmd_Matrix->isEnabled() &&
               !dyn->cmd_Copy->isEnabled() && !dyn->cmd_Print->isEnabled();
    }
};

TEST_F(DynamicsScreen, OpensModelessOnTheDefaultMassPropertiesAndWaitsForSolve) {
    ASSERT_TRUE(Home().cmd_Dynamics->isEnabled());
    Open();
    EXPECT_EQ(runner.modeless.back(), "frm_MassProp");
    EXPECT_TRUE(dyn->isVisible());
    EXPECT_TRUE(ui.boxes.empty());
    // The default linkage's masses, inertias and CGs; no loads.
    EXPECT_EQ(Text("txt_Mass(2)"), "0.002");
    EXPECT_EQ(Text("txt_Mass(3)"), "0.03");
    EXPECT_EQ(Text("txt_Inertia(4)"), "0.02");
    EXPECT_EQ(Text("txt_DistCG(2)"), "1");
    EXPECT_EQ(Text("txt_DistCG(3)"), "3");
    EXPECT_EQ(Text("txt_AngCG(3)"), "46.00");
    EXPECT_EQ(Text("txt_AngCG(2)"), "0.00");
    for (const char* name : {"txt_MagForce(3)", "txt_AngP(4)", "txt_Torque(3)", "txt_Frict(3)"})
        EXPECT_EQ(Text(name), "0") << name;
    EXPECT_TRUE(Results_Disabled());
    EXPECT_TRUE(dyn->cmd_Solve->isEnabled());
    EXPECT_EQ(dyn->focusWidget(), dyn->cmd_Solve);
    // Every box: yellow, right-aligned, nine typed characters; the link-2 load boxes and
    // link 4's friction box are never shown.
    for (const MassBox& b : Mass_Boxes()) {
        Legacy_TextBox* box = dyn->Box(b);
        ASSERT_EQ(box, Box(Mass_Box_Name(b)));
        EXPECT_FALSE(box->isHidden()) << Mass_Box_Name(b);
        EXPECT_EQ(box->Typing_Limit(), 9);
        EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        EXPECT_EQ(box->palette().color(QPalette::Base), QColor(Qt::yellow));
    }
    for (const char* name : {"txt_MagForce(2)", "txt_AngForce(2)", "txt_DistP(2)", "txt_AngP(2)",
                             "txt_Frict(2)", "txt_Frict(4)"})
        EXPECT_TRUE(Box(name)->isHidden()) << name;
    // Unit labels of the ips system.
    const auto& units = UnitSettings.UnitLabels;
    EXPECT_EQ(dyn->lbl_MassUnit->text().toStdString(), units[14]);
    EXPECT_EQ(dyn->lbl_InertiaUnit->text().toStdString(), units[15]);
    EXPECT_EQ(dyn->lbl_TorqueUnit->text().toStdString(), units[9]);
    EXPECT_EQ(dyn->Lbl_DistUnit[2]->text().toStdString(), units[6]);
    EXPECT_EQ(dyn->lbl_ForceUnit[1]->text().toStdString(), units[10]);
    EXPECT_EQ(dyn->lbl_AngUnit[3]->text().toStdString(), units[1]);
    EXPECT_EQ(dyn->fra_ForcePoint->title().toStdString(), "External Force Locations");
    Save_Screenshot(*dyn, "dynamics_screen.png");
}

TEST_F(DynamicsScreen, SolveStoresTheBoxesSolvesEveryPositionAndOffersTheResults) {
    Open();
    StatusFlags.BalanceDone = kTrue;
    Type("txt_Mass(3)", "0.5");
    Type("txt_MagForce(4)", "2");
    Type("txt_AngForce(4)", "90");
    Type("txt_Torque(3)", "-1.5");
    Type("txt_Frict(3)", ".25");
    Type("txt_AngCG(4)", "30");
    dyn->cmd_Solve->click();
    EXPECT_TRUE(ui.boxes.empty());
    const auto& m = MassProperties;
    EXPECT_EQ(m.LinkMass[3], 0.5f);
    EXPECT_EQ(m.ForceMag[4], 2);
    EXPECT_EQ(m.ForceAng[4], 90);
    EXPECT_EQ(m.Force4y, static_cast<Single>(2 * std::sin(90 * kDegToRad)));
    EXPECT_EQ(m.ExtTorque[3], -1.5f);
    EXPECT_EQ(m.Friction3, 0.25f);
    EXPECT_EQ(m.CGLocation[1][4], static_cast<Single>(30 * 0.017453292522222223));
    EXPECT_TRUE(IsTrue(StatusFlags.DynamicsDone));
    EXPECT_FALSE(IsTrue(StatusFlags.BalanceDone));
    EXPECT_TRUE(Results_Enabled());
    EXPECT_EQ(dyn->focusWidget(), dyn->cmd_Done);
    // Every position solved: the shaking torque is -T12 with T12 not zero.
    for (int s = 0; s <= 36; ++s) {
        EXPECT_NE(DynamicsResults.TorqueTable[0][s], 0) << s;
        EXPECT_EQ(DynamicsResults.TorqueTable[3][s], -DynamicsResults.TorqueTable[0][s]);
    }
    EXPECT_EQ(Home().cmd_Dynamics->isEnabled(), true);
    // The next activation shows the CG angle again with two decimals.
    Home().Activate();
    dyn->Activate();
    EXPECT_EQ(Text("txt_AngCG(4)"), "30.00");
    EXPECT_EQ(Text("txt_Frict(3)"), "0.25");
}

// Bad text in any box: Solve refuses with the message, the focus in that box, nothing
// stored and nothing solved.
struct BadCase {
    const char* name;
    const char* text;
};

class BadBox : public DynamicsScreen, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadBox, EveryBoxRefusesSolveAndKeepsTheTables) {
    Open();
    dyn->cmd_Solve->click();  // results of a first Solve
    ASSERT_TRUE(ui.boxes.empty());
    static Single forces[2][8][kStepSlots];
    std::memcpy(forces, DynamicsResults.ForceTable, sizeof forces);
    for (const MassBox& b : Mass_Boxes()) {
        const std::string name = Mass_Box_Name(b);
        const TMassProperties before = MassProperties;
        StatusFlags.DynamicsDone = kFalse;
        Type("txt_Mass(2)", "7");  // a good box read before the bad one
        QLineEdit* box = Box(name);
        box->setText(GetParam().text);
        ui.boxes.clear();
        dyn->cmd_Solve->click();
        ASSERT_EQ(ui.boxes.size(), 1u) << name;
        EXPECT_EQ(ui.boxes[0].prompt, kMassBoxMessage);
        EXPECT_EQ(ui.boxes[0].style, vbOKOnly + vbExclamation);
        EXPECT_EQ(dyn->focusWidget(), box) << name;
        EXPECT_TRUE(std::equal(std::begin(before.LinkMass), std::end(before.LinkMass),
                               std::begin(MassProperties.LinkMass)))
            << name;
        EXPECT_TRUE(std::equal(&forces[0][0][0], &forces[0][0][0] + sizeof forces / sizeof(Single),
                               &DynamicsResults.ForceTable[0][0][0]))
            << name;
        EXPECT_FALSE(IsTrue(StatusFlags.DynamicsDone)) << name;
        EXPECT_FALSE(dyn->cmd_Done->isEnabled()) << name;
        EXPECT_TRUE(dyn->isVisible());
        box->setText("0");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, BadBox,
                         ::testing::Values(BadCase{"Empty", ""}, BadCase{"Letters", "abc"},
                                           BadCase{"BeyondDouble", "1e400"},
                                           BadCase{"TwoPoints", "1.2.3"},
                                           BadCase{"NumberThenLetters", "12kg"}),
                         [](const auto& row) { return std::string(row.param.name); });

// The user types nine characters at most; a value the screen writes is shown whole and
// solved as stored.
TEST_F(DynamicsScreen, TypingBeyondNineCharactersIsNotTakenButAValueIsShownWhole) {
    using namespace testing_keys;
    MassProperties.LinkInertia[3] = -0.1234567f;
    Open();
    ASSERT_TRUE(Activate(dyn));
    EXPECT_EQ(Text("txt_Inertia(3)"), "-0.1234567");
    Click_And_Type(Box("txt_Inertia(2)"), "1234567890");
    EXPECT_EQ(Text("txt_Inertia(2)"), "123456789");
    Alt('s');
    ASSERT_TRUE(ui.boxes.empty()) << ui.boxes[0].prompt;
    EXPECT_EQ(MassProperties.LinkInertia[3], -0.1234567f);
    EXPECT_EQ(MassProperties.LinkInertia[2], 123456789.0f);
}

TEST_F(DynamicsScreen, SolveRefusesKinematicsThatAreNotCurrent) {
    Open();
    StatusFlags.DataValid = kFalse;  // the linkage changed elsewhere
    Type("txt_Mass(2)", "5");
    dyn->cmd_Solve->click();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt, kKinematicsNotCurrentMessage);
    EXPECT_EQ(MassProperties.LinkMass[2], 0.002f);
    EXPECT_FALSE(IsTrue(StatusFlags.DynamicsDone));
    EXPECT_TRUE(Results_Disabled());
}

TEST_F(DynamicsScreen, AnEditOrAnActivationHoldsTheResultsBackButTheMatrixScreenDoesNot) {
    Open();
    dyn->cmd_Solve->click();
    ASSERT_TRUE(Results_Enabled());
    Type("txt_Inertia(2)", "1");
    EXPECT_TRUE(Results_Disabled());
    dyn->cmd_Solve->click();
    ASSERT_TRUE(Results_Enabled());

    // Show Matrix, Done there: back on the dynamics screen nothing is reset.
    dyn->cmd_Matrix->click();
    frm_Matrix& matrix = Load_Screen<frm_Matrix>();
    EXPECT_EQ(runner.modeless.back(), "frm_Matrix");
    EXPECT_TRUE(matrix.isVisible());
    matrix.cmd_Done->click();
    EXPECT_FALSE(matrix.isVisible());
    dyn->Activate();
    EXPECT_TRUE(Results_Enabled());

    // Any other return (here from the home screen, after the box lost its typed text)
    // refills the boxes and holds the results back.
    Box("txt_Inertia(2)")->setText("99");
    Home().Activate();
    dyn->Activate();
    EXPECT_EQ(Text("txt_Inertia(2)"), "1");
    EXPECT_TRUE(Results_Disabled());
}

// After an Angle Steps run from 0 to 90 degrees the matrix screen shows the system of
// position 0, the crank at 0 degrees. Worked by hand for the default crank (L2 = 2, its CG
// at r2 = 1 on the link's line): the coefficients of F32 in link 2's moment equation are
// r2 sin(th2) - L2 sin(th2) = 0 and L2 cos(th2) - r2 cos(th2) = 1 at 0 degrees, where the last
// position, at 90 degrees, would give -1 and 0.
TEST_F(DynamicsScreen, TheMatrixOfARunFrom0To90DegreesIsThatOfTheCrankAt0) {
    runner.On<frm_Inputnew>([](QDialog& s) {
        auto& input = static_cast<frm_Inputnew&>(s);
        input.txt_Linkout2[0]->setText("0");
        input.txt_Linkout2[1]->setText("90");
        input.txt_Linkout2[2]->setText("10");
        testing::Click(input.cmd_Calc);
        testing::Click(input.cmd_Done);
    });
    testing::Click(Home().cmd_Input);
    ASSERT_EQ(RunSettings.StepCount, 9);
    ASSERT_NEAR(KinematicTables.LinkAngle[0][9], 90, 1e-3);
    Open();
    ASSERT_EQ(Text("txt_DistCG(2)"), "1");
    ASSERT_EQ(Text("txt_AngCG(2)"), "0.00");
    testing::Click(dyn->cmd_Solve);
    testing::Click(dyn->cmd_Matrix);
    frm_Matrix& matrix = Load_Screen<frm_Matrix>();
    ASSERT_TRUE(matrix.isVisible());
    EXPECT_EQ(matrix.lbl_A[3][3]->text().toStdString(), "0.000");
    EXPECT_EQ(matrix.lbl_A[3][4]->text().toStdString(), "1.000");
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(DynamicsScreen, MatrixScreenShowsTheFirstPositionInGreyAndRed) {
    Open();
    // All masses, inertias and loads zero: red coefficients, grey zero right-hand sides.
    for (const MassBox& b : Mass_Boxes())
        if (b.kind != MassBoxKind::DistCG && b.kind != MassBoxKind::AngCG)
            Type(Mass_Box_Name(b), "0");
    dyn->cmd_Solve->click();
    ASSERT_TRUE(ui.boxes.empty());
    for (int k = 0; k < 8; ++k) EXPECT_EQ(DynamicsResults.ForceTable[0][k][20], 0);
    dyn->cmd_Matrix->click();
    frm_Matrix& matrix = Load_Screen<frm_Matrix>();
    const TMatrixLabels& L = MatrixLabels;
    for (size_t j = 1; j <= 9; ++j) {
        QLabel* b = matrix.findChild<QLabel*>(QString("lbl_B(%1)").arg(j));
        ASSERT_EQ(b, matrix.lbl_B[j]);
        EXPECT_EQ(b->text().toStdString(), "0.000");
        EXPECT_EQ(Text_Color(b), kMatrixZeroColor);
        for (size_t i = 1; i <= 9; ++i) {
            QLabel* a = matrix.findChild<QLabel*>(QString("lbl_A%1(%2)").arg(j).arg(i));
            ASSERT_EQ(a, matrix.lbl_A[j][i]);
            EXPECT_EQ(a->text().toStdString(), L.A[j][i]);
            const bool zero = FNRound(static_cast<Single>(Val(L.A[j][i])), 3) == 0;
            EXPECT_EQ(Text_Color(a), zero ? kMatrixZeroColor : kMatrixValueColor) << j << i;
        }
    }
    EXPECT_EQ(matrix.lbl_A[1][1]->text().toStdString(), "1.000");
    EXPECT_EQ(Text_Color(matrix.lbl_A[1][1]), kMatrixValueColor);
    EXPECT_EQ(matrix.lbl_A[1][2]->text().toStdString(), "0.000");
    EXPECT_EQ(Text_Color(matrix.lbl_A[1][2]), kMatrixZeroColor);
    EXPECT_EQ(matrix.lbl_Var[10]->text().toStdString(), "F12x");
    EXPECT_EQ(matrix.lbl_Var[18]->text().toStdString(), "T12");
    EXPECT_EQ(matrix.lbl_Var[9]->text().toStdString(), "T12");
    EXPECT_EQ(matrix.fra_Matrix->title().toStdString(), "A-matrix");
    EXPECT_EQ(matrix.fra_Vector->title().toStdString(), "C-vector");

    // A second Solve with a mass rewrites the shown labels at once.
    Type("txt_Mass(2)", "2");
    dyn->cmd_Solve->click();
    EXPECT_EQ(matrix.lbl_B[1]->text().toStdString(), L.B[1]);
    EXPECT_NE(L.B[1], "0.000");
    EXPECT_EQ(Text_Color(matrix.lbl_B[1]), kMatrixValueColor);
    Save_Screenshot(matrix, "matrix_screen.png");
}

TEST_F(DynamicsScreen, OnePositionSolvesTheStepTheMatrixShows) {
    Calculate(1);
    ASSERT_EQ(RunSettings.StepCount, 0);
    Open();
    Type("txt_Mass(3)", "1");
    dyn->cmd_Solve->click();
    ASSERT_TRUE(ui.boxes.empty());
    // Link 3's inertia force, and the right-hand side of equation 4 the matrix shows.
    const Single ag3x = KinematicTables.PointAcc[0][5][0];
    EXPECT_EQ(DynamicsResults.ForceTable[0][2][0], -ag3x);
    EXPECT_EQ(Load_Screen<frm_Matrix>().lbl_B[4]->text().toStdString(), FNRoundStr(1.0 * ag3x, 3));
    EXPECT_NE(DynamicsResults.TorqueTable[0][0], 0);
}

// Links along the ground line at step 5 of 36 with every CG on its link's line: the system
// there is singular. Steps 5 to 36 get zero forces, not those of the earlier Solve; the
// screen then finishes as after a whole run.
TEST_F(DynamicsScreen, SingularSystemAtStep5Of36) {
    Open();
    for (int k = 2; k <= 4; ++k) Type("txt_AngCG(" + std::to_string(k) + ")", "0");
    dyn->cmd_Solve->click();  // the earlier run
    ASSERT_TRUE(ui.boxes.empty());
    ASSERT_NE(DynamicsResults.TorqueTable[0][20], 0);
    for (int row = 0; row < 3; ++row) KinematicTables.LinkAngle[row][5] = 0;
    Type("txt_Mass(3)", "1");
    dyn->cmd_Solve->click();
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[1].prompt, "Error in Computing Simultaneous Equations at step    5");
    for (int s = 0; s < 5; ++s) EXPECT_NE(DynamicsResults.TorqueTable[0][s], 0) << s;
    for (int s = 5; s <= 36; ++s) {
        EXPECT_EQ(DynamicsResults.TorqueTable[0][s], 0) << s;
        for (int k = 0; k < 8; ++k) EXPECT_EQ(DynamicsResults.ForceTable[1][k][s], 0) << s;
    }
    EXPECT_TRUE(IsTrue(StatusFlags.DynamicsDone));
    EXPECT_TRUE(Results_Enabled());
}

TEST_F(DynamicsScreen, DoneAndCancelGoHomeAndKeepWhatSolveSet) {
    Open();
    dyn->cmd_Solve->click();
    StatusFlags.ReloadLists = kFalse;
    dyn->cmd_Cancel->click();
    EXPECT_FALSE(dyn->isVisible());
    EXPECT_TRUE(IsTrue(StatusFlags.DynamicsDone));
    EXPECT_FALSE(IsTrue(StatusFlags.ReloadLists));

    Open();
    dyn->cmd_Solve->click();
    dyn->cmd_Done->click();
    EXPECT_FALSE(dyn->isVisible());
    EXPECT_TRUE(IsTrue(StatusFlags.DynamicsDone));
    EXPECT_TRUE(IsTrue(StatusFlags.ReloadLists));

    // A recalculation while the screen stayed open: Done does not make its forces current.
    Open();
    dyn->cmd_Solve->click();
    Calculate();
    ASSERT_FALSE(IsTrue(StatusFlags.DynamicsDone));
    dyn->cmd_Done->click();
    EXPECT_FALSE(IsTrue(StatusFlags.DynamicsDone));

    // Copy shows its hint.
    Open();
    dyn->Activate();
    dyn->cmd_Copy->setEnabled(true);
    dyn->cmd_Copy->click();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt, kCopyScreenHint);
    EXPECT_EQ(ui.boxes[0].style, vbOKOnly + vbInformation);
}

// The boxes follow a model file that is opened, and Save writes what Solve stored.
TEST_F(DynamicsScreen, ModelFileCarriesTheSolvedValuesToAndFromTheBoxes) {
    const std::string dir = korvamo::testing::Scratch_Dir(KORVAMO_TEST_OUTPUT, "dynamics_ui");
    const std::string path = dir + "/loaded.kvx";
    Open();
    Type("txt_Mass(4)", "1.25");
    Type("txt_Frict(3)", "3");
    Type("txt_AngCG(2)", "30");
    dyn->cmd_Solve->click();
    ui.AnswerFile(path);
    File_SaveAs();
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.substr(0, line.size() - 1));
    ASSERT_EQ(lines.size(), 80u);
    EXPECT_EQ(lines[2 + 57 - 1], "0.5235988");  // item 57: CG angle of link 2, radians
    EXPECT_EQ(lines[2 + 64 - 1], "1.25");       // item 64: mass of link 4
    EXPECT_EQ(lines[2 + 73 - 1], "3");          // item 73: friction

    // Another model in memory and in the boxes, then the file opened again.
    MassProperties = {};
    Type("txt_Mass(4)", "9");
    Type("txt_Frict(3)", "9");
    ui.AnswerFile(path);
    runner.On<frm_Inputnew>([](QDialog& s) { static_cast<frm_Inputnew&>(s).cmd_Done->click(); });
    File_Open();
    EXPECT_EQ(Text("txt_Mass(4)"), "1.25");
    EXPECT_EQ(Text("txt_Frict(3)"), "3");
    EXPECT_EQ(Text("txt_AngCG(2)"), "30.00");
    EXPECT_TRUE(Results_Disabled());
}

TEST_F(DynamicsScreen, PrintFormPrintsEitherScreenAndACancelIsSilent) {
    testing::ScriptedPrinter printer;
    Open();
    dyn->cmd_Solve->click();
    dyn->cmd_Print->click();
    ASSERT_EQ(printer.images.size(), 1u);
    EXPECT_EQ(printer.images[0].width, dyn->width());
    dyn->cmd_Matrix->click();
    frm_Matrix& matrix = Load_Screen<frm_Matrix>();
    printer.Cancel_Next();
    matrix.cmd_PlotPrint->click();
    EXPECT_EQ(printer.images.size(), 1u);
    matrix.cmd_PlotPrint->click();
    ASSERT_EQ(printer.images.size(), 2u);
    EXPECT_EQ(printer.images[1].width, matrix.width());
    EXPECT_TRUE(ui.boxes.empty());
}

// "Torque 12" is offered by the plot selections once Solve has run, and plots the driving
// torque of every position.
TEST_F(DynamicsScreen, TorqueOfTheCrankIsPlottedAfterSolve) {
    bool offered = true;
    Graph_Control* graph = nullptr;
    std::vector<Single> torques;
    runner.On<frm_PlotType>(
        [](QDialog& type) { qobject_cast<frm_PlotType*>(&type)->cmd_PickPlotDone->click(); });
    runner.On<frm_PlotSelect3>([&](QDialog& select) {
        offered = qobject_cast<frm_PlotSelect3*>(&select)->cmb_Var[0]->Has_Item("Torque 12");
    });
    Show_Modeless(&Home());
    Home().cmd_Plot->click();
    EXPECT_FALSE(offered);

    Open();
    dyn->cmd_Solve->click();
    dyn->cmd_Done->click();
    runner.On<frm_PlotType>([](QDialog& d) {
        auto* type = qobject_cast<frm_PlotType*>(&d);
        type->opt_PickPlot[0]->click();  // one window
        type->cmd_PickPlotDone->click();
    });
    runner.On<frm_PlotSelect1>([&](QDialog& d) {
        auto* select = qobject_cast<frm_PlotSelect1*>(&d);
        Legacy_Combo* variables = select->cmb_Var[0];
        select->opt_PrintSet[1]->click();  // "Mix and Match"
        offered = variables->Has_Item("Torque 12");
        variables->Set_ListIndex(variables->findText(QStringLiteral("Torque 12")));
        select->cmd_OK[0]->setEnabled(true);
        select->cmd_OK[0]->click();
        select->cmd_Done->click();
    });
    runner.On<frm_Plot1>([&](QDialog& plot) {
        graph = qobject_cast<frm_Plot1*>(&plot)->grf_Plot[0];
        Save_Screenshot(plot, "dynamics_torque12_plot.png");
    });
    Home().cmd_Plot->click();
    EXPECT_TRUE(offered);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->Legend(1).rfind("Torque 12", 0), 0u) << graph->Legend(1);
    EXPECT_EQ(graph->NumPoints(), 37);
    const std::vector<Single>& plotted = graph->Data(1);
    ASSERT_EQ(plotted.size(), 37u);
    for (size_t s = 0; s < plotted.size(); ++s)
        EXPECT_EQ(plotted[s], DynamicsResults.TorqueTable[0][s]) << s;
}

}  // namespace
}  // namespace korvamo
