// The keyboard on the dynamics, matrix, balancing and Fourier screens, with real key presses
// through Qt's shortcut handling and focus chain: a value typed and followed at once by an
// access key is the value the action takes (the box's rule runs first, as when the box is
// left), letters that two enabled buttons share only move the focus, an Alt letter of a
// disabled button or of no control leaves the box as it was, Enter does what the control
// with the focus does and no more, and Escape runs a screen's Cancel or does nothing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <cmath>
#include <functional>
#include <string>

#include "dynamics/ui/frm_Balance.h"
#include "dynamics/ui/frm_FFT.h"
#include "dynamics/ui/frm_MassProp.h"
#include "dynamics/ui/frm_Matrix.h"
#include "engine/catalogue.h"
#include "engine/dynamics_records.h"
#include "foundation/records.h"
#include "tests/dynamics/ui/balance_fixture.h"
#include "tests/support/keyboard.h"
#include "tests/support/scripted_printer.h"

namespace korvamo {
namespace {

using namespace testing_keys;

QLineEdit* Edit(QWidget& screen, const char* name) {
    return screen.findChild<QLineEdit*>(QString::fromLatin1(name));
}

// The edit field of a drop-down list.
QLineEdit* Field(QWidget& screen, const char* name) {
    auto* list = screen.findChild<QComboBox*>(QString::fromLatin1(name));
    return list ? list->lineEdit() : nullptr;
}

QAbstractButton* Button(QWidget& screen, const char* name) {
    return screen.findChild<QAbstractButton*>(QString::fromLatin1(name));
}

std::string Text(const QLineEdit* box) {
    return box->text().toStdString();
}

// The box clicked, its whole text selected and typed over; the focus stays in it.
void Type_Over(QLineEdit* box, const char* text) {
    Click(box);
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(text);
}

// The default linkage calculated in Angle Steps and its forces solved (the fixture), with
// the four screens opened from the home screen as a user opens them.
class DynamicsKeys : public ForcesFixture {
  protected:
    void TearDown() override {
        for (QWidget* screen : {static_cast<QWidget*>(Find_Screen<frm_Matrix>()),
                                static_cast<QWidget*>(Find_Screen<frm_MassProp>()),
                                static_cast<QWidget*>(Find_Screen<frm_Balance>())})
            if (screen) screen->hide();
        Home().hide();
        ForcesFixture::TearDown();
    }

    frm_MassProp& Open_Dynamics() {
        Show_Modeless(&Home());
        Home().cmd_Dynamics->click();
        auto& screen = Load_Screen<frm_MassProp>();
        EXPECT_TRUE(Activate(&screen));
        return screen;
    }

    frm_Balance& Open_Balance() {
        Home().cmd_Balance_Click();
        auto& screen = Load_Screen<frm_Balance>();
        screen.Activate();
        EXPECT_TRUE(Activate(&screen));
        return screen;
    }

    // The Fourier screen is modal: the script runs while it is shown.
    void Open_Fourier(const std::function<void(frm_FFT&)>& script) {
        runner.On<frm_FFT>([&](QDialog& d) {
            auto& screen = *qobject_cast<frm_FFT*>(&d);
            ASSERT_TRUE(Activate(&screen));
            script(screen);
        });
        Home().mnu_CalcFFT->trigger();
    }

    // A variable's transform taken as a user takes it: its name typed into the variable box
    // (which has the focus) and Enter.
    static void Transform(frm_FFT& screen, const char* variable) {
        Type_Over(Field(screen, "cmb_Var1"), variable);
        Key(Qt::Key_Return);
    }
};

// ---- the dynamics screen ----

enum class MassThen { Solved, Cancelled, Nothing };

struct MassKeyCase {
    const char* name;
    const char* box;
    const char* text;
    char letter;
    MassThen then;
    Single (*field)();  // the field Solve stores the box in
    double stored;      // what Solve stores there
};

class DynamicsAccessKey : public DynamicsKeys, public ::testing::WithParamInterface<MassKeyCase> {};

// After an edit only Solve and Cancel are enabled (Alt+C is Cancel alone, Copy waits for the
// next Solve): Solve stores exactly what was typed, Cancel stores nothing, and the letters
// of the disabled buttons and of no control leave the box as typed.
TEST_P(DynamicsAccessKey, ATypedValueFollowedAtOnceByAnAccessKey) {
    const MassKeyCase& c = GetParam();
    frm_MassProp& screen = Open_Dynamics();
    StatusFlags.DynamicsDone = kFalse;
    const Single before = c.field();
    QLineEdit* box = Edit(screen, c.box);
    ASSERT_NE(box, nullptr);
    Type_Over(box, c.text);
    Alt(c.letter);
    EXPECT_EQ(Text(box), c.text);
    switch (c.then) {
        case MassThen::Solved:
            EXPECT_TRUE(ui.boxes.empty()) << ui.boxes[0].prompt;
            EXPECT_EQ(c.field(), static_cast<Single>(c.stored));
            EXPECT_TRUE(IsTrue(StatusFlags.DynamicsDone));
            EXPECT_EQ(Focused(), Button(screen, "cmd_Done"));
            EXPECT_TRUE(screen.isVisible());
            break;
        case MassThen::Cancelled:
            EXPECT_FALSE(screen.isVisible());
            EXPECT_EQ(c.field(), before);
            EXPECT_FALSE(IsTrue(StatusFlags.DynamicsDone));
            break;
        case MassThen::Nothing:
            EXPECT_TRUE(ui.boxes.empty());
            EXPECT_TRUE(screen.isVisible());
            EXPECT_EQ(Focused(), box);
            EXPECT_EQ(c.field(), before);
            EXPECT_FALSE(IsTrue(StatusFlags.DynamicsDone));
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DynamicsAccessKey,
    ::testing::Values(
        MassKeyCase{"SolveTakesAMass", "txt_Mass(3)", "0.5", 's', MassThen::Solved,
                    [] { return MassProperties.LinkMass[3]; }, 0.5},
        MassKeyCase{"SolveTakesACGAngleInRadians", "txt_AngCG(4)", "30", 's', MassThen::Solved,
                    [] { return MassProperties.CGLocation[1][4]; }, 30 * 0.017453292522222223},
        MassKeyCase{"SolveTakesTheFriction", "txt_Frict(3)", "1.25", 's', MassThen::Solved,
                    [] { return MassProperties.Friction3; }, 1.25},
        MassKeyCase{"SolveTakesATorque", "txt_Torque(4)", "-2E1", 's', MassThen::Solved,
                    [] { return MassProperties.ExtTorque[4]; }, -20},
        MassKeyCase{"CancelIsAloneOnC", "txt_Mass(2)", "7", 'c', MassThen::Cancelled,
                    [] { return MassProperties.LinkMass[2]; }, 0},
        MassKeyCase{"DoneIsDisabled", "txt_Mass(4)", "1.5", 'd', MassThen::Nothing,
                    [] { return MassProperties.LinkMass[4]; }, 0},
        MassKeyCase{"ShowMatrixIsDisabled", "txt_Inertia(3)", "0.25", 'm', MassThen::Nothing,
                    [] { return MassProperties.LinkInertia[3]; }, 0},
        MassKeyCase{"PrintIsDisabled", "txt_DistP(3)", "2", 'p', MassThen::Nothing,
                    [] { return MassProperties.ForcePointDist3; }, 0},
        MassKeyCase{"NoControlCarriesQ", "txt_AngForce(4)", "45", 'q', MassThen::Nothing,
                    [] { return MassProperties.ForceAng[4]; }, 0}),
    [](const auto& row) { return std::string(row.param.name); });

// After a Solve, Copy and Cancel share C: the key moves the focus from one to the other and
// clicks neither (no hint, the screen stays).
TEST_F(DynamicsKeys, CopyAndCancelShareCAndAreNotClicked) {
    frm_MassProp& screen = Open_Dynamics();
    Alt('s');
    ASSERT_TRUE(ui.boxes.empty()) << ui.boxes[0].prompt;
    QLineEdit* box = Edit(screen, "txt_Mass(2)");
    Click(box);
    const std::string text = Text(box);
    QAbstractButton* copy = Button(screen, "cmd_Copy");
    QAbstractButton* cancel = Button(screen, "cmd_Cancel");
    ASSERT_TRUE(copy->isEnabled());
    Alt('c');
    QWidget* first = Focused();
    EXPECT_TRUE(first == copy || first == cancel);
    Alt('c');
    EXPECT_EQ(Focused(), first == copy ? cancel : copy);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(Text(box), text);
}

// The screen has no default button: Enter in a box leaves it and runs no Solve.
TEST_F(DynamicsKeys, EnterInADynamicsBoxRunsNoSolve) {
    frm_MassProp& screen = Open_Dynamics();
    StatusFlags.DynamicsDone = kFalse;
    const TMassProperties before = MassProperties;
    QLineEdit* box = Edit(screen, "txt_Mass(2)");
    Type_Over(box, "1.25");
    Key(Qt::Key_Return);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_FALSE(IsTrue(StatusFlags.DynamicsDone));
    EXPECT_TRUE(MassProperties == before);
    EXPECT_EQ(Focused(), box);
    EXPECT_EQ(Text(box), "1.25");
    EXPECT_TRUE(screen.isVisible());
    // The next access key still takes the value.
    Alt('s');
    EXPECT_EQ(MassProperties.LinkMass[2], 1.25f);
}

// ---- the matrix screen ----

// Enter presses the button that has the focus and that one only: Done is no default button.
TEST_F(DynamicsKeys, EnterOnTheMatrixScreenPressesOnlyTheFocusedButton) {
    frm_MassProp& dynamics = Open_Dynamics();
    Alt('s');
    Alt('m');
    auto& matrix = Load_Screen<frm_Matrix>();
    ASSERT_TRUE(matrix.isVisible());
    ASSERT_TRUE(Activate(&matrix));
    QAbstractButton* copy = Button(matrix, "cmd_Copy");
    for (int i = 0; i < 4 && Focused() != copy; ++i) Key(Qt::Key_Tab);
    ASSERT_EQ(Focused(), copy);
    Key(Qt::Key_Return);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt, kCopyScreenHint);
    EXPECT_TRUE(matrix.isVisible());
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focused(), Button(matrix, "cmd_Done"));
    Key(Qt::Key_Return);
    EXPECT_FALSE(matrix.isVisible());
    EXPECT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(dynamics.isVisible());
}

// ---- the balancing screen ----

enum class BalanceThen { Calculated, Done, Printed, FocusOnly, Nothing };

struct BalanceKeyCase {
    const char* name;
    const char* box;
    const char* text;
    char letter;
    bool calculated;  // Calculate pressed before the edit: Copy and Print enabled
    BalanceThen then;
    // What the action took from the box (nullptr: nothing of it).
    void (*taken)(frm_Balance& screen);
};

double Number(frm_Balance& screen, const char* box) {
    return std::stod(Text(Edit(screen, box)));
}

// The mass of link 2 is 2 and the product stays: the radius is product / 2.
void Mass_2(frm_Balance& screen) {
    EXPECT_EQ(BalanceData.BalanceMass[2], 2);
    EXPECT_NEAR(BalanceData.BalanceRadius[2], Number(screen, "txt_MRproduct(2)") / 2, 1e-5);
}

// The radius of link 4 is 1.75 and the product stays: the mass is product / 1.75.
void Radius_4(frm_Balance& screen) {
    EXPECT_EQ(BalanceData.BalanceRadius[4], 1.75f);
    EXPECT_NEAR(BalanceData.BalanceMass[4], Number(screen, "txt_MRproduct(4)") / 1.75, 1e-5);
}

// The product of link 4 is 0.5 and the radius stays: the mass box shows 0.5 / radius to three
// decimals, and that mass is the one taken.
void Product_4(frm_Balance& screen) {
    EXPECT_EQ(Text(Edit(screen, "txt_MRproduct(4)")), "0.5");
    EXPECT_NEAR(BalanceData.BalanceMass[4], 0.5 / BalanceData.BalanceRadius[4], 5e-4);
    EXPECT_EQ(BalanceData.BalanceMass[4], static_cast<Single>(Number(screen, "txt_BerkMass(4)")));
}

void Coefficient_02(frm_Balance& screen) {
    EXPECT_EQ(screen.Coefficient(), 0.2f);
}

class BalanceAccessKey : public DynamicsKeys,
                         public ::testing::WithParamInterface<BalanceKeyCase> {};

TEST_P(BalanceAccessKey, ATypedValueFollowedAtOnceByAnAccessKey) {
    const BalanceKeyCase& c = GetParam();
    testing::ScriptedPrinter printer;
    frm_Balance& screen = Open_Balance();
    if (c.calculated) {
        Alt('c');  // Calculate alone: Copy waits for it
        ASSERT_TRUE(ui.boxes.empty()) << ui.boxes[0].prompt;
        ASSERT_EQ(StatusFlags.BalanceDone, kTrue);
    }
    StatusFlags.BalanceDone = kFalse;
    StatusFlags.ReloadLists = kFalse;
    const TBalanceData before = BalanceData;
    QLineEdit* box = Edit(screen, c.box);
    ASSERT_NE(box, nullptr);
    Type_Over(box, c.text);
    Alt(c.letter);
    EXPECT_TRUE(ui.boxes.empty()) << ui.boxes[0].prompt;
    EXPECT_EQ(Text(box), c.text);
    if (c.taken) c.taken(screen);
    const bool balanced = c.then != BalanceThen::Nothing;
    EXPECT_EQ(StatusFlags.BalanceDone, balanced ? kTrue : kFalse);
    EXPECT_EQ(screen.isVisible(), c.then != BalanceThen::Done);
    EXPECT_EQ(printer.images.size(), c.then == BalanceThen::Printed ? 1u : 0u);
    QAbstractButton* calculate = Button(screen, "cmd_Calc");
    QAbstractButton* copy = Button(screen, "cmd_copy");
    switch (c.then) {
        case BalanceThen::Calculated:
            // The click of Calculate puts the focus on Done.
            EXPECT_EQ(Focused(), Button(screen, "cmd_Done"));
            break;
        case BalanceThen::Done:
            EXPECT_EQ(StatusFlags.ReloadLists, kTrue);
            break;
        case BalanceThen::Printed:
            EXPECT_EQ(Focused(), Button(screen, "cmd_Print"));
            break;
        case BalanceThen::FocusOnly:
            // Calculate and Copy share C: the focus is on one of them, neither was clicked
            // (Calculate would have moved it to Done, Copy shown its hint).
            EXPECT_TRUE(Focused() == calculate || Focused() == copy);
            break;
        case BalanceThen::Nothing:
            EXPECT_EQ(Focused(), box);
            EXPECT_TRUE(BalanceData == before);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, BalanceAccessKey,
    ::testing::Values(BalanceKeyCase{"MassThenCalculate", "txt_BerkMass(2)", "2", 'c', false,
                                     BalanceThen::Calculated, Mass_2},
                      BalanceKeyCase{"RadiusThenCalculate", "txt_Radius(4)", "1.75", 'c', false,
                                     BalanceThen::Calculated, Radius_4},
                      BalanceKeyCase{"ProductThenCalculate", "txt_MRproduct(4)", "0.5", 'c', false,
                                     BalanceThen::Calculated, Product_4},
                      BalanceKeyCase{"CoefficientThenCalculate", "txt_Fluct", "0.2", 'c', false,
                                     BalanceThen::Calculated, Coefficient_02},
                      BalanceKeyCase{"MassThenDone", "txt_BerkMass(2)", "2", 'd', false,
                                     BalanceThen::Done, Mass_2},
                      BalanceKeyCase{"ProductThenDone", "txt_MRproduct(4)", "0.5", 'd', true,
                                     BalanceThen::Done, Product_4},
                      BalanceKeyCase{"RadiusThenPrint", "txt_Radius(4)", "1.75", 'p', true,
                                     BalanceThen::Printed, Radius_4},
                      BalanceKeyCase{"CoefficientThenPrint", "txt_Fluct", "0.2", 'p', true,
                                     BalanceThen::Printed, Coefficient_02},
                      BalanceKeyCase{"MassThenTheSharedC", "txt_BerkMass(2)", "2", 'c', true,
                                     BalanceThen::FocusOnly, Mass_2},
                      BalanceKeyCase{"PrintIsDisabled", "txt_BerkMass(4)", "3", 'p', false,
                                     BalanceThen::Nothing, nullptr},
                      BalanceKeyCase{"NoControlCarriesQ", "txt_Fluct", "0.3", 'q', true,
                                     BalanceThen::Nothing, nullptr}),
    [](const auto& row) { return std::string(row.param.name); });

struct BalanceBoxCase {
    const char* name;
    const char* box;
    const char* text;
    bool selects;  // entering the box selects its whole text
    bool leaves;   // Enter in it is a leave: its rule runs
};

class BalanceBoxKeys : public DynamicsKeys, public ::testing::WithParamInterface<BalanceBoxCase> {};

// Entering a box and Enter in it: the mass, radius and coefficient boxes select their text
// and take Enter as a leave; the MR product box does neither, and waits for the user to leave
// it. Enter presses no button and the focus stays in the box.
TEST_P(BalanceBoxKeys, EnteringABoxAndEnterInIt) {
    const BalanceBoxCase& c = GetParam();
    frm_Balance& screen = Open_Balance();
    QLineEdit* box = Edit(screen, c.box);
    ASSERT_NE(box, nullptr);
    const QString shown = box->text();
    Click(box);
    EXPECT_EQ(box->selectedText(), c.selects ? shown : QString());
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(c.text);
    Key(Qt::Key_Return);
    EXPECT_TRUE(ui.boxes.empty()) << ui.boxes[0].prompt;
    EXPECT_EQ(StatusFlags.BalanceDone, c.leaves ? kTrue : kFalse);
    EXPECT_EQ(Focused(), box);
    EXPECT_TRUE(screen.isVisible());
    // Tab leaves any box.
    Key(Qt::Key_Tab);
    EXPECT_EQ(StatusFlags.BalanceDone, kTrue);
    EXPECT_TRUE(ui.boxes.empty()) << ui.boxes[0].prompt;
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BalanceBoxKeys,
    ::testing::Values(BalanceBoxCase{"Mass", "txt_BerkMass(2)", "2", true, true},
                      BalanceBoxCase{"Radius", "txt_Radius(4)", "1.75", true, true},
                      BalanceBoxCase{"Coefficient", "txt_Fluct", "0.2", true, true},
                      BalanceBoxCase{"Product", "txt_MRproduct(2)", "0.5", false, false}),
    [](const auto& row) { return std::string(row.param.name); });

// A mouse click on Done after typing goes the same way as its access key: the box's rule,
// whose Calculate gives Done back, then Done.
TEST_F(DynamicsKeys, AClickOnDoneAfterTypingTakesTheValue) {
    frm_Balance& screen = Open_Balance();
    Type_Over(Edit(screen, "txt_BerkMass(2)"), "2");
    Click(Button(screen, "cmd_Done"));
    EXPECT_TRUE(ui.boxes.empty()) << ui.boxes[0].prompt;
    EXPECT_FALSE(screen.isVisible());
    Mass_2(screen);
    EXPECT_EQ(StatusFlags.BalanceDone, kTrue);
}

// A refused value keeps the focus in its box, and the access key that left it clicks nothing.
TEST_F(DynamicsKeys, ARefusedBalanceValueKeepsTheFocusAndClicksNothing) {
    frm_Balance& screen = Open_Balance();
    StatusFlags.ReloadLists = kFalse;
    QLineEdit* box = Edit(screen, "txt_BerkMass(2)");
    Type_Over(box, "0");
    Alt('d');
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt, "This value must be positive.  Please redo.");
    EXPECT_EQ(Text(box), "0.01");
    EXPECT_EQ(Focused(), box);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(StatusFlags.ReloadLists, kFalse);
    EXPECT_EQ(StatusFlags.BalanceDone, kFalse);
}

// ---- the Fourier screen ----

enum class FourierThen { Done, Copied, Printed, FocusOnly, Nothing };

struct FourierKeyCase {
    const char* name;
    bool transformed;  // a transform on show (Done enabled)
    const char* box;
    const char* text;
    char letter;
    FourierThen then;
};

class FourierAccessKey : public DynamicsKeys,
                         public ::testing::WithParamInterface<FourierKeyCase> {};

// The Fourier boxes act on their pick (a choice from the list, or Enter), never on being left:
// a count typed and not picked is not the one shown, and Done offers the spectrum on show.
// Whatever the key, the box keeps exactly what was typed.
TEST_P(FourierAccessKey, ATypedTextFollowedAtOnceByAnAccessKey) {
    const FourierKeyCase& c = GetParam();
    testing::ScriptedPrinter printer;
    Open_Fourier([&](frm_FFT& screen) {
        if (c.transformed) {
            Transform(screen, "Torque 12");
            ASSERT_EQ(StatusFlags.FFTDone, kTrue);
        }
        const TFourierData before = FourierData;
        const auto done_before = StatusFlags.FFTDone;
        ui.boxes.clear();
        QLineEdit* box = Field(screen, c.box);
        ASSERT_NE(box, nullptr);
        Type_Over(box, c.text);
        Alt(c.letter);
        EXPECT_EQ(Text(box), c.text);
        EXPECT_TRUE(FourierData == before);
        EXPECT_EQ(StatusFlags.FFTDone, done_before);
        EXPECT_EQ(screen.isVisible(), c.then != FourierThen::Done);
        EXPECT_EQ(printer.images.size(), c.then == FourierThen::Printed ? 1u : 0u);
        QAbstractButton* clear = Button(screen, "cmd_Clear1");
        QAbstractButton* cancel = Button(screen, "cmd_Cancel");
        switch (c.then) {
            case FourierThen::Done:
                ASSERT_EQ(ui.boxes.size(), 1u);
                EXPECT_NE(ui.boxes[0].prompt.find("'Current FFT'"), std::string::npos);
                break;
            case FourierThen::Copied:
                ASSERT_EQ(ui.boxes.size(), 1u);
                EXPECT_EQ(ui.boxes[0].prompt,
                          "Use the Alt-PrintScrn key combo to copy the screen to the clipboard");
                break;
            case FourierThen::Printed:
                EXPECT_TRUE(ui.boxes.empty());
                break;
            case FourierThen::FocusOnly:
                // Clear and Cancel share C: neither was clicked.
                EXPECT_TRUE(ui.boxes.empty());
                EXPECT_TRUE(Focused() == clear || Focused() == cancel);
                EXPECT_EQ(StatusFlags.FFTScreenActive, kTrue);
                break;
            case FourierThen::Nothing:
                EXPECT_TRUE(ui.boxes.empty());
                EXPECT_EQ(Focused(), screen.findChild<QComboBox*>(QString::fromLatin1(c.box)));
                break;
        }
        if (screen.isVisible()) Button(screen, "cmd_Cancel")->click();
    });
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FourierAccessKey,
    ::testing::Values(
        FourierKeyCase{"DoneOffersTheSpectrumOnShow", true, "cmb_Harmonics", "12", 'd',
                       FourierThen::Done},
        FourierKeyCase{"Copy", true, "cmb_Harmonics", "12", 'o', FourierThen::Copied},
        FourierKeyCase{"PrintForm", true, "cmb_Var1", "Theta3", 'p', FourierThen::Printed},
        FourierKeyCase{"ClearAndCancelShareC", true, "cmb_Harmonics", "12", 'c',
                       FourierThen::FocusOnly},
        FourierKeyCase{"DoneIsDisabled", false, "cmb_Var1", "Theta3", 'd', FourierThen::Nothing},
        FourierKeyCase{"NoControlCarriesQ", true, "cmb_Harmonics", "9", 'q', FourierThen::Nothing}),
    [](const auto& row) { return std::string(row.param.name); });

struct FourierEnterCase {
    const char* name;
    const char* box;
    const char* text;
};

class FourierEnter : public DynamicsKeys, public ::testing::WithParamInterface<FourierEnterCase> {};

// Enter in a picker's box is its pick, and presses nothing: the transform (or the redrawing
// with the count) is made with the typed text, and Done, which the transform puts the focus
// on, is not pressed by the same key.
TEST_P(FourierEnter, EnterInABoxIsItsPickAndPressesNoButton) {
    const FourierEnterCase& c = GetParam();
    Open_Fourier([&](frm_FFT& screen) {
        Transform(screen, "Torque 12");
        ASSERT_TRUE(ui.boxes.empty()) << ui.boxes[0].prompt;
        ASSERT_EQ(StatusFlags.FFTDone, kTrue);
        Type_Over(Field(screen, c.box), c.text);
        Key(Qt::Key_Return);
        EXPECT_TRUE(ui.boxes.empty()) << ui.boxes[0].prompt;
        EXPECT_TRUE(screen.isVisible());
        EXPECT_EQ(StatusFlags.FFTDone, kTrue);
        const std::string box = c.box;
        if (box == "cmb_Var1") {
            EXPECT_EQ(screen.lbl_Header2->text().toStdString(), "Fourier Transform of  Theta3");
            EXPECT_EQ(Focused(), Button(screen, "cmd_Done"));
        } else if (box == "cmb_Com1") {
            EXPECT_EQ(OutputSelection.CompCode[1], 1);
            EXPECT_EQ(Focused(), Button(screen, "cmd_Done"));
        } else {
            EXPECT_EQ(FourierData.Harmonics, 12);
            EXPECT_EQ(screen.grf_Plot[2]->Data(1).size(), 13u);
        }
        Button(screen, "cmd_Cancel")->click();
    });
}

INSTANTIATE_TEST_SUITE_P(Boxes, FourierEnter,
                         ::testing::Values(FourierEnterCase{"Variable", "cmb_Var1", "Theta3"},
                                           FourierEnterCase{"Component", "cmb_Com1", "Y"},
                                           FourierEnterCase{"Harmonics", "cmb_Harmonics", "12"}),
                         [](const auto& row) { return std::string(row.param.name); });

// Leaving a picker's box is no pick, even with an entry's whole name in it: Tab moves on and
// nothing is transformed; Enter back in the box picks it.
TEST_F(DynamicsKeys, LeavingAPickersBoxPicksNothing) {
    Open_Fourier([&](frm_FFT& screen) {
        QLineEdit* variable = Field(screen, "cmb_Var1");
        Type_Over(variable, "Theta3");
        Key(Qt::Key_Tab);
        EXPECT_TRUE(ui.boxes.empty());
        EXPECT_EQ(StatusFlags.FFTDone, kFalse);
        EXPECT_EQ(Focused(), screen.findChild<QComboBox*>(QStringLiteral("cmb_Com1")));
        EXPECT_EQ(Text(variable), "Theta3");
        Click(variable);
        Key(Qt::Key_Return);
        EXPECT_EQ(StatusFlags.FFTDone, kTrue);
        Button(screen, "cmd_Cancel")->click();
    });
}

// ---- Escape on the four screens ----

enum class Screen { Dynamics, Matrix, Balance, Fourier };

struct EscapeCase {
    const char* name;
    Screen screen;
    bool cancels;  // Escape runs the screen's Cancel; otherwise it does nothing
};

class EscapeKey : public DynamicsKeys, public ::testing::WithParamInterface<EscapeCase> {};

// Escape runs Cancel where the screen has one (the dynamics screen keeps its forces and does
// not ask for the lists to be rebuilt, the Fourier screen withdraws its spectrum), and does
// nothing on the matrix and balancing screens, which have none.
TEST_P(EscapeKey, RunsTheCancelButtonOrNothing) {
    const EscapeCase& c = GetParam();
    StatusFlags.ReloadLists = kFalse;
    switch (c.screen) {
        case Screen::Dynamics: {
            frm_MassProp& screen = Open_Dynamics();
            const TMassProperties before = MassProperties;
            Type_Over(Edit(screen, "txt_Mass(2)"), "7");
            Key(Qt::Key_Escape);
            EXPECT_EQ(!screen.isVisible(), c.cancels);
            EXPECT_TRUE(MassProperties == before);
            EXPECT_TRUE(IsTrue(StatusFlags.DynamicsDone));
            break;
        }
        case Screen::Matrix: {
            Open_Dynamics();
            Alt('s');
            Alt('m');
            auto& matrix = Load_Screen<frm_Matrix>();
            ASSERT_TRUE(Activate(&matrix));
            Key(Qt::Key_Escape);
            EXPECT_EQ(!matrix.isVisible(), c.cancels);
            break;
        }
        case Screen::Balance: {
            frm_Balance& screen = Open_Balance();
            QLineEdit* box = Edit(screen, "txt_BerkMass(2)");
            Type_Over(box, "2");
            Key(Qt::Key_Escape);
            EXPECT_EQ(!screen.isVisible(), c.cancels);
            EXPECT_EQ(Text(box), "2");
            EXPECT_EQ(StatusFlags.ReloadLists, kFalse);
            break;
        }
        case Screen::Fourier: {
            bool hidden = false;
            Open_Fourier([&](frm_FFT& screen) {
                Transform(screen, "Torque 12");
                ASSERT_EQ(StatusFlags.FFTDone, kTrue);
                Key(Qt::Key_Escape);
                hidden = !screen.isVisible();
                if (!hidden) screen.cmd_Cancel->click();
            });
            EXPECT_EQ(hidden, c.cancels);
            EXPECT_EQ(StatusFlags.FFTDone, kFalse);
            EXPECT_EQ(StatusFlags.FFTScreenActive, kFalse);
            EXPECT_TRUE(ui.boxes.empty());  // not Done's message
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, EscapeKey,
                         ::testing::Values(EscapeCase{"Dynamics", Screen::Dynamics, true},
                                           EscapeCase{"Matrix", Screen::Matrix, false},
                                           EscapeCase{"Balance", Screen::Balance, false},
                                           EscapeCase{"Fourier", Screen::Fourier, true}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvamo
