// Print Form and Copy of the balancing and Fourier screens: the printer dialog and the
// screen's image, a cancelled dialog that says nothing, a printer error reported under the
// screen's handler name, and Copy's notice; then balancing's Done and the matrix screen after
// a balancing run.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "dynamics/core/matrix_labels.h"
#include "dynamics/ui/frm_Balance.h"
#include "dynamics/ui/frm_FFT.h"
#include "dynamics/ui/frm_Matrix.h"
#include "foundation/rounding.h"
#include "foundation/runtime_error.h"
#include "tests/dynamics/ui/balance_fixture.h"
#include "tests/support/scripted_printer.h"

namespace korvamo {
namespace {

// A printer that fails while printing the image.
class FailingPrinter : public testing::ScriptedPrinter {
  public:
    void PrintImage(const ScreenImage& /*image*/) override { Raise(kErrDeviceIO); }
};

struct PrintCase {
    const char* name;
    const char* handler;  // the name its errors are reported with
    std::function<void()> print, copy;
};

PrintCase Balance_Case() {
    return {"Balance", "frm_Balance.PrintForm",
            [] { Load_Screen<frm_Balance>().cmd_Print_Click(); },
            [] { Load_Screen<frm_Balance>().cmd_copy_Click(); }};
}
PrintCase Fourier_Case() {
    return {"Fourier", "frm_FFT.PrintForm", [] { Load_Screen<frm_FFT>().cmd_Print_Click(); },
            [] { Load_Screen<frm_FFT>().cmd_Copy_Click(); }};
}

class PrintAndCopy : public ForcesFixture, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PrintAndCopy, PrintFormPrintsTheScreenAndReportsOnlyRealErrors) {
    const PrintCase& c = GetParam();
    {
        testing::ScriptedPrinter printer;
        c.print();
        ASSERT_EQ(printer.events.size(), 3u);
        EXPECT_EQ(printer.events[0], "dialog");
        EXPECT_EQ(printer.events[1].rfind("image ", 0), 0u) << printer.events[1];
        EXPECT_EQ(printer.events[2], "end");
        printer.Cancel_Next();
        c.print();
        EXPECT_EQ(printer.events.back(), "cancelled");
        EXPECT_TRUE(ui.boxes.empty());
    }
    FailingPrinter failing;
    c.print();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find(c.handler), std::string::npos) << ui.boxes[0].prompt;
    EXPECT_NE(ui.boxes[0].prompt.find("57"), std::string::npos) << ui.boxes[0].prompt;
}

TEST_P(PrintAndCopy, CopyShowsTheKeyHint) {
    GetParam().copy();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt,
              "Use the Alt-PrintScrn key combo to copy the screen to the clipboard");
    EXPECT_EQ(ui.boxes[0].style, vbOKOnly + vbInformation);
}

INSTANTIATE_TEST_SUITE_P(Screens, PrintAndCopy, ::testing::Values(Balance_Case(), Fourier_Case()),
                         [](const auto& row) { return std::string(row.param.name); });

class BalanceRun : public ForcesFixture {
  protected:
    frm_Balance& Balanced() {
        Home().cmd_Balance_Click();
        auto& screen = Load_Screen<frm_Balance>();
        screen.Activate();
        screen.cmd_Calc->click();
        EXPECT_TRUE(ui.boxes.empty());
        return screen;
    }
};

// Done hides the screen with the lists to be rebuilt, so the balanced variables join them.
TEST_F(BalanceRun, DoneHidesTheScreenAndReloadsTheLists) {
    frm_Balance& s = Balanced();
    s.show();
    StatusFlags.ReloadLists = kFalse;
    s.cmd_Done->click();
    EXPECT_TRUE(s.isHidden());
    EXPECT_EQ(StatusFlags.ReloadLists, kTrue);
    EXPECT_EQ(StatusFlags.BalanceDone, kTrue);
}

// After balancing the matrix screen shows the counterweight run's first position: link 3
// massless and unloaded (its force equations have nothing on the right), link 2's moment
// arms those of its counterweight.
TEST_F(BalanceRun, TheMatrixScreenShowsTheCounterweightRun) {
    Balanced();
    frm_Matrix& matrix = Load_Screen<frm_Matrix>();
    EXPECT_EQ(matrix.lbl_B[4]->text().toStdString(), FNRoundStr(0, 3));
    EXPECT_EQ(matrix.lbl_B[5]->text().toStdString(), FNRoundStr(0, 3));
    const auto& B = BalanceData;
    const double angle = KinematicTables.LinkAngle[0][0] * kDegToRad + B.BalanceAngle[2];
    EXPECT_EQ(matrix.lbl_A[3][1]->text().toStdString(),
              FNRoundStr(static_cast<Single>(B.BalanceRadius[2] * std::sin(angle)), 3));
    EXPECT_EQ(matrix.lbl_A[3][1]->text().toStdString(), MatrixLabels.A[3][1]);
}

}  // namespace
}  // namespace korvamo
