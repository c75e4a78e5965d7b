// The output screens' shared commands.
#include "output/ui/screen_commands.h"

#include "foundation/error_reporter.h"
#include "foundation/screen_utils.h"
#include "foundation/ui_services.h"
#include "output/ui/data_panel.h"
#include "platform/forms.h"
#include "platform/legacy_controls.h"
#include "platform/qt_printer.h"

namespace korvamo {

void Dark_Screen(QDialog& screen, bool fixed) {
    screen.setWindowTitle(QStringLiteral("KORVAMO for Windows"));
    if (fixed)
        screen.setWindowFlags((screen.windowFlags() | Qt::CustomizeWindowHint |
                               Qt::WindowTitleHint | Qt::WindowCloseButtonHint) &
                              ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
    screen.setAutoFillBackground(true);
    QPalette pal = screen.palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    screen.setPalette(pal);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    screen.setFont(f);
}

DataPanels White_Data_Panels(QWidget* screen) {
    const DataPanels panels = Build_Data_Panels(screen);
    White_Text(panels.links);
    White_Text(panels.initial);
    return panels;
}

QPushButton* Make_Command_Button(QWidget* parent, const char* name, const char* text) {
    return new Legacy_Button(QString::fromUtf8(text), QString::fromUtf8(name), parent);
}

void White_Text(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    w->setPalette(p);
}

void Copy_Hint() {
    MsgBox("Use the Alt-PrintScrn key combo to copy the screen to the clipboard",
           vbInformation + vbOKOnly);
}

void Print_Screen(QWidget& screen, const std::string& name) {
    Trap(name + ".PrintForm", [&] { Print_Form(screen); });
}

void Select_Another(QDialog& screen, const std::string& name,
                    const std::function<QDialog*()>& selection) {
    const bool ok = Trap(name + ".Select Another", [&] {
        screen.hide();
        Leave_Home();
        QDialog* next = selection();
        if (!next) return;
        Center_Form(next);
        Show_Modal(next);
    });
    if (!ok) screen.hide();
}

}  // namespace korvamo
