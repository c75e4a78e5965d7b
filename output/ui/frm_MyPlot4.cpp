// The polar plot screen.
#include "output/ui/frm_MyPlot4.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "engine/catalogue.h"
#include "foundation/error_reporter.h"
#include "foundation/records.h"
#include "foundation/screen_utils.h"
#include "foundation/ui_services.h"
#include "output/core/plot_scratch.h"
#include "output/core/polar_plot.h"
#include "output/ui/data_panel.h"
#include "output/ui/plot_selection_link.h"
#include "output/ui/screen_commands.h"
#include "platform/forms.h"
#include "platform/legacy_controls.h"
#include "platform/qt_printer.h"
#include "platform/safe_connect.h"

namespace korvamo {

namespace {

constexpr int kPictureSize = 440;

QLabel* Make_Label(QWidget* parent, const QString& name, const char* text, const char* style) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(name);
    l->setStyleSheet(QString::fromLatin1(style));
    return l;
}

QString Indexed(const char* name, int i) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// Takes the variable from the text of a label on the polar selection dialog; without the dialog or
// the label it gives an empty string. The name lbl_Function(0) must match the object name used in
// that dialog.
std::string Polar_Variable() {
    QDialog* selection = Plot_Selection_Link().Polar_Selection();
    if (!selection) return "";
    auto* label = selection->findChild<QLabel*>(QStringLiteral("lbl_Function(0)"));
    return label ? label->text().toStdString() : "";
}

constexpr const char* kScaleStyle = "color: rgb(255,0,0); background: white;";
constexpr const char* kPlainStyle = "color: black; background: white;";

}  // namespace

frm_MyPlot4::frm_MyPlot4() : Legacy_Form(QStringLiteral("frm_MyPlot4")) {
    Dark_Screen(*this, true);

    pct_Plot = new PictureBoxWidget(this);
    pct_Plot->setObjectName(QStringLiteral("pct_Plot(0)"));
    pct_Plot->setFixedSize(kPictureSize, kPictureSize);
    lbl_Xmin = Make_Label(pct_Plot, Indexed("lbl_Xmin", 0), "", kScaleStyle);
    lbl_Xmax = Make_Label(pct_Plot, Indexed("lbl_Xmax", 0), "", kScaleStyle);
    lbl_Ymin = Make_Label(pct_Plot, Indexed("lbl_Ymin", 0), "", kScaleStyle);
    lbl_Ymax = Make_Label(pct_Plot, Indexed("lbl_Ymax", 0), "", kScaleStyle);
    Lbl_zero = Make_Label(pct_Plot, Indexed("Lbl_zero", 0), "0", kPlainStyle);
    lbl_Comp[0] = Make_Label(pct_Plot, Indexed("lbl_Comp", 0), "X", kPlainStyle);
    lbl_Comp[1] = Make_Label(pct_Plot, Indexed("lbl_Comp", 1), "Y", kPlainStyle);
    lbl_LeftTitle = Make_Label(pct_Plot, Indexed("lbl_LeftTitle", 0), "", kPlainStyle);
    lbl_PlotUnits = Make_Label(pct_Plot, QStringLiteral("lbl_PlotUnits"), "", kPlainStyle);
    const char* names[] = {"Mag", "Ang"};
    for (int i = 0; i < 2; ++i) {
        lbl_name[i] = Make_Label(pct_Plot, Indexed("lbl_name", i), names[i], kPlainStyle);
        lbl_vector[i] = Make_Label(pct_Plot, Indexed("lbl_vector", i), "", kPlainStyle);
    }

    SSFrame2 = new QGroupBox(this);
    SSFrame2->setObjectName(QStringLiteral("SSFrame2"));
    chk_Envelope = new QCheckBox(QStringLiteral("Envelope"), SSFrame2);
    chk_Envelope->setObjectName(QStringLiteral("chk_Envelope"));
    chk_Vectors = new QCheckBox(QStringLiteral("Vectors"), SSFrame2);
    chk_Vectors->setObjectName(QStringLiteral("chk_Vectors"));
    chk_Envelope->setChecked(true);
    chk_Vectors->setChecked(true);
    auto* styles = new QVBoxLayout(SSFrame2);
    styles->addWidget(chk_Envelope);
    styles->addWidget(chk_Vectors);

    SSFrame1 = new QGroupBox(this);
    SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
    chk_Pause = new QCheckBox(QStringLiteral("Pause"), SSFrame1);
    chk_Pause->setObjectName(QStringLiteral("chk_Pause"));
    cmd_Step = new Legacy_Button("S&tep", "cmd_Step", SSFrame1);
    cmd_Step->setEnabled(false);
    lbl_StepLabel =
        Make_Label(SSFrame1, QStringLiteral("lbl_StepLabel"), "Theta2", "color: white;");
    lbl_StepNumber = Make_Label(SSFrame1, QStringLiteral("lbl_StepNumber"), "",
                                "background: rgb(0,255,255); border: 1px solid black;");
    lbl_StepNumber->setMinimumWidth(60);
    lbl_StepUnit = Make_Label(SSFrame1, QStringLiteral("lbl_StepUnit"), "deg", "color: white;");
    for (QCheckBox* b : {chk_Envelope, chk_Vectors, chk_Pause}) White_Text(b);
    auto* step = new QGridLayout(SSFrame1);
    step->addWidget(chk_Pause, 0, 0);
    step->addWidget(cmd_Step, 0, 1);
    step->addWidget(lbl_StepLabel, 1, 0);
    step->addWidget(lbl_StepNumber, 1, 1);
    step->addWidget(lbl_StepUnit, 1, 2);

    lbl_Header2 = Make_Label(this, QStringLiteral("lbl_Header2"), "",
                             "color: rgb(255,0,0); background: rgb(192,192,192);");
    lbl_Header3 = Make_Label(this, QStringLiteral("lbl_Header3"), "",
                             "color: black; background: rgb(192,192,192);");
    for (QLabel* l : {lbl_Header2, lbl_Header3}) l->setAlignment(Qt::AlignCenter);
    lbl_Header = Make_Identity_Panel(this);
    const DataPanels panels = White_Data_Panels(this);
    cmd_Replot = new Legacy_Button("&Select Another", "cmd_Replot", this);
    cmd_Copy = new Legacy_Button("&Copy", "cmd_Copy", this);
    cmd_PlotPrint = new Legacy_Button("&Print Form", "cmd_PlotPrint", this);
    cmd_PlotDone = new Legacy_Button("&Done", "cmd_PlotDone", this);

    auto* centre = new QVBoxLayout();
    centre->addWidget(lbl_Header2);
    centre->addWidget(lbl_Header3);
    centre->addWidget(pct_Plot);
    auto* controls = new QHBoxLayout();
    controls->addWidget(SSFrame2);
    controls->addWidget(SSFrame1);
    centre->addLayout(controls);
    Lay_Out_Columns(this, panels, {cmd_Replot, cmd_Copy, cmd_PlotPrint, cmd_PlotDone}, centre, 0,
                    lbl_Header)
        ->setSizeConstraint(QLayout::SetFixedSize);
    Show_Step_Labels(false);
    Place_Labels();

    using S = frm_MyPlot4;
    Connect_Handler(chk_Envelope, &QCheckBox::clicked, this, &S::chk_Envelope_Click,
                    "frm_MyPlot4.chk_Envelope_Click");
    Connect_Handler(chk_Vectors, &QCheckBox::clicked, this, &S::chk_Vectors_Click,
                    "frm_MyPlot4.chk_Vectors_Click");
    Connect_Handler(chk_Pause, &QCheckBox::clicked, this, &S::chk_Pause_Click,
                    "frm_MyPlot4.chk_Pause_Click");
    Connect_Handler(cmd_Step, &QPushButton::clicked, this, &S::cmd_Step_Click,
                    "frm_MyPlot4.cmd_Step_Click");
    Connect_Output_Commands(
        *this, {cmd_Replot, cmd_Copy, cmd_PlotPrint, cmd_PlotDone, "frm_MyPlot4", "frm_MyPlot4"},
        [] { return Plot_Selection_Link().Polar_Selection(); },
        [this] { Close_Output_Screen(*this); });
}

void frm_MyPlot4::Place_Labels() {
    // The window runs from -1.1 R to 1.1 R across and from 1.115 R down to -1.115 R.
    auto px = [](double x) { return static_cast<int>((x + 1.1) / 2.2 * kPictureSize); };
    auto py = [](double y) { return static_cast<int>((1.115 - y) / 2.23 * kPictureSize); };
    // Sizes come first, because the moves below use the labels' widths and heights.
    for (QLabel* l :
         {lbl_Xmin, lbl_Xmax, lbl_Ymin, lbl_Ymax, Lbl_zero, lbl_Comp[0], lbl_Comp[1], lbl_LeftTitle,
          lbl_PlotUnits, lbl_name[0], lbl_name[1], lbl_vector[0], lbl_vector[1]})
        l->adjustSize();
    lbl_Xmin->move(px(-1), py(0) + 6);
    lbl_Xmax->move(px(1) - lbl_Xmax->width(), py(0) + 6);
    lbl_Ymax->move(px(0) + 6, py(1) - lbl_Ymax->height() / 2);
    lbl_Ymin->move(px(0) + 6, py(-1) - lbl_Ymin->height() / 2);
    Lbl_zero->move(px(0) - Lbl_zero->width() - 3, py(0) + 3);
    lbl_Comp[0]->move(px(1) + 3, py(0) - lbl_Comp[0]->height() / 2);
    lbl_Comp[1]->move(px(0) - lbl_Comp[1]->width() / 2, 0);
    lbl_LeftTitle->move(4, 4);
    lbl_PlotUnits->move(4, 4 + lbl_LeftTitle->height());
    for (int i = 0; i < 2; ++i) {
        // Stacks the two rows up from the bottom edge. With labels 14 high each row takes 16, so
        // they start at 408 and 424.
        const int y =
            kPictureSize - 2 * (lbl_name[0]->height() + 2) + i * (lbl_name[0]->height() + 2);
        lbl_name[i]->move(4, y);
        lbl_vector[i]->move(40, y);
    }
}

// Shows or hides the readouts of step mode. The left title and the units belong to them, so
// Redraw_Polar may write those two while they stay hidden.
void frm_MyPlot4::Show_Step_Labels(bool on) {
    for (QWidget* w : {static_cast<QWidget*>(lbl_StepUnit), static_cast<QWidget*>(lbl_StepLabel),
                       static_cast<QWidget*>(lbl_StepNumber), static_cast<QWidget*>(lbl_vector[0]),
                       static_cast<QWidget*>(lbl_vector[1]), static_cast<QWidget*>(lbl_name[0]),
                       static_cast<QWidget*>(lbl_name[1]), static_cast<QWidget*>(lbl_LeftTitle),
                       static_cast<QWidget*>(lbl_PlotUnits)})
        w->setVisible(on);
}

// Copies the two style boxes into OutputSelection before calling Set_PolarStyle, which takes no
// arguments and so has to work from shared state.
void MyPolarPlotSetup(frm_MyPlot4& screen) {
    Trap("MyPolarPlotSetup", [&] {
        screen.pct_Plot->Cls();
        Show_Header(&screen);
        if (RunSettings.CalcMode == 2)
            Show_TimeStepData(&screen);
        else
            Show_AngleStepData(&screen);
        OutputSelection.ShowVectors = Flag(screen.chk_Vectors->isChecked());
        OutputSelection.ShowEnvelope = Flag(screen.chk_Envelope->isChecked());
        Set_PolarStyle();
    });
}

void frm_MyPlot4::Redraw_Polar() {
    MyPolarPlotSetup(*this);
    PolarTexts texts;
    MyPolarPlot(*pct_Plot, Polar_Variable(), texts);
    if (!IsTrue(OutputSelection.HarmonicData)) {
        Put_Captions({{lbl_Header2, texts.header2},
                      {lbl_Header3, texts.header3},
                      {lbl_LeftTitle, texts.left_title},
                      {lbl_PlotUnits, texts.units},
                      {lbl_Xmax, texts.xmax},
                      {lbl_Xmin, texts.xmin},
                      {lbl_Ymax, texts.ymax},
                      {lbl_Ymin, texts.ymin}});
        Place_Labels();
    }
}

void frm_MyPlot4::Form_Activate() {
    Run_Handler("frm_MyPlot4.Form_Activate", [this] {
        // A screen shown again starts out of step mode. setChecked does not emit clicked, so the
        // handler has to be called by hand to bring paused_ and the controls into line with the
        // box.
        if (chk_Pause->isChecked()) {
            chk_Pause->setChecked(false);
            chk_Pause_Click();
        }
        Redraw_Polar();
    });
}

void frm_MyPlot4::chk_Envelope_Click() {
    OutputSelection.ShowEnvelope = Flag(chk_Envelope->isChecked());
    Redraw_Polar();
}

void frm_MyPlot4::chk_Vectors_Click() {
    OutputSelection.ShowVectors = Flag(chk_Vectors->isChecked());
    Redraw_Polar();
}

void frm_MyPlot4::chk_Pause_Click() {
    if (chk_Pause->isChecked())
        Enter_Step_Mode();
    else
        Leave_Step_Mode();
}

void frm_MyPlot4::Enter_Step_Mode() {
    paused_ = true;
    cmd_Step->setText(QStringLiteral("Step"));
    cmd_Step->setEnabled(true);
    Put_Captions({{lbl_StepLabel, Step_Label()}, {lbl_StepUnit, Step_Unit()}});
    Show_Step_Labels(true);
    // Vectors only while stepping; each box set follows with its click.
    if (chk_Envelope->isChecked()) {
        chk_Envelope->setChecked(false);
        chk_Envelope_Click();
    }
    if (!chk_Vectors->isChecked()) {
        chk_Vectors->setChecked(true);
        chk_Vectors_Click();
    }
    OutputSelection.ShowEnvelope = kFalse;
    OutputSelection.ShowVectors = kTrue;
    OutputSelection.PolarStyle = 2;
    chk_Envelope->setEnabled(false);
    chk_Vectors->setEnabled(false);
    pct_Plot->Cls();
    next_step_ = 0;
    cmd_Step_Click();
}

// Does not redraw by itself. The envelope box stays off and the vectors box on, as step mode left
// them, but both can be changed again, and the button now reads Plot and replays through
// Redraw_Polar.
void frm_MyPlot4::Leave_Step_Mode() {
    paused_ = false;
    cmd_Step->setText(QStringLiteral("Plot"));
    cmd_Step->setEnabled(true);
    Show_Step_Labels(false);
    chk_Envelope->setEnabled(true);
    chk_Vectors->setEnabled(true);
}

void frm_MyPlot4::cmd_Step_Click() {
    if (!paused_) {
        Redraw_Polar();
        return;
    }
    if (next_step_ > RunSettings.StepCount) {
        chk_Pause->setChecked(false);
        chk_Pause_Click();
        return;
    }
    const PolarStepReadout readout = MyPolarStep(*pct_Plot, next_step_);
    Put_Captions({{lbl_StepNumber, readout.step_number},
                  {lbl_vector[0], readout.magnitude},
                  {lbl_vector[1], readout.angle}});
    Place_Labels();
}

}  // namespace korvamo
