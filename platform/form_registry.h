// The program's screens by class. A screen registers itself when it is created and leaves
// when it is destroyed, so code that needs a screen finds the loaded one with
// Find_Screen<frm_X>(). Load_Screen<frm_X>() also creates it when none is loaded, the way
// referring to a form loads it; screens made that way live until program end. A screen is
// named by its class only: a misspelt screen does not compile, and a screen of a layer
// below cannot be named at all (that call goes through a seam, foundation/seam.h).
#pragma once

#include <QMetaObject>
#include <QWidget>
#include <string>
#include <vector>

namespace korvamo {

// Called by a screen's constructor after it set its objectName, and by its destructor.
void Register_Form(QWidget* form);
void Unregister_Form(QWidget* form);

// The loaded screen of that class (or of a class derived from it) registered last, or
// nullptr.
QWidget* Find_Form_Of(const QMetaObject& screen_class);
// Takes a screen that Load_Screen made into the registry; Unload_Factory_Forms deletes it.
void Adopt_Made_Form(QWidget* form);

template <class Screen>
Screen* Find_Screen() {
    return qobject_cast<Screen*>(Find_Form_Of(Screen::staticMetaObject));
}

template <class Screen>
Screen& Load_Screen() {
    if (Screen* screen = Find_Screen<Screen>()) return *screen;
    auto* screen = new Screen();
    Adopt_Made_Form(screen);
    return *screen;
}

// The name of a screen class (its objectName once created): the class name without the
// namespace.
std::string Screen_Name(const QMetaObject& screen_class);
template <class Screen>
std::string Screen_Name() {
    return Screen_Name(Screen::staticMetaObject);
}

// Names of the loaded screens, in the order they registered.
std::vector<std::string> Loaded_Forms();

// Deletes every screen that Load_Screen made (tests use it to start from nothing).
void Unload_Factory_Forms();

}  // namespace korvamo
