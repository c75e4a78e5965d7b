// The balancing screen's box rules.
#include "dynamics/core/balance_boxes.h"

#include "dynamics/core/number_box.h"
#include "engine/dynamics_records.h"
#include "foundation/rounding.h"

namespace korvamo {

const std::string kPositiveMessage = "This value must be positive.  Please redo.";
const std::string kFluctuationMessage =
    " Coefficient of fluctuation must be between zero and one - Try .05 ";

namespace {

const char* Box_Name(BalanceBox box) {
    switch (box) {
        case BalanceBox::Mass:
            return "Mass";
        case BalanceBox::Radius:
            return "Radius";
        case BalanceBox::MRProduct:
            return "MR Product";
        case BalanceBox::Fluct:
            return "Coefficient of Fluctuation";
    }
    // Reached only by a value outside the four enumerators.
    return "";
}

// Only describes the refusal; any stored value that has to change with it is changed by the
// caller.
BoxEdit Refused(std::string message, bool exclamation, std::string box_text) {
    BoxEdit edit;
    edit.outcome = BoxEdit::kRefused;
    edit.message = std::move(message);
    edit.exclamation = exclamation;
    edit.box_text = std::move(box_text);
    return edit;
}

// The empty box text leaves what the user typed in place to be corrected.
BoxEdit Not_A_Number(BalanceBox box) {
    return Refused(Number_Message(Box_Name(box)), true, "");
}

// Mass or radius: the value typed, the other of the pair from the product.
BoxEdit Leave_Pair_Box(BalanceBox box, int k, std::string_view text, std::string_view mr_text) {
    const std::optional<Single> value = Read_Balance_Box(text);
    if (!value) return Not_A_Number(box);
    // Tested before the division below, so the divisor is above 0. The 0.01 is only shown in the
    // box; BalanceData keeps its earlier values.
    if (*value <= 0) return Refused(kPositiveMessage, true, PlainNumber(0.01f));
    const std::optional<Single> mr = Read_Balance_Box(mr_text);
    if (!mr) return Not_A_Number(BalanceBox::MRProduct);
    // The product box is the fixed quantity: with 0.6 in it, a typed mass of 2 gives a radius of
    // 0.3, and a typed radius of 0.5 gives a mass of 1.2. A product of 0 gives 0 for the other
    // value.
    const auto other = static_cast<Single>(static_cast<double>(*mr) / *value);
    auto& B = BalanceData;
    BoxEdit edit;
    edit.outcome = BoxEdit::kAccepted;
    if (box == BalanceBox::Mass) {
        B.BalanceMass[k] = *value;
        B.BalanceRadius[k] = other;
        edit.other = BalanceBox::Radius;
    } else {
        B.BalanceRadius[k] = *value;
        B.BalanceMass[k] = other;
        edit.other = BalanceBox::Mass;
    }
    // This text is not rounded to three decimals, unlike the mass that Leave_MRProduct_Box shows.
    edit.other_text = PlainNumber(other);
    return edit;
}

// 1 is accepted and 0 is not; a NaN fails both comparisons.
bool Valid_Coefficient(Single c) {
    return c > 0 && c <= 1;
}

}  // namespace

std::optional<Single> Read_Balance_Box(std::string_view text) {
    return Read_Number_Box(text);
}

std::string Number_Message(const std::string& box) {
    return "The " + box + " box must hold a number, such as 0.25 or 1.5E-3.\r" +
           "Please enter a numeric value in this box.";
}

BoxEdit Leave_Mass_Box(int k, std::string_view text, std::string_view mr_text, bool edited) {
    // A default BoxEdit has the outcome kIgnored, so nothing is read, stored or reported.
    if (!edited) return {};
    return Leave_Pair_Box(BalanceBox::Mass, k, text, mr_text);
}

BoxEdit Leave_Radius_Box(int k, std::string_view text, std::string_view mr_text) {
    return Leave_Pair_Box(BalanceBox::Radius, k, text, mr_text);
}

// Writes nothing to BalanceData: the new mass leaves here only as text, and Store_Balance_Boxes
// stores the mass when it is given that text.
BoxEdit Leave_MRProduct_Box(int k, std::string_view text) {
    const std::optional<Single> mr = Read_Balance_Box(text);
    if (!mr) return Not_A_Number(BalanceBox::MRProduct);
    auto& B = BalanceData;
    // The product is the user's to choose (0 removes the counterweight); only a stored
    // radius of 0 leaves no mass to show for it.
    if (B.BalanceRadius[k] == 0) {
        const double stored = static_cast<double>(B.BalanceMass[k]) * B.BalanceRadius[k];
        return Refused(kPositiveMessage, true,
                       PlainNumberDouble(FNRound(static_cast<Single>(stored), 3)));
    }
    BoxEdit edit;
    edit.outcome = BoxEdit::kAccepted;
    edit.other = BalanceBox::Mass;
    // With a stored radius of 0.3, a product of 0.5 gives 1.6667, shown as 1.667.
    edit.other_text = PlainNumberDouble(
        FNRound(static_cast<Single>(static_cast<double>(*mr) / B.BalanceRadius[k]), 3));
    return edit;
}

BoxEdit Leave_Fluct_Box(std::string_view text, bool edited, Single& coefficient) {
    if (!edited) return {};
    const std::optional<Single> value = Read_Balance_Box(text);
    // Text that is no number leaves the coefficient as it was, while a number out of range resets
    // it below.
    if (!value) return Not_A_Number(BalanceBox::Fluct);
    if (!Valid_Coefficient(*value)) {
        coefficient = 0.05f;
        // Str keeps a leading blank for the sign of a positive number, which PlainNumber texts do
        // not carry.
        return Refused(kFluctuationMessage, false, Str(0.05f));
    }
    coefficient = *value;
    BoxEdit edit;
    edit.outcome = BoxEdit::kAccepted;
    // This box has no partner, so it names itself and other_text stays empty.
    edit.other = BalanceBox::Fluct;
    return edit;
}

std::optional<BoxRefusal> Store_Balance_Boxes(const BalanceTexts& texts, Single& coefficient) {
    struct Entry {
        const std::string* text;
        BalanceBox box;
        int link;
    };
    // The order matters twice: it decides which refusal is reported first, and the stores after
    // the loop pick the values by these positions.
    const Entry entries[] = {{&texts.mass2, BalanceBox::Mass, 2},
                             {&texts.radius2, BalanceBox::Radius, 2},
                             {&texts.mass4, BalanceBox::Mass, 4},
                             {&texts.radius4, BalanceBox::Radius, 4},
                             {&texts.fluct, BalanceBox::Fluct, 0}};
    // Values are gathered here and stored only after all five have passed, so a bad coefficient in
    // the last box leaves the masses and radii untouched.
    Single values[5] = {};
    for (size_t i = 0; i < 5; ++i) {
        const Entry& e = entries[i];
        const std::optional<Single> value = Read_Balance_Box(*e.text);
        if (!value) return BoxRefusal{e.box, e.link, Number_Message(Box_Name(e.box))};
        // Masses and radii are taken as they stand: a zero counterweight (none needed, or
        // one below the box's three decimals) balances as well as any other.
        if (e.box == BalanceBox::Fluct && !Valid_Coefficient(*value))
            return BoxRefusal{e.box, e.link, kFluctuationMessage};
        values[i] = *value;
    }
    auto& B = BalanceData;
    B.BalanceMass[2] = values[0];
    B.BalanceRadius[2] = values[1];
    B.BalanceMass[4] = values[2];
    B.BalanceRadius[4] = values[3];
    coefficient = values[4];
    return std::nullopt;
}

PairTexts Counterweight_Texts(int k) {
    const auto& B = BalanceData;
    const Single mass = B.BalanceMass[k], radius = B.BalanceRadius[k];
    // The product is formed from the stored values and not from the rounded texts. A mass of
    // 0.0004 at radius 3 shows as 0, yet its product of 0.0012 shows as 0.001.
    const auto mr = static_cast<Single>(static_cast<double>(mass) * radius);
    return {PlainNumberDouble(FNRound(mass, 3)), PlainNumberDouble(FNRound(radius, 3)),
            PlainNumberDouble(FNRound(mr, 3))};
}

}  // namespace korvamo
