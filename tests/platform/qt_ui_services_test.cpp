// The Qt message boxes and file dialogs: buttons, icons, default and escape buttons, answer
// codes, display text and filters, and the override cursor behind the mouse pointer.
#include "platform/qt_ui_services.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QUrl>
#include <memory>

#include "platform/form_registry.h"
#include "platform/forms.h"

namespace korvamo {
namespace {

// One row of the message box table. The entries of buttons and answers pair up by index, so both
// lists need the same length and order: in the OkCancelCritical row, answers[1] is vbCancel
// because buttons[1] is Cancel. style is the sum of a button set, an icon and a default-button
// choice, where a part left out means no icon or the first button.
struct BoxCase {
    const char* name;
    int32_t style;
    std::vector<QMessageBox::StandardButton> buttons;  // in legacy order
    std::vector<int32_t> answers;                      // answer of each button
    QMessageBox::StandardButton default_button;
    QMessageBox::StandardButton escape_button;  // NoButton: Escape does nothing
    QMessageBox::Icon icon;
};

class MessageBoxStyle : public ::testing::TestWithParam<BoxCase> {};

// The fixed properties are read from a single box that is neither shown nor clicked. The answers
// then need one box per button, since a click is remembered by the box it was made on.
TEST_P(MessageBoxStyle, ButtonsIconDefaultEscapeAndAnswers) {
    const BoxCase& c = GetParam();
    std::unique_ptr<QMessageBox> box(Make_Message_Box("prompt", c.style, ""));
    // The expected buttons are combined as flags, so this comparison ignores their order. Order
    // matters only in the loop below, where it ties each button to its answer.
    QMessageBox::StandardButtons expected;
    for (auto b : c.buttons) expected |= b;
    EXPECT_EQ(box->standardButtons(), expected);
    EXPECT_EQ(box->icon(), c.icon);
    EXPECT_EQ(box->defaultButton(), box->button(c.default_button));
    // Sets without a Cancel button, apart from the lone OK, must name no escape button at all. A
    // user then has to pick one of the answers, and the calling code never receives a code for a
    // choice nobody made.
    if (c.escape_button == QMessageBox::NoButton) {
        EXPECT_EQ(box->escapeButton(), nullptr);
    } else {
        EXPECT_EQ(box->escapeButton(), box->button(c.escape_button));
    }
    for (size_t i = 0; i < c.buttons.size(); ++i) {
        std::unique_ptr<QMessageBox> fresh(Make_Message_Box("prompt", c.style, ""));
        // The click works without showing the box or running its event loop. The answer is worked
        // out afterwards from the clicked button together with the style.
        fresh->button(c.buttons[i])->click();
        EXPECT_EQ(Message_Box_Answer(*fresh, c.style), c.answers[i]) << "button " << i;
    }
}

using QMB = QMessageBox;
INSTANTIATE_TEST_SUITE_P(
    LegacyStyles, MessageBoxStyle,
    ::testing::Values(BoxCase{"OkOnly", vbOKOnly, {QMB::Ok}, {vbOK}, QMB::Ok, QMB::Ok, QMB::NoIcon},
                      BoxCase{"OkCancelCritical",
                              vbOKCancel + vbCritical,
                              {QMB::Ok, QMB::Cancel},
                              {vbOK, vbCancel},
                              QMB::Ok,
                              QMB::Cancel,
                              QMB::Critical},
                      BoxCase{"AbortRetryIgnoreSecondDefault",
                              vbAbortRetryIgnore + vbDefaultButton2,
                              {QMB::Abort, QMB::Retry, QMB::Ignore},
                              {vbAbort, vbRetry, vbIgnore},
                              QMB::Retry,
                              QMB::NoButton,
                              QMB::NoIcon},
                      BoxCase{"YesNoCancelThirdDefaultQuestion",
                              vbYesNoCancel + vbDefaultButton3 + vbQuestion,
                              {QMB::Yes, QMB::No, QMB::Cancel},
                              {vbYes, vbNo, vbCancel},
                              QMB::Cancel,
                              QMB::Cancel,
                              QMB::Question},
                      BoxCase{"YesNoExclamation",
                              vbYesNo + vbExclamation,
                              {QMB::Yes, QMB::No},
                              {vbYes, vbNo},
                              QMB::Yes,
                              QMB::NoButton,
                              QMB::Warning},
                      BoxCase{"RetryCancelInformation",
                              vbRetryCancel + vbInformation,
                              {QMB::Retry, QMB::Cancel},
                              {vbRetry, vbCancel},
                              QMB::Retry,
                              QMB::Cancel,
                              QMB::Information},
                      // A default beyond the buttons falls back to the first.
                      BoxCase{"YesNoThirdDefault",
                              vbYesNo + vbDefaultButton3,
                              {QMB::Yes, QMB::No},
                              {vbYes, vbNo},
                              QMB::Yes,
                              QMB::NoButton,
                              QMB::NoIcon}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(MessageBoxText, ProgramTitleByDefaultAndCarriageReturnsAsLineBreaks) {
    // The prompt mixes all three line endings. The pair \r\n must count as one break: replacing
    // each \r on its own would leave an empty line between two and three. The empty third argument
    // is what selects the program's title.
    std::unique_ptr<QMessageBox> box(Make_Message_Box("one\rtwo\r\nthree\nfour<b>", 0, ""));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("KORVAMO for Windows"));
    EXPECT_EQ(box->text(), QStringLiteral("one\ntwo\nthree\nfour<b>"));
    // Shown as plain text, so a prompt holding markup shows it as typed.
    EXPECT_EQ(box->textFormat(), Qt::PlainText);

    std::unique_ptr<QMessageBox> titled(Make_Message_Box("x", 0, "Own title"));
    EXPECT_EQ(titled->windowTitle(), QStringLiteral("Own title"));
}

// A null escapeButton() does not settle this case. Left to itself, QMessageBox takes a single
// button with the No role as its escape button, so closing a Yes/No box would count as No. The box
// is therefore really shown and closed here, and must stay up with no button recorded.
TEST(MessageBoxText, BoxWithoutCancelIgnoresEscapeAndClose) {
    std::unique_ptr<QMessageBox> box(Make_Message_Box("Quit?", vbYesNo, ""));
    box->show();
    EXPECT_FALSE(box->close());
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->clickedButton(), nullptr);
    // The box refuses close(), so hide() is used to take it off the screen.
    box->hide();
}

struct FilterCase {
    const char* name;
    const char* legacy;
    const char* qt;
};

class FilterText : public ::testing::TestWithParam<FilterCase> {};

// The legacy text alternates description and pattern, separated by bars. "Models|*.kvx;*.kv|All
// Files|*.*" gives two pairs: semicolons inside a pattern become spaces, the pattern goes in
// brackets after its description, and the pairs are joined with ";;". A description that already
// shows its own pattern does not get it twice, and a missing description is replaced by the
// pattern.
TEST_P(FilterText, LegacyFilterBecomesQtNameFilters) {
    EXPECT_EQ(Qt_Filter(GetParam().legacy).toStdString(), GetParam().qt);
}

INSTANTIATE_TEST_SUITE_P(
    Filters, FilterText,
    ::testing::Values(
        FilterCase{"DescriptionShowsPattern", "Model Files (*.kvx)|*.kvx", "Model Files (*.kvx)"},
        FilterCase{"DescriptionShowsOtherPattern", "Old (*.old)|*.tml", "Old (*.old) (*.tml)"},
        FilterCase{"DescriptionWithoutPattern", "Model Files|*.kvx", "Model Files (*.kvx)"},
        FilterCase{"TwoWithSemicolonList", "Models|*.kvx;*.kv|All Files|*.*",
                   "Models (*.kvx *.kv);;All Files (*.*)"},
        FilterCase{"TrailingBar", "Data|*.dat|", "Data (*.dat)"},
        FilterCase{"PatternOnly", "|*.vdx", "*.vdx (*.vdx)"}, FilterCase{"Empty", "", ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FileDialog, RequestFieldsReachTheDialog) {
    FileDialogRequest request;
    request.title = "Save Model As";
    request.filter = "Model (*.kvx)|*.kvx|All|*.*";
    // The index counts from 1, so 2 selects "All (*.*)", the second of the two filters.
    request.filter_index = 2;
    request.file_name = "Model_1.kvx";
    request.default_ext = ".kvx";
    request.ask_before_replace = true;
    std::unique_ptr<QFileDialog> save(Make_File_Dialog(request, true));
    EXPECT_EQ(save->windowTitle(), QStringLiteral("Save Model As"));
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save->nameFilters().size(), 2);
    EXPECT_EQ(save->selectedNameFilter(), QStringLiteral("All (*.*)"));
    // The request gives the extension with its dot, and the dialog holds it without.
    EXPECT_EQ(save->defaultSuffix(), QStringLiteral("kvx"));
    EXPECT_FALSE(save->testOption(QFileDialog::DontConfirmOverwrite));

    // The Qt option is worded the other way round: asking before a replace means
    // DontConfirmOverwrite is off.
    request.ask_before_replace = false;
    request.filter_index = 9;  // out of range: the first filter
    std::unique_ptr<QFileDialog> quiet(Make_File_Dialog(request, true));
    EXPECT_TRUE(quiet->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(quiet->selectedNameFilter(), QStringLiteral("Model (*.kvx)"));

    std::unique_ptr<QFileDialog> open(Make_File_Dialog(request, false));
    EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
}

// What a user did in one dialog (its view, its sidebar, the folders it went through) is not
// kept in a settings file for the next: each dialog starts as the request makes it, and
// Qt's settings file for its dialogs is neither written nor there to read.
TEST(FileDialog, ADialogLeavesNothingForTheNextInASettingsFile) {
    const QString folder = QDir::tempPath();
    FileDialogRequest request;
    request.title = "Open a model";
    request.filter = "*.kvx";
    // The starting view is read rather than assumed, and the first dialog is then switched to the
    // other one. A view carried over to the next dialog would therefore always differ from
    // first_view.
    QFileDialog::ViewMode first_view{};
    {
        std::unique_ptr<QFileDialog> used(Make_File_Dialog(request, false));
        first_view = used->viewMode();
        used->setViewMode(first_view == QFileDialog::List ? QFileDialog::Detail
                                                          : QFileDialog::List);
        used->setSidebarUrls({QUrl::fromLocalFile(folder)});
        used->setHistory({folder});
    }  // closed: Qt would store its state now
    std::unique_ptr<QFileDialog> next(Make_File_Dialog(request, false));
    EXPECT_EQ(next->viewMode(), first_view);
    EXPECT_FALSE(next->sidebarUrls().contains(QUrl::fromLocalFile(folder)));
    EXPECT_FALSE(next->history().contains(folder));
    const QSettings qt_settings(QSettings::UserScope, QStringLiteral("QtProject"));
    EXPECT_FALSE(qt_settings.childGroups().contains(QStringLiteral("FileDialog")));
    // This is stricter than the group check, as a file with any content fails it. The test needs a
    // user settings location where no other Qt program has left such a file.
    EXPECT_FALSE(QFileInfo::exists(qt_settings.fileName())) << qt_settings.fileName().toStdString();
}

// Qt keeps override cursors on an application-wide stack, where each one set needs its own
// restore. A second hourglass must therefore not push again, or one return to the default would
// leave the wait cursor showing. The stack has to be empty at the start, and a default too many
// must do no harm.
TEST(MousePointer, HourglassIsTheOverrideCursorAndNormalRemovesIt) {
    QtUiServices services;
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    services.SetMousePointer(kPointerHourglass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    services.SetMousePointer(kPointerHourglass);  // twice: still one override to remove
    EXPECT_EQ(services.GetMousePointer(), kPointerHourglass);
    services.SetMousePointer(kPointerDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    services.SetMousePointer(kPointerDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The error reporter asks for the home screen modally after an out-of-memory error; the home
// screen is normally up already and never hides, so a modal loop on it would never end.
class HomeScreenUi : public QtUiServices {
  public:
    // Only a reference is kept, so the dialog must outlive the services. The test declares home
    // first for that reason.
    explicit HomeScreenUi(QDialog& home) : home_(home) {}

  protected:
    QDialog* Home_Screen() override { return &home_; }

  private:
    QDialog& home_;
};

TEST(HomeScreenServices, ModalHomeScreenThatIsAlreadyUpIsOnlyRaised) {
    // The services are never handed the runner, yet its lists record what they show, so it has to
    // exist before the first call.
    ModalRunner runner;
    QDialog home;
    home.setObjectName(QStringLiteral("frm_HomeScreen"));
    HomeScreenUi services(home);
    services.ShowHomeScreenModal();
    EXPECT_EQ(runner.modal, std::vector<std::string>{"frm_HomeScreen"});  // not up: modal
    services.ShowHomeScreen();
    EXPECT_EQ(runner.modeless, std::vector<std::string>{"frm_HomeScreen"});
    services.ShowHomeScreenModal();
    EXPECT_EQ(runner.modal.size(), 1u);  // up: raised, no modal loop
    // The raise goes through the modeless path, which is why that list grows to two while the
    // modal list stays at one.
    EXPECT_EQ(runner.modeless.size(), 2u);
    EXPECT_TRUE(home.isVisible());
    home.hide();
}

}  // namespace
}  // namespace korvamo
