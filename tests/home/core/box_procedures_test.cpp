// The box procedures on a screen made of plain values: reading and checking the linkage and
// the run range, the messages and the focus of a refused range, and the fillings, with the
// input screen reached through its seam.
#include "home/core/box_procedures.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/kinematics.h"
#include "foundation/records.h"
#include "foundation/rounding.h"
#include "foundation/runtime_error.h"
#include "foundation/start_records.h"
#include "foundation/startup.h"
#include "home/core/startup_wiring.h"
#include "tests/support/scripted_ui.h"

namespace korvamo {
namespace {

// Boxes, labels and circuit options as values; the input screen's Animate and Done as a count.
class ValueScreen : public BoxScreen, public InputScreenBoxes {
  public:
    // A box that was never written reads as empty text; looking it up with find keeps this const
    // method from adding an entry.
    std::string Box_Text(BoxArray array, int index) const override {
        Check(index, 5);
        auto it = boxes.find({array, index});
        return it == boxes.end() ? std::string() : it->second;
    }
    void Set_Box_Text(BoxArray array, int index, const std::string& text) override {
        Check(index, 5);
        boxes[{array, index}] = text;
    }
    // The lbl_Units labels end at index 4, the other label arrays at 5, so the limit depends on
    // the array.
    void Set_Label(LabelArray array, int index, const std::string& text) override {
        Check(index, array == LabelArray::lbl_Units ? 4 : 5);
        labels[{array, index}] = text;
    }
    // One stored index stands for both options, so checking one unchecks the other.
    bool Circuit_Checked(int index) const override {
        Check(index, 1);
        return circuit == index;
    }
    void Check_Circuit(int index) override {
        Check(index, 1);
        circuit = index;
    }
    void Focus_Box(BoxArray array, int index) override { focus.emplace_back(array, index); }

    // A label that was never written comes back as empty text, so a missing caption shows up as a
    // failed comparison.
    std::string Label(LabelArray array, int index) { return labels[{array, index}]; }

    // The input screen is this same object: what a procedure writes through the seam lands in the
    // same maps as what it writes to its own screen.
    BoxScreen* Input() override { return this; }
    void Disable_Animate_Done() override { ++animate_done_disabled; }

    // Boxes 0, 1 and 2 of txt_Linkout2 hold start, end and step, in that order.
    void Run(const std::string& start, const std::string& end, const std::string& delta) {
        Set_Box_Text(BoxArray::txt_Linkout2, 0, start);
        Set_Box_Text(BoxArray::txt_Linkout2, 1, end);
        Set_Box_Text(BoxArray::txt_Linkout2, 2, delta);
    }

    std::map<std::pair<BoxArray, int>, std::string> boxes;
    std::map<std::pair<LabelArray, int>, std::string> labels;
    int circuit = 0;
    // Every request for the focus, oldest first, so a test can check both that none was made and
    // where one went.
    std::vector<std::pair<BoxArray, int>> focus;
    int animate_done_disabled = 0;

  private:
    // An index outside the array raises a subscript error instead of quietly making a new map
    // entry that no test would notice.
    static void Check(int index, int last) {
        if (index < 0 || index > last) Raise(kErrSubscript);
    }
};

// The shared records are globals that outlive a test, so SetUp fills them anew each time; the step
// count of 36 that refused ranges must leave alone comes from this start state.
class BoxProcedures : public ::testing::Test {
  protected:
    void SetUp() override {
        Install_Startup_Steps();
        Start_Records();
        Initialize();
        Set_Start_Units();
    }
    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        for (const auto& box : ui.boxes) prompts.push_back(box.prompt);
        return prompts;
    }

    testing::ScriptedUi ui;
    ValueScreen screen;
    // Declared after the screen, so it is built after it and destroyed before it: the installation
    // never outlives the object it points to.
    Seam<InputScreenBoxes>::Scoped input_installed{&screen};
};

TEST_F(BoxProcedures, NegativeLengthsTurnPositiveWithAMessageEachInTheirOrder) {
    // Four of the five lengths are negative, hence four messages; the last text is the coupler
    // angle, which is no length.
    const char* texts[6] = {"-4", "-2", "4", "-2", "-1.5", "30"};
    for (int i = 0; i < 6; ++i) screen.Set_Box_Text(BoxArray::txt_Linkout, i, texts[i]);
    // Option index 1 is stored as Circuit 2: options count from 0, circuits from 1.
    screen.circuit = 1;
    Update_Geometry(screen);
    EXPECT_EQ(Prompts(), std::vector<std::string>(4, kNegativeLengthMessage));
    const auto& m = LinkageModel;
    EXPECT_EQ(m.Link1Length, 4);
    EXPECT_EQ(m.Link2Length, 2);
    EXPECT_EQ(m.Link4Length, 2);
    EXPECT_EQ(m.CouplerDist, 1.5f);
    EXPECT_EQ(m.CouplerAngleDeg, 30);
    EXPECT_EQ(m.Circuit, 2);
    EXPECT_TRUE(IsTrue(m.IsParallelogram));  // crank = rocker, coupler = ground
    EXPECT_EQ(m.LinkLength[2], 2);           // copied for the drawing
    EXPECT_EQ(screen.animate_done_disabled, 1);
}

TEST_F(BoxProcedures, ABoxBeyondTheSingleRangeStopsTheReadingAndIsFound) {
    // 3e38 still fits a single, whose largest value is about 3.4e38; the 4e38 typed later does
    // not.
    const char* texts[6] = {"5.5", "2", "6", "3e38", "3", "46"};
    for (int i = 0; i < 6; ++i) screen.Set_Box_Text(BoxArray::txt_Linkout, i, texts[i]);
    // The last argument is the highest box index looked at, and -1 means that all of them can be
    // read.
    EXPECT_EQ(Unreadable_Box(screen, BoxArray::txt_Linkout, 5), -1);
    EXPECT_TRUE(Update_Geometry(screen));
    const auto lengths = LinkageModel.LinkLength;

    screen.Set_Box_Text(BoxArray::txt_Linkout, 3, "4e38");
    screen.Set_Box_Text(BoxArray::txt_Linkout, 5, "-1e39");
    screen.Set_Box_Text(BoxArray::txt_Linkout, 1, "2.5");
    ui.boxes.clear();
    EXPECT_FALSE(Update_Geometry(screen));
    EXPECT_EQ(Prompts(), std::vector<std::string>{
                             "Error  6   (Overflow)  has occurred in Update_Geometry\r\r"});
    // Read in the order crank, coupler, rocker: the crank is stored, the rest is not copied.
    EXPECT_EQ(LinkageModel.Link2Length, 2.5f);
    EXPECT_EQ(LinkageModel.LinkLength, lengths);
    // The first box that cannot be read, in the order of the boxes.
    EXPECT_EQ(Unreadable_Box(screen, BoxArray::txt_Linkout, 5), 3);
    // Boxes 0 to 2 are readable, so the bad box 3 goes unreported when the search ends at 2.
    EXPECT_EQ(Unreadable_Box(screen, BoxArray::txt_Linkout, 2), -1);
}

// One typed range with its expected outcome; an empty message list means that the range is
// accepted.
struct RangeCase {
    const char* name;
    const char* start;
    const char* end;
    const char* delta;
    std::vector<std::string> messages;
    Single step_count;  // StepCount afterwards (36 is the default example's)
    bool focus_on_delta;
};

class AngleRangeReading : public BoxProcedures, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(AngleRangeReading, RefusesWithItsMessageOrStoresTheCount) {
    const RangeCase& c = GetParam();
    // Set before the reading, because the boxes are to be taken as an angle range here.
    RunSettings.CalcMode = 3;
    screen.Run(c.start, c.end, c.delta);
    Update_InitialCond(screen);
    EXPECT_EQ(Prompts(), c.messages);
    EXPECT_EQ(RunSettings.StepCount, c.step_count);
    EXPECT_EQ(screen.focus.size(), c.focus_on_delta ? 1u : 0u);
    if (c.focus_on_delta) {
        EXPECT_EQ(screen.focus[0], std::make_pair(BoxArray::txt_Linkout2, 2));
    }
}

// Worked numbers: 360 / 5 gives 72 steps; a span of 5 is less than 0.98 x 10, so too close; 360 /
// 0.1 gives 3600 steps, above the limit of 1024. 1e-44 degrees is about 1.7e-46 radians, under
// half the smallest single (1.4e-45), so it rounds to zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, AngleRangeReading,
    ::testing::Values(
        RangeCase{"WholeTurn", "0", "360", "5", {}, 72, false},
        RangeCase{"ZeroStep", "0", "360", "0", {kZeroStepMessage}, 36, false},
        // Not zero in degrees, zero once in radians.
        RangeCase{"StepLostInRadians", "0", "360", "1e-44", {kZeroStepMessage}, 36, false},
        RangeCase{"StepLargerThanRange", "0", "5", "10", {kTooCloseMessage}, 36, false},
        RangeCase{"Backwards", "0", "-10", "1", {kTooCloseMessage}, 36, false},
        RangeCase{"TooManySteps", "0", "360", "0.1", {kAngleStepsMessage}, 36, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(BoxProcedures, AnAcceptedAngleRangeKeepsItsTextsAndRadians) {
    RunSettings.CalcMode = 3;
    screen.Run("-90", "90", "2.5");
    Update_InitialCond(screen);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(RunSettings.RangeStartText, "-90");
    // The leading space shows that the text is rebuilt from the number, with the place of the sign
    // left blank, and is not the text as typed.
    EXPECT_EQ(RunSettings.RangeDeltaText, " 2.5");
    // (90 - (-90)) / 2.5 = 72.
    EXPECT_EQ(RunSettings.StepCount, 72);
    EXPECT_EQ(RunSettings.Alpha2, 0);
    EXPECT_EQ(screen.animate_done_disabled, 1);
}

TEST_F(BoxProcedures, TimeRangesAreCheckedForEachMode) {
    // 5 / 0.05 gives 100 steps, while 5 / 0.001 gives 5000 and is refused in both modes. An
    // accepted run in mode 1 leaves the count at 36.
    struct {
        Single start, finish, delta;
        int16_t mode;
        bool accepted;
        Single step_count;
    } rows[] = {
        {0, 5, 0.05f, 2, true, 100},
        {0, 5, 0, 2, false, 36},
        {0, 5, 0.001f, 2, false, 36},
        {5, 0, 1, 2, false, 36},
        // One Position: a range running backwards is no fault.
        {5, 0, 1, 1, true, 36},
        {0, 5, 0.001f, 1, false, 36},
    };
    for (const auto& row : rows) {
        // The rows share one test and so one SetUp: the count and the message list are reset by
        // hand, or a row would see what the previous one left.
        RunSettings.StepCount = 36;
        RunSettings.StartTime = row.start;
        RunSettings.FinishTime = row.finish;
        RunSettings.DeltaTime = row.delta;
        ui.boxes.clear();
        EXPECT_EQ(Time_Run_Accepted(row.mode), row.accepted) << row.delta << " mode " << row.mode;
        EXPECT_EQ(RunSettings.StepCount, row.step_count);
        EXPECT_EQ(Prompts(), row.accepted ? std::vector<std::string>{}
                                          : std::vector<std::string>{kTimeStepsMessage});
    }
}

TEST_F(BoxProcedures, TheAngleFillingWritesLinksRangeCaptionsAndTheInputScreensRowFive) {
    Update_Animate_Angles(screen);
    const auto& L = LinkageModel;
    // Boxes and LinkLength are not numbered alike: box 0 shows entry 1, and box 4 shows entry 0.
    EXPECT_EQ(screen.Box_Text(BoxArray::txt_Linkout, 0), FNRoundStrPlain(L.LinkLength[1], 3));
    EXPECT_EQ(screen.Box_Text(BoxArray::txt_Linkout, 4), FNRoundStrPlain(L.LinkLength[0], 3));
    EXPECT_EQ(screen.Box_Text(BoxArray::txt_Linkout2, 2), RunSettings.RangeDeltaText);
    EXPECT_EQ(screen.Label(LabelArray::lbl_Initial, 0), "Start Theta");
    EXPECT_EQ(screen.Label(LabelArray::lbl_Unit, 2), "deg");
    EXPECT_EQ(screen.Label(LabelArray::lbl_Units, 4), UnitSettings.UnitLabels[6]);
    EXPECT_EQ(screen.Label(LabelArray::lbl_Initial, 5), "Theta2");
    // The reverse of the reading, which stores the option index plus one.
    EXPECT_EQ(screen.circuit, L.Circuit - 1);

    // Run on the screen already filled for angles, so the captions and the step box must be
    // overwritten, not merely filled when empty.
    Update_Animate_Time(screen);
    EXPECT_EQ(screen.Label(LabelArray::lbl_Initial, 2), "Delta Time");
    EXPECT_EQ(screen.Label(LabelArray::lbl_Initial, 5), "ThetaZero");
    EXPECT_EQ(screen.Box_Text(BoxArray::txt_Linkout2, 2), PlainNumber(RunSettings.DeltaTime));
}

TEST_F(BoxProcedures, AScreenWithoutTheInputScreenCannotShowTheTimeSteps) {
    // Replaces the fixture's installation for this scope, so the procedure finds no input screen
    // and must raise an error.
    Seam<InputScreenBoxes>::Scoped none(nullptr);
    EXPECT_THROW(Show_Time_Steps(), RuntimeError);
}

}  // namespace
}  // namespace korvamo
