// Showing screens: the modal runner that drives chains of screens, modeless showing, the
// registry, the legacy activation rule, screens without a close box, centring, the header
// label, the hourglass scope and ending the program.
#include "platform/forms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "foundation/records.h"
#include "platform/form_registry.h"
#include "platform/legacy_form.h"
#include "tests/support/scripted_ui.h"

namespace korvamo {
namespace {

void Press_Key(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// A screen that counts its activations.
class Counting_Form : public Legacy_Form {
  public:
    explicit Counting_Form(const char* name, bool closable = true)
        : Legacy_Form(QString::fromUtf8(name)) {
        if (!closable) Set_No_Control_Box();
        resize(200, 100);
    }
    int activations = 0;

  protected:
    void Form_Activate() override { ++activations; }
};

TEST(ModalRunner, RunsTheQueuedScriptsWhileTheScreenIsShownThenHidesIt) {
    ModalRunner runner;
    Counting_Form outer("frm_Outer"), inner("frm_Inner");
    std::vector<std::string> seen;
    runner.On("frm_Outer", [&](QDialog& screen) {
        seen.push_back("outer visible=" + std::to_string(screen.isVisible()));
        Show_Modal(&inner);  // nested modal screens run their own scripts
        seen.push_back("outer again");
    });
    runner.On("frm_Inner", [&](QDialog& screen) {
        seen.push_back("inner first");
        screen.done(QDialog::Accepted);
    });
    runner.On("frm_Inner", [&](QDialog&) { seen.push_back("inner second"); });

    EXPECT_EQ(Show_Modal(&outer), QDialog::Rejected);
    EXPECT_FALSE(outer.isVisible());
    EXPECT_EQ(Show_Modal(&inner), QDialog::Rejected);  // second script, left visible
    EXPECT_FALSE(inner.isVisible());
    EXPECT_EQ(seen, (std::vector<std::string>{"outer visible=1", "inner first", "outer again",
                                              "inner second"}));
    EXPECT_EQ(runner.modal, (std::vector<std::string>{"frm_Outer", "frm_Inner", "frm_Inner"}));

    // With no script left the fallback runs; without one the screen just opens and closes.
    int fallback = 0;
    runner.Otherwise([&](QDialog&) { ++fallback; });
    Show_Modal(&inner);
    EXPECT_EQ(fallback, 1);
}

TEST(ModalRunner, RecordsModelessScreensAndCountsTheProgramEnd) {
    ModalRunner runner;
    Counting_Form form("frm_Free");
    Show_Modeless(&form);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(runner.modeless, std::vector<std::string>{"frm_Free"});
    End_Program();
    EXPECT_EQ(runner.program_ended, 1);
    EXPECT_FALSE(Program_Ended());
    EXPECT_TRUE(form.isVisible());  // nothing really ended
    form.hide();
}

// Screens of their own classes, for the lookup by class.
class frm_Probe : public Legacy_Form {
    Q_OBJECT

  public:
    frm_Probe() : Legacy_Form(QStringLiteral("frm_Probe")) { ++made; }
    static inline int made = 0;
};

class Plain_Probe : public QWidget {
    Q_OBJECT
};

TEST(FormRegistry, ScreensRegisterWhileTheyLiveAndLoadingMakesOneOnlyWhenNoneIsLoaded) {
    frm_Probe::made = 0;
    {
        frm_Probe a;
        EXPECT_EQ(Find_Screen<frm_Probe>(), &a);
        EXPECT_EQ(&Load_Screen<frm_Probe>(), &a);
        EXPECT_EQ(Find_Screen<Legacy_Form>(), &a);  // a base class finds it too
    }
    EXPECT_EQ(Find_Screen<frm_Probe>(), nullptr);
    EXPECT_EQ(frm_Probe::made, 1);

    frm_Probe& b = Load_Screen<frm_Probe>();
    EXPECT_EQ(&Load_Screen<frm_Probe>(), &b);
    EXPECT_EQ(frm_Probe::made, 2);
    EXPECT_EQ(b.objectName().toStdString(), Screen_Name<frm_Probe>());
    EXPECT_EQ(Screen_Name<frm_Probe>(), "frm_Probe");

    // An unloaded screen is gone from the lookup at once; loading makes a fresh one.
    b.Unload();
    EXPECT_EQ(Find_Screen<frm_Probe>(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Load_Screen<frm_Probe>();
    EXPECT_EQ(frm_Probe::made, 3);
    Unload_Factory_Forms();
    EXPECT_EQ(Find_Screen<frm_Probe>(), nullptr);
}

TEST(FormRegistry, AScreenDestroyedWithoutUnregisteringLeavesTheLookup) {
    // A plain widget does not unregister itself as the program's screens do.
    QWidget* plain = &Load_Screen<Plain_Probe>();
    EXPECT_EQ(plain->objectName(), QStringLiteral("Plain_Probe"));  // named after its class
    QWidget other;
    other.setObjectName(QStringLiteral("frm_Other"));
    Register_Form(&other);
    delete plain;
    EXPECT_EQ(Find_Screen<Plain_Probe>(), nullptr);
    EXPECT_EQ(Loaded_Forms(), std::vector<std::string>{"frm_Other"});
    EXPECT_NE(&Load_Screen<Plain_Probe>(), nullptr);
    Unregister_Form(&other);
    Unload_Factory_Forms();
    EXPECT_EQ(Loaded_Forms(), std::vector<std::string>{});
}

TEST(ModalRunner, ScriptsQueuedByClassRunForThatScreen) {
    ModalRunner runner;
    frm_Probe probe;
    bool ran = false;
    runner.On<frm_Probe>([&](QDialog& screen) { ran = &screen == &probe; });
    Show_Modal(&probe);
    EXPECT_TRUE(ran);
    EXPECT_EQ(runner.modal, std::vector<std::string>{"frm_Probe"});
}

TEST(LegacyForm, ActivatesOnShowAndWhenTakingOverFromAnotherScreenOnly) {
    ModalRunner runner;
    Counting_Form home("frm_Home"), other("frm_Other");
    Show_Modeless(&home);
    EXPECT_EQ(home.activations, 1);
    home.Activate();  // already the active screen: a message box closing over it, say
    EXPECT_EQ(home.activations, 1);

    Show_Modal(&other);
    EXPECT_EQ(other.activations, 1);
    home.Activate();  // back from the screen it opened
    EXPECT_EQ(home.activations, 2);

    home.hide();
    Show_Modeless(&home);  // showing again always activates
    EXPECT_EQ(home.activations, 3);
    home.hide();
}

// Through the window system: a screen that stays on show and becomes the active window
// again after another screen was active runs its activation each time it takes over, and
// only then.
TEST(LegacyForm, AScreenOnShowRunsItsActivationWhenItBecomesTheActiveWindowAgain) {
    ModalRunner runner;
    Counting_Form home("frm_Home"), other("frm_Other");
    auto make_active = [](QWidget& screen) {
        screen.activateWindow();
        for (int i = 0; i < 10 && QApplication::activeWindow() != &screen; ++i)
            QApplication::processEvents();
        return QApplication::activeWindow() == &screen;
    };
    Show_Modeless(&home);
    ASSERT_TRUE(make_active(home));
    EXPECT_EQ(home.activations, 1);
    Show_Modeless(&other);
    ASSERT_TRUE(make_active(other));
    EXPECT_EQ(other.activations, 1);

    ASSERT_TRUE(make_active(home));  // home was on show all along
    EXPECT_EQ(home.activations, 2);
    ASSERT_TRUE(make_active(other));
    EXPECT_EQ(other.activations, 2);
    ASSERT_TRUE(make_active(home));
    EXPECT_EQ(home.activations, 3);
    EXPECT_EQ(other.activations, 2);
    other.hide();
    home.hide();
}

TEST(ShowModal, TheOpenerTakesOverWhenTheScreenHidesAndLeavesNoWindowActive) {
    Counting_Form home("frm_Home"), sub("frm_Sub"), other("frm_Put_Up");
    struct Row {
        const char* name;
        bool put_other_up;  // the screen shows another screen before it hides
    } rows[] = {{"LeavesNothingActive", false}, {"PutsAnotherScreenUp", true}};
    for (const Row& row : rows) {
        home.show();
        home.activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &home) << row.name;
        QTimer::singleShot(0, &sub, [&] {
            if (row.put_other_up) {
                other.show();
                other.activateWindow();
                QApplication::processEvents();
            }
            sub.hide();
        });
        Show_Modal(&sub);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), row.put_other_up ? &other : &home) << row.name;
        other.hide();
    }
    home.hide();
}

TEST(ShowModal, AScreenThatHidesItselfWhileBeingShownReturnsAtOnce) {
    // Its first activation hides it, as a screen does whose activation met an error.
    class Hiding_Form : public Counting_Form {
      public:
        Hiding_Form() : Counting_Form("frm_Hiding") {}

      protected:
        void Form_Activate() override {
            Counting_Form::Form_Activate();
            if (activations == 1) hide();
        }
    } screen;
    // Should the modal loop wait on the hidden screen, this shows it again and hides it,
    // which ends the loop, so the test fails instead of hanging.
    bool rescued = false;
    QTimer::singleShot(2000, &screen, [&] {
        rescued = true;
        screen.show();
        screen.hide();
    });
    Show_Modal(&screen);
    EXPECT_FALSE(rescued);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_FALSE(screen.testAttribute(Qt::WA_ShowModal));

    // Shown again, it stays and its loop ends when it hides.
    QTimer::singleShot(0, &screen, [&] { screen.done(QDialog::Accepted); });
    EXPECT_EQ(Show_Modal(&screen), QDialog::Accepted);
    EXPECT_EQ(screen.activations, 2);
}

// A screen that hid itself and opened another is shown modally again from there, as Select
// Another shows its selection screen: a second loop above its first, ending as the stack
// unwinds; the handler that opened the other screen goes on only once that one has closed.
TEST(ShowModal, AHiddenScreenInItsLoopIsShownAgainAboveItAndEveryLoopEnds) {
    ModalRunner runner;
    Counting_Form select("frm_Select"), plot("frm_Graph");
    std::vector<std::string> seen;
    auto done = [&](const char* what) {
        select.hide();
        Show_Modal(&plot);
        seen.push_back(what);
    };
    runner.On("frm_Select", [&](QDialog&) { done("first done returns"); });
    runner.On("frm_Graph", [&](QDialog&) {
        plot.hide();
        Show_Modal(&select);  // Select Another
        seen.push_back("select another returns");
    });
    runner.On("frm_Select", [&](QDialog& screen) {
        seen.push_back(std::string("again modal=") + (screen.isModal() ? "1" : "0"));
        done("second done returns");
    });
    runner.On("frm_Graph", [&](QDialog&) { plot.hide(); });
    Show_Modal(&select);
    EXPECT_EQ(seen, (std::vector<std::string>{"again modal=1", "second done returns",
                                              "select another returns", "first done returns"}));
    EXPECT_EQ(runner.modal,
              (std::vector<std::string>{"frm_Select", "frm_Graph", "frm_Select", "frm_Graph"}));
    EXPECT_TRUE(runner.faults.empty());
    for (QWidget* screen : {static_cast<QWidget*>(&select), static_cast<QWidget*>(&plot)}) {
        EXPECT_FALSE(screen->isVisible());
        EXPECT_EQ(screen->windowModality(), Qt::NonModal);
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// What the modal loop cannot do fails the test that asks for it: a screen on show in its loop
// shown modally again (the program reports error 400 under the screen's name and goes on),
// and a hidden window left modal.
TEST(ShowModal, FaultsOfTheModalShowingFailTheTestWithTheScreensName) {
    testing::ScriptedUi ui;
    std::vector<std::string> faults;
    auto previous =
        ModalRunner::Set_Fault_Handler([&](const std::string& fault) { faults.push_back(fault); });
    {
        ModalRunner runner;
        Counting_Form screen("frm_Twice"), stray("frm_Stray");
        runner.On("frm_Twice", [&](QDialog&) {
            EXPECT_EQ(Show_Modal(&screen), QDialog::Rejected);
            stray.setWindowModality(Qt::ApplicationModal);  // hidden, yet modal
        });
        Show_Modal(&screen);
        ASSERT_EQ(ui.boxes.size(), 1U);
        EXPECT_EQ(ui.boxes[0].prompt,
                  "Error  400   (Form already displayed; can't show modally)  has occurred in "
                  "frm_Twice\r\r");
        EXPECT_EQ(faults, (std::vector<std::string>{
                              "frm_Twice: shown modally while already on show in a modal loop",
                              "frm_Stray: hidden but still modal"}));
        EXPECT_EQ(runner.faults, faults);
        stray.setWindowModality(Qt::NonModal);
    }
    ModalRunner::Set_Fault_Handler(previous);
}

TEST(LegacyForm, EscapeHidesNoScreenAndOnlyAControlBoxCloses) {
    // Escape is a screen's cancel button or nothing; closing from outside needs a close box.
    Counting_Form fixed("frm_Fixed", false), normal("frm_Normal");
    fixed.show();
    normal.show();
    Press_Key(&fixed, Qt::Key_Escape);
    EXPECT_FALSE(fixed.close());
    EXPECT_TRUE(fixed.isVisible());
    EXPECT_FALSE(fixed.windowFlags() & Qt::WindowCloseButtonHint);
    Press_Key(&normal, Qt::Key_Escape);
    EXPECT_TRUE(normal.isVisible());
    EXPECT_TRUE(normal.close());
    EXPECT_FALSE(normal.isVisible());
    fixed.hide();
}

TEST(LegacyForm, EnterPressesTheFocusedButtonElseTheDefaultOne) {
    Counting_Form form("frm_Keys");
    auto* layout = new QVBoxLayout(&form);
    auto* box = new QLineEdit;
    auto* plain = new QPushButton(QStringLiteral("Plain"));  // neither default nor auto-default
    plain->setAutoDefault(false);
    auto* other = new QPushButton(QStringLiteral("Other"));
    other->setAutoDefault(false);
    auto* main_button = new QPushButton(QStringLiteral("Main"));
    main_button->setDefault(true);
    for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(plain),
                       static_cast<QWidget*>(other), static_cast<QWidget*>(main_button)})
        layout->addWidget(w);
    int plain_clicks = 0, other_clicks = 0, main_clicks = 0;
    QObject::connect(plain, &QPushButton::clicked, [&] { ++plain_clicks; });
    QObject::connect(other, &QPushButton::clicked, [&] { ++other_clicks; });
    QObject::connect(main_button, &QPushButton::clicked, [&] { ++main_clicks; });
    form.show();
    form.activateWindow();
    QApplication::processEvents();

    plain->setFocus();
    Press_Key(plain, Qt::Key_Return);
    other->setFocus();
    Press_Key(other, Qt::Key_Enter);
    EXPECT_EQ(plain_clicks, 1);
    EXPECT_EQ(other_clicks, 1);
    box->setFocus();
    Press_Key(box, Qt::Key_Return);  // no button focused: the default one
    EXPECT_EQ(main_clicks, 1);
    EXPECT_EQ(plain_clicks, 1);
    form.hide();
}

TEST(LegacyForm, AScreenOfFixedSizeHasNoMaximiseButton) {
    Counting_Form fixed("frm_Fixed_Size"), bare("frm_Fixed_Bare", false), sized("frm_Sized");
    for (Counting_Form* form : {&fixed, &bare}) {
        auto* layout = new QVBoxLayout(form);
        layout->addWidget(new QPushButton(QStringLiteral("Done")));
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }
    for (Counting_Form* form : {&fixed, &bare, &sized}) {
        form->show();
        const Qt::WindowFlags flags = form->windowFlags();
        const bool is_fixed = form != &sized;
        EXPECT_EQ(flags.testFlag(Qt::CustomizeWindowHint), is_fixed)
            << form->objectName().toStdString();
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), false);
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), form != &bare);
        EXPECT_TRUE(form->isVisible());
        form->hide();
    }
    // Hinted afresh as it is first shown, a screen shown modally is still modal.
    Counting_Form modal("frm_Fixed_Modal");
    auto* layout = new QVBoxLayout(&modal);
    layout->addWidget(new QPushButton(QStringLiteral("Done")));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    bool was_modal = false;
    QTimer::singleShot(0, &modal, [&] {
        was_modal = QApplication::activeModalWidget() == &modal;
        modal.hide();
    });
    Show_Modal(&modal);
    EXPECT_TRUE(was_modal);
    EXPECT_FALSE(modal.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST(CenterForm, PutsTheScreenInTheMiddleOfTheDisplay) {
    Counting_Form form("frm_Centred");
    form.setFixedSize(300, 120);
    Center_Form(&form);
    const QRect display = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = form.frameGeometry();
    EXPECT_NEAR(frame.left() - display.left(), (display.width() - frame.width()) / 2.0, 1);
    EXPECT_NEAR(frame.top() - display.top(), (display.height() - frame.height()) / 2.0, 1);
    Center_Form(nullptr);  // harmless
}

TEST(CenterForm, ANeverShownScreenIsCentredAtTheSizeItWillShowWith) {
    QDialog form;
    auto* layout = new QVBoxLayout(&form);
    auto* big = new QLabel(QStringLiteral("x"));
    big->setFixedSize(500, 300);
    layout->addWidget(big);
    Center_Form(&form);
    const QRect display = QGuiApplication::primaryScreen()->geometry();
    EXPECT_GE(form.width(), 500);
    EXPECT_NEAR(form.frameGeometry().center().x(), display.center().x(), 2);
}

TEST(ShowHeader, FillsTheHeaderLabelWithTheIdentityLines) {
    FileInfo.UserName = "Ada";
    FileInfo.DesignNo = 1;
    FileInfo.StartupDate = "11-30-1999";
    FileInfo.StartupTime = "10:00:00";
    FileInfo.LastFilePath.clear();
    QDialog screen;
    auto* header = new QLabel(&screen);
    header->setObjectName(QStringLiteral("lbl_Header"));
    Show_Header(&screen);
    EXPECT_EQ(header->text(), QStringLiteral("Ada\n Design No.  1\n11-30-1999\n at 10:00:00"));

    QDialog no_label;
    Show_Header(&no_label);  // nothing to fill, nothing happens
}

TEST(WaitCursor, SetsTheHourglassAndPutsBackThePointerItFound) {
    testing::ScriptedUi ui;
    {
        WaitCursor outer;
        EXPECT_EQ(ui.GetMousePointer(), kPointerHourglass);
        { WaitCursor inner; }
        EXPECT_EQ(ui.GetMousePointer(), kPointerHourglass);  // the inner one found it so
    }
    EXPECT_EQ(ui.GetMousePointer(), kPointerDefault);
}

}  // namespace
}  // namespace korvamo

#include "forms_test.moc"
