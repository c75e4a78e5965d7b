// The program entry: the Qt application around Main, the start-up sequence that gives the
// shared records their start values, captions the screens and shows the title screen. The
// program then lives in the event handlers of its screens until the quit screen ends it.
#include <QApplication>

#include "foundation/start_records.h"
#include "foundation/startup.h"
#include "home/ui/captions.h"
#include "home/ui/frm_HomeScreen.h"
#include "home/ui/frm_Title.h"
#include "home/ui/program_wiring.h"
#include "platform/form_registry.h"
#include "platform/forms.h"

namespace korvamo {

void Main() {
    // Every seam to the screens, before anything runs.
    Install_Program_Wiring();

    Start_Records();
    Initialize();
    Set_Captions();
    Center_Form(&Load_Screen<frm_HomeScreen>());  // loaded, not shown
    Set_Start_Units();
    frm_Title& title = Load_Screen<frm_Title>();
    Center_Form(&title);
    Show_Modal(&title);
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
