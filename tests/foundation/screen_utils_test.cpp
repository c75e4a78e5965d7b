// Model names from paths, the identity header text and the colour table.
#include "foundation/screen_utils.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/records.h"
#include "tests/support/scripted_ui.h"

namespace korvamo {
namespace {

using korvamo::testing::ScriptedUi;

// Checks three helpers that do not depend on each other: cutting a model name out of a path,
// building the header text from the global FileInfo, and filling the global ColorTable. The header
// and colour tests overwrite those globals, so they save them first and put them back, or later
// tests in the same process would see the changed values.
struct PathCase {
    const char* name;
    const char* path;
    const char* model;
};

class StripPaths : public ::testing::TestWithParam<PathCase> {};

// The box list must stay empty: a path without a usable extension gives an empty name, not an
// error.
TEST_P(StripPaths, GiveTheBareModelName) {
    ScriptedUi ui;
    EXPECT_EQ(StripFilename(GetParam().path), GetParam().model);
    EXPECT_TRUE(ui.boxes.empty());
}

// The name ends where a point stands fourth from the end. In "Model_1.kv" that character is the 1,
// so the result is empty; in "my.model.kvx" only the last point counts.
INSTANTIATE_TEST_SUITE_P(
    Paths, StripPaths,
    ::testing::Values(PathCase{"WindowsFolder", "C:\\Models\\Linkages\\Model_1.kvx", "Model_1"},
                      PathCase{"SlashFolder", "/home/user/models/Model_1.kvx", "Model_1"},
                      PathCase{"NoFolder", "crank.dat", "crank"},
                      PathCase{"NoPointFourFromTheEnd", "C:\\Models\\Model_1.kv", ""},
                      PathCase{"LongExtension", "C:\\Models\\notes.text", ""},
                      PathCase{"PointsInTheName", "C:\\a.b\\my.model.kvx", "my.model"},
                      PathCase{"JustTheExtension", ".kvx", ""},
                      PathCase{"FolderOnly", "C:\\x\\.kvx", ""}),
    [](const auto& row) { return std::string(row.param.name); });

// Three characters cannot hold a point fourth from the end, so they are reported, while ".kvx"
// with four is not. Both calls raise a box.
TEST(StripFilename, ShortPathIsReportedAndGivesEmpty) {
    ScriptedUi ui;
    EXPECT_EQ(StripFilename("a.b"), "");
    EXPECT_EQ(StripFilename(""), "");
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].prompt,
              "Error  5   (Invalid procedure call or argument)  has occurred in StripFilename\r\r");
}

class HeaderText : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = FileInfo;
        FileInfo.UserName = "J. Smith";
        FileInfo.DesignNo = 1;
        FileInfo.StartupDate = "11-30-1999";
        FileInfo.StartupTime = "09:05:00";
        FileInfo.ModelBaseName = "Model_1";
    }
    void TearDown() override { FileInfo = saved_; }
    TFileInfo saved_;
};

// The number keeps a blank in the place of its sign, hence two blanks before 1 but only one before
// -12.
TEST_F(HeaderText, FourLinesBeforeTheModelHasAFile) {
    FileInfo.LastFilePath.clear();
    EXPECT_EQ(Header_Text(), "J. Smith\r Design No.  1\r11-30-1999\r at 09:05:00");
}

// A path in LastFilePath adds the fifth line, which shows the bare model name without folder or
// extension.
TEST_F(HeaderText, FiveLinesOnceSaved) {
    FileInfo.LastFilePath = "C:\\Models\\Model_1.kvx";
    FileInfo.DesignNo = -12;
    EXPECT_EQ(Header_Text(), "J. Smith\r Design No. -12\r11-30-1999\r at 09:05:00\r File: Model_1");
}

TEST(Colors, SetColorsFillsTheTenColours) {
    const TColorTable saved = ColorTable;
    // Clearing the table first makes sure that the values checked come from this call and not from
    // an earlier one.
    ColorTable = TColorTable{};
    Set_Colors();
    EXPECT_EQ(ColorTable.ColorRed, 0x0000FF);
    EXPECT_EQ(ColorTable.ColorGreen, 0x00FF00);
    EXPECT_EQ(ColorTable.ColorBlue, 0xFF0000);
    // Red sits in the lowest byte and blue in the third, so this is 0x800080.
    EXPECT_EQ(ColorTable.ColorPurple, 128 + 65536 * 128);
    EXPECT_EQ(ColorTable.ColorWhite, 0xFFFFFF);
    EXPECT_EQ(ColorTable.ColorBlack, 0);
    EXPECT_EQ(ColorTable.ColorCyan, 0xFFFF00);
    EXPECT_EQ(ColorTable.ColorYellow, 0x00FFFF);
    EXPECT_EQ(ColorTable.ColorGrey, 0x808080);
    EXPECT_EQ(ColorTable.ColorMagenta, 0xFF00FF);
    // The checks above are EXPECTs, which carry on after a failure. An ASSERT would return early
    // and skip this restore.
    ColorTable = saved;
}

}  // namespace
}  // namespace korvamo
