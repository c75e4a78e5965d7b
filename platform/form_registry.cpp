// The screen registry: the loaded screens in registration order and the ones Load_Screen made.
#include "platform/form_registry.h"

#include <QPointer>
#include <algorithm>

namespace korvamo {

namespace {

struct Registry {
    // Registration order. Guarded: a screen that is not a Legacy_Form does not unregister
    // when it is destroyed, and must then drop out of the lookup instead of dangling.
    std::vector<QPointer<QWidget>> loaded;
    std::vector<QPointer<QWidget>> made;  // screens Load_Screen made
};

Registry& Reg() {
    static Registry registry;
    return registry;
}

}  // namespace

void Register_Form(QWidget* form) {
    if (!form) return;
    Unregister_Form(form);
    Reg().loaded.emplace_back(form);
}

void Unregister_Form(QWidget* form) {
    auto& loaded = Reg().loaded;
    // Also forgets screens destroyed meanwhile.
    loaded.erase(std::remove_if(loaded.begin(), loaded.end(),
                                [form](const QPointer<QWidget>& entry) {
                                    return entry.isNull() || entry.data() == form;
                                }),
                 loaded.end());
}

QWidget* Find_Form_Of(const QMetaObject& screen_class) {
    auto& loaded = Reg().loaded;
    // The latest registration wins.
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
        if (*it && (*it)->metaObject()->inherits(&screen_class)) return it->data();
    }
    return nullptr;
}

void Adopt_Made_Form(QWidget* form) {
    if (!form) return;
    const QString name = QString::fromStdString(Screen_Name(*form->metaObject()));
    if (form->objectName().isEmpty()) form->setObjectName(name);
    // Scripts, captions and tests find a screen by its objectName: it must be its class name.
    Q_ASSERT_X(form->objectName() == name, "Load_Screen", "objectName differs from class name");
    Register_Form(form);
    Reg().made.emplace_back(form);
}

std::string Screen_Name(const QMetaObject& screen_class) {
    const std::string name = screen_class.className();
    const size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::vector<std::string> Loaded_Forms() {
    std::vector<std::string> names;
    for (const auto& form : Reg().loaded) {
        if (form) names.push_back(form->objectName().toStdString());
    }
    return names;
}

void Unload_Factory_Forms() {
    auto made = std::move(Reg().made);
    Reg().made.clear();
    for (auto& form : made) {
        if (form) {
            Unregister_Form(form.data());
            delete form.data();
        }
    }
}

}  // namespace korvamo
