// A program started from nothing for the selection and plot screens' tests: the start-up
// steps of the computing layers with the presets, the graph screens' link to the selection
// screens, the start values of every record, the default linkage calculated over a chosen
// run, a scripted user and printer, and a modal runner playing the user in the modal loops.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/calc_modes.h"
#include "engine/catalogue.h"
#include "foundation/records.h"
#include "foundation/start_records.h"
#include "foundation/startup.h"
#include "foundation/units.h"
#include "output/ui/frm_Plot.h"
#include "output/ui/plot_selection_link.h"
#include "platform/form_registry.h"
#include "platform/forms.h"
#include "selection/core/presets.h"
#include "selection/ui/frm_PlotSelect1.h"
#include "selection/ui/frm_PlotSelect4.h"
#include "selection/ui/frm_PlotType.h"
#include "selection/ui/window_selection.h"
#include "tests/support/core_startup.h"
#include "tests/support/scripted_printer.h"
#include "tests/support/scripted_ui.h"

namespace korvamo {

class SelectionFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Records();
        Initialize();
        Set_Start_Units();
        Angle_Run(0, 360, 3);
        StatusFlags.ReloadLists = kTrue;
    }
    void TearDown() override {
        Unload_Factory_Forms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void Angle_Run(double start, double end, double delta) {
        auto& r = RunSettings;
        r.CalcMode = 3;
        r.StartThetaDeg = static_cast<Single>(start);
        r.EndThetaDeg = static_cast<Single>(end);
        r.DeltaThetaDeg = static_cast<Single>(delta);
        r.StartTheta = static_cast<Single>(start * kDegToRad);
        r.EndTheta = static_cast<Single>(end * kDegToRad);
        r.DeltaTheta = static_cast<Single>(delta * kDegToRad);
        r.StepCount = static_cast<Single>(
            std::floor((static_cast<double>(r.EndTheta) - r.StartTheta) / r.DeltaTheta + 0.5));
        int16_t status = 0;
        Calc_Linkage(3, status);
        StatusFlags.DataValid = kTrue;
    }
    static void Time_Run() {
        RunSettings.CalcMode = 2;
        RunSettings.StepCount = 100;
        int16_t status = 0;
        Calc_Linkage(2, status);
    }

    template <class T>
    static T& Screen() {
        return Load_Screen<T>();
    }
    // Shows a screen as the screen before it does; the runner's scripts run while it and
    // the screens it opens are shown.
    void Show(QDialog& screen) {
        Center_Form(&screen);
        Show_Modal(&screen);
    }

    // The program's start-up steps and the graph screens' way to their selection screens.
    struct Startup : testing::CoreStartup {
        void Init_Presets2() override { korvamo::Init_Presets2(); }
        void Init_Presets4() override { korvamo::Init_Presets4(); }
    } startup_;
    struct Selections : PlotSelectionLink {
        QDialog* Selection_For(int graphs) override {
            if (graphs == 1) return &Load_Screen<frm_PlotSelect1>();
            if (graphs == 2) return &Load_Screen<frm_PlotSelect2>();
            return &Load_Screen<frm_PlotSelect3>();
        }
        QDialog* Polar_Selection() override { return &Load_Screen<frm_PlotSelect4>(); }
        Seam<PlotSelectionLink>::Scoped installed_{this};
    } selections_;
    testing::ScriptedUi ui;
    testing::ScriptedPrinter printer;
    ModalRunner runner;
};

// Picks entry `text` of a list as a user would: the entry is selected and the pick raised.
inline void Pick(Legacy_Combo* list, const std::string& text) {
    list->Set_ListIndex(
        list->findText(QString::fromStdString(text), Qt::MatchExactly | Qt::MatchCaseSensitive));
}
inline void Pick(Legacy_List* list, const std::string& text) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().toStdString() == text) {
            list->Set_ListIndex(i);
            return;
        }
    ADD_FAILURE() << "no entry " << text;
}
inline std::string Caption(QLabel* label) {
    return label->text().toStdString();
}

// Every click of the screen's buttons from now on, by name.
inline std::shared_ptr<std::vector<std::string>> Clicks_Of(QWidget& screen) {
    auto clicks = std::make_shared<std::vector<std::string>>();
    for (QAbstractButton* b : screen.findChildren<QAbstractButton*>())
        QObject::connect(b, &QAbstractButton::clicked, b,
                         [clicks, b] { clicks->push_back(b->objectName().toStdString()); });
    return clicks;
}

}  // namespace korvamo
