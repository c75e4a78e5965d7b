// The graph control's state: addressing of sets and points, what a declared set holds
// before it is filled, the spacings as drawn and the font groups.
#include "foundation/graph.h"

#include <gtest/gtest.h>

#include "foundation/runtime_error.h"

namespace korvamo {
namespace {

// Gives the number of the RuntimeError that the call raises, or 0 when it raises none. Exceptions
// of other types pass through and fail the test.
int Error_Of(const std::function<void()>& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

// Sets and points count from 1, while the returned vectors count from 0, so set 2, point 3 lands
// in Data(2)[2]. Labels form one list by point for the whole graph; legends go by set.
TEST(Graph, GraphDataAndLabelsGoToTheAddressedSetAndPoint) {
    Graph g;
    g.NumSets(2);
    g.NumPoints(3);
    g.ThisSet(2);
    g.ThisPoint(3);
    g.GraphData(7.5F);
    g.LabelText("36.");
    g.LegendText("Y");
    g.ThisSet(1);
    g.ThisPoint(1);
    g.GraphData(-1.0F);
    EXPECT_EQ(g.Data(2), (std::vector<Single>{0, 0, 7.5F}));
    EXPECT_EQ(g.Data(1), (std::vector<Single>{-1.0F, 0, 0}));
    EXPECT_EQ(g.Labels(), (std::vector<std::string>{"", "", "36."}));
    EXPECT_EQ(g.Legend(2), "Y");
    EXPECT_TRUE(g.Filled(1));
    EXPECT_TRUE(g.Filled(2));
}

TEST(Graph, ADeclaredSetThatNoDataReachedIsNotFilled) {
    Graph g;
    g.NumSets(2);
    g.NumPoints(5);
    g.ThisSet(1);
    for (int16_t p = 1; p <= 5; ++p) {
        g.ThisPoint(p);
        g.GraphData(p);
    }
    EXPECT_TRUE(g.Filled(1));
    // Set 2 has five zeros like any declared set, so its values cannot show that it is empty;
    // Filled keeps track of whether data was ever stored.
    EXPECT_FALSE(g.Filled(2));
    // Growing the point count keeps what was set.
    g.NumPoints(6);
    EXPECT_EQ(g.Data(1)[4], 5.0F);
    EXPECT_EQ(g.Data(1)[5], 0.0F);
}

TEST(Graph, AddressingOutsideTheCountsIsError380) {
    Graph g;
    g.NumSets(2);
    g.NumPoints(10);
    EXPECT_EQ(Error_Of([&] { g.ThisSet(3); }), kErrInvalidPropertyValue);
    EXPECT_EQ(Error_Of([&] { g.ThisSet(0); }), kErrInvalidPropertyValue);
    EXPECT_EQ(Error_Of([&] { g.ThisPoint(11); }), kErrInvalidPropertyValue);
    EXPECT_EQ(Error_Of([&] { g.NumSets(0); }), kErrInvalidPropertyValue);
    EXPECT_EQ(Error_Of([&] { g.NumPoints(1026); }), kErrInvalidPropertyValue);
    EXPECT_EQ(Error_Of([&] { g.GridStyle(4); }), kErrInvalidPropertyValue);
    // 1025 points is the largest count accepted, one below the refused 1026. It also widens the
    // range, so that point 10 can be addressed below.
    EXPECT_EQ(Error_Of([&] { g.NumPoints(1025); }), 0);
    // Shrinking the counts pulls the addressed set and point back inside.
    g.ThisSet(2);
    g.ThisPoint(10);
    g.NumSets(1);
    g.NumPoints(4);
    EXPECT_EQ(g.ThisSet(), 1);
    EXPECT_EQ(g.ThisPoint(), 4);
}

// The property accepts 0 and negative values without an error; only the spacing used for drawing
// is raised to 1, which puts a label at every point.
TEST(Graph, SpacingsBelowOneAreDrawnAsOne) {
    Graph g;
    g.NumPoints(20);
    for (int16_t every : {0, -3}) {
        g.TickEvery(every);
        g.LabelEvery(every);
        EXPECT_EQ(g.TickSpacing(), 1);
        EXPECT_EQ(g.LabelSpacing(), 1);
        EXPECT_TRUE(g.HasLabel(7));
    }
    g.TickEvery(6);
    g.LabelEvery(12);
    // Spacing counts from point 1, not from 0: every 6 marks points 1, 7, 13 and 19, and every 12
    // labels 1 and 13.
    EXPECT_TRUE(g.HasTick(1));
    EXPECT_TRUE(g.HasTick(7));
    EXPECT_FALSE(g.HasTick(8));
    EXPECT_TRUE(g.HasLabel(13));
    EXPECT_FALSE(g.HasLabel(7));
}

TEST(Graph, FontUseFourSetsEveryGroupAndAGroupOnlyItself) {
    Graph g;
    // FontUse chooses which group the following font calls change, so it must come before them.
    // Setting all groups first and then the title alone shows that the later size of 120 does not
    // leak into the other three.
    g.FontUse(kFontAll);
    g.FontSize(90);
    g.FontStyle(2);
    g.FontFamily(1);
    g.FontUse(kFontTitle);
    g.FontSize(120);
    EXPECT_EQ(g.Font(kFontTitle).size, 120);
    for (int16_t group : {kFontOtherTitles, kFontLabels, kFontLegend}) {
        EXPECT_EQ(g.Font(group).size, 90);
        EXPECT_EQ(g.Font(group).style, 2);
        EXPECT_EQ(g.Font(group).family, 1);
    }
    EXPECT_EQ(Error_Of([&] { g.FontUse(5); }), kErrInvalidPropertyValue);
}

}  // namespace
}  // namespace korvamo
