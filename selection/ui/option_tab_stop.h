// The Tab stop of a group of options kept on the chosen option.
//
// Qt gives a group of options one Tab stop: each option that takes the focus takes the stop
// from the others, so the stop stays on the option that had the focus last. The keyboard
// enters a group at its chosen option only while that option holds the stop; when the
// choice moves without the focus (the screen selects "Global" or "Screen" again, a picture
// selects its option) or the focus rests on an option that is not chosen (the first focus
// of a screen), the stop would be left on another option and Tab would land there. This
// hands the stop to the chosen option whenever the focus leaves the group and whenever the
// choice changes while the focus is elsewhere; while the chosen option is disabled, the stop
// is on the first enabled one.
#pragma once

#include <QAbstractButton>
#include <QObject>
#include <vector>

namespace korvamo {

class Option_Tab_Stop : public QObject {
  public:
    // Lives as long as `owner`; the options are the group's, in its order.
    Option_Tab_Stop(QObject* owner, std::vector<QAbstractButton*> options);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The stop to the chosen option (or the first enabled one), taken from the others;
    // nothing while none is chosen.
    void Place();
    bool Focus_In_Group() const;

    std::vector<QAbstractButton*> options_;
};

}  // namespace korvamo
