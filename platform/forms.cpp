// Showing screens: centring, modal and modeless showing, the header label, the hourglass
// scope, ending the program, and the modal runner that tests drive screens with.
#include "platform/forms.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>

#include "foundation/ui_services.h"

namespace korvamo {

namespace {
ModalRunner* g_runner = nullptr;
QPointer<QWidget> g_active_screen;
bool g_program_ended = false;

QString Name_Of(const QWidget& screen) {
    return screen.objectName();
}
}  // namespace

QString Indexed_Name(const char* array, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

void Center_Form(QWidget* screen) {
    if (!screen) return;
    // A top-level screen that was never shown or resized takes its layout's size when it is
    // first shown; take it now so the centring uses the size the user will see.
    if (!screen->isVisible() && !screen->testAttribute(Qt::WA_Resized)) screen->adjustSize();
    QScreen* display = screen->screen();
    if (!display) display = QGuiApplication::primaryScreen();
    if (!display) return;
    const QRect area = display->geometry();
    const QSize size = screen->frameGeometry().size();
    screen->move(area.left() + (area.width() - size.width()) / 2,
                 area.top() + (area.height() - size.height()) / 2);
}

QWidget* Active_Screen() {
    return g_active_screen.data();
}

void Set_Active_Screen(QWidget* screen) {
    g_active_screen = screen;
}

int Show_Modal(QDialog* screen) {
    if (!screen) return QDialog::Rejected;
    if (ModalRunner* runner = ModalRunner::Current()) {
        runner->modal.push_back(Name_Of(*screen).toStdString());
        screen->setResult(QDialog::Rejected);  // as exec() starts
        screen->setWindowModality(Qt::ApplicationModal);
        screen->show();
        Set_Active_Screen(screen);
        runner->Run(*screen);
        if (screen->isVisible()) screen->hide();
        return screen->result();
    }
    // Marked active before the loop starts; a Legacy_Form marks itself when it shows.
    QPointer<QWidget> opener = Current_Window();
    QPointer<QDialog> guard = screen;
    Set_Active_Screen(screen);
    // Shown here rather than by exec(): a screen may hide itself while it is being shown
    // (its activation met an error), and exec() would then wait for ever on a hidden screen.
    // Only a screen still visible enters the modal loop, which ends when it hides.
    const bool was_modal = screen->testAttribute(Qt::WA_ShowModal);
    screen->setAttribute(Qt::WA_ShowModal, true);
    screen->setResult(QDialog::Rejected);
    screen->show();
    int result = screen->result();
    if (guard && screen->isVisible()) result = screen->exec();
    if (guard) screen->setAttribute(Qt::WA_ShowModal, was_modal);
    Hand_Back_Activation(opener, guard);
    return result;
}

QWidget* Current_Window() {
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible()) return active;
    QWidget* screen = Active_Screen();
    return screen && screen->isVisible() ? screen : nullptr;
}

void Hand_Back_Activation(QWidget* opener, QWidget* closed) {
    QWidget* now_active = QApplication::activeWindow();
    if (opener && opener != closed && opener->isVisible() &&
        (!now_active || !now_active->isVisible())) {
        opener->activateWindow();
    }
}

void Show_Modeless(QWidget* screen) {
    if (!screen) return;
    if (ModalRunner* runner = ModalRunner::Current()) {
        runner->modeless.push_back(Name_Of(*screen).toStdString());
    }
    screen->show();
    Set_Active_Screen(screen);
    screen->raise();
    screen->activateWindow();
}

void End_Program() {
    if (ModalRunner* runner = ModalRunner::Current()) {
        ++runner->program_ended;
        return;
    }
    g_program_ended = true;
    for (QWidget* widget : QApplication::topLevelWidgets()) widget->hide();
    // Leaves every event loop, the nested modal ones included.
    QCoreApplication::exit(0);
}

bool Program_Ended() {
    return g_program_ended;
}

ModalRunner::ModalRunner() : previous_(g_runner) {
    g_runner = this;
}

ModalRunner::~ModalRunner() {
    g_runner = previous_;
}

ModalRunner* ModalRunner::Current() {
    return g_runner;
}

void ModalRunner::On(const std::string& name, Script script) {
    scripts_[name].push_back(std::move(script));
}

void ModalRunner::Run(QDialog& screen) {
    auto it = scripts_.find(screen.objectName().toStdString());
    if (it != scripts_.end() && !it->second.empty()) {
        Script script = std::move(it->second.front());
        it->second.erase(it->second.begin());
        if (script) script(screen);
        return;
    }
    if (fallback_) fallback_(screen);
}

}  // namespace korvamo
