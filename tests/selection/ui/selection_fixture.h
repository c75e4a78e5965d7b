// A program started from nothing for the selection and plot screens' tests: the start
// values of every record with the presets, the default linkage calculated over a chosen
// run, the selection and plot screens loadable by name, a scripted user and printer, and
// a modal runner in place of the nested event loops.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <cmath>

#include "engine/calc_modes.h"
#include "engine/catalogue.h"
#include "engine/engine_startup.h"
#include "foundation/records.h"
#include "foundation/startup.h"
#include "foundation/units.h"
#include "output/ui/frm_Plot.h"
#include "platform/form_registry.h"
#include "platform/forms.h"
#include "selection/core/presets.h"
#include "selection/ui/frm_PlotSelect1.h"
#include "selection/ui/frm_PlotType.h"
#include "selection/ui/selection_screens.h"
#include "selection/ui/window_selection.h"
#include "tests/support/scripted_printer.h"
#include "tests/support/scripted_ui.h"

namespace korvamo {

class SelectionFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        StatusFlags = {};
        OutputSelection = {};
        Install_Engine_Startup();
        Install_Selection_Startup();
        Initialize();
        UnitSettings.UnitSystem = 1;
        Set_Units(1, UnitSettings.UnitLabels, static_cast<int16_t>(UnitSettings.UnitCount + 1));
        Register_Selection_Screens();
        Register_Output_Screens();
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
    static T& Screen(const char* name) {
        return *Load_Form_As<T>(name);
    }
    // Shows a selection screen as the plot-type screen does, with `script` running while it
    // is open; the plot screens it opens run `plot` (left open scripts hide them).
    void Show(QDialog& screen) {
        Center_Form(&screen);
        Show_Modal(&screen);
    }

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

}  // namespace korvamo
