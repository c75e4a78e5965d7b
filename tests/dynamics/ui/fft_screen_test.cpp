// The Fourier screen as the FFT menu's Calculate FFT opens it: a pick of a variable takes
// its transform and feeds the four graphs with the spectrum, Done offers "Current FFT" to
// the outputs, Cancel withdraws it, and bad harmonics counts and a missing variable are
// refused with their messages and nothing computed.
#include <gtest/gtest.h>

#include <QChart>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "dynamics/core/fourier.h"
#include "dynamics/ui/frm_FFT.h"
#include "engine/catalogue.h"
#include "output/ui/frm_Plot.h"
#include "selection/core/presets.h"
#include "selection/core/variable_lists.h"
#include "selection/ui/frm_PlotType.h"
#include "selection/ui/window_selection.h"
#include "tests/dynamics/ui/balance_fixture.h"

namespace korvamo {
namespace {

class FFTScreen : public ForcesFixture {
  protected:
    // Opens the screen from the menu and runs the script while it is shown.
    void Open(const std::function<void(frm_FFT&)>& script) {
        runner.On<frm_FFT>([&](QDialog& d) { script(*qobject_cast<frm_FFT*>(&d)); });
        Home().mnu_CalcFFT->trigger();
    }
    static void Pick(Legacy_Combo* combo, const std::string& text) {
        combo->Set_ListIndex(combo->findText(QString::fromStdString(text)));
    }
};

TEST_F(FFTScreen, APickFeedsTheFourGraphsAndDoneOffersCurrentFFT) {
    const int16_t n = CInt(RunSettings.StepCount);
    Open([&](frm_FFT& s) {
        EXPECT_EQ(StatusFlags.FFTScreenActive, kTrue);
        EXPECT_EQ(s.cmb_Harmonics->Text(), StrInt(CInt(n / 2.0)));
        Pick(s.cmb_Var1, "Torque 12");
        EXPECT_EQ(StatusFlags.FFTDone, kTrue);
        EXPECT_EQ(s.lbl_Header2->text().toStdString(), "Fourier Transform of  Torque 12");
        const char* titles[] = {"Real", "Img", "Mag", "Phs"};
        for (size_t i = 0; i < 4; ++i) {
            Graph_Control* g = s.grf_Plot[i];
            EXPECT_EQ(g->GraphTitle(), titles[i]);
            EXPECT_EQ(g->BottomTitle(), "Harmonic Number");
            ASSERT_EQ(static_cast<int>(g->Data(1).size()), FourierData.Harmonics + 1);
            for (int16_t j = 0; j <= FourierData.Harmonics; ++j)
                EXPECT_EQ(g->Data(1)[static_cast<size_t>(j)], FourierData.FFTResult[i][j]);
        }
        // The mean of the crank torque is harmonic 0 of the real part.
        double mean = 0;
        for (int j = 1; j <= n; ++j) mean += DynamicsResults.TorqueTable[0][j];
        EXPECT_NEAR(FourierData.FFTResult[0][0], mean / n, 1e-3 * (1 + std::fabs(mean / n)));
        EXPECT_EQ(FourierData.DataUnit, UnitSettings.UnitLabels[kGroupTorqueTable]);
        EXPECT_TRUE(s.cmd_Done->isEnabled());
        s.cmd_Done->click();
    });
    EXPECT_EQ(StatusFlags.FFTDone, kTrue);
    EXPECT_EQ(StatusFlags.FFTScreenActive, kFalse);
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_NE(ui.boxes.back().prompt.find("'Current FFT'"), std::string::npos);
    EXPECT_TRUE(Acceptable_Variable("Current FFT", Variable_Entries()));
    const std::vector<int> before = Offered_Presets(2);
    StatusFlags.FFTDone = kFalse;
    EXPECT_FALSE(Acceptable_Variable("Current FFT", Variable_Entries()));
    EXPECT_GT(before.size(), Offered_Presets(2).size());
}

// After Done the spectrum is plotted through the plot screens as any output: the preset of
// its four rows on the four-window plot shows the screen's spectrum point for point, under
// the name of the variable transformed.
TEST_F(FFTScreen, CurrentFFTIsPlottedThroughThePlotScreens) {
    Open([&](frm_FFT& s) {
        Pick(s.cmb_Var1, "Torque 12");
        s.cmd_Done->click();
    });
    ASSERT_EQ(StatusFlags.FFTDone, kTrue);
    frm_Plot3* shown = nullptr;
    runner.On<frm_PlotType>(
        [](QDialog& type) { qobject_cast<frm_PlotType*>(&type)->cmd_PickPlotDone->click(); });
    runner.On<frm_PlotSelect3>([](QDialog& select) {
        auto* s = qobject_cast<frm_PlotSelect3*>(&select);
        s->opt_Plotstyle[1]->click();
        const auto items = s->cmb_Preset->Items();
        const auto at =
            std::find(items.begin(), items.end(), "Current FFT - Real, Imag, Mag, Phase");
        ASSERT_NE(at, items.end());
        s->cmb_Preset->Set_ListIndex(static_cast<int>(at - items.begin()));
        s->cmd_Done->click();
    });
    runner.On<frm_Plot3>([&](QDialog& plot) {
        shown = qobject_cast<frm_Plot3*>(&plot);
        shown->cmd_Done->click();
    });
    Home().cmd_Plot_Click();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->lbl_Header3->text().toStdString(), "Fourier Transform of  Torque 12");
    for (size_t i = 0; i < 4; ++i) {
        const auto& data = shown->grf_Plot[i]->Data(1);
        ASSERT_EQ(data.size(), static_cast<size_t>(FourierData.Harmonics + 1)) << i;
        for (size_t j = 0; j < data.size(); ++j)
            EXPECT_EQ(data[j], FourierData.FFTResult[i][j]) << i << " " << j;
    }
}

// Each of the four graphs keeps room to read a spectrum: a plot area tall enough for four
// y labels, at the size the screen opens with.
TEST_F(FFTScreen, EachGraphHasRoomToReadItsSpectrum) {
    Open([&](frm_FFT& s) {
        Pick(s.cmb_Var1, "Torque 12");
        QCoreApplication::processEvents();
        const std::string dir = std::string(KORVAMO_TEST_OUTPUT) + "/fourier";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(s.grab().save(QString::fromStdString(dir + "/fft_screen.png")));
        for (Graph_Control* g : s.grf_Plot) {
            const int label = QFontMetrics(g->font()).height();
            const double plot = g->chart()->plotArea().height();
            EXPECT_GE(plot, 4.0 * label) << g->objectName().toStdString();
        }
        s.cmd_Cancel->click();
    });
}

TEST_F(FFTScreen, CancelWithdrawsTheSpectrum) {
    Open([&](frm_FFT& s) {
        Pick(s.cmb_Var1, "Theta3");
        EXPECT_EQ(StatusFlags.FFTDone, kTrue);
        s.cmd_Cancel->click();
    });
    EXPECT_EQ(StatusFlags.FFTDone, kFalse);
    EXPECT_FALSE(Acceptable_Variable("Current FFT", Variable_Entries()));
}

TEST_F(FFTScreen, NoVariableIsRefused) {
    Open([&](frm_FFT& s) {
        s.cmb_Var1->Set_ListIndex(-1);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].prompt, " Please select a function for FFT calculation");
        EXPECT_EQ(StatusFlags.FFTDone, kFalse);
        s.cmd_Cancel->click();
    });
}

// Clear withdraws the spectrum: no variable, every graph at zero, FFTDone and Done off.
TEST_F(FFTScreen, ClearWithdrawsTheSpectrum) {
    Open([&](frm_FFT& s) {
        Pick(s.cmb_Var1, "Torque 12");
        ASSERT_EQ(StatusFlags.FFTDone, kTrue);
        s.cmd_Clear1->click();
        EXPECT_TRUE(ui.boxes.empty());  // the cleared list picks nothing
        EXPECT_EQ(s.cmb_Var1->currentIndex(), -1);
        EXPECT_EQ(StatusFlags.FFTDone, kFalse);
        EXPECT_FALSE(s.cmd_Done->isEnabled());
        for (Graph_Control* g : s.grf_Plot)
            for (Single v : g->Data(1)) EXPECT_EQ(v, 0) << g->objectName().toStdString();
        s.cmd_Cancel->click();
    });
}

// A click on a grid or style box draws the graphs again with it.
TEST_F(FFTScreen, ACheckBoxRedrawsTheGraphs) {
    Open([&](frm_FFT& s) {
        Pick(s.cmb_Var1, "Torque 12");
        EXPECT_FALSE(s.grf_Plot[3]->Horizontal_Grid());
        s.chk_HGrid->click();
        for (Graph_Control* g : s.grf_Plot) EXPECT_TRUE(g->Horizontal_Grid());
        s.chk_VGrid->click();
        EXPECT_TRUE(s.grf_Plot[0]->Vertical_Grid());
        s.chk_HGrid->click();
        s.chk_VGrid->click();
        EXPECT_FALSE(s.grf_Plot[1]->Horizontal_Grid());
        EXPECT_FALSE(s.grf_Plot[1]->Vertical_Grid());
        s.cmd_Cancel->click();
    });
}

// Every activation withdraws the last transform: a spectrum of an earlier visit is not
// offered, even when the screen comes back without Done or Cancel.
TEST_F(FFTScreen, AnActivationWithdrawsTheLastTransform) {
    Open([&](frm_FFT& s) {
        Pick(s.cmb_Var1, "Torque 12");
        ASSERT_EQ(StatusFlags.FFTDone, kTrue);
        s.hide();
        s.show();
        EXPECT_EQ(StatusFlags.FFTDone, kFalse);
        EXPECT_FALSE(s.cmd_Done->isEnabled());
        for (int j = 0; j <= FourierData.Harmonics; ++j) EXPECT_EQ(FourierData.FFTResult[2][j], 0);
        EXPECT_EQ(OutputSelection.PlotType, 5);
        s.cmd_Cancel->click();
    });
}

// The harmonics list of a 360-step run: half the steps, then every whole quotient of it down
// to 3.
TEST_F(FFTScreen, TheHarmonicsListOfA360StepRun) {
    RunSettings.StepCount = 360;
    Open([&](frm_FFT& s) {
        std::vector<std::string> items;
        items.reserve(static_cast<size_t>(s.cmb_Harmonics->count()));
        for (int i = 0; i < s.cmb_Harmonics->count(); ++i)
            items.push_back(s.cmb_Harmonics->itemText(i).toStdString());
        EXPECT_EQ(items, (std::vector<std::string>{"180", "90", "60", "45", "36", "30", "20", "18",
                                                   "15", "12", "10", "9", "6", "5", "4", "3"}));
        EXPECT_EQ(s.cmb_Harmonics->Text(), " 180");
        EXPECT_EQ(FourierData.Harmonics, 180);
        s.cmd_Cancel->click();
    });
}

struct HarmonicsCase {
    const char* name;
    const char* text;
    bool refused;  // false: cut to half the step count
};

class FFTHarmonics : public FFTScreen, public ::testing::WithParamInterface<HarmonicsCase> {};

// A count that is no number above 0 is refused with its message and the spectrum stays; one
// past half the steps is cut to it with the three-line message, also when typed before a
// variable is picked.
TEST_P(FFTHarmonics, RefusedOrCut) {
    const HarmonicsCase& c = GetParam();
    const int16_t half = CInt(CInt(RunSettings.StepCount) / 2.0);
    Open([&](frm_FFT& s) {
        Pick(s.cmb_Var1, "Torque 12");
        ASSERT_TRUE(ui.boxes.empty());
        s.cmb_Harmonics->Set_Text("12");
        s.cmb_Harmonics->Pick();
        ASSERT_EQ(FourierData.Harmonics, 12);
        const TFourierData before = FourierData;
        for (bool pick : {true, false}) {
            ui.boxes.clear();
            s.cmb_Harmonics->Set_Text(c.text);
            if (pick)
                emit s.cmb_Harmonics->Pick();
            else
                Pick(s.cmb_Com1, "Y");
            ASSERT_EQ(ui.boxes.size(), 1u);
            if (c.refused) {
                EXPECT_EQ(ui.boxes[0].prompt, kHarmonicsZeroMessage);
                EXPECT_EQ(FourierData.Harmonics, 12);
                EXPECT_TRUE(FourierData == before);
            } else {
                EXPECT_EQ(ui.boxes[0].prompt, kHarmonicsCapMessage);
                EXPECT_EQ(FourierData.Harmonics, half);
                EXPECT_EQ(s.cmb_Harmonics->Text(), StrInt(half));
                EXPECT_EQ(s.grf_Plot[2]->Data(1).size(), static_cast<size_t>(half + 1));
            }
        }
        s.cmd_Cancel->click();
    });
}

INSTANTIATE_TEST_SUITE_P(Counts, FFTHarmonics,
                         ::testing::Values(HarmonicsCase{"Empty", "", true},
                                           HarmonicsCase{"Letters", "abc", true},
                                           HarmonicsCase{"Zero", "0", true},
                                           HarmonicsCase{"Negative", "-1", true},
                                           HarmonicsCase{"Huge", "1e400", false},
                                           HarmonicsCase{"SeventyThousand", "70000", false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvamo
