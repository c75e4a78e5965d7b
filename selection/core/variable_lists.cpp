// The variable lists, their order, and the acceptance and gap rules of the rows.
#include "selection/core/variable_lists.h"

#include <algorithm>
#include <cctype>

#include "engine/catalogue.h"
#include "foundation/records.h"

namespace korvamo {

namespace {

// Offers catalogue variables according to the status flags, sorts them as a list shows them, and
// checks what the rows hold. This name is matched apart from the lists, because the entry ranges
// below do not include it.
constexpr const char* kFourierVariable = "Current FFT";

// Appends the catalogue entries from first to last, both included, keeping what the list already
// holds.
void Add(std::vector<std::string>& list, int first, int last) {
    for (int i = first; i <= last; ++i)
        list.push_back(VariableCatalogue.VarNames[static_cast<size_t>(i)]);
}

}  // namespace

std::vector<std::string> Variable_Entries() {
    int last = 19;
    if (IsTrue(StatusFlags.DynamicsDone)) last = 37;
    // Tested last, so balancing gives 42 entries even when the dynamics flag is off.
    if (IsTrue(StatusFlags.BalanceDone)) last = 42;
    std::vector<std::string> list;
    Add(list, 1, last);
    return list;
}

std::vector<std::string> Polar_Variable_Entries() {
    std::vector<std::string> list;
    // Only some ranges are taken: entries 31 to 34, 39 and 42 are left out even when every flag is
    // set, which gives 7 + 14 + 3 = 24 names.
    Add(list, 11, 17);
    if (IsTrue(StatusFlags.DynamicsDone)) {
        Add(list, 20, 30);
        Add(list, 35, 37);
    }
    if (IsTrue(StatusFlags.BalanceDone)) {
        Add(list, 38, 38);
        Add(list, 40, 41);
    }
    return list;
}

std::vector<std::string> Component_Entries() {
    const auto& c = VariableCatalogue.CompNames;
    // Entry 0 is skipped, since the components are counted from 1.
    return {c[1], c[2], c[3], c[4]};
}

bool List_Order(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The cast is needed because tolower is undefined for negative char values.
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::vector<std::string> Sorted_As_List(std::vector<std::string> entries) {
    // Stable, so names that differ only in case keep their incoming order.
    std::stable_sort(entries.begin(), entries.end(), List_Order);
    return entries;
}

bool Acceptable_Variable(const std::string& text, const std::vector<std::string>& list) {
    if (std::find(list.begin(), list.end(), text) != list.end()) return true;
    return text == kFourierVariable && IsTrue(StatusFlags.FFTDone);
}

FilledSlots Filled_Slots(const std::array<std::string, 4>& labels, int n) {
    FilledSlots result;
    // Stops at the four labels even if n is larger.
    for (int i = 0; i < n && i < 4; ++i) {
        if (!labels[static_cast<size_t>(i)].empty()) {
            // With slots 1 and 3 filled, highest is 3 and filled is 2, so Gap() is true; with 1
            // and 2 filled both are 2.
            result.highest = static_cast<int16_t>(i + 1);
            ++result.filled;
        }
    }
    return result;
}

std::string Gap_Message() {
    const std::string cr(1, '\r');
    // The lone CRs are legacy line breaks, which the message box turns into its own.
    return "Something is wrong. " + cr + cr + "You are missing a plot selection." + cr + cr +
           "Please leave no gaps between selections. " + cr +
           "Two functions should use Plots 1 and 2. " + cr +
           "Three functions should use Plots 1, 2, and 3.";
}

std::string Not_Listed_Message(const std::string& variable, const std::string& component) {
    const std::string cr(1, '\r');
    return "\"" + variable + "\" with \"" + component + "\" is not a function from the lists." +
           cr + cr + "Please pick a variable and a component from the lists.";
}

std::string Not_Listed_Polar_Message(const std::string& variable) {
    const std::string cr(1, '\r');
    return "\"" + variable + "\" is not a variable of the list." + cr + cr +
           "Please pick a variable from the list.";
}

}  // namespace korvamo
