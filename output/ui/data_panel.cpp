// The data panel's controls and fills.
#include "output/ui/data_panel.h"

#include <QGridLayout>
#include <QLabel>

#include "foundation/error_reporter.h"
#include "foundation/records.h"
#include "foundation/runtime_error.h"
#include "foundation/screen_utils.h"
#include "output/core/data_panel.h"
#include "output/ui/frm_Plot.h"
#include "output/ui/frm_PrintData.h"
#include "platform/form_registry.h"
#include "platform/forms.h"

namespace korvamo {

namespace {

// Builds the two framed groups of labels shared by the output screens and writes run data into
// them. Building and filling are tied only by object names: Build_Data_Panels names the labels
// that may change, and Apply finds them again through Find_Label on the screen it is given, so
// both sides must use the same name and index. The single-screen Show_ functions each fetch a fill
// from the core code and pass it to Apply. A screen has to be built before it is filled, since a
// name that is not found raises a RuntimeError.
QLabel* Make_Label(QWidget* parent, const QString& name, const QString& text, const char* style,
                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(text, parent);
    if (!name.isEmpty()) label->setObjectName(name);
    label->setStyleSheet(QString::fromLatin1(style));
    label->setAlignment(align);
    return label;
}

constexpr const char* kValueStyle =
    "background: rgb(0,255,255); border: 1px solid black; padding: 0 2px;";
constexpr const char* kCaptionStyle = "color: rgb(0,0,255); background: rgb(192,192,192);";
constexpr const char* kUnitStyle = "color: rgb(255,0,255);";

// findChild searches the whole subtree, so the labels are found although they are children of the
// group boxes and not of the screen itself.
QLabel* Find_Label(QWidget* screen, const char* name, int i) {
    auto* label = screen->findChild<QLabel*>(Indexed_Name(name, i));
    // A screen without the panel's control: the error reaches the caller's trap.
    if (!label)
        throw RuntimeError(kErrInvalidCall, "No control " + Indexed_Name(name, i).toStdString());
    return label;
}

// Link values and length units are overwritten on every call, while the fields of a row are
// optional: one that is unset leaves its label as it was. A row with only value_shown set to false
// hides the value and keeps the old text. Labels written before a failed lookup keep their new
// text.
void Apply(QWidget* screen, const DataPanelFill& fill) {
    for (int i = 0; i < 6; ++i)
        Find_Label(screen, "lbl_Links", i)
            ->setText(QString::fromStdString(fill.links[static_cast<size_t>(i)]));
    for (int i = 0; i < 5; ++i)
        Find_Label(screen, "lbl_Units", i)->setText(QString::fromStdString(fill.length_unit));
    for (int r = 0; r < 7; ++r) {
        const PanelRowChange& row = fill.rows[static_cast<size_t>(r)];
        QLabel* value = Find_Label(screen, "lbl_Linkout2", r);
        if (row.value) value->setText(QString::fromStdString(*row.value));
        if (row.value_shown) value->setVisible(*row.value_shown);
        // Row 0 has no named caption and no unit label, so looking up lbl_Initial(0) would throw.
        if (r == 0) continue;
        QLabel* caption = Find_Label(screen, "lbl_Initial", r);
        QLabel* unit = Find_Label(screen, "lbl_Unit", r);
        if (row.caption) caption->setText(QString::fromStdString(*row.caption));
        if (row.caption_shown) caption->setVisible(*row.caption_shown);
        if (row.unit) unit->setText(QString::fromStdString(*row.unit));
        if (row.unit_shown) unit->setVisible(*row.unit_shown);
    }
}

}  // namespace

DataPanels Build_Data_Panels(QWidget* screen) {
    DataPanels panels;
    panels.links = new QGroupBox(QStringLiteral("Linkage Data"), screen);
    panels.links->setObjectName(QStringLiteral("fra_Links"));
    auto* grid = new QGridLayout(panels.links);
    grid->setVerticalSpacing(2);
    for (int i = 0; i < 6; ++i) {
        grid->addWidget(
            Make_Label(panels.links, {}, QString::fromLatin1(kLinkDataCaptions[i]), kCaptionStyle),
            2 * i, 0, 1, 2);
        QLabel* value = Make_Label(panels.links, Indexed_Name("lbl_Links", i), QString(),
                                   kValueStyle, Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(80);
        grid->addWidget(value, 2 * i + 1, 0);
        const QString unit_name = i < 5 ? Indexed_Name("lbl_Units", i) : QString();
        grid->addWidget(
            Make_Label(panels.links, unit_name,
                       i < 5 ? QStringLiteral("len") : QStringLiteral("deg"), kUnitStyle),
            2 * i + 1, 1);
    }

    panels.initial = new QGroupBox(QStringLiteral("Initial Conditions"), screen);
    panels.initial->setObjectName(QStringLiteral("SSFrame5"));
    auto* rows = new QGridLayout(panels.initial);
    rows->setVerticalSpacing(2);
    static const char* const kCaptions[] = {"Circuit", "Start Theta", "End Theta", "Delta Theta",
                                            "Theta0",  "Omega0",      "Alpha0"};
    static const char* const kUnits[] = {"", "deg", "deg", "deg", "deg", " rad/s", " rad/s/s"};
    for (int r = 0; r < 7; ++r) {
        const QString caption_name =
            r == 0 ? Indexed_Name("lbl_Circuit", 1) : Indexed_Name("lbl_Initial", r);
        rows->addWidget(Make_Label(panels.initial, caption_name, QString::fromLatin1(kCaptions[r]),
                                   kCaptionStyle),
                        2 * r, 0, 1, 2);
        QLabel* value = Make_Label(panels.initial, Indexed_Name("lbl_Linkout2", r), QString(),
                                   kValueStyle, Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(80);
        rows->addWidget(value, 2 * r + 1, 0);
        if (r > 0)
            rows->addWidget(Make_Label(panels.initial, Indexed_Name("lbl_Unit", r),
                                       QString::fromLatin1(kUnits[r]), kUnitStyle),
                            2 * r + 1, 1);
    }
    return panels;
}

// Has no trap of its own, so an error from a missing label passes to the caller.
void Show_AngleStepData(QWidget* screen) {
    Apply(screen, Angle_Step_Fill());
}
void Show_TimeStepData(QWidget* screen) {
    Apply(screen, Time_Step_Fill());
}

// The fill is computed inside the lambda, so errors from One_Position_Fill are trapped along with
// those from Apply.
void Show_OnePositionData(QWidget* screen) {
    Trap("Show_OnePositionData", [&] { Apply(screen, One_Position_Fill()); });
}

void Show_Run_Data_Panels() {
    // The list type is spelled out because the four pointers have different classes, from which no
    // single type could be deduced.
    for (QWidget* screen :
         std::initializer_list<QWidget*>{Find_Screen<frm_PrintData>(), Find_Screen<frm_Plot1>(),
                                         Find_Screen<frm_Plot2>(), Find_Screen<frm_Plot3>()}) {
        if (!screen) continue;
        if (RunSettings.CalcMode == 3)
            Show_AngleStepData(screen);
        else
            Show_TimeStepData(screen);
    }
}

}  // namespace korvamo
