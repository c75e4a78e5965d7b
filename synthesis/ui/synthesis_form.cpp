// The shared parts of the synthesis screens.
#include "synthesis/ui/synthesis_form.h"

#include <QHBoxLayout>
#include <utility>

#include "engine/synthesis_data.h"
#include "foundation/error_reporter.h"
#include "foundation/geometry.h"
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

// kGiven and kComputed set the text colour along with the ground, because a field label would
// otherwise take the white text of the form-wide QLabel rule and be hard to read on yellow or
// cyan.
const char* kForm = "background-color: rgb(0, 0, 128);";
const char* kWhite = "color: white;";
const char* kGiven = "background-color: rgb(255, 255, 0); color: black;";
const char* kComputed = "background-color: rgb(0, 255, 255); color: black;";

constexpr int kFieldWidth = 76;
// What the user may type into a box; the program's own texts may be longer.
constexpr int kBoxLength = 9;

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

// Hands the grid back through the reference for the row-adding methods to fill. The frame owns the
// grid, but the frame itself has no parent until the caller places it.
QGroupBox* Synthesis_Form::Frame(const char* title, QGridLayout*& grid, const QString& name) {
    auto* frame = new QGroupBox(QString::fromUtf8(title));
    if (!name.isEmpty()) frame->setObjectName(name);
    grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    return frame;
}

// A length label starts empty and is remembered in length_units_, so Show_Units must run after the
// fields are built. The "deg" labels are not kept, since their text does not depend on the unit
// settings.
QLabel* Synthesis_Form::Unit(bool length) {
    auto* unit = new QLabel(length ? QString() : QStringLiteral("deg"));
    unit->setMinimumWidth(24);
    if (length) length_units_.push_back(unit);
    return unit;
}

QGroupBox* Synthesis_Form::Assumed_Frame(Dyad dyad, QGridLayout*& grid) {
    if (dyad == Dyad::kLeft) {
        QGroupBox* frame = Frame("Left Dyad Assumed", grid);
        txt_Beta2 = Input(grid, QStringLiteral("txt_Beta2"), "Beta2", false);
        return frame;
    }
    QGroupBox* frame = Frame("Right Dyad Assumed", grid);
    txt_Gamma2 = Input(grid, QStringLiteral("txt_Gamma2"), "Gamma2", false);
    return frame;
}

QGroupBox* Synthesis_Form::Given_Frame(QGridLayout*& grid) {
    QGroupBox* frame = Frame("Given Data Common to both Dyads", grid);
    txt_P21x = Input(grid, QStringLiteral("txt_P21x"), "P21x", true);
    txt_P21y = Input(grid, QStringLiteral("txt_P21y"), "P21y", true);
    txt_Alpha2 = Input(grid, QStringLiteral("txt_Alpha2"), "Alpha2", false);
    return frame;
}

Legacy_TextBox* Synthesis_Form::Input(QGridLayout* grid, const QString& name, const char* caption,
                                      bool length, bool watched) {
    const int row = grid->rowCount();
    auto* box = new Legacy_TextBox(name);
    box->Set_Typing_Limit(kBoxLength);
    box->setFixedWidth(kFieldWidth);
    box->setStyleSheet(QLatin1String(kGiven));
    box->setCursor(Qt::IBeamCursor);
    if (watched) {
        Connect_Handler(box, &Legacy_TextBox::Change, this, &Synthesis_Form::Inputs_Changed,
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

Legacy_TextBox* Synthesis_Form::Result_Box(QGridLayout* grid, const QString& name,
                                           const char* caption, bool length) {
    const int row = grid->rowCount();
    auto* box = new Legacy_TextBox(name);
    box->Set_Typing_Limit(kBoxLength);
    box->Set_Select_On_Focus(false);
    box->setFixedWidth(kFieldWidth);
    box->setStyleSheet(QLatin1String(kComputed));
    grid->addWidget(new QLabel(QString::fromUtf8(caption)), row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(Unit(length), row, 2);
    return box;
}

QLabel* Synthesis_Form::Diagram_Label(QGridLayout* grid, int row, int column, const QString& name,
                                      const char* symbol, bool given) {
    grid->addWidget(new QLabel(QString::fromUtf8(symbol)), row, column * 2, Qt::AlignRight);
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setMinimumWidth(56);
    label->setStyleSheet(QLatin1String(given ? kGiven : kComputed));
    grid->addWidget(label, row, column * 2 + 1);
    return label;
}

// Adding the buttons to this layout makes the new column their parent, so a second call would pull
// them out of the first column.
QWidget* Synthesis_Form::Button_Column() {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 8, 0, 0);
    for (QPushButton* b : {cmd_Calc, cmd_Copy, cmd_Print, cmd_Done, cmd_Cancel})
        layout->addWidget(b);
    layout->addStretch();
    return column;
}

QWidget* Synthesis_Form::Diagram(QGridLayout*& labels, QLabel*& delta, const char* delta_name) {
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

    // A row for each displacement (P21, then P31), then a row for each dyad's rotations.
    lbl_P21mag = Diagram_Label(labels, 0, 0, QStringLiteral("lbl_P21mag"), "|P21|", true);
    delta = Diagram_Label(labels, 0, 1, QLatin1String(delta_name), "δ2", true);
    lbl_Alpha2 = Diagram_Label(labels, 0, 2, QStringLiteral("lbl_Alpha2"), "α2", true);
    const int rotations = positions_ - 1;
    lbl_Beta2 = Diagram_Label(labels, rotations, 0, QStringLiteral("lbl_Beta2"), "β2", true);
    lbl_Gamma2 = Diagram_Label(labels, rotations + 1, 0, QStringLiteral("lbl_Gamma2"), "γ2", true);
    return panel;
}

QLabel* Synthesis_Form::Ground_Angle_Field(QLabel* field) {
    ground_angles_.push_back(field);
    return field;
}

QLabel* Synthesis_Form::Ground_Angle_Label(const QString& name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setMinimumWidth(60);
    Style_Computed(label);
    return Ground_Angle_Field(label);
}

void Synthesis_Form::Lay_Out_Columns(std::initializer_list<QWidget*> left, QWidget* given,
                                     QWidget* diagram, QLabel* ground_angle,
                                     std::initializer_list<QWidget*> right) {
    auto* ground_row = new QHBoxLayout;
    ground_row->addWidget(new QLabel(QStringLiteral("Angle of ground link")));
    ground_row->addWidget(ground_angle);
    ground_row->addWidget(Unit(false));
    ground_row->addStretch();

    auto* left_column = new QVBoxLayout;
    for (QWidget* w : left) left_column->addWidget(w);
    left_column->addStretch();
    auto* middle = new QVBoxLayout;
    middle->addWidget(given);
    middle->addWidget(diagram);
    middle->addLayout(ground_row);
    middle->addStretch();
    auto* right_column = new QVBoxLayout;
    for (QWidget* w : right) right_column->addWidget(w);
    right_column->addWidget(Button_Column());
    auto* columns = new QHBoxLayout(this);
    columns->addLayout(left_column);
    columns->addLayout(middle);
    columns->addLayout(right_column);
    columns->setSizeConstraint(QLayout::SetFixedSize);
}

void Synthesis_Form::Form_Activate() {
    Run_Handler(objectName().toStdString() + ".Form_Activate", [this] {
        cmd_Print->setEnabled(true);
        cmd_Copy->setEnabled(true);
        Show_Units();
        Show_Ground_Angle(Ground_Angle_On_Activation());
        Load_Inputs();
        Update_Diagram();
        Show_Header(this);
        Activate_Mode();
        // The last Calculate no longer stands for what the boxes hold, even when loading them
        // changed none of them.
        Inputs_Changed();
        StatusFlags.Synthesized = kFalse;
    });
}

void Synthesis_Form::Load_Common_Inputs(int16_t point_decimals) {
    const auto& S = SynthesisData;
    Set_Text(txt_P21x, Box_Text(S.SynthP21x, point_decimals));
    Set_Text(txt_P21y, Box_Text(S.SynthP21y, point_decimals));
    Set_Text(txt_Alpha2, Box_Text(S.SynthAlpha2, 2));
    Set_Text(txt_Beta2, Box_Text(S.SynthBeta2, 2));
    Set_Text(txt_Gamma2, Box_Text(S.SynthGamma2, 2));
}

void Synthesis_Form::Show_Displacement(Single x, Single y, Single& magnitude, Single& angle,
                                       QLabel* magnitude_label, QLabel* angle_label) {
    Cart_to_Polar(x, y, magnitude, angle);
    Set_Text(magnitude_label, FNRoundStr(magnitude, 2));
    Set_Text(angle_label, FNRoundStr(angle, 2));
}

void Synthesis_Form::Show_Ground_Angle(const std::string& text) {
    for (QLabel* label : ground_angles_) Set_Text(label, text);
}

void Synthesis_Form::Show_Units() {
    const QString unit = QString::fromStdString(UnitSettings.UnitLabels[6]);
    for (QLabel* label : length_units_) label->setText(unit);
}

void Synthesis_Form::Draw_Diagram() {
    Draw_Synthesis_Diagram(*Image1, positions_);
}

// Leaves the computed fields showing their old values. The three buttons come back through
// Calculated, after the next Calculate.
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
    if (!assembled) return;
    Show_Ground_Angle(Rounded(SynthesisData.SynthTheta1, 2));
    Move_Focus(cmd_Done);
}

void Synthesis_Form::cmd_Copy_Click() {
    MsgBox("Use the Alt-PrintScrn key combo to copy the screen to the clipboard",
           vbOKOnly + vbInformation);
}

void Synthesis_Form::cmd_Print_Click() {
    Trap(print_name_, [this] { Print_Form(*this); });
}

void Synthesis_Form::cmd_Done_Click() {
    // Guards direct calls too, as the method is public and does not rely on the button being
    // disabled.
    if (!Dyads_Solved()) return;
    hide();
    Input_Handover().Show_Input_Screen();
}

void Synthesis_Form::cmd_Cancel_Click() {
    hide();
    Return_Home();
}

// Finds a control at any depth, but only once it has been placed on the form. An unknown name, or
// one belonging to another type of control, gives null.
QLabel* Synthesis_Form::Label(const QString& name) const {
    return findChild<QLabel*>(name);
}

QLineEdit* Synthesis_Form::Box(const QString& name) const {
    return findChild<QLineEdit*>(name);
}

void Synthesis_Form::Set_Text(QLabel* label, const std::string& text) {
    // A null label is skipped, so a misspelt name passed through Label changes nothing and raises
    // no error.
    if (label) label->setText(QString::fromStdString(text));
}

void Synthesis_Form::Set_Text(QLineEdit* box, const std::string& text) {
    // The typing limit is for typing: a text of the program's own is shown whole.
    if (box) box->setText(QString::fromStdString(text));
}

// The names come without prefix: "P21x" copies txt_P21x to lbl_P21x. A name lacking either control
// is passed over.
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

// Replaces the field's whole own style sheet, so a field can switch between given and computed any
// number of times without rules piling up.
void Synthesis_Form::Style_Given(QWidget* field) {
    field->setStyleSheet(QLatin1String(kGiven));
}

void Synthesis_Form::Style_Computed(QWidget* field) {
    field->setStyleSheet(QLatin1String(kComputed));
}

}  // namespace korvamo
