// A base for the program's screens, giving them the behaviour the screens were designed
// for: a name (objectName) under which the screen registers while it exists, an activation
// event, and optionally no close box (then neither Escape nor the window manager's close
// hides it; only the screen's own buttons do).
//
// Activation follows the legacy rule: Form_Activate runs each time the screen is shown, and
// when it becomes the active window after another of the program's screens was (returning
// from a screen it opened); not when a message box or file dialog closes over it, and not
// when the user comes back from another program. Activate() raises it by hand under the same
// rule, for code that must not wait for the window system (Show_Modal's callers, tests).
//
// A screen of fixed size (its layout fixes the size) shows no maximise button.
//
// Keys (with the program-wide keyboard of platform/legacy_controls.h): Enter presses the
// button that has the focus; with none focused it goes to the screen's default button, if it
// has one. Escape clicks the screen's cancel button, if it has one and it is enabled, and
// does nothing otherwise, unless the screen gives Escape a meaning of its own. No key hides
// a screen without its own handler running.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>

namespace korvamo {

class Legacy_Form : public QDialog {
    Q_OBJECT

  public:
    explicit Legacy_Form(const QString& name, QWidget* parent = nullptr);
    ~Legacy_Form() override;

    // Runs Form_Activate unless this screen is already the active one of the program.
    void Activate();

    // A screen's exec() is its modal showing (Show_Modal), never a loop of its own.
    int exec() override;

    // Unloads the screen: hidden, removed from the registry and deleted once control is back
    // in the event loop. The next Load_Screen of its class makes a fresh one.
    void Unload();

  protected:
    virtual void Form_Activate() {}
    // The button Escape clicks.
    void Set_Cancel_Button(QAbstractButton* button) { cancel_button_ = button; }
    // Escape pressed in the screen: by default the cancel button's click.
    virtual void Escape_Pressed();
    // Without a close box: Escape and closing from outside are ignored. Also removes the
    // window manager's close, minimise and maximise buttons.
    void Set_No_Control_Box();

    void setVisible(bool visible) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Backtab, with a group of options as one stop entered at its chosen option.
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    void Fire_Activate();
    bool closable_ = true;
    QPointer<QAbstractButton> cancel_button_;
};

}  // namespace korvamo
