// What the user's keys and clicks do on the selection screens: no button is default, so
// Enter in a box never runs Done (a mistyped name and Enter leave the screen open); the
// coordinate frame greys while "Global" stays usable; the preset list's edit field, which
// takes no typing; one pick per click on a list; the polar list always open, with a
// double-click going straight to the plot; the print rows reacting to typing over an
// accepted name.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <functional>

#include "output/ui/frm_MyPlot4.h"
#include "selection/ui/frm_PrintSelect.h"
#include "tests/selection/ui/selection_fixture.h"
#include "tests/support/user_events.h"

namespace korvamo {
namespace {

using testing::Click_Entry;
using testing::Key;
using testing::Type;

class SelectionKeys : public SelectionFixture {
  protected:
    template <class T>
    T& Open(bool mix = false) {
        T& s = Screen<T>();
        if constexpr (std::is_base_of_v<Selection_Screen, T>)
            s.opt_PrintSet[mix ? 1 : 0]->setChecked(true);
        s.show();
        s.Activate();
        return s;
    }
    static void Accept(Selection_Screen& s, int row, const char* variable,
                       const char* component = nullptr) {
        Pick(s.cmb_Var[row], variable);
        if (component) Pick(s.cmb_Com[row], component);
        s.cmd_OK[row]->setEnabled(true);
        s.cmd_OK[row]->click();
    }
};

struct ScreenRow {
    const char* name;
    std::function<QDialog&()> load;
};

class EverySelectionScreen : public SelectionKeys,
                             public ::testing::WithParamInterface<ScreenRow> {};

TEST_P(EverySelectionScreen, NoButtonIsDefaultAndGlobalStaysUsableWhileTheFrameGreys) {
    QDialog& s = GetParam().load();
    s.show();
    static_cast<Legacy_Form&>(s).Activate();
    for (QPushButton* b : s.findChildren<QPushButton*>()) {
        EXPECT_FALSE(b->isDefault()) << b->objectName().toStdString();
        EXPECT_FALSE(b->autoDefault()) << b->objectName().toStdString();
    }
    auto* frame = s.findChild<QWidget*>(QStringLiteral("fra_Coord"));
    auto* global = s.findChild<QRadioButton*>(QStringLiteral("opt_Coord(0)"));
    auto* local = s.findChild<QRadioButton*>(QStringLiteral("opt_Coord(1)"));
    ASSERT_TRUE(frame && global && local);
    EXPECT_FALSE(frame->isEnabled());
    EXPECT_FALSE(local->isEnabled());
    EXPECT_TRUE(global->isEnabled());
    EXPECT_TRUE(global->isChecked());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EverySelectionScreen,
    ::testing::Values(ScreenRow{"Single", [] { return std::ref(Load_Screen<frm_PlotSelect1>()); }},
                      ScreenRow{"Two", [] { return std::ref(Load_Screen<frm_PlotSelect2>()); }},
                      ScreenRow{"Four", [] { return std::ref(Load_Screen<frm_PlotSelect3>()); }},
                      ScreenRow{"Polar", [] { return std::ref(Load_Screen<frm_PlotSelect4>()); }},
                      ScreenRow{"Print", [] { return std::ref(Load_Screen<frm_PrintSelect>()); }}),
    [](const ::testing::TestParamInfo<ScreenRow>& row) { return std::string(row.param.name); });

// Every always-open list (the polar variables, the preset formats): a text typed into its
// field and a click on the entry still selected put that entry back in the field, and the
// pick is the entry's, as the first click's was.
TEST_P(EverySelectionScreen, AClickOnTheSelectedEntryPutsItBackOverATypedText) {
    QDialog& s = GetParam().load();
    s.show();
    static_cast<Legacy_Form&>(s).Activate();
    auto* list = s.findChild<Legacy_List*>();
    ASSERT_NE(list, nullptr);
    auto* label = s.findChild<QLabel*>(QStringLiteral("lbl_Function(0)"));
    auto* done = s.findChild<QPushButton*>(QStringLiteral("cmd_Done"));
    const int row = std::max(0, list->Index_Of("Veloc CP"));
    const std::string entry = list->item(row)->text().toStdString();
    Click_Entry(list, row);
    const std::string picked = Caption(label);
    ASSERT_FALSE(picked.empty());
    ASSERT_TRUE(done->isEnabled());

    Type(list->Edit_Field(), QStringLiteral("zzz"));
    Click_Entry(list, row);
    EXPECT_EQ(list->Text(), entry);
    EXPECT_EQ(list->ListIndex(), row);
    EXPECT_EQ(Caption(label), picked);
    EXPECT_TRUE(done->isEnabled());
    EXPECT_TRUE(ui.boxes.empty());
}

// The polar plot after that: the curve and the heading are the picked variable's.
TEST_F(SelectionKeys, APolarPickClickedAgainOverATypedTextPlotsThePickedVariable) {
    std::string heading;
    runner.On<frm_MyPlot4>([&](QDialog& d) {
        auto& polar = static_cast<frm_MyPlot4&>(d);
        heading = polar.lbl_Header2->text().toStdString();
        polar.cmd_PlotDone->click();
    });
    runner.On<frm_PlotSelect4>([](QDialog& screen) {
        auto& s = static_cast<frm_PlotSelect4&>(screen);
        const int row = s.cmb_Var1->Index_Of("Veloc CP");
        Click_Entry(s.cmb_Var1, row);
        Type(s.cmb_Var1->Edit_Field(), QStringLiteral("zzz"));
        Click_Entry(s.cmb_Var1, row);
        testing::Click(s.cmd_Done);
    });
    Show(Screen<frm_PlotSelect4>());
    EXPECT_EQ(runner.modal, (std::vector<std::string>{"frm_PlotSelect4", "frm_MyPlot4"}));
    EXPECT_EQ(Caption(Screen<frm_PlotSelect4>().lbl_Function), "Veloc CP");
    EXPECT_NE(heading.find("Veloc CP"), std::string::npos) << heading;
    EXPECT_EQ(heading.find("zzz"), std::string::npos) << heading;
    EXPECT_EQ(OutputSelection.SourceKind[1], kGroupPointVel);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(SelectionKeys, EnterAfterAMistypedNameInRow3LeavesTheSingleWindowScreenOpen) {
    frm_PlotSelect1& s = Open<frm_PlotSelect1>(true);
    Accept(s, 0, "Theta3");
    Accept(s, 1, "Theta4");
    ASSERT_TRUE(s.cmd_Done->isEnabled());
    QLineEdit* row3 = s.cmb_Var[2]->lineEdit();
    Type(row3, QStringLiteral("Thetta2"));
    Key(row3, Qt::Key_Return);
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(runner.modal, std::vector<std::string>{});
    EXPECT_EQ(Caption(s.lbl_Function[2]), "");
}

TEST_F(SelectionKeys, EnterInThePolarBoxOpensNoPlot) {
    frm_PlotSelect4& s = Open<frm_PlotSelect4>();
    Pick(s.cmb_Var1, "Veloc CP");
    ASSERT_TRUE(s.cmd_Done->isEnabled());
    Key(s.cmb_Var1->Edit_Field(), Qt::Key_Return);
    Key(s.cmb_Var1, Qt::Key_Return);
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(runner.modal, std::vector<std::string>{});
}

TEST_F(SelectionKeys, PresetEditFieldShowsThePickAndTypingIsRemovedAtOnce) {
    frm_PlotSelect1& s = Open<frm_PlotSelect1>();
    QLineEdit* field = s.cmb_Preset->Edit_Field();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isVisibleTo(&s));
    EXPECT_EQ(field->text(), QString());
    Pick(s.cmb_Preset, "Omega magnitudes for all links");
    EXPECT_EQ(field->text(), QStringLiteral("Omega magnitudes for all links"));
    EXPECT_EQ(Caption(s.lbl_Function[0]), "Omega2");
    Type(field, QStringLiteral("Th"));
    EXPECT_EQ(field->text(), QString());
    EXPECT_EQ(s.cmb_Preset->Text(), "");
    EXPECT_EQ(Caption(s.lbl_Function[0]), "Omega2");  // typing picks nothing
}

TEST_F(SelectionKeys, OneClickOnAPresetRaisesThePickOnce) {
    frm_PlotSelect1& s = Open<frm_PlotSelect1>();
    int picks = 0;
    QObject::connect(s.cmb_Preset, &Legacy_List::Pick, [&] { ++picks; });
    Click_Entry(s.cmb_Preset, 1);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(s.cmb_Preset->ListIndex(), 1);
    Click_Entry(s.cmb_Preset, 1);  // the entry already selected, chosen again
    EXPECT_EQ(picks, 2);
    Click_Entry(s.cmb_Preset, 3);
    EXPECT_EQ(picks, 3);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(SelectionKeys, PolarListIsAlwaysOpenAndADoubleClickPlotsAtOnce) {
    runner.On<frm_MyPlot4>([](QDialog& s) { static_cast<frm_MyPlot4&>(s).cmd_PlotDone->click(); });
    runner.On<frm_PlotSelect4>([&](QDialog& screen) {
        auto& s = static_cast<frm_PlotSelect4&>(screen);
        EXPECT_NE(qobject_cast<QListWidget*>(s.cmb_Var1), nullptr);
        EXPECT_GT(s.cmb_Var1->viewport()->height(), 3 * s.cmb_Var1->sizeHintForRow(0));
        const int row = s.cmb_Var1->Index_Of("Coupler Pt");
        ASSERT_GE(row, 0);
        Click_Entry(s.cmb_Var1, row, true);
    });
    Show(Screen<frm_PlotSelect4>());
    EXPECT_EQ(runner.modal, (std::vector<std::string>{"frm_PlotSelect4", "frm_MyPlot4"}));
    EXPECT_EQ(Caption(Screen<frm_PlotSelect4>().lbl_Function), "Coupler Pt");
    EXPECT_EQ(OutputSelection.PlotSetCount, 1);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(SelectionKeys, TypingOverAnAcceptedPrintNameTakesTheSlotBack) {
    frm_PrintSelect& s = Open<frm_PrintSelect>(true);
    Accept(s, 0, "Theta2");
    Accept(s, 1, "Theta3");
    Accept(s, 2, "Theta4");
    Accept(s, 3, "Omega3");
    ASSERT_TRUE(s.cmd_Done->isEnabled());
    QLineEdit* row2 = s.cmb_Var[1]->lineEdit();
    row2->selectAll();
    Type(row2, QStringLiteral("Omega4"));
    EXPECT_EQ(s.cmb_Var[1]->Text(), "Omega4");  // every letter stayed in the box
    EXPECT_EQ(Caption(s.lbl_Function[1]), "");
    EXPECT_EQ(Caption(s.lbl_Component[1]), "");
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    // Accepted again, the new name is what the slot holds.
    s.cmd_OK[1]->setEnabled(true);
    s.cmd_OK[1]->click();
    EXPECT_EQ(Caption(s.lbl_Function[1]), "Omega4");
    EXPECT_TRUE(s.cmd_Done->isEnabled());
    // Typing over a component takes it back as well.
    Accept(s, 0, "Veloc CP", "X");
    QLineEdit* com1 = s.cmb_Com[0]->lineEdit();
    com1->selectAll();
    Type(com1, QStringLiteral("Y"));
    EXPECT_EQ(Caption(s.lbl_Component[0]), "");
    EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
}  // namespace korvamo
