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
#include "platform/legacy_controls.h"
#include "platform/qt_printer.h"
#include "platform/safe_connect.h"

namespace korvamo {

namespace {

// Builds the output grid screen and fills it on request. The constructor only creates, lays out
// and connects the controls; Multiprint later sizes the grid, shows the screen, and writes the
// headings, data panel and rows. The heading texts travel through the shared PrintSettings record,
// so they must be produced there before the labels are set. Activation does not refill the grid,
// unlike on the graph screens.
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
    // The background is set here and not through Dark_Screen, so a colour change there does not
    // reach this screen.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    setPalette(pal);

    const DataPanels panels = White_Data_Panels(this);
    lbl_Header = Make_Identity_Panel(this);
    lbl_Header->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl_Header2 = Make_Heading(this, "lbl_Header2", "rgb(255,0,0)");
    lbl_Header3 = Make_Heading(this, "lbl_Header3", "black");
    grd_Data = new Grid_Control(QStringLiteral("grd_Data"), this);
    grd_Data->Set_Width(5475);
    grd_Data->setMinimumSize(400, 420);
    cmd_Reprint = new Legacy_Button("&Select Another", "cmd_Reprint", this);
    cmd_Copy = new Legacy_Button("&Copy", "cmd_Copy", this);
    cmd_PrintForm = new Legacy_Button("&Print Form", "cmd_PrintForm", this);
    cmd_Done = new Legacy_Button("&Done", "cmd_Done", this);

    auto* centre = new QVBoxLayout();
    centre->addWidget(lbl_Header2);
    centre->addWidget(lbl_Header3);
    // The grid alone has a stretch factor in this column, so it takes the extra height while the
    // headings keep theirs.
    centre->addWidget(grd_Data, 1);
    Lay_Out_Columns(this, panels, {cmd_Reprint, cmd_Copy, cmd_PrintForm, cmd_Done}, centre, 1,
                    lbl_Header);

    // Print Form reports under the name the legacy screen spelled so.
    Connect_Output_Commands(
        *this, {cmd_Reprint, cmd_Copy, cmd_PrintForm, cmd_Done, "frm_PrintData", "frm_Printdata"},
        [] { return Print_Selection_Link().Print_Selection(); },
        [this] { Close_Output_Screen(*this); });
}

// Makes both buttons usable again at each activation, whatever state they were left in.
void frm_PrintData::Form_Activate() {
    cmd_PrintForm->setEnabled(true);
    cmd_Copy->setEnabled(true);
}

void Multiprint(frm_PrintData& screen, const SlotLabels& labels) {
    Trap("Multiprint", [&] {
        // Lives until the lambda ends, so the normal cursor also comes back when an error leaves
        // it.
        const WaitCursor wait;
        Grid_Control& grid = *screen.grd_Data;
        try {
            Size_Print_Grid(grid);
            Center_Form(&screen);
            // The screen is shown modeless, so control returns here and the rest is filled in
            // while it is already open.
            Show_Modeless(&screen);
            // Must precede the two setText calls below, which read the heading texts it puts into
            // PrintSettings.
            Output_Headings(PrintSettings.Heading2Text, PrintSettings.Heading3Text,
                            PrintSettings.XColumnName, PrintSettings.XColumnSub,
                            PrintSettings.XColumnUnit);
            Show_Header(&screen);
            screen.lbl_Header2->setText(QString::fromStdString(PrintSettings.Heading2Text));
            screen.lbl_Header3->setText(QString::fromStdString(PrintSettings.Heading3Text));
            // The mode picks the data for the panels; a value outside 1 to 3 leaves them as they
            // were.
            if (RunSettings.CalcMode == 1)
                Show_OnePositionData(&screen);
            else if (RunSettings.CalcMode == 2)
                Show_TimeStepData(&screen);
            else if (RunSettings.CalcMode == 3)
                Show_AngleStepData(&screen);
            Fill_Print_Grid(grid, labels);
        } catch (...) {
            // Repaints before passing the error on to Trap, so whatever reached the grid up to
            // then is visible.
            grid.Refresh();
            throw;
        }
        grid.Refresh();
    });
}

}  // namespace korvamo
