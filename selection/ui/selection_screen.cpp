// The selection screens' shared controls.
#include "selection/ui/selection_screen.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "foundation/records.h"
#include "platform/forms.h"
#include "platform/legacy_controls.h"
#include "platform/safe_connect.h"
#include "selection/ui/selection_mechanics.h"

namespace korvamo {

namespace {

// Builds the controls that the selection screens have in common and routes their signals to the
// screen's handlers. The constructor makes the rows, plots, preset list, coordinate panel and
// setup options; a screen's own constructor then adds its controls and calls Lay_Out and
// Connect_Selection_Handlers. Picks and accepted rows go on to the shared mechanics, which fill
// the captions built here. rows_ bounds the loops over rows, and row 0 on the screen is slot 1 in
// the mechanics.
QString Named(const char* base, int i) {
    return QString::fromLatin1(base) + QString::number(i);
}
QLabel* Make_Label(QWidget* parent, const QString& name, const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(name);
    return l;
}

}  // namespace

namespace {

// Keeps each option over its place in the frame: the frame is laid out with a placeholder
// of the option's size where the option would sit inside it.
class Option_Places : public QObject {
  public:
    // The frame owns this object, so it needs no pointer elsewhere and goes away with the frame.
    Option_Places(QWidget* frame, std::array<QRadioButton*, 2> options,
                  std::array<QWidget*, 2> places)
        : QObject(frame), options_(options), places_(places) {
        for (QWidget* w : places) w->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The layout moves only the placeholders, so their events tell when an option has to
        // follow. Returning false lets the placeholder handle the event as well.
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
            event->type() == QEvent::Show)
            for (size_t i = 0; i < 2; ++i)
                if (watched == places_[i]) Place(i);
        return false;
    }

  private:
    // Translates the placeholder's corner into the coordinates of the option's parent, which must
    // be an ancestor of the placeholder. With the frame at (0, 0) of the panel and the placeholder
    // at (12, 30) in the frame, the option lands at (12, 30). Raising it keeps the frame, its
    // sibling, from covering it.
    void Place(size_t i) {
        QWidget* over = options_[i]->parentWidget();
        options_[i]->setGeometry(QRect(places_[i]->mapTo(over, QPoint(0, 0)), places_[i]->size()));
        options_[i]->raise();
    }
    std::array<QRadioButton*, 2> options_;
    std::array<QWidget*, 2> places_;
};

}  // namespace

Coordinate_Frame Build_Coordinate_Frame(QWidget* parent) {
    Coordinate_Frame c;
    c.panel = new QWidget(parent);
    auto* stack = new QVBoxLayout(c.panel);
    // Without margins the frame stays at the panel's origin, so an option's place depends only on
    // where its placeholder sits in the frame.
    stack->setContentsMargins(0, 0, 0, 0);
    c.frame = new QGroupBox(QStringLiteral("Coordinate System"), c.panel);
    c.frame->setObjectName(QStringLiteral("fra_Coord"));
    stack->addWidget(c.frame);
    auto* v = new QVBoxLayout(c.frame);
    std::array<QWidget*, 2> places{};
    const char* captions[] = {"Global", "Local"};
    for (size_t i = 0; i < 2; ++i) {
        // A child of the panel instead of the frame: Qt disables children along with their parent,
        // and Global has to stay usable while the frame is off. Sharing the panel as parent also
        // makes the two options exclude each other.
        QRadioButton* option = new QRadioButton(QString::fromLatin1(captions[i]), c.panel);
        option->setObjectName(Indexed_Name("opt_Coord", static_cast<int>(i)));
        c.options[i] = option;
        places[i] = new QWidget(c.frame);
        places[i]->setFixedSize(option->sizeHint());
        v->addWidget(places[i]);
    }
    c.options[0]->setChecked(true);
    new Option_Places(c.frame, c.options, places);
    return c;
}

Selection_Screen::Selection_Screen(const char* name, int rows)
    : Legacy_Form(QString::fromUtf8(name)), rows_(rows) {
    const std::string screen = name;
    for (int r = 0; r < rows; ++r) {
        const int n = r + 1;
        auto* frame = new QGroupBox(QStringLiteral("Function %1").arg(n), this);
        // Object names of frames, boxes and buttons count from 1, those of the headings and plots
        // are built from the 0-based row: the first row has fra_Function1 but passes 0 for
        // lbl_Var.
        frame->setObjectName(Named("fra_Function", n));
        fra_Function[r] = frame;
        lbl_Var[r] = Make_Label(frame, Indexed_Name("lbl_Var", r), "Variable");
        cmb_Var[r] = new Legacy_Combo(Named("cmb_Var", n), frame);
        lbl_Comp[r] = Make_Label(frame, Indexed_Name("lbl_Comp", r), "Component");
        cmb_Com[r] = new Legacy_Combo(Named("cmb_Com", n), frame);
        cmd_OK[r] = new Legacy_Button("&OK", Named("cmd_OK", n), frame);
        cmd_Clear[r] = new Legacy_Button("&Clear", Named("cmd_Clear", n), frame);
        cmb_Var[r]->setMinimumWidth(110);
        auto* v = new QVBoxLayout(frame);
        v->addWidget(lbl_Var[r]);
        v->addWidget(cmb_Var[r]);
        v->addWidget(lbl_Comp[r]);
        v->addWidget(cmb_Com[r]);
        auto* buttons = new QHBoxLayout();
        buttons->addWidget(cmd_Clear[r]);
        buttons->addWidget(cmd_OK[r]);
        v->addLayout(buttons);

        auto* plot = new QGroupBox(QStringLiteral("Plot %1").arg(n), this);
        plot->setObjectName(Indexed_Name("fra_Plot", r));
        fra_Plot[r] = plot;
        lbl_Function[r] = Make_Label(plot, Indexed_Name("lbl_Function", r), "");
        lbl_Component[r] = Make_Label(plot, Indexed_Name("lbl_Component", r), "");
        for (QLabel* l : {lbl_Function[r], lbl_Component[r]}) {
            l->setAlignment(Qt::AlignCenter);
            l->setStyleSheet(QStringLiteral("background: rgb(0,255,255);"));
            l->setMinimumWidth(100);
        }
        auto* pv = new QVBoxLayout(plot);
        pv->addWidget(lbl_Function[r]);
        pv->addWidget(lbl_Component[r]);

        // The row is captured by value, so each handler keeps its own. The handler name counts
        // from 1: row 0 of frm_PrintSelect goes by frm_PrintSelect.cmb_Var1_Click.
        Connect_Handler(
            cmb_Var[r], &Legacy_Combo::Pick, this,
            [r](Selection_Screen* s) { s->cmb_Var_Click(r); },
            screen + ".cmb_Var" + std::to_string(n) + "_Click");
        Connect_Handler(
            cmb_Com[r], &Legacy_Combo::Pick, this,
            [r](Selection_Screen* s) { s->cmb_Com_Click(r); },
            screen + ".cmb_Com" + std::to_string(n) + "_Click");
    }

    fra_Preset = new QGroupBox(QStringLiteral("Select from Preset Formats"), this);
    fra_Preset->setObjectName(QStringLiteral("fra_Preset"));
    cmb_Preset = new Legacy_List(QStringLiteral("cmb_Preset"), fra_Preset);
    cmb_Preset->setMinimumSize(420, 110);
    cmd_ClearPreset = new Legacy_Button("&Clear", QStringLiteral("cmd_ClearPreset"), fra_Preset);
    auto* pv = new QHBoxLayout(fra_Preset);
    pv->addWidget(cmb_Preset, 1);
    pv->addWidget(cmd_ClearPreset, 0, Qt::AlignBottom);

    const Coordinate_Frame coord = Build_Coordinate_Frame(this);
    coord_panel = coord.panel;
    fra_Coord = coord.frame;
    opt_Coord = coord.options;

    fra_PrintSet = new QGroupBox(QStringLiteral("Choose Setup Method"), this);
    fra_PrintSet->setObjectName(QStringLiteral("fra_PrintSet"));
    opt_PrintSet[0] = new QRadioButton(QStringLiteral("Preset Formats"), fra_PrintSet);
    opt_PrintSet[1] = new QRadioButton(QStringLiteral("Mix and Match"), fra_PrintSet);
    opt_PrintSet[0]->setChecked(true);
    auto* sv = new QVBoxLayout(fra_PrintSet);
    for (int i = 0; i < 2; ++i) {
        opt_PrintSet[i]->setObjectName(Indexed_Name("opt_PrintSet", i));
        sv->addWidget(opt_PrintSet[i]);
    }

    // No default button: Enter in a box does what that box does, never Done.
    cmd_Done = new Legacy_Button("&Done", QStringLiteral("cmd_Done"), this);

    Connect_Handler(cmb_Preset, &Legacy_List::Change, this, &Selection_Screen::cmb_Preset_Change,
                    screen + ".cmb_Preset_Change");
}

void Selection_Screen::cmb_Var_Click(int row) {
    Variable_Picked(*this, cmb_Var[row], cmb_Com[row], cmd_OK[row], static_cast<int16_t>(row + 1));
}

void Selection_Screen::cmb_Com_Click(int row) {
    Component_Picked(*this, cmb_Com[row], cmd_OK[row], static_cast<int16_t>(row + 1));
}

void Selection_Screen::cmb_Preset_Change() {
    cmb_Preset->Set_Text("");
    if (!Mix_And_Match()) cmb_Preset->setFocus();
}

// Meant for one call from the constructor of the screen itself, as each call connects the signals
// anew. The lambdas look up the virtual handlers when the signal comes, so the screen's overrides
// run.
void Selection_Screen::Connect_Selection_Handlers() {
    const std::string screen = objectName().toStdString();
    using S = Selection_Screen;
    for (int r = 0; r < rows_; ++r) {
        const std::string n = std::to_string(r + 1);
        Connect_Handler(
            cmd_OK[r], &QPushButton::clicked, this, [r](S* s) { s->cmd_OK_Click(r); },
            screen + ".cmd_OK" + n + "_Click");
        Connect_Handler(
            cmd_Clear[r], &QPushButton::clicked, this, [r](S* s) { s->cmd_Clear_Click(r); },
            screen + ".cmd_Clear" + n + "_Click");
    }
    Connect_Handler(
        cmb_Preset, &Legacy_List::Pick, this, [](S* s) { s->cmb_Preset_Click(); },
        screen + ".cmb_Preset_Click");
    Connect_Handler(
        cmb_Preset, &Legacy_List::DblClick, this, [](S* s) { s->cmb_Preset_DblClick(); },
        screen + ".cmb_Preset_DblClick");
    Connect_Handler(
        cmd_ClearPreset, &QPushButton::clicked, this, [](S* s) { s->cmd_ClearPreset_Click(); },
        screen + ".cmd_ClearPreset_Click");
    // Connected to clicked, which setChecked does not emit: choosing an option from code does not
    // run opt_PrintSet_Click.
    for (QRadioButton* o : opt_PrintSet)
        Connect_Handler(
            o, &QRadioButton::clicked, this, [](S* s) { s->opt_PrintSet_Click(); },
            screen + ".opt_PrintSet_Click");
    Connect_Handler(
        cmd_Done, &QPushButton::clicked, this, [](S* s) { s->cmd_Done_Click(); }, screen + ".Done");
}

// Takes over left and installs the form's only layout, so a screen calls it once and creates its
// buttons before.
void Selection_Screen::Lay_Out(QVBoxLayout* left, QPushButton* cancel) {
    auto* right = new QVBoxLayout();
    right->addWidget(fra_Preset);
    right->addWidget(Rows_Panel());
    auto* top = new QHBoxLayout();
    top->addLayout(left);
    top->addLayout(right, 1);
    auto* bottom = new QHBoxLayout();
    bottom->addWidget(Plots_Panel(), 1);
    bottom->addWidget(cancel, 0, Qt::AlignBottom);
    bottom->addWidget(cmd_Done, 0, Qt::AlignBottom);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(top);
    outer->addLayout(bottom);
}

// Accepts a row and opens the one after it. With four rows, row 1 hands on to the variable box of
// row 2, while row 3, the last, hands on to that of row 0 and returns false. The result tells
// whether another row follows, not whether the texts were accepted.
bool Selection_Screen::Accept_Row(int row, bool open_box, bool headings, bool clear) {
    const bool last = row == rows_ - 1;
    Select_OK(*this, cmb_Var[row], cmb_Com[row], cmb_Var[last ? 0 : row + 1],
              static_cast<int16_t>(row + 1));
    if (last) return false;
    const int n = row + 1;
    if (open_box) {
        cmb_Var[n]->setEnabled(true);
        cmb_Var[n]->setFocus();
    }
    if (headings) {
        lbl_Var[n]->setEnabled(true);
        lbl_Comp[n]->setEnabled(true);
    }
    if (clear) cmd_Clear[n]->setEnabled(true);
    // OK is opened at this point only when both boxes of the next row already stand on list
    // entries.
    if (headings && cmb_Var[n]->ListIndex() >= 0 && cmb_Com[n]->ListIndex() >= 0)
        cmd_OK[n]->setEnabled(true);
    return true;
}

QPushButton* Selection_Screen::Cancel_Button(const char* name) {
    return new Legacy_Button("&Cancel", QString::fromLatin1(name), this);
}

// Does nothing while the ReloadLists flag is off, so the lists keep their entries between
// activations. The flag is only read here, not reset.
void Selection_Screen::Reload_Lists(int presets) {
    if (!IsTrue(StatusFlags.ReloadLists)) return;
    for (int r = 0; r < rows_; ++r) Load_Lists(*this, cmb_Var[r], cmb_Com[r]);
    Load_Presets(*this, cmb_Preset, presets);
}

QWidget* Selection_Screen::Rows_Panel() {
    auto* panel = new QWidget(this);
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(0, 0, 0, 0);
    // Adding a frame to this layout makes the panel its parent, while the member pointers stay
    // valid.
    for (int r = 0; r < rows_; ++r) h->addWidget(fra_Function[r]);
    return panel;
}

QWidget* Selection_Screen::Plots_Panel() {
    auto* panel = new QWidget(this);
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(0, 0, 0, 0);
    for (int r = 0; r < rows_; ++r) h->addWidget(fra_Plot[r]);
    return panel;
}

}  // namespace korvamo
