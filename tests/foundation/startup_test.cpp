// Initialize: the start values, the order of the installed higher-layer steps, the step
// count from the range the example leaves, and a failing step.
#include "foundation/startup.h"

#include <gtest/gtest.h>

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

std::vector<std::string> g_calls;

class Startup : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_steps_ = StartupSteps;
        StartupSteps = TStartupSteps{};
        g_calls.clear();
    }
    void TearDown() override { StartupSteps = saved_steps_; }
    TStartupSteps saved_steps_;
    ScriptedUi ui_;
};

TEST_F(Startup, GivesEveryStartValue) {
    // Leftovers of an earlier model must not survive.
    FileInfo.UserName = "someone";
    FileInfo.LastFilePath = "C:\\old.kvx";
    FileInfo.ModelBaseName = "old";
    FileInfo.DesignNo = 7;
    StatusFlags.DataValid = kTrue;
    RunSettings.CalcMode = 1;
    LinkageModel.Circuit = 2;
    LinkageModel.CircuitSign = 1;
    LinkageModel.CircuitText = "Crossed";

    Initialize();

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
    EXPECT_EQ(RunSettings.EndTheta, static_cast<Single>(360 * 0.017453292522222223));
    EXPECT_EQ(RunSettings.DeltaTheta, static_cast<Single>(5 * 0.017453292522222223));
    EXPECT_EQ(RunSettings.StartTime, 0);
    EXPECT_EQ(RunSettings.FinishTime, 5);
    EXPECT_EQ(RunSettings.DeltaTime, 0.05f);
    EXPECT_EQ(RunSettings.CalcMode, 3);
    EXPECT_EQ(RunSettings.StepCount, 72);
    EXPECT_EQ(RunSettings.AngleRef, "abs");
    EXPECT_EQ(AnimationState.AnimSkip, 1);
    EXPECT_EQ(PrintSettings.PrintStep, 10);
    EXPECT_EQ(UnitSettings.UnitCount, 18);
    EXPECT_TRUE(
        std::regex_match(FileInfo.StartupDate, std::regex(R"((0[1-9]|1[0-2])-[0-3]\d-\d{4})")))
        << FileInfo.StartupDate;
    EXPECT_TRUE(
        std::regex_match(FileInfo.StartupTime, std::regex(R"(([01]\d|2[0-3]):[0-5]\d:[0-5]\d)")))
        << FileInfo.StartupTime;
}

void ExampleLeavingTenDegrees() {
    g_calls.push_back("Example_Grashof");
    RunSettings.RangeDeltaText = "10";
    RunSettings.DeltaTheta = static_cast<Single>(10 * 0.017453292522222223);
    FileInfo.ModelBaseName = "Grashof";
    FileInfo.FigureCaption = "Example";
}

TEST_F(Startup, RunsTheInstalledStepsInOrderAndCountsTheirRange) {
    static Single omega_current = 0;
    StartupSteps.Set_VariableNames = [] { g_calls.push_back("Set_VariableNames"); };
    StartupSteps.Init_Presets2 = [] { g_calls.push_back("Init_Presets2"); };
    StartupSteps.Init_Presets4 = [] { g_calls.push_back("Init_Presets4"); };
    StartupSteps.Example_Grashof = ExampleLeavingTenDegrees;
    StartupSteps.Init_Cognates = [] { g_calls.push_back("Init_Cognates"); };
    StartupSteps.Set_Omega2Current = [](Single omega) { omega_current = omega; };

    Initialize();

    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"Set_VariableNames", "Init_Presets2", "Init_Presets4",
                                        "Example_Grashof", "Init_Cognates"}));
    EXPECT_EQ(omega_current, 10);
    EXPECT_EQ(RunSettings.RangeDeltaText, "10");
    EXPECT_EQ(RunSettings.StepCount, 36);
    EXPECT_EQ(FileInfo.ModelBaseName, "Model_1");  // a later step overwrites the example's
    EXPECT_EQ(FileInfo.FigureCaption, "Example");
}

TEST_F(Startup, AFailingStepIsReportedAndTheHomeScreenShown) {
    StartupSteps.Set_VariableNames = [] { g_calls.push_back("Set_VariableNames"); };
    StartupSteps.Example_Grashof = [] { Raise(kErrOutOfMemory); };
    StartupSteps.Init_Cognates = [] { g_calls.push_back("Init_Cognates"); };
    FileInfo.ModelBaseName = "before";

    Initialize();

    ASSERT_EQ(ui_.boxes.size(), 1u);
    const std::string head = "Error  7   (Out of memory)  has occurred in Initialize\r\r";
    EXPECT_EQ(ui_.boxes[0].prompt.substr(0, head.size()), head);
    EXPECT_EQ(ui_.home_shown, 1);  // the reporter's own, for error 7
    EXPECT_EQ(ui_.home_shown_modeless, 1);
    EXPECT_EQ(g_calls, std::vector<std::string>{"Set_VariableNames"});
    EXPECT_EQ(FileInfo.ModelBaseName, "before");  // steps after the failure are skipped
}

TEST_F(Startup, ZeroStepLeftByTheExampleIsADivisionByZero) {
    StartupSteps.Example_Grashof = [] { RunSettings.DeltaTheta = 0; };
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
    Set_Units(3, UnitSettings.UnitLabels, static_cast<int16_t>(UnitSettings.UnitCount + 1));
    FileInfo.StartupDate = "01-01-1900";
    FileInfo.StartupTime = "00:00:99";
    FileInfo.DesignNo = 4;

    Initialize();

    EXPECT_EQ(UnitSettings.UnitSystem, 3);
    EXPECT_EQ(UnitSettings.UnitLabels[6], "m");
    EXPECT_EQ(UnitSettings.UnitLabels[9], "N-m");
    EXPECT_NE(FileInfo.StartupDate, "01-01-1900");
    EXPECT_NE(FileInfo.StartupTime, "00:00:99");
    EXPECT_EQ(FileInfo.DesignNo, 1);
}

}  // namespace
}  // namespace korvamo
