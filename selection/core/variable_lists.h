// What the variable lists of the selection screens offer: the catalogue's variables that
// the results so far hold, in the order the sorted lists show them, and the rules that
// decide whether a row's texts can be accepted and whether the accepted rows leave a gap.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace korvamo {

// The catalogue entries of the variable lists: 1 to 19, 1 to 37 after the force solution,
// 1 to 42 after balancing, in entry order ("Current FFT" never).
std::vector<std::string> Variable_Entries();
// The vector variables of the polar list, in entry order.
std::vector<std::string> Polar_Variable_Entries();
// The component names "X", "Y", "Mag", "Ang".
std::vector<std::string> Component_Entries();

// The order of a sorted list: alphabetical ignoring case, blanks and digits before letters.
bool List_Order(const std::string& a, const std::string& b);
// The entries as a sorted list shows them.
std::vector<std::string> Sorted_As_List(std::vector<std::string> entries);

// The variable text of a row can be accepted: an entry of the row's list, or the Fourier
// spectrum that only the presets put into a row, once a spectrum exists.
bool Acceptable_Variable(const std::string& text, const std::vector<std::string>& list);

// The slots filled, from the result labels of slots 1 to 4: the highest filled slot and
// whether an empty slot lies below it.
struct FilledSlots {
    int16_t highest = 0;
    int16_t filled = 0;
    bool Gap() const { return highest != filled; }
};
FilledSlots Filled_Slots(const std::array<std::string, 4>& labels, int n = 4);

// The single-window screen's message for a gap between the accepted slots.
std::string Gap_Message();
// The message for a row whose texts are no entries of its lists.
std::string Not_Listed_Message(const std::string& variable, const std::string& component);
// The same for the polar selection's single variable box.
std::string Not_Listed_Polar_Message(const std::string& variable);

}  // namespace korvamo
