// The safety net under the event handlers: what escapes a handler is reported under the
// screen's operation name and the program goes on.
#include "platform/safe_connect.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSpinBox>
#include <stdexcept>

#include "foundation/runtime_error.h"
#include "tests/support/scripted_ui.h"

namespace korvamo {
namespace {

// A receiver whose handlers run a replaceable body, so each case can choose what is thrown. The
// default body does nothing.
class Probe : public QObject {
  public:
    std::function<void()> body = [] {};
    int calls = 0;
    // Starts at a value the test never sends, so a handler that was not called is noticed.
    int last_value = -1;
    void Click() {
        // Counted before the body runs, so a call that throws still counts.
        ++calls;
        body();
    }
    void Changed(int value) {
        last_value = value;
        body();
    }
};

struct NetCase {
    const char* name;
    std::function<void()> body;
    const char* expected;  // start of the box text; "" when nothing may be shown
};

class HandlerNet : public ::testing::TestWithParam<NetCase> {};

TEST_P(HandlerNet, ReportsUnderTheOperationNameAndCarriesOn) {
    testing::ScriptedUi ui;
    // Set in advance to show that reporting an error also puts the pointer back to normal.
    ui.SetMousePointer(kPointerHourglass);
    QPushButton button;
    Probe probe;
    probe.body = GetParam().body;
    Connect_Handler(&button, &QPushButton::clicked, &probe, &Probe::Click, "frm_Test.Calculate");
    button.click();
    button.click();  // the program is still alive and the handler runs again
    EXPECT_EQ(probe.calls, 2);
    const std::string expected = GetParam().expected;
    if (expected.empty()) {
        EXPECT_TRUE(ui.boxes.empty());
    } else {
        // Each of the two clicks reports separately. ASSERT stops the test here if a box is
        // missing, before boxes[0] is read.
        ASSERT_EQ(ui.boxes.size(), 2u);
        EXPECT_NE(ui.boxes[0].prompt.find(expected), std::string::npos) << ui.boxes[0].prompt;
        EXPECT_NE(ui.boxes[0].prompt.find("has occurred in frm_Test.Calculate"), std::string::npos);
        EXPECT_EQ(ui.GetMousePointer(), kPointerDefault);
    }
}

// Raised errors keep their number, bad_alloc becomes error 7, and other standard exceptions become
// error 5 with their own text. A thrown 42 carries no text, so only the start of its message is
// checked. A cancelled dialog shows nothing.
INSTANTIATE_TEST_SUITE_P(
    Escapes, HandlerNet,
    ::testing::Values(NetCase{"Nothing", [] {}, ""},
                      NetCase{"RuntimeError", [] { Raise(kErrDivisionByZero); },
                              "Error  11   (Division by zero)"},
                      NetCase{"CancelledDialogIsSilent", [] { Raise(kErrCancel); }, ""},
                      NetCase{"OutOfMemory", [] { throw std::bad_alloc(); },
                              "Error  7   (Out of memory)"},
                      NetCase{"OtherStdException", [] { throw std::out_of_range("index 9"); },
                              "Error  5   (index 9)"},
                      NetCase{"UnknownException", [] { throw 42; }, "Error  5   ("}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(HandlerNetArguments, HandlerReceivesTheSignalArguments) {
    QSpinBox box;
    Probe probe;
    Connect_Handler(&box, &QSpinBox::valueChanged, &probe, &Probe::Changed, "frm_Test.Change");
    // A new spin box stands at 0 and accepts up to 99, so setting 7 is a real change and sends the
    // signal.
    box.setValue(7);
    EXPECT_EQ(probe.last_value, 7);
    EXPECT_TRUE(Run_Handler("x", [] {}));
    // False means that the body did not finish, even for a cancellation that is not shown to the
    // user.
    EXPECT_FALSE(Run_Handler("x", [] { Raise(kErrCancel); }));
}

}  // namespace
}  // namespace korvamo
