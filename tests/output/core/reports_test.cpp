// The three reports of the print selection, read back as a user reads them: the printed
// table page by page (header, data lines, page numbers), the data file line by line and
// column by column against the catalogue's values, and the output grid's cells with the
// Min, Avg and Max rows over every step; a data file that fails keeps the older one.
#include "output/core/reports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/dynamics_records.h"
#include "engine/kinematics.h"
#include "foundation/grid.h"
#include "foundation/rounding.h"
#include "foundation/seqfile.h"
#include "tests/output/core/output_core_fixture.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/scripted_printer.h"

namespace korvamo {
namespace {

// Two rows of four captions, one per output slot: variable names, then component names. The
// reports take their headings from here but their values from the decoded slots, so the order X,
// Y, Mag, Ang must match the component codes 0 to 3 that Velocity_Slots sets.
const SlotLabels kVelocityLabels{{"Veloc CP", "Veloc CP", "Veloc CP", "Veloc CP"},
                                 {"X", "Y", "Mag", "Ang"}};

// Empty parts are kept, so n separators give n + 1 parts: "|0.500|1" split by "|" gives "",
// "0.500" and "1", and a text that ends in the separator gives an empty last part. The separator
// must not be empty, because the search moves on by its length.
std::vector<std::string> Split(const std::string& text, const std::string& by) {
    std::vector<std::string> parts;
    size_t start = 0, at;
    while ((at = text.find(by, start)) != std::string::npos) {
        parts.push_back(text.substr(start, at - start));
        start = at + by.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

// A number as the reports write it, read back: the grouping commas and the inner blank
// of six decimals dropped.
double Read_Number(std::string text) {
    // Without this, std::stod would stop at the first comma and read "1,234.5" as 1. With it,
    // "1,234.567 890" is read as 1234.56789.
    text.erase(
        std::remove_if(text.begin(), text.end(), [](char c) { return c == ',' || c == ' '; }),
        text.end());
    // Text that does not begin with a number makes std::stod throw, which fails the calling test.
    return std::stod(text);
}

// Common ground of the report tests: known header data, four slots in use, three decimals and a
// print step of 1. No run is chosen here; the tests set up their own run and slots and then
// override single settings.
class Reports : public OutputCoreTest {
  protected:
    // The base set-up has to run first, since it puts the records back to their start values and
    // would undo the settings below.
    void SetUp() override {
        OutputCoreTest::SetUp();
        FileInfo.UserName = "Ada";
        FileInfo.DesignNo = 7;
        FileInfo.ModelBaseName = "Model_1";
        OutputSelection.FunctionCount = 4;
        PrintSettings.DecimalPlaces = 3;
        PrintSettings.PrintStep = 1;
    }
    // The velocity of the coupler point in all four components, as its preset sets it.
    static void Velocity_Slots() {
        // Slots count from 1 and component codes from 0: slot 1 gets code 0 (X) and slot 4 gets
        // code 3 (Ang).
        for (int16_t k = 1; k <= 4; ++k) Slot(k, "Veloc CP", static_cast<int16_t>(k - 1));
    }
    // A spectrum of `harmonics` harmonics in slots 1 to 4 (real, imaginary, magnitude,
    // phase), each value telling its row and harmonic.
    static void Spectrum(int16_t harmonics) {
        // Harmonic 0 counts too, so 15 harmonics make 16 rows in a report.
        FourierData.Harmonics = harmonics;
        FourierData.DataUnit = "in/s";
        // Row 2, harmonic 0 holds 200.25 and row 3, harmonic 15 holds 315.25, so a swapped row or
        // column shows up in the printed text. A quarter is exact in binary, so three decimals
        // print it without rounding.
        for (int row = 0; row < 4; ++row)
            for (int h = 0; h <= harmonics; ++h)
                FourierData.FFTResult[row][h] = static_cast<Single>(100 * row + h) + 0.25F;
        for (int16_t k = 1; k <= 4; ++k) Slot(k, "Current FFT", static_cast<int16_t>(k - 1));
    }
    // Expected values come from the catalogue through the same slots the reports use. The tests
    // therefore check which value stands where and how it is written, not the kinematics behind
    // it.
    static Single Value(int16_t step, int16_t slot) {
        Single v = 0;
        Select_Variable(step, slot, v);
        return v;
    }
    // Writes the report into a scratch directory and returns its raw bytes. The file is read while
    // the writer still exists, so Print_to_File must have put the finished text at the path before
    // it returns. Binary mode keeps the "\r\n" line ends for the tests to check. The result is
    // checked with EXPECT because a Google Test ASSERT cannot be used in a function that returns a
    // value.
    std::string Write_File(const SlotLabels& labels = kVelocityLabels) {
        dir_ = testing::Scratch_Dir(KORVAMO_TEST_OUTPUT, "reports");
        const std::string path = dir_ + "/run1.dat";
        SeqFileWriter out(path);
        EXPECT_TRUE(Print_to_File(out, labels));
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The scratch directory last used, empty until a test asks for a file.
    std::string dir_;
};

// ---- printed table ----

// The printed document as pages of lines, each line its zone items joined by "|".
struct Printed {
    // Counted from 0, while the printed page numbers start at 1.
    std::vector<std::vector<std::string>> pages;
};
// Rebuilds the pages from the printer's event list. The first page exists from the start because a
// "page" event stands between pages: "line a", "page", "line b", "end" gives two pages of one
// line. Events of other kinds are passed over.
Printed Pages_Of(const std::vector<std::string>& events) {
    Printed p;
    p.pages.emplace_back();
    for (const std::string& e : events) {
        if (e == "page") p.pages.emplace_back();
        // Finding the prefix at position 0 means the event starts with it; the five characters of
        // "line " are then cut off.
        if (e.rfind("line ", 0) == 0) p.pages.back().push_back(e.substr(5));
    }
    return p;
}

// One run and the page layout expected of it. An end of 0 stands for a One Position run instead of
// Angle Steps.
struct PageCase {
    const char* name;
    double end;                 // Angle Steps 0 to end by 1 degree
    int16_t every;              // print step
    std::vector<size_t> lines;  // data lines per page
    // Can be lower than the end of the run: 0 to 72 with a print step of 5 stops at 70.
    int16_t last_step;          // step of the last line
};

// Reports already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class PrintedPages : public Reports, public ::testing::WithParamInterface<PageCase> {};

// Prints one run, checks the headings of each page, then joins the data lines of the pages and
// compares them with the catalogue step by step.
TEST_P(PrintedPages, EveryPageHasItsHeaderAndAtMost46Lines) {
    const PageCase& c = GetParam();
    // One Position has a single step, 0, and its x value is the start time, which is why the last
    // line is expected to begin with "0.500".
    if (c.end == 0) {
        RunSettings.CalcMode = 1;
        RunSettings.StepCount = 0;
        RunSettings.StartTime = 0.5F;
    } else {
        Angle_Run(0, c.end, 1);
    }
    Velocity_Slots();
    PrintSettings.PrintStep = c.every;
    testing::ScriptedPrinter printer;
    Print_to_Printer(kVelocityLabels);
    EXPECT_TRUE(ui.boxes.empty());
    ASSERT_EQ(printer.events.back(), "end");
    const Printed printed = Pages_Of(printer.events);
    ASSERT_EQ(printed.pages.size(), c.lines.size());
    std::vector<std::string> data;
    for (size_t n = 0; n < printed.pages.size(); ++n) {
        const std::vector<std::string>& page = printed.pages[n];
        const bool last = n + 1 == printed.pages.size();
        // A page has 13 heading lines, its data lines and, unless it is the last, 2 closing lines.
        // For 0 to 120 the first page has 13 + 46 + 2 = 61 lines and the third 13 + 29 = 42. This
        // must be an ASSERT, since the fixed indexes and the data range below rely on the size.
        ASSERT_EQ(page.size(), 13 + c.lines[n] + (last ? 0 : 2)) << "page " << n + 1;
        EXPECT_EQ(page[2], "|KORVAMO for Windows|File: Model_1|Design # 7 |Page  " +
                               std::to_string(n + 1) + " ");
        // Date and time may be any non-empty text here, because their form depends on the locale;
        // ReportClock checks it.
        EXPECT_TRUE(std::regex_match(page[3], std::regex(R"(\|By: Ada\|[^|]+\|[^|]+)"))) << page[3];
        EXPECT_EQ(page[6], "|Selected Linkage Parameters");
        EXPECT_EQ(page[9], c.end == 0 ? "|Time|Veloc CP|Veloc CP|Veloc CP|Veloc CP"
                                      : "|Angle|Veloc CP|Veloc CP|Veloc CP|Veloc CP");
        EXPECT_EQ(page[10], "|Step|X|Y|Mag|Ang");
        // X, Y and magnitude share the unit of the velocity, while the angle is in degrees
        // whatever the units are.
        const std::string unit = UnitSettings.UnitLabels[4];
        EXPECT_EQ(page[11], std::string(c.end == 0 ? "|Sec|" : "|Deg|") + unit + "|" + unit + "|" +
                                unit + "|deg");
        for (int blank : {0, 1, 4, 5, 8, 12}) EXPECT_EQ(page[static_cast<size_t>(blank)], "");
        // Collected over the page breaks, so that the step count must run on: data[46] is the
        // first line of page 2 and must show step 46, neither repeated nor left out.
        data.insert(data.end(), page.begin() + 13,
                    page.begin() + 13 + static_cast<long>(c.lines[n]));
    }
    // Each data line: an empty first zone, the x value and the four values of its step.
    for (size_t i = 0; i < data.size(); ++i) {
        const auto step = static_cast<int16_t>(i * static_cast<size_t>(c.every));
        std::string expected = "|" + Report_X_Value(step);
        for (int16_t k = 1; k <= 4; ++k) expected += "|" + FNRoundStr(Value(step, k), 3);
        EXPECT_EQ(data[i], expected);
    }
    // Part 0 is the empty first zone, so part 1 is the x value. The angle runs by 1 degree from 0,
    // so it equals the step number.
    EXPECT_EQ(Split(data.back(), "|")[1],
              c.end == 0 ? "0.500" : FNRoundStr(Single(c.last_step), 3));
}

// Steps 0 to 120 are 121 lines, split 46 + 46 + 29. Steps 0 to 91 are 92 lines, exactly two full
// pages, and must not open an empty third one.
INSTANTIATE_TEST_SUITE_P(Cases, PrintedPages,
                         ::testing::Values(PageCase{"OnePosition", 0, 1, {1}, 0},
                                           PageCase{"Steps0To120", 120, 1, {46, 46, 29}, 120},
                                           PageCase{"Every5thOver0To72", 72, 5, {15}, 70},
                                           PageCase{"TwoFullPages", 91, 1, {46, 46}, 91}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Reports, ThePrintedSpectrumListsEveryHarmonicInTheUnitOfItsVariable) {
    Angle_Run(0, 360, 10);
    Spectrum(15);
    // The print step applies to run steps, not to harmonics: with 10 set here, the 16 harmonics
    // are still expected in full.
    PrintSettings.PrintStep = 10;
    testing::ScriptedPrinter printer;
    Print_to_Printer(
        {{"Current FFT", "Current FFT", "Current FFT", "Current FFT"}, {"X", "Y", "Mag", "Ang"}});
    const Printed printed = Pages_Of(printer.events);
    ASSERT_EQ(printed.pages.size(), 1U);
    const std::vector<std::string>& page = printed.pages[0];
    ASSERT_EQ(page.size(), 13U + 16U);
    EXPECT_EQ(page[9].substr(0, 10), "|Harmonic|");
    EXPECT_EQ(page[10].substr(0, 8), "|Number|");
    // The harmonic number has no unit, so its zone stays empty. The first three columns take
    // FourierData.DataUnit and the phase is in degrees.
    EXPECT_EQ(page[11], "||in/s|in/s|in/s|deg");
    EXPECT_EQ(page[13], "|0|0.250|100.250|200.250|300.250");
    // The last line, 13 + 15, holds harmonic 15; its number is written without decimals.
    EXPECT_EQ(page[28], "|15|15.250|115.250|215.250|315.250");
}

// ---- data file ----

struct FileCase {
    // One run, its print settings and the number of data lines expected after the ten heading
    // lines.
    const char* name;
    int16_t mode;  // 1 One Position, 3 Angle Steps 0 to 360 by 10
    int16_t every;
    int16_t decimals;
    size_t lines;
};

// Adds the file cases to the Reports fixture, which brings Write_File and the settings.
class DataFile : public Reports, public ::testing::WithParamInterface<FileCase> {};

TEST_P(DataFile, ReadsBackColumnByColumnAsTheCatalogueGivesEveryTabulatedStep) {
    const FileCase& c = GetParam();
    // The angle run is calculated for One Position as well, so that the tables hold a real
    // linkage; the mode is switched afterwards and step 0 is the one line left.
    Angle_Run(0, 360, 10);
    if (c.mode == 1) {
        RunSettings.CalcMode = 1;
        RunSettings.StepCount = 0;
    }
    Velocity_Slots();
    PrintSettings.PrintStep = c.every;
    PrintSettings.DecimalPlaces = c.decimals;
    const std::string text = Write_File();
    // The last line is closed with "\r\n" too. It is cut off before the split, which would
    // otherwise count an empty extra line.
    ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
    std::vector<std::string> lines = Split(text.substr(0, text.size() - 2), "\r\n");
    ASSERT_EQ(lines.size(), 10 + c.lines);
    EXPECT_EQ(lines[0], "KORVAMO for Windows         File \tModel_1\t\tDesign #\t 7 ");
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"(Ada\t\t[^\t]+\t\t[^\t]+)")));
    EXPECT_EQ(lines[3], "   Selected Linkage Parameters");
    EXPECT_EQ(lines[4], "   Referenced to Non-Rotating Global Coordinate System");
    const std::string unit = UnitSettings.UnitLabels[4];
    // A tab follows every cell, the last one included, so heading and data lines end in a tab.
    EXPECT_EQ(lines[6], std::string(c.mode == 1 ? "Time" : "Angle") +
                            "\tVeloc CP\tVeloc CP\tVeloc CP\tVeloc CP\t");
    EXPECT_EQ(lines[7], "Step\tX\tY\tMag\tAng\t");
    EXPECT_EQ(lines[8], std::string(c.mode == 1 ? "Sec" : "Deg") + "\t" + unit + "\t" + unit +
                            "\t" + unit + "\tdeg\t");
    for (size_t blank : {2U, 5U, 9U}) EXPECT_EQ(lines[blank], "");
    // Half a unit of the last printed decimal, with a little slack for the arithmetic: 3 decimals
    // give about 0.0005 and 0 decimals about 0.5.
    const double half = 0.5 * std::pow(10.0, -std::min<int>(c.decimals, 6)) * 1.0001;
    for (size_t i = 0; i < c.lines; ++i) {
        const auto step = static_cast<int16_t>(i * static_cast<size_t>(c.every));
        const std::string& line = lines[10 + i];
        ASSERT_EQ(line.back(), '\t');
        const std::vector<std::string> cells = Split(line.substr(0, line.size() - 1), "\t");
        ASSERT_EQ(cells.size(), 5U);
        // The x value is the crank angle from the tables. Step 2 must read about 20 degrees; the
        // extra 1e-4 covers the Single rounding between degrees and radians.
        if (c.mode == 3) {
            EXPECT_EQ(cells[0], FNRoundStr(KinematicTables.LinkAngle[0][step], c.decimals));
            EXPECT_NEAR(Read_Number(cells[0]), 10 * step, half + 1e-4);
        }
        for (int16_t k = 1; k <= 4; ++k) {
            // Checked twice: the text must be what FNRoundStr gives, and the number read back must
            // be close to the value, which also tests FNRoundStr itself. The tolerance grows with
            // the value because a Single holds only about seven digits.
            const Single v = Value(step, k);
            EXPECT_EQ(cells[static_cast<size_t>(k)], FNRoundStr(v, c.decimals));
            EXPECT_NEAR(Read_Number(cells[static_cast<size_t>(k)]), v, half + std::fabs(v) * 1e-6);
        }
    }
}

// 0 to 360 by 10 has steps 0 to 36, so 37 lines. A print step of 2 leaves 19, and a print step of
// 5 leaves 8, the last being step 35.
INSTANTIATE_TEST_SUITE_P(Cases, DataFile,
                         ::testing::Values(FileCase{"OnePosition", 1, 1, 3, 1},
                                           FileCase{"Every2ndOver0To360By10", 3, 2, 3, 19},
                                           FileCase{"NoDecimals", 3, 1, 0, 37},
                                           FileCase{"SixDecimals", 3, 5, 6, 8}),
                         [](const auto& row) { return std::string(row.param.name); });

// The empty name keeps its place, so the date stays in its column. The third character must not be
// a tab, since the date follows directly.
TEST_F(Reports, AnEmptyUserNameLeavesTwoTabsAtTheStartOfTheSecondLine) {
    Angle_Run(0, 360, 10);
    Velocity_Slots();
    FileInfo.UserName.clear();
    const std::vector<std::string> lines = Split(Write_File(), "\r\n");
    EXPECT_EQ(lines[1].substr(0, 2), "\t\t");
    EXPECT_NE(lines[1][2], '\t');
}

TEST_F(Reports, TheSpectrumFileHasEveryHarmonicWithHarmonicHeadings) {
    Angle_Run(0, 360, 10);
    Spectrum(15);
    PrintSettings.PrintStep = 10;
    const std::vector<std::string> lines =
        Split(Write_File({{"Current FFT", "Current FFT", "Current FFT", "Current FFT"},
                          {"X", "Y", "Mag", "Ang"}}),
              "\r\n");
    // Ten heading lines, 16 harmonics and the empty part after the last "\r\n", which is not cut
    // off here.
    ASSERT_EQ(lines.size(), 10U + 16U + 1U);
    EXPECT_EQ(lines[6].substr(0, 9), "Harmonic\t");
    EXPECT_EQ(lines[7].substr(0, 7), "Number\t");
    EXPECT_EQ(lines[8], "\tin/s\tin/s\tin/s\tdeg\t");
    for (int h = 0; h <= 15; ++h)
        EXPECT_EQ(Split(lines[static_cast<size_t>(10 + h)], "\t")[0], std::to_string(h));
}

TEST_F(Reports, AFileThatFailsHalfWayLeavesTheOlderFileAsItWas) {
    Angle_Run(0, 360, 10);
    Velocity_Slots();
    dir_ = testing::Scratch_Dir(KORVAMO_TEST_OUTPUT, "reports");
    const std::string path = dir_ + "/run1.dat";
    // The temporary stream closes at the end of this statement, so the older report is on disk
    // before the writer opens the same path.
    std::ofstream(path) << "older report\n";
    PrintSettings.PrintStep = 0;  // the headings are written, then the steps cannot be
    {
        // The inner block ends the writer's life before the checks, so they also cover what its
        // destructor does to the files.
        SeqFileWriter out(path);
        EXPECT_FALSE(Print_to_File(out, kVelocityLabels));
    }
    ASSERT_EQ(ui.boxes.size(), 1U);
    EXPECT_NE(ui.boxes[0].prompt.find("Print_to_File"), std::string::npos);
    std::ifstream in(path);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "older report");
    // One entry means that no partly written file is left beside the older report.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_),
                            std::filesystem::directory_iterator()),
              1);
}

// ---- output grid ----

class OutputGrid : public Reports {
  protected:
    // Sizing comes first, so that the rows the fill writes to exist. Both calls work on the same
    // grid member, and a second Fill in one test meets the cells of the first.
    void Fill(const SlotLabels& labels = kVelocityLabels) {
        Size_Print_Grid(grid);
        Fill_Print_Grid(grid, labels);
    }
    std::vector<std::string> Row(int16_t r) const {
        std::vector<std::string> cells;
        for (int16_t c = 0; c < grid.Cols(); ++c) cells.push_back(grid.TextMatrix(r, c));
        return cells;
    }
    Grid grid;
};

// Rows 0 to 2 are headings, 3 to 5 are Min, Avg and Max, and row 6 is the single step. With one
// value per column, all three must equal it.
TEST_F(OutputGrid, OnePositionGivesSevenRowsWithMinAvgAndMaxOfThatRow) {
    Angle_Run(0, 360, 10);
    RunSettings.CalcMode = 1;
    RunSettings.StepCount = 0;
    Velocity_Slots();
    Fill();
    ASSERT_EQ(grid.Rows(), 7);
    EXPECT_EQ(Row(0),
              (std::vector<std::string>{"Time", "Veloc CP", "Veloc CP", "Veloc CP", "Veloc CP"}));
    EXPECT_EQ(grid.TextMatrix(2, 0), "sec");
    EXPECT_EQ(grid.TextMatrix(2, 4), "deg");
    for (int16_t r = 3; r <= 5; ++r)
        for (int16_t c = 1; c <= 4; ++c) EXPECT_EQ(grid.TextMatrix(r, c), grid.TextMatrix(6, c));
    // The five columns share the width evenly. The quotient is narrowed to Single because the
    // exact comparison would fail against a double.
    EXPECT_EQ(grid.ColWidth(0), Single(5146.0 / 5));
    EXPECT_EQ(grid.ColAlignment(3), kAlignRight);
    EXPECT_EQ(grid.FixedAlignment(3), kAlignCenter);
}

TEST_F(OutputGrid, EveryTenthStepIsShownWhileMinAvgAndMaxCoverEveryStep) {
    Angle_Run(0, 40, 1);
    Velocity_Slots();
    PrintSettings.PrintStep = 10;
    Fill();
    // Six fixed rows and the five shown steps 0, 10, 20, 30 and 40.
    ASSERT_EQ(grid.Rows(), 11);
    EXPECT_EQ(grid.TextMatrix(2, 0), "deg");
    EXPECT_EQ(grid.TextMatrix(0, 0), "Crank");
    for (int16_t r = 6; r <= 10; ++r)
        EXPECT_EQ(grid.TextMatrix(r, 0), FNRoundStr(Single(10 * (r - 6)), 3));
    for (int16_t k = 1; k <= 4; ++k) {
        // Starting from step 0 and not from zero keeps a column of positive values from getting a
        // minimum of 0.
        Single lo = Value(0, k), hi = lo;
        double sum = 0;
        for (int16_t s = 0; s <= 40; ++s) {
            lo = std::min(lo, Value(s, k));
            hi = std::max(hi, Value(s, k));
            sum += Value(s, k);
        }
        EXPECT_EQ(grid.TextMatrix(3, k), FNRoundStr(lo, 3));
        // Min and Max are values of single steps, so their texts match exactly. The mean of the 41
        // steps gets a tolerance for rounding to three decimals and for the precision of the sum.
        EXPECT_NEAR(Read_Number(grid.TextMatrix(4, k)), sum / 41, 2e-3);
        EXPECT_EQ(grid.TextMatrix(5, k), FNRoundStr(hi, 3));
    }
    EXPECT_EQ(Row(3)[0], "Min");
    EXPECT_EQ(Row(5)[0], "Max");
}

TEST_F(OutputGrid, TheSpectrumTakesTwentyTwoRowsWithTheTransformedUnit) {
    Angle_Run(0, 360, 10);
    Spectrum(15);
    PrintSettings.PrintStep = 10;
    Fill({{"Current FFT", "Current FFT", "Current FFT", "Current FFT"}, {"X", "Y", "Mag", "Ang"}});
    // 6 + 16 rows, so the print step of 10 is not applied to harmonics here either, and row 21
    // holds harmonic 15.
    ASSERT_EQ(grid.Rows(), 22);
    EXPECT_EQ(Row(1)[0], "Number");
    EXPECT_EQ(Row(2), (std::vector<std::string>{"", "in/s", "in/s", "in/s", "deg"}));
    EXPECT_EQ(grid.TextMatrix(21, 0), "15");
    // Row 3 is Min and column 3 the magnitude, whose smallest value is 200.25 at harmonic 0.
    EXPECT_EQ(grid.TextMatrix(3, 3), "200.250");
}

TEST_F(OutputGrid, ASecondSmallerFillShowsNoneOfTheFirst) {
    Angle_Run(0, 360, 1);
    Velocity_Slots();
    Fill();
    // Steps 0 to 360 are 361 rows after the six fixed ones.
    ASSERT_EQ(grid.Rows(), 367);
    Angle_Run(0, 38, 1);
    PrintSettings.PrintStep = 5;  // 38 / 5 + 7 rounds to 15 rows: steps 0 to 35 fill 8
    Fill();
    ASSERT_EQ(grid.Rows(), 15);
    EXPECT_EQ(grid.TextMatrix(13, 0), FNRoundStr(Single(35), 3));
    // Row 14 is sized but gets no step, and in the first fill it held step 8, so old text would
    // show here.
    EXPECT_EQ(Row(14), std::vector<std::string>(5, ""));
}

TEST_F(OutputGrid, ClearGridEmptiesOnlyTheCellsItIsGiven) {
    grid.Cols(3);
    grid.Rows(4);
    for (int16_t r = 0; r < 4; ++r)
        for (int16_t c = 0; c < 3; ++c) grid.TextMatrix(r, c, "x");
    // Clears the first 2 rows. The 9 columns asked for exceed the grid's 3, which must pass
    // without a message.
    Clear_Grid(grid, 2, 9);
    EXPECT_EQ(grid.TextMatrix(1, 2), "");
    EXPECT_EQ(grid.TextMatrix(2, 0), "x");
    EXPECT_TRUE(ui.boxes.empty());
}

// The date and time of the printed table and the data file follow the user's locale: two
// locales compiled for the test, each read back as its own people write a date.
class ReportClock : public ::testing::TestWithParam<const char*> {
  protected:
    // Compiles the locale into a scratch directory and points the environment at it, so the test
    // does not depend on the locales installed. The source name is the part before the dot,
    // "de_DE" for "de_DE.UTF-8". Where localedef fails, the test is skipped and not failed.
    void SetUp() override {
        const std::string dir = testing::Scratch_Dir(KORVAMO_TEST_OUTPUT, "locales");
        const std::string name = GetParam();
        const std::string source = name.substr(0, name.find('.'));
        const std::string command =
            "localedef -i " + source + " -f UTF-8 " + dir + "/" + name + " >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) GTEST_SKIP() << "no locale sources for " << name;
        setenv("LOCPATH", dir.c_str(), 1);
        setenv("LC_ALL", name.c_str(), 1);
    }
    // The environment belongs to the whole process, so the variables are taken out again before
    // other tests run.
    void TearDown() override {
        unsetenv("LC_ALL");
        unsetenv("LOCPATH");
    }
    static std::tm Today() {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return local;
    }
};

// Both locales write three numbers, but the German date starts with the day and the American one
// with the month, so the fields are assigned per locale before they are compared with today. The
// time has 24 hours in German and 12 hours with AM or PM in American English.
TEST_P(ReportClock, DateAndTimeInTheLocaleShortFormats) {
    const std::string date = Report_Date(), time = Report_Time();
    const std::tm today = Today();
    std::smatch m;
    int day = 0, month = 0, year = 0;
    if (std::string(GetParam()) == "de_DE.UTF-8") {
        ASSERT_TRUE(std::regex_match(date, m, std::regex(R"((\d\d)\.(\d\d)\.(\d{4}))"))) << date;
        day = std::stoi(m[1]), month = std::stoi(m[2]), year = std::stoi(m[3]);
        EXPECT_TRUE(std::regex_match(time, std::regex(R"([0-2]\d:[0-5]\d:[0-5]\d)"))) << time;
    } else {
        ASSERT_TRUE(std::regex_match(date, m, std::regex(R"((\d\d)/(\d\d)/(\d{4}))"))) << date;
        month = std::stoi(m[1]), day = std::stoi(m[2]), year = std::stoi(m[3]);
        EXPECT_TRUE(std::regex_match(time, std::regex(R"((0\d|1[0-2]):[0-5]\d:[0-5]\d [AP]M)")))
            << time;
    }
    EXPECT_EQ(day, today.tm_mday);
    // std::tm counts months from 0 and years from 1900.
    EXPECT_EQ(month, today.tm_mon + 1);
    EXPECT_EQ(year, today.tm_year + 1900);
}

INSTANTIATE_TEST_SUITE_P(Locales, ReportClock, ::testing::Values("en_US.UTF-8", "de_DE.UTF-8"),
                         [](const ::testing::TestParamInfo<const char*>& row) {
                             // Google Test names may not contain the dot or hyphen of
                             // "de_DE.UTF-8", so the name is cut to "de_DE".
                             return std::string(row.param).substr(0, 5);
                         });

}  // namespace
}  // namespace korvamo
