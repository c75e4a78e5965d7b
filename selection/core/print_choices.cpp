// Reading the print step and the decimal places.
#include "selection/core/print_choices.h"

#include "foundation/legacy_number.h"
#include "foundation/runtime_error.h"

namespace korvamo {

// Turns the text of a box into a 16-bit number, and both readers below build on it: "2.5" gives 2,
// "3.5" gives 4, and "40000" gives nothing.
std::optional<int16_t> Box_Whole_Number(const std::string& text) {
    try {
        return CInt(Val(text));
    } catch (const RuntimeError& e) {
        // Only an overflow counts as a bad entry; any other error goes on to the caller unchanged.
        if (e.Number() != kErrOverflow) throw;
        return std::nullopt;
    }
}

BoxReading Read_Print_Step(const std::string& text) {
    const std::optional<int16_t> step = Box_Whole_Number(text);
    // The test for 1 also refuses an empty box, which reads as 0.
    if (step && *step >= 1) return {step, ""};
    return {std::nullopt, "\"Print Every\" must be a whole number of steps from 1 to 32767 (\"" +
                              text + "\" is not) - Please check your data."};
}

BoxReading Read_Decimal_Places(const std::string& text) {
    const std::optional<int16_t> places = Box_Whole_Number(text);
    if (places) return {places, ""};
    return {std::nullopt, "\"Decimal Plcs\" must be a whole number such as 0 to 6 (\"" + text +
                              "\" is not) - Please check your data."};
}

}  // namespace korvamo
