// The File menu's commands and the screen work of reading a model file.
#include "home/ui/file_commands.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <string>
#include <utility>
#include <vector>

#include "dynamics/core/mass_boxes.h"
#include "dynamics/ui/frm_MassProp.h"
#include "engine/dynamics_records.h"
#include "engine/kinematics.h"
#include "foundation/error_reporter.h"
#include "foundation/legacy_number.h"
#include "foundation/records.h"
#include "foundation/rounding.h"
#include "foundation/screen_utils.h"
#include "foundation/seqfile.h"
#include "foundation/startup.h"
#include "foundation/ui_services.h"
#include "home/core/export_five.h"
#include "home/core/model_file.h"
#include "home/ui/frm_HomeScreen.h"
#include "home/ui/frm_Inputnew.h"
#include "platform/form_registry.h"
#include "platform/forms.h"

namespace korvamo {

const char* const kUnsavedQuestion =
    "The current data has not been saved.  Do you want to save it before resetting?";
const char* const kResetConfirmation =
    "Please confirm your order to reset all variables to initial values";
const char* const kOpenFilter =
    "Korvamo Windws (*.kvx)|*.kvx | Korvamo/Tormelan (*.tml)|*.tml| All (*.*)|*.*|";

namespace {

frm_Inputnew* Input_Screen() {
    return &Load_Screen<frm_Inputnew>();
}

// Clears FileLoading when the screen it watches hides.
class Loading_Ends_On_Hide : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) StatusFlags.FileLoading = kFalse;
        return QObject::eventFilter(watched, event);
    }
};

// The input, dynamics and home screens as a model file is read.
class ReadScreens : public ModelFileScreens {
  public:
    void Begin_Read() override {
        texts_.clear();
        options_ = false;
        old_mode_ = 0;
        old_circuit_ = -1;
    }

    void Fill_Input_Screen() override {
        frm_Inputnew* input = Input_Screen();
        if (!input) return;
        const auto& m = LinkageModel;
        const auto& r = RunSettings;
        Remember_Options(input);
        for (QLineEdit* box : input->txt_Linkout) Remember(box);
        for (QLineEdit* box : input->txt_Linkout2) Remember(box);
        const Single lengths[5] = {m.Link1Length, m.Link2Length, m.Link3Length, m.Link4Length,
                                   m.CouplerDist};
        constexpr BoxArray kLink = BoxArray::txt_Linkout, kRun = BoxArray::txt_Linkout2;
        for (int i = 0; i < 5; ++i) input->Set_Box_Text(kLink, i, FNRoundStrPlain(lengths[i], 3));
        input->Set_Box_Text(kLink, 5, FNRoundStrPlain(m.CouplerAngleDeg, 2));
        input->Set_Box_Text(kRun, 0, r.RangeStartText);
        input->Set_Box_Text(kRun, 1, r.RangeEndText);
        input->Set_Box_Text(kRun, 2, r.RangeDeltaText);
        input->Set_Box_Text(kRun, 3, Str(r.Omega2));
        input->Set_Box_Text(kRun, 4, PlainNumber(r.Alpha2));
        input->Set_Box_Text(kRun, 5, PlainNumber(r.Theta0));
        // Selecting another option runs the mode switch, as a click on it would.
        if (r.CalcMode >= 1 && r.CalcMode <= 3) input->opt_Calctype[r.CalcMode]->setChecked(true);
    }

    void Fill_Dynamics_Screen() override {
        frm_MassProp& dynamics = Load_Screen<frm_MassProp>();
        for (const MassBox& box : Mass_Boxes()) Remember(dynamics.Box(box));
        dynamics.Fill_From_Model();
    }

    void Select_Circuit_Option() override {
        if (frm_Inputnew* input = Input_Screen()) {
            Remember_Options(input);
            input->opt_OpenCross[LinkageModel.Circuit == 1 ? 0 : 1]->setChecked(true);
        }
    }

    void Undo_Fill() override {
        if (frm_Inputnew* input = Find_Screen<frm_Inputnew>(); input && options_) {
            // The mode option first: switching it back runs the mode switch, which writes
            // boxes of its own; the remembered texts then win.
            if (old_mode_ > 0)
                input->opt_Calctype[static_cast<size_t>(old_mode_)]->setChecked(true);
            if (old_circuit_ >= 0)
                input->opt_OpenCross[static_cast<size_t>(old_circuit_)]->setChecked(true);
            // What the mode switch may have shown of the rejected model's classification.
            input->Pnl_Grashof->setText(old_grashof_);
            input->lbl_Toggle[0]->setText(old_toggle_);
            input->ShowToggle(old_toggle_shown_);
            input->opt_Calctype[2]->setEnabled(old_time_steps_);
        }
        for (const auto& [box, text] : texts_)
            if (box) box->setText(text);
    }

    void Enable_Commands() override { korvamo::Enable_Commands(); }

    void Show_Input_Screen() override {
        frm_Inputnew* input = Input_Screen();
        if (!input) return;
        Center_Form(input);
        // The read is loading while this screen is up, and over once it hides: its Animate
        // hides it and opens the animation screen, whose circuit option must then answer
        // the user again.
        Loading_Ends_On_Hide end_of_loading;
        input->installEventFilter(&end_of_loading);
        Show_Modal(input);
        if (auto* home = Find_Screen<frm_HomeScreen>()) home->Activate();
    }

  private:
    // What the boxes, options and engine labels held before the read, for Undo_Fill.
    void Remember(QLineEdit* box) {
        if (!box) return;
        for (const auto& kept : texts_)
            if (kept.first == box) return;
        texts_.emplace_back(box, box->text());
    }
    void Remember_Options(frm_Inputnew* input) {
        if (options_) return;
        options_ = true;
        for (int i = 1; i <= 3; ++i)
            if (input->opt_Calctype[static_cast<size_t>(i)]->isChecked()) old_mode_ = i;
        for (int i = 0; i <= 1; ++i)
            if (input->opt_OpenCross[static_cast<size_t>(i)]->isChecked()) old_circuit_ = i;
        old_grashof_ = input->Pnl_Grashof->text();
        old_toggle_ = input->lbl_Toggle[0]->text();
        old_toggle_shown_ = input->lbl_Toggle[0]->isVisibleTo(input);
        old_time_steps_ = input->opt_Calctype[2]->isEnabled();
    }

    std::vector<std::pair<QPointer<QLineEdit>, QString>> texts_;
    bool options_ = false;
    int old_mode_ = 0;
    int old_circuit_ = -1;
    QString old_grashof_, old_toggle_;
    bool old_toggle_shown_ = false;
    bool old_time_steps_ = true;
};

// Results calculated and not saved: offer Save as first. Its Cancel is silent and the
// command goes on either way.
void Ask_To_Save() {
    if (IsTrue(StatusFlags.DataValid) && !IsTrue(StatusFlags.FileSaved)) {
        if (MsgBox(kUnsavedQuestion, vbYesNo) == vbYes) File_SaveAs();
    }
}

}  // namespace

ModelFileScreens& Read_Screens() {
    static ReadScreens screens;
    return screens;
}

void New_Linkage() {
    Initialize();
    Clear_Arrays();
    StatusFlags.DataValid = kFalse;
    StatusFlags.FileSaved = kFalse;
    // A new linkage: forces, balancing and spectrum solved for the old one are gone too.
    Clear_Dynamics_Flags();
    FileInfo.FigureCaption = "";
    Enable_Commands();
}

bool File_New() {
    bool reset = false;
    Trap("frm_Homescreen.New", [&] {
        Ask_To_Save();
        if (MsgBox(kResetConfirmation, vbOKCancel) != vbOK) return;
        New_Linkage();
        reset = true;
    });
    return reset;
}

void File_Open() {
    // Taken after the save-first question: a Save as run there has moved the model to the
    // file it wrote, and that is where it stays when this file is not read.
    std::string old_path = FileInfo.LastFilePath;
    std::string old_name = FileInfo.ModelBaseName;
    bool read = false;
    Trap("frm_Homescreen.Open", [&] {
        Ask_To_Save();
        old_path = FileInfo.LastFilePath;
        old_name = FileInfo.ModelBaseName;
        FileDialogRequest request;
        request.title = "Open a model";
        request.filter = kOpenFilter;
        request.filter_index = 1;
        request.file_name = "*.kvx";
        const std::string path = Ui().ShowOpen(request);
        FileInfo.LastFilePath = path;
        ReadResult result;
        {
            SeqFileReader in(path);
            result = Readfile(in);
        }
        read = result != ReadResult::kNotRead;
        if (read) {
            FileInfo.ModelBaseName = StripFilename(FileInfo.LastFilePath);
            // A partly read file holds more than the model now in memory: a later Save
            // must ask for a name rather than write over it without a word.
            if (result == ReadResult::kPartlyRead) StatusFlags.FileSaved = kFalse;
        }
        if (auto* home = Find_Screen<frm_HomeScreen>()) home->mnu_New->setEnabled(true);
        if (auto* input = Find_Screen<frm_Inputnew>()) input->Picture1->Cls();
    });
    if (!read) {
        // The model is still the one of the old file: so is its name and where Save writes.
        FileInfo.LastFilePath = old_path;
        FileInfo.ModelBaseName = old_name;
    }
}

void File_SaveAs() {
    const std::string old_path = FileInfo.LastFilePath;
    bool written = false;
    Trap("frm_Homescreen.SaveAs.kvx", [&] {
        FileDialogRequest request;
        request.title = "Save the Model";
        request.filter = "*.kvx";
        request.file_name = FileInfo.ModelBaseName + ".kvx";
        request.ask_before_replace = true;
        const std::string path = Ui().ShowSave(request);
        FileInfo.LastFilePath = path;
        WaitCursor wait;
        {
            SeqFileWriter out(path);
            written = Writefile(out);
        }
        if (written) {
            StatusFlags.FileSaved = kTrue;
            FileInfo.ModelBaseName = StripFilename(FileInfo.LastFilePath);
        }
    });
    // A model that was not written has not moved: Save goes on writing where it did.
    if (!written) FileInfo.LastFilePath = old_path;
}

void File_Save() {
    if (!IsTrue(StatusFlags.FileSaved)) {
        File_SaveAs();
        return;
    }
    Trap("frm_Homescreen.Save", [] {
        WaitCursor wait;
        SeqFileWriter out(FileInfo.LastFilePath);
        Writefile(out);
    });
}

void File_Export() {
    Trap("frm_Homescreen.SaveAs.vdx", [] {
        FileDialogRequest request;
        request.title = "Export the Model to Vandrel";
        request.filter = "*.vdx";
        request.file_name = FileInfo.ModelBaseName + ".vdx";
        request.ask_before_replace = true;
        const std::string path = Ui().ShowSave(request);
        WaitCursor wait;
        bool written;
        {
            SeqFileWriter out(path);
            written = Write_Five(out);
        }
        if (written) FileInfo.ModelBaseName = StripFilename(path);
    });
}

}  // namespace korvamo
