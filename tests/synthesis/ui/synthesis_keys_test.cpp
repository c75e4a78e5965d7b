// The synthesis screens worked from the keyboard as a user works them, every key a real key
// through Qt's shortcut handling and focus chain: a value typed and followed at once by an
// access key is the value the action uses; Calculate and Cancel share Alt+C and Copy and
// Print Alt+P, so those letters only move the focus; an Alt letter of a disabled button or of
// no control changes no box; Enter in a box does nothing and on a button presses that button
// once; Escape is Cancel; a box taken by Tab or the mouse has its whole text selected; and a
// box takes at most 9 typed characters, whatever length of text the program wrote into it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <string>
#include <vector>

#include "engine/synthesis_data.h"
#include "foundation/records.h"
#include "platform/form_registry.h"
#include "platform/forms.h"
#include "platform/legacy_form.h"
#include "platform/qt_printer.h"
#include "synthesis/core/synthesis.h"
#include "synthesis/ui/frm_Synth2A.h"
#include "synthesis/ui/frm_Synth2B.h"
#include "synthesis/ui/frm_Synth3.h"
#include "tests/support/keyboard.h"
#include "tests/synthesis/ui/synthesis_fixture.h"

namespace korvamo {
namespace {

using namespace testing_keys;

constexpr const char* kCopyHint =
    "Use the Alt-PrintScrn key combo to copy the screen to the clipboard";

// The three screens, the three-position one in both of its modes.
enum class Screen { kAngles, kVector, kFree, kPivots };

// Done's hand-over to the input screen, counted.
class Handover : public InputScreenHandover {
  public:
    void Show_Input_Screen() override { ++shown; }
    int shown = 0;
    Seam<InputScreenHandover>::Scoped installed{this};
};

class SynthesisKeys : public testing::Synthesis_Fixture {
  protected:
    // The screen loaded, shown and made the active window, as its menu item shows it.
    Legacy_Form& Open(Screen screen) {
        SynthesisData.PivotsSpecified = screen == Screen::kPivots ? kTrue : kFalse;
        Legacy_Form* form = nullptr;
        switch (screen) {
            case Screen::kAngles:
                form = &Load_Screen<frm_Synth2A>();
                break;
            case Screen::kVector:
                form = &Load_Screen<frm_Synth2B>();
                break;
            case Screen::kFree:
            case Screen::kPivots:
                form = &Load_Screen<frm_Synth3>();
                break;
        }
        EXPECT_TRUE(Activate(form));
        return *form;
    }
    static QLineEdit* Box(QWidget& screen, const char* name) {
        auto* box = screen.findChild<QLineEdit*>(QLatin1String(name));
        EXPECT_NE(box, nullptr) << name;
        return box;
    }
    static QAbstractButton* Button(QWidget& screen, const char* name) {
        auto* button = screen.findChild<QAbstractButton*>(QLatin1String(name));
        EXPECT_NE(button, nullptr) << name;
        return button;
    }
    static std::string Text(const QLineEdit* box) { return box->text().toStdString(); }
    static std::string Focus_Name() {
        return Focused() ? Focused()->objectName().toStdString() : std::string("(none)");
    }
    // Alt and the letter until the focus is on the button (the letter is shared, so each
    // press moves the focus on by one); false when two presses did not get there.
    static bool Reach(char letter, const char* button) {
        for (int i = 0; i < 2; ++i) {
            Alt(letter);
            if (Focus_Name() == button) return true;
        }
        return false;
    }
    // The box entered with the mouse, its text selected whole (the box may have had the
    // focus already, when the click only places the cursor) and typed over.
    static void Type_Over(QWidget* box, const char* text) {
        Click(box);
        Key(Qt::Key_A, Qt::ControlModifier);
        Type(text);
    }
    // Calculate with the mouse, its messages then forgotten.
    void Calculate_By_Mouse(QWidget& screen) {
        Click(Button(screen, "cmd_Calc"));
        ASSERT_EQ(Results_Shown(), 1) << "the test data no longer give a linkage";
        ui.boxes.clear();
    }
    Handover handover;
};

// ---- a value typed and followed at once by an access key ----

enum class Action { kCalculate, kCancel, kDone, kPrint, kCopy };

struct AccessKeyCase {
    const char* name;
    Screen screen;
    bool calculated;  // a Calculate first, so Done, Copy and Print are enabled
    const char* box;
    const char* typed;
    Single TSynthesisData::*field;  // where Calculate puts the box's value
    char letter;
    const char* button;  // the button the letter reaches
    Qt::Key press;       // then pressed on it; Key_unknown: the letter clicks by itself
    Action action;
};

class AccessKeyAfterTyping : public SynthesisKeys,
                             public ::testing::WithParamInterface<AccessKeyCase> {};

TEST_P(AccessKeyAfterTyping, TheActionUsesTheTypedValue) {
    const AccessKeyCase& c = GetParam();
    Legacy_Form& s = Open(c.screen);
    if (c.calculated) Calculate_By_Mouse(s);
    const Single before = SynthesisData.*c.field;
    const Single crank = LinkageModel.Link2Length;
    QLineEdit* box = Box(s, c.box);
    Type_Over(box, c.typed);
    ASSERT_EQ(Text(box), c.typed);

    if (c.press == Qt::Key_unknown) {
        Alt(c.letter);
        // Judged once a click that Qt animates for a key (100 ms) would have landed too.
        QTest::qWait(150);
    } else {
        ASSERT_TRUE(Reach(c.letter, c.button)) << "the focus is on " << Focus_Name();
        Key(c.press);
    }

    const Single typed = std::stof(c.typed);
    switch (c.action) {
        case Action::kCalculate:
            EXPECT_EQ(SynthesisData.*c.field, typed);
            EXPECT_EQ(Results_Shown(), 1);
            EXPECT_TRUE(s.isVisible());
            // The key that pressed Calculate pressed nothing else (Calculate puts the focus
            // on Done).
            EXPECT_EQ(handover.shown, 0);
            break;
        case Action::kCancel:
            EXPECT_FALSE(s.isVisible());
            EXPECT_EQ(SynthesisData.*c.field, before);
            EXPECT_TRUE(ui.boxes.empty());
            break;
        case Action::kDone:
            EXPECT_EQ(handover.shown, 1);
            EXPECT_FALSE(s.isVisible());
            // Done reads no box: the linkage is the one calculated.
            EXPECT_EQ(SynthesisData.*c.field, before);
            EXPECT_EQ(LinkageModel.Link2Length, crank);
            break;
        case Action::kPrint: {
            const std::string size = std::to_string(s.width()) + "x" + std::to_string(s.height());
            EXPECT_EQ(printer.events, (std::vector<std::string>{"dialog", "image " + size, "end"}));
            // The image is the screen as it stands, the typed text in its box.
            ASSERT_EQ(printer.images.size(), 1u);
            EXPECT_EQ(printer.images[0].pixels, Screen_Image(s).pixels);
            EXPECT_EQ(Text(box), c.typed);
            EXPECT_TRUE(ui.boxes.empty());
            break;
        }
        case Action::kCopy:
            ASSERT_EQ(ui.boxes.size(), 1u);
            EXPECT_EQ(ui.boxes[0].prompt, kCopyHint);
            EXPECT_EQ(Text(box), c.typed);
            EXPECT_TRUE(printer.events.empty());
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, AccessKeyAfterTyping,
    ::testing::Values(
        AccessKeyCase{"AnglesCalculateByEnter", Screen::kAngles, false, "txt_Beta2", "50",
                      &TSynthesisData::SynthBeta2, 'c', "cmd_Calc", Qt::Key_Return,
                      Action::kCalculate},
        AccessKeyCase{"AnglesCalculateBySpace", Screen::kAngles, false, "txt_Sigma", "101.5",
                      &TSynthesisData::SynthSigma, 'c', "cmd_Calc", Qt::Key_Space,
                      Action::kCalculate},
        AccessKeyCase{"AnglesCancel", Screen::kAngles, false, "txt_Xi", "200",
                      &TSynthesisData::SynthXi, 'c', "cmd_Cancel", Qt::Key_Return, Action::kCancel},
        AccessKeyCase{"VectorCalculateByEnter", Screen::kVector, false, "txt_Zmag", "1.5",
                      &TSynthesisData::SynthZmag, 'c', "cmd_Calc", Qt::Key_Return,
                      Action::kCalculate},
        AccessKeyCase{"VectorCancel", Screen::kVector, true, "txt_P21y", "0.9",
                      &TSynthesisData::SynthP21y, 'c', "cmd_Cancel", Qt::Key_Space,
                      Action::kCancel},
        AccessKeyCase{"VectorDoneAfterTypingIntoAResult", Screen::kVector, true, "txt_Wmag", "7",
                      &TSynthesisData::SynthWmag, 'd', "cmd_Done", Qt::Key_unknown, Action::kDone},
        AccessKeyCase{"VectorCopy", Screen::kVector, true, "txt_Umag", "3",
                      &TSynthesisData::SynthUmag, 'p', "cmd_Copy", Qt::Key_Return, Action::kCopy},
        AccessKeyCase{"FreeCalculateByEnter", Screen::kFree, false, "txt_Gamma3", "95",
                      &TSynthesisData::SynthGamma3, 'c', "cmd_Calc", Qt::Key_Return,
                      Action::kCalculate},
        AccessKeyCase{"FreeCancel", Screen::kFree, true, "txt_Alpha3", "-20",
                      &TSynthesisData::SynthAlpha3, 'c', "cmd_Cancel", Qt::Key_Return,
                      Action::kCancel},
        AccessKeyCase{"PivotsCalculateByEnter", Screen::kPivots, false, "txt_O4(1)", "-0.5",
                      &TSynthesisData::SynthO4y, 'c', "cmd_Calc", Qt::Key_Return,
                      Action::kCalculate},
        AccessKeyCase{"PivotsCalculateReadsP1", Screen::kPivots, true, "txt_P1(0)", "0.25",
                      &TSynthesisData::SynthP1x, 'c', "cmd_Calc", Qt::Key_Space,
                      Action::kCalculate},
        AccessKeyCase{"PivotsDoneAfterTypingIntoP1", Screen::kPivots, true, "txt_P1(0)", "0.5",
                      &TSynthesisData::SynthP1x, 'd', "cmd_Done", Qt::Key_unknown, Action::kDone},
        AccessKeyCase{"PivotsPrintAfterTypingIntoP1", Screen::kPivots, true, "txt_P1(1)", "0.75",
                      &TSynthesisData::SynthP1y, 'p', "cmd_Print", Qt::Key_Return, Action::kPrint}),
    [](const ::testing::TestParamInfo<AccessKeyCase>& row) { return std::string(row.param.name); });

// ---- per screen ----

struct ScreenCase {
    const char* name;
    Screen screen;
    const char* box;  // an input box whose edit disables Done
    Single TSynthesisData::*field;
    bool synthesized_after_cancel;  // Cancel after a Calculate keeps Synthesized
};

class EachScreen : public SynthesisKeys, public ::testing::WithParamInterface<ScreenCase> {};

// Alt+C goes from Calculate to Cancel and back, Alt+P (after a Calculate) from Copy to
// Print: the focus moves, nothing is clicked, and the box keeps what was typed.
TEST_P(EachScreen, ASharedLetterMovesTheFocusAndClicksNothing) {
    const ScreenCase& c = GetParam();
    Legacy_Form& s = Open(c.screen);
    const Single before = SynthesisData.*c.field;
    QLineEdit* box = Box(s, c.box);
    Type_Over(box, "12");

    Alt('c');
    const std::string first = Focus_Name();
    EXPECT_TRUE(first == "cmd_Calc" || first == "cmd_Cancel") << first;
    Alt('c');
    const std::string second = Focus_Name();
    EXPECT_TRUE(second == "cmd_Calc" || second == "cmd_Cancel") << second;
    EXPECT_NE(first, second);
    Alt('c');
    EXPECT_EQ(Focus_Name(), first);
    EXPECT_TRUE(s.isVisible());
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(SynthesisData.*c.field, before);
    EXPECT_EQ(Text(box), "12");
    EXPECT_FALSE(IsTrue(StatusFlags.Synthesized));

    // With Copy and Print enabled they share P the same way.
    Calculate_By_Mouse(s);
    Alt('p');
    const std::string copy_or_print = Focus_Name();
    EXPECT_TRUE(copy_or_print == "cmd_Copy" || copy_or_print == "cmd_Print") << copy_or_print;
    Alt('p');
    EXPECT_NE(Focus_Name(), copy_or_print);
    EXPECT_TRUE(Focus_Name() == "cmd_Copy" || Focus_Name() == "cmd_Print") << Focus_Name();
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(printer.events.empty());
    EXPECT_TRUE(s.isVisible());
}

// Typing disables Done, Copy and Print; their letters and letters no control carries then
// type nothing into the box and do nothing.
TEST_P(EachScreen, AnAltLetterOfADisabledButtonOrOfNoControlLeavesTheBox) {
    const ScreenCase& c = GetParam();
    Legacy_Form& s = Open(c.screen);
    QLineEdit* box = Box(s, c.box);
    Type_Over(box, "12");
    ASSERT_FALSE(Button(s, "cmd_Done")->isEnabled());
    for (char letter : {'d', 'p', 'x', 'q', 'z'}) Alt(letter);
    EXPECT_EQ(Text(box), "12");
    EXPECT_EQ(Focused(), box);
    EXPECT_TRUE(s.isVisible());
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(printer.events.empty());
    EXPECT_EQ(handover.shown, 0);
    // The box still takes plain keys.
    Type("5");
    EXPECT_EQ(Text(box), "125");
}

// Enter in a box calculates nothing and leaves nothing; Enter on Calculate calculates once.
TEST_P(EachScreen, EnterActsOnlyOnTheButtonItIsPressedOn) {
    const ScreenCase& c = GetParam();
    Legacy_Form& s = Open(c.screen);
    const Single before = SynthesisData.*c.field;
    QLineEdit* box = Box(s, c.box);
    Type_Over(box, "33");
    Key(Qt::Key_Return);
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(s.isVisible());
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(SynthesisData.*c.field, before);
    EXPECT_EQ(Focused(), box);
    EXPECT_EQ(Text(box), "33");

    // Tab on to the buttons: Calculate is the first of them.
    while (Focused() && Focus_Name() != "cmd_Calc" && qobject_cast<QLineEdit*>(Focused()))
        Key(Qt::Key_Tab);
    ASSERT_EQ(Focus_Name(), "cmd_Calc");
    Key(Qt::Key_Return);
    EXPECT_EQ(SynthesisData.*c.field, 33);
    EXPECT_EQ(Results_Shown(), 1);
    EXPECT_EQ(handover.shown, 0);
    EXPECT_TRUE(s.isVisible());
}

// Escape runs Cancel from a box or a button: the screen hides without reading the box, and
// Synthesized is what Cancel leaves.
TEST_P(EachScreen, EscapeIsCancel) {
    const ScreenCase& c = GetParam();
    Legacy_Form& s = Open(c.screen);
    Calculate_By_Mouse(s);
    ASSERT_TRUE(IsTrue(StatusFlags.Synthesized));
    const Single before = SynthesisData.*c.field;
    QLineEdit* box = Box(s, c.box);
    Type_Over(box, "44");
    Key(Qt::Key_Escape);
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(IsTrue(StatusFlags.Synthesized), c.synthesized_after_cancel);
    EXPECT_EQ(SynthesisData.*c.field, before);
    EXPECT_EQ(handover.shown, 0);

    // Opened again, it shows the last inputs; Escape on a button is Cancel too.
    Legacy_Form& again = Open(c.screen);
    EXPECT_NE(Text(Box(again, c.box)), "44");
    ASSERT_TRUE(Reach('c', "cmd_Calc"));
    Key(Qt::Key_Escape);
    EXPECT_FALSE(again.isVisible());
    EXPECT_TRUE(ui.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EachScreen,
    ::testing::Values(
        ScreenCase{"Angles", Screen::kAngles, "txt_Phi", &TSynthesisData::SynthPhi, true},
        ScreenCase{"Vector", Screen::kVector, "txt_Smag", &TSynthesisData::SynthSmag, true},
        ScreenCase{"FreePivots", Screen::kFree, "txt_Beta3", &TSynthesisData::SynthBeta3, false},
        ScreenCase{"SpecifiedPivots", Screen::kPivots, "txt_O2(1)", &TSynthesisData::SynthO2y,
                   false}),
    [](const ::testing::TestParamInfo<ScreenCase>& row) { return std::string(row.param.name); });

// ---- the whole text selected as a box takes the focus ----

struct SelectCase {
    const char* name;
    Screen screen;
    const char* box;
};

class WholeTextSelected : public SynthesisKeys, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(WholeTextSelected, ByTheMouseAndByTab) {
    const SelectCase& c = GetParam();
    Legacy_Form& s = Open(c.screen);
    QLineEdit* box = Box(s, c.box);
    ASSERT_FALSE(box->text().isEmpty());
    Click(box);
    EXPECT_EQ(Focused(), box);
    EXPECT_EQ(box->selectedText(), box->text());

    // Tab out and back in with Shift+Tab: whole again, and a key types over it.
    Key(Qt::Key_Tab);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(Focused(), box);
    EXPECT_EQ(box->selectedText(), box->text());
    Type("7");
    EXPECT_EQ(Text(box), "7");
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, WholeTextSelected,
    ::testing::Values(SelectCase{"AnglesTheta", Screen::kAngles, "txt_Theta"},
                      SelectCase{"VectorP21x", Screen::kVector, "txt_P21x"},
                      SelectCase{"FreeAlpha3", Screen::kFree, "txt_Alpha3"},
                      SelectCase{"SpecifiedPivotO4x", Screen::kPivots, "txt_O4(0)"},
                      SelectCase{"SpecifiedP1y", Screen::kPivots, "txt_P1(1)"}),
    [](const ::testing::TestParamInfo<SelectCase>& row) { return std::string(row.param.name); });

// ---- at most 9 typed characters ----

struct LimitCase {
    const char* name;
    Screen screen;
    const char* box;
    Single TSynthesisData::*field;  // set before the screen opens, so its box shows it
    Single value;
    bool calculated;    // the box is a result that Calculate writes
    const char* shown;  // the program's text, whole (a result: any text over 9 characters)
};

class TypingLimit : public SynthesisKeys, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(TypingLimit, NineTypedCharactersWhateverTheProgramWrote) {
    const LimitCase& c = GetParam();
    SynthesisData.*c.field = c.value;
    Legacy_Form& s = Open(c.screen);
    if (c.calculated) Calculate_By_Mouse(s);
    QLineEdit* box = Box(s, c.box);
    const std::string shown = c.shown ? c.shown : Text(box);
    EXPECT_EQ(Text(box), shown);  // never cut
    ASSERT_GT(shown.size(), 9u);

    // At the end of the long text a typed character is refused; a shorter text takes some.
    Click(box);
    Key(Qt::Key_End);
    Type("5");
    EXPECT_EQ(Text(box), shown);
    Key(Qt::Key_Backspace);
    Type("5");
    EXPECT_EQ(Text(box), shown.substr(0, shown.size() - 1));

    // Typed over the whole text: nine characters and no more.
    Key(Qt::Key_A, Qt::ControlModifier);
    Type("1234567890123");
    EXPECT_EQ(Text(box), "123456789");
    Key(Qt::Key_Backspace);
    Type("xy");
    EXPECT_EQ(Text(box), "12345678x");
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TypingLimit,
    ::testing::Values(LimitCase{"AnglesP21x", Screen::kAngles, "txt_P21x",
                                &TSynthesisData::SynthP21x, -1234567, false, "-1234567.00"},
                      LimitCase{"VectorSolvedWmag", Screen::kVector, "txt_Wmag",
                                &TSynthesisData::SynthP21x, 2000000, true, nullptr},
                      LimitCase{"FreeP31y", Screen::kFree, "txt_P31y", &TSynthesisData::SynthP31y,
                                -123456.5F, false, "-123456.500"},
                      LimitCase{"SpecifiedO2x", Screen::kPivots, "txt_O2(0)",
                                &TSynthesisData::SynthO2x, 9876543, false, "9876543.000"}),
    [](const ::testing::TestParamInfo<LimitCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvamo
