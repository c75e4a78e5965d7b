// The Vandrel export: 68 lines in their order, BP and the phase from cognate 1 and the last
// calculation, and the export after a switch to another cognate.
#include "home/core/export_five.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "animation/core/cognates.h"
#include "engine/calc_modes.h"
#include "engine/examples.h"
#include "engine/kinematics.h"
#include "foundation/geometry.h"
#include "foundation/records.h"
#include "foundation/rounding.h"
#include "tests/home/core/model_file_fixture.h"

namespace korvamo::testing {
namespace {

class ExportFive : public ModelFileTest {
  protected:
    void SetUp() override {
        ModelFileTest::SetUp();
        int16_t status = 0;
        // The export reads the tables of the last calculation and of cognate 1, so both are filled
        // first. The linkage is calculated before its cognates are set up.
        Calc_Linkage(RunSettings.CalcMode, status);
        Init_Cognates();
        // Messages from the preparation are dropped, so each test sees only those of the export.
        ui.boxes.clear();
    }

    std::vector<std::string> Export() {
        std::string path = Out("model.vdx");
        {
            // The inner block ends the writer's life before the file is read back, so whatever it
            // does on closing is done by then.
            SeqFileWriter out(path);
            EXPECT_TRUE(Write_Five(out));
        }
        EXPECT_EQ(Prompts(),
                  std::vector<std::string>{"File was successfully written to \r" + path});
        // Clearing the boxes allows a second export in the same test to expect a single message
        // again.
        ui.boxes.clear();
        return Lines(ReadBytes(path));
    }
};

double Number(const std::string& line) {
    // Text that is no number gives 0 here, so this is used only on lines expected to hold one.
    return std::strtod(line.c_str(), nullptr);
}

TEST_F(ExportFive, TheDefaultModelExports68LinesEndingIn28Zeros) {
    auto lines = Export();
    ASSERT_EQ(lines.size(), 68u);
    EXPECT_EQ(lines[0], "\"VANDREL for Windows\"");
    EXPECT_EQ(lines[1], "\"6.0\"");
    EXPECT_EQ(lines[2], "\"Model_1\"");
    EXPECT_EQ(lines[4], "1");
    // The coupler-point distance stands between the lengths of links 1 and 2, and link 2 is
    // written a second time at index 12. A reader that goes by position depends on this order.
    EXPECT_EQ(lines[7], SeqSingleText(LinkageModel.Link1Length));
    EXPECT_EQ(lines[8], SeqSingleText(LinkageModel.CouplerDist));
    EXPECT_EQ(lines[9], SeqSingleText(LinkageModel.Link2Length));
    EXPECT_EQ(lines[10], SeqSingleText(LinkageModel.Link4Length));
    EXPECT_EQ(lines[12], lines[9]);
    EXPECT_EQ(lines[13], "0");
    EXPECT_EQ(lines[14], "1");
    // Texts are written inside double quotes and numbers without them, so an empty text still
    // fills a line with two quotes.
    EXPECT_EQ(lines[22], "\"" + RunSettings.RangeStartText + "\"");
    EXPECT_EQ(lines[25], "1");  // circuit
    EXPECT_EQ(lines[26], "3");  // Angle Steps
    EXPECT_EQ(lines[27], "1");  // ips
    EXPECT_EQ(lines[32], "\"\"");
    EXPECT_EQ(lines[34], "\"abs\"");
    EXPECT_EQ(lines[36], "\"" + FileInfo.FigureCaption + "\"");
    EXPECT_EQ(lines[37], "\"Y\"");
    // Indices 40 to 67 make 28 lines. The failure text adds 1 so that it matches the line number
    // in an editor.
    for (size_t i = 40; i < 68; ++i) EXPECT_EQ(lines[i], "0") << "line " << i + 1;
}

TEST_F(ExportFive, BPAndThePhaseComeFromTheCouplerTriangleAndStepZero) {
    auto lines = Export();
    const double s = LinkageModel.Link3Length, q = LinkageModel.CouplerDist;
    const double delta = LinkageModel.CouplerAngle;
    // The law of cosines gives the side from B to P, opposite the angle at A. With sides 3 and 4
    // and a right angle it would be 5.
    const double bp = std::sqrt(s * s + q * q - 2 * s * q * std::cos(delta));
    EXPECT_NEAR(Number(lines[11]), bp, 1e-5);
    // The angle at B of the coupler triangle, opposite the coupler-point distance.
    const double beta = std::asin(q * std::sin(delta) / bp);
    // The angle at B is turned into degrees, added to the link's angle and rounded to two places,
    // and only then subtracted. Rounding the finished difference could give another last digit.
    const double phase =
        KinematicTables.LinkAngle[0][0] -
        FNRound(static_cast<float>(KinematicTables.LinkAngle[1][0] + beta * 57.29577950560105), 2);
    EXPECT_NEAR(Number(lines[15]), phase, 1e-4);
}

// A coupler point on the coupler line: the triangle B-A-P is flat and its angle at B is 0,
// written into the phase without a message about the law of sines.
struct FlatCase {
    const char* name;
    bool hoekens;          // the program's example, else the default linkage turned so
    Single coupler_angle;  // degrees, for the default linkage
};

class ExportFlatTriangle : public ExportFive, public ::testing::WithParamInterface<FlatCase> {};

TEST_P(ExportFlatTriangle, TakesTheAngleAtBAsZeroWithoutAMessage) {
    const FlatCase& c = GetParam();
    if (c.hoekens) {
        Example_Hoekens();
    } else {
        LinkageModel.CouplerAngleDeg = c.coupler_angle;
        // The calculation uses radians, so the angle's radians and text are renewed along with the
        // degrees.
        Deg_to_Rad(LinkageModel.CouplerAngleDeg, LinkageModel.CouplerAngle,
                   LinkageModel.CouplerAngleText);
    }
    int16_t status = 0;
    // SetUp calculated the linkage as it was before the change. Tables and cognates are made
    // again, or the export would mix the old motion with the new triangle.
    Calc_Linkage(3, status);
    Init_Cognates();
    ui.boxes.clear();
    auto lines = Export();  // the success message alone
    const double s = LinkageModel.Link3Length, q = LinkageModel.CouplerDist;
    const double delta = LinkageModel.CouplerAngle;
    // On a flat triangle this reduces to the difference of the two lengths at 0 degrees and to
    // their sum at 180 or -180: lengths 3 and 1 would give 2 and 4.
    EXPECT_NEAR(Number(lines[11]), std::sqrt(s * s + q * q - 2 * s * q * std::cos(delta)), 1e-5);
    // With an angle of 0 at B nothing is added before the rounding.
    const double phase =
        KinematicTables.LinkAngle[0][0] - FNRound(KinematicTables.LinkAngle[1][0], 2);
    EXPECT_NEAR(Number(lines[15]), phase, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(CouplerPointOnTheCouplerLine, ExportFlatTriangle,
                         ::testing::Values(FlatCase{"Hoekens", true, 0},
                                           FlatCase{"AngleZero", false, 0},
                                           FlatCase{"Angle180", false, 180},
                                           FlatCase{"AngleMinus180", false, -180}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ExportFive, AfterASwitchToCognate2ItKeepsCognate1sCouplerPointAndBP) {
    // This export has to come first, since it is the record of cognate 1 before the switch
    // replaces the current linkage.
    auto before = Export();
    Switch_Cognate(2);
    auto after = Export();
    ASSERT_EQ(after.size(), 68u);
    EXPECT_EQ(after[8], before[8]);    // coupler-point distance of cognate 1
    EXPECT_EQ(after[11], before[11]);  // BP of cognate 1
    const auto& cog = CognateData.CognateTable;
    // The second index of the table is the cognate and the first the link, so these are the
    // lengths of links 1, 2 and 4 of cognate 2.
    EXPECT_EQ(after[7], SeqSingleText(cog[1][2]));
    EXPECT_EQ(after[9], SeqSingleText(cog[2][2]));
    EXPECT_EQ(after[10], SeqSingleText(cog[4][2]));
    EXPECT_EQ(after[12], SeqSingleText(cog[2][2]));
    // If both cognates had the same length here, the checks above could not tell which one was
    // exported.
    EXPECT_NE(after[7], before[7]);
}

TEST_F(ExportFive, AWriteErrorIsReportedAndKeepsTheOldFile) {
    std::string path = Out("keep.vdx");
    WriteBytes(path, "old export\r\n");
    // A value that is not a number cannot be written, so the export fails after the writer has
    // been opened on the existing file.
    RunSettings.Omega2 = std::numeric_limits<float>::quiet_NaN();
    {
        SeqFileWriter out(path);
        EXPECT_FALSE(Write_Five(out));
    }
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find("has occurred in Write_Five"), std::string::npos);
    // Checked after the writer is gone, so neither the failed export nor the closing of the writer
    // may touch the old contents.
    EXPECT_EQ(ReadBytes(path), "old export\r\n");
}

TEST_F(ExportFive, AModelTitleWithADoubleQuoteIsRefusedWithAMessage) {
    std::string path = Out("quote.vdx");
    // Texts stand between double quotes in the file, so a quote inside the title would end the
    // text too early for a reader.
    FileInfo.FigureCaption = "The \"best\" linkage";
    {
        SeqFileWriter out(path);
        EXPECT_FALSE(Write_Five(out));
    }
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find("model title holds a double quote"), std::string::npos);
    // The refusal leaves no empty or partial file behind where none existed before.
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace korvamo::testing
