// The model file: the current layout item by item, the round trip through Writefile and
// Readfile, both older layouts with their radian conversions and repeated records, and
// every way a file can fail to read, none of which may leave a half-read model behind.
#include "home/core/model_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/records.h"
#include "foundation/records.h"
#include "tests/home/core/model_file_fixture.h"

namespace korvamo::testing {
namespace {

// The search is a plain, case-sensitive substring test over the prompts, and an empty list gives
// false, so a negative check on it should stand beside a check of the number of boxes.
bool HasBoxContaining(const std::vector<std::string>& prompts, const std::string& part) {
    for (const auto& p : prompts)
        if (p.find(part) != std::string::npos) return true;
    return false;
}

// Records what the reader asks of the screens, and in which order.
class ScreensSpy : public ModelFileScreens {
  public:
    // Holds the user by reference, so the ScriptedUi must outlive the spy; the tests pass the
    // fixture's own member, which does.
    explicit ScreensSpy(ScriptedUi& ui) : ui_(ui) {}
    void Fill_Input_Screen() override { Note("input"); }
    void Fill_Dynamics_Screen() override { Note("dynamics"); }
    void Select_Circuit_Option() override { Note("circuit"); }
    void Enable_Commands() override { Note("enable"); }
    void Show_Input_Screen() override { Note("show"); }
    // The three vectors grow together in Note, so index k in each of them describes the same call:
    // calls[3] is "enable" in a full read and boxes[3] is the number of boxes shown by then.
    std::vector<std::string> calls;
    std::vector<int16_t> loading;  // FileLoading at each call
    std::vector<size_t> boxes;     // boxes shown before each call

  private:
    // Takes the shared flag and the box count at the moment of the call. Looking at them after the
    // read would show just their final state, and the order of messages and screen calls would be
    // lost.
    void Note(const char* what) {
        calls.push_back(what);
        loading.push_back(StatusFlags.FileLoading);
        boxes.push_back(ui_.boxes.size());
    }
    ScriptedUi& ui_;
};

// ---- the current layout, item by item ----

struct ItemCase {
    // Item numbers count from 1 and leave out the two identification lines, so item n stands at
    // index n + 1 of the vector from Lines.
    int item;
    // Reads the field when called, not when the table is built, so the table may be made before or
    // after the read.
    std::function<std::string()> field;
};

// Numbers are compared as text in the writer's own notation, so an expected value can be taken
// straight from a line of the file.
std::string S(Single x) {
    return SeqSingleText(x);
}
std::string I(int16_t x) {
    return std::to_string(x);
}

// Pairs item numbers with the fields they belong to. Items 50 to 52 are missing because they have
// no field. The closures outlive this function; that works because the names they capture are
// references to the shared records and not to local copies. A new item in the layout needs a row
// here and a new count in the test that uses the table.
std::vector<ItemCase> CurrentItems() {
    auto& l = LinkageModel;
    auto& r = RunSettings;
    auto& f = FileInfo;
    auto& s = SynthesisData;
    auto& m = MassProperties;
    auto& a = AnimationState;
    return {
        {1, [&] { return f.ModelBaseName; }},
        {2, [&] { return f.UserName; }},
        {3, [&] { return I(f.DesignNo); }},
        {4, [&] { return f.StartupDate; }},
        {5, [&] { return f.StartupTime; }},
        {6, [&] { return S(l.Link2Length); }},
        {7, [&] { return S(l.Link3Length); }},
        {8, [&] { return S(l.Link4Length); }},
        {9, [&] { return S(l.Link1Length); }},
        {10, [&] { return S(l.CouplerDist); }},
        {11, [&] { return S(l.CouplerAngleDeg); }},
        {12, [&] { return S(s.SynthP21x); }},
        {13, [&] { return S(s.SynthP21y); }},
        {14, [&] { return S(s.SynthP31x); }},
        {15, [&] { return S(s.SynthP31y); }},
        {16, [&] { return S(s.SynthAlpha2); }},
        {17, [&] { return S(s.SynthAlpha3); }},
        {18, [&] { return S(s.SynthBeta2); }},
        {19, [&] { return S(s.SynthBeta3); }},
        {20, [&] { return S(s.SynthGamma2); }},
        {21, [&] { return S(s.SynthGamma3); }},
        {22, [&] { return S(s.SynthO2x); }},
        {23, [&] { return S(s.SynthO2y); }},
        {24, [&] { return S(s.SynthO4x); }},
        {25, [&] { return S(s.SynthO4y); }},
        {26, [&] { return S(s.SynthTheta); }},
        {27, [&] { return S(s.OldEndAngle); }},
        {28, [&] { return S(s.SynthPhi); }},
        {29, [&] { return S(s.SynthSigma); }},
        {30, [&] { return S(s.SynthXi); }},
        {31, [&] { return std::string(StatusFlags.Synthesized ? "#TRUE#" : "#FALSE#"); }},
        {32, [&] { return S(r.StartTime); }},
        {33, [&] { return S(r.FinishTime); }},
        {34, [&] { return S(r.DeltaTime); }},
        {35, [&] { return S(r.Theta0); }},
        {36, [&] { return S(r.Omega2); }},
        {37, [&] { return S(r.Alpha2); }},
        {38, [&] { return r.RangeStartText; }},
        {39, [&] { return r.RangeEndText; }},
        {40, [&] { return r.RangeDeltaText; }},
        {41, [&] { return I(l.Circuit); }},
        {42, [&] { return I(r.CalcMode); }},
        {43, [&] { return I(UnitSettings.UnitSystem); }},
        {44, [&] { return a.TraceFlag; }},
        {45, [&] { return a.StepFlag; }},
        {46, [&] { return a.LinksHidden; }},
        {47, [&] { return a.CentrodeFlag; }},
        {48, [&] { return S(s.SynthP1x); }},
        {49, [&] { return S(s.SynthP1y); }},
        {53, [&] { return I(PrintSettings.PrintStep); }},
        {54, [&] { return f.FigureCaption; }},
        {55, [&] { return l.GrashofCode; }},
        {56, [&] { return S(m.CGLocation[0][2]); }},
        {57, [&] { return S(m.CGLocation[1][2]); }},
        {58, [&] { return S(m.CGLocation[0][3]); }},
        {59, [&] { return S(m.CGLocation[1][3]); }},
        {60, [&] { return S(m.CGLocation[0][4]); }},
        {61, [&] { return S(m.CGLocation[1][4]); }},
        {62, [&] { return S(m.LinkMass[2]); }},
        {63, [&] { return S(m.LinkMass[3]); }},
        {64, [&] { return S(m.LinkMass[4]); }},
        {65, [&] { return S(m.LinkInertia[2]); }},
        {66, [&] { return S(m.LinkInertia[3]); }},
        {67, [&] { return S(m.LinkInertia[4]); }},
        {68, [&] { return S(m.ForceMag[3]); }},
        {69, [&] { return S(m.ForceAng[3]); }},
        {70, [&] { return S(m.ForcePointDist3); }},
        {71, [&] { return S(m.ForcePointAng3); }},
        {72, [&] { return S(m.ExtTorque[3]); }},
        {73, [&] { return S(m.Friction3); }},
        {74, [&] { return S(m.ForceMag[4]); }},
        {75, [&] { return S(m.ForceAng[4]); }},
        {76, [&] { return S(m.ForcePointDist4); }},
        {77, [&] { return S(m.ForcePointAng4); }},
        {78, [&] { return S(m.ExtTorque[4]); }},
    };
}

// The hand-made file gives item n the text "item n", the integer n, or the number n + 0.25.
std::string ExpectedItem(const std::string& line) {
    // Takes the quotes off a text and leaves numbers and #TRUE# as they stand: "item 1" in quotes
    // becomes item 1, while 6.25 is returned unchanged. The length test comes first so that front
    // and back are not called on an empty line and a lone quote is not taken for a pair.
    if (line.size() >= 2 && line.front() == '"') return line.substr(1, line.size() - 2);
    return line;
}

TEST_F(ModelFileTest, EveryItemOfTheCurrentLayoutLandsInItsField) {
    ASSERT_EQ(Read(DataFile("current_layout.kvx")), ReadResult::kRead);
    auto lines = Lines(ReadBytes(DataFile("current_layout.kvx")));
    // Two identification lines and 78 items. The assertion has to stop the test here, since the
    // loop below indexes the lines without a check of its own.
    ASSERT_EQ(lines.size(), 80u);
    auto items = CurrentItems();
    ASSERT_EQ(items.size(), 75u);  // 78 less the three empty ones
    // Item 6, for example, is compared with lines[7]. Since the values differ from item to item,
    // two swapped fields show up as two failures, each named by its item number.
    for (const auto& c : items)
        EXPECT_EQ(c.field(), ExpectedItem(lines[static_cast<size_t>(c.item + 1)]))
            << "item " << c.item;
    // Derived on reading: the radians of the coupler angle and its signed text.
    EXPECT_NEAR(LinkageModel.CouplerAngle, 11.25 * 0.017453292522222223, 1e-7);
    // The text keeps a leading blank in the place of the sign for a positive angle; a negative one
    // has its minus there, as in "-30" of the sibling layout's test.
    EXPECT_EQ(LinkageModel.CouplerAngleText, " 11.25");
    // Item 9 holds 9 + 0.25 and is read into Link1Length; the array element is a second copy of
    // the same length, which must follow it.
    EXPECT_EQ(LinkageModel.LinkLength[1], 9.25f);  // Copy_Links
    // Item 41 sets the circuit number to 41, which counts as crossed; circuit 1 gives "Open" in
    // the test of several older records.
    EXPECT_EQ(LinkageModel.CircuitText, "Crossed");
}

TEST_F(ModelFileTest, WritefileWritesEveryItemOnTheLineOfItsNumber) {
    ASSERT_EQ(Read(DataFile("current_layout.kvx")), ReadResult::kRead);
    std::string expected = ReadBytes(DataFile("current_layout.kvx"));
    // Comparing whole files also covers what the table of fields cannot: the three empty items,
    // the quotes, the notation of the numbers and the line ends. ModelBytes writes to a snapshot
    // in the scratch folder, so the data file is not overwritten.
    EXPECT_EQ(ModelBytes(), expected);
}

TEST_F(ModelFileTest, AWrittenModelHas80LinesAndReadsBackToTheSameValues) {
    FileInfo.FigureCaption = "Crank, coupler and rocker";
    // The blanks at both ends and the comma would be lost or would split the field if the text
    // were written without quotes.
    FileInfo.UserName = "  A. User, design office  ";
    FileInfo.DesignNo = -12;
    // One third has no finite decimal form and the coupler distance below is the smallest normal
    // single, so the exact comparisons after the read fail if the writer gives too few digits.
    LinkageModel.Link2Length = 1.0f / 3;
    LinkageModel.CouplerDist = 1.17549435e-38f;
    SynthesisData.SynthXi = -2.5e10f;
    MassProperties.LinkInertia[3] = 0.1f;
    StatusFlags.Synthesized = kTrue;
    RunSettings.RangeStartText = " 0";
    std::string path = Out("round.kvx");
    FileInfo.LastFilePath = path;
    {
        // The block ends the writer's life before the file is read back.
        SeqFileWriter out(path);
        ASSERT_TRUE(Writefile(out));
    }
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt, "File was successfully written to \r" + path);
    EXPECT_EQ(ui.boxes[0].style, vbInformation);
    std::string written = ReadBytes(path);
    EXPECT_EQ(Lines(written).size(), 80u);
    EXPECT_EQ(written.substr(written.size() - 2), "\r\n");

    // Something else in memory, then the file back.
    Initialize();
    // Both values differ from those in the file, so the checks below cannot pass on what was left
    // in memory.
    LinkageModel.Link2Length = 99;
    StatusFlags.Synthesized = kFalse;
    ASSERT_EQ(Read(path), ReadResult::kRead);
    EXPECT_EQ(FileInfo.FigureCaption, "Crank, coupler and rocker");
    EXPECT_EQ(FileInfo.UserName, "  A. User, design office  ");
    EXPECT_EQ(FileInfo.DesignNo, -12);
    EXPECT_EQ(LinkageModel.Link2Length, 1.0f / 3);
    EXPECT_EQ(LinkageModel.CouplerDist, 1.17549435e-38f);
    EXPECT_EQ(SynthesisData.SynthXi, -2.5e10f);
    EXPECT_EQ(MassProperties.LinkInertia[3], 0.1f);
    EXPECT_EQ(StatusFlags.Synthesized, kTrue);
    EXPECT_EQ(RunSettings.RangeStartText, " 0");
    // Writing the model once more compares all the items at once, including those that have no
    // check of their own above.
    EXPECT_EQ(ModelBytes(), written);
}

TEST_F(ModelFileTest, ReadingTellsTheScreensInOrderAndShowsTheInputScreenLast) {
    ScreensSpy spy(ui);
    // Set beforehand so that the check for kFalse at the end proves that the read cleared it.
    StatusFlags.DataValid = kTrue;
    std::string path = DataFile("current_layout.kvx");
    ASSERT_EQ(Read(path, &spy), ReadResult::kRead);
    EXPECT_EQ(spy.calls,
              (std::vector<std::string>{"input", "dynamics", "circuit", "enable", "show"}));
    EXPECT_EQ(spy.loading[0], kTrue);  // the options set while reading must not act as clicks
    ASSERT_EQ(Prompts(), std::vector<std::string>{"File " + path + " successfully read."});
    EXPECT_EQ(spy.boxes[3], 1u);  // the message comes before the buttons are enabled
    // The flag was kTrue during the first screen call and must be down again once Readfile
    // returns, or later clicks on the options would still be taken for loading.
    EXPECT_EQ(StatusFlags.FileLoading, kFalse);
    EXPECT_EQ(StatusFlags.DataValid, kFalse);
    EXPECT_EQ(UnitSettings.UnitLabels[6], "");  // unit system 43 has no length word
}

// ---- refused and failing files: the model stays exactly as it was ----

struct BadFile {
    // Becomes the last part of the test's name, where GoogleTest accepts letters, digits and
    // underscores but no blanks.
    const char* name;
    // A function and not a string, so that the bytes are made when the case runs and the data file
    // is not opened while the cases are being registered.
    std::function<std::string()> bytes;
};

class RefusedFile : public ModelFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(RefusedFile, GetsTheIncompatibilityMessageAndChangesNothing) {
    // ModelBytes takes its own message box off again, so the single box counted after the read
    // comes from the reader.
    std::string before = ModelBytes();
    std::string path = Out("refused.kvx");
    WriteBytes(path, GetParam().bytes());
    ScreensSpy spy(ui);
    EXPECT_EQ(Read(path, &spy), ReadResult::kNotRead);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt,
              "This data file is not compatible with this version of KORVAMO for Windows. ");
    EXPECT_EQ(ui.boxes[0].style, vbOKOnly | vbQuestion);
    EXPECT_TRUE(spy.calls.empty());
    EXPECT_EQ(StatusFlags.FileLoading, kFalse);
    // Taken last, because ModelBytes calls Writefile, whose effects must not mix with the checks
    // on boxes and flags above.
    EXPECT_EQ(ModelBytes(), before);
}

// Swaps the release and keeps the rest of the current file, so that a refusal can come from the
// release alone. The search finds the line end before the first item, and the copied tail starts
// with that line end: "5.0" in quotes is followed directly by CR LF and item 1. The data file must
// therefore begin its items with a quoted text starting with "item"; otherwise substr throws.
std::string CurrentWithRelease(const std::string& release) {
    std::string bytes = ReadBytes(DataFile("current_layout.kvx"));
    return "\"KORVAMO for Windows\"\r\n\"" + release + "\"" +
           bytes.substr(bytes.find("\r\n\"item"));
}

// The release with a trailing blank and the title in small letters show that both are compared
// exactly. The file of bare line ends does supply two fields, though empty ones, and so is refused
// as incompatible instead of ending in the error that an empty file gives.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFile,
    ::testing::Values(BadFile{"Release50", [] { return CurrentWithRelease("5.0"); }},
                      BadFile{"ReleaseWithBlank", [] { return CurrentWithRelease("6.0 "); }},
                      BadFile{"TitleInOtherCase",
                              [] { return std::string("\"korvamo for windows\"\r\n\"6.0\"\r\n"); }},
                      BadFile{"OnlyLineEnds", [] { return std::string("\r\n\r\n\r\n"); }},
                      BadFile{"Binary",
                              [] {
                                  std::string b;
                                  // Because 37 is odd, the sequence 11, 48, 85 and so on runs
                                  // through all 256 byte values before it repeats, so the 4096
                                  // bytes hold each value 16 times, zeros, quotes and line ends
                                  // among them.
                                  for (int i = 0; i < 4096; ++i)
                                      b += static_cast<char>((i * 37 + 11) % 256);
                                  return b;
                              }},
                      BadFile{
                          "ExportFile",
                          [] { return std::string("\"VANDREL for Windows\"\r\n\"6.0\"\r\n"); }}),
    [](const auto& row) { return std::string(row.param.name); });

// Files whose two identification lines cannot be read: the error is reported under the
// reader itself and nothing is read.
struct UnreadableHead {
    const char* name;
    std::function<std::string()> bytes;
    // The start of the expected message; the test adds the name of the procedure to it.
    const char* error;
};

class UnreadableIdentification : public ModelFileTest,
                                 public ::testing::WithParamInterface<UnreadableHead> {};

TEST_P(UnreadableIdentification, IsARunTimeErrorOfReadfileAndChangesNothing) {
    std::string before = ModelBytes();
    std::string path = Out("unreadable.kvx");
    WriteBytes(path, GetParam().bytes());
    ScreensSpy spy(ui);
    EXPECT_EQ(Read(path, &spy), ReadResult::kNotRead);
    ASSERT_EQ(ui.boxes.size(), 1u);
    // Searching backwards from position 0 can match just at the beginning, so this tests a prefix.
    // What follows the procedure's name in the message is left open.
    EXPECT_EQ(
        ui.boxes[0].prompt.rfind(std::string(GetParam().error) + "  has occurred in Readfile", 0),
        0u)
        << ui.boxes[0].prompt;
    EXPECT_TRUE(spy.calls.empty());
    EXPECT_EQ(StatusFlags.FileLoading, kFalse);
    EXPECT_EQ(ModelBytes(), before);
}

// The first four files run out before a second field is found, which is error 62. The last one
// opens a quote and never closes it, but goes on for three times kMaxField characters; the limit
// on the field must stop it with error 14 before the end of the file is reached.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableIdentification,
    ::testing::Values(
        UnreadableHead{"Empty", [] { return std::string(); },
                       "Error  62   (Input past end of file)"},
        UnreadableHead{"OneLine", [] { return std::string("\"KORVAMO for Windows\"\r\n"); },
                       "Error  62   (Input past end of file)"},
        UnreadableHead{"OneLineWithoutItsEnd", [] { return std::string("\"6.0\""); },
                       "Error  62   (Input past end of file)"},
        UnreadableHead{"OlderTitleAlone", [] { return std::string("\"KORVAMO\"\r\n"); },
                       "Error  62   (Input past end of file)"},
        UnreadableHead{"FirstFieldOver64KiB",
                       [] { return "\"" + std::string(3 * SeqFileReader::kMaxField, 'K'); },
                       "Error  14   (Out of string space)"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ModelFileTest, ACurrentFileThatEndsEarlyIsReportedAndNotTakenOver) {
    // This is item 74, past the cut after item 60, so the comparison at the end also shows whether
    // a field the file never reaches was cleared.
    MassProperties.ForceMag[4] = 123;
    std::string before = ModelBytes();
    auto lines = Lines(ReadBytes(DataFile("current_layout.kvx")));
    std::string cut;
    for (int i = 0; i < 62; ++i) cut += lines[static_cast<size_t>(i)] + "\r\n";  // to item 60
    std::string path = Out("short.kvx");
    WriteBytes(path, cut);
    ScreensSpy spy(ui);
    EXPECT_EQ(Read(path, &spy), ReadResult::kNotRead);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find("Error  62   (Input past end of file)"), std::string::npos);
    // An error among the items is reported under the procedure that reads the layout, whereas one
    // in the identification lines is reported under Readfile.
    EXPECT_NE(ui.boxes[0].prompt.find("has occurred in Read_Version6"), std::string::npos);
    EXPECT_FALSE(HasBoxContaining(Prompts(), "successfully read"));
    EXPECT_TRUE(spy.calls.empty());
    EXPECT_EQ(ModelBytes(), before);
    EXPECT_EQ(StatusFlags.FileLoading, kFalse);
}

TEST_F(ModelFileTest, ATextWhereANumberStandsIsReportedAndNotTakenOver) {
    std::string before = ModelBytes();
    auto lines = Lines(ReadBytes(DataFile("current_layout.kvx")));
    // Items 1 to 7 before it are good and differ from the model in memory, so the unchanged model
    // shows that values read before the error are dropped as well.
    lines[9] = "\"abc\"";  // item 8, the rocker length
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    std::string path = Out("garbled.kvx");
    WriteBytes(path, bytes);
    EXPECT_EQ(Read(path), ReadResult::kNotRead);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find("Error  13"), std::string::npos);
    EXPECT_NE(ui.boxes[0].prompt.find("Read_Version6"), std::string::npos);
    EXPECT_EQ(ModelBytes(), before);
}

TEST_F(ModelFileTest, AnAngleStepsFileWithAZeroStepStopsAtTheStepCount) {
    // StepCount is no item of the file, so ModelBytes cannot show a change to it; it gets a known
    // value here and its own check at the end.
    RunSettings.StepCount = 36;
    std::string before = ModelBytes();
    auto lines = Lines(ReadBytes(DataFile("current_layout.kvx")));
    // As everywhere in the current layout, the index is the item number plus one. With mode 3
    // these lines ask for (90 - 0) / 0 steps.
    lines[39] = "\" 0\"";   // item 38, start
    lines[40] = "\" 90\"";  // item 39, end
    lines[41] = "\"0\"";    // item 40, step
    lines[43] = "3";        // item 42, Angle Steps
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    std::string path = Out("zero_step.kvx");
    WriteBytes(path, bytes);
    ScreensSpy spy(ui);
    EXPECT_EQ(Read(path, &spy), ReadResult::kNotRead);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find("Error  11"), std::string::npos);
    // All the items could be read here; the error arises when the step count is worked out
    // afterwards, and so it carries the name of Readfile and not that of the layout's procedure.
    // The model must still be put back.
    EXPECT_NE(ui.boxes[0].prompt.find("has occurred in Readfile"), std::string::npos);
    // This rules out the final call alone; whether the reader had already asked the screens for
    // something else is left open.
    EXPECT_EQ(std::count(spy.calls.begin(), spy.calls.end(), "show"), 0);
    EXPECT_EQ(ModelBytes(), before);
    EXPECT_EQ(RunSettings.StepCount, 36);
}

struct StepCase {
    const char* name;
    int16_t mode;
    const char *start, *end, *step;
    // Start, finish and step of the time range, items 32 to 34. They are written as bare numbers,
    // while the angle range above goes into the file as quoted text.
    float times[3];
    float expected;  // StepCount after the read (36 is the value before)
};

class StepCountOnReading : public ModelFileTest, public ::testing::WithParamInterface<StepCase> {};

// Each case rewrites the two ranges and the mode in a copy of the current file and then checks the
// count that the read derives from them.
TEST_P(StepCountOnReading, FollowsTheModeAndItsRange) {
    const auto& c = GetParam();
    auto lines = Lines(ReadBytes(DataFile("current_layout.kvx")));
    lines[33] = SeqSingleText(c.times[0]);
    lines[34] = SeqSingleText(c.times[1]);
    lines[35] = SeqSingleText(c.times[2]);
    lines[39] = std::string("\"") + c.start + "\"";
    lines[40] = std::string("\"") + c.end + "\"";
    lines[41] = std::string("\"") + c.step + "\"";
    lines[43] = std::to_string(c.mode);
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    std::string path = Out("steps.kvx");
    WriteBytes(path, bytes);
    // A value that none of the computed cases gives, so 36 after the read means that the count was
    // left alone.
    RunSettings.StepCount = 36;
    ASSERT_EQ(Read(path), ReadResult::kRead);
    EXPECT_EQ(RunSettings.StepCount, c.expected);
    // The start angle and the angle step are expected from the texts in all the cases, even where
    // the mode uses the time range or a single position.
    EXPECT_FLOAT_EQ(RunSettings.StartThetaDeg, static_cast<float>(Val(c.start)));
    // The step is rounded to single before it is multiplied in double, and the product is rounded
    // again. A step of 5 gives about 0.0872665 radians.
    EXPECT_FLOAT_EQ(RunSettings.DeltaTheta,
                    static_cast<float>(static_cast<float>(Val(c.step)) * 0.017453292522222223));
}

// Mode 3 divides the angle range by its step: (360 - 0) / 5 = 72, and (0 - 90) / -10 = 9 with both
// signs turned. A quotient of 5 / 10 = 0.5 is too small and keeps the old 36, while 0.98 / 1 just
// passes and rounds to 1. Mode 2 uses the times, 5 / 0.05 = 100, and a zero time step keeps the
// count instead of raising an error. Mode 1 ignores both ranges, so its zero steps do no harm.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepCountOnReading,
    ::testing::Values(StepCase{"AngleSteps", 3, " 0", " 360", " 5", {0, 5, 0.05f}, 72},
                      StepCase{"StepLargerThanRange", 3, "0", "5", "10", {0, 5, 0.05f}, 36},
                      // The range in single precision lies just above 0.98 of the step.
                      StepCase{"JustOverTheLimit", 3, "0", "0.98", "1", {0, 5, 0.05f}, 1},
                      StepCase{"Backwards", 3, "90", "0", "-10", {0, 5, 0.05f}, 9},
                      StepCase{"TimeSteps", 2, "0", "360", "5", {0, 5, 0.05f}, 100},
                      StepCase{"ZeroTimeStepKeeps", 2, "0", "360", "5", {0, 5, 0}, 36},
                      StepCase{"OnePositionKeeps", 1, "0", "360", "0", {0, 5, 0}, 36}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- the older layouts ----

TEST_F(ModelFileTest, TheOlderOwnLayoutIsReadWithItsRadiansConverted) {
    // This value and the next, like the Synthesized flag further down, are set because the older
    // layout has no place for them; they must come through the read unchanged.
    MassProperties.LinkMass[3] = 0.75f;
    SynthesisData.SynthSigma = 12.5f;
    UnitSettings.UnitSystem = 3;
    // Fills in the words of unit system 3, so that the length word saved on the next line is the
    // one that must be in force again after the read.
    Set_Units(3, UnitSettings.UnitLabels, static_cast<int16_t>(UnitSettings.UnitCount + 1));
    const std::string si_length = UnitSettings.UnitLabels[6];
    StatusFlags.Synthesized = kTrue;
    std::string path = DataFile("old_layout.kvx");
    ASSERT_EQ(Read(path), ReadResult::kRead);
    EXPECT_EQ(Prompts(), std::vector<std::string>{"File " + path + " successfully read."});
    EXPECT_EQ(FileInfo.ModelBaseName, "OldModel");
    EXPECT_EQ(FileInfo.DesignNo, 7);
    EXPECT_EQ(LinkageModel.Link3Length, 6);
    // The file's radians are kept as they are and compared exactly; the degrees are derived from
    // them, 0.7853982 / 0.0174533 = 45, and may be off by rounding.
    EXPECT_EQ(LinkageModel.CouplerAngle, 0.7853982f);
    EXPECT_NEAR(LinkageModel.CouplerAngleDeg, 45, 1e-4);
    EXPECT_EQ(LinkageModel.CouplerAngleText, " 45");
    EXPECT_EQ(RunSettings.Theta0, 90);
    EXPECT_EQ(SynthesisData.OldStartAngle, 10);
    EXPECT_EQ(SynthesisData.SynthPhi, 83);
    EXPECT_EQ(RunSettings.RangeEndText, " 360");
    EXPECT_EQ(RunSettings.CalcMode, 3);  // the second mode item is the one that stays
    EXPECT_EQ(RunSettings.StepCount, 72);
    EXPECT_EQ(LinkageModel.Circuit, 2);
    EXPECT_EQ(LinkageModel.CircuitSign, 1);
    EXPECT_EQ(AnimationState.CentrodeFlag, "Y");
    EXPECT_EQ(PrintSettings.PrintStep, 5);
    EXPECT_EQ(FileInfo.FigureCaption, "Old title, with comma");
    // What the layout does not hold keeps its value; the unit words it held are replaced.
    EXPECT_EQ(MassProperties.LinkMass[3], 0.75f);
    EXPECT_EQ(SynthesisData.SynthSigma, 12.5f);
    EXPECT_EQ(StatusFlags.Synthesized, kTrue);
    EXPECT_EQ(UnitSettings.UnitSystem, 3);
    EXPECT_EQ(UnitSettings.UnitLabels[6], si_length);
}

TEST_F(ModelFileTest, AFileOfSeveralOlderRecordsLeavesTheLastOne) {
    ASSERT_EQ(Read(DataFile("old_layout_two.kvx")), ReadResult::kRead);
    EXPECT_EQ(FileInfo.ModelBaseName, "OldModel2");
    // The number, the signed text and the circuit word must all come from record 2; a derived text
    // left over from record 1 would show here.
    EXPECT_EQ(LinkageModel.Link2Length, 2.5f);
    EXPECT_EQ(LinkageModel.CouplerAngleText, " 30");
    EXPECT_EQ(RunSettings.Theta0, 45);
    EXPECT_EQ(LinkageModel.Circuit, 1);
    EXPECT_EQ(LinkageModel.CircuitText, "Open");
    EXPECT_EQ(FileInfo.FigureCaption, "Second record");
}

TEST_F(ModelFileTest, ASecondOlderRecordWhoseFirstFieldIsEmptyIsReadInPlace) {
    auto lines = Lines(ReadBytes(DataFile("old_layout_two.kvx")));
    // Two identification lines and two records of 72 lines each, so record 2 starts at index 2 +
    // 72 = 74. Both assertions guard that index before the line is replaced.
    ASSERT_EQ(lines.size(), 146u);
    ASSERT_EQ(lines[74], "\"OldModel2\"");
    lines[74] = "";  // the model name of record 2, an empty unquoted field
    std::string bytes;
    for (const auto& line : lines) bytes += line + "\r\n";
    const std::string path = Out("empty_first_field.kvx");
    WriteBytes(path, bytes);
    ASSERT_EQ(Read(path), ReadResult::kRead);
    EXPECT_EQ(Prompts(), std::vector<std::string>{"File " + path + " successfully read."});
    EXPECT_EQ(FileInfo.ModelBaseName, "");
    // The field after the empty one. Had the reader skipped the empty line, every later field of
    // the record would have moved up by one.
    EXPECT_EQ(FileInfo.UserName, "Old User");
    EXPECT_EQ(LinkageModel.Link2Length, 2.5f);
    EXPECT_EQ(FileInfo.FigureCaption, "Second record");
}

TEST_F(ModelFileTest, AnOlderFileBrokenInItsSecondRecordKeepsTheFirstAndSaysSo) {
    ScreensSpy spy(ui);
    std::string path = DataFile("old_layout_broken.kvx");
    // Older files are taken over record by record, so a failure after a complete record has a
    // result of its own, unlike the current layout, where a failure leaves nothing read.
    EXPECT_EQ(Read(path, &spy), ReadResult::kPartlyRead);
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_NE(ui.boxes[0].prompt.find("has occurred in Read_Oldfile"), std::string::npos);
    EXPECT_EQ(ui.boxes[1].prompt, "File " + path +
                                      " was only partly read.\rThe values of its last "
                                      "complete record are in use.");
    EXPECT_FALSE(HasBoxContaining(Prompts(), "successfully read"));
    // The screens are still refreshed after a partial read, because the model in memory has
    // changed to that of record 1.
    EXPECT_EQ(spy.calls.back(), "show");
    // Record 1 whole, nothing of record 2.
    EXPECT_EQ(FileInfo.ModelBaseName, "OldModel");
    EXPECT_EQ(LinkageModel.Link2Length, 2);
    EXPECT_EQ(LinkageModel.CouplerAngleText, " 45");
    EXPECT_EQ(FileInfo.FigureCaption, "Old title, with comma");
}

TEST_F(ModelFileTest, AnOlderFileBrokenInItsFirstRecordChangesNothing) {
    std::string before = ModelBytes();
    auto lines = Lines(ReadBytes(DataFile("old_layout.kvx")));
    std::string bytes;
    // Forty lines are fewer than the 2 + 72 that one whole record needs, so there is no complete
    // record to fall back on and the result is kNotRead, not kPartlyRead.
    for (int i = 0; i < 40; ++i) bytes += lines[static_cast<size_t>(i)] + "\r\n";
    std::string path = Out("old_short.kvx");
    WriteBytes(path, bytes);
    EXPECT_EQ(Read(path), ReadResult::kNotRead);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find("Read_Oldfile"), std::string::npos);
    EXPECT_EQ(ModelBytes(), before);
}

TEST_F(ModelFileTest, AVeryLargeOlderFileOfOneEndlessFieldChangesNothing) {
    std::string before = ModelBytes();
    std::string path = Out("huge.kvx");
    // The identification is that of a proper older file, so the reader gets as far as the first
    // record. There it meets 8 MiB of digits with no quote, comma or line end, which the field
    // limit has to break off with error 14.
    WriteBytes(path, "\"KORVAMO\"\r\n\"4.0\"\r\n" + std::string(8 << 20, '7'));
    EXPECT_EQ(Read(path), ReadResult::kNotRead);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find("Error  14"), std::string::npos);
    EXPECT_EQ(ModelBytes(), before);
}

TEST_F(ModelFileTest, TheSiblingLayoutBringsMassPropertiesAndFriction) {
    // Set beforehand because the sibling layout, like the older one, must leave alone whatever it
    // does not hold.
    SynthesisData.SynthP21x = 4.5f;
    std::string path = DataFile("tormelan.tml");
    ASSERT_EQ(Read(path), ReadResult::kRead);
    const auto& m = MassProperties;
    EXPECT_EQ(FileInfo.ModelBaseName, "Tormel");  // the second record
    // Friction and the mass properties below come from the file here, whereas the older layout of
    // the program itself leaves them as they were.
    EXPECT_EQ(m.Friction3, 0.25f);
    EXPECT_EQ(m.CGLocation[0][2], 0.75f);
    EXPECT_EQ(m.CGLocation[1][3], 0.2f);
    EXPECT_EQ(m.CGLocation[0][4], 2);
    EXPECT_EQ(m.LinkMass[4], 0.3f);
    EXPECT_EQ(m.LinkInertia[2], 0.01f);
    EXPECT_EQ(m.ForceMag[3], 10);
    EXPECT_EQ(m.ForcePointAng3, 30);
    EXPECT_EQ(m.ExtTorque[3], 2);
    EXPECT_EQ(m.ForceAng[4], 90);
    EXPECT_EQ(m.ExtTorque[4], 1);
    EXPECT_EQ(LinkageModel.CouplerAngleText, "-30");
    EXPECT_EQ(RunSettings.Theta0, 180);
    EXPECT_EQ(RunSettings.CalcMode, 3);
    EXPECT_EQ(AnimationState.LinksHidden, "Y");
    EXPECT_EQ(LinkageModel.GrashofCode, "N");
    EXPECT_EQ(SynthesisData.SynthP21x, 4.5f);  // the layout holds no synthesis data
}

// ---- writing ----

TEST_F(ModelFileTest, ATextWithADoubleQuoteIsRefusedBeforeTheFileIsTouched) {
    std::string path = Out("quote.kvx");
    // A file with known content stands in the writer's way, so the last check shows that neither
    // opening the writer nor the refusal empties it.
    WriteBytes(path, "the good model\r\n");
    FileInfo.LastFilePath = path;
    // Texts are written between double quotes, so a quote inside one would end the field early
    // when the file is read back.
    FileInfo.UserName = "J. \"Jim\" Smith";
    {
        SeqFileWriter out(path);
        EXPECT_FALSE(Writefile(out));
    }
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find("user name holds a double quote"), std::string::npos);
    EXPECT_EQ(ReadBytes(path), "the good model\r\n");
}

TEST_F(ModelFileTest, AWriteErrorIsReportedAndKeepsTheOldFile) {
    std::string path = Out("keep.kvx");
    WriteBytes(path, "the good model\r\n");
    FileInfo.LastFilePath = path;
    // Infinity cannot be written as a number of the file. The mass is item 62, so the error comes
    // when most of the model has already been handed to the writer, and the old file must survive
    // that too.
    MassProperties.LinkMass[2] = std::numeric_limits<float>::infinity();
    {
        SeqFileWriter out(path);
        EXPECT_FALSE(Writefile(out));
    }
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find("has occurred in Writefile"), std::string::npos);
    EXPECT_EQ(ReadBytes(path), "the good model\r\n");
    // The one entry is keep.kvx itself: a failed write may leave no partial file beside it. The
    // count relies on this test not calling ModelBytes, whose snapshot would be a second file in
    // the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
}  // namespace korvamo::testing
