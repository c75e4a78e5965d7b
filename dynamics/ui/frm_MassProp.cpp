// The dynamics screen: its frames of boxes, the unit labels, and Solve, Show Matrix, Copy,
// Done and Cancel.
#include "dynamics/ui/frm_MassProp.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPalette>
#include <QVBoxLayout>
#include <optional>
#include <string>
#include <vector>

#include "dynamics/core/force_solution.h"
#include "dynamics/ui/frm_Matrix.h"
#include "foundation/error_reporter.h"
#include "foundation/records.h"
#include "foundation/screen_utils.h"
#include "foundation/ui_services.h"
#include "platform/form_registry.h"
#include "platform/forms.h"
#include "platform/legacy_controls.h"
#include "platform/qt_printer.h"
#include "platform/safe_connect.h"

namespace korvamo {

namespace {

// Builds the entry boxes row by row from tables, writes the stored values into them, and on Solve
// passes their texts, in the order of Mass_Boxes, to be stored before the forces are solved. A
// typed change runs DataChanged, which disables the buttons that need a solution; a Solve that
// accepts the texts enables them again. Activation refills the boxes, so typing that was not
// solved is replaced by the stored values. The flag filling_ keeps the screen's own writing from
// counting as an edit, and matrix_shown_ lets a return from the matrix screen keep the buttons.
// Done and Cancel both end in Leave.
constexpr int kCaptionWidth = 230;
constexpr int kBoxWidth = 76;
constexpr int kUnitWidth = 72;

// Gives a control its array-style object name: "txt_Mass" and 3 make "txt_Mass(3)".
std::string Indexed(const char* array, int index) {
    return std::string(array) + "(" + std::to_string(index) + ")";
}

// The label is made without text; Set_Unit_Labels writes it on activation.
QLabel* Unit_Label(QWidget* parent, const std::string& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromStdString(name));
    label->setFixedWidth(kUnitWidth);
    return label;
}

// Column widths shared by the heading row and every frame, so the boxes line up.
void Set_Columns(QGridLayout* grid) {
    grid->setColumnMinimumWidth(0, kCaptionWidth);
    // Columns 1 to 3 hold links 2 to 4, so a link's box goes in column link - 1.
    for (int c = 1; c <= 3; ++c) grid->setColumnMinimumWidth(c, kBoxWidth);
    grid->setColumnMinimumWidth(4, kUnitWidth);
    grid->setHorizontalSpacing(6);
}

}  // namespace

// The order matters: unit labels before the rows that point to them, buttons before DataChanged
// touches them, and handlers last, so that the starting texts of the boxes raise no edit.
frm_MassProp::frm_MassProp(QWidget* parent) : Legacy_Form(QStringLiteral("frm_MassProp"), parent) {
    // Counts on across the frames, which keeps the caption names distinct: the mass frame takes
    // lbl_Row(1) and lbl_Row(2), the CG frame goes on with lbl_Row(3).
    int row_caption = 0;
    // A frame of rows: each row a caption, the boxes of its links and its unit label.
    struct Row {
        const char* caption;
        // The member array that receives the new boxes, at the index of their link.
        BoxArray* boxes;
        const char* array;
        // A hidden link still gets a box, which Box can return and code can read or fill. A link
        // in neither list gets none and its entry stays nullptr, as link 2 of txt_Torque does.
        std::vector<int> shown, hidden;
        QLabel* unit;
    };
    auto frame = [this, &row_caption](const char* name, const char* caption,
                                      std::vector<Row> rows) {
        auto* box = new QGroupBox(QString::fromUtf8(caption), this);
        box->setObjectName(QString::fromUtf8(name));
        auto* grid = new QGridLayout(box);
        Set_Columns(grid);
        int r = 0;
        for (Row& row : rows) {
            auto* label = new QLabel(QString::fromUtf8(row.caption), box);
            label->setObjectName(QString::fromStdString(Indexed("lbl_Row", ++row_caption)));
            label->setFixedWidth(kCaptionWidth);
            grid->addWidget(label, r, 0);
            auto make = [&](int link, bool shown) {
                // Entering a box selects its whole text; Enter in it does nothing more than
                // leave it, and nothing is done on leaving one. The limit is the user's
                // typing: a value the screen writes is shown whole.
                auto* edit =
                    new Legacy_TextBox(QString::fromStdString(Indexed(row.array, link)), box);
                edit->setText(QStringLiteral("0"));
                edit->setAlignment(Qt::AlignRight);
                edit->Set_Typing_Limit(kMassBoxLength);
                edit->setFixedWidth(kBoxWidth);
                QPalette palette = edit->palette();
                palette.setColor(QPalette::Base, Qt::yellow);
                palette.setColor(QPalette::Text, Qt::black);
                edit->setPalette(palette);
                (*row.boxes)[static_cast<size_t>(link)] = edit;
                // Link 2 lands in column 1 and link 4 in column 3, under the heading of the same
                // number.
                grid->addWidget(edit, r, link - 1);
                // The column keeps its minimum width without the hidden box, so friction's one
                // visible box still stands under link 3.
                if (!shown) edit->hide();
            };
            for (int link : row.shown) make(link, true);
            for (int link : row.hidden) make(link, false);
            // The label was created on the form, before this frame existed; here it moves into the
            // frame whose grid places it.
            row.unit->setParent(box);
            grid->addWidget(row.unit, r, 4);
            ++r;
        }
        return box;
    };

    // These come before the frames because the row tables below copy the pointers; made later, the
    // rows would hold pointers not yet set.
    lbl_MassUnit = Unit_Label(this, "lbl_MassUnit");
    lbl_InertiaUnit = Unit_Label(this, "lbl_InertiaUnit");
    lbl_TorqueUnit = Unit_Label(this, "lbl_TorqueUnit");
    for (int i = 1; i <= 2; ++i) {
        Lbl_DistUnit[static_cast<size_t>(i)] = Unit_Label(this, Indexed("Lbl_DistUnit", i));
        lbl_ForceUnit[static_cast<size_t>(i)] = Unit_Label(this, Indexed("lbl_ForceUnit", i));
    }
    for (int i = 1; i <= 3; ++i)
        lbl_AngUnit[static_cast<size_t>(i)] = Unit_Label(this, Indexed("lbl_AngUnit", i));

    // The link lists for the rows: first the links shown, then those made but hidden.
    const std::vector<int> all = {2, 3, 4}, loaded = {3, 4}, two = {2}, none = {};
    fra_Mass = frame("fra_Mass", "Mass Properties",
                     {{"Mass of Link", &txt_Mass, "txt_Mass", all, none, lbl_MassUnit},
                      {"Mass Moment of Inertia about CG", &txt_Inertia, "txt_Inertia", all, none,
                       lbl_InertiaUnit}});
    fra_CG =
        frame("fra_CG", "CG Locations",
              {{"Distance to CG from Pivot", &txt_DistCG, "txt_DistCG", all, none, Lbl_DistUnit[1]},
               {"Angle to CG in LRCS*", &txt_AngCG, "txt_AngCG", all, none, lbl_AngUnit[1]}});
    fra_Force = frame(
        "fra_Force", "External Forces",
        {{"Force Magnitude", &txt_MagForce, "txt_MagForce", loaded, two, lbl_ForceUnit[1]},
         {"Angle of Force in GCS*", &txt_AngForce, "txt_AngForce", loaded, two, lbl_AngUnit[2]}});
    fra_ForcePoint = frame(
        "fra_ForcePoint", "External Force Locations",
        {{"Distance to Force Point from CG", &txt_DistP, "txt_DistP", loaded, two, Lbl_DistUnit[2]},
         {"Angle to Force Point in LRCS*", &txt_AngP, "txt_AngP", loaded, two, lbl_AngUnit[3]}});
    fra_Torque =
        frame("fra_Torque", "External Torques",
              {{"Torque on Link", &txt_Torque, "txt_Torque", loaded, none, lbl_TorqueUnit}});
    fra_Friction =
        frame("fra_Friction", "Friction",
              {{"Friction Force on Link", &txt_Frict, "txt_Frict", {3}, {2, 4}, lbl_ForceUnit[2]}});

    // The heading over the box columns.
    lbl_Link = new QLabel(QStringLiteral("Link"), this);
    lbl_Link->setObjectName(QStringLiteral("lbl_Link"));
    lbl_Link->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl_UnitsHead = new QLabel(QStringLiteral("Units"), this);
    lbl_UnitsHead->setObjectName(QStringLiteral("lbl_UnitsHead"));
    auto* heading = new QGridLayout();
    Set_Columns(heading);
    // The heading has no frame around it, so the side margins move its columns inward, as the
    // frames do with their rows.
    heading->setContentsMargins(9, 0, 9, 0);
    heading->addWidget(lbl_Link, 0, 0);
    for (int k = 2; k <= 4; ++k) {
        auto* number = new QLabel(QString::number(k), this);
        number->setObjectName(QString::fromStdString(Indexed("lbl_LinkNo", k)));
        number->setAlignment(Qt::AlignCenter);
        lbl_LinkNo[static_cast<size_t>(k)] = number;
        heading->addWidget(number, 0, k - 1);
    }
    heading->addWidget(lbl_UnitsHead, 0, 4);

    lbl_Footnote = new QLabel(
        QStringLiteral(
            "*  LCRS = Local Rotating Coordinate System.    GCS = Global Coordinate System"),
        this);
    lbl_Footnote->setObjectName(QStringLiteral("lbl_Footnote"));

    cmd_Solve = new Legacy_Button("&Solve", "cmd_Solve", this);
    cmd_Matrix = new Legacy_Button("Show &Matrix", "cmd_Matrix", this);
    cmd_Copy = new Legacy_Button("&Copy", "cmd_Copy", this);
    cmd_Print = new Legacy_Button("&Print Form", "cmd_Print", this);
    cmd_Done = new Legacy_Button("&Done", "cmd_Done", this);
    cmd_Cancel = new Legacy_Button("&Cancel", "cmd_Cancel", this);
    Set_Cancel_Button(cmd_Cancel);

    auto* buttons = new QHBoxLayout();
    for (QPushButton* b : {cmd_Solve, cmd_Matrix, cmd_Copy, cmd_Print, cmd_Done, cmd_Cancel})
        buttons->addWidget(b);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(heading);
    for (QGroupBox* f : {fra_Mass, fra_CG, fra_Force, fra_ForcePoint, fra_Torque, fra_Friction})
        outer->addWidget(f);
    outer->addWidget(lbl_Footnote);
    outer->addLayout(buttons);
    // The window takes the size its layout asks for and the user cannot resize it.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // Until the first Solve there is nothing to show, copy or print.
    DataChanged();

    using S = frm_MassProp;
    Connect_Handler(cmd_Solve, &QPushButton::clicked, this, &S::cmd_Solve_Click,
                    "frm_MassProp.Solve");
    Connect_Handler(cmd_Matrix, &QPushButton::clicked, this, &S::cmd_Matrix_Click,
                    "frm_MassProp.Matrix");
    Connect_Handler(cmd_Copy, &QPushButton::clicked, this, &S::cmd_Copy_Click, "frm_MassProp.Copy");
    Connect_Handler(cmd_Print, &QPushButton::clicked, this, &S::cmd_Print_Click,
                    "frm_MassProp.PrintForm");
    Connect_Handler(cmd_Done, &QPushButton::clicked, this, &S::cmd_Done_Click, "frm_MassProp.Done");
    Connect_Handler(cmd_Cancel, &QPushButton::clicked, this, &S::cmd_Cancel_Click,
                    "frm_MassProp.Cancel");
    // Entries without a box are skipped: indexes 0 and 1 of these arrays, and link 2 of the
    // torques. Hidden boxes are connected too.
    for (BoxArray* array : {&txt_Mass, &txt_Inertia, &txt_DistCG, &txt_AngCG, &txt_MagForce,
                            &txt_AngForce, &txt_DistP, &txt_AngP, &txt_Torque, &txt_Frict})
        for (Legacy_TextBox* box : *array)
            if (box)
                Connect_Handler(
                    box, &Legacy_TextBox::Change, this,
                    [](S* screen) {
                        if (!screen->filling_) screen->DataChanged();
                    },
                    "frm_MassProp.Change");
}

// The value of box.kind is the index into this list, so the list must keep the order of the
// enumerators: kind 2 with link 4 gives txt_DistCG[4]. The result is nullptr where the row made no
// box for that link.
Legacy_TextBox* frm_MassProp::Box(const MassBox& box) const {
    const BoxArray* arrays[] = {&txt_Mass,     &txt_Inertia,  &txt_DistCG, &txt_AngCG,
                                &txt_MagForce, &txt_AngForce, &txt_DistP,  &txt_AngP,
                                &txt_Torque,   &txt_Frict};
    return (*arrays[static_cast<int>(box.kind)])[static_cast<size_t>(box.link)];
}

// Text i belongs to box i, so both lists must have the same order and length, and each entry must
// name a box that was made.
void frm_MassProp::Fill_Boxes() {
    const std::vector<std::string> texts = Mass_Box_Texts();
    const auto& boxes = Mass_Boxes();
    // Without the flag a changed text would run DataChanged and disable the buttons, even on a
    // return from the matrix screen, where they are to stay as they were.
    filling_ = true;
    for (size_t i = 0; i < boxes.size(); ++i)
        Box(boxes[i])->setText(QString::fromStdString(texts[i]));
    filling_ = false;
}

// Fill_Boxes suppresses the edit handler, so DataChanged has to be called here for the new values
// to require a Solve.
void frm_MassProp::Fill_From_Model() {
    Fill_Boxes();
    DataChanged();
}

// Run on activation, so the labels follow a change of units made while the screen stayed open.
void frm_MassProp::Set_Unit_Labels() {
    const auto& units = UnitSettings.UnitLabels;
    auto set = [&](QLabel* label, size_t entry) {
        label->setText(QString::fromStdString(units[entry]));
    };
    set(lbl_MassUnit, 14);
    set(lbl_InertiaUnit, 15);
    set(lbl_TorqueUnit, 9);
    for (size_t i = 1; i <= 2; ++i) {
        set(Lbl_DistUnit[i], 6);
        set(lbl_ForceUnit[i], 10);
    }
    for (size_t i = 1; i <= 3; ++i) set(lbl_AngUnit[i], 1);
}

void frm_MassProp::DataChanged() {
    for (QPushButton* b : {cmd_Done, cmd_Matrix, cmd_Copy, cmd_Print}) b->setEnabled(false);
}

// Print and Copy are enabled first, but DataChanged disables them again unless matrix_shown_ is
// set. The flag serves one activation: after Show Matrix the first return keeps the buttons, and
// the next activation without it disables them.
void frm_MassProp::Form_Activate() {
    cmd_Print->setEnabled(true);
    cmd_Copy->setEnabled(true);
    Move_Focus(cmd_Solve);
    Fill_Boxes();
    Set_Unit_Labels();
    if (!matrix_shown_) DataChanged();
    matrix_shown_ = false;
}

// The current window is noted before the base class handles the event. If this screen is already
// the current one, the earlier opener is kept, so that leaving does not hand activation back to
// the screen itself.
void frm_MassProp::showEvent(QShowEvent* event) {
    if (QWidget* from = Current_Window(); from != this) opener_ = from;
    Legacy_Form::showEvent(event);
}

void frm_MassProp::cmd_Solve_Click() {
    // A modeless screen outlives calculations made elsewhere: only current kinematics.
    if (!Kinematics_Current()) return;
    // Collected in the order of Mass_Boxes, which lets the index of a refused text lead back to
    // its box.
    std::vector<std::string> texts;
    for (const MassBox& box : Mass_Boxes()) texts.push_back(Box(box)->text().toStdString());
    std::optional<size_t> refused;
    {
        // The block ends before any message is shown, and the wait cursor ends with it.
        WaitCursor wait;
        refused = Store_Mass_Boxes(texts);
        // Forces are solved only when no text was refused.
        if (!refused) Solve_Forces();
    }
    // The buttons are left as they were, so after an edit they stay disabled until a Solve
    // succeeds.
    if (refused) {
        Legacy_TextBox* box = Box(Mass_Boxes()[*refused]);
        MsgBox(kMassBoxMessage, vbOKOnly + vbExclamation);
        Move_Focus(box);
        // With the whole text selected, the next key typed replaces the refused value.
        box->selectAll();
        return;
    }
    for (QPushButton* b : {cmd_Done, cmd_Matrix, cmd_Print, cmd_Copy}) b->setEnabled(true);
    // This follows the enabling above, since a disabled button cannot take the focus.
    Move_Focus(cmd_Done);
}

void frm_MassProp::cmd_Matrix_Click() {
    // Set before the matrix screen appears, so that the activation on coming back finds it.
    matrix_shown_ = true;
    frm_Matrix& matrix = Load_Screen<frm_Matrix>();
    Center_Form(&matrix);
    Show_Modeless(&matrix);
}

void frm_MassProp::cmd_Copy_Click() {
    MsgBox(kCopyScreenHint, vbOKOnly + vbInformation);
}

void frm_MassProp::cmd_Print_Click() {
    // A cancelled printer dialog ends it silently; other errors are reported.
    Trap("frm_MassProp.PrintForm", [this] { Print_Form(*this); });
}

// Shared by Done and Cancel. The screen is hidden, not destroyed, and activation is passed on
// after that; opener_ is null by then if the window it pointed to has been deleted.
void frm_MassProp::Leave() {
    Return_Home();
    hide();
    Hand_Back_Activation(opener_, this);
}

// Differs from Cancel only in setting ReloadLists before leaving.
void frm_MassProp::cmd_Done_Click() {
    // DynamicsDone stays as Solve left it: set then, and cleared since only by a change of
    // the linkage, after which these forces no longer belong to it.
    StatusFlags.ReloadLists = kTrue;
    Leave();
}

// Nothing is undone: values stored by an earlier Solve remain, while text typed since then is
// overwritten at the next activation.
void frm_MassProp::cmd_Cancel_Click() {
    Leave();
}

// Does not call the base class; Leave does the hiding, so closing the window and the Cancel button
// take the same path.
void frm_MassProp::reject() {
    Run_Handler("frm_MassProp.Cancel", [this] { cmd_Cancel_Click(); });
}

}  // namespace korvamo
