// The shared parts of the synthesis screens.
#include "synthesis/ui/synthesis_form.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "foundation/error_reporter.h"
#include "foundation/records.h"
#include "foundation/rounding.h"
#include "foundation/screen_utils.h"
#include "foundation/ui_services.h"
#include "platform/forms.h"
#include "platform/legacy_controls.h"
#include "platform/qt_printer.h"
#include "platform/safe_connect.h"
#include "synthesis/core/synthesis.h"

namespace korvamo {

namespace {

const char* kForm = "background-color: rgb(0, 0, 128);";
const char* kWhite = "color: white;";
const char* kGiven = "background-color: rgb(255, 255, 0); color: black;";
const char* kComputed = "background-color: rgb(0, 255, 255); color: black;";

constexpr int kFieldWidth = 76;
// What the user may type into a box; the program's own texts may be longer.
constexpr int kBoxLength = 9;

// The typing limit back once the user's edits bring the text within it.
void Limit_Typing(QLineEdit* box) {
    box->setMaxLength(kBoxLength);
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        if (text.size() <= kBoxLength) box->setMaxLength(kBoxLength);
    });
}

}  // namespace

Synthesis_Form::Synthesis_Form(const QString& name, int positions, std::string print_name,
                               QWidget* parent)
    : Legacy_Form(name, parent), positions_(positions), print_name_(std::move(print_name)) {
    setStyleSheet(QStringLiteral("QDialog#%1 { %2 } QGroupBox, QLabel { %3 }")
                      .arg(name, QLatin1String(kForm), QLatin1String(kWhite)));

    Image1 = new PictureBoxWidget;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(300, 230);

    lbl_Header = new QLabel;
    lbl_Header->setObjectName(QStringLiteral("lbl_Header"));
    lbl_Header->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lbl_Header->setMinimumHeight(64);
    lbl_Header->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto button = [](const char* object, const char* caption) {
        auto* b = new Legacy_Button(QString::fromUtf8(caption), QLatin1String(object));
        // Black on the form's light buttons, and the grey of a disabled button when it is.
        b->setStyleSheet(
            QStringLiteral("QPushButton { color: black; } "
                           "QPushButton:disabled { color: rgb(120, 120, 120); }"));
        return b;
    };
    cmd_Calc = button("cmd_Calc", "&Calculate");
    cmd_Copy = button("cmd_Copy", "Co&py");
    cmd_Print = button("cmd_Print", "&Print");
    cmd_Done = button("cmd_Done", "&Done");
    cmd_Cancel = button("cmd_Cancel", "&Cancel");
    Set_Cancel_Button(cmd_Cancel);

    const std::string screen = name.toStdString();
    Connect_Handler(cmd_Calc, &QPushButton::clicked, this, &Synthesis_Form::cmd_Calc_Click,
                    screen + ".Calculate");
    Connect_Handler(cmd_Copy, &QPushButton::clicked, this, &Synthesis_Form::cmd_Copy_Click,
                    screen + ".Copy");
    Connect_Handler(cmd_Print, &QPushButton::clicked, this, &Synthesis_Form::cmd_Print_Click,
                    print_name_);
    Connect_Handler(cmd_Done, &QPushButton::clicked, this, &Synthesis_Form::cmd_Done_Click,
                    screen + ".Done");
    Connect_Handler(cmd_Cancel, &QPushButton::clicked, this, &Synthesis_Form::cmd_Cancel_Click,
                    screen + ".Cancel");
}

QGroupBox* Synthesis_Form::Frame(const char* title, QGridLayout*& grid, const QString& name) {
    auto* frame = new QGroupBox(QString::fromUtf8(title));
    if (!name.isEmpty()) frame->setObjectName(name);
    grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    return frame;
}

QLabel* Synthesis_Form::Unit(bool length) {
    auto* unit = new QLabel(length ? QString() : QStringLiteral("deg"));
    unit->setMinimumWidth(24);
    if (length) length_units_.push_back(unit);
    return unit;
}

QLineEdit* Synthesis_Form::Input(QGridLayout* grid, const QString& name, const char* caption,
                                 bool length, bool watched) {
    const int row = grid->rowCount();
    auto* box = new QLineEdit;
    box->setObjectName(name);
    Limit_Typing(box);
    box->setFixedWidth(kFieldWidth);
    box->setStyleSheet(QLatin1String(kGiven));
    box->setCursor(Qt::IBeamCursor);
    box->installEventFilter(this);
    inputs_.push_back(box);
    if (watched) {
        Connect_Handler(box, &QLineEdit::textChanged, this, &Synthesis_Form::Inputs_Changed,
                        objectName().toStdString() + ".Change");
    }
    grid->addWidget(new QLabel(QString::fromUtf8(caption)), row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(Unit(length), row, 2);
    return box;
}

QLabel* Synthesis_Form::Result(QGridLayout* grid, const QString& name, const char* caption,
                               bool length) {
    const int row = grid->rowCount();
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setFixedWidth(kFieldWidth);
    label->setStyleSheet(QLatin1String(kComputed));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    grid->addWidget(new QLabel(QString::fromUtf8(caption)), row, 0);
    grid->addWidget(label, row, 1);
    grid->addWidget(Unit(length), row, 2);
    return label;
}

QLineEdit* Synthesis_Form::Result_Box(QGridLayout* grid, const QString& name, const char* caption,
                                      bool length) {
    const int row = grid->rowCount();
    auto* box = new QLineEdit;
    box->setObjectName(name);
    Limit_Typing(box);
    box->setFixedWidth(kFieldWidth);
    box->setStyleSheet(QLatin1String(kComputed));
    grid->addWidget(new QLabel(QString::fromUtf8(caption)), row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(Unit(length), row, 2);
    return box;
}

QLabel* Synthesis_Form::Diagram_Label(QGridLayout* grid, int row, int column, const QString& name,
                                      const QString& symbol, bool given) {
    grid->addWidget(new QLabel(symbol), row, column * 2, Qt::AlignRight);
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setMinimumWidth(56);
    label->setStyleSheet(QLatin1String(given ? kGiven : kComputed));
    grid->addWidget(label, row, column * 2 + 1);
    return label;
}

QWidget* Synthesis_Form::Button_Column() {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 8, 0, 0);
    for (QPushButton* b : {cmd_Calc, cmd_Copy, cmd_Print, cmd_Done, cmd_Cancel})
        layout->addWidget(b);
    layout->addStretch();
    return column;
}

QWidget* Synthesis_Form::Diagram(QGridLayout*& labels) {
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Image1, 0, Qt::AlignHCenter);
    auto* values = new QWidget;
    labels = new QGridLayout(values);
    labels->setContentsMargins(0, 0, 0, 0);
    labels->setHorizontalSpacing(4);
    labels->setVerticalSpacing(2);
    layout->addWidget(values);
    return panel;
}

void Synthesis_Form::Show_Units() {
    const QString unit = QString::fromStdString(UnitSettings.UnitLabels[6]);
    for (QLabel* label : length_units_) label->setText(unit);
}

void Synthesis_Form::Draw_Diagram() {
    Draw_Synthesis_Diagram(*Image1, positions_);
}

void Synthesis_Form::Inputs_Changed() {
    Invalidate_Dyads();
    cmd_Done->setEnabled(false);
    cmd_Copy->setEnabled(false);
    cmd_Print->setEnabled(false);
}

void Synthesis_Form::Calculated(bool assembled) {
    cmd_Copy->setEnabled(true);
    cmd_Print->setEnabled(true);
    cmd_Done->setEnabled(assembled);
    if (assembled) cmd_Done->setFocus();
}

void Synthesis_Form::cmd_Copy_Click() {
    MsgBox("Use the Alt-PrintScrn key combo to copy the screen to the clipboard",
           vbOKOnly + vbInformation);
}

void Synthesis_Form::cmd_Print_Click() {
    Trap(print_name_, [this] { Print_Form(*this); });
}

void Synthesis_Form::cmd_Done_Click() {
    if (!Dyads_Solved()) return;
    hide();
    Input_Handover().Show_Input_Screen();
}

void Synthesis_Form::cmd_Cancel_Click() {
    hide();
    Return_Home();
}

QLabel* Synthesis_Form::Label(const QString& name) const {
    return findChild<QLabel*>(name);
}

QLineEdit* Synthesis_Form::Box(const QString& name) const {
    return findChild<QLineEdit*>(name);
}

void Synthesis_Form::Set_Text(QLabel* label, const std::string& text) {
    if (label) label->setText(QString::fromStdString(text));
}

void Synthesis_Form::Set_Text(QLineEdit* box, const std::string& text) {
    if (!box) return;
    // The length limit is for typing: a text of the program's own is shown whole, and the
    // box then takes no more than it holds until an edit shortens it.
    const QString whole = QString::fromStdString(text);
    box->setMaxLength(std::max(kBoxLength, static_cast<int>(whole.size())));
    box->setText(whole);
}

void Synthesis_Form::Copy_Box_Texts(const std::vector<const char*>& names) {
    for (const char* name : names) {
        const QString n = QString::fromLatin1(name);
        QLineEdit* box = Box(QStringLiteral("txt_") + n);
        QLabel* label = Label(QStringLiteral("lbl_") + n);
        if (box && label) label->setText(box->text());
    }
}

std::string Synthesis_Form::Rounded(Single value, int16_t n) {
    return PlainNumberDouble(FNRound(value, n));
}

std::string Synthesis_Form::Box_Text(Single value, int16_t n) {
    return FNRoundStrPlain(value, n);
}

void Synthesis_Form::Style_Given(QWidget* field) {
    field->setStyleSheet(QLatin1String(kGiven));
}

void Synthesis_Form::Style_Computed(QWidget* field) {
    field->setStyleSheet(QLatin1String(kComputed));
}

bool Synthesis_Form::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            // After the click that gave the focus has placed the cursor.
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        }
    }
    return Legacy_Form::eventFilter(watched, event);
}

}  // namespace korvamo
