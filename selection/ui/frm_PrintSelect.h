// The print selection screen: exactly four functions, the coordinate system, where the
// table goes ("Screen", "Printer" or "Disk File"), every how many steps and with how many
// decimals. Done sends the table to the output grid, the printer or a report data file;
// the four slot labels are the column heads of all three and keep their captions after
// the screen is hidden, until it is shown again.
#pragma once

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "output/core/graph_fill.h"
#include "selection/ui/selection_screen.h"

namespace korvamo {

class frm_PrintSelect : public Selection_Screen {
    Q_OBJECT

  public:
    frm_PrintSelect();

    QGroupBox* fra_Whereto = nullptr;
    std::array<QRadioButton*, 3> opt_Whereto{};
    QGroupBox* fra_Step = nullptr;
    Legacy_Combo* cmb_Step = nullptr;
    QGroupBox* fra_Decimal = nullptr;
    Legacy_Combo* cmb_Decimal = nullptr;
    QPushButton* cmd_Cancel = nullptr;

    // The four slot labels, as the reports read them.
    SlotLabels Labels() const;

    void Set_Setup_Method();
    void Apply_Preset();
    void Check_Done();

    void cmd_OK_Click(int row) override;
    void cmd_Clear_Click(int row) override;
    void cmb_Preset_Click() override;
    void cmb_Preset_DblClick() override;
    void cmd_ClearPreset_Click() override;
    void opt_PrintSet_Click() override;
    void cmb_Decimal_Click();
    void cmb_Step_Click();
    void cmd_Cancel_Click();
    void cmd_Done_Click() override;

  protected:
    void Form_Activate() override;

  private:
    void Print_Path();
    void Disk_File_Path();
};

}  // namespace korvamo
