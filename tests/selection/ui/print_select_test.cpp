// The print selection screen and the output grid screen: Done only with four slots, a
// preset's double-click straight to the grid, the step forced to 1 for the spectrum, the
// destination back to "Screen" on every showing, the printer and the data file paths with
// their cancels and a data file that cannot be created, the step and decimals boxes
// refusing what they cannot use, and the grid's Select Another, Copy and Done.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/dynamics_records.h"
#include "foundation/rounding.h"
#include "output/core/reports.h"
#include "output/ui/data_panel.h"
#include "output/ui/frm_PrintData.h"
#include "output/ui/print_selection_link.h"
#include "selection/ui/frm_PrintSelect.h"
#include "tests/selection/ui/selection_fixture.h"
#include "tests/support/scratch_dir.h"

namespace korvamo {
namespace {

constexpr const char* kTheta = "Theta magnitudes for all links";
constexpr const char* kSpectrum = "Current FFT - Real, Imag, Mag, Phase";

class PrintSelect : public SelectionFixture {
  protected:
    // The name is set after the base SetUp, which puts the start values into the records. The data
    // file tests rely on it: it is the name proposed for the file and the one that must survive a
    // cancel.
    void SetUp() override {
        SelectionFixture::SetUp();
        FileInfo.ModelBaseName = "Model_1";
    }
    frm_PrintSelect& S() { return Screen<frm_PrintSelect>(); }
    frm_PrintData& G() { return Screen<frm_PrintData>(); }
    // The setup method is chosen before the screen is activated. The screen is shown directly and
    // not through the runner, so runner.modeless lists just what the screen itself opens.
    void Open(bool mix = false) {
        S().opt_PrintSet[mix ? 1 : 0]->setChecked(true);
        S().show();
        S().Activate();
    }
    // A preset picked and Done pressed, with the boxes and destination given.
    void Print(const char* preset, int where, const char* step = "1", const char* places = "3") {
        // Opening comes first because activation empties the slots and puts the destination back
        // to "Screen"; a preset or destination chosen earlier would be lost. For where, 0 is the
        // screen, 1 the printer and 2 the data file.
        Open();
        Pick(S().cmb_Preset, preset);
        S().cmb_Step->Set_Text(step);
        S().cmb_Decimal->Set_Text(places);
        S().opt_Whereto[static_cast<size_t>(where)]->setChecked(true);
        S().cmd_Done->click();
    }
    // Rows count from 0. A scalar such as "Theta3" needs no component, since its pick fills that
    // in; a vector such as "Veloc CP" has its OK button disabled until a component is picked too.
    void Accept(int row, const char* variable, const char* component = nullptr) {
        Pick(S().cmb_Var[row], variable);
        if (component) Pick(S().cmb_Com[row], component);
        S().cmd_OK[row]->click();
    }
    // Stands in for a finished Fourier analysis, so the spectrum preset has harmonics to tabulate.
    static void Spectrum() {
        StatusFlags.FFTDone = kTrue;
        FourierData.Harmonics = 15;
        FourierData.DataUnit = "deg";
    }
    // Leads from the output side back to the print selection screen, which the grid's Select
    // Another needs.
    struct Link : PrintSelectionLink {
        QDialog* Print_Selection() override { return &Load_Screen<frm_PrintSelect>(); }
        Seam<PrintSelectionLink>::Scoped installed_{this};
    } link_;
};

TEST_F(PrintSelect, DoneWaitsForAllFourSlots) {
    Open(true);
    EXPECT_FALSE(S().cmd_Done->isEnabled());
    Accept(0, "Theta3");
    Accept(1, "Veloc CP", "Y");
    Accept(2, "Omega4");
    EXPECT_FALSE(S().cmd_Done->isEnabled());
    EXPECT_TRUE(S().cmb_Var[3]->isEnabled());
    Accept(3, "Coupler Pt", "Ang");
    EXPECT_TRUE(S().cmd_Done->isEnabled());
    EXPECT_EQ(OutputSelection.FunctionCount, 4);
    // Clearing one accepted slot is enough to take Done away again, although the other three are
    // still filled.
    S().cmd_Clear[1]->click();
    EXPECT_EQ(Caption(S().lbl_Function[1]), "");
    EXPECT_FALSE(S().cmd_Done->isEnabled());
    EXPECT_FALSE(S().cmd_OK[1]->isEnabled());
}

TEST_F(PrintSelect, APresetFillsAllFourAndItsDoubleClickShowsTheGrid) {
    Open();
    EXPECT_EQ(OutputSelection.PlotType, 3);
    Pick(S().cmb_Preset, kTheta);
    EXPECT_TRUE(S().cmd_Done->isEnabled());
    EXPECT_EQ(Caption(S().lbl_Function[3]), "Trans Ang");
    S().cmb_Step->Set_Text("10");
    // The signal is raised directly, so the step has to be in its box by now: the grid is built
    // within this call.
    emit S().cmb_Preset->DblClick();
    EXPECT_FALSE(S().isVisible());
    EXPECT_EQ(runner.modeless, std::vector<std::string>{"frm_PrintData"});
    EXPECT_TRUE(G().isVisible());
    // 0 to 360 by 3: 120 steps, every 10th: 13 lines under the six heading rows.
    ASSERT_EQ(G().grd_Data->Rows(), 19);
    EXPECT_EQ(G().grd_Data->TextMatrix(0, 4), "Trans Ang");
    // Rows 0 to 5 are headings and row 6 is position 0, so row 7 holds position 10, which is 30
    // degrees in a run by 3.
    EXPECT_EQ(G().grd_Data->TextMatrix(7, 0), FNRoundStr(KinematicTables.LinkAngle[0][10], 3));
    EXPECT_EQ(G().grd_Data->TextMatrix(7, 2), Report_Value(10, 2));
    EXPECT_EQ(G().lbl_Header2->text(), QStringLiteral("Selected Linkage Parameters"));
    // The labels keep their captions for the grid after the screen is hidden.
    EXPECT_EQ(Caption(S().lbl_Function[0]), "Theta2");
}

TEST_F(PrintSelect, TheSpectrumIsTabulatedHarmonicByHarmonicWhateverTheStepBox) {
    Spectrum();
    Print(kSpectrum, 0, "10");
    EXPECT_EQ(PrintSettings.PrintStep, 1);
    // Six heading rows and 16 lines, one more than the 15 harmonics set. With the typed step of 10
    // there would be far fewer.
    EXPECT_EQ(G().grd_Data->Rows(), 22);
    // The forced step of 1 must not stick: the next ordinary preset takes the 10 from the box
    // again.
    Print(kTheta, 0, "10");
    EXPECT_EQ(PrintSettings.PrintStep, 10);
}

TEST_F(PrintSelect, CancelLeavesTheSharedSlotsAndTheNextShowingStartsAfresh) {
    Open();
    Pick(S().cmb_Preset, kTheta);
    S().opt_Whereto[1]->setChecked(true);
    S().cmd_Cancel->click();
    EXPECT_FALSE(S().isVisible());
    // The shared record counts its slots from 1 and the labels from 0, so SourceKind[4] belongs to
    // lbl_Function[3]. Cancel and the next showing blank the labels but leave this record alone.
    EXPECT_EQ(OutputSelection.SourceKind[4], kGroupLinkAngle);
    Open();
    EXPECT_EQ(Caption(S().lbl_Function[0]), "");
    EXPECT_FALSE(S().cmd_Done->isEnabled());
    EXPECT_TRUE(S().opt_Whereto[0]->isChecked());
    EXPECT_EQ(OutputSelection.SourceKind[4], kGroupLinkAngle);
}

// Each row spoils one box and gives the other a usable text, so a refusal can be traced to a
// single box.
struct BadBox {
    const char* name;
    const char* step;
    const char* places;
};

class PrintSelectBoxes : public PrintSelect, public ::testing::WithParamInterface<BadBox> {};

TEST_P(PrintSelectBoxes, ABoxThatCannotBeUsedIsRefusedAndTheScreenStaysOpen) {
    const BadBox& c = GetParam();
    // A starting value that none of the refused texts spells, so the check below shows that a
    // refusal leaves the old step in place.
    PrintSettings.PrintStep = 10;
    Print(kTheta, 0, c.step, c.places);
    ASSERT_EQ(ui.boxes.size(), 1U);
    EXPECT_NE(ui.boxes[0].prompt.find("Please check your data."), std::string::npos);
    EXPECT_EQ(ui.boxes[0].style, vbOKOnly + vbExclamation);
    EXPECT_TRUE(S().isVisible());
    EXPECT_TRUE(runner.modeless.empty());
    EXPECT_EQ(PrintSettings.PrintStep, 10);
    // Mended, Done goes on.
    S().cmb_Step->Set_Text("5");
    S().cmb_Decimal->Set_Text("2");
    // Done is pressed directly and not through Print, which would open the screen afresh; this
    // shows that the preset picked before the refusal is still there.
    S().cmd_Done->click();
    EXPECT_EQ(runner.modeless, std::vector<std::string>{"frm_PrintData"});
    EXPECT_EQ(PrintSettings.PrintStep, 5);
    EXPECT_EQ(PrintSettings.DecimalPlaces, 2);
}

// 70000 is past 32767, the top of a signed 16-bit integer, and 1e400 is past the largest double,
// so both are numbers in form but do not fit. Negative decimals are missing here because they are
// accepted, as the next test shows.
INSTANTIATE_TEST_SUITE_P(
    Texts, PrintSelectBoxes,
    ::testing::Values(BadBox{"EmptyStep", "", "3"}, BadBox{"LettersStep", "every", "3"},
                      BadBox{"ZeroStep", "0", "3"}, BadBox{"NegativeStep", "-3", "3"},
                      BadBox{"HugeStep", "1e400", "3"}, BadBox{"Step70000", "70000", "3"},
                      BadBox{"Decimals70000", "1", "70000"}, BadBox{"HugeDecimals", "1", "1e400"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PrintSelect, TypedDecimalsAreTakenAsTheyFitAndOtherDecimalsGoToTheRounding) {
    Open();
    // Changing the edit text takes the number at once, without Done. A text that does not fit,
    // like 70000 below, raises no message at this point and leaves the last good value of 5.
    S().cmb_Decimal->setEditText(QStringLiteral("5"));
    EXPECT_EQ(PrintSettings.DecimalPlaces, 5);
    S().cmb_Decimal->setEditText(QStringLiteral("70000"));
    EXPECT_EQ(PrintSettings.DecimalPlaces, 5);
    // A negative count of decimals is not refused but handed on to FNRoundStr, so the grid must
    // show what that function gives for -1. Row 6 is the first position.
    Print(kTheta, 0, "1", "-1");
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(G().grd_Data->TextMatrix(6, 1), FNRoundStr(KinematicTables.LinkAngle[0][0], -1));
}

TEST_F(PrintSelect, ThePrinterPathPrintsTheTableAndItsCancelPrintsNothing) {
    Print(kTheta, 1, "10");
    // At least three events are required before front and back are read, as either would be
    // undefined on an empty list.
    ASSERT_GE(printer.events.size(), 3U);
    EXPECT_EQ(printer.events.front(), "dialog");
    EXPECT_EQ(printer.events.back(), "end");
    // 13 header lines and 13 data lines on one page.
    EXPECT_EQ(std::count_if(printer.events.begin(), printer.events.end(),
                            [](const std::string& e) { return e.rfind("line", 0) == 0; }),
              26);
    EXPECT_TRUE(runner.modeless.empty());
    EXPECT_EQ(ui.home_returned, 1);
    // Emptied so that the second run's events stand alone; the count of returns home is kept and
    // must stay at 1.
    printer.events.clear();
    printer.Cancel_Next();
    Print(kTheta, 1);
    EXPECT_EQ(printer.events, std::vector<std::string>{"cancelled"});
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_FALSE(S().isVisible());
    EXPECT_EQ(ui.home_returned, 1);  // a cancelled dialog ends the path
}

TEST_F(PrintSelect, TheDiskFilePathWritesTheFileAndNamesTheModelAfterIt) {
    const std::string dir = testing::Scratch_Dir(KORVAMO_TEST_OUTPUT, "print_select");
    FileInfo.LastFilePath = dir + "/linkage.kvx";
    ui.AnswerFile(dir + "/run1.dat");
    Print(kTheta, 2, "10", "2");
    ASSERT_EQ(ui.dialogs.size(), 1U);
    EXPECT_EQ(ui.dialogs[0].title, "Save the Data");
    EXPECT_EQ(ui.dialogs[0].filter, "*.dat");
    EXPECT_EQ(ui.dialogs[0].file_name, "Model_1.dat");
    EXPECT_TRUE(ui.dialogs[0].ask_before_replace);
    EXPECT_TRUE(ui.boxes.empty());
    // The model takes the chosen file's name without its extension, while LastFilePath keeps
    // pointing at the linkage file.
    EXPECT_EQ(FileInfo.ModelBaseName, "run1");
    EXPECT_EQ(FileInfo.LastFilePath, dir + "/linkage.kvx");
    std::ifstream in(dir + "/run1.dat");
    std::string first;
    std::getline(in, first);
    // The new name already stands in the file's first line, so the model is renamed before the
    // report is written.
    EXPECT_NE(first.find("File \trun1\t"), std::string::npos);
    // Starts at 1 for the line read above. The total is 10 heading lines, three fewer than on the
    // printer, and 13 data lines: positions 0 to 120 by 10.
    int lines = 1;
    for (std::string line; std::getline(in, line);) ++lines;
    EXPECT_EQ(lines, 10 + 13);
    EXPECT_EQ(ui.home_returned, 1);
}

TEST_F(PrintSelect, ACancelledOrImpossibleDataFileWritesNothingAndKeepsTheModelName) {
    const std::string dir = testing::Scratch_Dir(KORVAMO_TEST_OUTPUT, "print_select");
    Print(kTheta, 2);  // no answer: the dialog is cancelled
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(FileInfo.ModelBaseName, "Model_1");
    // A folder that cannot be made: under a regular file.
    std::ofstream(dir + "/plain") << "x";
    ui.AnswerFile(dir + "/plain/run1.dat");
    Print(kTheta, 2);
    ASSERT_EQ(ui.boxes.size(), 1U);
    EXPECT_NE(ui.boxes[0].prompt.find("frm_PrintSelect.SaveData"), std::string::npos);
    EXPECT_EQ(FileInfo.ModelBaseName, "Model_1");
    // The one entry is the regular file "plain" itself, so neither attempt has left a data file or
    // a partial one in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_EQ(ui.home_returned, 0);  // the path is abandoned before anything is written
}

// A data file created but not written whole (the files the program may write are limited
// to 64 bytes, as a full disk would stop it): the writing reports its error under its own
// name, the older file stays as it was, and the Done path goes on to Return_Home.
TEST_F(PrintSelect, ADataFileThatFailsWhileWrittenIsReportedAndDoneStillReturnsHome) {
    const std::string dir = testing::Scratch_Dir(KORVAMO_TEST_OUTPUT, "print_select");
    std::ofstream(dir + "/run1.dat") << "older report\n";
    ui.AnswerFile(dir + "/run1.dat");
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // The limit holds for the whole process, so the old one is kept to be put back. Lowering the
    // soft limit alone is what allows that without special rights.
    const rlimit whole = limit;
    limit.rlim_cur = 64;
    // By default SIGXFSZ ends the process, and the test run with it; ignored, it lets the write
    // return an error that the program can report.
    void (*const before)(int) = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    Print(kTheta, 2);
    // Limit and signal handling are restored before any check, so that a failure message or a
    // later test is not cut off at 64 bytes.
    setrlimit(RLIMIT_FSIZE, &whole);
    std::signal(SIGXFSZ, before);
    ASSERT_EQ(ui.boxes.size(), 1U);
    EXPECT_NE(ui.boxes[0].prompt.find("has occurred in Print_to_File"), std::string::npos)
        << ui.boxes[0].prompt;
    EXPECT_EQ(ui.home_returned, 1);
    std::ifstream in(dir + "/run1.dat");
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "older report");
    EXPECT_FALSE(S().isVisible());
}

TEST_F(PrintSelect, AOnePositionRunShowsSevenRowsAndTheOnePositionPanel) {
    RunSettings.CalcMode = 1;
    RunSettings.StepCount = 0;
    // Loaded ahead of Print so that the grid screen exists when its panels are set for the
    // one-position run.
    Load_Screen<frm_PrintData>();
    Show_Run_Data_Panels();  // as a calculation does
    Print(kTheta, 0);
    // Six heading rows and the single position, since a step count of 0 still leaves position 0.
    EXPECT_EQ(G().grd_Data->Rows(), 7);
    EXPECT_EQ(G().grd_Data->TextMatrix(0, 0), "Time");
    auto label = [&](const char* name) {
        return G().findChild<QLabel*>(QString::fromLatin1(name));
    };
    // isHidden tells whether the label itself was hidden, whatever the state of the screen around
    // it.
    EXPECT_TRUE(label("lbl_Linkout2(1)")->isHidden());
    EXPECT_FALSE(label("lbl_Linkout2(4)")->isHidden());
    EXPECT_EQ(label("lbl_Links(0)")->text().toStdString(), Str(LinkageModel.Link1Length));
}

TEST_F(PrintSelect, TheGridsSelectAnotherCopyAndDone) {
    Print(kTheta, 0);
    ASSERT_TRUE(G().isVisible());
    G().cmd_Copy->click();
    ASSERT_EQ(ui.boxes.size(), 1U);
    EXPECT_EQ(ui.boxes[0].prompt,
              "Use the Alt-PrintScrn key combo to copy the screen to the clipboard");
    EXPECT_EQ(ui.boxes[0].style, vbInformation + vbOKOnly);
    // The script goes in before the click because Select Another shows the selection modally
    // within it; cancelling there lets the click return, and the grid stays hidden.
    runner.On<frm_PrintSelect>([&](QDialog&) { S().cmd_Cancel->click(); });
    G().cmd_Reprint->click();
    EXPECT_EQ(runner.modal, std::vector<std::string>{"frm_PrintSelect"});
    EXPECT_FALSE(G().isVisible());
    Print(kTheta, 0);
    // SetUp raises this flag, so it is lowered first to show that the grid's Done raises it again.
    StatusFlags.ReloadLists = kFalse;
    G().cmd_Done->click();
    EXPECT_FALSE(G().isVisible());
    EXPECT_TRUE(IsTrue(StatusFlags.ReloadLists));
}

TEST_F(PrintSelect, PrintFormPrintsTheGridScreensImage) {
    Print(kTheta, 0);
    G().cmd_PrintForm->click();
    ASSERT_EQ(printer.events.size(), 3U);
    EXPECT_EQ(printer.events[1].substr(0, 6), "image ");
    printer.Cancel_Next();
    G().cmd_PrintForm->click();
    // A cancelled dialog adds a single event to the three of the first printing, so 3 + 1 = 4
    // means that no second image was sent.
    EXPECT_EQ(printer.events.size(), 4U);
    EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
}  // namespace korvamo
