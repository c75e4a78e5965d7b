// The File menu's commands driven as a user would: the dialogs they open, the questions they
// ask, where Save writes, and what a refused, missing or partly read file leaves behind.
#include "home/ui/file_commands.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLineEdit>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/display_hook.h"
#include "foundation/records.h"
#include "home/ui/frm_HomeScreen.h"
#include "home/ui/frm_Inputnew.h"
#include "tests/home/ui/home_fixture.h"
#include "tests/support/scratch_dir.h"

namespace korvamo {
namespace {

namespace fs = std::filesystem;

// Queues a scripted user's answers, triggers a menu action or calls the File_ function behind it,
// then compares what that left behind. The evidence comes from three places: the dialogs and boxes
// recorded in ui, the global records (FileInfo, StatusFlags, LinkageModel, RunSettings) and the
// bytes on disk. Answers must be queued before the command, which runs to its end inside the call;
// a file dialog with nothing queued counts as cancelled. Handlers given to runner act while a
// modal screen is up. Files the tests write go to a scratch folder, and ready-made ones come from
// the test data folder.
std::string Bytes(const std::string& path) {
    // Binary mode keeps the carriage returns that the "\r\n" searches below look for. A path that
    // cannot be opened gives an empty string rather than an error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Data(const std::string& name) {
    // The std::string around the macro makes + join text; two bare literals could not be added.
    return std::string(KORVAMO_TEST_DATA) + "/" + name;
}

// Adds to the home fixture a scratch folder and a home screen that is already loaded. gtest builds
// a new fixture for each test, so queued answers and recorded boxes do not carry over.
class FileCommands : public HomeFixture {
  protected:
    void SetUp() override {
        // Must come first: it gives the records their start values, and the home screen loaded
        // below should find them set.
        HomeFixture::SetUp();
        dir_ = korvamo::testing::Scratch_Dir(KORVAMO_TEST_OUTPUT, "file_commands");
        Home();  // the home screen is loaded, as at run time
    }
    // Only forms the path; nothing is created, so a test can also use it to name a file that does
    // not exist.
    std::string Out(const std::string& name) const { return dir_ + "/" + name; }
    // Keeps the prompts in the order they were shown and drops style and pointer. It covers
    // everything since ui.boxes was last cleared, which is why tests clear the boxes before the
    // step they want to judge alone.
    std::vector<std::string> Prompts() const {
        std::vector<std::string> p;
        for (const auto& b : ui.boxes) p.push_back(b.prompt);
        return p;
    }
    std::string dir_;
};

TEST_F(FileCommands, SaveBeforeAnySaveAsksForANameThenWritesThereWithoutADialog) {
    const std::string path = Out("Model_1.kvx");
    ui.AnswerFile(path);
    Home().mnu_Save->trigger();
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].title, "Save the Model");
    EXPECT_EQ(ui.dialogs[0].filter, "*.kvx");
    EXPECT_EQ(ui.dialogs[0].file_name, "Model_1.kvx");
    EXPECT_TRUE(ui.dialogs[0].ask_before_replace);
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(StatusFlags.FileSaved, kTrue);
    EXPECT_EQ(FileInfo.LastFilePath, path);
    // The base name is the file name without folder and extension: "Model_1.kvx" gives "Model_1".
    EXPECT_EQ(FileInfo.ModelBaseName, "Model_1");

    // Only the boxes are cleared. The dialogs keep counting, so a size still at 1 after the second
    // Save means that none was opened.
    ui.boxes.clear();
    // A changed length shows that the second Save really rewrites the file. 2.25 is exact in
    // binary, so no rounding can creep into its text.
    LinkageModel.Link2Length = 2.25f;
    Home().mnu_Save->trigger();
    EXPECT_EQ(ui.dialogs.size(), 1u);  // no second dialog
    EXPECT_EQ(Prompts(), std::vector<std::string>{"File was successfully written to \r" + path});
    // The line ends on both sides make this match a whole line; 12.25 or 2.251 would not pass.
    EXPECT_NE(Bytes(path).find("\r\n2.25\r\n"), std::string::npos);
    EXPECT_EQ(ui.GetMousePointer(), kPointerDefault);
}

// The hourglass while a file is read or written, the normal pointer over the input screen
// that an opened file shows and afterwards, also when a read fails.
TEST_F(FileCommands, TheWaitLastsWhileTheFileIsWorkedOnAndNeverOutlivesIt) {
    const std::string path = Out("waits.kvx");
    ui.AnswerFile(path);
    Home().mnu_Saveas->trigger();
    ASSERT_EQ(ui.boxes.size(), 1u);  // "File was successfully written to"
    // The pointer is the one recorded with the box when it appeared, since by now the command has
    // returned and put the normal one back.
    EXPECT_EQ(ui.boxes[0].pointer, kPointerHourglass);
    EXPECT_EQ(ui.GetMousePointer(), kPointerDefault);

    ui.boxes.clear();
    std::vector<int32_t> over_input;
    // Samples the pointer inside the modal loop. Comparing the whole vector with a single element
    // also proves that the input screen opened exactly once.
    runner.On<frm_Inputnew>([&](QDialog&) { over_input.push_back(ui.GetMousePointer()); });
    ui.AnswerFile(path);
    Home().mnu_Open->trigger();
    ASSERT_FALSE(ui.boxes.empty());  // "File ... successfully read."
    EXPECT_EQ(ui.boxes.back().pointer, kPointerHourglass);
    EXPECT_EQ(over_input, std::vector<int32_t>{kPointerDefault});
    EXPECT_EQ(ui.GetMousePointer(), kPointerDefault);

    ui.boxes.clear();
    const std::string broken = Out("broken.kvx");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Open reads it. Only a heading line is written, so the read runs out of data.
    std::ofstream(broken, std::ios::binary) << "KORVAMO for Windows\r\n";
    ui.AnswerFile(broken);
    Home().mnu_Open->trigger();
    EXPECT_EQ(ui.GetMousePointer(), kPointerDefault);
}

TEST_F(FileCommands, NewAnsweredNoThenCancelLeavesEverythingAsItWas) {
    StatusFlags.DataValid = kTrue;
    LinkageModel.Link2Length = 2.75f;
    FileInfo.ModelBaseName = "Kept";
    // Answers are used up in the order queued: No goes to the question about unsaved work, Cancel
    // to the reset confirmation.
    ui.Answer(vbNo);
    ui.Answer(vbCancel);
    EXPECT_FALSE(File_New());
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].prompt, kUnsavedQuestion);
    EXPECT_EQ(ui.boxes[0].style, vbYesNo);
    EXPECT_EQ(ui.boxes[1].prompt, kResetConfirmation);
    EXPECT_EQ(ui.boxes[1].style, vbOKCancel);
    EXPECT_EQ(LinkageModel.Link2Length, 2.75f);
    EXPECT_EQ(FileInfo.ModelBaseName, "Kept");
    EXPECT_EQ(StatusFlags.DataValid, kTrue);
}

TEST_F(FileCommands, NewAfterASavedCalculationForgetsTheFile) {
    StatusFlags.DataValid = kTrue;
    ui.AnswerFile(Out("saved.kvx"));
    File_SaveAs();
    ASSERT_EQ(StatusFlags.FileSaved, kTrue);
    // One answer is enough here: the calculation has been saved, so only the reset confirmation is
    // expected.
    ui.Answer(vbOK);
    Home().mnu_New->trigger();
    EXPECT_EQ(StatusFlags.FileSaved, kFalse);
    EXPECT_EQ(StatusFlags.DataValid, kFalse);
    EXPECT_EQ(FileInfo.LastFilePath, "");
    EXPECT_EQ(FileInfo.ModelBaseName, "Model_1");
    EXPECT_EQ(FileInfo.FigureCaption, "");
    EXPECT_FALSE(Home().mnu_Save->isEnabled());  // the menus follow the reset
    // The next Save asks for a name again.
    ui.AnswerFile(Out("again.kvx"));
    File_Save();
    // The first dialog belongs to File_SaveAs above and the second to this Save, so New itself
    // opened none.
    EXPECT_EQ(ui.dialogs.size(), 2u);
    EXPECT_EQ(ui.dialogs[1].title, "Save the Model");
}

TEST_F(FileCommands, NewClearsTheForcesAndBalancingAndBalanceTurnsOff) {
    StatusFlags.DataValid = kTrue;
    StatusFlags.DynamicsDone = kTrue;
    StatusFlags.BalanceDone = kTrue;
    StatusFlags.FFTDone = kTrue;
    RunSettings.CalcMode = 3;
    Show_Modeless(&Home());
    // Checked beforehand so that finding the button off at the end is a change made by New and not
    // its state all along.
    ASSERT_TRUE(Home().cmd_Balance->isEnabled());
    ui.Answer(vbNo);  // not saved first
    ui.Answer(vbOK);
    Home().mnu_New->trigger();
    EXPECT_EQ(RunSettings.CalcMode, 3);  // Balance follows the flags, not the mode
    EXPECT_FALSE(IsTrue(StatusFlags.DynamicsDone));
    EXPECT_FALSE(IsTrue(StatusFlags.BalanceDone));
    EXPECT_FALSE(IsTrue(StatusFlags.FFTDone));
    EXPECT_FALSE(Home().cmd_Balance->isEnabled());
    EXPECT_FALSE(Home().cmd_Dynamics->isEnabled());
}

TEST_F(FileCommands, YesToTheQuestionThenCancellingSaveAsStillGoesOn) {
    StatusFlags.DataValid = kTrue;
    ui.Answer(vbYes);  // save first: the dialog is cancelled (no file queued)
    ui.Answer(vbCancel);
    File_New();
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].title, "Save the Model");
    EXPECT_EQ(Prompts(), (std::vector<std::string>{kUnsavedQuestion, kResetConfirmation}));

    // The reset was cancelled above, so the calculation is still valid and unsaved, and Open asks
    // the question again.
    ui.boxes.clear();
    ui.Answer(vbYes);
    File_Open();  // both dialogs cancelled
    // The count runs on from the first half: one dialog from New, then Save as and Open from this
    // call, which puts Open at index 2.
    ASSERT_EQ(ui.dialogs.size(), 3u);
    EXPECT_EQ(ui.dialogs[2].title, "Open a model");
    EXPECT_EQ(Prompts(), std::vector<std::string>{kUnsavedQuestion});
}

TEST_F(FileCommands, ASaveAsFromTheQuestionOfOpenStaysWhenTheOpenIsCancelled) {
    StatusFlags.DataValid = kTrue;
    const std::string saved = Out("asked.kvx");
    ui.Answer(vbYes);
    // One file for two dialogs: the first to open takes it and the second finds the queue empty.
    ui.AnswerFile(saved);  // the Save as of the question; the open dialog is cancelled
    File_Open();
    ASSERT_EQ(ui.dialogs.size(), 2u);
    EXPECT_EQ(FileInfo.LastFilePath, saved);
    EXPECT_EQ(FileInfo.ModelBaseName, "asked");
    EXPECT_EQ(StatusFlags.FileSaved, kTrue);
    // Save goes on writing the file that was saved, without a dialog.
    LinkageModel.Link4Length = 3.75f;
    File_Save();
    EXPECT_EQ(ui.dialogs.size(), 2u);
    EXPECT_NE(Bytes(saved).find("\r\n3.75\r\n"), std::string::npos);
}

TEST_F(FileCommands, OpenReadsTheFileAndShowsItOnTheInputScreen) {
    const std::string path = Data("old_layout.kvx");
    ui.AnswerFile(path);
    std::string angle_box;
    std::vector<std::string> boxes_at_show;
    runner.On("frm_Inputnew", [&](QDialog& screen) {
        // Copied inside the handler, because a check after the trigger could not tell whether the
        // success message came before or after the screen.
        boxes_at_show = Prompts();
        // The control is found by its object name, in which the parentheses and index are ordinary
        // characters.
        angle_box = screen.findChild<QLineEdit*>("txt_Linkout(5)")->text().toStdString();
    });
    Home().mnu_Open->trigger();
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].title, "Open a model");
    EXPECT_EQ(ui.dialogs[0].filter,
              "Korvamo Windws (*.kvx)|*.kvx | Korvamo/Tormelan (*.tml)|*.tml| All (*.*)|*.*|");
    EXPECT_EQ(ui.dialogs[0].filter_index, 1);
    EXPECT_EQ(ui.dialogs[0].file_name, "*.kvx");
    EXPECT_EQ(runner.modal, std::vector<std::string>{"frm_Inputnew"});
    EXPECT_EQ(boxes_at_show, std::vector<std::string>{"File " + path + " successfully read."});
    EXPECT_EQ(angle_box, "45.00");
    EXPECT_EQ(FileInfo.LastFilePath, path);
    EXPECT_EQ(FileInfo.ModelBaseName, "old_layout");
    EXPECT_EQ(LinkageModel.Link3Length, 6);
    EXPECT_TRUE(Home().mnu_New->isEnabled());
    EXPECT_EQ(ui.GetMousePointer(), kPointerDefault);
}

TEST_F(FileCommands, TheReadIsLoadingWhileItsInputScreenIsUpAndNoLonger) {
    // What the input screen's activation sees: it runs as the screen is shown.
    class Show_Probe : public QObject {
      public:
        // Starts at the opposite of the expected value, as do the two flags further down, so a
        // handler that never runs fails the test instead of passing unnoticed.
        int16_t loading_seen = kFalse;

      protected:
        // An event filter runs before the watched widget handles the event, so this catches the
        // flag at the very moment of showing. Passing on the base result, which is false, lets the
        // event continue to the screen.
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show) loading_seen = StatusFlags.FileLoading;
            return QObject::eventFilter(watched, event);
        }
    } at_show;
    // The filter has to sit on the same screen object that File_Open later shows, so the screen is
    // loaded ahead of the command.
    auto* input = &Load_Screen<frm_Inputnew>();
    input->installEventFilter(&at_show);
    int16_t loading_while_up = kFalse, loading_after_animate = kTrue;
    runner.On<frm_Inputnew>([&](QDialog&) {
        loading_while_up = StatusFlags.FileLoading;
        // Animate hides the input screen before the animation screen opens, whose circuit
        // option must answer the user.
        input->cmd_Animate->click();
        loading_after_animate = StatusFlags.FileLoading;
    });
    ui.AnswerFile(Data("old_layout.kvx"));
    File_Open();
    input->removeEventFilter(&at_show);
    EXPECT_EQ(runner.modal, (std::vector<std::string>{"frm_Inputnew", "frm_Animate"}));
    EXPECT_EQ(at_show.loading_seen, kTrue);
    EXPECT_EQ(loading_while_up, kTrue);
    EXPECT_EQ(loading_after_animate, kFalse);
    EXPECT_EQ(StatusFlags.FileLoading, kFalse);
}

TEST_F(FileCommands, CancelInTheOpenDialogChangesNothing) {
    FileInfo.LastFilePath = "/some/model.kvx";
    File_Open();
    EXPECT_EQ(ui.dialogs.size(), 1u);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(runner.modal.empty());
    EXPECT_EQ(FileInfo.LastFilePath, "/some/model.kvx");
}

TEST_F(FileCommands, ARefusedFileIsNotWhereALaterSaveWrites) {
    const std::string saved = Out("mine.kvx");
    ui.AnswerFile(saved);
    File_SaveAs();
    const std::string refused = Out("other.kvx");
    { std::ofstream(refused, std::ios::binary) << "\"Some other program\"\r\n\"1.0\"\r\n"; }
    // Taken before Open, so the comparison at the end covers both the refused read and the later
    // Save.
    const std::string refused_bytes = Bytes(refused);
    ui.AnswerFile(refused);
    ui.boxes.clear();
    File_Open();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find("not compatible"), std::string::npos);
    EXPECT_TRUE(runner.modal.empty());
    EXPECT_EQ(FileInfo.LastFilePath, saved);
    EXPECT_EQ(FileInfo.ModelBaseName, "mine");
    File_Save();
    EXPECT_EQ(Bytes(refused), refused_bytes);
}

// The model saved to model, then the same in Angle Steps with another crank and a zero step
// over a non-empty range: the step count divides by zero after the boxes have been filled.
// grashof_code, when given, replaces the stored Grashof code.
std::string Zero_Step_File(testing::ScriptedUi& ui, const std::string& model,
                           const char* grashof_code = nullptr) {
    ui.AnswerFile(model);
    File_SaveAs();
    std::string bytes = Bytes(model);
    std::vector<std::string> lines;
    // Splits at each "\r\n": for "a\r\nb\r\n" it takes "a" at 0, moves to 3, takes "b", moves to 6
    // and stops at the size. The last line must end in "\r\n" too, or the loop would not reach its
    // end.
    for (size_t at = 0; at < bytes.size();) {
        const size_t end = bytes.find("\r\n", at);
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    // An index here is one more than the item number, so item 6 is lines[7]. The saved model must
    // have at least 57 lines for the edits below.
    lines[7] = "9.5";      // item 6, the crank
    lines[39] = "\" 0\"";  // items 38 to 40, the range
    lines[40] = "\" 90\"";
    lines[41] = "\"0\"";
    lines[43] = "3";                                                        // item 42, Angle Steps
    if (grashof_code) lines[56] = std::string("\"") + grashof_code + "\"";  // item 55
    // The broken copy gets a name of its own, so the good model stays intact and remains the last
    // file saved.
    const std::string broken = model + ".zero_step.kvx";
    std::ofstream out(broken, std::ios::binary);
    for (const auto& l : lines) out << l << "\r\n";
    return broken;
}

TEST_F(FileCommands, AFileThatFailsAfterFillingTheInputScreenLeavesItsBoxesAsTheyWere) {
    auto* input = &Load_Screen<frm_Inputnew>();
    input->opt_Calctype[1]->setChecked(true);  // One Position on the screen and in the model
    const std::string model = Out("model.kvx");
    const std::string broken = Zero_Step_File(ui, model);
    // Collects twelve texts, boxes 0 to 5 of both arrays, so that one comparison covers them all.
    auto texts = [input] {
        std::vector<std::string> t;
        for (const char* array : {"txt_Linkout", "txt_Linkout2"})
            for (int i = 0; i <= 5; ++i)
                t.push_back(input->findChild<QLineEdit*>(QString("%1(%2)").arg(array).arg(i))
                                ->text()
                                .toStdString());
        return t;
    };
    const auto before = texts();
    // The broken file holds 9.5 for this length and 3 for the mode, so finding the old crank and
    // mode 1 afterwards shows that neither was kept.
    const Single crank = LinkageModel.Link2Length;
    ui.boxes.clear();
    ui.AnswerFile(broken);
    File_Open();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find("has occurred in Readfile"), std::string::npos);
    EXPECT_TRUE(runner.modal.empty());
    EXPECT_EQ(texts(), before);
    EXPECT_TRUE(input->opt_Calctype[1]->isChecked());
    EXPECT_EQ(RunSettings.CalcMode, 1);
    EXPECT_EQ(LinkageModel.Link2Length, crank);
    EXPECT_EQ(FileInfo.LastFilePath, model);
    EXPECT_EQ(StatusFlags.FileLoading, kFalse);
}

TEST_F(FileCommands, AFailedReadOfANonGrashofFileLeavesTheEngineTextsAndTimeStepsAsTheyWere) {
    auto* input = &Load_Screen<frm_Inputnew>();
    input->opt_Calctype[1]->setChecked(true);
    Show_Modal(input);  // calculated in One Position: a Grashof linkage, Time Steps on offer
    const std::string broken = Zero_Step_File(ui, Out("model.kvx"), "N");
    // A copy, not a reference: the later comparison needs the texts from before the failed read.
    const TEngineTexts texts = EngineTexts;
    const QString toggle = input->lbl_Toggle[0]->text();
    const QString grashof = input->Pnl_Grashof->text();
    // The input screen is closed at this point, so isVisible() would be false for any of its
    // labels. isVisibleTo() tells whether the label would show if the screen did.
    const bool toggle_shown = input->lbl_Toggle[0]->isVisibleTo(input);
    ASSERT_TRUE(input->opt_Calctype[2]->isEnabled());
    ui.boxes.clear();
    ui.AnswerFile(broken);
    File_Open();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find("has occurred in Readfile"), std::string::npos);
    EXPECT_TRUE(EngineTexts == texts) << EngineTexts.ToggleText;
    EXPECT_EQ(input->lbl_Toggle[0]->text(), toggle);
    EXPECT_EQ(input->Pnl_Grashof->text(), grashof);
    EXPECT_EQ(input->lbl_Toggle[0]->isVisibleTo(input), toggle_shown);
    EXPECT_TRUE(input->opt_Calctype[2]->isEnabled());
    EXPECT_TRUE(input->opt_Calctype[1]->isChecked());
    EXPECT_EQ(LinkageModel.GrashofCode, "Y");
}

TEST_F(FileCommands, AMissingFileIsReportedUnderOpenAndForgotten) {
    FileInfo.LastFilePath = "";
    ui.AnswerFile(Out("nowhere.kvx"));
    File_Open();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find("Error  53"), std::string::npos);
    EXPECT_NE(ui.boxes[0].prompt.find("has occurred in frm_Homescreen.Open"), std::string::npos);
    EXPECT_EQ(FileInfo.LastFilePath, "");
    EXPECT_EQ(FileInfo.ModelBaseName, "Model_1");
    EXPECT_EQ(ui.GetMousePointer(), kPointerDefault);
}

TEST_F(FileCommands, OpenRefusesANamedPipeWithAMessageInsteadOfWaitingOnIt) {
    const std::string fifo = Out("m.kvx");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A writer comes along after a second should Open wait on the pipe: the test then
    // fails instead of hanging.
    std::atomic<bool> rescued = false;
    std::thread rescue([&] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        // With O_NONBLOCK, opening a pipe for writing fails unless a reader already has it open or
        // is waiting on it. A valid descriptor therefore means that File_Open was stuck, and the
        // open itself releases it.
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            rescued = true;
            ::close(fd);
        }
    });
    FileInfo.LastFilePath = "";
    ui.AnswerFile(fifo);
    File_Open();
    // Joined before any ASSERT can leave the test: the thread uses local variables by reference,
    // and destroying a thread that is still joinable ends the program.
    rescue.join();
    EXPECT_FALSE(rescued);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt,
              "Error  75   (Path/File access error: m.kvx is a named pipe, not a file of data)  "
              "has occurred in frm_Homescreen.Open\r\r");
    EXPECT_TRUE(runner.modal.empty());
    EXPECT_EQ(FileInfo.LastFilePath, "");
    EXPECT_EQ(FileInfo.ModelBaseName, "Model_1");
    EXPECT_EQ(StatusFlags.FileLoading, kFalse);
}

TEST_F(FileCommands, APartlyReadFileMustBeSavedUnderAChosenName) {
    ui.AnswerFile(Out("first.kvx"));
    File_SaveAs();
    const std::string broken = Data("old_layout_broken.kvx");
    ui.AnswerFile(broken);
    File_Open();
    EXPECT_EQ(runner.modal, std::vector<std::string>{"frm_Inputnew"});
    EXPECT_EQ(FileInfo.LastFilePath, broken);
    // This flag is what makes Save ask, although LastFilePath already names the broken file.
    EXPECT_EQ(StatusFlags.FileSaved, kFalse);
    // Earlier steps opened dialogs as well, so the check is for one more than this count.
    const size_t dialogs = ui.dialogs.size();
    File_Save();  // cancelled: but it asked
    EXPECT_EQ(ui.dialogs.size(), dialogs + 1);
}

TEST_F(FileCommands, ExportAfterSaveAsLeavesSaveWritingTheModelFile) {
    const std::string model = Out("model.kvx");
    ui.AnswerFile(model);
    File_SaveAs();
    const std::string exported = Out("five.vdx");
    ui.AnswerFile(exported);
    Home().mnu_vdx->trigger();
    ASSERT_EQ(ui.dialogs.size(), 2u);
    EXPECT_EQ(ui.dialogs[1].title, "Export the Model to Vandrel");
    EXPECT_EQ(ui.dialogs[1].filter, "*.vdx");
    EXPECT_EQ(ui.dialogs[1].file_name, "model.vdx");
    EXPECT_TRUE(ui.dialogs[1].ask_before_replace);
    const std::string export_bytes = Bytes(exported);
    // The heading is 19 characters plus its two quotes, hence 21.
    EXPECT_EQ(export_bytes.substr(0, 21), "\"VANDREL for Windows\"");
    // Export changes the base name but not LastFilePath, and it is the path that the Save below
    // follows.
    EXPECT_EQ(FileInfo.ModelBaseName, "five");
    EXPECT_EQ(FileInfo.LastFilePath, model);
    EXPECT_EQ(StatusFlags.FileSaved, kTrue);

    LinkageModel.Link4Length = 3.5f;
    ui.boxes.clear();
    File_Save();
    EXPECT_EQ(Prompts(), std::vector<std::string>{"File was successfully written to \r" + model});
    EXPECT_NE(Bytes(model).find("\r\n3.5\r\n"), std::string::npos);
    EXPECT_EQ(Bytes(exported), export_bytes);
}

// One way for a save to fail, with a fragment of the message it must give.
struct FailedSave {
    const char* name;
    bool bad_folder;  // else a text the file cannot hold
    const char* report;
};

// Joins the fixture to the table of cases, so each row runs as a test with its own SetUp.
class SaveAsThatFails : public FileCommands, public ::testing::WithParamInterface<FailedSave> {};

TEST_P(SaveAsThatFails, NeitherMarksTheModelSavedNorMovesIt) {
    FileInfo.LastFilePath = "";
    if (GetParam().bad_folder) {
        ui.AnswerFile(Out("no_such_folder/model.kvx"));
    } else {
        // Texts are stored between double quotes, so one that contains a quote cannot be written.
        FileInfo.UserName = "The \"designer\"";
        ui.AnswerFile(Out("model.kvx"));
    }
    Home().mnu_Saveas->trigger();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find(GetParam().report), std::string::npos);
    EXPECT_EQ(StatusFlags.FileSaved, kFalse);
    EXPECT_EQ(FileInfo.LastFilePath, "");
    EXPECT_EQ(FileInfo.ModelBaseName, "Model_1");
    // Counts the entries in the scratch folder; zero means that the failed save left no partial or
    // temporary file there.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 0);
    EXPECT_EQ(ui.GetMousePointer(), kPointerDefault);
}

// The last argument turns a row's name into part of the test name, so names must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SaveAsThatFails,
                         ::testing::Values(FailedSave{"MissingFolder", true,
                                                      "has occurred in frm_Homescreen.SaveAs.kvx"},
                                           FailedSave{"QuoteInAText", false,
                                                      "user name holds a double quote"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvamo
