// A user's keys and mouse clicks, delivered through Qt's event dispatch to the widget under
// them as the window system would deliver them: a press and a release, a click on a list
// entry at the entry's place, a double-click as its four events.
#pragma once

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QString>
#include <QWidget>
#include <algorithm>

namespace korvamo::testing {

inline void Key(QWidget* target, int key, const QString& text = QString(),
                Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
}

// Typed into the box, which takes the focus first, one character a key.
inline void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    for (const QChar c : text) Key(edit, 0, QString(c));
}

// A left click (with twice, a double-click) at a point of a widget, its middle by default.
inline void Click_At(QWidget* target, QPoint at, bool twice = false) {
    const QPointF global = target->mapToGlobal(QPointF(at));
    auto send = [&](QEvent::Type type) {
        QMouseEvent e(type, QPointF(at), global, Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(target, &e);
    };
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    if (twice) {
        send(QEvent::MouseButtonDblClick);
        send(QEvent::MouseButtonRelease);
    }
}
// A click on the widget: on its middle, or, for a check box or an option, on its indicator
// (a box stretched by its layout takes clicks on its indicator and caption only).
inline void Click(QWidget* target, bool twice = false) {
    const bool indicator = qobject_cast<QCheckBox*>(target) || qobject_cast<QRadioButton*>(target);
    const QPoint at = indicator ? QPoint(std::min(8, target->width() / 2), target->height() / 2)
                                : target->rect().center();
    Click_At(target, at, twice);
}

// A click on an entry of a list, on the entry's place in the list's viewport.
inline void Click_Entry(QListWidget* list, int row, bool twice = false) {
    list->scrollToItem(list->item(row));
    Click_At(list->viewport(), list->visualItemRect(list->item(row)).center(), twice);
}

// The child of that objectName, of that class (nullptr when there is none).
template <class T>
T* Named(const QWidget& screen, const char* name) {
    return screen.findChild<T*>(QString::fromLatin1(name));
}

}  // namespace korvamo::testing
