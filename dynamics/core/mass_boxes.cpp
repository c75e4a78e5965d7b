// The dynamics screen's boxes: the field behind each box, the reading of a box's text and
// the texts the boxes are filled with.
#include "dynamics/core/mass_boxes.h"

#include "dynamics/core/number_box.h"
#include "engine/dynamics_records.h"
#include "foundation/records.h"
#include "foundation/rounding.h"
#include "foundation/runtime_error.h"

namespace korvamo {

const std::string kMassBoxMessage =
    "Each box must hold a number, such as 0.25 or -1.5E-3.\r"
    "Please enter a numeric value in this box.";

namespace {

// Maps a box to its field inside the given m, so the same switch serves both directions:
// Store_Mass_Boxes passes a working copy to write into, Mass_Box_Texts passes MassProperties
// itself to read from. The reference is valid only as long as m is.
Single& Field(const MassBox& box, TMassProperties& m) {
    const int k = box.link;
    switch (box.kind) {
        case MassBoxKind::Mass:
            return m.LinkMass[k];
        case MassBoxKind::Inertia:
            return m.LinkInertia[k];
        case MassBoxKind::DistCG:
            return m.CGLocation[0][k];
        case MassBoxKind::AngCG:
            return m.CGLocation[1][k];
        case MassBoxKind::MagForce:
            return m.ForceMag[k];
        case MassBoxKind::AngForce:
            return m.ForceAng[k];
        case MassBoxKind::DistP:
            // The force-point values are separate fields per link, not arrays, so any link other
            // than 3 selects the link 4 field.
            return k == 3 ? m.ForcePointDist3 : m.ForcePointDist4;
        case MassBoxKind::AngP:
            return k == 3 ? m.ForcePointAng3 : m.ForcePointAng4;
        case MassBoxKind::Torque:
            return m.ExtTorque[k];
        case MassBoxKind::Frict:
            return m.Friction3;
    }
    // Reached only when kind holds none of the listed enumerators.
    Raise(kErrSubscript);
}

}  // namespace

// Built once, on the first call. The order is a contract: texts are matched to boxes purely by
// position. The 3 x 4 + 2 x 5 + 1 = 23 entries put Mass(2) at 0, MagForce(3) at 12, MagForce(4) at
// 17 and Frict(3) at 22.
const std::vector<MassBox>& Mass_Boxes() {
    static const std::vector<MassBox> boxes = [] {
        std::vector<MassBox> b;
        for (int k = 2; k <= 4; ++k)
            for (MassBoxKind kind :
                 {MassBoxKind::Mass, MassBoxKind::Inertia, MassBoxKind::DistCG, MassBoxKind::AngCG})
                b.push_back({kind, k});
        for (int k = 3; k <= 4; ++k)
            for (MassBoxKind kind : {MassBoxKind::MagForce, MassBoxKind::AngForce,
                                     MassBoxKind::DistP, MassBoxKind::AngP, MassBoxKind::Torque})
                b.push_back({kind, k});
        b.push_back({MassBoxKind::Frict, 3});
        return b;
    }();
    return boxes;
}

std::string Mass_Box_Name(const MassBox& box) {
    // Indexed by the numeric value of MassBoxKind, so the names must stay in the enumerators'
    // order.
    static const char* const names[] = {"txt_Mass",     "txt_Inertia",  "txt_DistCG", "txt_AngCG",
                                        "txt_MagForce", "txt_AngForce", "txt_DistP",  "txt_AngP",
                                        "txt_Torque",   "txt_Frict"};
    return std::string(names[static_cast<int>(box.kind)]) + "(" + std::to_string(box.link) + ")";
}

std::optional<Single> Read_Mass_Box(std::string_view text) {
    return Read_Number_Box(text);
}

std::optional<size_t> Store_Mass_Boxes(const std::vector<std::string>& texts) {
    const auto& boxes = Mass_Boxes();
    if (texts.size() != boxes.size()) Raise(kErrSubscript);
    // Work on a copy, so a refusal halfway leaves MassProperties untouched. Fields without a box,
    // such as Force3x, keep their current values.
    TMassProperties read = MassProperties;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const std::optional<Single> value = Read_Mass_Box(texts[i]);
        if (!value) return i;
        Single& field = Field(boxes[i], read);
        if (boxes[i].kind == MassBoxKind::AngCG) {
            // Degrees into radians in double precision, stored as a single.
            const double radians = static_cast<double>(*value) * kDegToRad;
            field = CSng(radians);
        } else {
            field = *value;
        }
    }
    // Reached only once every text has been accepted; this single assignment makes all the new
    // values visible together.
    MassProperties = read;
    return std::nullopt;
}

std::vector<std::string> Mass_Box_Texts() {
    std::vector<std::string> texts;
    for (const MassBox& box : Mass_Boxes()) {
        const Single value = Field(box, MassProperties);
        if (box.kind == MassBoxKind::AngCG)
            texts.push_back(FNRoundStrPlain(static_cast<double>(value) * kRadToDeg, 2));
        else
            texts.push_back(PlainNumber(value));
    }
    return texts;
}

}  // namespace korvamo
