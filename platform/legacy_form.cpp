// The screen base: registration by name, the legacy activation event, no close box.
#include "platform/legacy_form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QShowEvent>

#include "platform/form_registry.h"
#include "platform/forms.h"
#include "platform/legacy_controls.h"

namespace korvamo {

Legacy_Form::Legacy_Form(const QString& name, QWidget* parent) : QDialog(parent) {
    setObjectName(name);
    Register_Form(this);
    Install_Legacy_Keyboard();
}

Legacy_Form::~Legacy_Form() {
    Unregister_Form(this);
    if (Active_Screen() == this) Set_Active_Screen(nullptr);
}

void Legacy_Form::Fire_Activate() {
    Set_Active_Screen(this);
    Form_Activate();
}

void Legacy_Form::Activate() {
    if (Active_Screen() != this) Fire_Activate();
}

int Legacy_Form::exec() {
    return Show_Modal(this);
}

void Legacy_Form::Unload() {
    hide();
    Unregister_Form(this);
    if (Active_Screen() == this) Set_Active_Screen(nullptr);
    deleteLater();
}

void Legacy_Form::Set_No_Control_Box() {
    closable_ = false;
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                   ~(Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint |
                     Qt::WindowContextHelpButtonHint));
}

void Legacy_Form::setVisible(bool visible) {
    // Decided as the screen is first shown, when its layout is complete. The hints are
    // spelled out: left to the window system, a dialog may still get a maximise button.
    const bool fixed = (layout() && layout()->sizeConstraint() == QLayout::SetFixedSize) ||
                       (minimumSize() == maximumSize());
    if (visible && !isVisible() && fixed) {
        Qt::WindowFlags flags = windowFlags();
        if (!flags.testFlag(Qt::CustomizeWindowHint) && !flags.testFlag(Qt::FramelessWindowHint)) {
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
            if (closable_) flags |= Qt::WindowCloseButtonHint;
        }
        flags &= ~(Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint);
        if (flags != windowFlags()) setWindowFlags(flags);
    }
    // Shown for the first time with no control chosen for the focus: the first Tab stop
    // takes it, so a group of options is entered at its chosen option as Tab enters it.
    if (visible && !isVisible() && !focusWidget())
        if (QWidget* first = Tab_Target(this, this, true)) first->setFocus();
    QDialog::setVisible(visible);
}

void Legacy_Form::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Showing by the program always activates; a spontaneous show (restored by the window
    // system) follows the activation rule.
    if (event->spontaneous())
        Activate();
    else
        Fire_Activate();
}

void Legacy_Form::keyPressEvent(QKeyEvent* event) {
    // Escape is the screen's own, never Qt's hiding of a dialog. Enter reaches here from a
    // control that has no use for it and goes to the default button, if there is one (a
    // focused button takes Enter itself).
    if (event->key() == Qt::Key_Escape &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        Escape_Pressed();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool Legacy_Form::focusNextPrevChild(bool next) {
    QWidget* from = focusWidget();
    QWidget* target = from ? Tab_Target(this, from, next) : nullptr;
    if (!target) return QDialog::focusNextPrevChild(next);
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Legacy_Form::Escape_Pressed() {
    if (cancel_button_ && cancel_button_->isEnabled() && cancel_button_->isVisible())
        cancel_button_->click();
}

void Legacy_Form::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) Activate();
}

void Legacy_Form::closeEvent(QCloseEvent* event) {
    if (!closable_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void Legacy_Form::reject() {
    if (closable_) QDialog::reject();
}

}  // namespace korvamo
