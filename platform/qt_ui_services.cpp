// The Qt user-interface services: QMessageBox for the legacy boxes, the override cursor for
// the mouse pointer, QFileDialog for the open and save dialogs.
#include "platform/qt_ui_services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <memory>
#include <vector>

#include "foundation/runtime_error.h"
#include "platform/forms.h"

namespace korvamo {

namespace {

// Carries out the program's message boxes, mouse pointer, home screen and file dialogs with Qt
// widgets. Make_Message_Box builds a box from a style number and Message_Box_Answer turns the
// pressed button back into an answer; both read Buttons_Of, so they must be given the same style.
// The modal calls note the current window, run the dialog, and pass both to Hand_Back_Activation
// before the result is returned or Cancel is raised. The member pointer_ keeps the pointer last
// asked for, so that override cursors, which Qt stacks, are pushed and popped in pairs.
struct ButtonSpec {
    QMessageBox::StandardButton button;
    int32_t answer;
};

std::vector<ButtonSpec> Buttons_Of(int32_t style) {
    // The lowest three bits choose the button set, and a value not listed gives a lone OK. The
    // order within a set matters, because the default button is found by its position.
    switch (style & 7) {
        case vbOKCancel:
            return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
        case vbAbortRetryIgnore:
            return {{QMessageBox::Abort, vbAbort},
                    {QMessageBox::Retry, vbRetry},
                    {QMessageBox::Ignore, vbIgnore}};
        case vbYesNoCancel:
            return {{QMessageBox::Yes, vbYes},
                    {QMessageBox::No, vbNo},
                    {QMessageBox::Cancel, vbCancel}};
        case vbYesNo:
            return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
        case vbRetryCancel:
            return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
        default:
            return {{QMessageBox::Ok, vbOK}};
    }
}

// A box without a Cancel button cannot be dismissed by Escape or its close box, the way the
// legacy boxes behave: the user has to press one of its buttons.
class LegacyBox : public QMessageBox {
  public:
    explicit LegacyBox(bool dismissable) : dismissable_(dismissable) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && !dismissable_) {
            // Accepted, so that the key stops here instead of travelling on to a parent widget.
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        if (!dismissable_) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

  private:
    bool dismissable_;
};

}  // namespace

QString Display_Text(const std::string& text) {
    QString shown = QString::fromStdString(text);
    // The pair must go first: replacing single carriage returns before it would turn one line end
    // into two.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

QMessageBox* Make_Message_Box(const std::string& prompt, int32_t style, const std::string& title) {
    const auto buttons = Buttons_Of(style);
    bool has_cancel = false;
    for (const auto& spec : buttons) has_cancel |= spec.answer == vbCancel;
    // The only set with a single button is the OK box, and there closing the box means the same as
    // pressing OK.
    const bool ok_only = buttons.size() == 1;

    // Made without a parent, so the caller owns the box and must delete it.
    auto* box = new LegacyBox(has_cancel || ok_only);
    box->setObjectName(QStringLiteral("MsgBox"));
    box->setWindowTitle(QString::fromStdString(title.empty() ? kProgramTitle : title));
    // Left to detect the format itself, Qt could take a prompt containing tags for rich text and
    // not show it literally.
    box->setTextFormat(Qt::PlainText);
    box->setText(Display_Text(prompt));
    // The icon sits in bits 4 to 6, apart from the button set: a style of 36 has 36 & 0x70 = 32
    // for the icon and 36 & 7 = 4 for the buttons.
    switch (style & 0x70) {
        case vbCritical:
            box->setIcon(QMessageBox::Critical);
            break;
        case vbQuestion:
            box->setIcon(QMessageBox::Question);
            break;
        case vbExclamation:
            box->setIcon(QMessageBox::Warning);
            break;
        case vbInformation:
            box->setIcon(QMessageBox::Information);
            break;
        default:
            box->setIcon(QMessageBox::NoIcon);
            break;
    }
    QMessageBox::StandardButtons set;
    for (const auto& spec : buttons) set |= spec.button;
    box->setStandardButtons(set);

    size_t which = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    // A position beyond the set falls back to the first button: asking for the third of Yes and No
    // gives 2, which is not below the size 2, so Yes becomes the default.
    if (which >= buttons.size()) which = 0;
    box->setDefaultButton(buttons[which].button);
    // Tells Qt which button Escape and the close box stand for. The other sets get none, and
    // LegacyBox holds both back for them.
    if (has_cancel)
        box->setEscapeButton(QMessageBox::Cancel);
    else if (ok_only)
        box->setEscapeButton(QMessageBox::Ok);
    return box;
}

// Looks for the pressed button among those of the style. When none was pressed, the answer is
// Cancel if the set has it, otherwise whatever DefaultAnswer gives for the style.
int32_t Message_Box_Answer(QMessageBox& box, int32_t style) {
    QAbstractButton* clicked = box.clickedButton();
    for (const auto& spec : Buttons_Of(style)) {
        if (clicked && clicked == box.button(spec.button)) return spec.answer;
    }
    for (const auto& spec : Buttons_Of(style)) {
        if (spec.answer == vbCancel) return vbCancel;
    }
    return DefaultAnswer(style);
}

int32_t QtUiServices::MsgBox(const std::string& prompt, int32_t style, const std::string& title) {
    std::unique_ptr<QMessageBox> box(Make_Message_Box(prompt, style, title));
    // The user must see the normal pointer over a box, even during a long operation.
    const bool waiting = pointer_ == kPointerHourglass;
    // Pushed on top of the wait cursor, which comes back when this one is popped after the box
    // closes.
    if (waiting) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    // The box runs an event loop in which the opener may be deleted; the QPointer then turns null
    // instead of dangling.
    QPointer<QWidget> opener = Current_Window();
    box->exec();
    if (waiting) QGuiApplication::restoreOverrideCursor();
    Hand_Back_Activation(opener, box.get());
    return Message_Box_Answer(*box, style);
}

void QtUiServices::SetMousePointer(int32_t pointer) {
    const bool was_waiting = pointer_ == kPointerHourglass;
    const bool waiting = pointer == kPointerHourglass;
    // Stored ahead of the early return, so that MsgBox knows the pointer even when no cursor had
    // to change.
    pointer_ = pointer;
    // Only a step into or out of the hourglass touches the cursor stack. Setting the hourglass
    // twice pushes one cursor, so a single restore removes it.
    if (!qApp || was_waiting == waiting) return;
    if (waiting)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void QtUiServices::ShowHomeScreenModal() {
    QDialog* home = Home_Screen();
    if (!home) return;
    // The home screen is normally up already, modeless: a modal loop on it would never end,
    // since it never hides. Bring it to the front instead.
    if (home->isVisible()) {
        Show_Modeless(home);
        return;
    }
    Center_Form(home);
    Show_Modal(home);
}

void QtUiServices::ShowHomeScreen() {
    QDialog* home = Home_Screen();
    if (!home) return;
    Center_Form(home);
    Show_Modeless(home);
}

// Turns pairs of description and patterns, split by bars, into Qt's form: "Text|*.txt;*.log"
// becomes "Text (*.txt *.log)", and several filters are joined with two semicolons.
QString Qt_Filter(const std::string& legacy_filter) {
    const QStringList parts = QString::fromStdString(legacy_filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        // A last description without a partner gets empty patterns instead of a read past the end
        // of the list.
        QString patterns = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (description.isEmpty() && patterns.isEmpty()) continue;
        // A description that already ends with its patterns in parentheses is kept as it
        // stands; otherwise the patterns follow it, which is where Qt reads them.
        const QString shown_patterns = QLatin1Char('(') + patterns + QLatin1Char(')');
        // Compared with the spaces removed, so that a difference in spacing alone does not add the
        // patterns a second time.
        if (patterns.isEmpty() || QString(description)
                                      .remove(QLatin1Char(' '))
                                      .endsWith(QString(shown_patterns).remove(QLatin1Char(' ')))) {
            filters << description;
        } else {
            filters << (description.isEmpty() ? patterns : description) + QStringLiteral(" (") +
                           patterns + QLatin1Char(')');
        }
    }
    return filters.join(QStringLiteral(";;"));
}

namespace {

// Qt's own file dialog keeps its state between runs in the user's settings ("QtProject":
// the last folder, the folder history, the sidebar and the view), reads it when a dialog is
// made and writes it when one is destroyed; it has no switch for that. The program keeps no
// settings: Qt's settings of either scope and format are given a folder under the program's
// own file, where no folder can ever be made, so there is nothing to read and every write
// fails before it touches the disk. Each dialog then starts where the request puts it, or
// where the last dialog of this run was left, or in the program's current folder.
void Keep_No_Settings() {
    static const bool done = [] {
        const QString nowhere =
            QCoreApplication::applicationFilePath() + QStringLiteral("/no-settings");
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
                QSettings::setPath(format, scope, nowhere);
        return true;
    }();
    (void)done;
}

}  // namespace

QFileDialog* Make_File_Dialog(const FileDialogRequest& request, bool save) {
    Keep_No_Settings();
    auto* dialog = new QFileDialog();
    dialog->setObjectName(save ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog"));
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setWindowTitle(QString::fromStdString(request.title));
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !(save && request.ask_before_replace));
    const QString filter = Qt_Filter(request.filter);
    if (!filter.isEmpty()) {
        const QStringList filters = filter.split(QStringLiteral(";;"));
        dialog->setNameFilters(filters);
        const qsizetype index = request.filter_index - 1;
        dialog->selectNameFilter(filters[index >= 0 && index < filters.size() ? index : 0]);
    }
    QString suffix = QString::fromStdString(request.default_ext);
    while (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
    if (!suffix.isEmpty()) dialog->setDefaultSuffix(suffix);
    if (!request.initial_dir.empty()) {
        dialog->setDirectory(QString::fromStdString(request.initial_dir));
    }
    if (!request.file_name.empty()) dialog->selectFile(QString::fromStdString(request.file_name));
    return dialog;
}

namespace {
std::string Run_File_Dialog(const FileDialogRequest& request, bool save) {
    std::unique_ptr<QFileDialog> dialog(Make_File_Dialog(request, save));
    QPointer<QWidget> opener = Current_Window();
    // Requiring a selected file as well as acceptance keeps the front() below from reading an
    // empty list.
    const bool chosen = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
    // Runs before Cancel is raised, so the opener is dealt with on both outcomes.
    Hand_Back_Activation(opener, dialog.get());
    if (!chosen) Raise(kErrCancel);
    return dialog->selectedFiles().front().toStdString();
}
}  // namespace

std::string QtUiServices::ShowOpen(const FileDialogRequest& request) {
    return Run_File_Dialog(request, false);
}

std::string QtUiServices::ShowSave(const FileDialogRequest& request) {
    return Run_File_Dialog(request, true);
}

}  // namespace korvamo
