// The output grid screen and Multiprint.
#include "output/ui/frm_PrintData.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "foundation/error_reporter.h"
#include "foundation/records.h"
#include "foundation/screen_utils.h"
#include "foundation/ui_services.h"
#include "output/core/headings.h"
#include "output/core/reports.h"
#include "output/ui/data_panel.h"
#include "output/ui/print_selection_link.h"
#include "output/ui/screen_commands.h"
#include "platform/forms.h"
#include "platform/qt_printer.h"
#include "platform/safe_connect.h"

namespace korvamo {

namespace {

QLabel* Make_Heading(QWidget* parent, const char* name, const char* colour) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("color: %1; background: rgb(192,192,192); padding: 2px;")
                         .arg(QString::fromUtf8(colour)));
    return l;
}

}  // namespace

frm_PrintData::frm_PrintData() : Legacy_Form(QStringLiteral("frm_PrintData")) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    setPalette(pal);

    const DataPanels panels = White_Data_Panels(this);
    lbl_Header = Make_Heading(this, "lbl_Header", "black");
    lbl_Header->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl_Header2 = Make_Heading(this, "lbl_Header2", "rgb(255,0,0)");
    lbl_Header3 = Make_Heading(this, "lbl_Header3", "black");
    grd_Data = new Grid_Control(QStringLiteral("grd_Data"), this);
    grd_Data->Set_Width(5475);
    grd_Data->setMinimumSize(400, 420);
    cmd_Reprint = Make_Command_Button(this, "cmd_Reprint", "&Select Another");
    cmd_Copy = Make_Command_Button(this, "cmd_Copy", "&Copy");
    cmd_PrintForm = Make_Command_Button(this, "cmd_PrintForm", "&Print Form");
    cmd_Done = Make_Command_Button(this, "cmd_Done", "&Done");

    auto* left = new QVBoxLayout();
    left->addWidget(panels.links);
    left->addSpacing(12);
    for (QPushButton* b : {cmd_Reprint, cmd_Copy, cmd_PrintForm, cmd_Done}) left->addWidget(b);
    left->addStretch(1);
    auto* centre = new QVBoxLayout();
    centre->addWidget(lbl_Header2);
    centre->addWidget(lbl_Header3);
    centre->addWidget(grd_Data, 1);
    auto* right = new QVBoxLayout();
    right->addWidget(panels.initial);
    right->addSpacing(12);
    right->addWidget(lbl_Header);
    right->addStretch(1);
    auto* outer = new QHBoxLayout(this);
    outer->addLayout(left);
    outer->addLayout(centre, 1);
    outer->addLayout(right);

    using S = frm_PrintData;
    Connect_Handler(cmd_Reprint, &QPushButton::clicked, this, &S::cmd_Reprint_Click,
                    "frm_PrintData.Select Another");
    Connect_Handler(cmd_Copy, &QPushButton::clicked, this, &S::cmd_Copy_Click,
                    "frm_PrintData.Copy");
    Connect_Handler(cmd_PrintForm, &QPushButton::clicked, this, &S::cmd_PrintForm_Click,
                    "frm_Printdata.PrintForm");
    Connect_Handler(cmd_Done, &QPushButton::clicked, this, &S::cmd_Done_Click,
                    "frm_PrintData.Done");
}

void frm_PrintData::Form_Activate() {
    cmd_PrintForm->setEnabled(true);
    cmd_Copy->setEnabled(true);
}

void frm_PrintData::cmd_Reprint_Click() {
    Select_Another(*this, "frm_PrintData", [] { return Print_Selection_Link().Print_Selection(); });
}

void frm_PrintData::cmd_Copy_Click() {
    Copy_Hint();
}

void frm_PrintData::cmd_PrintForm_Click() {
    Print_Screen(*this, "frm_Printdata");
}

void frm_PrintData::cmd_Done_Click() {
    StatusFlags.ReloadLists = kTrue;
    hide();
    Return_Home();
}

void Multiprint(frm_PrintData& screen, const SlotLabels& labels) {
    Trap("Multiprint", [&] {
        const WaitCursor wait;
        Grid_Control& grid = *screen.grd_Data;
        try {
            Size_Print_Grid(grid);
            Center_Form(&screen);
            Show_Modeless(&screen);
            Output_Headings(PrintSettings.Heading2Text, PrintSettings.Heading3Text,
                            PrintSettings.XColumnName, PrintSettings.XColumnSub,
                            PrintSettings.XColumnUnit);
            Show_Header(&screen);
            screen.lbl_Header2->setText(QString::fromStdString(PrintSettings.Heading2Text));
            screen.lbl_Header3->setText(QString::fromStdString(PrintSettings.Heading3Text));
            if (RunSettings.CalcMode == 1)
                Show_OnePositionData(&screen);
            else if (RunSettings.CalcMode == 2)
                Show_TimeStepData(&screen);
            else if (RunSettings.CalcMode == 3)
                Show_AngleStepData(&screen);
            Fill_Print_Grid(grid, labels);
        } catch (...) {
            grid.Refresh();
            throw;
        }
        grid.Refresh();
    });
}

}  // namespace korvamo
