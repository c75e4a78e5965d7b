// The screen registry: loaded screens by objectName and the factories that load them.
#include "platform/form_registry.h"

#include <QPointer>
#include <algorithm>
#include <map>

namespace korvamo {

namespace {

struct Registry {
    // Registration order. Guarded: a screen that is not a Legacy_Form does not unregister
    // when it is destroyed, and must then drop out of the lookup instead of dangling.
    std::vector<QPointer<QWidget>> loaded;
    std::map<std::string, FormFactory> factories;
    std::vector<QPointer<QWidget>> made;  // screens the factories made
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

void Register_Form_Factory(const std::string& name, FormFactory make) {
    Reg().factories[name] = std::move(make);
}

QWidget* Find_Form(const std::string& name) {
    const QString wanted = QString::fromStdString(name);
    auto& loaded = Reg().loaded;
    // The latest registration of a name wins.
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
        if (*it && (*it)->objectName() == wanted) return it->data();
    }
    return nullptr;
}

QWidget* Load_Form(const std::string& name) {
    if (QWidget* form = Find_Form(name)) return form;
    auto it = Reg().factories.find(name);
    if (it == Reg().factories.end() || !it->second) return nullptr;
    QWidget* form = it->second();
    if (!form) return nullptr;
    if (form->objectName().isEmpty()) form->setObjectName(QString::fromStdString(name));
    Register_Form(form);
    Reg().made.emplace_back(form);
    return form;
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
