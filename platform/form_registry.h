// The program's screens by name. A screen registers itself (under its objectName) when it is
// created and leaves when it is destroyed, so code that names a screen, such as the caption
// table or the error reporter's home screen, finds the loaded one. A screen that code may
// need before anybody created it has a factory; loading it by name then creates it, the way
// referring to a form loads it. Screens made by a factory live until program end.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace korvamo {

using FormFactory = std::function<QWidget*()>;

// Called by a screen's constructor after it set its objectName, and by its destructor.
// A second screen under the same name replaces the first in the lookup.
void Register_Form(QWidget* form);
void Unregister_Form(QWidget* form);

// Makes a screen loadable by name; a later factory for the name replaces the earlier one.
void Register_Form_Factory(const std::string& name, FormFactory make);

// The loaded screen of that name, or nullptr.
QWidget* Find_Form(const std::string& name);
// The loaded screen, else a new one from its factory, else nullptr (screen not built).
QWidget* Load_Form(const std::string& name);

template <class T>
T* Find_Form_As(const std::string& name) {
    return qobject_cast<T*>(Find_Form(name));
}
template <class T>
T* Load_Form_As(const std::string& name) {
    return qobject_cast<T*>(Load_Form(name));
}

// Names of the loaded screens, in the order they registered.
std::vector<std::string> Loaded_Forms();

// Deletes every screen that a factory made (tests use it to start from nothing).
void Unload_Factory_Forms();

}  // namespace korvamo
