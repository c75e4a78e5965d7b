// The legacy command button and text box, and the program-wide keyboard.
#include "platform/legacy_controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QTimer>
#include <QValidator>
#include <QVariant>

namespace korvamo {

namespace {

constexpr const char* kMovingFocus = "korvamo_moving_focus";

// A leave is running: the focus moves its procedure makes leave no other box.
int g_leaving = 0;

bool Is_Plain_Enter(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool Carries_Character(const QKeyEvent* key) {
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

// The options of the group an option belongs to: its button group, or else the options
// beside it in the same frame that exclude each other.
QList<QAbstractButton*> Group_Of(QRadioButton* option) {
    if (QButtonGroup* group = option->group()) return group->buttons();
    QList<QAbstractButton*> members;
    if (!option->autoExclusive() || !option->parentWidget()) return members;
    for (QRadioButton* other :
         option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (other->autoExclusive() && !other->group()) members.push_back(other);
    return members;
}

bool Can_Take_Focus(const QWidget* widget, const QWidget* window) {
    return widget->isEnabled() && widget->isVisibleTo(window) && !widget->focusProxy() &&
           widget->focusPolicy() != Qt::NoFocus;
}

// The option of the group that Tab stops on.
QWidget* Group_Stop(QRadioButton* option) {
    const QList<QAbstractButton*> members = Group_Of(option);
    if (members.isEmpty()) return option;
    QWidget* window = option->window();
    for (QAbstractButton* member : members)
        if (member->isChecked() && Can_Take_Focus(member, window)) return member;
    // No chosen option can take the focus: the first one of the group that can.
    for (QAbstractButton* member : members)
        if (Can_Take_Focus(member, window)) return member;
    return nullptr;
}

}  // namespace

QWidget* Tab_Target(QWidget* window, QWidget* from, bool forward) {
    QList<QAbstractButton*> from_group;
    if (auto* option = qobject_cast<QRadioButton*>(from)) from_group = Group_Of(option);
    QWidget* w = from;
    // Each widget is met once before the chain comes round to where it started.
    for (int guard = 0; guard < 100000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from) return nullptr;
        if (w == window || !window->isAncestorOf(w) || !Can_Take_Focus(w, window)) continue;
        if (auto* option = qobject_cast<QRadioButton*>(w)) {
            if (from_group.contains(option)) continue;
            // Qt keeps the Tab flag on the option that had the focus last; the group's
            // stop is its chosen option, whichever that is now.
            if (QWidget* stop = Group_Stop(option)) return stop;
            continue;
        }
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) return w;
    }
    return nullptr;
}

namespace {

// An arrow key on an option of a group: the focus moves to the next option of the group
// (round from the last to the first), which is then clicked, so a focus move the click's
// handler makes stands (Qt clicks first and gives the focus after).
bool Move_In_Group(QRadioButton* option, const QKeyEvent* key) {
    int step = 0;
    switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_Right:
            step = 1;
            break;
        case Qt::Key_Up:
        case Qt::Key_Left:
            step = -1;
            break;
        default:
            return false;
    }
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    const QList<QAbstractButton*> members = Group_Of(option);
    const auto n = members.size();
    const auto at = members.indexOf(option);
    if (n < 2 || at < 0) return false;
    for (qsizetype k = 1; k < n; ++k) {
        QAbstractButton* next = members[((at + step * k) % n + n) % n];
        if (!Can_Take_Focus(next, option->window())) continue;
        QPointer<QAbstractButton> guard = next;
        next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        if (guard && guard->isEnabled()) guard->click();
        return true;
    }
    return true;
}

// A letter that several enabled controls of the screen carry: the focus moves to the next
// of them after the control that has it, in Tab order (round to the first), and nothing is
// clicked. Qt would go round them by a count of its own, whatever the user did between.
void Next_Sharing_The_Letter(QAbstractButton* reached, const QKeySequence& key) {
    QWidget* window = reached->window();
    QWidget* from = window->focusWidget() ? window->focusWidget() : window;
    QWidget* w = from;
    for (int guard = 0; guard < 100000; ++guard) {
        w = w->nextInFocusChain();
        if (!w) return;
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (button && button != from && button->shortcut() == key && window->isAncestorOf(button) &&
            button->isEnabled() && button->isVisibleTo(window) &&
            button->focusPolicy() != Qt::NoFocus) {
            button->setFocus(Qt::ShortcutFocusReason);
            return;
        }
        if (w == from) return;
    }
}

// An access key: the focus moves to the control, which is then clicked, unless the leave
// of the box the focus came from kept it (it refused its value and took the focus back).
void Press_Access_Key(QAbstractButton* button) {
    QPointer<QAbstractButton> guard = button;
    if (button->focusPolicy() != Qt::NoFocus) {
        button->setFocus(Qt::ShortcutFocusReason);
        if (!guard || guard->window()->focusWidget() != guard) return;
    }
    if (guard->isEnabled() && guard->isVisible()) guard->click();
}

class Legacy_Keyboard : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress: {
                // Reached only by a key that no access key took. With Alt held it types
                // nothing, into no control (AltGr comes as Ctrl+Alt where it is Alt at all).
                const auto* key = static_cast<QKeyEvent*>(event);
                const auto mods = key->modifiers();
                if (mods.testFlag(Qt::AltModifier) && !mods.testFlag(Qt::ControlModifier) &&
                    Carries_Character(key))
                    return true;
                // Enter presses the button it was pressed on (a key reaches a button only as
                // the focus widget: a button has no focus widget under it to pass keys up),
                // and goes no further, to the screen's default button. A key that comes up to
                // the screen from another control presses nothing but the default button,
                // even when that control moved the focus to a button as it handled it.
                auto* button = qobject_cast<QPushButton*>(watched);
                if (button && Is_Plain_Enter(key)) {
                    if (button->isEnabled()) button->click();
                    return true;
                }
                if (auto* option = qobject_cast<QRadioButton*>(watched))
                    return Move_In_Group(option, key);
                return false;
            }
            case QEvent::Shortcut: {
                auto* button = qobject_cast<QAbstractButton*>(watched);
                if (!button) return false;
                const auto* shortcut = static_cast<QShortcutEvent*>(event);
                if (shortcut->isAmbiguous())
                    Next_Sharing_The_Letter(button, shortcut->key());
                else
                    Press_Access_Key(button);
                return true;
            }
            case QEvent::MouseButtonPress: {
                // The user's press gave the button the focus first; a box whose leave took
                // it back has refused its value, and the button is not pressed. (A press the
                // program sends itself gives no focus.)
                auto* button = qobject_cast<QAbstractButton*>(watched);
                const auto* mouse = static_cast<QMouseEvent*>(event);
                return button && event->spontaneous() && mouse->button() == Qt::LeftButton &&
                       button->isEnabled() && (button->focusPolicy() & Qt::ClickFocus) &&
                       button->window()->focusWidget() != button;
            }
            default:
                return false;
        }
    }
};

}  // namespace

void Install_Legacy_Keyboard() {
    static QPointer<Legacy_Keyboard> keyboard;
    if (keyboard || !qApp) return;
    keyboard = new Legacy_Keyboard;
    keyboard->setParent(qApp);
    qApp->installEventFilter(keyboard);
}

void Move_Focus(QWidget* target) {
    QWidget* window = target->window();
    const bool before = window->property(kMovingFocus).toBool();
    window->setProperty(kMovingFocus, true);
    target->setFocus();
    window->setProperty(kMovingFocus, before);
}

bool Moving_Focus(const QWidget* control) {
    return control->window()->property(kMovingFocus).toBool();
}

// ---- the button ----

Legacy_Button::Legacy_Button(const QString& caption, const QString& name, QWidget* parent)
    : QPushButton(caption, parent) {
    setObjectName(name);
    // A dialog makes its first auto-default button the default one; none of these is.
    setAutoDefault(false);
    setDefault(false);
}

// ---- the text box ----

class Limit_Validator : public QValidator {
  public:
    explicit Limit_Validator(Legacy_TextBox* box) : QValidator(box), box_(box) {}
    State validate(QString& input, int& pos) const override {
        if (!box_->user_editing_ || box_->limit_ <= 0) return Acceptable;
        return Legacy_TextBox::Fit_To_Limit(box_->last_text_, input, pos, box_->limit_) ? Acceptable
                                                                                        : Invalid;
    }

  private:
    Legacy_TextBox* box_;
};

Legacy_TextBox::Legacy_TextBox(const QString& name, QWidget* parent) : QLineEdit(parent) {
    setObjectName(name);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        last_text_ = text;
        emit Change();
    });
}

void Legacy_TextBox::Set_Typing_Limit(int characters) {
    limit_ = characters > 0 ? characters : 0;
    if (limit_ > 0 && !validator()) setValidator(new Limit_Validator(this));
}

bool Legacy_TextBox::Fit_To_Limit(const QString& before, QString& after, int& cursor, int limit) {
    if (limit <= 0 || after.size() <= limit) return true;
    // The edit replaced the middle of the text: what lies before and after it is the same.
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const qsizetype inserted = after.size() - head - tail;
    // Nothing added: a text longer than the limit can still be shortened.
    if (inserted <= 0) return true;
    const qsizetype room = limit - (head + tail);
    if (room <= 0) return false;
    after = after.left(head) + after.mid(head, room) + after.right(tail);
    cursor = static_cast<int>(head + room);
    return true;
}

bool Legacy_TextBox::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::InputMethod:
        case QEvent::MouseButtonRelease:  // the selection pasted by the middle button
        case QEvent::Drop: {
            QPointer<Legacy_TextBox> self = this;
            user_editing_ = true;
            const bool done = QLineEdit::event(event);
            if (self) user_editing_ = false;
            return done;
        }
        default:
            return QLineEdit::event(event);
    }
}

void Legacy_TextBox::contextMenuEvent(QContextMenuEvent* event) {
    // The menu's Paste, Delete and the like are the user's edits.
    QPointer<Legacy_TextBox> self = this;
    user_editing_ = true;
    QLineEdit::contextMenuEvent(event);
    if (self) user_editing_ = false;
}

void Legacy_TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    focused_ = true;
    // After the click that gave the focus has placed the cursor.
    if (select_on_focus_) QTimer::singleShot(0, this, &QLineEdit::selectAll);
    const auto reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) emit GotFocus();
}

void Legacy_TextBox::focusOutEvent(QFocusEvent* event) {
    const bool had_focus = focused_;
    focused_ = false;
    QLineEdit::focusOutEvent(event);
    const auto reason = event->reason();
    if (!had_focus || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
        Moving_Focus(this))
        return;
    Leave();
}

void Legacy_TextBox::Leave() {
    if (g_leaving > 0) return;
    ++g_leaving;
    struct Done {
        ~Done() { --g_leaving; }
    } done;
    emit LostFocus();
}

void Legacy_TextBox::keyPressEvent(QKeyEvent* event) {
    QPointer<Legacy_TextBox> self = this;
    const bool enter = Is_Plain_Enter(event);
    if (enter && enter_leaves_) Leave();
    if (!self) return;
    if (!event->text().isEmpty()) emit KeyPress(event->text().at(0).unicode());
    if (!self) return;
    if (enter) {
        // Counted as a leave, Enter ends here; otherwise it goes on to the screen.
        if (enter_leaves_)
            event->accept();
        else
            event->ignore();
        return;
    }
    // Undo and redo give back texts the box held, whatever their length.
    user_editing_ = !event->matches(QKeySequence::Undo) && !event->matches(QKeySequence::Redo);
    QLineEdit::keyPressEvent(event);
    if (self) user_editing_ = false;
}

}  // namespace korvamo
