// Unit words of the five unit systems.
#include "foundation/units.h"

#include "foundation/runtime_error.h"

namespace korvamo {

namespace {

// Turns a unit-system code into the words printed beside values. Set_Units takes the four base
// words from WordsOf, joins force and length into the torque word, builds a complete table and
// then copies the requested leading entries into the caller's labels.
struct UnitWords {
    const char* length;
    const char* force;
    const char* mass;
    const char* inertia;
};

UnitWords WordsOf(int16_t system) {
    switch (system) {
        case 1:
            return {"in", "lb", "bl", "in-lb-s^2"};
        case 2:
            return {"ft", "lb", "sl", "ft-lb-^2"};
        case 3:
            return {"m", "N", "kg", "kg-m^2"};
        case 4:
            return {"cm", "dyne", "g", "g-cm^2"};
        case 5:
            return {"mm", "kN", "kg", "kg-mm^2"};
        default:
            return {"", "", "", ""};
    }
}

}  // namespace

void Set_Units(int16_t system, std::array<std::string, 21>& labels, int16_t count) {
    if (count < 0 || count > 20) Raise(kErrSubscript);
    const UnitWords w = WordsOf(system);
    const std::string L = w.length, F = w.force;
    const std::string torque = F + "-" + L;

    // Entry n sits at work[n], so index 0 is only a filler. For system 3, entry 4 becomes "m/sec"
    // and torque "N-m".
    std::array<std::string, 21> work{};
    work[1] = "degrees";
    work[2] = "rad/sec";
    work[3] = "rad/sec^2";
    work[4] = L + "/sec";
    work[5] = L + "/sec^2";
    work[6] = L;
    work[7] = "ratio";
    work[8] = "ratio";
    work[9] = torque;
    work[10] = F;
    work[11] = F;
    work[12] = torque;
    work[13] = F;
    work[14] = w.mass;
    work[15] = w.inertia;
    work[16] = "rad/sec^3";
    work[17] = L + "/sec^3";
    work[18] = work[9];
    work[19] = "";

    // Starts at 1: labels[0] and the entries above count keep their old texts.
    for (int i = 1; i <= count; ++i) labels[i] = work[i];
}

}  // namespace korvamo
