// Every screen of the program is built from the legacy controls, so the keyboard rules hold
// everywhere: each button is a legacy button and none is a default button but the
// disclaimer's Done, and each text box is a legacy text box (a list's own edit field aside).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "platform/legacy_controls.h"
#include "platform/legacy_lists.h"
#include "tests/home/ui/every_screen.h"
#include "tests/home/ui/home_fixture.h"

namespace korvamo {
namespace {

using testing::ScreenRow;

class ScreenControls : public HomeFixture, public ::testing::WithParamInterface<ScreenRow> {};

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

INSTANTIATE_TEST_SUITE_P(Screens, ScreenControls, ::testing::ValuesIn(testing::Every_Screen()),
                         [](const ::testing::TestParamInfo<ScreenRow>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
}  // namespace korvamo
