// The graph plot screens: the first showing draws joined lines without grid or sticks,
// every box redraws all graphs at once, the style captions follow harmonic data, a click
// on frm_Plot1 redraws it, Copy gives its hint, Print Form prints the whole screen (and
// nothing after Cancel), Done asks the lists to be rebuilt; the data panel fills.
#include <gtest/gtest.h>

#include <QChart>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <cmath>

#include "engine/calc_modes.h"
#include "engine/catalogue.h"
#include "engine/dynamics_records.h"
#include "foundation/records.h"
#include "foundation/start_records.h"
#include "foundation/startup.h"
#include "foundation/units.h"
#include "output/ui/data_panel.h"
#include "output/ui/frm_Plot.h"
#include "output/ui/graph_plot.h"
#include "output/ui/plot_selection_link.h"
#include "platform/form_registry.h"
#include "platform/forms.h"
#include "tests/support/core_startup.h"
#include "tests/support/graph_pixels.h"
#include "tests/support/scripted_printer.h"
#include "tests/support/scripted_ui.h"

namespace korvamo {
namespace {

// Stands in for a selection screen: its slot labels.
class Fake_Selection : public QDialog {
  public:
    // The labels carry indexed object names such as "lbl_Function(0)", by which they can be found
    // as on a real screen. The dialog is their parent and deletes them.
    explicit Fake_Selection(const char* name) {
        setObjectName(QString::fromLatin1(name));
        for (int i = 0; i < 4; ++i) {
            function[i] = new QLabel(this);
            function[i]->setObjectName(QStringLiteral("lbl_Function(%1)").arg(i));
            component[i] = new QLabel(this);
            component[i]->setObjectName(QStringLiteral("lbl_Component(%1)").arg(i));
        }
    }
    // Fills the shared selection record and this screen's captions together. Slots run from 1 to
    // 4, the labels from 0 to 3. The component text and its code are given separately and must
    // agree, as in "Mag" with 2.
    void Slot(int16_t slot, const char* variable, const char* comp, int16_t code) {
        Decode_Variable(variable, slot);
        OutputSelection.CompCode[static_cast<size_t>(slot)] = code;
        function[slot - 1]->setText(QString::fromLatin1(variable));
        component[slot - 1]->setText(QString::fromLatin1(comp));
    }
    QLabel* function[4];
    QLabel* component[4];
};

class GraphScreens : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Records();
        Initialize();
        Set_Start_Units();
        int16_t status = 0;
        Calc_Linkage(3, status);
        // The slots are shared: the one-graph selection is decoded last and holds 1 and 2.
        for (int16_t k = 1; k <= 4; ++k) select3.Slot(k, "Veloc CP", "X", 0);
        // Slots 1 and 2 now hold Theta3 and Theta4, while 3 and 4 still hold Veloc CP. The
        // captions of select3 are unchanged, so a test that needs its slots to match them must set
        // them again.
        select1.Slot(1, "Theta3", "Mag", 2);
        select1.Slot(2, "Theta4", "Mag", 2);
    }
    // A widget passed to deleteLater goes away when its posted event is handled. No event loop
    // runs here, so the event is sent by hand, while the selection screens and scripted services
    // still exist.
    void TearDown() override {
        Unload_Factory_Forms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <class T>
    static T& Screen() {
        return Load_Screen<T>();
    }

    Fake_Selection select1{"frm_PlotSelect1"};
    Fake_Selection select3{"frm_PlotSelect3"};
    // The graph screens reach these through their seam; Select Another shows them.
    struct Selections : PlotSelectionLink {
        // Declared after the two selection screens, so it is destroyed before them and never
        // refers to a dead dialog.
        explicit Selections(GraphScreens& t) : test(t) {}
        QDialog* Selection_For(int graphs) override {
            return graphs == 1 ? static_cast<QDialog*>(&test.select1) : &test.select3;
        }
        GraphScreens& test;
        Seam<PlotSelectionLink>::Scoped installed_{this};
    } selections_{*this};
    testing::CoreStartup startup_;
    testing::ScriptedUi ui;
    testing::ScriptedPrinter printer;
    ModalRunner runner;
};

// The grid boxes add up: horizontal gives grid style 1, and vertical with it gives 3. Sticks turns
// graph style 4 into 6 and shows a second series. The loops over the graphs check that one click
// reaches them all.
TEST_F(GraphScreens, FirstShowingDrawsLinesAndEveryBoxRedrawsAllGraphs) {
    OutputSelection.PlotType = 3;
    OutputSelection.PlotSetCount = 4;
    auto& plot = Screen<frm_Plot3>();
    plot.show();
    plot.Activate();
    for (Graph_Control* g : plot.grf_Plot) {
        EXPECT_EQ(g->GridStyle(), 0);
        EXPECT_EQ(g->GraphStyle(), 4);
        EXPECT_EQ(g->Visible_Series(), 1);
    }
    plot.chk_HGrid->click();
    for (Graph_Control* g : plot.grf_Plot) EXPECT_EQ(g->GridStyle(), 1);
    plot.chk_Sticks->click();
    plot.chk_VGrid->click();
    for (Graph_Control* g : plot.grf_Plot) {
        EXPECT_EQ(g->GridStyle(), 3);
        EXPECT_EQ(g->GraphStyle(), 6);
        EXPECT_EQ(g->Visible_Series(), 2);
    }
}

// The same two boxes get other captions for harmonic data: Lines becomes Envelope and Fills
// becomes Lines. The screen is hidden and shown again to see the captions return, while the tick
// set before the first showing must survive both changes.
TEST_F(GraphScreens, StyleCaptionsFollowHarmonicDataAndKeepTheirStates) {
    OutputSelection.PlotType = 1;
    OutputSelection.PlotSetCount = 2;
    auto& plot = Screen<frm_Plot1>();
    plot.chk_Sticks->setChecked(true);
    OutputSelection.HarmonicData = kTrue;
    FourierData.Harmonics = 15;
    plot.show();
    plot.Activate();
    EXPECT_EQ(plot.chk_Line->text(), QStringLiteral("Envelope"));
    EXPECT_EQ(plot.chk_Sticks->text(), QStringLiteral("Lines"));
    plot.hide();
    OutputSelection.HarmonicData = kFalse;
    plot.show();
    plot.Activate();
    EXPECT_EQ(plot.chk_Line->text(), QStringLiteral("Lines"));
    EXPECT_EQ(plot.chk_Sticks->text(), QStringLiteral("Fills"));
    EXPECT_TRUE(plot.chk_Sticks->isChecked());
}

TEST_F(GraphScreens, AClickOnTheOneGraphScreenRedrawsIt) {
    OutputSelection.PlotType = 1;
    OutputSelection.PlotSetCount = 2;
    auto& plot = Screen<frm_Plot1>();
    plot.show();
    plot.Activate();
    EXPECT_EQ(plot.grf_Plot[0]->Legend(2), "Theta4 Mag " + UnitSettings.UnitLabels[1]);
    // Changes the record and caption behind the shown plot. The legend is expected to follow after
    // the click, with the unit changing from label 1 to label 2.
    select1.Slot(2, "Omega4", "Mag", 2);
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the release at once, so the redraw is finished when the next line reads
    // the legend.
    QCoreApplication::sendEvent(&plot, &click);
    EXPECT_EQ(plot.grf_Plot[0]->Legend(2), "Omega4 Mag " + UnitSettings.UnitLabels[2]);
}

TEST_F(GraphScreens, CopyPrintFormAndDone) {
    OutputSelection.PlotType = 3;
    OutputSelection.PlotSetCount = 4;
    auto& plot = Screen<frm_Plot3>();
    // The member cmd_PlotPrint has the object name cmd_Print, so a search by name must use the
    // latter.
    EXPECT_EQ(plot.findChild<QPushButton*>(QStringLiteral("cmd_Print")), plot.cmd_PlotPrint);
    plot.show();
    plot.Activate();
    plot.cmd_Copy->click();
    ASSERT_EQ(ui.boxes.size(), 1U);
    EXPECT_EQ(ui.boxes[0].prompt,
              "Use the Alt-PrintScrn key combo to copy the screen to the clipboard");
    EXPECT_EQ(ui.boxes[0].style, vbInformation);

    plot.cmd_PlotPrint->click();
    ASSERT_EQ(printer.images.size(), 1U);
    // The image has the size of the whole screen, not that of one graph.
    EXPECT_EQ(printer.images[0].width, plot.width());
    EXPECT_EQ(printer.images[0].height, plot.height());
    EXPECT_EQ(printer.events.back(), "end");
    // The next print dialog is answered with Cancel, so the image count must stay at 1.
    printer.Cancel_Next();
    plot.cmd_PlotPrint->click();
    EXPECT_EQ(printer.images.size(), 1U);
    EXPECT_EQ(ui.boxes.size(), 1U);  // a cancelled dialog says nothing

    // Cleared first, so that a true value afterwards can be put down to the Done button.
    StatusFlags.ReloadLists = kFalse;
    plot.cmd_Done->click();
    EXPECT_TRUE(IsTrue(StatusFlags.ReloadLists));
    EXPECT_FALSE(plot.isVisible());
}

TEST_F(GraphScreens, SelectAnotherShowsTheSelectionScreenAgain) {
    OutputSelection.PlotType = 1;
    OutputSelection.PlotSetCount = 2;
    auto& plot = Screen<frm_Plot1>();
    plot.show();
    plot.cmd_Replot->click();
    // The runner lists the dialogs shown modally. A one-graph screen must ask for the selection of
    // one graph and show it once.
    EXPECT_EQ(runner.modal, (std::vector<std::string>{"frm_PlotSelect1"}));  // the stand-in's name
    EXPECT_FALSE(plot.isVisible());
}

// The labels are found by name and index, and one panel changes its captions and hidden labels
// with the run mode. The screen is loaded first because Show_Run_Data_Panels is not told which
// screen to fill.
TEST_F(GraphScreens, DataPanelsByMode) {
    auto& plot = Screen<frm_Plot2>();
    auto label = [&plot](const char* name, int i) {
        return plot.findChild<QLabel*>(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
    };
    RunSettings.CalcMode = 3;
    Show_Run_Data_Panels();
    EXPECT_EQ(label("lbl_Initial", 4)->text(), QStringLiteral("Omega2"));
    // The screen is never shown here, so isVisible would be false for any label; isHidden tells
    // whether the label itself was hidden.
    EXPECT_TRUE(label("lbl_Linkout2", 5)->isHidden());
    EXPECT_EQ(label("lbl_Units", 0)->text(), QString::fromStdString(UnitSettings.UnitLabels[6]));
    RunSettings.CalcMode = 2;
    Show_Run_Data_Panels();
    EXPECT_EQ(label("lbl_Initial", 1)->text(), QStringLiteral("Start Time"));
    EXPECT_EQ(label("lbl_Unit", 3)->text(), QStringLiteral("sec"));
    EXPECT_FALSE(label("lbl_Linkout2", 6)->isHidden());
    Show_OnePositionData(&plot);
    EXPECT_TRUE(label("lbl_Initial", 2)->isHidden());
    EXPECT_EQ(label("lbl_Initial", 5)->text(), QStringLiteral("Omega0"));
    // A screen without the panel is reported, not crashed.
    QDialog bare;
    Show_OnePositionData(&bare);
    ASSERT_EQ(ui.boxes.size(), 1U);
    EXPECT_NE(ui.boxes[0].prompt.find("Show_OnePositionData"), std::string::npos);
}

// Read from the pixels: each title as painted is wider than the same title with one blank
// before its parenthesis by at least the width of a blank.
TEST_F(GraphScreens, GraphTitlesAreDrawnWithTheirTwoBlanks) {
    OutputSelection.PlotType = 3;
    OutputSelection.PlotSetCount = 4;
    // Decoded again because the set-up left different variables in the slots; now the four graphs
    // must have the same title.
    for (int16_t k = 1; k <= 4; ++k) select3.Slot(k, "Theta3", "Mag", 2);
    auto& plot = Screen<frm_Plot3>();
    plot.show();
    plot.Activate();
    const std::string unit =
        UnitSettings.UnitLabels[static_cast<size_t>(OutputSelection.SourceKind[1])];
    for (Graph_Control* g : plot.grf_Plot) {
        // A fixed size gives both titles the same room, so their widths can be compared.
        g->resize(560, 200);
        const std::string title = g->GraphTitle();
        ASSERT_EQ(title, "Theta3  (" + unit + ")");
        // Measures the painted title, then the one-blank version, and then puts the real title
        // back. A text comparison alone would not show blanks that are merged while drawing.
        const int two = testing::Read_Title(*g).ink_box.width();
        g->GraphTitle("Theta3 (" + unit + ")");
        const int one = testing::Read_Title(*g).ink_box.width();
        g->GraphTitle(title);
        EXPECT_GE(two - one, 2) << two << " px as painted, " << one << " px with one blank";
        // Nothing else draws a title over it.
        EXPECT_EQ(g->chart()->title(), QString());
    }
}

TEST_F(GraphScreens, AStyleBoxMissingIsReportedBySetGridstyleAndTheSetupGoesOn) {
    OutputSelection.PlotType = 1;
    OutputSelection.PlotSetCount = 2;
    auto& plot = Screen<frm_Plot1>();
    // Deleting the box takes it out of the screen's children as well, and the null pointer keeps
    // the member from referring to freed memory.
    delete plot.chk_Sticks;
    plot.chk_Sticks = nullptr;
    Plot_Setup(&plot, 1);
    // Exactly one message: the missing box is reported by the procedure that needs it, and the
    // later steps add none.
    ASSERT_EQ(ui.boxes.size(), 1U);
    EXPECT_NE(ui.boxes[0].prompt.find("has occurred in SetGridstyle"), std::string::npos)
        << ui.boxes[0].prompt;
    // The rest of the set-up ran: the x axis of the Angle Steps run.
    EXPECT_EQ(plot.grf_Plot[0]->BottomTitle(), "Crank Angle (Deg)");
    EXPECT_FALSE(plot.lbl_Header2->text().isEmpty());
}

}  // namespace
}  // namespace korvamo
