// The animation and cognate screens in the program's wiring, headless: the default linkage
// calculated by the input screen as the program does it, then the screen opened.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <string>
#include <vector>

#include "animation/ui/frm_Animate.h"
#include "home/ui/frm_Inputnew.h"
#include "platform/legacy_controls.h"
#include "tests/home/ui/home_fixture.h"
#include "tests/support/keyboard.h"

namespace korvamo {

class AnimateFixture : public HomeFixture {
  protected:
    void SetUp() override {
        HomeFixture::SetUp();
        Home();
        input = &Load_Screen<frm_Inputnew>();
        animate = &Load_Screen<frm_Animate>();
        ASSERT_NE(input, nullptr);
        ASSERT_NE(animate, nullptr);
        input->show();  // activation calculates the default linkage
        QApplication::processEvents();
        input->hide();
        ui.boxes.clear();
    }
    void TearDown() override {
        animate->hide();
        HomeFixture::TearDown();
    }
    // Shows the screen, which activates it, and makes it the window the keys go to.
    void Open() {
        animate->hide();
        animate->show();
        QApplication::processEvents();
        ASSERT_TRUE(testing_keys::Activate(animate));
    }
    // Typing into a box as the user does: the box entered (its whole text selected) and the
    // keys typed over it. The box the focus was in is not left by the program's move.
    static void Type(QLineEdit* box, const std::string& text) {
        Move_Focus(box);
        QApplication::processEvents();
        testing_keys::Type(text.c_str());
    }
    // Leaving the box as the user does, by Tab.
    static void Leave(QLineEdit* box) {
        if (testing_keys::Focused() != box) {
            Move_Focus(box);
            QApplication::processEvents();
        }
        testing_keys::Key(Qt::Key_Tab);
    }
    static void Enter(QLineEdit* box, const std::string& text) {
        Type(box, text);
        Leave(box);
    }
    // Runs the event loop until the run ends (or the limit passes); the milliseconds taken.
    double Play(int limit_ms = 60000) {
        QElapsedTimer clock;
        clock.start();
        animate->cmd_Run->click();
        while (animate->Running() && clock.elapsed() < limit_ms)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        return static_cast<double>(clock.nsecsElapsed()) / 1e6;
    }
    int Pixels(QRgb color) {
        const QImage& image = animate->Picture1->Image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) ++n;
        return n;
    }
    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        for (const auto& box : ui.boxes) prompts.push_back(box.prompt);
        return prompts;
    }
    std::string Step_Number() const { return animate->lbl_StepNumber->text().toStdString(); }

    frm_Inputnew* input = nullptr;
    frm_Animate* animate = nullptr;
};

}  // namespace korvamo
