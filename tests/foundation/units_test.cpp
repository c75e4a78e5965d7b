// Unit labels of the five systems and of an unknown code.
#include "foundation/units.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "foundation/runtime_error.h"

namespace korvamo {
namespace {

using Labels = std::array<std::string, 21>;

Labels LabelsOf(int16_t system) {
    Labels l;
    // Every entry gets a marker first, so a label that Set_Units fails to write cannot pass as
    // blank.
    l.fill("stale");
    // The count 19 covers entries 1 to 19: the eighteen labels and the blank one after them.
    Set_Units(system, l, 19);
    return l;
}

// One row for each unit system, holding only the labels that depend on it. Labels shared by all
// systems are written out in the test, and repeated labels are listed once.
struct UnitCase {
    const char* name;
    int16_t system;
    const char* velocity;  // entry 4
    const char* length;    // entry 6
    const char* torque;    // entry 9, also 12 and 18
    const char* force;     // entry 10, also 11 and 13
    const char* mass;      // entry 14
    const char* inertia;   // entry 15
    const char* jerk;      // entry 17
};

class UnitSystems : public ::testing::TestWithParam<UnitCase> {};

TEST_P(UnitSystems, LabelEveryEntry) {
    const UnitCase& c = GetParam();
    const Labels l = LabelsOf(c.system);
    EXPECT_EQ(l[1], "degrees");
    EXPECT_EQ(l[2], "rad/sec");
    EXPECT_EQ(l[3], "rad/sec^2");
    EXPECT_EQ(l[4], c.velocity);
    // The acceleration label needs no field of its own, since it follows from the length: "in"
    // gives "in/sec^2", and an unknown system's empty name leaves "/sec^2".
    EXPECT_EQ(l[5], std::string(c.length) + "/sec^2");
    EXPECT_EQ(l[6], c.length);
    EXPECT_EQ(l[7], "ratio");
    EXPECT_EQ(l[8], "ratio");
    EXPECT_EQ(l[9], c.torque);
    EXPECT_EQ(l[10], c.force);
    EXPECT_EQ(l[11], c.force);
    EXPECT_EQ(l[12], c.torque);
    EXPECT_EQ(l[13], c.force);
    EXPECT_EQ(l[14], c.mass);
    EXPECT_EQ(l[15], c.inertia);
    EXPECT_EQ(l[16], "rad/sec^3");
    EXPECT_EQ(l[17], c.jerk);
    EXPECT_EQ(l[18], c.torque);
    // The blank is really written; an untouched entry would still read "stale".
    EXPECT_EQ(l[19], "");
    EXPECT_EQ(l[0], "stale");  // not part of the table
    EXPECT_EQ(l[20], "stale");
}

// The two unknown codes lie just below and just above the valid 1 to 5. They raise no error: the
// unit names are empty and only the joining text remains, "/sec" for velocity and "-" for torque.
INSTANTIATE_TEST_SUITE_P(
    Systems, UnitSystems,
    ::testing::Values(
        UnitCase{"Ips", 1, "in/sec", "in", "lb-in", "lb", "bl", "in-lb-s^2", "in/sec^3"},
        UnitCase{"Fps", 2, "ft/sec", "ft", "lb-ft", "lb", "sl", "ft-lb-^2", "ft/sec^3"},
        UnitCase{"SI", 3, "m/sec", "m", "N-m", "N", "kg", "kg-m^2", "m/sec^3"},
        UnitCase{"Cgs", 4, "cm/sec", "cm", "dyne-cm", "dyne", "g", "g-cm^2", "cm/sec^3"},
        UnitCase{"KgMmS", 5, "mm/sec", "mm", "kN-mm", "kN", "kg", "kg-mm^2", "mm/sec^3"},
        UnitCase{"UnknownZero", 0, "/sec", "", "-", "", "", "", "/sec^3"},
        UnitCase{"UnknownSix", 6, "/sec", "", "-", "", "", "", "/sec^3"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SetUnits, SwitchingBackRelabelsEveryEntry) {
    Labels l;
    l.fill("stale");
    Set_Units(3, l, 19);
    Set_Units(1, l, 19);
    // The whole arrays are compared, including the markers in entries 0 and 20, so nothing of
    // system 3 may be left over.
    EXPECT_EQ(l, LabelsOf(1));
}

TEST(SetUnits, CopiesOnlyTheGivenCount) {
    Labels l;
    l.fill("x");
    // A count of 5 writes entries 1 to 5 and leaves entry 6 alone.
    Set_Units(1, l, 5);
    EXPECT_EQ(l[5], "in/sec^2");
    EXPECT_EQ(l[6], "x");
    // The array ends at index 20, so a count of 21 is refused, as is a negative one. The error
    // goes to the caller as an exception, not into a box.
    EXPECT_THROW(Set_Units(1, l, 21), RuntimeError);
    EXPECT_THROW(Set_Units(1, l, -1), RuntimeError);
    // Copying with the count 21 would have put "in" here. The marker shows that the count is
    // refused before the copy gets this far.
    EXPECT_EQ(l[6], "x");
}

}  // namespace
}  // namespace korvamo
