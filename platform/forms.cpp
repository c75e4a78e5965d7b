// Showing screens: centring, modal and modeless showing, the header label, the hourglass
// scope, ending the program, and the modal runner that tests drive screens with.
#include "platform/forms.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <algorithm>

#include "foundation/error_reporter.h"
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

namespace {

// One modal showing in progress: the screen and the event loop that currently serves it.
// Showings nest: a screen that hid itself and opened another may be shown modally again
// from there (Select Another going back to its selection screen); each showing returns
// when its screen is hidden and control is back in its loop.
struct Modal_Showing {
    QPointer<QDialog> screen;
    QEventLoop* loop = nullptr;
};
std::vector<Modal_Showing*> g_showings;

bool In_Modal_Loop(const QDialog* screen) {
    return std::any_of(g_showings.begin(), g_showings.end(),
                       [screen](const Modal_Showing* s) { return s->screen == screen; });
}

// Ends the loops of a screen that was hidden or destroyed. A loop deeper in the stack ends
// once control is back in it; if the screen is shown again by then, its showing goes on.
void End_Loops_Of(const QObject* screen) {
    for (Modal_Showing* showing : g_showings)
        if ((showing->screen == screen || !showing->screen) && showing->loop) showing->loop->exit();
}

// Watches the screens that are in a modal showing: a hidden screen stops being modal at
// once (a hidden window that stays modal blocks every other window of the program) and
// its loops are told to end.
class Modal_Watch : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            auto* screen = qobject_cast<QDialog*>(watched);
            if (screen && !screen->isVisible()) {
                screen->setWindowModality(Qt::NonModal);
                End_Loops_Of(screen);
            }
        }
        return false;
    }
};

Modal_Watch& Watch() {
    static auto* watch = new Modal_Watch;
    return *watch;
}

// A fault of the modal showing, for the test under way: a ModalRunner fails the test with
// it. The program itself reports what the user must know through the error reporter.
void Modal_Fault(const std::string& text) {
    if (ModalRunner* runner = ModalRunner::Current()) runner->Fault(text);
}

// The names of hidden windows of the program that are still modal: nothing could answer
// while they are.
std::vector<std::string> Hidden_Modal_Windows() {
    std::vector<std::string> names;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (!widget->isVisible() && widget->windowModality() != Qt::NonModal)
            names.push_back(widget->objectName().toStdString());
    return names;
}

void Check_No_Hidden_Modal() {
    for (const std::string& name : Hidden_Modal_Windows())
        Modal_Fault(name + ": hidden but still modal");
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && !modal->isVisible())
        Modal_Fault(modal->objectName().toStdString() + ": the active modal window is hidden");
}

}  // namespace

int Show_Modal(QDialog* screen) {
    if (!screen) return QDialog::Rejected;
    const std::string name = Name_Of(*screen).toStdString();
    ModalRunner* runner = ModalRunner::Current();
    if (runner) runner->modal.push_back(name);
    // A screen on show in its own modal loop cannot start another one: nothing would end
    // the first while the second waits. Reported, and the program goes on without it.
    if (screen->isVisible() && In_Modal_Loop(screen)) {
        Modal_Fault(name + ": shown modally while already on show in a modal loop");
        Report_Error(kErrFormAlreadyShown, name);
        return QDialog::Rejected;
    }
    QPointer<QWidget> opener = Current_Window();
    QPointer<QDialog> guard = screen;
    Modal_Showing showing{screen, nullptr};
    g_showings.push_back(&showing);
    screen->installEventFilter(&Watch());
    Set_Active_Screen(screen);
    screen->setResult(QDialog::Rejected);
    if (!screen->isVisible()) screen->setWindowModality(Qt::ApplicationModal);
    // Shown before the loop starts: a screen may hide itself while it is being shown (its
    // activation met an error), and then no loop is entered at all.
    screen->show();
    if (runner && guard && screen->isVisible()) runner->Post_Script(guard, &showing);
    while (guard && guard->isVisible() && !Program_Ended()) {
        QEventLoop loop;
        showing.loop = &loop;
        loop.exec(QEventLoop::DialogExec);
        showing.loop = nullptr;
    }
    g_showings.erase(std::find(g_showings.begin(), g_showings.end(), &showing));
    const int result = guard ? guard->result() : int{QDialog::Rejected};
    if (guard && !In_Modal_Loop(guard)) {
        guard->removeEventFilter(&Watch());
        if (!guard->isVisible()) guard->setWindowModality(Qt::NonModal);
    }
    if (runner) Check_No_Hidden_Modal();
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

ModalRunner::Fault_Handler ModalRunner::fault_handler_;

ModalRunner::ModalRunner() : previous_(g_runner) {
    g_runner = this;
}

ModalRunner::Fault_Handler ModalRunner::Set_Fault_Handler(Fault_Handler handler) {
    std::swap(fault_handler_, handler);
    return handler;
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

void ModalRunner::Post_Script(QDialog* screen, const void* showing) {
    // Runs from inside the screen's own loop, as a user's actions would. A loop opened
    // meanwhile above it (the screen's activation showed another screen) takes the posted
    // call first; it waits until its own showing is the innermost again.
    QPointer<QDialog> guard = screen;
    QMetaObject::invokeMethod(
        screen,
        [this, guard, showing] {
            if (!guard) return;
            if (g_showings.empty() || g_showings.back() != showing) {
                Post_Script(guard, showing);
                return;
            }
            Run(*guard);
            if (guard && guard->isVisible()) guard->hide();
        },
        Qt::QueuedConnection);
}

void ModalRunner::Fault(const std::string& text) {
    faults.push_back(text);
    if (fault_handler_) fault_handler_(text);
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
