// The program entry: the Qt application around Main, the start-up sequence that gives the
// shared records their start values, captions the screens and shows the title screen. The
// program then lives in the event handlers of its screens until the quit screen ends it.
#include <QApplication>

#include "foundation/records.h"
#include "foundation/startup.h"
#include "foundation/units.h"
#include "home/core/startup_wiring.h"
#include "home/ui/captions.h"
#include "home/ui/frm_Inputnew.h"
#include "home/ui/home_screens.h"
#include "platform/form_registry.h"
#include "platform/forms.h"
#include "platform/qt_ui_services.h"

namespace korvamo {

void Main() {
    // The windowing services and the screens the start-up names, then the start-up steps of
    // the higher layers, before anything runs.
    Install_Qt_Ui_Services();
    Register_Home_Screens();
    Register_Input_Screen();
    Install_Startup_Steps();

    Initialize();
    Set_Captions();
    Center_Form(Load_Form("frm_HomeScreen"));  // loaded, not shown
    UnitSettings.UnitSystem = 1;
    Set_Units(1, UnitSettings.UnitLabels, static_cast<int16_t>(UnitSettings.UnitCount + 1));
    auto* title = qobject_cast<QDialog*>(Load_Form("frm_Title"));
    if (!title) return;
    Center_Form(title);
    Show_Modal(title);
}

}  // namespace korvamo

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Screens hide between uses; only the quit screen's Yes ends the program.
    app.setQuitOnLastWindowClosed(false);
    korvamo::Main();
    if (korvamo::Program_Ended()) return 0;
    return app.exec();
}
