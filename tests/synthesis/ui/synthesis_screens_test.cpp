// The synthesis screens driven headless: activation loads the last inputs and leaves Done
// disabled, Calculate shows the solved dyads and enables Done, any edit disables it again,
// bad text in a box is refused (two positions) or read by its leading number (three
// positions), a failed solve keeps Done disabled and the linkage unchanged, the modes of
// the three-position screen, and Print: the screen's image with its results, a cancelled
// dialog silent and harmless, other printer errors under the screen's print name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/examples.h"
#include "engine/synthesis_data.h"
#include "foundation/printer.h"
#include "foundation/records.h"
#include "foundation/rounding.h"
#include "foundation/runtime_error.h"
#include "foundation/start_records.h"
#include "foundation/units.h"
#include "platform/form_registry.h"
#include "platform/forms.h"
#include "platform/qt_printer.h"
#include "synthesis/core/synthesis.h"
#include "synthesis/ui/frm_Synth2A.h"
#include "synthesis/ui/frm_Synth2B.h"
#include "synthesis/ui/frm_Synth3.h"
#include "synthesis/ui/synthesis_form.h"
#include "tests/support/scripted_printer.h"
#include "tests/support/scripted_ui.h"
#include "tests/synthesis/ui/synthesis_fixture.h"

namespace korvamo {
namespace {

class SynthesisScreens : public testing::Synthesis_Fixture {
  protected:
    template <class T>
    T& Open() {
        T& screen = Load_Screen<T>();
        screen.hide();
        screen.show();
        QApplication::processEvents();
        return screen;
    }
    static QLabel* Label(QWidget& screen, const char* name) {
        return screen.findChild<QLabel*>(QLatin1String(name));
    }
    static QLineEdit* Box(QWidget& screen, const char* name) {
        return screen.findChild<QLineEdit*>(QLatin1String(name));
    }
    static std::string Text(QLabel* label) { return label->text().toStdString(); }
    static std::string Text(QLineEdit* box) { return box->text().toStdString(); }

    ModalRunner runner;
};

TEST_F(SynthesisScreens, TwoPositionActivationLoadsTheLastInputs) {
    // Set to true beforehand so that the false expected below proves that activation clears it.
    StatusFlags.Synthesized = kTrue;
    auto& s = Open<frm_Synth2A>();
    EXPECT_EQ(Text(s.txt_Beta2), "45.00");
    EXPECT_EQ(Text(s.txt_Theta), "30.00");
    EXPECT_EQ(Text(s.txt_Sigma), "100.77");
    EXPECT_EQ(Text(s.txt_Alpha2), "-8.69");
    EXPECT_EQ(Text(s.lbl_Theta), "30.00");  // the diagram shows the box
    EXPECT_EQ(Text(s.lbl_P21mag), "0.99");
    EXPECT_EQ(Text(s.lbl_Delta), "125.61");
    EXPECT_TRUE(Text(s.lbl_Wmag[0]).empty());
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    EXPECT_FALSE(s.cmd_Copy->isEnabled());
    EXPECT_FALSE(IsTrue(StatusFlags.Synthesized));
    // The length units show the unit label.
    bool inches = false;
    // One label whose whole text is the unit is enough; the check does not depend on which label
    // it is.
    for (QLabel* l : s.findChildren<QLabel*>()) inches = inches || l->text() == "in";
    EXPECT_TRUE(inches);
}

TEST_F(SynthesisScreens, CalculateShowsTheDyadsAndEnablesDoneUntilAnEdit) {
    auto& s = Open<frm_Synth2A>();
    s.cmd_Calc->click();
    EXPECT_EQ(Results_Shown(), 1);
    // The boxes hold the test data to 2 decimals, so the crank comes out near 2.
    EXPECT_NEAR(std::stod(Text(s.lbl_Wmag[0])), 2, 0.02);
    // The same result stands in two labels, so the texts must agree exactly, not just within a
    // tolerance.
    EXPECT_EQ(Text(s.lbl_Wmag[0]), Text(s.lbl_Wmag[1]));
    EXPECT_FALSE(Text(s.lbl_Smag[1]).empty());
    EXPECT_EQ(Text(s.lbl_Theta1[0]), Text(s.lbl_Theta1[1]));
    EXPECT_FALSE(Text(s.lbl_Theta1[0]).empty());
    EXPECT_TRUE(s.cmd_Done->isEnabled());
    EXPECT_TRUE(s.cmd_Copy->isEnabled());
    EXPECT_TRUE(IsTrue(StatusFlags.Synthesized));
    // The crank length must be in LinkageModel already after Calculate, before Done is pressed.
    EXPECT_NEAR(LinkageModel.Link2Length, 2, 0.02);

    // setText emits textChanged, though not textEdited, so an edit made by code reaches a handler
    // of textChanged. Text equal to the present one would emit nothing.
    s.txt_Xi->setText("195");
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    EXPECT_FALSE(Dyads_Solved());
    s.cmd_Calc->click();
    EXPECT_TRUE(s.cmd_Done->isEnabled());

    // Done hands over and hides the screen; Cancel keeps the linkage and Synthesized.
    s.cmd_Cancel->click();
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(IsTrue(StatusFlags.Synthesized));
}

TEST_F(SynthesisScreens, VectorScreenReturnsTheCrankOfTheAngleScreen) {
    auto& a = Open<frm_Synth2A>();
    a.cmd_Calc->click();
    // Kept in a local because the second screen's calculation writes the same record.
    const Single wmag = SynthesisData.SynthWmag;
    a.hide();
    auto& b = Open<frm_Synth2B>();
    // W is a result on this screen, so its box stays empty until Calculate fills it. The
    // tolerances below allow for inputs that passed through rounded box texts.
    EXPECT_TRUE(Text(b.txt_Wmag).empty());
    b.cmd_Calc->click();
    EXPECT_NEAR(std::stod(Text(b.txt_Wmag)), wmag, 0.01);
    EXPECT_NEAR(std::stod(Text(b.txt_Theta)), 30, 0.02);
    EXPECT_EQ(Text(b.lbl_Wmag), Text(b.txt_Wmag));
    EXPECT_EQ(Text(b.lbl_Zmag), Text(b.txt_Zmag));
    EXPECT_EQ(Text(b.lbl_Theta), Text(b.txt_Theta));
    EXPECT_TRUE(b.cmd_Done->isEnabled());
    EXPECT_EQ(Results_Shown(), 2);
}

// One refused input: the form to open, the object name of the box, the text typed and the complete
// message expected. The name becomes part of the test's name, so it must be unique and made of
// letters and digits.
struct BadBox {
    const char* name;
    const char* screen;
    const char* box;
    const char* text;
    const char* message;
};

class TwoPositionBadInput : public SynthesisScreens,
                            public ::testing::WithParamInterface<BadBox> {};

TEST_P(TwoPositionBadInput, IsRefusedAndNothingIsComputed) {
    const BadBox& c = GetParam();
    // Both branches are cast to QWidget& because the two forms are different types and the
    // conditional needs a common one. Only the chosen form is opened.
    QWidget& s = std::string(c.screen) == "frm_Synth2A"
                     ? static_cast<QWidget&>(Open<frm_Synth2A>())
                     : static_cast<QWidget&>(Open<frm_Synth2B>());
    // Taken after Open, so changes made by activation do not count as changes made by the refused
    // calculation.
    const TSynthesisData before = SynthesisData;
    const Single crank = LinkageModel.Link2Length;
    Box(s, c.box)->setText(QString::fromUtf8(c.text));
    s.findChild<QPushButton*>("cmd_Calc")->click();
    // Exactly one box means that the screen stopped at the bad input and showed no result message
    // after it.
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt, c.message);
    EXPECT_EQ(ui.boxes[0].style, vbOKOnly + vbExclamation);
    EXPECT_EQ(SynthesisData.SynthP21x, before.SynthP21x);
    EXPECT_EQ(SynthesisData.SynthWmag, before.SynthWmag);
    EXPECT_EQ(LinkageModel.Link2Length, crank);
    EXPECT_FALSE(s.findChild<QPushButton*>("cmd_Done")->isEnabled());
}

// The two oversized numbers fail differently: 1e400 exceeds even a double, while 1e39 fits a
// double but not a single, whose limit is about 3.4e38. Text such as 12abc is refused as a whole,
// unlike on the three-position screen, where 45abc reads as 45.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TwoPositionBadInput,
    ::testing::Values(BadBox{"EmptyP21x", "frm_Synth2A", "txt_P21x", "",
                             "The box P21x holds no number - Please enter a number."},
                      BadBox{"LettersBeta2", "frm_Synth2A", "txt_Beta2", "abc",
                             "The box Beta2 holds no number - Please enter a number."},
                      BadBox{"TrailingLettersXi", "frm_Synth2A", "txt_Xi", "12abc",
                             "The box Xi holds no number - Please enter a number."},
                      BadBox{"HugeAlpha2", "frm_Synth2A", "txt_Alpha2", "1e400",
                             "The number in the box Alpha2 is too large - Please check your data."},
                      BadBox{"EmptyZmag", "frm_Synth2B", "txt_Zmag", "",
                             "The box Zmag holds no number - Please enter a number."},
                      BadBox{"HugeSmag", "frm_Synth2B", "txt_Smag", "1e39",
                             "The number in the box Smag is too large - Please check your data."},
                      BadBox{"TrailingLettersGamma2", "frm_Synth2B", "txt_Gamma2", "3x",
                             "The box Gamma2 holds no number - Please enter a number."}),
    [](const ::testing::TestParamInfo<BadBox>& row) { return std::string(row.param.name); });

TEST_F(SynthesisScreens, ZeroRotationKeepsDoneDisabledAndTheLinkage) {
    auto& s = Open<frm_Synth2A>();
    s.cmd_Calc->click();  // a linkage from these positions
    const Single crank = LinkageModel.Link2Length, rocker = LinkageModel.Link4Length;
    const std::string ground = Text(s.lbl_Theta1[0]);
    ASSERT_FALSE(ground.empty());
    ui.boxes.clear();
    s.txt_Beta2->setText("0");
    s.txt_Gamma2->setText("5");
    s.cmd_Calc->click();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt, " Attempting to divide by zero in TwoPosition, Method 1");
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    EXPECT_TRUE(Text(s.lbl_Wmag[0]).empty());   // not solved for these inputs
    EXPECT_FALSE(Text(s.lbl_Umag[0]).empty());  // solved
    EXPECT_EQ(Text(s.lbl_Theta1[0]), ground);   // the last linkage's ground angle stays
    EXPECT_EQ(Text(s.lbl_Theta1[1]), ground);
    EXPECT_EQ(LinkageModel.Link2Length, crank);
    EXPECT_EQ(LinkageModel.Link4Length, rocker);
    s.cmd_Done_Click();  // even called directly, Done hands nothing over
    EXPECT_TRUE(s.isVisible());
}

TEST_F(SynthesisScreens, OverflowInASolveHandsNothingOver) {
    auto& s = Open<frm_Synth2A>();
    const Single crank = LinkageModel.Link2Length;
    // 3e38 still fits a single, so the box accepts it, but doubling it to 6e38 would not. The
    // error therefore has to come from the arithmetic, not from reading the box.
    s.txt_P21x->setText("3e38");
    s.cmd_Calc->click();
    // Only the first box is pinned down; further ones may follow, as long as none is a result
    // message.
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_NE(ui.boxes[0].prompt.find("Overflow"), std::string::npos) << ui.boxes[0].prompt;
    EXPECT_EQ(Results_Shown(), 0);
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    EXPECT_EQ(LinkageModel.Link2Length, crank);
}

TEST_F(SynthesisScreens, ThreePositionsWithSpecifiedPivots) {
    // Must come before Open: activation picks the mode from this flag, giving SynthMethod 4 when
    // it is set and 3 when it is not.
    SynthesisData.PivotsSpecified = kTrue;
    auto& s = Open<frm_Synth3>();
    EXPECT_EQ(SynthesisData.SynthMethod, 4);
    EXPECT_TRUE(s.fra_Pivot[0]->isVisible());
    EXPECT_TRUE(s.fra_Pivot[2]->isVisible());
    EXPECT_FALSE(s.lbl_Header->isVisible());  // covered by the frame of P1
    // With specified pivots the crank rotations are results, so this box starts empty and
    // Calculate fills it.
    EXPECT_TRUE(Text(s.txt_Beta2).empty());
    EXPECT_EQ(Text(s.txt_O2[0]), "-2.264");
    EXPECT_EQ(Text(s.txt_P31x), "-1.928");
    EXPECT_EQ(s.txt_Gamma3->cursor().shape(), Qt::ForbiddenCursor);
    EXPECT_FALSE(s.cmd_Done->isEnabled());

    s.cmd_Calc->click();
    EXPECT_EQ(Results_Shown(), 1);
    EXPECT_NEAR(std::stod(Text(s.txt_Beta2)), 45, 0.1);
    EXPECT_EQ(Text(s.txt_Beta2), Str(SynthesisData.SynthBeta2));  // the full single text
    EXPECT_NEAR(std::stod(Text(s.txt_Beta3)), 90, 0.1);
    EXPECT_EQ(Text(s.lbl_Beta2), Text(s.txt_Beta2));
    EXPECT_NEAR(std::stod(Text(s.lbl_Wmag[0])), 2, 0.01);
    EXPECT_NEAR(std::stod(Text(s.lbl_Theta1)), 0, 0.01);
    EXPECT_TRUE(s.cmd_Done->isEnabled());

    // Moving P1 alone does not disable Done; moving a pivot does.
    s.txt_P1[0]->setText("1");
    EXPECT_TRUE(s.cmd_Done->isEnabled());
    s.txt_O4[1]->setText("-5");
    EXPECT_FALSE(s.cmd_Done->isEnabled());

    // Cancel clears Synthesized.
    s.cmd_Cancel->click();
    EXPECT_FALSE(IsTrue(StatusFlags.Synthesized));
    EXPECT_FALSE(s.isVisible());
}

TEST_F(SynthesisScreens, ThreePositionsFreeModeAndTheSingularQuestion) {
    SynthesisData.PivotsSpecified = kFalse;
    auto& s = Open<frm_Synth3>();
    EXPECT_EQ(SynthesisData.SynthMethod, 3);
    EXPECT_FALSE(s.fra_Pivot[1]->isVisible());
    EXPECT_TRUE(s.lbl_Header->isVisible());
    EXPECT_EQ(Text(s.txt_Beta2), "45.00");
    s.cmd_Calc->click();
    ASSERT_TRUE(s.cmd_Done->isEnabled());
    const Single crank = LinkageModel.Link2Length;
    const std::string wmag = Text(s.lbl_Wmag[0]), umag = Text(s.lbl_Umag[1]);
    ASSERT_FALSE(wmag.empty());

    s.txt_Beta2->setText("0");
    s.txt_Beta3->setText("");  // reads 0
    ui.boxes.clear();
    ui.Answer(vbOK);
    ui.Answer(vbCancel);
    s.cmd_Calc->click();
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[1].style, vbRetryCancel + vbExclamation + vbDefaultButton2);
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    // Nothing further solved or shown: the results stay those of the last Calculate.
    EXPECT_EQ(Text(s.lbl_Wmag[0]), wmag);
    EXPECT_EQ(Text(s.lbl_Umag[1]), umag);
    EXPECT_EQ(LinkageModel.Link2Length, crank);
    EXPECT_EQ(SynthesisData.SynthBeta3, 0);

    // Retry goes on with the other dyad, but hands nothing over.
    ui.boxes.clear();
    ui.Answer(vbOK);
    ui.Answer(vbRetry);
    s.cmd_Calc->click();
    EXPECT_EQ(Results_Shown(), 0);
    EXPECT_FALSE(Text(s.lbl_Umag[0]).empty());
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    EXPECT_EQ(LinkageModel.Link2Length, crank);

    // Good data again: to the end.
    s.txt_Beta2->setText("45abc");  // reads 45
    s.txt_Beta3->setText("90");
    ui.boxes.clear();
    s.cmd_Calc->click();
    EXPECT_EQ(SynthesisData.SynthBeta2, 45);
    EXPECT_EQ(Results_Shown(), 1);
    EXPECT_TRUE(s.cmd_Done->isEnabled());
}

// The eight solved values of a three-position synthesis, in both modes, each shown at both
// of its places to three decimals: the text reads back within half a thousandth of the
// value and has no more than three decimals; at least one of them needs all three.
TEST_F(SynthesisScreens, ThreePositionResultsAreShownToThreeDecimals) {
    for (const int16_t specified : {kTrue, kFalse}) {
        SynthesisData.PivotsSpecified = specified;
        auto& s = Open<frm_Synth3>();
        s.cmd_Calc->click();
        ASSERT_TRUE(s.cmd_Done->isEnabled()) << "pivots specified: " << specified;
        const auto& S = SynthesisData;
        const std::pair<std::array<QLabel*, 2>*, Single> results[] = {
            {&s.lbl_Wmag, S.SynthWmag}, {&s.lbl_Theta, S.SynthTheta}, {&s.lbl_Zmag, S.SynthZmag},
            {&s.lbl_Phi, S.SynthPhi},   {&s.lbl_Umag, S.SynthUmag},   {&s.lbl_Sigma, S.SynthSigma},
            {&s.lbl_Smag, S.SynthSmag}, {&s.lbl_Xi, S.SynthXi}};
        int third_decimal = 0;
        for (const auto& [labels, value] : results)
            for (QLabel* label : *labels) {
                const std::string text = Text(label);
                const std::string name = label->objectName().toStdString() + " \"" + text + "\"";
                ASSERT_FALSE(text.empty()) << name;
                EXPECT_NEAR(std::stod(text), value, 0.0005 + 1e-5 * std::fabs(value)) << name;
                const size_t point = text.find('.');
                const size_t decimals = point == std::string::npos ? 0 : text.size() - point - 1;
                EXPECT_LE(decimals, 3U) << name;
                third_decimal += decimals == 3;
            }
        EXPECT_GT(third_decimal, 0) << "pivots specified: " << specified;
        s.hide();
    }
}

TEST_F(SynthesisScreens, ThreePositionNumberBeyondRangeIsAnErrorAndChangesNothing) {
    SynthesisData.PivotsSpecified = kFalse;
    auto& s = Open<frm_Synth3>();
    const TSynthesisData before = SynthesisData;
    // A valid edit placed beside the bad one. It must not reach SynthesisData either, which shows
    // that no box is stored until all have been read.
    s.txt_P21x->setText("0.5");
    s.txt_Gamma3->setText("1e400");
    s.cmd_Calc->click();
    ASSERT_EQ(ui.boxes.size(), 1u);
    // The message names the routine, not the box, because this screen reports a number out of
    // range as a runtime error.
    EXPECT_NE(ui.boxes[0].prompt.find("frm_Synth3.Calculate"), std::string::npos)
        << ui.boxes[0].prompt;
    EXPECT_EQ(SynthesisData.SynthP21x, before.SynthP21x);
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    EXPECT_EQ(Results_Shown(), 0);
}

// A UI double that notes, as the assembly's result message is shown, what a field shows.
class ProbingUi : public testing::ScriptedUi {
  public:
    std::function<std::string()> probe;
    std::vector<std::string> seen;
    int32_t MsgBox(const std::string& prompt, int32_t style, const std::string& title) override {
        if (probe && prompt.rfind(testing::kSynthesisResult, 0) == 0) seen.push_back(probe());
        return ScriptedUi::MsgBox(prompt, style, title);
    }
};

// The vector and three-position screens show the solved dyads before the assembly's message
// comes over them.
TEST_F(SynthesisScreens, TheResultMessageComesOverFilledResults) {
    ProbingUi probing;
    auto& b = Open<frm_Synth2B>();
    probing.probe = [&] { return Text(b.txt_Wmag) + "|" + Text(b.lbl_Umag); };
    b.cmd_Calc->click();
    ASSERT_EQ(probing.seen.size(), 1u);
    EXPECT_EQ(probing.seen[0], Text(b.txt_Wmag) + "|" + Text(b.txt_Umag));
    EXPECT_FALSE(Text(b.txt_Wmag).empty());
    b.hide();

    SynthesisData.PivotsSpecified = kFalse;
    auto& t = Open<frm_Synth3>();
    probing.seen.clear();
    probing.probe = [&] { return Text(t.lbl_Wmag[0]) + "|" + Text(t.lbl_Xi[1]); };
    t.cmd_Calc->click();
    ASSERT_EQ(probing.seen.size(), 1u);
    EXPECT_FALSE(Text(t.lbl_Wmag[0]).empty());
    EXPECT_EQ(probing.seen[0], Text(t.lbl_Wmag[0]) + "|" + Text(t.lbl_Xi[1]));
}

// The program's own texts are shown whole in the 9-character boxes; the limit is for typing
// (synthesis_keys_test.cpp types into them).
TEST_F(SynthesisScreens, TextsTheProgramWritesAreNotCut) {
    auto& b = Open<frm_Synth2B>();
    b.txt_P21x->setText(QStringLiteral("2000000"));
    b.cmd_Calc->click();
    const std::string wmag = Text(b.txt_Wmag);
    EXPECT_GT(wmag.size(), 9u) << wmag;
    EXPECT_EQ(wmag, PlainNumberDouble(FNRound(SynthesisData.SynthWmag, 2)));
    EXPECT_EQ(Text(b.lbl_Wmag), wmag);
}

// A disabled Done is drawn in grey, not in the black of an enabled button.
TEST_F(SynthesisScreens, ADisabledDoneLooksDisabled) {
    auto& s = Open<frm_Synth2A>();
    auto black = [](QWidget* w) {
        const QImage image = w->grab().toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == 0) ++n;
        return n;
    };
    ASSERT_FALSE(s.cmd_Done->isEnabled());
    const int disabled = black(s.cmd_Done);
    s.cmd_Calc->click();
    ASSERT_TRUE(s.cmd_Done->isEnabled());
    const int enabled = black(s.cmd_Done);
    EXPECT_GT(enabled, 10);
    EXPECT_LT(disabled, enabled / 4) << disabled << " of " << enabled;
}

// A fixed pivot that no rotation can reach: the negative-discriminant message, once, and
// that dyad's rotation boxes keep what they showed.
TEST_F(SynthesisScreens, ANegativeDiscriminantIsNamed) {
    auto& S = SynthesisData;
    S.PivotsSpecified = kTrue;
    S.SynthP1x = 0, S.SynthP1y = 0;
    S.SynthP21x = 3, S.SynthP21y = 4;
    S.SynthP31x = 1, S.SynthP31y = -2;
    S.SynthAlpha2 = 120, S.SynthAlpha3 = 60;
    S.SynthO2x = 2, S.SynthO2y = 1;
    S.SynthO4x = 3, S.SynthO4y = -3;
    auto& s = Open<frm_Synth3>();
    s.cmd_Calc->click();
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_EQ(ui.boxes[0].prompt,
              "Something is wrong - trying to take the square root of a negative number in "
              "FixedPivots");
    EXPECT_EQ(ui.boxes[0].style, vbOKOnly);
    EXPECT_TRUE(Text(s.txt_Beta2).empty());
    EXPECT_FALSE(s.cmd_Done->isEnabled());
}

TEST_F(SynthesisScreens, CopyNamesTheKeys) {
    auto& s = Open<frm_Synth3>();
    // Nothing has been solved, so the handler is called directly and the test does not depend on
    // whether the button is enabled.
    s.cmd_Copy_Click();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt,
              "Use the Alt-PrintScrn key combo to copy the screen to the clipboard");
    EXPECT_EQ(ui.boxes[0].style, vbOKOnly + vbInformation);
}

// One screen to print. With three positions the vectors flag is not looked at. print_name is
// matched with its case, and its small a and b differ from the class names.
struct PrintCase {
    const char* name;
    int positions;
    bool vectors;  // two positions: the screen that assumes a magnitude (frm_Synth2B)
    const char* print_name;
};

class SynthesisPrint : public SynthesisScreens, public ::testing::WithParamInterface<PrintCase> {
  protected:
    // Returns the common base type so that one test body serves all three screens. The pivot flag
    // is cleared before opening, since activation reads it.
    Synthesis_Form& Open_Case() {
        const PrintCase& c = GetParam();
        if (c.positions == 3) {
            SynthesisData.PivotsSpecified = kFalse;
            return Open<frm_Synth3>();
        }
        if (c.vectors) return Open<frm_Synth2B>();
        return Open<frm_Synth2A>();
    }
};

// A printer whose dialog fails with a device error.
class BrokenPrinter : public PrinterServices {
  public:
    void ShowPrinter() override { Raise(kErrDeviceIO); }
    // Installs this printer for as long as the object lives, so a test limits the failure to a
    // block and the scripted printer serves again afterwards.
    Seam<PrinterServices>::Scoped installed{this};
};

TEST_P(SynthesisPrint, PrintsTheScreenWithItsResultsAndCancelChangesNothing) {
    Synthesis_Form& s = Open_Case();
    EXPECT_TRUE(s.cmd_Print->isVisible());
    EXPECT_FALSE(s.cmd_Print->isEnabled());  // activation loads the boxes: an edit
    // Taken before any result is shown; the later inequality proves that the printed image is not
    // this earlier state.
    const ScreenImage before = Screen_Image(s);

    s.cmd_Calc->click();
    ASSERT_EQ(Results_Shown(), 1);
    // An assertion that ends the test, because a click on a disabled button would do nothing and
    // make the checks below misleading.
    ASSERT_TRUE(s.cmd_Print->isEnabled());
    ui.boxes.clear();
    s.cmd_Print->click();
    const std::string size = std::to_string(s.width()) + "x" + std::to_string(s.height());
    // The order matters as well as the content: dialog first, then one image in the screen's own
    // size, then the end of the job.
    EXPECT_EQ(printer.events, (std::vector<std::string>{"dialog", "image " + size, "end"}));
    ASSERT_EQ(printer.images.size(), 1u);
    // The printed image is the screen as it stands, its results shown.
    EXPECT_EQ(printer.images[0].pixels, Screen_Image(s).pixels);
    EXPECT_NE(printer.images[0].pixels, before.pixels);
    EXPECT_TRUE(ui.boxes.empty());

    // A cancelled dialog prints nothing, says nothing and leaves the screen as it was.
    const TSynthesisData data = SynthesisData;
    const Single crank = LinkageModel.Link2Length;
    // Only the events are cleared. The images stay, so a count still at 1 shows that the cancelled
    // print added none.
    printer.events.clear();
    printer.Cancel_Next();
    s.cmd_Print->click();
    EXPECT_EQ(printer.events, std::vector<std::string>{"cancelled"});
    EXPECT_EQ(printer.images.size(), 1u);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(SynthesisData.SynthWmag, data.SynthWmag);
    EXPECT_EQ(SynthesisData.SynthTheta1, data.SynthTheta1);
    EXPECT_EQ(LinkageModel.Link2Length, crank);
    EXPECT_TRUE(IsTrue(StatusFlags.Synthesized));
    // Cancelling is not an edit, so the solved state and the three buttons that depend on it must
    // survive.
    for (QPushButton* b : {s.cmd_Done, s.cmd_Copy, s.cmd_Print}) EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(s.isVisible());

    // Any other printer error is reported under the screen's print name.
    {
        BrokenPrinter broken;
        s.cmd_Print->click();
    }
    // The log was cleared before the first print and has stayed empty since, so this single box
    // belongs to the broken printer.
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find(std::string("has occurred in ") + GetParam().print_name),
              std::string::npos)
        << ui.boxes[0].prompt;
    // A printing error says nothing about the solution, so Done stays available.
    EXPECT_TRUE(s.cmd_Done->isEnabled());

    // An edit disables Print again.
    Box(s, "txt_P21x")->setText("0.5");
    EXPECT_FALSE(s.cmd_Print->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SynthesisPrint,
    ::testing::Values(PrintCase{"AngleScreen", 2, false, "frm_Synth2a.Print"},
                      PrintCase{"VectorScreen", 2, true, "frm_Synth2b.Print"},
                      PrintCase{"ThreePositions", 3, false, "frm_Synth3.Print"}),
    [](const ::testing::TestParamInfo<PrintCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvamo
