// From the home screen to the output grid as a new user goes: a calculation, Print, a
// preset and Done give the grid of the default linkage beside its data panel; the grid's
// Select Another leads back to the print selection through the program's wiring.
// Screenshots of the print selection and of the grid go to the test output.
#include <gtest/gtest.h>

#include <QLabel>
#include <filesystem>

#include "home/ui/frm_Inputnew.h"
#include "output/ui/frm_PrintData.h"
#include "selection/ui/frm_PrintSelect.h"
#include "tests/home/ui/home_fixture.h"

namespace korvamo {
namespace {

class PrintChain : public HomeFixture {
  protected:
    void Calculate() {
        runner.On<frm_Inputnew>(
            [](QDialog& input) { qobject_cast<frm_Inputnew*>(&input)->cmd_Done->click(); });
        Home().cmd_Input_Click();
    }
    static void Save(QWidget& screen, const char* file) {
        const std::string dir = std::string(KORVAMO_TEST_OUTPUT) + "/prints";
        std::filesystem::create_directories(dir);
        screen.grab().save(QString::fromStdString(dir + "/" + file));
    }
};

TEST_F(PrintChain, PrintAPresetAndDoneShowTheGridOfTheDefaultLinkage) {
    Calculate();
    ASSERT_TRUE(Home().cmd_Print->isEnabled());
    StatusFlags.ReloadLists = kFalse;
    runner.On<frm_PrintSelect>([](QDialog& select) {
        auto* s = qobject_cast<frm_PrintSelect*>(&select);
        EXPECT_TRUE(IsTrue(StatusFlags.ReloadLists));
        s->cmb_Preset->Set_ListIndex(0);  // "Theta magnitudes for all links"
        Save(select, "print_select.png");
        s->cmd_Done->click();
    });
    Home().cmd_Print->click();
    EXPECT_EQ(runner.modal, (std::vector<std::string>{"frm_Inputnew", "frm_PrintSelect"}));
    EXPECT_EQ(runner.modeless, std::vector<std::string>{"frm_PrintData"});
    frm_PrintData& grid = Load_Screen<frm_PrintData>();
    EXPECT_EQ(grid.grd_Data->TextMatrix(0, 1), "Theta2");
    EXPECT_EQ(grid.grd_Data->Rows(), CInt(RunSettings.StepCount + 7));  // "Print Every" 1
    EXPECT_EQ(grid.findChild<QLabel*>(QStringLiteral("lbl_Linkout2(0)"))->text().toStdString(),
              LinkageModel.CircuitText);
    grid.resize(900, 620);
    QCoreApplication::processEvents();
    Save(grid, "output_grid.png");

    runner.On<frm_PrintSelect>(
        [](QDialog& select) { qobject_cast<frm_PrintSelect*>(&select)->cmd_Cancel->click(); });
    grid.cmd_Reprint->click();
    EXPECT_EQ(runner.modal.back(), "frm_PrintSelect");
    EXPECT_FALSE(grid.isVisible());
}

}  // namespace
}  // namespace korvamo
