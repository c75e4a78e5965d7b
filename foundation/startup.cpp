// Initialize: the start values of the shared records, in a fixed order of steps, with the
// steps of higher layers called through their seam.
#include "foundation/startup.h"

#include <ctime>

#include "foundation/error_reporter.h"
#include "foundation/records.h"
#include "foundation/run_range.h"
#include "foundation/runtime_error.h"
#include "foundation/ui_services.h"
#include "foundation/units.h"

namespace korvamo {

namespace {

// The text takes its length from the count strftime returns, so one too long for the 32 bytes
// would come out empty. The formats used below need 10 and 8 characters.
std::string NowText(const char* format) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    size_t n = std::strftime(buf, sizeof buf, format, &local);
    return std::string(buf, n);
}

void InitializeSteps() {
    StatusFlags.FirstStart = kTrue;
    StatusFlags.ReloadLists = kTrue;
    FileInfo.BuildBits = 32;

    FileInfo.ProductTitleMaster = "KORVAMO for Windows";
    FileInfo.ProductTitle = FileInfo.ProductTitleMaster;

    FileInfo.ReleaseText = "6.0";
    FileInfo.RevisionDate = "11/30/99";
    FileInfo.RevisionText = "1.8";

    // Cleared explicitly because File New runs these steps again over values already in use.
    FileInfo.UserName.clear();

    RunSettings.Omega2 = 10;
    StartupHooks& steps = Seam<StartupHooks>::Get();
    steps.Set_Omega2Current(10);
    RunSettings.Alpha2 = -5;
    LinkageModel.CircuitSign = -1;
    LinkageModel.CircuitText = "Open";

    RunSettings.RangeStartText = "0";
    RunSettings.RangeEndText = "360";
    RunSettings.RangeDeltaText = "5";

    // Works from the record, so the three range texts must be set before this call.
    Range_Radians_From_Texts(RunSettings);

    RunSettings.StartTime = 0;
    RunSettings.FinishTime = 5;
    RunSettings.DeltaTime = 0.05f;
    AnimationState.AnimSkip = 1;
    StatusFlags.DataValid = kFalse;
    LinkageModel.Circuit = 1;
    RunSettings.CalcMode = 3;
    PrintSettings.PrintStep = 10;
    UnitSettings.UnitCount = 18;

    // An error raised in a hook skips everything after it, including the model name and start-up
    // date. Example_Grashof precedes Init_Cognates and the step count, which depend on the linkage
    // and range it leaves.
    steps.Set_VariableNames();
    steps.Init_Presets2();
    steps.Init_Presets4();
    steps.Example_Grashof();
    steps.Init_Cognates();

    // The step count of the range the example left, worked in double precision.
    RunSettings.StepCount = CSng(
        Step_Count_Double(RunSettings.StartTheta, RunSettings.EndTheta, RunSettings.DeltaTheta));

    RunSettings.AngleRef = "abs";
    FileInfo.LastFilePath.clear();
    FileInfo.ModelBaseName = "Model_1";
    FileInfo.DesignNo = 1;

    FileInfo.StartupDate = NowText("%m-%d-%Y");
    FileInfo.StartupTime = NowText("%H:%M:%S");
}

}  // namespace

// Trap gives false when a step raised; values assigned up to then stay, as nothing is rolled back.
void Initialize() {
    if (!Trap("Initialize", InitializeSteps)) Ui().ShowHomeScreen();
}

// Needs UnitCount set beforehand: with the 18 from InitializeSteps, Set_Units is passed 19.
void Set_Start_Units() {
    UnitSettings.UnitSystem = 1;
    Set_Units(1, UnitSettings.UnitLabels, static_cast<int16_t>(UnitSettings.UnitCount + 1));
}

}  // namespace korvamo
