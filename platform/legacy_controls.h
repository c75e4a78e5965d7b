// The legacy command button and text box, and the keyboard of the legacy platform, which
// every screen of the program gets from here rather than from Qt's own habits:
//
// - An access key (Alt and the underlined letter) moves the focus to its control first, so
//   the box being left runs its leave event, and then clicks it, exactly as a mouse click
//   does. When that leave keeps the focus (a refused value put back into its box), nothing
//   is clicked, for the key as for the mouse. Where two enabled controls share a letter the
//   key only moves the focus from one to the next.
// - A key pressed with Alt never types into a box or a list's edit field; an Alt letter that
//   no enabled control carries does nothing.
// - Tab enters a group of options at the chosen one; the arrow keys move the focus within
//   the group, round from its last option to its first, and click the option they reach.
// - Enter presses the button that has the focus, and only a button made the screen's default
//   answers Enter from elsewhere; Escape belongs to the screen (Legacy_Form).
//
// The keyboard is installed once for the whole program, with the first screen.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QString>

namespace korvamo {

// Installs the program-wide part of the keyboard (access keys, Alt, Enter, the arrow keys in
// option groups, a click whose press the leave of a box refused); Tab is the screens' own
// (Legacy_Form, with Tab_Target). Repeated calls do nothing.
void Install_Legacy_Keyboard();

// Tab and Backtab: the control that takes the focus from `from` in its window. A group of
// options is one stop, entered at its chosen option (at its first option that can take the
// focus while the chosen one cannot); the other controls are Qt's Tab stops, in the focus
// chain's order. nullptr when none can take it.
QWidget* Tab_Target(QWidget* window, QWidget* from, bool forward);

// Moves the focus from code. A text box that loses the focus this way has not been left by
// the user, so it raises no LostFocus.
void Move_Focus(QWidget* target);
// True while Move_Focus is moving the focus within the control's screen.
bool Moving_Focus(const QWidget* control);

// A command button: Enter or Space presses it while it has the focus (as any button of the
// program); it is never a default button unless the screen makes it one.
class Legacy_Button : public QPushButton {
    Q_OBJECT

  public:
    // setDefault(true) makes it the screen's default button, which answers Enter pressed
    // where no button has the focus and the control does nothing with it.
    Legacy_Button(const QString& caption, const QString& name, QWidget* parent = nullptr);
};

// A text box and its events:
//   GotFocus   the box takes the focus; its whole text is then selected (unless turned off).
//   LostFocus  the user leaves the box: by Tab, a click elsewhere in the screen or an access
//              key, or presses Enter in it (unless Enter is turned off as a leave). None of
//              these is a leave: another window or a message box taking over, a popup, the
//              program moving the focus (Move_Focus), a box that never had the focus, or a
//              box losing the focus while another box's leave is running.
//   Change     the text changed, typed or set by the program (Qt's textEdited is the typing
//              alone).
//   KeyPress   a key that carries a character was pressed in the box (Enter included, after
//              its leave); the key then goes on to the box.
// The typing limit counts typed and pasted characters only: a text the program writes is
// never cut, and typing never makes a text longer than the limit (one that is longer
// already can only be shortened).
class Legacy_TextBox : public QLineEdit {
    Q_OBJECT

  public:
    explicit Legacy_TextBox(const QString& name, QWidget* parent = nullptr);

    // 0: no limit.
    void Set_Typing_Limit(int characters);
    int Typing_Limit() const { return limit_; }
    // Enter as a leave (on from the start). Off, Enter passes on to the screen.
    void Set_Enter_Leaves(bool on) { enter_leaves_ = on; }
    // Selecting the whole text as the box takes the focus (on from the start).
    void Set_Select_On_Focus(bool on) { select_on_focus_ = on; }

    // The limit's rule, for the validator: what the user's edit of before into after leaves.
    // Returns false when nothing of it can be kept; after is cut to the limit otherwise.
    static bool Fit_To_Limit(const QString& before, QString& after, int& cursor, int limit);

  signals:
    void GotFocus();
    void LostFocus();
    void Change();
    void KeyPress(int key_ascii);

  protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    friend class Limit_Validator;
    void Leave();

    int limit_ = 0;
    bool enter_leaves_ = true;
    bool select_on_focus_ = true;
    // The box has the focus as far as its events go: FocusIn came and no FocusOut since.
    bool focused_ = false;
    // The user is editing: set around Qt's handling of the user's input events, so the
    // typing limit applies to those and never to a text the program sets.
    bool user_editing_ = false;
    // The text before the edit under way.
    QString last_text_;
};

}  // namespace korvamo
