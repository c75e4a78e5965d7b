// The user screen's rules: a name is required, the design number is rounded halves to even
// and read the way a box is read, and a number outside the 16-bit range is refused.
#include <QApplication>

#include "home/ui/frm_User.h"
#include "tests/home/ui/home_fixture.h"
#include "tests/support/keyboard.h"

namespace korvamo {
namespace {

using namespace testing_keys;

class UserScreen : public HomeFixture {
  protected:
    void SetUp() override {
        HomeFixture::SetUp();
        FileInfo.UserName = "Before";
        FileInfo.DesignNo = 77;
        user = &Load_Screen<frm_User>();
        Show_Modeless(user);  // activation fills the boxes
    }
    void TearDown() override {
        if (Find_Screen<frm_HomeScreen>()) Home().hide();
        HomeFixture::TearDown();
    }
    frm_User* user = nullptr;
};

TEST_F(UserScreen, ActivationFillsTheBoxesFromTheRecords) {
    EXPECT_EQ(user->txt_UserName->text(), QStringLiteral("Before"));
    EXPECT_TRUE(user->txt_UserName->isEnabled());
    EXPECT_EQ(user->txt_DesignNo->text(), QStringLiteral("77"));
    EXPECT_EQ(user->txt_Filename->text(), QStringLiteral("Model_1"));
}

TEST_F(UserScreen, EmptyNameDoesNothing) {
    user->txt_UserName->clear();
    user->txt_DesignNo->setText("5");
    user->cmd_Done->click();
    EXPECT_TRUE(user->isVisible());
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(FileInfo.UserName, "Before");
    EXPECT_EQ(FileInfo.DesignNo, 77);
    // The home screen was not even loaded, so Done stopped before moving on.
    EXPECT_EQ(Find_Screen<frm_HomeScreen>(), nullptr);
}

TEST_F(UserScreen, FileNameBoxIsNotTakenOver) {
    user->txt_UserName->setText("Ada");
    user->txt_Filename->setText("Other");
    user->cmd_Done->click();
    EXPECT_EQ(FileInfo.ModelBaseName, "Model_1");
    // The name was taken, so Done did go through and only the file name was passed over.
    EXPECT_EQ(FileInfo.UserName, "Ada");
}

// Keys as the user presses them: Enter in the name box moves on to Done and Enter on Done
// clicks it; Enter in the other boxes, Escape and an Alt letter do nothing, and type nothing.
TEST_F(UserScreen, EnterInTheNameBoxMovesToDoneAndEnterOnDoneClicksIt) {
    // The screen opens with the focus in the name box, its text selected.
    ASSERT_TRUE(Activate(user));
    ASSERT_EQ(Focused(), user->txt_UserName);
    Type("Ada");
    for (QWidget* box :
         {static_cast<QWidget*>(user->txt_Filename), static_cast<QWidget*>(user->txt_DesignNo)}) {
        SCOPED_TRACE(box->objectName().toStdString());
        Click(box);
        Key(Qt::Key_Return);
        Key(Qt::Key_Enter, Qt::KeypadModifier);
        Key(Qt::Key_Escape);
        Alt('d');
        EXPECT_EQ(Focused(), box);
        EXPECT_TRUE(user->isVisible());
    }
    EXPECT_EQ(user->txt_UserName->text(), QStringLiteral("Ada"));
    EXPECT_EQ(user->txt_Filename->text(), QStringLiteral("Model_1"));
    EXPECT_EQ(user->txt_DesignNo->text(), QStringLiteral("77"));
    EXPECT_EQ(FileInfo.UserName, "Before");

    Click(user->txt_UserName);
    Key(Qt::Key_Return);
    EXPECT_EQ(Focused(), user->cmd_Done);
    EXPECT_TRUE(user->isVisible());  // not Done yet
    Key(Qt::Key_Return);
    EXPECT_EQ(Find_Screen<frm_User>(), nullptr);  // unloaded
    EXPECT_EQ(FileInfo.UserName, "Ada");
    EXPECT_EQ(FileInfo.DesignNo, 77);
    EXPECT_TRUE(Home().isVisible());
}

struct DesignCase {
    const char* name;
    const char* text;
    int expected;  // the stored number; kRefused when the screen must refuse it
};
// Lies outside -32768 to 32767, so it cannot be mistaken for a stored number.
constexpr int kRefused = 99999;

class DesignNumber : public UserScreen, public ::testing::WithParamInterface<DesignCase> {};

TEST_P(DesignNumber, IsRoundedHalvesToEvenOrRefusedOutsideTheRange) {
    const DesignCase& c = GetParam();
    user->txt_UserName->setText("Ada");
    user->txt_DesignNo->setText(QString::fromUtf8(c.text));
    user->cmd_Done->click();
    if (c.expected == kRefused) {
        // An ASSERT, because the next line reads the first box.
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].prompt, kDesignNoRangeMessage);
        EXPECT_TRUE(user->isVisible());
        EXPECT_EQ(FileInfo.DesignNo, 77);
        EXPECT_EQ(FileInfo.UserName, "Before");  // nothing taken
    } else {
        EXPECT_TRUE(ui.boxes.empty());
        EXPECT_EQ(FileInfo.DesignNo, c.expected);
        EXPECT_FALSE(user->isVisible());
        EXPECT_TRUE(Home().isVisible());
        EXPECT_EQ(runner.modeless.back(), "frm_HomeScreen");
        EXPECT_EQ(Find_Screen<frm_User>(), nullptr);  // unloaded
    }
}

// The range applies to the rounded number: 32767.4 becomes 32767 and passes, while 32767.5 goes to
// the even 32768 and is refused. At the bottom -32768.5 goes to the even -32768 and passes. Text
// with no leading number counts as 0. 1e39 still fits a double but 1e400 does not, and both must
// be refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, DesignNumber,
    ::testing::Values(
        DesignCase{"HalfDown", "2.5", 2}, DesignCase{"HalfUp", "3.5", 4},
        DesignCase{"NegativeHalf", "-2.5", -2}, DesignCase{"Letters", "abc", 0},
        DesignCase{"Empty", "", 0}, DesignCase{"LeadingBlanksAndTail", "  7x", 7},
        DesignCase{"Exponent", "1e4", 10000}, DesignCase{"TopOfRange", "32767.4", 32767},
        DesignCase{"BottomHalfToEven", "-32768.5", -32768},
        DesignCase{"JustAbove", "32767.5", kRefused}, DesignCase{"JustBelow", "-32769", kRefused},
        DesignCase{"Huge", "1e39", kRefused}, DesignCase{"BeyondDouble", "1e400", kRefused}),
    [](const auto& row) { return std::string(row.param.name); });

// Needs no screen, so it runs without the fixture. Reading stops at the first x and gives 12; ten
// thousand nines are a number far too large, which gives no value at all.
TEST(ReadDesignNumber, LongTextStillReadsItsLeadingNumber) {
    EXPECT_EQ(Read_Design_Number("12" + std::string(10000, 'x')), 12);
    EXPECT_EQ(Read_Design_Number(std::string(10000, '9')), std::nullopt);
}

}  // namespace
}  // namespace korvamo
