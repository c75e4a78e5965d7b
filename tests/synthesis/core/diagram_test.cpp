// The synthesis diagram: the precision points always, a dyad only once it is solved for the
// present inputs, and the whole figure inside the picture at one scale along x and y.
#include <gtest/gtest.h>

#include "foundation/picture_box.h"
#include "synthesis/core/synthesis.h"
#include "synthesis_fixture.h"

namespace korvamo::testing {
namespace {

constexpr int32_t kBlue = Legacy_Rgb(0, 0, 255), kRed = Legacy_Rgb(255, 0, 0);
constexpr int32_t kGreen = Legacy_Rgb(0, 128, 0), kBlack = 0;

class DiagramTest : public SynthesisTest {
  protected:
    void SetUp() override {
        SynthesisTest::SetUp();
        Design d{"x", {1.0, 1.7}, {1.2, 2.5}, {-2.5, 1.5}, -15, -25, 40, 85};
        d.Complete();
        Load_Design(d);
    }
    // Every item lies inside the picture's scale.
    void Expect_Inside() const {
        const auto& m = picture.Mapping();
        for (const auto& item : picture.items) {
            for (double px : {m.PixelX(item.x1), m.PixelX(item.x2)}) {
                EXPECT_GE(px, -0.5);
                EXPECT_LE(px, m.Width() + 0.5);
            }
            for (double py : {m.PixelY(item.y1), m.PixelY(item.y2)}) {
                EXPECT_GE(py, -0.5);
                EXPECT_LE(py, m.Height() + 0.5);
            }
        }
    }
    RecordingPicture picture{400, 250};
};

TEST_F(DiagramTest, PrecisionPointsOnlyUntilTheDyadsAreSolved) {
    Draw_Synthesis_Diagram(picture, 3);
    EXPECT_EQ(picture.Count(RecordingPicture::kCircle, kBlue), 1);
    EXPECT_EQ(picture.Count(RecordingPicture::kCircle, kRed), 1);
    EXPECT_EQ(picture.Count(RecordingPicture::kCircle, kGreen), 1);
    EXPECT_EQ(picture.Count(RecordingPicture::kLine, kBlue), 0);
    EXPECT_EQ(picture.Count(RecordingPicture::kCircle, kBlack), 0);  // no pivots
    Expect_Inside();
}

TEST_F(DiagramTest, SolvedLinkageInEveryPositionToOneScale) {
    SynthesisData.PivotsSpecified = kFalse;
    SynthesisData.SynthMethod = 3;
    ASSERT_EQ(Calculate_ThreePosition(), ThreePosOutcome::kAssembled);
    Draw_Synthesis_Diagram(picture, 3);
    // Per position: crank, coupler-side vector of each dyad; pivots and joints marked.
    for (int32_t color : {kBlue, kRed, kGreen}) {
        EXPECT_EQ(picture.Count(RecordingPicture::kLine, color), 4);
        EXPECT_EQ(picture.Count(RecordingPicture::kCircle, color), 3);
    }
    EXPECT_EQ(picture.Count(RecordingPicture::kCircle, kBlack), 2);
    Expect_Inside();
    const auto& m = picture.Mapping();
    EXPECT_NEAR(m.PixelLength(1), -(m.PixelY(1) - m.PixelY(0)), 1e-9);  // square units

    // The joint A of position 2 is drawn where the crank turned by beta2 puts it.
    const auto& S = SynthesisData;
    const Vec a2 = Vec{-S.SynthWx - S.SynthZx, -S.SynthWy - S.SynthZy} +
                   Vec{S.SynthWx, S.SynthWy} * std::polar(1.0, S.SynthBeta2 * kDegToRad);
    const Vec p2{S.SynthP21x, S.SynthP21y};
    bool found = false;
    for (const auto& item : picture.items)
        found = found || (item.kind == RecordingPicture::kLine && item.color == kRed &&
                          std::abs(Vec{item.x1, item.y1} - a2) < 1e-5 &&
                          std::abs(Vec{item.x2, item.y2} - p2) < 1e-5);
    EXPECT_TRUE(found);
}

TEST_F(DiagramTest, NothingFromValuesThatCannotBeDrawn) {
    SynthesisData.SynthP21x = 3e38f;
    SynthesisData.SynthP31x = -3e38f;
    Draw_Synthesis_Diagram(picture, 3);
    EXPECT_TRUE(picture.items.empty());
    EXPECT_EQ(picture.clears, 1);  // the old figure is gone
}

}  // namespace
}  // namespace korvamo::testing
