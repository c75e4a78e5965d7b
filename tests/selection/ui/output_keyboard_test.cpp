// The keyboard on the plot and grid screens, reached through their selections' Done, with
// real key presses: none of them has a cancel button, so Escape runs nothing and hides
// nothing; the aligned two-window screen's title box takes typing but no Alt letter, and
// Enter in it presses nothing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "output/ui/frm_MyPlot.h"
#include "output/ui/frm_PrintData.h"
#include "selection/ui/frm_PrintSelect.h"
#include "tests/selection/ui/selection_fixture.h"
#include "tests/support/keyboard.h"

namespace korvamo {
namespace {

using namespace testing_keys;

// Through is public because the lambdas in the case table below call it on the fixture from
// outside the class.
class OutputKeys : public SelectionFixture {
  public:
    // The selection screen shown, a preset or an entry picked on it and its Done clicked:
    // the plot or grid screen it opens is then on show.
    template <class T>
    void Through(const char* preset, int style = -1) {
        T& s = Screen<T>();
        // opt_Plotstyle is compiled in just for screens derived from Window_Selection, so the
        // other selection types can use this template too; the default style of -1 leaves the
        // option as the screen has it.
        if constexpr (std::is_base_of_v<Window_Selection, T>) {
            if (style >= 0) s.opt_Plotstyle[static_cast<size_t>(style)]->setChecked(true);
        }
        // The script is registered before Show below because it runs while the selection screen is
        // up. A failed ASSERT inside it leaves the lambda, not the calling test, so the tests keep
        // a checked flag of their own.
        runner.On<T>([preset](QDialog& screen) {
            auto& selection = static_cast<T&>(screen);
            // The polar selection is picked from cmb_Var1, so preset is an entry of that list
            // there, such as "Veloc CP".
            if constexpr (std::is_same_v<T, frm_PlotSelect4>) {
                Pick(selection.cmb_Var1, preset);
            } else {
                Pick(selection.cmb_Preset, preset);
            }
            ASSERT_TRUE(selection.cmd_Done->isEnabled());
            selection.cmd_Done->click();
        });
        Show(s);
    }
};

// screen is the object name of the dialog that should open; modeless tells whether it is still up
// once open has returned or has to be handled by a script while open runs.
struct OutputCase {
    const char* name;
    const char* screen;
    std::function<void(OutputKeys&)> open;
    bool modeless;
};

class EscapeOnOutput : public OutputKeys, public ::testing::WithParamInterface<OutputCase> {};

TEST_P(EscapeOnOutput, RunsNothingAndTheScreenStays) {
    const OutputCase& c = GetParam();
    // Stays false if the screen does not open or an ASSERT ends the lambda early; without it the
    // test could pass with nothing tried.
    bool checked = false;
    auto escape = [&](QDialog& screen) {
        ASSERT_TRUE(Activate(&screen));
        const auto clicks = Clicks_Of(screen);
        Key(Qt::Key_Escape);
        EXPECT_TRUE(screen.isVisible());
        EXPECT_EQ(*clicks, std::vector<std::string>{});
        checked = true;
    };
    // A modal screen is dealt with during open, so its script goes in first. The grid is still
    // showing after open returns, so it is looked up by object name among the top-level widgets
    // and given the same check directly.
    if (!c.modeless) runner.On(c.screen, escape);
    c.open(*this);
    if (c.modeless) {
        QDialog* screen = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QString::fromLatin1(c.screen))
                screen = qobject_cast<QDialog*>(w);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->isVisible());
        escape(*screen);
    }
    EXPECT_TRUE(checked);
    EXPECT_TRUE(ui.boxes.empty());
}

constexpr const char* kTheta4 = "Theta magnitudes for all links";
constexpr const char* kTheta2 = "Theta3 and Theta4 Magnitudes";

// For two and four windows the style decides which screen opens: frm_PlotSelect2 leads to
// frm_Plot2 with 1 and to frm_Myplot2 with 0.
INSTANTIATE_TEST_SUITE_P(
    Screens, EscapeOnOutput,
    ::testing::Values(
        OutputCase{"OneGraph", "frm_Plot1",
                   [](OutputKeys& k) { k.Through<frm_PlotSelect1>(kTheta4); }, false},
        OutputCase{"TwoGraphs", "frm_Plot2",
                   [](OutputKeys& k) { k.Through<frm_PlotSelect2>(kTheta2, 1); }, false},
        OutputCase{"FourGraphs", "frm_Plot3",
                   [](OutputKeys& k) { k.Through<frm_PlotSelect3>(kTheta4, 1); }, false},
        OutputCase{"TwoAligned", "frm_Myplot2",
                   [](OutputKeys& k) { k.Through<frm_PlotSelect2>(kTheta2, 0); }, false},
        OutputCase{"FourAligned", "frm_MyPlot3",
                   [](OutputKeys& k) { k.Through<frm_PlotSelect3>(kTheta4, 0); }, false},
        OutputCase{"Polar", "frm_MyPlot4",
                   [](OutputKeys& k) { k.Through<frm_PlotSelect4>("Veloc CP"); }, false},
        OutputCase{"Grid", "frm_PrintData",
                   [](OutputKeys& k) { k.Through<frm_PrintSelect>(kTheta4); }, true}),
    [](const ::testing::TestParamInfo<OutputCase>& row) { return std::string(row.param.name); });

TEST_F(OutputKeys, TheAlignedTitleBoxTakesTypingButNoAltLetterAndEnterPressesNothing) {
    bool checked = false;
    runner.On<frm_Myplot2>([&](QDialog& screen) {
        ASSERT_TRUE(Activate(&screen));
        auto* title = screen.findChild<QLineEdit*>(QStringLiteral("Text1"));
        ASSERT_NE(title, nullptr);
        const auto clicks = Clicks_Of(screen);
        Click(title);
        // End puts the caret behind the text already there, so "Title" becomes "Title A"; a letter
        // let through by Alt would make it "Title Ax".
        Key(Qt::Key_End);
        Type(" A");
        Alt('x');  // no control carries X or Q
        Alt('q');
        EXPECT_EQ(title->text(), QStringLiteral("Title A"));
        Key(Qt::Key_Return);
        Key(Qt::Key_Escape);
        EXPECT_EQ(title->text(), QStringLiteral("Title A"));
        EXPECT_EQ(Focused(), title);
        EXPECT_TRUE(screen.isVisible());
        EXPECT_EQ(*clicks, std::vector<std::string>{});
        checked = true;
    });
    Through<frm_PlotSelect2>(kTheta2, 0);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
}  // namespace korvamo
