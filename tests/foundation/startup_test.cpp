// Initialize: the start values, the order of the installed higher-layer steps, the step
// count from the range the example leaves, and a failing step.
#include "foundation/startup.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "foundation/records.h"
#include "foundation/runtime_error.h"
#include "foundation/units.h"
#include "tests/support/scripted_ui.h"

namespace korvamo {
namespace {

using korvamo::testing::ScriptedUi;

// The higher layers' steps, recording their calls; the example's step does what a test
// sets.
class RecordingSteps : public StartupHooks {
  public:
    void Set_VariableNames() override { calls.push_back("Set_VariableNames"); }
    void Init_Presets2() override { calls.push_back("Init_Presets2"); }
    void Init_Presets4() override { calls.push_back("Init_Presets4"); }
    // The name is recorded before the example runs, so a step that raises an error still appears
    // in the list of calls.
    void Example_Grashof() override {
        calls.push_back("Example_Grashof");
        // Tests that set no example leave the function empty, and calling an empty std::function
        // would throw std::bad_function_call.
        if (example) example();
    }
    void Init_Cognates() override { calls.push_back("Init_Cognates"); }
    // This call is kept out of the list of calls, so the order checks say nothing about when it
    // happens; only its value is kept.
    void Set_Omega2Current(Single omega) override { omega_current = omega; }

    std::function<void()> example;
    std::vector<std::string> calls;
    Single omega_current = 0;
};

class Startup : public ::testing::Test {
  protected:
    // The seam below holds the address of this object. Members are destroyed in reverse order, so
    // steps_ has to be declared first to outlive the installation.
    RecordingSteps steps_;
    Seam<StartupHooks>::Scoped installed_{&steps_};
    ScriptedUi ui_;
};

TEST_F(Startup, GivesEveryStartValue) {
    // Leftovers of an earlier model must not survive.
    FileInfo.UserName = "someone";
    FileInfo.LastFilePath = "C:\\old.kvx";
    FileInfo.ModelBaseName = "old";
    FileInfo.DesignNo = 7;
    StatusFlags.DataValid = kTrue;
    // The records are globals shared by all tests in the program, so each value set here differs
    // from the start value expected below. Otherwise a skipped assignment could go unnoticed.
    RunSettings.CalcMode = 1;
    LinkageModel.Circuit = 2;
    LinkageModel.CircuitSign = 1;
    LinkageModel.CircuitText = "Crossed";

    Initialize();

    // Initialize reports errors in a box instead of throwing, so an empty list is the sign that it
    // ran to its end.
    EXPECT_TRUE(ui_.boxes.empty());
    EXPECT_EQ(StatusFlags.FirstStart, kTrue);
    EXPECT_EQ(StatusFlags.ReloadLists, kTrue);
    EXPECT_EQ(StatusFlags.DataValid, kFalse);
    EXPECT_EQ(FileInfo.BuildBits, 32);
    EXPECT_EQ(FileInfo.ProductTitleMaster, "KORVAMO for Windows");
    EXPECT_EQ(FileInfo.ProductTitle, "KORVAMO for Windows");
    EXPECT_EQ(FileInfo.ReleaseText, "6.0");
    EXPECT_EQ(FileInfo.RevisionDate, "11/30/99");
    EXPECT_EQ(FileInfo.RevisionText, "1.8");
    EXPECT_EQ(FileInfo.UserName, "");
    EXPECT_EQ(FileInfo.LastFilePath, "");
    EXPECT_EQ(FileInfo.ModelBaseName, "Model_1");
    EXPECT_EQ(FileInfo.DesignNo, 1);
    EXPECT_EQ(RunSettings.Omega2, 10);
    EXPECT_EQ(RunSettings.Alpha2, -5);
    EXPECT_EQ(LinkageModel.CircuitSign, -1);
    EXPECT_EQ(LinkageModel.CircuitText, "Open");
    EXPECT_EQ(LinkageModel.Circuit, 1);
    EXPECT_EQ(RunSettings.RangeStartText, "0");
    EXPECT_EQ(RunSettings.RangeEndText, "360");
    EXPECT_EQ(RunSettings.RangeDeltaText, "5");
    EXPECT_EQ(RunSettings.StartTheta, 0);
    // The expected value is multiplied in double and then narrowed to Single, which allows an
    // exact comparison. Without the cast, the Single would be compared with a double holding more
    // digits.
    EXPECT_EQ(RunSettings.EndTheta, static_cast<Single>(360 * 0.017453292522222223));
    EXPECT_EQ(RunSettings.DeltaTheta, static_cast<Single>(5 * 0.017453292522222223));
    EXPECT_EQ(RunSettings.StartTime, 0);
    EXPECT_EQ(RunSettings.FinishTime, 5);
    EXPECT_EQ(RunSettings.DeltaTime, 0.05f);
    EXPECT_EQ(RunSettings.CalcMode, 3);
    // The whole turn of 360 degrees in steps of 5 gives 360 / 5 = 72.
    EXPECT_EQ(RunSettings.StepCount, 72);
    EXPECT_EQ(RunSettings.AngleRef, "abs");
    EXPECT_EQ(AnimationState.AnimSkip, 1);
    EXPECT_EQ(PrintSettings.PrintStep, 10);
    EXPECT_EQ(UnitSettings.UnitCount, 18);
    // Date and time come from the clock, so only their form can be checked: month, day and
    // four-digit year here, a 24-hour time below.
    EXPECT_TRUE(
        std::regex_match(FileInfo.StartupDate, std::regex(R"((0[1-9]|1[0-2])-[0-3]\d-\d{4})")))
        << FileInfo.StartupDate;
    EXPECT_TRUE(
        std::regex_match(FileInfo.StartupTime, std::regex(R"(([01]\d|2[0-3]):[0-5]\d:[0-5]\d)")))
        << FileInfo.StartupTime;
}

void ExampleLeavingTenDegrees() {
    // The text and the radians are separate fields and have to change together. The step count is
    // taken from the radians, so changing the text alone would leave it at 72.
    RunSettings.RangeDeltaText = "10";
    RunSettings.DeltaTheta = static_cast<Single>(10 * 0.017453292522222223);
    FileInfo.ModelBaseName = "Grashof";
    FileInfo.FigureCaption = "Example";
}

TEST_F(Startup, RunsTheInstalledStepsInOrderAndCountsTheirRange) {
    steps_.example = ExampleLeavingTenDegrees;

    Initialize();

    EXPECT_EQ(steps_.calls,
              (std::vector<std::string>{"Set_VariableNames", "Init_Presets2", "Init_Presets4",
                                        "Example_Grashof", "Init_Cognates"}));
    // The value handed to the hook is the start value of Omega2, not the hook's own initial 0.
    EXPECT_EQ(steps_.omega_current, 10);
    EXPECT_EQ(RunSettings.RangeDeltaText, "10");
    // The range still ends at 360 degrees and the example's step is 10, so 360 / 10 = 36. This
    // shows that the count is made after the example has run.
    EXPECT_EQ(RunSettings.StepCount, 36);
    EXPECT_EQ(FileInfo.ModelBaseName, "Model_1");  // a later step overwrites the example's
    // The caption stays because nothing after the example's step writes it, unlike the model name.
    EXPECT_EQ(FileInfo.FigureCaption, "Example");
}

TEST_F(Startup, AFailingStepIsReportedAndTheHomeScreenShown) {
    // The error is raised inside the fourth step, so Init_Cognates is missing from the calls
    // checked below.
    steps_.example = [] { Raise(kErrOutOfMemory); };
    FileInfo.ModelBaseName = "before";

    Initialize();

    ASSERT_EQ(ui_.boxes.size(), 1u);
    const std::string head = "Error  7   (Out of memory)  has occurred in Initialize\r\r";
    // Only the beginning is compared, so the text may go on after the two line ends.
    EXPECT_EQ(ui_.boxes[0].prompt.substr(0, head.size()), head);
    EXPECT_EQ(ui_.home_shown, 1);  // the reporter's own, for error 7
    // This is a separate count from the one above. Initialize shows the home screen modeless after
    // a failure of either kind tested here, while error 11 leaves the other count at 0.
    EXPECT_EQ(ui_.home_shown_modeless, 1);
    EXPECT_EQ(steps_.calls, (std::vector<std::string>{"Set_VariableNames", "Init_Presets2",
                                                      "Init_Presets4", "Example_Grashof"}));
    EXPECT_EQ(FileInfo.ModelBaseName, "before");  // steps after the failure are skipped
}

TEST_F(Startup, ZeroStepLeftByTheExampleIsADivisionByZero) {
    // The example's step overwrites the 5 degrees set earlier, and the later division of the range
    // by this step fails. The run is reported as an error and gets no infinite count.
    steps_.example = [] { RunSettings.DeltaTheta = 0; };
    Initialize();
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.boxes[0].prompt,
              "Error  11   (Division by zero)  has occurred in Initialize\r\r");
    EXPECT_EQ(ui_.home_shown, 0);
    EXPECT_EQ(ui_.home_shown_modeless, 1);
}

TEST_F(Startup, FileNewKeepsTheUnitSystemAndRenewsTheStartTime) {
    Initialize();
    UnitSettings.UnitSystem = 3;
    // The count passed is 18 + 1 = 19, so the blank entry after the last label is written too. The
    // sum is an int and needs the cast back to int16_t.
    Set_Units(3, UnitSettings.UnitLabels, static_cast<int16_t>(UnitSettings.UnitCount + 1));
    FileInfo.StartupDate = "01-01-1900";
    // No clock shows 99 seconds, so the check for a new time cannot fail by chance, even when both
    // calls fall within the same second.
    FileInfo.StartupTime = "00:00:99";
    FileInfo.DesignNo = 4;

    Initialize();

    EXPECT_EQ(UnitSettings.UnitSystem, 3);
    // The labels are checked besides the code, since a kept code with labels of another system
    // would show wrong units.
    EXPECT_EQ(UnitSettings.UnitLabels[6], "m");
    EXPECT_EQ(UnitSettings.UnitLabels[9], "N-m");
    EXPECT_NE(FileInfo.StartupDate, "01-01-1900");
    EXPECT_NE(FileInfo.StartupTime, "00:00:99");
    EXPECT_EQ(FileInfo.DesignNo, 1);
}

}  // namespace
}  // namespace korvamo
