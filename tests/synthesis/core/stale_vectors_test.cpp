// A Calculate whose solve fails for one dyad hands nothing over: that dyad still holds the
// vectors of an earlier Calculate, so no linkage is assembled from them, the current linkage
// stays as the earlier Calculate left it, and the dyad reads as not solved for these inputs.
#include <gtest/gtest.h>

#include "synthesis/core/synthesis.h"
#include "synthesis_fixture.h"

namespace korvamo::testing {
namespace {

// Each row pairs inputs for which both dyads solve with a small change that breaks exactly one of
// them.
struct FailCase {
    const char* name;
    int16_t method;   // 1, 2 two positions; 3 free, 4 specified pivots
    void (*good)();   // inputs for which both dyads solve
    void (*spoil)();  // the change that makes one dyad fail
    // True when the dyad of W and Z fails, false when that of U and S does; the other one must
    // still solve, so this flag gives both expected states.
    bool left_fails;
    // Replies in the order the boxes appear. The singular system shows a notice and then the
    // Retry/Cancel question, so its row gives vbOK and vbRetry; vbCancel would end the run before
    // the right dyad is solved.
    std::vector<int32_t> answers;
};

// Complete() must come before Load_Design(), because the P21, P31, U and gammas loaded there are
// derived from the vectors and turns given here.
void Crank_Rocker() {
    Design d{"x", {1.0, 1.7}, {1.2, 2.5}, {-2.5, 1.5}, -15, -25, 40, 85};
    d.Complete();
    Load_Design(d);
}

// Positions for which a pivot at (2, 1) gives a negative discriminant.
void Pivot_Positions() {
    auto& S = SynthesisData;
    S.SynthP1x = 0;
    S.SynthP1y = 0;
    S.SynthP21x = 3;
    S.SynthP21y = 4;
    S.SynthP31x = 1;
    S.SynthP31y = -2;
    S.SynthAlpha2 = 120;
    S.SynthAlpha3 = 60;
    // With these pivots both dyads solve. The row later moves only O2, so the right dyad, which
    // depends on O4, still solves.
    S.SynthO2x = -3;
    S.SynthO2y = -2;
    S.SynthO4x = 3;
    S.SynthO4y = -3;
}

class StaleVectors : public SynthesisTest, public ::testing::WithParamInterface<FailCase> {
  protected:
    // Methods 1 and 2 both store SynthMethod 1 and differ only in the argument passed on; 3 and 4
    // are stored as they are and differ in PivotsSpecified as well.
    static bool Calculate(int16_t method) {
        auto& S = SynthesisData;
        S.SynthMethod = method <= 2 ? 1 : method;
        S.PivotsSpecified = Flag(method == 4);
        if (method <= 2) return Calculate_TwoPosition(method);
        return Calculate_ThreePosition() == ThreePosOutcome::kAssembled;
    }
};

TEST_P(StaleVectors, NothingIsAssembledFromThem) {
    const FailCase& c = GetParam();
    c.good();
    ASSERT_TRUE(Calculate(c.method));
    // Copies, not references: the next Calculate works on the same globals.
    const TLinkageModel linkage = LinkageModel;
    const std::string start = RunSettings.RangeStartText;
    const TSynthesisData before = SynthesisData;

    c.spoil();
    for (int32_t a : c.answers) ui.Answer(a);
    // Drops the boxes of the good Calculate, whose result message the search below would otherwise
    // find.
    ui.boxes.clear();
    EXPECT_FALSE(Calculate(c.method));
    EXPECT_EQ(DyadState.LeftSolved, !c.left_fails);
    EXPECT_EQ(DyadState.RightSolved, c.left_fails);
    EXPECT_FALSE(Dyads_Solved());

    // The failed dyad keeps the vectors of the earlier Calculate ...
    const auto& S = SynthesisData;
    // One component of each of the dyad's two vectors is compared, and exactly, since a tolerance
    // could hide a new solution close to the old one.
    if (c.left_fails) {
        EXPECT_EQ(S.SynthWx, before.SynthWx);
        EXPECT_EQ(S.SynthZy, before.SynthZy);
    } else {
        EXPECT_EQ(S.SynthUx, before.SynthUx);
        EXPECT_EQ(S.SynthSy, before.SynthSy);
    }
    // ... and none of them reached the linkage, the range or a result message.
    EXPECT_EQ(LinkageModel.Link1Length, linkage.Link1Length);
    EXPECT_EQ(LinkageModel.Link2Length, linkage.Link2Length);
    EXPECT_EQ(LinkageModel.Link3Length, linkage.Link3Length);
    EXPECT_EQ(LinkageModel.Link4Length, linkage.Link4Length);
    EXPECT_EQ(LinkageModel.CouplerAngleDeg, linkage.CouplerAngleDeg);
    EXPECT_EQ(RunSettings.RangeStartText, start);
    for (const auto& box : ui.boxes)
        EXPECT_EQ(box.prompt.find("The resulting link lengths"), std::string::npos);
    EXPECT_FALSE(ui.boxes.empty());  // the solver said why

    // Any change of input clears the state of both dyads.
    c.good();
    // Both flags must be set again before Invalidate_Dyads(), or the last check could pass on a
    // flag that was already clear.
    ASSERT_TRUE(Calculate(c.method));
    EXPECT_TRUE(Dyads_Solved());
    Invalidate_Dyads();
    // Looks at both flags, since Dyads_Solved() is already false when just one of them is clear.
    EXPECT_FALSE(DyadState.LeftSolved || DyadState.RightSolved);
}

// A turn of 0 or 360 degrees makes the factor cos + i sin - 1 zero, so the crank-side vector drops
// out of its equation: beta2 does this to W, gamma2 to U. Hence the first row fails on the left
// and the second on the right.
INSTANTIATE_TEST_SUITE_P(Solvers, StaleVectors,
                         ::testing::Values(FailCase{"AnglesZeroDeterminant",
                                                    1,
                                                    Crank_Rocker,
                                                    [] { SynthesisData.SynthBeta2 = 0; },
                                                    true,
                                                    {}},
                                           FailCase{"VectorZeroDivisor",
                                                    2,
                                                    Crank_Rocker,
                                                    [] { SynthesisData.SynthGamma2 = 360; },
                                                    false,
                                                    {}},
                                           FailCase{"SingularSystemRetry",
                                                    3,
                                                    Crank_Rocker,
                                                    [] {
                                                        // Both turns have to be 0 here: with beta2 alone at
                                                        // 0, the equation of position 3 would still hold W
                                                        // and the system could be solved.
                                                        SynthesisData.SynthBeta2 = 0;
                                                        SynthesisData.SynthBeta3 = 0;
                                                    },
                                                    true,
                                                    {vbOK, vbRetry}},
                                           FailCase{"NegativeDiscriminant",
                                                    4,
                                                    Pivot_Positions,
                                                    [] {
                                                        SynthesisData.SynthO2x = 2;
                                                        SynthesisData.SynthO2y = 1;
                                                    },
                                                    true,
                                                    {}}),
                         [](const ::testing::TestParamInfo<FailCase>& row) {
                             return std::string(row.param.name);
                         });

struct BoxCase {
    const char* name;
    const char* text;
    BoxReading reading;
    Single value;
};

class BoxReadingTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxReadingTest, TakesOnlyAWholeNumberWithinRange) {
    const BoxCase& c = GetParam();
    // No row expects -1, so finding it afterwards shows that a refused text left the caller's
    // value alone.
    Single value = -1;
    EXPECT_EQ(Read_Synthesis_Box(c.text, value), c.reading);
    EXPECT_EQ(value, c.reading == BoxReading::kNumber ? c.value : -1);
}

// Apart from blanks around it the whole text must be a number, so 12abc is not read as 12. D marks
// an exponent like E: 1d2 is 1 * 10^2 = 100. 1e400 overflows a double, while -1e39 fits a double
// but not a Single (about 3.4e38); both read as too large.
INSTANTIATE_TEST_SUITE_P(
    Texts, BoxReadingTest,
    ::testing::Values(BoxCase{"Whole", "12", BoxReading::kNumber, 12},
                      BoxCase{"Blanks", "  -8.686 ", BoxReading::kNumber, -8.686f},
                      BoxCase{"NoLeadingZero", "-.5", BoxReading::kNumber, -0.5f},
                      BoxCase{"Exponent", "1.5E+2", BoxReading::kNumber, 150},
                      BoxCase{"DoubleExponent", "1d2", BoxReading::kNumber, 100},
                      BoxCase{"Empty", "", BoxReading::kNoNumber, 0},
                      BoxCase{"OnlyBlanks", "   ", BoxReading::kNoNumber, 0},
                      BoxCase{"Letters", "abc", BoxReading::kNoNumber, 0},
                      BoxCase{"NumberThenLetters", "12abc", BoxReading::kNoNumber, 0},
                      BoxCase{"Point", ".", BoxReading::kNoNumber, 0},
                      BoxCase{"Infinity", "inf", BoxReading::kNoNumber, 0},
                      BoxCase{"OpenExponent", "1e", BoxReading::kNoNumber, 0},
                      BoxCase{"BeyondDouble", "1e400", BoxReading::kTooLarge, 0},
                      BoxCase{"BeyondSingle", "-1e39", BoxReading::kTooLarge, 0}),
    [](const ::testing::TestParamInfo<BoxCase>& row) { return std::string(row.param.name); });

TEST(BoxRefusal, NamesTheBox) {
    EXPECT_EQ(Box_Refusal_Message(BoxReading::kNoNumber, "Beta2"),
              "The box Beta2 holds no number - Please enter a number.");
    EXPECT_EQ(Box_Refusal_Message(BoxReading::kTooLarge, "P21x"),
              "The number in the box P21x is too large - Please check your data.");
}

}  // namespace
}  // namespace korvamo::testing
