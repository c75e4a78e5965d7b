// The animation screen: the calculated linkage in a square picture, played over its run by
// Run (every position or every n-th, for a number of cycles), shown one position at a time
// by Step, with display options for the links, the coupler path, the centrodes and the
// trace. Its link, circuit and range boxes can be edited; an edit clears the drawing until
// Recalc has calculated the run again.
//
// A run plays on a timer of the event loop: each tick erases the frame on show and draws
// the next, the ticks spaced by wall-clock time from the delay choice, so the screen stays
// responsive and the speed does not depend on the machine. While it plays, the screen's
// other controls are disabled; Done or closing the screen stops it.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <array>

#include "animation/core/animation_run.h"
#include "animation/core/linkage_drawing.h"
#include "animation/ui/link_data_frame.h"
#include "platform/legacy_controls.h"
#include "platform/legacy_form.h"
#include "platform/picture_box_widget.h"

namespace korvamo {

// The notice Run gives when some position of the run cannot be assembled.
extern const char* const kCannotConnectNotice;
// The answer of the Copy button.
extern const char* const kCopyNotice;

class frm_Animate : public Legacy_Form, public LinkageScreen {
    Q_OBJECT

  public:
    explicit frm_Animate(QWidget* parent = nullptr);

    Link_Data_Frame* fra_Links;
    std::array<Legacy_TextBox*, 6> txt_Linkout{};
    std::array<QLabel*, 5> lbl_Units{};
    QGroupBox* SSFrame6;
    QLabel* lbl_Grashof;
    QGroupBox* SSFrame1;
    Circuit_Frame* fra_Circuit;
    std::array<QRadioButton*, 2> opt_OpenCross{};
    std::array<Legacy_TextBox*, 3> txt_Linkout2{};
    std::array<QLabel*, 3> lbl_Initial{};
    std::array<QLabel*, 3> lbl_Unit{};
    QLabel *lbl_StepLabel, *lbl_StepNumber, *lbl_StepUnit;
    QGroupBox* SSFrame4;
    Legacy_TextBox* txt_Cycles;
    QGroupBox* SSFrame5;
    QComboBox* cmb_wait;
    QGroupBox* SSFrame2;
    QCheckBox *chk_autoscale, *chk_Trace;
    QGroupBox* SSFrame3;
    QCheckBox *chk_Showlinks, *chk_Coupler, *chk_Centrodes;
    QPushButton *cmd_Run, *cmd_Step, *cmd_Recalc, *cmd_Copy, *cmd_Done;
    PictureBoxWidget* Picture1;
    Legacy_TextBox* txt_Figure;
    QLabel* lbl_Header;

    // Copy and Done enabled; Run and Step enabled and Recalc disabled while the tables are
    // valid, the reverse after the engine refused them.
    void Enable_Buttons();
    // A data box was edited: the overlays' flags cleared, the picture cleared, Run, Step,
    // Copy and Done disabled, Recalc enabled.
    void Data_Changed();
    // Calculates the run again with the current mode and shows position 5.
    void Recalculate();

    // Handlers.
    void cmd_Run_Click();
    void cmd_Step_Click();
    void cmd_Recalc_Click();
    void cmd_Copy_Click();
    void cmd_Done_Click();
    void opt_OpenCross_Click(int index);
    void chk_Centrodes_Click();
    void cmb_wait_Change();
    void txt_Linkout_LostFocus(int index);
    void txt_Linkout2_LostFocus(int index);

    // Shows or hides the step labels (hidden while a run plays).
    void Show_Step_Labels(bool visible);
    // Fills the boxes from the model (time or angle captions by the mode).
    void Fill_Boxes(int16_t mode);

    // A run is playing.
    bool Running() const { return run_timer_.isActive() || run_.Running(); }
    // Ends a run where it stands and gives the controls back.
    void Stop_Run();

    // LinkageScreen.
    PictureBox& Picture() override { return *Picture1; }
    bool AutoscaleChecked() const override { return chk_autoscale->isChecked(); }

  protected:
    void Form_Activate() override;
    void hideEvent(QHideEvent* event) override;
    // Closing the window is the same as Done while Done is enabled; otherwise nothing.
    void reject() override;
    // Escape is the close box: Done, once Done is offered.
    void Escape_Pressed() override { reject(); }

  private:
    void Build();
    void Connect_All();
    void Activate_Screen();
    // Reads the run range; remembers whether it was refused.
    void Read_Range();
    // The run range as the boxes show it is in force: a range refused or typed and not yet
    // read is read now; false while it is refused.
    bool Range_Ready();
    // The link boxes as shown are in the linkage: boxes refused when left are read again;
    // false, with the focus in the unreadable box, while one still is.
    bool Links_Ready();
    void Focus_Unread_Link();
    // One tick of a run; the next is scheduled by wall-clock time.
    void Run_Tick();
    // Every control but Done off while a run plays, and back as they were.
    void Lock_Controls(bool locked);

    AnimationRun run_;
    QTimer run_timer_;
    QElapsedTimer run_clock_;
    double interval_ms_ = kBaseFrameMs;
    int ticks_ = 0;
    std::vector<std::pair<QWidget*, bool>> locked_;
    QPointer<QWidget> focus_before_run_;
    // The last reading of the run range was refused, or a range box was typed into since:
    // Recalc and the circuit option read it again first.
    bool range_refused_ = false;
    // A link box could not be read when it was left: Recalc reads the boxes again first.
    bool links_refused_ = false;
};

}  // namespace korvamo
