// The two preset tables. The texts are matched exactly against what the lists show, so
// every blank counts (the doubled blanks around the dashes, the trailing blanks).
#include "selection/core/presets.h"

#include <array>

#include "engine/catalogue.h"
#include "foundation/records.h"

namespace korvamo {

namespace {

// Holds the fixed texts of the two- and four-function presets with the variable and component rows
// behind them, and works out which can be offered. The Init functions copy the texts into
// VariableCatalogue; Preset_Number looks a text up there and gives its entry number, counted from
// 1, and Preset_Rows turns such a number into rows straight from the tables. Offered_Presets lists
// the numbers that the status flags allow. A preset's number is its position in its table, so
// table order, block counts and search limits have to change together.
struct Preset2 {
    const char* text;
    std::array<PresetRow, 2> rows;
};
// The text is a bare pointer, which stays valid because the tables fill it with string literals
// only.
struct Preset4 {
    const char* text;
    std::array<PresetRow, 4> rows;
};

// A variable with its X and Y components, or with all four, as most presets are.
std::array<PresetRow, 2> XY(const char* name) {
    // The outer braces open the std::array, the next pair its inner array, and the innermost ones
    // each build one pair of variable and component, copying the texts into strings.
    return {{{name, "X"}, {name, "Y"}}};
}
// The order X, Y, Mag, Ang is the order of the rows that Preset_Rows returns.
std::array<PresetRow, 4> All4(const char* name) {
    return {{{name, "X"}, {name, "Y"}, {name, "Mag"}, {name, "Ang"}}};
}

// Entries 1 to 11 belong to the kinematics block, 12 to 26 to dynamics, 27 to 32 to balancing and
// 33 to 34 to the Fourier block, as kBlocks2 counts them. A new entry must go inside its own
// block, with that count, the later ones and the limit in Preset_Number raised to match.
const std::vector<Preset2>& Table2() {
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid and the order in which source files initialise their globals does not matter.
    static const std::vector<Preset2> table = {
        {"Theta3 and Theta4 Magnitudes", {{{"Theta3", "Mag"}, {"Theta4", "Mag"}}}},
        {"Omega3 and Omega4 Magnitudes", {{{"Omega3", "Mag"}, {"Omega4", "Mag"}}}},
        {"Alpha3 and Alpha4 Magnitudes", {{{"Alpha3", "Mag"}, {"Alpha4", "Mag"}}}},
        {"Velocity of Instant Center 2-3  -  X, Y components", XY("Veloc I 2,3")},
        {"Velocity of Instant Center 3-4  -  X, Y components", XY("Veloc I 3,4")},
        {"Velocity of Coupler Point  -  X, Y components", XY("Veloc CP")},
        {"Acceleration of Instant Ctr 2-3  -  X, Y components", XY("Accel I 2,3")},
        {"Acceleration of Instant Ctr 3-4  -  X, Y components", XY("Accel I 3,4")},
        {"Acceleration of Coupler Point  -  X, Y components", XY("Accel CP")},
        {"Coupler Point Coordinates  -  X, Y components", XY("Coupler Pt")},
        {"Ratios w4 / w2 and T4 / T2", {{{"w4 / w2", "Mag"}, {"T4 / T2", "Mag"}}}},
        {"Velocity of CG of Link 2  -  X, Y components", XY("Veloc CG 2")},
        {"Velocity of CG of Link 3  -  X, Y components", XY("Veloc CG 3")},
        {"Velocity of CG of Link 4  -  X, Y components", XY("Veloc CG 4")},
        {"Acceleration of CG of Link 2  -  X, Y components", XY("Accel CG 2")},
        {"Acceleration of CG of Link 3  -  X, Y components", XY("Accel CG 3")},
        {"Acceleration of CG of Link 4  -  X, Y components", XY("Accel CG 4")},
        {"Force of Link 1 on 2  -  X, Y components", XY("Force 12")},
        {"Force of Link 3 on 2  -  X, Y components", XY("Force 32")},
        {"Force of Link 4 on 3  -  X, Y components", XY("Force 43")},
        {"Force of Link 1 on 4  -  X, Y components", XY("Force 14")},
        {"Shaking Force before Balancing  -  X, Y components", XY("F Shaking")},
        {"Torques 12 and 21 Magnitudes Compared", {{{"Torque 12", "Mag"}, {"Torque 21", "Mag"}}}},
        {"D'Alembert Inertia Force on Link 2  -  X, Y components", XY("F Inertia L2")},
        {"D'Alembert Inertia Force on Link 3  -  X, Y components", XY("F Inertia L3")},
        {"D'Alembert Inertia Force on Link 4  -  X, Y components", XY("F Inertia L4")},
        {"Shaking Force after Balancing  -  X, Y components", XY("F Shk Balcd")},
        {"Shaking Force - Compare Unbalanced to Balanced ",
         {{{"F Shaking", "Mag"}, {"F Shk Balcd", "Mag"}}}},
        {"Shaking Torque - Compare Unbalanced to Balanced ",
         {{{"Torque 21", "Mag"}, {"TShk Balcd", "Mag"}}}},
        {"Force on 12 with Links Balanced -  X, Y components", XY("F12 Balcd")},
        {"Force on 14 with Links Balanced  -  X, Y components ", XY("F14 Balcd")},
        {"Torque 12 and Flywheel-Smoothed Torque 12 Compared",
         {{{"Torque 12", "Mag"}, {"Flywl Torque", "Mag"}}}},
        {"Current FFT - Real, Imag", XY("Current FFT")},
        {"Current FFT - Mag, Phase", {{{"Current FFT", "Mag"}, {"Current FFT", "Ang"}}}},
    };
    return table;
}

// The blocks here are entries 1 to 10, 11 to 25, 26 to 30 and 31. Numbers do not carry over
// between the tables: the force of link 1 on 2 is entry 18 of the two-function table but entry 17
// here.
const std::vector<Preset4>& Table4() {
    static const std::vector<Preset4> table = {
        {"Theta magnitudes for all links",
         {{{"Theta2", "Mag"}, {"Theta3", "Mag"}, {"Theta4", "Mag"}, {"Trans Ang", "Mag"}}}},
        {"Omega magnitudes for all links",
         {{{"Omega2", "Mag"}, {"Omega3", "Mag"}, {"Omega4", "Mag"}, {"w4 / w2", "Mag"}}}},
        {"Alpha magnitudes for all links",
         {{{"Alpha2", "Mag"}, {"Alpha3", "Mag"}, {"Alpha4", "Mag"}, {"w4 / w2", "Mag"}}}},
        {"Velocity of Instant Center 2-3  -  X, Y, Mag, Ang Coordinates", All4("Veloc I 2,3")},
        {"Velocity of Instant Center 3-4  -  X, Y, Mag, Ang Coordinates", All4("Veloc I 3,4")},
        {"Velocity of Coupler Point  -  X, Y, Mag, Ang Coordinates", All4("Veloc CP")},
        {"Acceleration of Instant Ctr 2-3  -  X, Y, Mag, Ang Coordinates", All4("Accel I 2,3")},
        {"Acceleration of Instant Ctr 3-4  -  X, Y, Mag, Ang Coordinates", All4("Accel I 3,4")},
        {"Acceleration of Coupler Point  -  X, Y, Mag, Ang Coordinates", All4("Accel CP")},
        {"Coupler Point Coordinates  -  X, Y, Mag, Ang Coordinates", All4("Coupler Pt")},
        {"Velocity of CG of Link 2  -  X, Y, Mag, Ang Coordinates", All4("Veloc CG 2")},
        {"Velocity of CG of Link 3  -  X, Y, Mag, Ang Coordinates", All4("Veloc CG 3")},
        {"Velocity of CG of Link 4  -  X, Y, Mag, Ang Coordinates", All4("Veloc CG 4")},
        {"Acceleration of CG of Link 2  -  X, Y, Mag, Ang Coordinates", All4("Accel CG 2")},
        {"Acceleration of CG of Link 3  -  X, Y, Mag, Ang Coordinates", All4("Accel CG 3")},
        {"Acceleration of CG of Link 4  -  X, Y, Mag, Ang Coordinates", All4("Accel CG 4")},
        {"Force of Link 1 on 2  -  X, Y, Mag, Ang Coordinates", All4("Force 12")},
        {"Force of Link 3 on 2  -  X, Y, Mag, Ang Coordinates", All4("Force 32")},
        {"Force of Link 4 on 3  -  X, Y, Mag, Ang Coordinates", All4("Force 43")},
        {"Force of Link 1 on 4  -  X, Y, Mag, Ang Coordinates", All4("Force 14")},
        {"Shaking Force - Unbalanced   -  X, Y, Mag, Ang Coordinates", All4("F Shaking")},
        {"Torques Magnitudes for all links",
         {{{"Torque 12", "Mag"},
           {"Torque 21", "Mag"},
           {"Torque L3", "Mag"},
           {"Torque L4", "Mag"}}}},
        {"Inertia Force on Link 2  -  X, Y, Mag, Ang Coordinates", All4("F Inertia L2")},
        {"Inertia Force on Link 3  -  X, Y, Mag, Ang Coordinates", All4("F Inertia L3")},
        {"Inertia Force on Link 4  -  X, Y, Mag, Ang Coordinates", All4("F Inertia L4")},
        {"Shaking Force - Balanced   -  X, Y, Mag, Ang Coordinates", All4("F Shk Balcd")},
        {"Balanced and Unbalanced Shaking Force and Torque",
         {{{"F Shaking", "Mag"},
           {"F Shk Balcd", "Mag"},
           {"Torque 21", "Mag"},
           {"TShk Balcd", "Mag"}}}},
        {"Compare Force12 with Unbalanced and Balanced Links",
         {{{"Force 12", "X"}, {"Force 12", "Y"}, {"F12 Balcd", "X"}, {"F12 Balcd", "Y"}}}},
        {"Compare Force14 with Unbalanced and Balanced Links",
         {{{"Force 14", "X"}, {"Force 14", "Y"}, {"F14 Balcd", "X"}, {"F14 Balcd", "Y"}}}},
        {"Compare Shake Force with Unbalanced and Balanced Links",
         {{{"F Shaking", "X"}, {"F Shaking", "Y"}, {"F Shk Balcd", "X"}, {"F Shk Balcd", "Y"}}}},
        {"Current FFT - Real, Imag, Mag, Phase", All4("Current FFT")},
    };
    return table;
}

// How many entries of a table each state of the results offers: kinematics, dynamics,
// balancing, everything; the Fourier block is the last entries.
struct Blocks {
    // The counts are cumulative: each is the number of the last entry in its block, not the size
    // of the block, and the last one equals the size of the table.
    int kinematics, dynamics, balancing, all;
};
constexpr Blocks kBlocks2{11, 26, 32, 34};
constexpr Blocks kBlocks4{10, 25, 30, 31};

}  // namespace

// Has to run before Preset_Number can find a two-function text, since that search reads the
// catalogue.
void Init_Presets2() {
    const auto& table = Table2();
    // The catalogue counts from 1 and the vector from 0, so table[0] goes to Presets2[1] and
    // table[33] to Presets2[34]; slot 0 is not written.
    for (size_t i = 0; i < table.size(); ++i) VariableCatalogue.Presets2[i + 1] = table[i].text;
}

void Init_Presets4() {
    const auto& table = Table4();
    // The same shift by one: table[30] goes to Presets4[31], so the array needs at least 32 slots.
    for (size_t i = 0; i < table.size(); ++i) VariableCatalogue.Presets4[i + 1] = table[i].text;
}

// Compares with the catalogue's copy of the texts, not with the tables. A text that lost a
// trailing or doubled blank on its way through a list is not found and gives 0.
int Preset_Number(int n, const std::string& text) {
    if (n == 2) {
        // The limit repeats the size of Table2; an entry added to the table without raising it
        // would never be found.
        for (int i = 1; i <= 34; ++i)
            if (VariableCatalogue.Presets2[static_cast<size_t>(i)] == text) return i;
    } else if (n == 4) {
        // The limit repeats the size of Table4 in the same way.
        for (int i = 1; i <= 31; ++i)
            if (VariableCatalogue.Presets4[static_cast<size_t>(i)] == text) return i;
    }
    return 0;
}

// Reads the tables directly, so it does not depend on the Init functions. The 0 that Preset_Number
// gives for an unknown text fails the range tests and yields no rows, so the two can be chained
// without a check in between.
std::vector<PresetRow> Preset_Rows(int n, int number) {
    if (n == 2 && number >= 1 && number <= static_cast<int>(Table2().size())) {
        const Preset2& p = Table2()[static_cast<size_t>(number - 1)];
        // The rows are copied, so a caller may change them without touching the shared table.
        return {p.rows[0], p.rows[1]};
    }
    if (n == 4 && number >= 1 && number <= static_cast<int>(Table4().size())) {
        const Preset4& p = Table4()[static_cast<size_t>(number - 1)];
        return {p.rows[0], p.rows[1], p.rows[2], p.rows[3]};
    }
    return {};
}

// Starts from one unbroken run of entries from 1, then adds the Fourier block separately when the
// run stops short of it.
std::vector<int> Offered_Presets(int n) {
    if (n != 2 && n != 4) return {};
    const Blocks& b = n == 2 ? kBlocks2 : kBlocks4;
    const bool dynamics = IsTrue(StatusFlags.DynamicsDone);
    const bool balance = IsTrue(StatusFlags.BalanceDone);
    const bool fft = IsTrue(StatusFlags.FFTDone);
    // Kinematic presets are offered whatever the flags say; the tests below run from the smaller
    // block to the larger, so the last one that holds decides.
    int count = b.kinematics;
    if (dynamics) count = b.dynamics;
    // Balancing alone is enough to offer the dynamics entries too, because its count includes
    // them.
    if (balance) count = b.balancing;
    if (fft && dynamics && balance) count = b.all;
    std::vector<int> offered;
    for (int i = 1; i <= count; ++i) offered.push_back(i);
    // Without both other results the run ends before the Fourier block, which is then appended
    // after a jump. With dynamics and Fourier done, n = 2 gives 1 to 26, then 33 and 34; with
    // Fourier alone, n = 4 gives 1 to 10, then 31.
    if (fft && !(balance && dynamics))
        for (int i = b.balancing + 1; i <= b.all; ++i) offered.push_back(i);
    // Because of that jump, a position in this result is not always the entry number minus one;
    // take the number from the element itself.
    return offered;
}

}  // namespace korvamo
