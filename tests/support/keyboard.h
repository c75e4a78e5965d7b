// The user's keyboard for screen tests: keys delivered as the window system delivers them,
// to the focus widget of the active window and through Qt's shortcut handling first, so an
// access key, Tab or Enter does what it does for a user; and mouse clicks the same way.
#pragma once

#include <QApplication>
#include <QWidget>
#include <QtTest/QTest>

namespace korvamo::testing_keys {

// Shows the screen if it is hidden and makes it the active window; false if it could not be.
inline bool Activate(QWidget* screen) {
    if (!screen->isVisible()) screen->show();
    screen->activateWindow();
    QApplication::setActiveWindow(screen);
    return QTest::qWaitForWindowActive(screen);
}

// A key (with modifiers) to whatever has the focus.
inline void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
    QApplication::processEvents();
}

// Alt and a letter: the access key of a control.
inline void Alt(char letter) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), letter, Qt::AltModifier);
    QApplication::processEvents();
}

// Typed text, one key at a time, into whatever has the focus.
inline void Type(const char* text) {
    for (const char* c = text; *c; ++c) QTest::keyClick(static_cast<QWidget*>(nullptr), *c);
    QApplication::processEvents();
}

// A box entered with the mouse and typed over (the click selects its whole text).
inline void Click_And_Type(QWidget* box, const char* text) {
    QTest::mouseClick(box, Qt::LeftButton);
    QApplication::processEvents();
    Type(text);
}

inline void Click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton);
    QApplication::processEvents();
}

inline QWidget* Focused() {
    return QApplication::focusWidget();
}

}  // namespace korvamo::testing_keys
