// The shared mechanics on the single-window screen in "Mix and Match": the scalar lock,
// the component's enabling of OK, the local-coordinate rule, accepting and refusing rows,
// and the Fourier screen's exemption.
#include <gtest/gtest.h>

#include "selection/ui/selection_mechanics.h"
#include "tests/selection/ui/selection_fixture.h"

namespace korvamo {
namespace {

class Mechanics : public SelectionFixture {
  protected:
    void SetUp() override {
        SelectionFixture::SetUp();
        s = &Screen<frm_PlotSelect1>();
        s->opt_PrintSet[1]->setChecked(true);
        s->show();
        s->Activate();
    }
    frm_PlotSelect1* s = nullptr;
};

TEST_F(Mechanics, AScalarLocksItsComponentToMagAndEnablesOkAtOnce) {
    Pick(s->cmb_Var[0], "Theta2");
    EXPECT_FALSE(s->cmb_Com[0]->isEnabled());
    EXPECT_EQ(s->cmb_Com[0]->Text(), "Mag");
    EXPECT_EQ(OutputSelection.CompCode[1], 2);
    EXPECT_TRUE(s->cmd_OK[0]->isEnabled());
}

TEST_F(Mechanics, AVectorNeedsItsComponentBeforeOk) {
    Pick(s->cmb_Var[0], "Veloc CP");
    EXPECT_TRUE(s->cmb_Com[0]->isEnabled());
    EXPECT_FALSE(s->cmd_OK[0]->isEnabled());
    Pick(s->cmb_Com[0], "Y");
    EXPECT_EQ(OutputSelection.CompCode[1], 1);
    EXPECT_TRUE(s->cmd_OK[0]->isEnabled());
    // A component text that is none of the four leaves the code as it was.
    Set_Component("Z", 1);
    EXPECT_EQ(OutputSelection.CompCode[1], 1);
}

TEST_F(Mechanics, LocalCoordinatesFollowTheVariableDecodedLast) {
    for (const char* local : {"Accel CP", "Accel I 3,4"}) {
        Pick(s->cmb_Var[0], local);
        EXPECT_TRUE(s->fra_Coord->isEnabled()) << local;
        EXPECT_TRUE(s->opt_Coord[1]->isEnabled()) << local;
    }
    s->opt_Coord[1]->setChecked(true);
    Pick(s->cmb_Var[0], "Theta2");
    EXPECT_FALSE(s->fra_Coord->isEnabled());
    EXPECT_TRUE(s->opt_Coord[1]->isChecked());
}

TEST_F(Mechanics, AcceptingFillsTheLabelsAndARepickBlanksOnlyTheComponent) {
    Pick(s->cmb_Var[0], "Veloc CP");
    Pick(s->cmb_Com[0], "X");
    s->cmd_OK[0]->click();
    EXPECT_EQ(Caption(s->lbl_Function[0]), "Veloc CP");
    EXPECT_EQ(Caption(s->lbl_Component[0]), "X");
    EXPECT_TRUE(s->cmd_Done->isEnabled());
    EXPECT_EQ(OutputSelection.PlotSetCount, 1);
    Pick(s->cmb_Com[0], "Ang");
    EXPECT_EQ(Caption(s->lbl_Function[0]), "Veloc CP");
    EXPECT_EQ(Caption(s->lbl_Component[0]), "");
}

// Texts typed into a row's boxes: only entries of the lists are accepted; anything else
// gets a message, the slot keeps no label and Done stays off.
struct TypedRow {
    const char* name;
    const char* variable;
    const char* component;
};

class TypedTexts : public Mechanics, public ::testing::WithParamInterface<TypedRow> {};

TEST_P(TypedTexts, AreRefusedWithAMessageAndTheScreenKeepsWorking) {
    Pick(s->cmb_Var[0], "Theta3");
    s->cmd_OK[0]->click();
    s->cmb_Var[0]->setEditText(QString::fromUtf8(GetParam().variable));
    s->cmb_Com[0]->setEditText(QString::fromUtf8(GetParam().component));
    s->cmd_OK[0]->setEnabled(true);
    s->cmd_OK[0]->click();
    ASSERT_EQ(ui.boxes.size(), 1U);
    EXPECT_NE(ui.boxes[0].prompt.find("Please pick a variable and a component from the lists."),
              std::string::npos);
    EXPECT_EQ(Caption(s->lbl_Function[0]), "");
    EXPECT_FALSE(s->cmd_Done->isEnabled());
    EXPECT_EQ(OutputSelection.PlotSetCount, 0);  // nothing that a plot would draw
    // The screen goes on: a listed variable is accepted again.
    Pick(s->cmb_Var[0], "Omega3");
    s->cmd_OK[0]->click();
    EXPECT_EQ(Caption(s->lbl_Function[0]), "Omega3");
    EXPECT_TRUE(s->cmd_Done->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TypedTexts,
    ::testing::Values(
        TypedRow{"LowerCase", "theta2", "Mag"}, TypedRow{"Letters", "abc", "X"},
        TypedRow{"HugeNumber", "1e400", "Y"},
        TypedRow{"VeryLong", "Veloc CP Veloc CP Veloc CP Veloc CP Veloc CP Veloc CP Veloc CP", "X"},
        TypedRow{"NotCalculatedYet", "Force 12", "X"}, TypedRow{"BadComponent", "Veloc CP", "Q"}),
    [](const auto& r) { return std::string(r.param.name); });

TEST_F(Mechanics, WhileTheFourierScreenIsOpenComponentsAndFocusAreLeftAlone) {
    StatusFlags.FFTScreenActive = kTrue;
    OutputSelection.CompCode[1] = 0;
    Pick(s->cmb_Var[0], "Accel CP");
    EXPECT_FALSE(s->fra_Coord->isEnabled());
    Pick(s->cmb_Com[0], "Ang");
    EXPECT_EQ(OutputSelection.CompCode[1], 0);
}

TEST_F(Mechanics, EnableFunctionsForTwoRowsTouchesRowsOneAndTwoOnly) {
    auto& two = Screen<frm_PlotSelect2>();
    Enable_Functions(two, false, 2);
    EXPECT_FALSE(two.fra_Function[1]->isEnabled());
    Enable_Functions(*s, true, 4);
    Enable_Functions(*s, false, 2);
    EXPECT_FALSE(s->fra_Function[1]->isEnabled());
    EXPECT_TRUE(s->fra_Function[2]->isEnabled());
    EXPECT_TRUE(s->lbl_Var[2]->isEnabled());
}

}  // namespace
}  // namespace korvamo
