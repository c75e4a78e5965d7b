// The input screen driven headless: opening on the calculated default linkage with its
// picture, the checks and their messages, the step counts, the row layout of each mode,
// the parallelogram flag, stepping through the positions, Done, Cancel and the validity of
// the tables, the Time Steps option of a non-Grashof linkage, the examples, and any text
// typed into any box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <string>
#include <vector>

#include "engine/kinematics.h"
#include "home/ui/frm_Inputnew.h"
#include "home/ui/input_procedures.h"
#include "tests/home/ui/home_fixture.h"

namespace korvamo {
namespace {

constexpr QRgb kMagenta = qRgb(255, 0, 255);
constexpr QRgb kBlue = qRgb(0, 0, 255);

class InputScreenTest : public HomeFixture {
  protected:
    void SetUp() override {
        HomeFixture::SetUp();
        Home();  // the home screen exists, as in the program
        input = Load_Form_As<frm_Inputnew>("frm_Inputnew");
        ASSERT_NE(input, nullptr);
    }
    void TearDown() override {
        input->hide();
        HomeFixture::TearDown();
    }
    // Shows the screen, which activates it: boxes filled, calculated, drawn.
    void Open() {
        input->hide();
        input->show();
        QApplication::processEvents();
    }
    void Type(int array, int index, const std::string& text) {
        QLineEdit* box = array == 1 ? input->txt_Linkout[index] : input->txt_Linkout2[index];
        box->setText(QString::fromStdString(text));
    }
    // Leaving a box the way the user does: the focus goes elsewhere.
    void Leave(QLineEdit* box) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    }
    void Calculate() { input->cmd_Calc->click(); }
    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        for (const auto& box : ui.boxes) prompts.push_back(box.prompt);
        return prompts;
    }
    int Pixels(QRgb color) {
        const QImage& image = input->Picture1->Image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) ++n;
        return n;
    }
    void Save_Screenshot(const std::string& name) {
        QDir().mkpath(QStringLiteral(KORVAMO_TEST_OUTPUT));
        const QString path = QStringLiteral(KORVAMO_TEST_OUTPUT "/") + QString::fromStdString(name);
        EXPECT_TRUE(input->grab().save(path)) << path.toStdString();
    }
    std::string Text(QLineEdit* box) const { return box->text().toStdString(); }

    frm_Inputnew* input = nullptr;
};

TEST_F(InputScreenTest, OpensOnTheDefaultLinkageCalculatedAndDrawn) {
    Open();
    EXPECT_TRUE(ui.boxes.empty());
    const char* links[6] = {"5.500", "2.000", "6.000", "3.000", "3.000", "46.00"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Text(input->txt_Linkout[i]), links[i]) << i;
    const char* run[4] = {"0", "360", "10", "10"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Text(input->txt_Linkout2[i]), run[i]) << i;
    EXPECT_EQ(input->Pnl_Grashof->text().toStdString(), "Linkage is Grashof");
    EXPECT_EQ(input->lbl_Units[0]->text().toStdString(), "in");
    EXPECT_EQ(input->windowTitle().toStdString(), "");  // captions are given by Set_Captions
    EXPECT_EQ(RunSettings.StepCount, 36);
    EXPECT_TRUE(IsTrue(StatusFlags.DataValid));
    EXPECT_TRUE(input->cmd_Step->isEnabled());
    EXPECT_TRUE(input->cmd_Done->isEnabled());
    EXPECT_TRUE(input->cmd_Animate->isEnabled());
    EXPECT_EQ(AnimationState.StepPos, 5);
    EXPECT_FALSE(IsTrue(FileInfo.DesignEdited));
    EXPECT_TRUE(input->lbl_Toggle[0]->isHidden());
    EXPECT_EQ(Text(input->txt_Linkout2[5]), "0.0");  // crank angle of position 0
    // Magenta links and blue pivots inside the picture; the home screen follows.
    EXPECT_GT(Pixels(kMagenta), 100);
    EXPECT_GT(Pixels(kBlue), 20);
    EXPECT_GT(Pixels(qRgb(0, 0, 0)), 20);  // joints, coupler point, axes
    EXPECT_TRUE(Home().cmd_Plot->isEnabled());
    EXPECT_TRUE(Home().cmd_Print->isEnabled());
    Save_Screenshot("input_default.png");
}

}  // namespace
}  // namespace korvamo
