// Every screen of the program is built from the legacy controls, so the keyboard rules hold
// everywhere: each button is a legacy button and none is a default button but the
// disclaimer's Done, and each text box is a legacy text box (a list's own edit field aside).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "animation/ui/frm_Animate.h"
#include "animation/ui/frm_Cayley.h"
#include "dynamics/ui/frm_Balance.h"
#include "dynamics/ui/frm_FFT.h"
#include "dynamics/ui/frm_MassProp.h"
#include "dynamics/ui/frm_Matrix.h"
#include "home/ui/frm_About.h"
#include "home/ui/frm_Disclaimer.h"
#include "home/ui/frm_HomeScreen.h"
#include "home/ui/frm_Inputnew.h"
#include "home/ui/frm_Quit.h"
#include "home/ui/frm_Title.h"
#include "home/ui/frm_User.h"
#include "output/ui/frm_MyPlot.h"
#include "output/ui/frm_MyPlot4.h"
#include "output/ui/frm_Plot.h"
#include "output/ui/frm_PrintData.h"
#include "platform/legacy_controls.h"
#include "platform/legacy_lists.h"
#include "selection/ui/frm_PlotSelect1.h"
#include "selection/ui/frm_PlotSelect4.h"
#include "selection/ui/frm_PlotType.h"
#include "selection/ui/frm_PrintSelect.h"
#include "selection/ui/window_selection.h"
#include "synthesis/ui/frm_Synth2A.h"
#include "synthesis/ui/frm_Synth2B.h"
#include "synthesis/ui/frm_Synth3.h"
#include "tests/home/ui/home_fixture.h"

namespace korvamo {
namespace {

template <class Screen>
QWidget& Load() {
    return Load_Screen<Screen>();
}

struct Screen_Case {
    const char* name;
    QWidget& (*load)();
};

class ScreenControls : public HomeFixture, public ::testing::WithParamInterface<Screen_Case> {};

TEST_P(ScreenControls, AreTheLegacyButtonsAndTextBoxes) {
    QWidget& screen = GetParam().load();
    for (QPushButton* button : screen.findChildren<QPushButton*>()) {
        const std::string name = button->objectName().toStdString();
        EXPECT_NE(qobject_cast<Legacy_Button*>(button), nullptr) << name;
        EXPECT_FALSE(button->autoDefault()) << name;
        const bool the_default =
            screen.objectName() == QStringLiteral("frm_Disclaimer") && name == "cmd_Done";
        EXPECT_EQ(button->isDefault(), the_default) << name;
    }
    for (QLineEdit* box : screen.findChildren<QLineEdit*>()) {
        // The edit fields of the drop-down and always-open lists are the lists' own.
        QWidget* parent = box->parentWidget();
        if (qobject_cast<QComboBox*>(parent) || qobject_cast<Legacy_List*>(parent)) continue;
        EXPECT_NE(qobject_cast<Legacy_TextBox*>(box), nullptr) << box->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenControls,
    ::testing::Values(
        Screen_Case{"frm_Title", Load<frm_Title>},
        Screen_Case{"frm_Disclaimer", Load<frm_Disclaimer>},
        Screen_Case{"frm_User", Load<frm_User>}, Screen_Case{"frm_About", Load<frm_About>},
        Screen_Case{"frm_Quit", Load<frm_Quit>},
        Screen_Case{"frm_HomeScreen", Load<frm_HomeScreen>},
        Screen_Case{"frm_Inputnew", Load<frm_Inputnew>},
        Screen_Case{"frm_Animate", Load<frm_Animate>}, Screen_Case{"frm_Cayley", Load<frm_Cayley>},
        Screen_Case{"frm_PlotType", Load<frm_PlotType>},
        Screen_Case{"frm_PlotSelect1", Load<frm_PlotSelect1>},
        Screen_Case{"frm_PlotSelect2", Load<frm_PlotSelect2>},
        Screen_Case{"frm_PlotSelect3", Load<frm_PlotSelect3>},
        Screen_Case{"frm_PlotSelect4", Load<frm_PlotSelect4>},
        Screen_Case{"frm_PrintSelect", Load<frm_PrintSelect>},
        Screen_Case{"frm_Plot1", Load<frm_Plot1>}, Screen_Case{"frm_Plot2", Load<frm_Plot2>},
        Screen_Case{"frm_Plot3", Load<frm_Plot3>}, Screen_Case{"frm_Myplot2", Load<frm_Myplot2>},
        Screen_Case{"frm_MyPlot3", Load<frm_MyPlot3>},
        Screen_Case{"frm_MyPlot4", Load<frm_MyPlot4>},
        Screen_Case{"frm_PrintData", Load<frm_PrintData>},
        Screen_Case{"frm_MassProp", Load<frm_MassProp>},
        Screen_Case{"frm_Matrix", Load<frm_Matrix>}, Screen_Case{"frm_Balance", Load<frm_Balance>},
        Screen_Case{"frm_FFT", Load<frm_FFT>}, Screen_Case{"frm_Synth2A", Load<frm_Synth2A>},
        Screen_Case{"frm_Synth2B", Load<frm_Synth2B>}, Screen_Case{"frm_Synth3", Load<frm_Synth3>}),
    [](const ::testing::TestParamInfo<Screen_Case>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvamo
