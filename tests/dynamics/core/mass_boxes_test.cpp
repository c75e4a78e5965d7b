// The dynamics screen's boxes without a screen: what a box's text must be, the all-or-
// nothing store into MassProperties with the CG angles in radians, and the texts the boxes
// are filled with, which read back as the values they show, however long.
#include "dynamics/core/mass_boxes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/dynamics_records.h"
#include "foundation/records.h"
#include "foundation/start_records.h"

namespace korvamo {
namespace {

struct TextCase {
    const char* name;
    const char* text;
    bool taken;
    double value;
};

class MassBoxText : public ::testing::TestWithParam<TextCase> {};

TEST_P(MassBoxText, WholeTextIsOneNumberWithinTheSingleRange) {
    const TextCase& c = GetParam();
    const std::optional<Single> value = Read_Mass_Box(c.text);
    ASSERT_EQ(value.has_value(), c.taken) << '"' << c.text << '"';
    if (c.taken) {
        EXPECT_EQ(*value, static_cast<Single>(c.value));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MassBoxText,
    ::testing::Values(
        TextCase{"Whole", "12", true, 12}, TextCase{"Decimal", "0.25", true, 0.25},
        TextCase{"NoLeadingZero", ".5", true, 0.5}, TextCase{"TrailingPoint", "5.", true, 5},
        TextCase{"Signed", "-1.5", true, -1.5}, TextCase{"Plus", "+3", true, 3},
        TextCase{"Exponent", "-1.5E-3", true, -1.5e-3}, TextCase{"LowerExponent", "2e2", true, 200},
        TextCase{"DoubleExponent", "1D2", true, 100}, TextCase{"Blanks", "  7  ", true, 7},
        TextCase{"NineCharacters", "123456789", true, 123456789}, TextCase{"Empty", "", false, 0},
        TextCase{"BlanksOnly", "   ", false, 0}, TextCase{"Letters", "abc", false, 0},
        TextCase{"NumberThenLetters", "12kg", false, 0}, TextCase{"TwoPoints", "1.2.3", false, 0},
        TextCase{"PointOnly", ".", false, 0}, TextCase{"SignOnly", "-", false, 0},
        TextCase{"ExponentWithoutDigits", "1E", false, 0}, TextCase{"InnerBlank", "1 2", false, 0},
        TextCase{"Comma", "1,5", false, 0}, TextCase{"BeyondDouble", "1e400", false, 0},
        TextCase{"BeyondSingle", "1e39", false, 0},
        // Longer than the user can type: a text the screen wrote, read whole.
        TextCase{"TenCharacters", "1234567890", true, 1234567890},
        TextCase{"TwelveCharacters", "1.234567E-05", true, 1.234567e-5},
        TextCase{"TenWithBlanks", " 0.000001 ", true, 1e-6}),
    [](const auto& row) { return std::string(row.param.name); });

class MassBoxStore : public ::testing::Test {
  protected:
    void SetUp() override { Start_Records(); }

    // Every box "0" but the one named.
    static std::vector<std::string> Texts(const std::string& name = "", const char* text = "") {
        std::vector<std::string> texts;
        for (const MassBox& box : Mass_Boxes())
            texts.push_back(Mass_Box_Name(box) == name ? text : "0");
        return texts;
    }
};

TEST_F(MassBoxStore, BoxesReadInSolvesOrderIntoTheirFields) {
    const auto& boxes = Mass_Boxes();
    ASSERT_EQ(boxes.size(), 23u);
    EXPECT_EQ(Mass_Box_Name(boxes.front()), "txt_Mass(2)");
    EXPECT_EQ(Mass_Box_Name(boxes[3]), "txt_AngCG(2)");
    EXPECT_EQ(Mass_Box_Name(boxes[12]), "txt_MagForce(3)");
    EXPECT_EQ(Mass_Box_Name(boxes.back()), "txt_Frict(3)");

    // Box i holds i + 1: each value lands in the field of its box.
    std::vector<std::string> texts;
    for (size_t i = 0; i < boxes.size(); ++i) texts.push_back(std::to_string(i + 1));
    ASSERT_FALSE(Store_Mass_Boxes(texts));
    const auto& m = MassProperties;
    for (int k = 2; k <= 4; ++k) {
        const int first = 4 * (k - 2) + 1;
        EXPECT_EQ(m.LinkMass[k], first);
        EXPECT_EQ(m.LinkInertia[k], first + 1);
        EXPECT_EQ(m.CGLocation[0][k], first + 2);
        EXPECT_EQ(m.CGLocation[1][k], static_cast<Single>((first + 3) * kDegToRad));
    }
    EXPECT_EQ(m.ForceMag[3], 13);
    EXPECT_EQ(m.ForceAng[3], 14);  // degrees as typed
    EXPECT_EQ(m.ForcePointDist3, 15);
    EXPECT_EQ(m.ForcePointAng3, 16);
    EXPECT_EQ(m.ExtTorque[3], 17);
    EXPECT_EQ(m.ForceMag[4], 18);
    EXPECT_EQ(m.ForceAng[4], 19);
    EXPECT_EQ(m.ForcePointDist4, 20);
    EXPECT_EQ(m.ForcePointAng4, 21);
    EXPECT_EQ(m.ExtTorque[4], 22);
    EXPECT_EQ(m.Friction3, 23);
}

TEST_F(MassBoxStore, CGAngleOf30DegreesIsStoredAndShownAgain) {
    ASSERT_FALSE(Store_Mass_Boxes(Texts("txt_AngCG(3)", "30")));
    EXPECT_EQ(MassProperties.CGLocation[1][3], static_cast<Single>(30 * 0.017453292522222223));
    EXPECT_EQ(MassProperties.CGLocation[1][3], static_cast<Single>(0.5235987756666667));
    EXPECT_EQ(Mass_Box_Texts()[7], "30.00");
}

// A refused box stores nothing, not even the boxes read before it.
TEST_F(MassBoxStore, ARefusedBoxStoresNothing) {
    MassProperties.LinkMass[2] = 4;
    MassProperties.Friction3 = 0.5f;
    std::vector<std::string> texts = Texts("txt_Torque(4)", "1.2.3");
    texts[0] = "9";
    const std::optional<size_t> refused = Store_Mass_Boxes(texts);
    ASSERT_TRUE(refused);
    EXPECT_EQ(Mass_Box_Name(Mass_Boxes()[*refused]), "txt_Torque(4)");
    EXPECT_EQ(MassProperties.LinkMass[2], 4);
    EXPECT_EQ(MassProperties.Friction3, 0.5f);
    // The first of two bad boxes is the one named.
    texts[2] = "";
    EXPECT_EQ(Store_Mass_Boxes(texts), 2u);
}

// Plain number texts, whatever their length (the box limits the user's typing, not the
// screen's texts): a value read back from its box is the value stored.
TEST_F(MassBoxStore, FilledTextsReadBackAsTheValuesTheyShow) {
    auto& m = MassProperties;
    m.LinkMass[2] = 0.002f;
    m.LinkInertia[3] = -0.1234567f;  // ten characters as a plain text
    m.CGLocation[0][4] = 1.234567e-5f;
    m.ForceMag[3] = 3e20f;
    m.CGLocation[1][2] = static_cast<Single>(-45.5 * kDegToRad);
    const TMassProperties stored = m;
    const std::vector<std::string> texts = Mass_Box_Texts();
    EXPECT_EQ(texts[0], "0.002");
    EXPECT_EQ(texts[3], "-45.50");
    EXPECT_EQ(texts[5], "-0.1234567");
    EXPECT_EQ(texts[10], "0.00001234567");
    EXPECT_EQ(texts[12], "3E+20");
    for (const std::string& text : texts) EXPECT_TRUE(Read_Mass_Box(text)) << text;
    ASSERT_FALSE(Store_Mass_Boxes(texts));
    EXPECT_EQ(m.LinkInertia[3], stored.LinkInertia[3]);
    EXPECT_EQ(m.CGLocation[0][4], stored.CGLocation[0][4]);
    EXPECT_EQ(m.ForceMag[3], stored.ForceMag[3]);
    EXPECT_EQ(m.LinkMass[2], stored.LinkMass[2]);
    // The CG angle as shown, two decimals of its degrees.
    EXPECT_EQ(m.CGLocation[1][2], static_cast<Single>(-45.5 * kDegToRad));
}

}  // namespace
}  // namespace korvamo
