// The plot-type screen.
#include "selection/ui/frm_PlotType.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QVBoxLayout>

#include "engine/catalogue.h"
#include "platform/form_registry.h"
#include "platform/forms.h"
#include "platform/legacy_controls.h"
#include "platform/safe_connect.h"
#include "selection/ui/frm_PlotSelect1.h"
#include "selection/ui/frm_PlotSelect4.h"
#include "selection/ui/window_selection.h"

namespace korvamo {

namespace {

constexpr const char* kCaptions[] = {"Single Window - One to Four Functions",
                                     "Two Windows - Two Functions", "Four Windows - Four Functions",
                                     "Polar Plot - One Function"};

}  // namespace

frm_PlotType::frm_PlotType() : Legacy_Form(QStringLiteral("frm_PlotType")) {
    using K = Plot_Picture::Kind;
    auto* panel = new QGroupBox(this);
    auto* grid = new QGridLayout(panel);
    // The options sit in four frames but form one group: exactly one is selected.
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        auto* frame = new QGroupBox(QString::fromLatin1(kCaptions[i]), panel);
        frame->setObjectName(QStringLiteral("frm_Plotstyle(%1)").arg(i));
        frm_Plotstyle[i] = frame;
        auto* v = new QVBoxLayout(frame);
        v->setSpacing(2);
        // The number serves as both object name and array index: 7 makes "Picture7" and fills
        // Picture[7]. The lambda captures by reference, which is sound because it is called only
        // within the same pass of the loop.
        auto add_picture = [&](int number, K kind, QColor color) {
            auto* p = new Plot_Picture(QStringLiteral("Picture%1").arg(number), kind, color, frame);
            Picture[static_cast<size_t>(number)] = p;
            v->addWidget(p);
            // These handlers outlive the loop, so they capture i by value; a reference would
            // dangle once the constructor returns.
            Connect_Handler(
                p, &Plot_Picture::Clicked, this, [i](frm_PlotType* s) { s->Picture_Click(i); },
                "frm_PlotType.Picture_Click");
            Connect_Handler(
                p, &Plot_Picture::DoubleClicked, this,
                [i](frm_PlotType* s) { s->Picture_DblClick(i); }, "frm_PlotType.Picture_DblClick");
        };
        switch (i) {
            case 0:
                add_picture(7, K::kOverlaid, Qt::black);
                break;
            case 1:
                add_picture(1, K::kOneCurve, Qt::red);
                add_picture(2, K::kOneCurve, Qt::blue);
                break;
            case 2:
                add_picture(3, K::kOneCurve, Qt::red);
                add_picture(4, K::kOneCurve, Qt::blue);
                add_picture(5, K::kOneCurve, Qt::darkGreen);
                add_picture(6, K::kOneCurve, Qt::magenta);
                break;
            default:
                add_picture(8, K::kPolar, Qt::red);
                break;
        }
        opt_PickPlot[i] = new QRadioButton(QStringLiteral("Select"), frame);
        opt_PickPlot[i]->setObjectName(QStringLiteral("opt_PickPlot(%1)").arg(i));
        // QRadioButton has no double-click signal, so eventFilter below watches for the event
        // itself.
        opt_PickPlot[i]->installEventFilter(this);
        // Qt makes radio buttons exclusive by themselves only among children of one parent; these
        // have four parents, so the group is what unchecks the others.
        group->addButton(opt_PickPlot[i], i);
        v->addWidget(opt_PickPlot[i], 0, Qt::AlignHCenter);
        grid->addWidget(frame, 0, i);
        Connect_Handler(
            opt_PickPlot[i], &QRadioButton::clicked, this,
            [](frm_PlotType* s) { s->cmd_PickPlotDone->setEnabled(true); },
            "frm_PlotType.opt_PickPlot_Click");
    }
    // Starting with a checked option means Done has a choice to read from the outset; left alone,
    // this one stores PlotType 3.
    opt_PickPlot[2]->setChecked(true);
    cmd_PickPlotDone =
        new Legacy_Button(QStringLiteral("&Done"), QStringLiteral("cmd_PickPlotDone"), panel);
    cmd_CancelPickPlot =
        new Legacy_Button(QStringLiteral("&Cancel"), QStringLiteral("cmd_CancelPickPlot"), panel);
    Set_Cancel_Button(cmd_CancelPickPlot);
    grid->addWidget(cmd_CancelPickPlot, 1, 1);
    grid->addWidget(cmd_PickPlotDone, 1, 2);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(panel);

    Connect_Handler(cmd_PickPlotDone, &QPushButton::clicked, this,
                    &frm_PlotType::cmd_PickPlotDone_Click, "frm_PlotType.Done");
    Connect_Handler(cmd_CancelPickPlot, &QPushButton::clicked, this,
                    &frm_PlotType::cmd_CancelPickPlot_Click, "frm_PlotType.Cancel");
}

bool frm_PlotType::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < 4; ++i)
            if (watched == opt_PickPlot[i]) {
                // Qt calls the filter directly, so the net that Connect_Handler gives the other
                // handlers has to be set up here.
                Run_Handler("frm_PlotType.opt_PickPlot_DblClick",
                            [this, i] { Picture_DblClick(i); });
                // Reports the event as handled, also after an error, so the button does not
                // process the double-click as well.
                return true;
            }
    }
    return Legacy_Form::eventFilter(watched, event);
}

void frm_PlotType::Picture_Click(int option) {
    opt_PickPlot[option]->setChecked(true);
    // setChecked does not emit clicked, so the option's own handler, which enables Done, does not
    // run for a picture.
    cmd_PickPlotDone->setEnabled(true);
}

void frm_PlotType::Picture_DblClick(int option) {
    // The option must be checked first, because Done reads the choice from the buttons.
    Picture_Click(option);
    cmd_PickPlotDone_Click();
}

void frm_PlotType::cmd_PickPlotDone_Click() {
    // The third option has index 2 and stores 3, which leads to frm_PlotSelect3 below. The group
    // allows one checked button, so at most one assignment takes place.
    for (int i = 0; i < 4; ++i)
        if (opt_PickPlot[i]->isChecked()) OutputSelection.PlotType = static_cast<int16_t>(i + 1);
    hide();
    // Points to a screen that Load_Screen provides; this method does not own it and must not
    // delete it.
    QDialog* selection = nullptr;
    switch (OutputSelection.PlotType) {
        case 1:
            selection = &Load_Screen<frm_PlotSelect1>();
            break;
        case 2:
            selection = &Load_Screen<frm_PlotSelect2>();
            break;
        case 3:
            selection = &Load_Screen<frm_PlotSelect3>();
            break;
        case 4:
            selection = &Load_Screen<frm_PlotSelect4>();
            break;
        default:
            // Leaves before the null pointer can reach Center_Form and Show_Modal.
            return;
    }
    Center_Form(selection);
    Show_Modal(selection);
}

void frm_PlotType::cmd_CancelPickPlot_Click() {
    // The checked option and OutputSelection.PlotType keep their values, and unlike the selection
    // screens' Cancel this one does not call Return_Home.
    hide();
}

}  // namespace korvamo
