// Keys on a screen the user has opened: the screen's modal loop plays them once it is shown
// and made the window the keys go to, and a short run of keys typed after a value.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QtTest/QTest>
#include <functional>

#include "tests/home/ui/home_fixture.h"
#include "tests/support/keyboard.h"

namespace korvamo {

// Keys after a typed value: a letter is that Alt letter, a blank Space, '\r' Enter. What the
// keys set going is let finish (a click the toolkit animates comes 100 ms after its key).
inline void Press(const char* keys) {
    for (const char* k = keys; *k; ++k) {
        if (*k == '\r')
            testing_keys::Key(Qt::Key_Return);
        else if (*k == ' ')
            testing_keys::Key(Qt::Key_Space);
        else
            testing_keys::Alt(*k);
    }
    QTest::qWait(150);
}

// The box of the screen entered with the mouse, which selects its text, and typed over.
inline QLineEdit* Type_Into(QWidget& screen, const char* box, const char* text) {
    auto* edit = screen.findChild<QLineEdit*>(QString::fromLatin1(box));
    EXPECT_NE(edit, nullptr) << box;
    if (edit) testing_keys::Click_And_Type(edit, text);
    return edit;
}

class ScreenKeys : public HomeFixture {
  protected:
    void TearDown() override {
        if (Find_Screen<frm_HomeScreen>()) Home().hide();
        HomeFixture::TearDown();
    }
    // The keys play on the screen inside its modal loop the next time it is shown; shown
    // tells that they did.
    template <class Screen>
    void Keys_On(std::function<void(Screen&)> keys, bool* shown = nullptr) {
        runner.On<Screen>([keys = std::move(keys), shown](QDialog& screen) {
            if (shown) *shown = true;
            ASSERT_TRUE(testing_keys::Activate(&screen));
            keys(static_cast<Screen&>(screen));
        });
    }
};

}  // namespace korvamo
