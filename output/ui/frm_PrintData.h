// The output grid screen: the four functions of the print selection tabulated with their
// Min, Avg and Max rows, beside the identity panel, the two heading lines and the data
// panel; Select Another goes back to the print selection, Copy gives its hint, Print Form
// prints the screen's image and Done closes it. Shown modeless by Multiprint.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "output/core/graph_fill.h"
#include "platform/grid_control.h"
#include "platform/legacy_form.h"

namespace korvamo {

class frm_PrintData : public Legacy_Form {
    Q_OBJECT

  public:
    frm_PrintData();

    QLabel* lbl_Header = nullptr;
    QLabel* lbl_Header2 = nullptr;
    QLabel* lbl_Header3 = nullptr;
    Grid_Control* grd_Data = nullptr;
    QPushButton* cmd_Reprint = nullptr;
    QPushButton* cmd_Copy = nullptr;
    QPushButton* cmd_PrintForm = nullptr;
    QPushButton* cmd_Done = nullptr;
    // Its commands are the output screens' (output/ui/screen_commands.h).

  protected:
    void Form_Activate() override;
};

// Fills the grid screen with the selection whose slot labels are given and shows it
// modeless. Traps its errors ("Multiprint"); the screen then stays as far as it was filled.
void Multiprint(frm_PrintData& screen, const SlotLabels& labels);

}  // namespace korvamo
