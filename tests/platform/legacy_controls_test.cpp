// The legacy keyboard, button and text box, driven with real key presses and clicks: an
// access key leaves the box before it clicks, a refused leave clicks nothing, shared letters
// only move the focus, Alt never types, Enter acts on one control, Escape belongs to the
// screen, Tab enters an option group at its choice, and the typing limit counts typing only.
#include "platform/legacy_controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "platform/legacy_form.h"
#include "platform/legacy_lists.h"
#include "tests/support/keyboard.h"

namespace korvamo {
namespace {

using namespace testing_keys;

// A screen with two boxes, buttons that share a letter, a disabled one, a cancel button, a
// group of three options (the last chosen) and a list with an edit field. Every event goes
// into the log with what the first box held at the time.
class Keys_Form : public Legacy_Form {
  public:
    Keys_Form() : Legacy_Form(QStringLiteral("frm_Keys")) {
        auto* layout = new QVBoxLayout(this);
        box = new Legacy_TextBox(QStringLiteral("txt_Box(0)"));
        other = new Legacy_TextBox(QStringLiteral("txt_Box(1)"));
        recalc = new Legacy_Button(QStringLiteral("&Recalc"), QStringLiteral("cmd_Recalc"));
        calculate = new Legacy_Button(QStringLiteral("&Calculate"), QStringLiteral("cmd_Calc"));
        cancel = new Legacy_Button(QStringLiteral("&Cancel"), QStringLiteral("cmd_Cancel"));
        done = new Legacy_Button(QStringLiteral("&Done"), QStringLiteral("cmd_Done"));
        done->setEnabled(false);
        auto* group = new QGroupBox(QStringLiteral("Mode"));
        auto* options = new QVBoxLayout(group);
        for (int i = 0; i < 3; ++i) {
            option[i] = new QRadioButton(QStringLiteral("Option %1").arg(i));
            options->addWidget(option[i]);
        }
        option[2]->setChecked(true);
        list = new Legacy_Combo(QStringLiteral("cmb_List"));
        list->Set_Items({"Alpha", "Beta"});
        last = new Legacy_TextBox(QStringLiteral("txt_Last"));
        for (QWidget* w : std::initializer_list<QWidget*>{box, other, recalc, calculate, cancel,
                                                          done, group, list, last})
            layout->addWidget(w);
        Set_Cancel_Button(cancel);

        connect(box, &Legacy_TextBox::LostFocus, this, [this] {
            Log("leave");
            if (box->text() == QStringLiteral("x")) box->setFocus();  // refused, focus back
        });
        connect(box, &Legacy_TextBox::GotFocus, this, [this] { Log("enter"); });
        for (Legacy_Button* b : {recalc, calculate, cancel, done})
            connect(b, &QPushButton::clicked, this, [this, b] { Log(b->objectName()); });
    }
    void Log(const QString& what) {
        log.push_back((what + QStringLiteral(" ") + box->text()).toStdString());
    }

    Legacy_TextBox *box, *other, *last;
    Legacy_Button *recalc, *calculate, *cancel, *done;
    QRadioButton* option[3];
    Legacy_Combo* list;
    std::vector<std::string> log;
};

class LegacyKeyboard : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Activate(&form));
        form.box->setFocus();
        QApplication::processEvents();
        form.log.clear();
    }
    Keys_Form form;
};

using Log = std::vector<std::string>;

TEST_F(LegacyKeyboard, AnAccessKeyLeavesTheBoxBeforeItClicks) {
    Type("3.5");
    Alt('r');
    EXPECT_EQ(form.log, (Log{"leave 3.5", "cmd_Recalc 3.5"}));
    EXPECT_EQ(Focused(), form.recalc);
}

TEST_F(LegacyKeyboard, ALeaveThatRefusesKeepsTheFocusAndNothingIsClicked) {
    // By the access key and by the mouse alike.
    Type("x");
    Alt('r');
    EXPECT_EQ(Focused(), form.box);
    Click(form.recalc);
    EXPECT_EQ(Focused(), form.box);
    EXPECT_EQ(form.log, (Log{"leave x", "enter x", "leave x", "enter x"}));
    // Accepted, the same click goes through.
    form.box->selectAll();
    Type("4");
    form.log.clear();
    Click(form.recalc);
    EXPECT_EQ(form.log, (Log{"leave 4", "cmd_Recalc 4"}));
}

TEST_F(LegacyKeyboard, ALetterTwoEnabledButtonsShareOnlyMovesTheFocus) {
    Type("7");
    Alt('c');
    EXPECT_EQ(Focused(), form.calculate);
    Alt('c');
    EXPECT_EQ(Focused(), form.cancel);
    Alt('c');
    EXPECT_EQ(Focused(), form.calculate);
    EXPECT_EQ(form.log, Log{"leave 7"});
    EXPECT_TRUE(form.isVisible());
    // From wherever the user put the focus between, the next one after it.
    Click(form.box);
    Alt('c');
    EXPECT_EQ(Focused(), form.calculate);
    Move_Focus(form.cancel);
    Alt('c');
    EXPECT_EQ(Focused(), form.calculate);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(LegacyKeyboard, AltNeverTypesAndALetterWithoutAnEnabledControlDoesNothing) {
    Type("4.5");
    Alt('d');  // Done is disabled
    Alt('q');  // nothing carries Q
    EXPECT_EQ(form.box->text(), QStringLiteral("4.5"));
    EXPECT_EQ(Focused(), form.box);
    EXPECT_TRUE(form.log.empty());
    // Nor into a list's edit field.
    form.list->setFocus();
    QApplication::processEvents();
    Type("Al");
    Alt('z');
    Alt('b');
    EXPECT_EQ(form.list->currentText(), QStringLiteral("Al"));
}

TEST_F(LegacyKeyboard, TheEditingKeysStillWorkInABox) {
    Type("12.5");
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12.5"));
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(form.box->text(), QString());
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.box->text(), QStringLiteral("12.5"));
    Key(Qt::Key_End);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.box->text(), QStringLiteral("12.512.5"));
}

TEST_F(LegacyKeyboard, EnterInABoxIsALeaveAndPressesNothing) {
    Type("2");
    Key(Qt::Key_Return);
    EXPECT_EQ(form.log, Log{"leave 2"});
    EXPECT_EQ(Focused(), form.box);
    // On a button, Enter presses that button once.
    Move_Focus(form.recalc);
    Key(Qt::Key_Return);
    EXPECT_EQ(form.log, (Log{"leave 2", "cmd_Recalc 2"}));
}

TEST_F(LegacyKeyboard, AnEnterThatMovedTheFocusToAButtonDoesNotPressIt) {
    // A box that passes Enter on and moves the focus to a button as it handles it, as a
    // row's pick moves it to the row's OK.
    form.other->Set_Enter_Leaves(false);
    QObject::connect(form.other, &Legacy_TextBox::KeyPress, &form, [this](int key) {
        if (key == 13) Move_Focus(form.recalc);
    });
    Move_Focus(form.other);
    Key(Qt::Key_Return);
    EXPECT_EQ(Focused(), form.recalc);
    EXPECT_TRUE(form.log.empty());
}

TEST_F(LegacyKeyboard, ADropDownPicksOnEnterAndNotAsItsFieldIsLeft) {
    int picks = 0;
    QObject::connect(form.list, &Legacy_Combo::Pick, &form, [&] { ++picks; });
    auto enter_list = [&] {
        form.list->setFocus();
        QApplication::processEvents();  // the field's text selected as it takes the focus
    };
    enter_list();
    Type("beta");
    Key(Qt::Key_Tab);  // left by Tab, and by an access key
    enter_list();
    Alt('r');
    EXPECT_EQ(picks, 0);
    EXPECT_EQ(form.list->ListIndex(), -1);
    enter_list();
    Key(Qt::Key_Return);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(form.list->Text(), "Beta");
    Key(Qt::Key_Return);  // the entry already selected
    EXPECT_EQ(picks, 1);
}

TEST_F(LegacyKeyboard, EscapeClicksTheCancelButtonAndOtherwiseNothing) {
    Key(Qt::Key_Escape);
    EXPECT_EQ(form.log, Log{"cmd_Cancel "});
    EXPECT_TRUE(form.isVisible());
    form.cancel->setEnabled(false);
    Key(Qt::Key_Escape);
    EXPECT_EQ(form.log.size(), 1u);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(LegacyKeyboard, TabEntersAGroupOfOptionsAtTheChosenOne) {
    form.done->setEnabled(true);
    form.done->setFocus();
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), form.option[2]);
    Key(Qt::Key_Up);
    EXPECT_EQ(Focused(), form.option[1]);
    EXPECT_TRUE(form.option[1]->isChecked());
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), form.list);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), form.option[1]);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), form.done);
}

TEST_F(LegacyKeyboard, TheGroupsStopFollowsTheChoiceWhereverTheFocusWasLast) {
    // Qt leaves its Tab flag on the option that had the focus last: here option 0, then the
    // program chooses option 1 while the focus is elsewhere.
    form.option[0]->setFocus();
    Move_Focus(form.list);
    form.option[1]->setChecked(true);
    Move_Focus(form.done);
    form.done->setEnabled(true);
    Move_Focus(form.done);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), form.option[1]);
    // A chosen option that is disabled: the group is entered at its first enabled option.
    form.option[1]->setEnabled(false);
    Move_Focus(form.done);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), form.option[0]);
    form.option[1]->setEnabled(true);
}

TEST_F(LegacyKeyboard, AnArrowKeyMovesToTheNextOptionFirstAndThenClicksIt) {
    // Round from the last option to the first; the click's own focus move stands.
    form.option[2]->setFocus();
    QObject::connect(form.option[0], &QRadioButton::clicked, &form,
                     [this] { form.last->setFocus(); });
    Key(Qt::Key_Down);
    EXPECT_TRUE(form.option[0]->isChecked());
    EXPECT_EQ(Focused(), form.last);
    form.option[0]->setFocus();
    Key(Qt::Key_Up);
    EXPECT_TRUE(form.option[2]->isChecked());
    EXPECT_EQ(Focused(), form.option[2]);
}

TEST_F(LegacyKeyboard, TheProgramsFocusMovesAndOtherWindowsAreNoLeave) {
    Type("1");
    Move_Focus(form.other);
    EXPECT_EQ(Focused(), form.other);
    Move_Focus(form.box);  // a focus the box takes, and no leave of the other
    Legacy_Form window(QStringLiteral("frm_Other"));
    ASSERT_TRUE(Activate(&window));
    ASSERT_TRUE(Activate(&form));
    EXPECT_EQ(Focused(), form.box);
    EXPECT_EQ(form.log, Log{"enter 1"});
    window.hide();
}

// ---- the typing limit ----

struct Limit_Case {
    const char* name;
    const char* before;
    const char* after;  // what the edit would make of it
    bool kept;
    const char* result;
};

class TypingLimit : public ::testing::TestWithParam<Limit_Case> {};

TEST_P(TypingLimit, TypingNeverMakesATextLongerThanTheLimit) {
    const Limit_Case& c = GetParam();
    QString after = QString::fromLatin1(c.after);
    int cursor = 0;
    EXPECT_EQ(Legacy_TextBox::Fit_To_Limit(QString::fromLatin1(c.before), after, cursor, 9),
              c.kept);
    if (c.kept) {
        EXPECT_EQ(after, QString::fromLatin1(c.result));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edits, TypingLimit,
    ::testing::Values(
        Limit_Case{"WithinTheLimit", "12345678", "123456789", true, "123456789"},
        Limit_Case{"OneTooMany", "123456789", "1234567890", false, ""},
        Limit_Case{"PasteCutToTheRoom", "1234567", "12abcd34567", true, "12ab34567"},
        Limit_Case{"LongTextShortened", "123456789012", "12345678901", true, "12345678901"},
        Limit_Case{"LongTextCannotGrow", "123456789012", "1234567890123", false, ""},
        Limit_Case{"LongTextReplacedBySomeOfIt", "123456789012", "1x9012", true, "1x9012"},
        Limit_Case{"ReplacingKeepsTheLimit", "123456789012", "1234567x9012", false, ""}),
    [](const ::testing::TestParamInfo<Limit_Case>& row) { return std::string(row.param.name); });

TEST_F(LegacyKeyboard, TheTypingLimitCountsTypingAndNeverCutsTheProgramsText) {
    form.box->Set_Typing_Limit(9);
    form.box->setText(QStringLiteral("1234.56789012"));  // written by the program
    EXPECT_EQ(form.box->text(), QStringLiteral("1234.56789012"));
    form.box->setCursorPosition(13);
    form.box->deselect();
    Type("5");
    EXPECT_EQ(form.box->text(), QStringLiteral("1234.56789012"));
    Key(Qt::Key_Backspace);
    Type("5");
    EXPECT_EQ(form.box->text(), QStringLiteral("1234.5678901"));
    Key(Qt::Key_A, Qt::ControlModifier);
    Type("12345678901");
    EXPECT_EQ(form.box->text(), QStringLiteral("123456789"));
    QApplication::clipboard()->setText(QStringLiteral("abcdef"));
    Key(Qt::Key_Home);
    Key(Qt::Key_Delete);
    Key(Qt::Key_Delete);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.box->text(), QStringLiteral("ab3456789"));
}

}  // namespace
}  // namespace korvamo
