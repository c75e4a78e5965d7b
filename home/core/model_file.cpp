// The model file reader and writer. Each layout is one table of items naming the field that
// an item holds, so that writing and reading the current layout cannot drift apart and the
// older layouts read exactly their own order.
//
// A read never leaves a model mixed from two files: every record a read may touch is
// copied first and put back when the read does not come to its end. An older-layout file
// may hold several records one after the other; the last complete one is the one kept.
#include "home/core/model_file.h"

#include <cmath>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/display_hook.h"
#include "engine/kinematics.h"
#include "engine/records.h"
#include "foundation/error_reporter.h"
#include "foundation/geometry.h"
#include "foundation/records.h"
#include "foundation/rounding.h"
#include "foundation/run_range.h"
#include "foundation/ui_services.h"
#include "foundation/units.h"

namespace korvamo {

namespace {

// ---- layout tables ----

struct TextItem {
    std::string* field;
    const char* what;  // named in the message when the text cannot be written
};
struct IntItem {
    int16_t* field;
};
struct SingleItem {
    Single* field;
};
struct BoolItem {
    int16_t* field;
};
struct SkipItem {};  // a text written empty and dropped when read

using Item = std::variant<TextItem, IntItem, SingleItem, BoolItem, SkipItem>;

auto& L = LinkageModel;
auto& R = RunSettings;
auto& F = FileInfo;
auto& S = SynthesisData;
auto& M = MassProperties;
auto& A = AnimationState;

std::vector<Item> Identity_Items() {
    return {TextItem{&F.ModelBaseName, "model name"}, TextItem{&F.UserName, "user name"},
            IntItem{&F.DesignNo}, TextItem{&F.StartupDate, "start-up date"},
            TextItem{&F.StartupTime, "start-up time"}};
}

std::vector<Item> Run_Items() {
    return {SingleItem{&R.StartTime},
            SingleItem{&R.FinishTime},
            SingleItem{&R.DeltaTime},
            SingleItem{&R.Theta0},
            SingleItem{&R.Omega2},
            SingleItem{&R.Alpha2},
            TextItem{&R.RangeStartText, "run start"},
            TextItem{&R.RangeEndText, "run end"},
            TextItem{&R.RangeDeltaText, "run step"}};
}

std::vector<Item> Animation_Items() {
    return {TextItem{&A.TraceFlag, "trace option"}, TextItem{&A.StepFlag, "step option"},
            TextItem{&A.LinksHidden, "hidden-links option"},
            TextItem{&A.CentrodeFlag, "centrode option"}};
}

void Append(std::vector<Item>& to, const std::vector<Item>& items) {
    to.insert(to.end(), items.begin(), items.end());
}

std::vector<Item> Version6_Items() {
    std::vector<Item> items = Identity_Items();
    Append(items, {SingleItem{&L.Link2Length}, SingleItem{&L.Link3Length},
                   SingleItem{&L.Link4Length}, SingleItem{&L.Link1Length},
                   SingleItem{&L.CouplerDist}, SingleItem{&L.CouplerAngleDeg}});
    Append(items, {SingleItem{&S.SynthP21x}, SingleItem{&S.SynthP21y}, SingleItem{&S.SynthP31x},
                   SingleItem{&S.SynthP31y}, SingleItem{&S.SynthAlpha2}, SingleItem{&S.SynthAlpha3},
                   SingleItem{&S.SynthBeta2}, SingleItem{&S.SynthBeta3}, SingleItem{&S.SynthGamma2},
                   SingleItem{&S.SynthGamma3}, SingleItem{&S.SynthO2x}, SingleItem{&S.SynthO2y},
                   SingleItem{&S.SynthO4x}, SingleItem{&S.SynthO4y}, SingleItem{&S.SynthTheta},
                   SingleItem{&S.OldEndAngle}, SingleItem{&S.SynthPhi}, SingleItem{&S.SynthSigma},
                   SingleItem{&S.SynthXi}});
    items.push_back(BoolItem{&StatusFlags.Synthesized});
    Append(items, Run_Items());
    Append(items, {IntItem{&L.Circuit}, IntItem{&R.CalcMode}, IntItem{&UnitSettings.UnitSystem}});
    Append(items, Animation_Items());
    Append(items,
           {SingleItem{&S.SynthP1x}, SingleItem{&S.SynthP1y}, SkipItem{}, SkipItem{}, SkipItem{},
            IntItem{&PrintSettings.PrintStep}, TextItem{&F.FigureCaption, "model title"},
            TextItem{&L.GrashofCode, "Grashof code"}});
    for (int link = 2; link <= 4; ++link) {
        items.push_back(SingleItem{&M.CGLocation[0][link]});
        items.push_back(SingleItem{&M.CGLocation[1][link]});
    }
    for (int link = 2; link <= 4; ++link) items.push_back(SingleItem{&M.LinkMass[link]});
    for (int link = 2; link <= 4; ++link) items.push_back(SingleItem{&M.LinkInertia[link]});
    Append(items,
           {SingleItem{&M.ForceMag[3]}, SingleItem{&M.ForceAng[3]}, SingleItem{&M.ForcePointDist3},
            SingleItem{&M.ForcePointAng3}, SingleItem{&M.ExtTorque[3]}, SingleItem{&M.Friction3},
            SingleItem{&M.ForceMag[4]}, SingleItem{&M.ForceAng[4]}, SingleItem{&M.ForcePointDist4},
            SingleItem{&M.ForcePointAng4}, SingleItem{&M.ExtTorque[4]}});
    return items;
}

std::vector<Item> Skips(int n) {
    return std::vector<Item>(static_cast<size_t>(n), SkipItem{});
}

// Items 1 to 11 of both older layouts: identity, link lengths, coupler angle in radians.
std::vector<Item> Old_Head_Items() {
    std::vector<Item> items = Identity_Items();
    Append(items,
           {SingleItem{&L.Link2Length}, SingleItem{&L.Link3Length}, SingleItem{&L.Link4Length},
            SingleItem{&L.Link1Length}, SingleItem{&L.CouplerDist}, SingleItem{&L.CouplerAngle}});
    return items;
}

// Items 34 to 44 of both older layouts: the run (Theta0 in radians), circuit and mode.
std::vector<Item> Old_Run_Items() {
    std::vector<Item> items = Run_Items();
    Append(items, {IntItem{&L.Circuit}, IntItem{&R.CalcMode}});
    return items;
}

// Items 69 to 72 of both older layouts.
std::vector<Item> Old_Tail_Items() {
    return {IntItem{&R.CalcMode}, IntItem{&PrintSettings.PrintStep},
            TextItem{&F.FigureCaption, "model title"}, TextItem{&L.GrashofCode, "Grashof code"}};
}

std::vector<Item> Oldfile_Items() {
    std::vector<Item> items = Old_Head_Items();
    Append(items, {SingleItem{&S.SynthP21x}, SingleItem{&S.SynthP21y}, SingleItem{&S.SynthP31x},
                   SingleItem{&S.SynthP31y}, SingleItem{&S.SynthAlpha2}, SingleItem{&S.SynthAlpha3},
                   SingleItem{&S.SynthBeta2}, SingleItem{&S.SynthBeta3}, SingleItem{&S.SynthGamma2},
                   SingleItem{&S.SynthGamma3}, SingleItem{&S.SynthO2x}, SingleItem{&S.SynthO2y},
                   SingleItem{&S.SynthO4x}, SingleItem{&S.SynthO4y}, SingleItem{&S.OldStartAngle},
                   SingleItem{&S.OldEndAngle}, SingleItem{&S.SynthPhi}});
    Append(items, Skips(5));
    Append(items, Old_Run_Items());
    for (int entry = 1; entry <= 15; ++entry)
        items.push_back(TextItem{&UnitSettings.UnitLabels[static_cast<size_t>(entry)], "unit"});
    Append(items, Animation_Items());
    Append(items, Skips(5));
    Append(items, Old_Tail_Items());
    return items;
}

std::vector<Item> Tormelan_Items() {
    std::vector<Item> items = Old_Head_Items();
    for (int link = 2; link <= 4; ++link) {
        items.push_back(SingleItem{&M.CGLocation[0][link]});
        items.push_back(SingleItem{&M.CGLocation[1][link]});
    }
    for (int link = 2; link <= 4; ++link) items.push_back(SingleItem{&M.LinkMass[link]});
    for (int link = 2; link <= 4; ++link) items.push_back(SingleItem{&M.LinkInertia[link]});
    Append(items,
           {SingleItem{&M.ForceMag[3]}, SingleItem{&M.ForceAng[3]}, SingleItem{&M.ForcePointDist3},
            SingleItem{&M.ForcePointAng3}, SingleItem{&M.ExtTorque[3]}, SingleItem{&M.ForceMag[4]},
            SingleItem{&M.ForceAng[4]}, SingleItem{&M.ForcePointDist4},
            SingleItem{&M.ForcePointAng4}, SingleItem{&M.ExtTorque[4]}});
    Append(items, Old_Run_Items());
    Append(items, Skips(15));
    Append(items, Animation_Items());
    Append(items, Skips(2));
    items.push_back(SingleItem{&M.Friction3});
    Append(items, Skips(2));
    Append(items, Old_Tail_Items());
    return items;
}

void Read_Items(SeqFileReader& in, const std::vector<Item>& items) {
    for (const Item& item : items) {
        std::visit(
            [&in](const auto& it) {
                using T = std::decay_t<decltype(it)>;
                if constexpr (std::is_same_v<T, TextItem>) *it.field = in.InputText();
                if constexpr (std::is_same_v<T, IntItem>) *it.field = in.InputInt16();
                if constexpr (std::is_same_v<T, SingleItem>) *it.field = in.InputSingle();
                if constexpr (std::is_same_v<T, BoolItem>) *it.field = in.InputBool();
                if constexpr (std::is_same_v<T, SkipItem>) in.InputText();
            },
            item);
    }
}

// ---- what a read may change, copied before and put back when it fails ----

struct ModelSnapshot {
    TLinkageModel linkage = LinkageModel;
    TRunSettings run = RunSettings;
    TFileInfo file = FileInfo;
    TUnitSettings units = UnitSettings;
    TPrintSettings print = PrintSettings;
    TAnimationState animation = AnimationState;
    TStatusFlags flags = StatusFlags;
    TSynthesisData synthesis = SynthesisData;
    TMassProperties mass = MassProperties;
    // The mode switch run by filling the input screen may classify the linkage afresh.
    TEngineTexts engine = EngineTexts;

    void Restore() const {
        LinkageModel = linkage;
        RunSettings = run;
        FileInfo = file;
        UnitSettings = units;
        PrintSettings = print;
        AnimationState = animation;
        StatusFlags = flags;
        SynthesisData = synthesis;
        MassProperties = mass;
        EngineTexts = engine;
    }
};

// Reads records of an older layout while the file holds more; on an error the last
// complete record is put back (the caller restores the state before the read when there
// was none).
bool Read_Repeated(SeqFileReader& in, const std::vector<Item>& items, const std::string& name,
                   int& complete_records) {
    complete_records = 0;
    ModelSnapshot last_complete;
    return Trap(name, [&] {
        try {
            do {
                Read_Items(in, items);
                ++complete_records;
                last_complete = ModelSnapshot();
            } while (!in.AtEndOfData());
        } catch (...) {
            if (complete_records > 0) last_complete.Restore();
            throw;
        }
    });
}

constexpr const char* kCR = "\r";

}  // namespace

std::string Incompatible_File_Message() {
    return "This data file is not compatible with this version of " + FileInfo.ProductTitleMaster +
           ". ";
}

bool Read_Version6(SeqFileReader& in) {
    return Trap("Read_Version6", [&] { Read_Items(in, Version6_Items()); });
}

bool Read_Oldfile(SeqFileReader& in, int& complete_records) {
    return Read_Repeated(in, Oldfile_Items(), "Read_Oldfile", complete_records);
}

bool Read_Tormelan(SeqFileReader& in, int& complete_records) {
    return Read_Repeated(in, Tormelan_Items(), "Read_Tormelan", complete_records);
}

bool Writefile(SeqFileWriter& out) {
    const std::vector<Item> items = Version6_Items();
    // The line form has no escape for a double quote, and a line break would split a value:
    // such a text is refused before the file is touched.
    for (const Item& item : items) {
        if (const auto* text = std::get_if<TextItem>(&item);
            text && !SeqTextWritable(*text->field)) {
            MsgBox(std::string("The model cannot be saved: its ") + text->what +
                       " holds a double quote or a line break, which a model file cannot hold." +
                       kCR + "Please change it and save again.",
                   vbExclamation);
            return false;
        }
    }
    bool written = Trap("Writefile", [&] {
        out.WriteText(FileInfo.ProductTitle);
        out.WriteText(FileInfo.ReleaseText);
        for (const Item& item : items) {
            std::visit(
                [&out](const auto& it) {
                    using T = std::decay_t<decltype(it)>;
                    if constexpr (std::is_same_v<T, TextItem>) out.WriteText(*it.field);
                    if constexpr (std::is_same_v<T, IntItem>) out.WriteInt(*it.field);
                    if constexpr (std::is_same_v<T, SingleItem>) out.WriteSingle(*it.field);
                    if constexpr (std::is_same_v<T, BoolItem>) out.WriteBool(*it.field);
                    if constexpr (std::is_same_v<T, SkipItem>) out.WriteText("");
                },
                item);
        }
        out.Commit();
    });
    if (written)
        MsgBox(std::string("File was successfully written to ") + kCR + FileInfo.LastFilePath,
               vbInformation);
    return written;
}

ReadResult Readfile(SeqFileReader& in) {
    ModelFileScreens& ui = Model_File_Screens();
    ui.Begin_Read();
    StatusFlags.FileLoading = kTrue;
    const ModelSnapshot before;
    ReadResult result = ReadResult::kNotRead;
    bool screens_filled = false;
    // The reading under the hourglass; the input screen it then shows waits for the user.
    std::optional<WaitCursor> wait(std::in_place);
    bool ok = Trap("Readfile", [&] {
        // The identification lines: a file that ends before them, or whose first field is
        // too long for a text, is a run-time error of this reader.
        const std::string line1 = in.InputText();
        const std::string line2 = in.InputText();
        enum { kNone, kCurrent, kOld, kTormelan } layout = kNone;
        if (line1 == FileInfo.ProductTitleMaster && line2 == FileInfo.ReleaseText)
            layout = kCurrent;
        else if (line1 == "KORVAMO")
            layout = kOld;
        else if (line1 == "TORMELAN")
            layout = kTormelan;
        if (layout == kNone) {
            MsgBox(Incompatible_File_Message(), vbOKOnly | vbQuestion);
            return;
        }

        int complete = 0;
        bool whole;
        if (layout == kCurrent) {
            whole = Read_Version6(in);
            if (!whole) return;  // nothing of a failed current-layout read is kept
            Deg_to_Rad(LinkageModel.CouplerAngleDeg, LinkageModel.CouplerAngle,
                       LinkageModel.CouplerAngleText);
        } else {
            whole = layout == kOld ? Read_Oldfile(in, complete) : Read_Tormelan(in, complete);
            if (!whole && complete == 0) return;
            LinkageModel.CouplerAngleDeg = CSng(LinkageModel.CouplerAngle * kRadToDeg);
            LinkageModel.CouplerAngleText = StrDouble(FNRound(LinkageModel.CouplerAngleDeg, 2));
            RunSettings.Theta0 = CSng(FNRound(CSng(RunSettings.Theta0 * kRadToDeg), 2));
        }

        Copy_Links();
        auto& r = RunSettings;
        r.StartThetaDeg = CSng(Val(r.RangeStartText));
        r.EndThetaDeg = CSng(Val(r.RangeEndText));
        r.DeltaThetaDeg = CSng(Val(r.RangeDeltaText));
        Range_Radians_From_Degrees(r);

        screens_filled = true;
        ui.Fill_Input_Screen();

        if (r.CalcMode == 2) {
            if (r.DeltaTime > 0)
                r.StepCount = CSng(Step_Count_Double(r.StartTime, r.FinishTime, r.DeltaTime));
        } else if (r.CalcMode == 3) {
            if (!Range_Too_Close(r.StartTheta, r.EndTheta, r.DeltaTheta))
                r.StepCount = CSng(Step_Count_Double(r.StartTheta, r.EndTheta, r.DeltaTheta));
        }

        ui.Fill_Dynamics_Screen();

        if (LinkageModel.Circuit == 1) {
            LinkageModel.CircuitSign = -1;
            LinkageModel.CircuitText = "Open";
        } else {
            LinkageModel.CircuitSign = 1;
            LinkageModel.CircuitText = "Crossed";
        }
        ui.Select_Circuit_Option();

        Set_Units(UnitSettings.UnitSystem, UnitSettings.UnitLabels,
                  static_cast<int16_t>(UnitSettings.UnitCount + 1));
        if (whole) {
            MsgBox("File " + FileInfo.LastFilePath + " successfully read.", vbInformation);
        } else {
            MsgBox("File " + FileInfo.LastFilePath + " was only partly read." + kCR +
                       "The values of its last complete record are in use.",
                   vbInformation);
        }
        StatusFlags.DataValid = kFalse;
        ui.Enable_Commands();
        result = whole ? ReadResult::kRead : ReadResult::kPartlyRead;
    });
    wait.reset();
    if (!ok || result == ReadResult::kNotRead) {
        before.Restore();
        if (screens_filled) {
            // The screens must not show a model that the records no longer hold: the input
            // screen would calculate it from its boxes the next time it opens.
            Trap("Readfile", [&] { ui.Undo_Fill(); });
            before.Restore();
        }
        result = ReadResult::kNotRead;
    }
    if (result != ReadResult::kNotRead) {
        // The input screen lives on its own from here: what happens there is not part of
        // the read and is never undone by it. The read is still loading while that screen
        // is up (the screens' own code may end that earlier, when it hides).
        Trap("Readfile", [&] { ui.Show_Input_Screen(); });
    }
    StatusFlags.FileLoading = kFalse;
    return result;
}

}  // namespace korvamo
