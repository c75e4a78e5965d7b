// The Tab stop of a group of options kept on the chosen option.
#include "selection/ui/option_tab_stop.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>
#include <utility>

namespace korvamo {

Option_Tab_Stop::Option_Tab_Stop(QObject* owner, std::vector<QAbstractButton*> options)
    : QObject(owner), options_(std::move(options)) {
    for (QAbstractButton* option : options_) {
        option->installEventFilter(this);
        connect(option, &QAbstractButton::toggled, this, [this](bool on) {
            if (on && !Focus_In_Group()) Place();
        });
    }
    Place();
}

bool Option_Tab_Stop::eventFilter(QObject* /*watched*/, QEvent* event) {
    // A focus leaving an option: before it arrives where it goes, so an option it goes to
    // takes the stop itself. An option enabled or disabled: the stop may move.
    if (event->type() == QEvent::FocusOut ||
        (event->type() == QEvent::EnabledChange && !Focus_In_Group()))
        Place();
    return false;
}

bool Option_Tab_Stop::Focus_In_Group() const {
    const QWidget* focus = QApplication::focusWidget();
    return std::find(options_.begin(), options_.end(), focus) != options_.end();
}

void Option_Tab_Stop::Place() {
    auto stop = std::find_if(options_.begin(), options_.end(),
                             [](const QAbstractButton* o) { return o->isChecked(); });
    if (stop == options_.end()) return;
    // A chosen option that is disabled ("Local" while no variable offers it) cannot take
    // the focus: the group is then entered at its first enabled option.
    if (!(*stop)->isEnabled())
        stop = std::find_if(options_.begin(), options_.end(),
                            [](const QAbstractButton* o) { return o->isEnabled(); });
    for (QAbstractButton* option : options_) {
        const Qt::FocusPolicy policy = option->focusPolicy();
        const bool on = stop != options_.end() && option == *stop;
        option->setFocusPolicy(
            static_cast<Qt::FocusPolicy>(on ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
    }
}

}  // namespace korvamo
