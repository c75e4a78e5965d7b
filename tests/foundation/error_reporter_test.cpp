// The error box's text, its advice lines, the home screen at error 7, the pointer reset, and
// the trap that reports errors under a procedure's name.
#include "foundation/error_reporter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "foundation/ui_services.h"
#include "tests/support/scripted_ui.h"

namespace korvamo {
namespace {

using korvamo::testing::ScriptedUi;

// Only the head of the message, for comparing as a prefix. The number is written with a leading
// blank where a minus sign would stand, hence two blanks before 7 here and a single one in "Error
// -3".
const std::string kHead7 = "Error  7   (Out of memory)  has occurred in Initialize\r\r";

// One row per error number. The name becomes the suffix of the generated test, so it must be
// unique within the table and made of letters and digits only.
struct AdviceCase {
    const char* name;
    int32_t number;
    std::string message;  // whole box text when reported from "Proc"
};

class ReportErrorText : public ::testing::TestWithParam<AdviceCase> {};

// The ScriptedUi is never handed to Report_Error, so it has to exist before the call: the report
// finds it through the shared Ui() and leaves its box there. The count is asserted first, because
// indexing an empty box list would be undefined.
TEST_P(ReportErrorText, ShowsNumberDescriptionNameAndAdvice) {
    ScriptedUi ui;
    Report_Error(GetParam().number, "Proc");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt, GetParam().message);
    EXPECT_EQ(ui.boxes[0].style, vbOKOnly);
    EXPECT_EQ(ui.boxes[0].title, "KORVAMO for Windows");
}

// Errors 7 and 28 share the first and last advice lines and differ only in the middle one, which
// ends in "memory" or "stacks". That is why the middle line is written out in each row.
const std::string kMemoryAdvice1 =
    "You should try to save your model from the Home Screen's 'File' pulldown menu, \r";
const std::string kMemoryAdvice3 =
    "It may help to close other programs that are running at the same time.\rGood luck! ";

// Rows cover three outcomes: advice of its own, advice shared by two numbers (53 and 64), and
// none, where the text stops after the two carriage returns. Numbers without a description of
// their own, such as 1234 and -3, get the application-defined wording.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ReportErrorText,
    ::testing::Values(
        AdviceCase{"OutOfMemory", 7,
                   "Error  7   (Out of memory)  has occurred in Proc\r\r" + kMemoryAdvice1 +
                       "then Quit this program and restart it to clear the memory.\r" +
                       kMemoryAdvice3},
        AdviceCase{"OutOfStack", 28,
                   "Error  28   (Out of stack space)  has occurred in Proc\r\r" + kMemoryAdvice1 +
                       "then Quit this program and restart it to clear the stacks.\r" +
                       kMemoryAdvice3},
        AdviceCase{"FileNotFound", 53,
                   "Error  53   (File not found)  has occurred in Proc\r\r"
                   "There are no files with your chosen name in the selected directory"},
        AdviceCase{"BadFileName", 64,
                   "Error  64   (Bad file name)  has occurred in Proc\r\r"
                   "There are no files with your chosen name in the selected directory"},
        AdviceCase{"DeviceIO", 57,
                   "Error  57   (Device I/O error)  has occurred in Proc\r\r"
                   "Device I/O error- bad drive or disk - please try another"},
        AdviceCase{"DiskFull", 61,
                   "Error  61   (Disk full)  has occurred in Proc\r\r"
                   " The floppy disk in the drive is full - please substitute another"},
        AdviceCase{"DiskNotReady", 71,
                   "Error  71   (Disk not ready)  has occurred in Proc\r\r"
                   "Disk not ready - is the drive empty or its door open?"},
        AdviceCase{"OverflowHasNoAdvice", 6, "Error  6   (Overflow)  has occurred in Proc\r\r"},
        AdviceCase{"DivisionHasNoAdvice", 11,
                   "Error  11   (Division by zero)  has occurred in Proc\r\r"},
        AdviceCase{"UnknownNumber", 1234,
                   "Error  1234   (Application-defined or object-defined error)  has occurred "
                   "in Proc\r\r"},
        AdviceCase{"NegativeNumber", -3,
                   "Error -3   (Application-defined or object-defined error)  has occurred in "
                   "Proc\r\r"}),
    [](const auto& row) { return std::string(row.param.name); });

// Error 28 gives nearly the same advice as 7 and yet must not open the home screen, so the count
// has to stay at 1 after the two later reports.
TEST(ReportError, OnlyOutOfMemoryShowsTheHomeScreenModally) {
    ScriptedUi ui;
    Report_Error(kErrOutOfMemory, "Initialize");
    EXPECT_EQ(ui.boxes.at(0).prompt.substr(0, kHead7.size()), kHead7);
    EXPECT_EQ(ui.home_shown, 1);
    Report_Error(kErrOutOfStack, "Initialize");
    Report_Error(kErrDiskFull, "Initialize");
    EXPECT_EQ(ui.home_shown, 1);
    EXPECT_EQ(ui.home_shown_modeless, 0);
}

TEST(ReportError, PutsThePointerBackAfterEveryReport) {
    ScriptedUi ui;
    for (int32_t number : {6, 7, 53}) {
        // The hourglass is set again in each round; otherwise the default pointer left by the
        // previous report would let the check pass. Number 7 is among the three because it also
        // goes through the home screen.
        ui.SetMousePointer(kPointerHourglass);
        Report_Error(number, "Calc");
        EXPECT_EQ(ui.GetMousePointer(), kPointerDefault) << number;
    }
}

// The overload that takes an error prints the description it carries in place of the standard one,
// while the advice is still chosen by number: 61 brings the floppy disk line although the text
// says "No room left".
TEST(ReportError, UsesTheDescriptionTheErrorCarries) {
    ScriptedUi ui;
    Report_Error(RuntimeError(61, "No room left"), "frm_PrintSelect.SaveData");
    EXPECT_EQ(ui.boxes.at(0).prompt,
              "Error  61   (No room left)  has occurred in frm_PrintSelect.SaveData\r\r"
              " The floppy disk in the drive is full - please substitute another");
}

TEST(ReportError, TheSameErrorFromTwoProceduresDiffersOnlyInTheName) {
    ScriptedUi ui;
    Report_Error(kErrDivisionByZero, "SimQ");
    Report_Error(kErrDivisionByZero, "frm_Homescreen.Open");
    std::string a = ui.boxes.at(0).prompt, b = ui.boxes.at(1).prompt;
    const std::string tail = "has occurred in ";
    // Both prompts are cut just before "has occurred in ", so number and description must agree
    // and the difference found by the last check can only come later in the text.
    EXPECT_EQ(a.substr(0, a.find(tail)), b.substr(0, b.find(tail)));
    EXPECT_NE(a, b);
}

TEST(Trap, ReturnsTrueWhenTheBodyFinishes) {
    ScriptedUi ui;
    int ran = 0;
    // The counter shows that the body ran exactly once, so a true result cannot come from skipping
    // it.
    EXPECT_TRUE(Trap("Proc", [&] { ++ran; }));
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(ui.boxes.empty());
}

// Trap turns foreign exceptions into error numbers: bad_alloc becomes 7, with its advice and home
// screen, and another standard exception becomes 5 with its what() text as the description. In
// each case the result is false and the exception goes no further.
TEST(Trap, ReportsEachKindOfFailureUnderTheName) {
    ScriptedUi ui;
    EXPECT_FALSE(Trap("A", [] { Raise(kErrDivisionByZero); }));
    EXPECT_FALSE(Trap("B", [] { throw std::bad_alloc(); }));
    EXPECT_FALSE(Trap("C", [] { throw std::out_of_range("index 12"); }));
    ASSERT_EQ(ui.boxes.size(), 3u);
    EXPECT_EQ(ui.boxes[0].prompt, "Error  11   (Division by zero)  has occurred in A\r\r");
    const std::string head7 = "Error  7   (Out of memory)  has occurred in B\r\r";
    EXPECT_EQ(ui.boxes[1].prompt.substr(0, head7.size()), head7);
    EXPECT_EQ(ui.home_shown, 1);
    EXPECT_EQ(ui.boxes[2].prompt, "Error  5   (index 12)  has occurred in C\r\r");
}

TEST(Trap, CancelledDialogIsSilent) {
    ScriptedUi ui;
    ui.SetMousePointer(kPointerHourglass);
    // Nothing is scripted for the dialog, so it counts as cancelled and leaves the body early.
    // Trap then returns false without a box, so a caller cannot take false to mean that the user
    // has seen a message.
    EXPECT_FALSE(Trap("frm_HomeScreen.Open", [] { Ui().ShowOpen(FileDialogRequest{}); }));
    EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
}  // namespace korvamo
