// The output screens' shared commands.
#include "output/ui/screen_commands.h"

#include <QVBoxLayout>

#include "foundation/error_reporter.h"
#include "foundation/records.h"
#include "foundation/screen_utils.h"
#include "foundation/ui_services.h"
#include "output/ui/data_panel.h"
#include "platform/forms.h"
#include "platform/qt_printer.h"
#include "platform/safe_connect.h"

namespace korvamo {

// Gives the output screens their shared look, column layout and command handlers. A screen's
// constructor makes its data panels and identity panel here, arranges them with its buttons, then
// connects the four commands. Select Another hides the screen and runs the selection screen
// modally, while Done, through Close_Output_Screen, hides it and returns home. Screens are hidden
// and not destroyed, so their controls last until the next showing.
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

// Changes only the WindowText role on a copy of the palette; the widget's other colours stay as
// they are.
void White_Text(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    w->setPalette(p);
}

void Put_Captions(std::initializer_list<std::pair<QLabel*, std::string_view>> captions) {
    // The length is passed along because a string_view need not end in a null character.
    for (const auto& [label, text] : captions)
        label->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

QLabel* Make_Identity_Panel(QWidget* screen) {
    auto* panel = new QLabel(screen);
    panel->setObjectName(QStringLiteral("lbl_Header"));
    panel->setStyleSheet(
        QStringLiteral("color: black; background: rgb(192,192,192); padding: 2px;"));
    return panel;
}

// Installs the outer layout on the screen, which must not have one yet, as Qt keeps the first and
// refuses a second. The buttons appear from top to bottom in list order.
QHBoxLayout* Lay_Out_Columns(QWidget* screen, const DataPanels& panels,
                             std::initializer_list<QWidget*> buttons, QLayout* centre,
                             int centre_stretch, QWidget* identity) {
    auto* left = new QVBoxLayout();
    left->addWidget(panels.links);
    left->addSpacing(12);
    for (QWidget* b : buttons) left->addWidget(b);
    // The stretch at the end takes up spare height, keeping the panel and buttons together at the
    // top; the right column does the same.
    left->addStretch(1);
    auto* right = new QVBoxLayout();
    right->addWidget(panels.initial);
    right->addSpacing(12);
    right->addWidget(identity);
    right->addStretch(1);
    auto* outer = new QHBoxLayout(screen);
    outer->addLayout(left);
    outer->addLayout(centre, centre_stretch);
    outer->addLayout(right);
    return outer;
}

void Connect_Output_Commands(QDialog& screen, const Output_Commands& commands,
                             std::function<QDialog*()> selection, std::function<void()> done) {
    // Read once at connection time, so the screen needs its objectName before this call; a later
    // rename does not reach the error names.
    const std::string name = screen.objectName().toStdString();
    QDialog* const on = &screen;
    // The handlers capture copies of the names, because commands may be a temporary, as it is for
    // the screens that pass a braced list, and is gone by the time a button is pressed.
    Connect_Handler(
        commands.select_another, &QPushButton::clicked, on,
        [select_name = commands.select_name, selection = std::move(selection)](QDialog* s) {
            Select_Another(*s, select_name, selection);
        },
        commands.select_name + ".Select Another");
    Connect_Handler(
        commands.copy, &QPushButton::clicked, on, [](QDialog*) { Copy_Hint(); }, name + ".Copy");
    Connect_Handler(
        commands.print_form, &QPushButton::clicked, on,
        [print_name = commands.print_name](QDialog* s) { Print_Screen(*s, print_name); },
        commands.print_name + ".PrintForm");
    Connect_Handler(
        commands.done, &QPushButton::clicked, on, [done = std::move(done)](QDialog*) { done(); },
        name + ".Done");
}

void Close_Output_Screen(QDialog& screen) {
    // Raised on each Done, so the request to rebuild the lists stands before navigation goes home.
    StatusFlags.ReloadLists = kTrue;
    screen.hide();
    Return_Home();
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
    // Trap's result tells whether the steps ran through. The screen is hidden before the selection
    // is looked up, so it is out of sight even if that lookup fails.
    const bool ok = Trap(name + ".Select Another", [&] {
        screen.hide();
        Leave_Home();
        QDialog* next = selection();
        // Having no selection screen counts as success: the command ends here with the screen
        // hidden.
        if (!next) return;
        Center_Form(next);
        Show_Modal(next);
    });
    // Hiding a hidden widget does nothing, so this matters only if the screen was shown again
    // before the error, for instance while the modal screen ran.
    if (!ok) screen.hide();
}

}  // namespace korvamo
