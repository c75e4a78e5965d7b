// The aligned plot screens and the polar plot from their selection screens: the curves in
// blue inside their pictures with the labels of the run, Select Another, Copy, Print Form
// and Done; the polar selection's list, coordinate rule, Clear and a typed text refused;
// the polar plot drawn whole at once (on activation, on a style box, on Plot) with its
// envelope in blue and vectors in green, so that Print Form pressed at once prints it all;
// Pause and Step through every position and past the last.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "foundation/rounding.h"
#include "foundation/screen_utils.h"
#include "output/core/plot_scratch.h"
#include "output/ui/frm_MyPlot.h"
#include "output/ui/frm_MyPlot4.h"
#include "tests/selection/ui/selection_fixture.h"
#include "tests/support/user_events.h"

namespace korvamo {
namespace {

// Drives the aligned and polar plot screens through scripted dialogs and judges the drawings by
// counting pixels of an exact colour, with the alpha byte masked off. Scripts are queued on the
// runner before Show opens a selection screen, whose Done then leads to the plot screen and its
// script. The polar plot plays on timer events, so a script has to let the event loop run before
// it can judge a finished picture. Outcomes are also read from the shared OutputSelection and from
// ui.boxes, which collects the messages.
int Pixels_Of(const QImage& image, QRgb color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) ++count;
    return count;
}

// These carry no alpha, so a pixel has to be masked to its lower 24 bits before it is compared
// with them.
constexpr QRgb kBlue = 0x0000FF;
constexpr QRgb kGreen = 0x00FF00;

class PictureScreens : public SelectionFixture {
  protected:
    void SetUp() override {
        SelectionFixture::SetUp();
        Set_Colors();
    }
    Window_Selection& Two() { return Screen<frm_PlotSelect2>(); }
    Window_Selection& Four() { return Screen<frm_PlotSelect3>(); }
    frm_PlotSelect4& Polar_Select() { return Screen<frm_PlotSelect4>(); }
    frm_MyPlot4& Polar() { return Screen<frm_MyPlot4>(); }

    static int Pixels_In(const ScreenImage& image, uint32_t color) {
        int count = 0;
        for (uint32_t p : image.pixels)
            if ((p & 0xFFFFFF) == color) ++count;
        return count;
    }
    // Picks a polar variable and presses Done; `script` runs on the polar screen.
    void Polar_Plot(const char* variable, const std::function<void(frm_MyPlot4&)>& script) {
        runner.On<frm_MyPlot4>(
            [script](QDialog& screen) { script(static_cast<frm_MyPlot4&>(screen)); });
        runner.On<frm_PlotSelect4>([&, variable](QDialog&) {
            Pick(Polar_Select().cmb_Var1, variable);
            Polar_Select().cmd_Done->click();
        });
        Show(Polar_Select());
    }
};

TEST_F(PictureScreens, FourAlignedCurvesInBlueWithTheLabelsOfTheRun) {
    Aligned_Screen* shown = nullptr;
    // The script only keeps the pointer and the checks follow after Show. A null pointer there
    // means that the aligned screen did not open.
    runner.On<frm_MyPlot3>([&](QDialog& s) { shown = static_cast<Aligned_Screen*>(&s); });
    runner.On<frm_PlotSelect3>([&](QDialog&) {
        Four().opt_Plotstyle[0]->click();
        Pick(Four().cmb_Preset, "Velocity of Coupler Point  -  X, Y, Mag, Ang Coordinates");
        Four().cmd_Done->click();
    });
    Show(Four());
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->Plot_Count(), 4);
    const char* components[] = {"X", "Y", "Mag", "Ang"};
    for (int i = 0; i < 4; ++i) {
        Aligned_Picture* p = shown->pct_Plot[static_cast<size_t>(i)];
        const QImage& image = p->Image();
        // Asking for more blue pixels than half the width rules out a blank picture or a short
        // fragment of a curve.
        EXPECT_GT(Pixels_Of(image, kBlue), image.width() / 2) << i;
        EXPECT_EQ(p->lbl_LeftTitle->text(), QStringLiteral("Veloc CP"));
        EXPECT_EQ(p->lbl_Comp->text(), QString::fromLatin1(components[i]));
        EXPECT_EQ(p->lbl_Xmin->text(), QStringLiteral(" 0"));
        EXPECT_EQ(p->lbl_X2->text(), QStringLiteral(" 180"));
        EXPECT_EQ(p->lbl_Xmax->text(), QStringLiteral(" 360"));
        EXPECT_EQ(p->lbl_BottomTitle->text(), QStringLiteral("Crank Angle (Deg)"));
        // The lower limit is the upper one with a minus sign, which puts zero in the middle of the
        // axis.
        EXPECT_EQ(p->lbl_Ymin->text(), QStringLiteral("-") + p->lbl_Ymax->text());
        // The top and bottom rows of the picture hold no curve: it stays in its window.
        for (int x = 0; x < image.width(); ++x) {
            EXPECT_NE(image.pixel(x, 0) & 0xFFFFFF, kBlue);
            EXPECT_NE(image.pixel(x, image.height() - 1) & 0xFFFFFF, kBlue);
        }
    }
    // The fourth plot shows the Ang component, so its unit is degrees whatever the unit of the
    // velocity.
    EXPECT_EQ(shown->pct_Plot[3]->lbl_PlotUnits->text(), QStringLiteral("Deg"));
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(PictureScreens, AlignedSelectAnotherCopyPrintAndDone) {
    bool again = false;
    runner.On<frm_Myplot2>([&](QDialog& s) {
        auto& plot = static_cast<frm_Myplot2&>(s);
        EXPECT_EQ(plot.Text1->text(), QStringLiteral("Title"));
        plot.cmd_Copy->click();
        plot.cmd_PlotPrint->click();
        // Affects only the next print: the first click has printed already and the second is
        // cancelled, which leaves one image in the end.
        printer.Cancel_Next();
        plot.cmd_PlotPrint->click();
        plot.cmd_Replot->click();  // back to the selection, blank
        EXPECT_FALSE(plot.isVisible());
    });
    // Two scripts are queued for the same screen and used in order: this one for the first visit,
    // the next for the return through Select Another.
    runner.On<frm_PlotSelect2>([&](QDialog&) {
        Pick(Two().cmb_Preset, "Theta3 and Theta4 Magnitudes");
        Two().cmd_Done->click();
    });
    runner.On<frm_PlotSelect2>([&](QDialog&) {
        // Shows that the second script ran; without this flag its checks could be skipped
        // unnoticed.
        again = true;
        EXPECT_FALSE(Two().cmd_Done->isEnabled());
        Two().cmd_CancelPlotData->click();
    });
    Show(Two());
    EXPECT_TRUE(again);
    ASSERT_EQ(ui.boxes.size(), 1U);
    EXPECT_EQ(ui.boxes[0].prompt,
              "Use the Alt-PrintScrn key combo to copy the screen to the clipboard");
    ASSERT_EQ(printer.images.size(), 1U);  // the cancelled dialog printed nothing
    // The printed image is as wide as the whole screen, not just one picture.
    EXPECT_EQ(printer.images[0].width, Screen<frm_Myplot2>().width());

    // In this second round Done closes the plot for good, so one script for the selection is
    // enough.
    runner.On<frm_Myplot2>([&](QDialog& s) { static_cast<frm_Myplot2&>(s).cmd_PlotDone->click(); });
    runner.On<frm_PlotSelect2>([&](QDialog&) {
        Pick(Two().cmb_Preset, "Theta3 and Theta4 Magnitudes");
        Two().cmd_Done->click();
    });
    Show(Two());
    EXPECT_FALSE(Screen<frm_Myplot2>().isVisible());
}

// The polar selection's coordinate rule runs under the same trap as the other selection
// screens': an error in it (here, a screen without its "Local" option) is reported under
// "Toggle_Coordinate" and the pick goes on to name its variable and enable Done.
TEST_F(PictureScreens, AnErrorInThePolarCoordinateRuleIsReportedUnderItsNameAndThePickGoesOn) {
    frm_PlotSelect4& s = Polar_Select();
    s.show();
    s.Activate();
    delete s.opt_Coord[1];
    s.opt_Coord[1] = nullptr;
    testing::Click_Entry(s.cmb_Var1, s.cmb_Var1->Index_Of("Accel CP"));
    ASSERT_EQ(ui.boxes.size(), 1U);
    EXPECT_NE(ui.boxes[0].prompt.find(")  has occurred in Toggle_Coordinate"), std::string::npos)
        << ui.boxes[0].prompt;
    EXPECT_EQ(Caption(s.lbl_Function), "Accel CP");
    EXPECT_TRUE(s.cmd_Done->isEnabled());
    EXPECT_TRUE(s.fra_Coord->isEnabled());  // the frame, set before the missing option
}

TEST_F(PictureScreens, PolarListCoordinatesClearAndATypedTextRefused) {
    runner.On<frm_PlotSelect4>([&](QDialog&) {
        frm_PlotSelect4& s = Polar_Select();
        EXPECT_EQ(s.cmb_Var1->Items(),
                  (std::vector<std::string>{"Accel CP", "Accel I 2,3", "Accel I 3,4", "Coupler Pt",
                                            "Veloc CP", "Veloc I 2,3", "Veloc I 3,4"}));
        EXPECT_FALSE(s.cmd_Done->isEnabled());
        Pick(s.cmb_Var1, "Accel CP");
        EXPECT_TRUE(s.opt_Coord[1]->isEnabled());
        s.opt_Coord[1]->setChecked(true);
        Pick(s.cmb_Var1, "Coupler Pt");
        EXPECT_FALSE(s.opt_Coord[1]->isEnabled());
        EXPECT_FALSE(s.fra_Coord->isEnabled());
        EXPECT_TRUE(s.opt_Coord[0]->isEnabled());  // "Global" is never disabled
        EXPECT_TRUE(s.opt_Coord[0]->isChecked());
        EXPECT_EQ(Caption(s.lbl_Function), "Coupler Pt");
        s.cmd_Clear1->click();
        EXPECT_EQ(Caption(s.lbl_Function), "");
        EXPECT_FALSE(s.cmd_Done->isEnabled());
        Pick(s.cmb_Var1, "Veloc CP");
        for (const char* typed : {"Veloc", "12.5e99", "", "\"; DROP"}) {
            s.cmb_Var1->Edit_Field()->setText(QString::fromUtf8(typed));
            s.cmd_Done->click();
            EXPECT_TRUE(s.isVisible()) << typed;  // refused, the screen stays
        }
        s.cmb_Var1->Edit_Field()->setText(QStringLiteral("Accel CP"));  // an entry, typed
        s.opt_Coord[1]->setChecked(true);
        s.cmd_Done->click();
    });
    runner.On<frm_MyPlot4>([&](QDialog& s) { static_cast<frm_MyPlot4&>(s).cmd_PlotDone->click(); });
    Show(Polar_Select());
    ASSERT_EQ(ui.boxes.size(), 4U);
    EXPECT_EQ(ui.boxes[0].prompt.rfind("\"Veloc\" is not a variable of the list.", 0), 0U);
    EXPECT_EQ(runner.modal, (std::vector<std::string>{"frm_PlotSelect4", "frm_MyPlot4"}));
    EXPECT_EQ(OutputSelection.CoordSystem, 2);
    EXPECT_TRUE(Polar_Select().opt_Coord[0]->isChecked());  // Global for the next visit
    EXPECT_TRUE(IsTrue(StatusFlags.ReloadLists));
}

TEST_F(PictureScreens, PolarPlotIsDrawnWholeAtOnceEnvelopeBlueVectorsGreen) {
    // No event is processed between the activation and these checks: the plot is whole.
    Polar_Plot("Veloc CP", [&](frm_MyPlot4& p) {
        const QImage& image = p.pct_Plot->Image();
        const int blue = Pixels_Of(image, kBlue);
        const int green = Pixels_Of(image, kGreen);
        EXPECT_GT(blue, 200);
        EXPECT_GT(green, 2000);
        EXPECT_EQ(OutputSelection.PolarStyle, 3);
        EXPECT_EQ(p.lbl_Header2->text().toStdString(),
                  "Linkage Veloc CP  -  " +
                      UnitSettings.UnitLabels[static_cast<size_t>(OutputSelection.SourceKind[1])]);
        EXPECT_EQ(p.lbl_Ymin->text(), QStringLiteral("-") + p.lbl_Ymax->text());
        EXPECT_FALSE(p.cmd_Step->isEnabled());
        EXPECT_EQ(p.cmd_Step->text(), QStringLiteral("S&tep"));
        EXPECT_FALSE(p.lbl_StepNumber->isVisibleTo(&p));
        // Print Form pressed at once prints the whole plot.
        p.cmd_PlotPrint->click();
        ASSERT_EQ(printer.images.size(), 1U);
        EXPECT_GT(Pixels_In(printer.images[0], kBlue), blue * 9 / 10);
        EXPECT_GT(Pixels_In(printer.images[0], kGreen), green * 9 / 10);
        // Only the envelope, drawn whole by the box's click.
        p.chk_Vectors->click();
        EXPECT_EQ(OutputSelection.PolarStyle, 1);
        EXPECT_EQ(Pixels_Of(p.pct_Plot->Image(), kGreen), 0);
        EXPECT_GT(Pixels_Of(p.pct_Plot->Image(), kBlue), 200);
        p.cmd_PlotDone->click();
    });
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(PictureScreens, PauseStepsEveryPositionThenLeavesStepMode) {
    Polar_Plot("Veloc CP", [&](frm_MyPlot4& p) {
        p.chk_Pause->click();
        EXPECT_TRUE(p.Paused());
        EXPECT_FALSE(p.chk_Envelope->isChecked());
        EXPECT_TRUE(p.chk_Vectors->isChecked());
        EXPECT_FALSE(p.chk_Envelope->isEnabled());
        EXPECT_EQ(p.cmd_Step->text(), QStringLiteral("Step"));
        EXPECT_EQ(p.lbl_StepLabel->text(), QStringLiteral("Theta2"));
        EXPECT_EQ(p.lbl_StepUnit->text(), QStringLiteral("deg"));
        EXPECT_EQ(p.lbl_StepNumber->text(), QStringLiteral("0.0"));
        EXPECT_TRUE(p.lbl_vector[0]->isVisibleTo(&p));
        EXPECT_EQ(p.Next_Step(), 1);
        EXPECT_EQ(Pixels_Of(p.pct_Plot->Image(), kBlue), 0);
        EXPECT_GT(Pixels_Of(p.pct_Plot->Image(), kGreen), 10);  // one vector
        p.cmd_Step->click();
        EXPECT_EQ(p.lbl_StepNumber->text(), QStringLiteral("3.0"));
        while (p.Next_Step() <= 120) p.cmd_Step->click();
        EXPECT_EQ(p.lbl_StepNumber->text(), QStringLiteral("360.0"));
        EXPECT_TRUE(p.Paused());
        p.cmd_Step->click();  // past the last position
        EXPECT_FALSE(p.Paused());
        EXPECT_FALSE(p.chk_Pause->isChecked());
        EXPECT_EQ(p.cmd_Step->text(), QStringLiteral("Plot"));
        EXPECT_TRUE(p.chk_Envelope->isEnabled());
        EXPECT_FALSE(p.lbl_StepNumber->isVisibleTo(&p));
        p.cmd_Step->click();  // Plot: the whole plot at once, vectors only
        EXPECT_EQ(OutputSelection.PolarStyle, 2);
        EXPECT_GT(Pixels_Of(p.pct_Plot->Image(), kGreen), 2000);
        EXPECT_EQ(Pixels_Of(p.pct_Plot->Image(), kBlue), 0);
        p.chk_Pause->click();  // stays paused when the screen is left
        p.cmd_PlotDone->click();
    });
    // Reopened: step mode is left and the whole plot is drawn.
    Polar_Plot("Veloc CP", [&](frm_MyPlot4& p) {
        EXPECT_FALSE(p.Paused());
        EXPECT_FALSE(p.chk_Pause->isChecked());
        EXPECT_GT(Pixels_Of(p.pct_Plot->Image(), kGreen), 2000);
        p.cmd_PlotDone->click();
    });
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(PictureScreens, PolarSelectAnotherHidesThePlotAndShowsTheSelection) {
    Polar_Plot("Accel CP", [&](frm_MyPlot4& p) {
        runner.On<frm_PlotSelect4>([&](QDialog&) {
            EXPECT_FALSE(Polar().isVisible());
            Polar_Select().cmd_CancelPlotData->click();
        });
        p.cmd_Replot->click();
        EXPECT_FALSE(p.isVisible());
    });
    EXPECT_EQ(runner.modal,
              (std::vector<std::string>{"frm_PlotSelect4", "frm_MyPlot4", "frm_PlotSelect4"}));
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(PictureScreens, TimeStepsReadTimeInSeconds) {
    // The run has to be by time before the plot opens, since the step labels follow it.
    Time_Run();
    Polar_Plot("Veloc CP", [&](frm_MyPlot4& p) {
        p.chk_Pause->click();
        EXPECT_EQ(p.lbl_StepLabel->text(), QStringLiteral("Time"));
        EXPECT_EQ(p.lbl_StepUnit->text(), QStringLiteral("sec"));
        p.cmd_Step->click();
        // One step after the start the time is StartTime plus one DeltaTime. The expected text
        // goes through FNRoundStr, so both sides are rounded alike.
        EXPECT_EQ(
            p.lbl_StepNumber->text().toStdString(),
            FNRoundStr(RunSettings.DeltaTime + static_cast<double>(RunSettings.StartTime), 2));
        p.cmd_PlotDone->click();
    });
}

}  // namespace
}  // namespace korvamo
