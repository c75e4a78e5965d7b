// The boxes of the balancing screen as plain data: the reading of a box's text, the rules
// each box applies when it is left (mass, radius, mass-radius product, coefficient of
// fluctuation) and the reading of every box that Calculate takes. The screen moves texts
// between its controls and these procedures and decides nothing itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/legacy_number.h"

namespace korvamo {

// The whole text is one number within the single range (Read_Number_Box).
std::optional<Single> Read_Balance_Box(std::string_view text);

// The refusal of a box that holds no number, naming the box ("Mass", "Radius", "MR
// Product", "Coefficient of Fluctuation").
std::string Number_Message(const std::string& box);
extern const std::string kPositiveMessage;
extern const std::string kFluctuationMessage;

enum class BalanceBox { Mass, Radius, MRProduct, Fluct };

// What leaving a box leads to: nothing (the box's number is not in force), a refusal with
// its message, the box's replacement text and the focus back in it, or an accepted edit
// that puts a text in the other box of the pair and runs Calculate.
struct BoxEdit {
    enum Outcome { kIgnored, kRefused, kAccepted } outcome = kIgnored;
    std::string message;       // the refusal's message
    bool exclamation = false;  // the refusal's message box carries the exclamation icon
    std::string box_text;      // refused: the box's new text (empty: the text stays)
    BalanceBox other = BalanceBox::Mass;
    std::string other_text;  // accepted: the text of the other box of the pair
};

// The mass or radius box of link k (2 or 4) left with text, the link's MR-product box
// holding mr_text: a number above 0 becomes BalanceMass(k) or BalanceRadius(k) and the
// other of the two is set to keep the product; 0 or less is refused with the positive-value
// warning and the box shows 0.01. A mass box is read only while edited is set.
BoxEdit Leave_Mass_Box(int k, std::string_view text, std::string_view mr_text, bool edited);
BoxEdit Leave_Radius_Box(int k, std::string_view text, std::string_view mr_text);

// The MR-product box of link k left: the mass box shows product / BalanceRadius(k), so the
// radius is kept. Any product is taken (0 removes the counterweight); only a stored radius
// of 0 is refused, with the positive-value warning and the stored product shown again.
BoxEdit Leave_MRProduct_Box(int k, std::string_view text);

// The fluctuation box left while edited is set: a coefficient above 0 and at most 1 is
// stored in coefficient; any other number resets coefficient to 0.05 and the box to " .05".
BoxEdit Leave_Fluct_Box(std::string_view text, bool edited, Single& coefficient);

// What Calculate reads: the mass and radius of links 2 and 4 and the coefficient. Each box
// must hold a number, the coefficient above 0 and at most 1 (masses and radii are taken as
// numbers: 0 is a counterweight of none); otherwise nothing is stored and the first box
// refused is named with its message.
struct BalanceTexts {
    std::string mass2, radius2, mass4, radius4, fluct;
};
struct BoxRefusal {
    BalanceBox box;
    int link;  // 2 or 4 (0 for the fluctuation box)
    std::string message;
};
std::optional<BoxRefusal> Store_Balance_Boxes(const BalanceTexts& texts, Single& coefficient);

// The texts of a link's three boxes after the counterweights are reset: mass, radius and
// product rounded to 3 decimals as plain number text.
struct PairTexts {
    std::string mass, radius, mr;
};
PairTexts Counterweight_Texts(int k);

}  // namespace korvamo
