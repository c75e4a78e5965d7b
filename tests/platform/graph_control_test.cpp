// The graph control on Qt Charts: each filled set becomes one curve with its points in
// order, an unfilled set draws nothing, the styles choose lines, sticks or marks, and the
// grid boxes the grid lines; the drawing paints; a graph makes its chart only when first
// drawn.
#include "platform/graph_control.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QCoreApplication>
#include <QImage>

namespace korvamo {
namespace {

// Selects the set, then steps through its points from 1, giving each the value scale * p and a
// label. GraphData and LabelText take no index, so ThisSet and ThisPoint have to come first.
// Labels count from 0: point 1 is labelled "0".
void Fill(Graph& g, int16_t set, int16_t points, double scale) {
    g.ThisSet(set);
    for (int16_t p = 1; p <= points; ++p) {
        g.ThisPoint(p);
        g.GraphData(static_cast<Single>(scale * p));
        g.LabelText(std::to_string(p - 1));
    }
}

TEST(GraphControl, EachFilledSetIsOneCurveOfItsPointsAndAnUnfilledSetDrawsNothing) {
    Graph_Control g(QStringLiteral("grf_Plot(0)"));
    g.NumSets(2);
    g.NumPoints(1025);
    // Set 2 is declared but left without data. Set 1 runs from 0.5 to 1025 * 0.5 = 512.5, values a
    // Single holds exactly, so the points can be compared without a tolerance.
    Fill(g, 1, 1025, 0.5);
    g.Refresh();
    EXPECT_EQ(g.Visible_Series(), 1);
    const QList<QPointF> points = g.Series_Points(1);
    ASSERT_EQ(points.size(), 1025);
    // A point's x is its 1-based number, not its label.
    EXPECT_EQ(points.front(), QPointF(1, 0.5));
    EXPECT_EQ(points.back(), QPointF(1025, 512.5));
    EXPECT_TRUE(g.Series_Points(2).isEmpty());
    EXPECT_LE(g.Y_Min(), 0.5);
    EXPECT_GE(g.Y_Max(), 512.5);
}

struct StyleRow {
    const char* name;
    int16_t style;
    // Curves that one filled set takes up: lines and sticks together need two.
    int series_per_set;
};

class GraphControlStyle : public ::testing::TestWithParam<StyleRow> {};

TEST_P(GraphControlStyle, LinesSticksOrMarks) {
    Graph_Control g(QStringLiteral("grf_Plot(0)"));
    g.NumSets(2);
    g.NumPoints(10);
    Fill(g, 1, 10, 1);
    Fill(g, 2, 10, -1);
    g.GraphStyle(GetParam().style);
    g.Refresh();
    // Both sets are filled, so style 6 must give 2 * 2 = 4 series and the others 2.
    EXPECT_EQ(g.Visible_Series(), 2 * GetParam().series_per_set);
}

INSTANTIATE_TEST_SUITE_P(Styles, GraphControlStyle,
                         ::testing::Values(StyleRow{"Marks", 0, 1}, StyleRow{"Sticks", 2, 1},
                                           StyleRow{"Lines", 4, 1},
                                           StyleRow{"LinesAndSticks", 6, 2}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(GraphControl, GridStyleShowsTheGridLinesItNamesAtTheTicks) {
    Graph_Control g(QStringLiteral("grf_Plot(0)"));
    g.NumPoints(25);
    g.TickEvery(6);
    Fill(g, 1, 25, 1);
    // Indexed by the style, as (vertical, horizontal): 1 asks for horizontal lines, 2 for vertical
    // ones and 3 for both.
    const std::pair<bool, bool> expected[] = {
        {false, false}, {false, true}, {true, false}, {true, true}};
    for (int16_t style = 0; style <= 3; ++style) {
        // The same graph goes through every style, so a new style has to replace the grid of the
        // one before.
        g.GridStyle(style);
        g.Refresh();
        EXPECT_EQ(std::pair(g.Vertical_Grid(), g.Horizontal_Grid()), expected[style])
            << "GridStyle " << style;
    }
}

TEST(GraphControl, ZeroSpacingsAndConstantDataStillPaint) {
    Graph_Control g(QStringLiteral("grf_Plot(0)"));
    g.resize(400, 250);
    g.NumPoints(40);
    g.TickEvery(0);
    g.LabelEvery(0);
    g.ThisSet(1);
    for (int16_t p = 1; p <= 40; ++p) {
        g.ThisPoint(p);
        // Every value is 3, a range of no height; the strict comparisons below require the axis to
        // reach past it on both sides.
        g.GraphData(3.0F);
        g.LabelText("x");
    }
    g.GraphTitle("Theta3  (degrees)");
    g.BottomTitle("Crank Angle (Deg)");
    g.Refresh();
    EXPECT_LT(g.Y_Min(), 3.0);
    EXPECT_GT(g.Y_Max(), 3.0);
    // grab() paints the widget into a pixmap without it being shown, which runs the painting with
    // both spacings at zero.
    const QImage image = g.grab().toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100) ++dark;
    EXPECT_GT(dark, 200);
}

// Loading a screen with graphs makes no chart: a hidden graph, however often filled, has no
// axes or series until it is shown or painted, and then shows what it was filled with.
TEST(GraphControl, AHiddenGraphMakesItsChartAtItsFirstShowingOrPainting) {
    Graph_Control painted(QStringLiteral("grf_Plot(0)"));
    Graph_Control shown(QStringLiteral("grf_Plot(1)"));
    for (Graph_Control* g : {&painted, &shown}) {
        g->resize(400, 250);
        g->NumPoints(40);
        Fill(*g, 1, 40, 1);
    }
    QCoreApplication::processEvents();
    for (Graph_Control* g : {&painted, &shown}) {
        EXPECT_TRUE(g->chart()->axes().isEmpty()) << g->objectName().toStdString();
        EXPECT_TRUE(g->chart()->series().isEmpty()) << g->objectName().toStdString();
    }

    const QImage image = painted.grab().toImage();
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == QColor(Qt::blue).rgb()) ++blue;
    EXPECT_GT(blue, 100);  // the first set's curve

    shown.show();
    EXPECT_EQ(shown.chart()->axes().size(), 2);
    EXPECT_EQ(shown.Series_Points(1).size(), 40);
    shown.hide();
}

}  // namespace
}  // namespace korvamo
