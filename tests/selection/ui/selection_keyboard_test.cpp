// The keyboard on the plot-type and selection screens, with real key presses through Qt's
// shortcut handling and focus chain: Enter in a row's box picks the typed name and presses
// nothing more, an access key after typing acts with what was typed, an Alt letter of a
// disabled button or of no control leaves the box as typed, shared letters only move the
// focus, Escape runs the screen's Cancel, and Tab enters a group of options at the chosen
// option and leaves it at once.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "output/ui/frm_MyPlot4.h"
#include "output/ui/frm_PrintData.h"
#include "selection/ui/frm_PrintSelect.h"
#include "tests/selection/ui/selection_fixture.h"
#include "tests/support/keyboard.h"

namespace korvamo {
namespace {

using namespace testing_keys;

std::string Name(const QWidget* w) {
    return w ? w->objectName().toStdString() : std::string("(none)");
}

// The focus widget, or the combo box whose edit field has it.
QWidget* Focused_Control() {
    QWidget* w = Focused();
    if (w && qobject_cast<QLineEdit*>(w) && w->parentWidget() &&
        qobject_cast<QComboBox*>(w->parentWidget()))
        return w->parentWidget();
    return w;
}

class ScreenKeys : public SelectionFixture {
  protected:
    // Shows the screen with the setup method chosen and makes it the active window.
    template <class T>
    T& Open(bool mix) {
        T& s = Screen<T>();
        if constexpr (std::is_base_of_v<Selection_Screen, T>)
            s.opt_PrintSet[mix ? 1 : 0]->setChecked(true);
        EXPECT_TRUE(Activate(&s));
        return s;
    }
    // A row filled from the keyboard: the whole name typed and Enter (the pick), Enter again
    // (its OK button).
    static void Type_Row(Selection_Screen& s, int row, const char* name) {
        Click(s.cmb_Var[row]->lineEdit());
        Type(name);
        Key(Qt::Key_Return);
        ASSERT_EQ(Focused(), s.cmd_OK[row]) << name;
        Key(Qt::Key_Return);
    }
};

// ---- Enter in a row's boxes ----

struct RowScreen {
    const char* name;
    std::function<Selection_Screen&()> load;
};

class MixAndMatchRow : public ScreenKeys, public ::testing::WithParamInterface<RowScreen> {};

TEST_P(MixAndMatchRow, EnterPicksTheTypedNameAndPressesNothingElse) {
    Selection_Screen& s = GetParam().load();
    s.opt_PrintSet[1]->setChecked(true);
    ASSERT_TRUE(Activate(&s));
    // "Mix and Match" opens with the focus in row 1's variable box.
    ASSERT_EQ(Focused_Control(), s.cmb_Var[0]);
    Type("Omega4");
    Key(Qt::Key_Return);
    // The pick of a scalar: "Mag" for its component and the focus on the row's OK, which
    // the same key does not press.
    EXPECT_EQ(s.cmb_Com[0]->Text(), "Mag");
    EXPECT_EQ(Focused(), s.cmd_OK[0]);
    EXPECT_TRUE(s.cmd_OK[0]->isEnabled());
    EXPECT_EQ(Caption(s.lbl_Function[0]), "");
    EXPECT_EQ(Caption(s.lbl_Component[0]), "");
    // The next Enter presses the OK it lands on: Plot 1 filled, the next row's box focused.
    Key(Qt::Key_Return);
    EXPECT_EQ(Caption(s.lbl_Function[0]), "Omega4");
    EXPECT_EQ(Caption(s.lbl_Component[0]), "Mag");
    ASSERT_EQ(Focused_Control(), s.cmb_Var[1]);
    // A vector: its pick hands on to the component box, the component's pick to OK, and
    // only the third Enter accepts the row.
    Type("Veloc CP");
    Key(Qt::Key_Return);
    EXPECT_EQ(Focused_Control(), s.cmb_Com[1]);
    EXPECT_FALSE(s.cmd_OK[1]->isEnabled());
    Type("Y");
    Key(Qt::Key_Return);
    EXPECT_EQ(Focused(), s.cmd_OK[1]);
    EXPECT_EQ(Caption(s.lbl_Function[1]), "");
    Key(Qt::Key_Return);
    EXPECT_EQ(Caption(s.lbl_Function[1]), "Veloc CP");
    EXPECT_EQ(Caption(s.lbl_Component[1]), "Y");
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(runner.modal, std::vector<std::string>{});
    EXPECT_TRUE(ui.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MixAndMatchRow,
    ::testing::Values(
        RowScreen{"Single",
                  [] { return std::ref<Selection_Screen>(Load_Screen<frm_PlotSelect1>()); }},
        RowScreen{"Two", [] { return std::ref<Selection_Screen>(Load_Screen<frm_PlotSelect2>()); }},
        RowScreen{"Four",
                  [] { return std::ref<Selection_Screen>(Load_Screen<frm_PlotSelect3>()); }},
        RowScreen{"Print",
                  [] { return std::ref<Selection_Screen>(Load_Screen<frm_PrintSelect>()); }}),
    [](const ::testing::TestParamInfo<RowScreen>& row) { return std::string(row.param.name); });

// ---- access keys after typing ----

TEST_F(ScreenKeys, ANameTypedAndTheRowsAccessKeyAcceptsThatName) {
    frm_PlotSelect3& s = Open<frm_PlotSelect3>(false);
    Click(s.opt_PrintSet[1]);  // "Mix and Match": row 1's OK is the only one enabled
    ASSERT_EQ(Focused_Control(), s.cmb_Var[0]);
    Type("Omega4");
    Alt('o');
    EXPECT_EQ(Caption(s.lbl_Function[0]), "Omega4");
    EXPECT_EQ(Caption(s.lbl_Component[0]), "Mag");
    EXPECT_EQ(OutputSelection.CompCode[1], 2);
    EXPECT_EQ(Focused_Control(), s.cmb_Var[1]);
    // The box it left raises nothing afterwards that would take the slot back.
    QApplication::processEvents();
    EXPECT_EQ(Caption(s.lbl_Function[0]), "Omega4");
    EXPECT_TRUE(ui.boxes.empty());
}

struct PrintBoxCase {
    const char* name;
    const char* box;
    const char* typed;
    int16_t step;
    int16_t places;
};

class PrintBoxThenDone : public ScreenKeys, public ::testing::WithParamInterface<PrintBoxCase> {};

TEST_P(PrintBoxThenDone, TheTypedNumberIsTheOneTheGridUses) {
    const PrintBoxCase& c = GetParam();
    frm_PrintSelect& s = Open<frm_PrintSelect>(false);
    s.cmb_Step->Set_Text("1");
    s.cmb_Decimal->Set_Text("3");
    Pick(s.cmb_Preset, "Theta magnitudes for all links");
    ASSERT_TRUE(s.cmd_Done->isEnabled());
    auto* box = s.findChild<QComboBox*>(QString::fromLatin1(c.box));
    ASSERT_NE(box, nullptr);
    Click(box->lineEdit());
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(c.typed);
    Alt('d');
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(runner.modeless, std::vector<std::string>{"frm_PrintData"});
    EXPECT_EQ(PrintSettings.PrintStep, c.step);
    EXPECT_EQ(PrintSettings.DecimalPlaces, c.places);
    // 121 steps, every step-th of them in a row under the six heading rows.
    EXPECT_EQ(Screen<frm_PrintData>().grd_Data->Rows(), 120 / c.step + 7);
    EXPECT_TRUE(ui.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Boxes, PrintBoxThenDone,
                         ::testing::Values(PrintBoxCase{"PrintEvery", "cmb_Step", "5", 5, 3},
                                           PrintBoxCase{"DecimalPlaces", "cmb_Decimal", "1", 1, 1}),
                         [](const ::testing::TestParamInfo<PrintBoxCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(ScreenKeys, APolarNameTypedOverThePickAndDonePlotThatNameAndARefusalGivesTheListBack) {
    bool plotted = false;
    runner.On<frm_MyPlot4>([&](QDialog&) { plotted = true; });
    runner.On<frm_PlotSelect4>([&](QDialog& screen) {
        auto& s = static_cast<frm_PlotSelect4&>(screen);
        ASSERT_TRUE(Activate(&s));
        Key(Qt::Key_Down);  // picks the first entry, "Accel CP"
        ASSERT_TRUE(s.cmd_Done->isEnabled());
        // A name that is in no list: refused, and the focus back in the list's field, so
        // the next keys go there.
        Key(Qt::Key_A, Qt::ControlModifier);
        Type("Nothing");
        Alt('d');
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(Focused(), s.cmb_Var1->Edit_Field());
        Key(Qt::Key_A, Qt::ControlModifier);
        Type("Veloc CP");
        Alt('d');
    });
    Show(Screen<frm_PlotSelect4>());
    EXPECT_TRUE(plotted);
    EXPECT_EQ(Caption(Screen<frm_PlotSelect4>().lbl_Function), "Veloc CP");
    EXPECT_EQ(ui.boxes.size(), 1u);
}

// ---- Alt letters that no enabled control carries ----

struct AltCase {
    const char* name;
    std::function<QDialog&()> load;
    bool mix;         // the setup method "Mix and Match"
    const char* box;  // a combo box or an always-open list
    const char* typed;
    const char* letters;
};

class AltLetter : public ScreenKeys, public ::testing::WithParamInterface<AltCase> {};

QLineEdit* Edit_Field_Of(QDialog& s, const char* name) {
    QWidget* control = s.findChild<QWidget*>(QString::fromLatin1(name));
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->lineEdit();
    return s.findChild<QLineEdit*>(QString::fromLatin1(name) + QStringLiteral(".Text"));
}

TEST_P(AltLetter, OfADisabledButtonOrOfNoControlLeavesTheBoxAsTyped) {
    const AltCase& c = GetParam();
    QDialog& s = c.load();
    if (auto* selection = dynamic_cast<Selection_Screen*>(&s))
        selection->opt_PrintSet[c.mix ? 1 : 0]->setChecked(true);
    ASSERT_TRUE(Activate(&s));
    QLineEdit* field = Edit_Field_Of(s, c.box);
    ASSERT_NE(field, nullptr);
    Click(field);
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(c.typed);
    QWidget* focus = Focused();
    for (const char* letter = c.letters; *letter; ++letter) Alt(*letter);
    EXPECT_EQ(field->text().toStdString(), c.typed);
    EXPECT_EQ(Focused(), focus);
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(runner.modal, std::vector<std::string>{});
    EXPECT_TRUE(ui.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, AltLetter,
    ::testing::Values(
        // Done is disabled until a row is accepted; nothing carries X or Q.
        AltCase{"MixAndMatchVariable",
                [] { return std::ref<QDialog>(Load_Screen<frm_PlotSelect3>()); }, true, "cmb_Var1",
                "Omeg", "dxq"},
        AltCase{"PrintEvery", [] { return std::ref<QDialog>(Load_Screen<frm_PrintSelect>()); },
                false, "cmb_Step", "2", "dxq"},
        AltCase{"DecimalPlaces", [] { return std::ref<QDialog>(Load_Screen<frm_PrintSelect>()); },
                false, "cmb_Decimal", "4", "dxq"},
        // Done is disabled until an entry is picked.
        AltCase{"PolarList", [] { return std::ref<QDialog>(Load_Screen<frm_PlotSelect4>()); },
                false, "cmb_Var1", "Vel", "dxq"}),
    [](const ::testing::TestParamInfo<AltCase>& row) { return std::string(row.param.name); });

// ---- shared letters ----

TEST_F(ScreenKeys, LettersSeveralEnabledButtonsShareOnlyMoveTheFocus) {
    // As the four-window screen opens in "Mix and Match": the four OK buttons enabled, and
    // "&Clear" shared by the rows' Clear buttons and "&Cancel".
    frm_PlotSelect3& s = Open<frm_PlotSelect3>(true);
    Type_Row(s, 0, "Omega4");
    ASSERT_EQ(Caption(s.lbl_Function[0]), "Omega4");
    const auto clicks = Clicks_Of(s);
    std::set<std::string> reached;
    QWidget* before = Focused();
    for (char letter : {'o', 'o', 'o', 'c', 'c', 'c', 'c'}) {
        Alt(letter);
        QWidget* now = Focused();
        EXPECT_NE(now, before) << letter;
        const auto* button = qobject_cast<QAbstractButton*>(now);
        ASSERT_NE(button, nullptr) << Name(now);
        EXPECT_TRUE(button->text().startsWith(QStringLiteral("&") + QChar(letter).toUpper()))
            << Name(now);
        reached.insert(Name(now));
        before = now;
    }
    EXPECT_EQ(reached.size(), 7u);
    EXPECT_EQ(*clicks, std::vector<std::string>{});
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(Caption(s.lbl_Function[0]), "Omega4");
    EXPECT_EQ(s.cmb_Var[0]->Text(), "Omega4");
}

// ---- Escape ----

struct CancelCase {
    const char* name;
    const char* screen;
    std::function<QDialog&()> load;
    const char* cancel;
};

class EscapeKey : public ScreenKeys, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(EscapeKey, RunsTheScreensCancel) {
    const CancelCase& c = GetParam();
    QDialog& s = c.load();
    OutputSelection.PlotType = 5;
    std::shared_ptr<std::vector<std::string>> clicks;
    QWidget* frame = nullptr;
    runner.On(c.screen, [&](QDialog& screen) {
        ASSERT_TRUE(Activate(&screen));
        clicks = Clicks_Of(screen);
        // The coordinate frame as a variable that offers local coordinates leaves it.
        frame = screen.findChild<QWidget*>(QStringLiteral("fra_Coord"));
        if (frame) {
            frame->setEnabled(true);
            screen.findChild<QWidget*>(QStringLiteral("opt_Coord(1)"))->setEnabled(true);
        }
        Key(Qt::Key_Escape);
        EXPECT_FALSE(screen.isVisible());
    });
    Show(s);
    ASSERT_TRUE(clicks);
    EXPECT_EQ(*clicks, std::vector<std::string>{c.cancel});
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(runner.modal, std::vector<std::string>{c.screen});
    // Cancel's own work: the coordinate frame off; the plot type left as it was.
    if (frame) {
        EXPECT_FALSE(frame->isEnabled());
    }
    if (std::string(c.screen) != "frm_PrintSelect") {
        EXPECT_EQ(OutputSelection.PlotType, 5);
    }
    EXPECT_TRUE(ui.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EscapeKey,
    ::testing::Values(CancelCase{"PlotType", "frm_PlotType",
                                 [] { return std::ref<QDialog>(Load_Screen<frm_PlotType>()); },
                                 "cmd_CancelPickPlot"},
                      CancelCase{"Single", "frm_PlotSelect1",
                                 [] { return std::ref<QDialog>(Load_Screen<frm_PlotSelect1>()); },
                                 "cmd_Cancel"},
                      CancelCase{"Two", "frm_PlotSelect2",
                                 [] { return std::ref<QDialog>(Load_Screen<frm_PlotSelect2>()); },
                                 "cmd_CancelPlotData"},
                      CancelCase{"Four", "frm_PlotSelect3",
                                 [] { return std::ref<QDialog>(Load_Screen<frm_PlotSelect3>()); },
                                 "cmd_CancelPlotData"},
                      CancelCase{"Polar", "frm_PlotSelect4",
                                 [] { return std::ref<QDialog>(Load_Screen<frm_PlotSelect4>()); },
                                 "cmd_CancelPlotData"},
                      CancelCase{"Print", "frm_PrintSelect",
                                 [] { return std::ref<QDialog>(Load_Screen<frm_PrintSelect>()); },
                                 "cmd_Cancel"}),
    [](const ::testing::TestParamInfo<CancelCase>& row) { return std::string(row.param.name); });

// ---- the plot-type screen's options ----

class PlotTypeKeys : public ScreenKeys {
  protected:
    frm_PlotType& T() { return Screen<frm_PlotType>(); }
};

TEST_F(PlotTypeKeys, TabEntersTheFourFramesOptionsAtTheChosenOneAndLeavesThemAtOnce) {
    frm_PlotType& t = T();
    ASSERT_TRUE(Activate(&t));
    // "Four Windows" chosen at first: the screen's first focus, and where Tab comes back.
    EXPECT_EQ(Focused(), t.opt_PickPlot[2]);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), t.cmd_PickPlotDone);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), t.cmd_CancelPickPlot);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), t.opt_PickPlot[2]);
    // Another choice by the mouse; the options after it in the other frames are passed over.
    Click(t.opt_PickPlot[1]);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), t.cmd_PickPlotDone);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), t.opt_PickPlot[1]);
    // A picture chooses its option while the focus stays where it is; Tab comes back to
    // the new choice.
    Click(t.Picture[7]);
    ASSERT_TRUE(t.opt_PickPlot[0]->isChecked());
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), t.cmd_PickPlotDone);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), t.opt_PickPlot[0]);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), t.cmd_CancelPickPlot);
    // The arrow keys move within the group, choosing as they go.
    Key(Qt::Key_Tab);
    Key(Qt::Key_Right);
    EXPECT_EQ(Focused(), t.opt_PickPlot[1]);
    EXPECT_TRUE(t.opt_PickPlot[1]->isChecked());
    EXPECT_TRUE(t.isVisible());
}

TEST_F(PlotTypeKeys, EnterOnAnOptionDoesNothingAndOnAFocusedButtonPressesIt) {
    runner.On<frm_PlotType>([&](QDialog&) {
        frm_PlotType& t = T();
        ASSERT_TRUE(Activate(&t));
        ASSERT_EQ(Focused(), t.opt_PickPlot[2]);
        Key(Qt::Key_Return);
        Key(Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_TRUE(t.isVisible());
        Key(Qt::Key_Right);  // "Polar Plot"
        Key(Qt::Key_Return);
        EXPECT_TRUE(t.isVisible());
        EXPECT_EQ(runner.modal, std::vector<std::string>{"frm_PlotType"});
        Key(Qt::Key_Tab);
        ASSERT_EQ(Focused(), t.cmd_PickPlotDone);
        Key(Qt::Key_Return);
    });
    Show(T());
    EXPECT_EQ(OutputSelection.PlotType, 4);
    EXPECT_EQ(runner.modal, (std::vector<std::string>{"frm_PlotType", "frm_PlotSelect4"}));
}

// ---- option groups the screen chooses in ----

TEST_F(ScreenKeys, TabEntersAGroupAtTheOptionTheScreenChoseAgain) {
    // "Disk File" chosen with the mouse, then the screen cancelled and shown again: its
    // activation chooses "Screen", and Tab into the group lands there.
    frm_PrintSelect& s = Open<frm_PrintSelect>(false);
    Click(s.opt_Whereto[2]);
    ASSERT_EQ(Focused(), s.opt_Whereto[2]);
    Key(Qt::Key_Escape);
    ASSERT_FALSE(s.isVisible());
    ASSERT_TRUE(Activate(&s));
    ASSERT_TRUE(s.opt_Whereto[0]->isChecked());
    Click(s.cmb_Step->lineEdit());
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), s.opt_Whereto[0]);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), s.opt_PrintSet[0]);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused_Control(), s.cmb_Step);
    EXPECT_TRUE(s.opt_Whereto[0]->isChecked());
}

TEST_F(ScreenKeys, TabEntersTheCoordinatesAtGlobalWhileTheChosenLocalIsDisabled) {
    // "Local" chosen while a preset offered it, then the screen cancelled and shown again:
    // "Local" stays chosen but disabled, and Tab enters the group at "Global".
    frm_PlotSelect1& s = Open<frm_PlotSelect1>(false);
    Pick(s.cmb_Preset, VariableCatalogue.Presets4[9]);  // the coupler point's acceleration
    ASSERT_TRUE(s.opt_Coord[1]->isEnabled());
    Click(s.opt_Coord[1]);
    Key(Qt::Key_Escape);
    ASSERT_FALSE(s.isVisible());
    ASSERT_TRUE(Activate(&s));
    ASSERT_TRUE(s.opt_Coord[1]->isChecked());
    ASSERT_FALSE(s.opt_Coord[1]->isEnabled());
    ASSERT_EQ(Focused(), s.cmb_Preset->Edit_Field());
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), s.cmd_ClearPreset);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), s.opt_Coord[0]);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), s.opt_PrintSet[0]);
    EXPECT_TRUE(s.opt_Coord[1]->isChecked());
}

}  // namespace
}  // namespace korvamo
