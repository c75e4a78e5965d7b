// The graph control's state: a line graph of evenly spaced points in point order with a
// text label per point on the x axis, one legend text and one line pattern per data set,
// a title, a bottom title, tick and label spacing, grid and curve styles and font groups.
// Properties are set one at a time as the plot procedures set them: ThisSet and ThisPoint
// address the set and point that GraphData, LabelText, LegendText and PatternData write.
// The screens' graph widget renders this state; tests read it back.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/legacy_number.h"

namespace korvamo {

// GridStyle codes.
enum GraphGrid : int16_t { kGridNone = 0, kGridHorizontal = 1, kGridVertical = 2, kGridBoth = 3 };
// GraphStyle bits of a line graph: 4 joins the points, 2 draws a stick from the axis to
// each point; without either the points alone are marked.
enum GraphCurve : int16_t { kCurveSticks = 2, kCurveLines = 4 };
// FontUse groups: the graph title, the other titles, the axis labels, the legend, and all.
enum GraphFontUse : int16_t {
    kFontTitle = 0,
    kFontOtherTitles = 1,
    kFontLabels = 2,
    kFontLegend = 3,
    kFontAll = 4
};

struct GraphFont {
    int16_t size = 100;  // per cent of the graph's normal text size
    int16_t style = 0;   // 0 plain, 1 italic, 2 bold, 3 bold italic
    int16_t family = 0;  // 0 the system's, 1 sans serif, 2 serif, 3 fixed pitch
};

class Graph {
  public:
    virtual ~Graph() = default;

    // 2 draws the graph with what is set on it; set at the start of each fill.
    void DrawMode(int16_t mode);
    int16_t DrawMode() const { return draw_mode_; }
    // Set and point counts; data already set on surviving sets and points is kept.
    // Below 1 (or above 1025 points, 16 sets) is error 380.
    void NumSets(int16_t count);
    int16_t NumSets() const { return static_cast<int16_t>(sets_.size()); }
    void NumPoints(int16_t count);
    int16_t NumPoints() const { return static_cast<int16_t>(labels_.size()); }
    // The set and point the following per-set and per-point properties address (from 1).
    // Outside the counts is error 380.
    void ThisSet(int16_t set);
    int16_t ThisSet() const { return this_set_; }
    void ThisPoint(int16_t point);
    int16_t ThisPoint() const { return this_point_; }

    void GraphData(Single value);
    Single GraphData() const;
    void LabelText(const std::string& text);
    const std::string& LabelText() const;
    void LegendText(const std::string& text);
    void PatternData(int16_t pattern);

    void GraphTitle(const std::string& text);
    const std::string& GraphTitle() const { return graph_title_; }
    void BottomTitle(const std::string& text);
    const std::string& BottomTitle() const { return bottom_title_; }
    void TickEvery(int16_t every);
    int16_t TickEvery() const { return tick_every_; }
    void LabelEvery(int16_t every);
    int16_t LabelEvery() const { return label_every_; }
    void GridStyle(int16_t style);
    int16_t GridStyle() const { return grid_style_; }
    void GraphStyle(int16_t style);
    int16_t GraphStyle() const { return graph_style_; }
    void PatternedLines(int16_t on);
    int16_t PatternedLines() const { return patterned_lines_; }
    void ThickLines(int16_t on);
    int16_t ThickLines() const { return thick_lines_; }

    // FontUse picks the group (GraphFontUse) that the next FontSize, FontStyle and
    // FontFamily govern; kFontAll sets every group.
    void FontUse(int16_t use);
    int16_t FontUse() const { return font_use_; }
    void FontSize(int16_t size);
    void FontStyle(int16_t style);
    void FontFamily(int16_t family);
    const GraphFont& Font(int16_t group) const;

    // Reading back, sets and points from 1.
    const std::vector<Single>& Data(int16_t set) const;
    // A set that no GraphData reached since it was declared is drawn as nothing.
    bool Filled(int16_t set) const;
    const std::string& Legend(int16_t set) const;
    int16_t Pattern(int16_t set) const;
    const std::vector<std::string>& Labels() const { return labels_; }
    // The spacings as drawn: a spacing below 1 is drawn as 1.
    int16_t TickSpacing() const { return tick_every_ < 1 ? int16_t{1} : tick_every_; }
    int16_t LabelSpacing() const { return label_every_ < 1 ? int16_t{1} : label_every_; }
    // Whether point p (from 1) carries a tick or an x label: the first point and every
    // n-th after it.
    bool HasTick(int32_t point) const { return (point - 1) % TickSpacing() == 0; }
    bool HasLabel(int32_t point) const { return (point - 1) % LabelSpacing() == 0; }

    static constexpr int16_t kMaxPoints = 1025;
    static constexpr int16_t kMaxSets = 16;

  protected:
    // Something that changes the look was set; the widget schedules a redraw.
    virtual void Changed() {}

  private:
    struct Set {
        std::vector<Single> data;
        bool filled = false;
        std::string legend;
        int16_t pattern = 0;
    };
    static Set Empty_Set(size_t points);
    Set& Current();
    const Set& Current() const;
    const Set& At(int16_t set) const;

    int16_t draw_mode_ = 0;
    std::vector<Set> sets_ = std::vector<Set>(1, Empty_Set(1));
    std::vector<std::string> labels_{std::string()};
    int16_t this_set_ = 1, this_point_ = 1;
    std::string graph_title_, bottom_title_;
    int16_t tick_every_ = 1, label_every_ = 1;
    int16_t grid_style_ = kGridNone, graph_style_ = kCurveLines;
    int16_t patterned_lines_ = 0, thick_lines_ = 0;
    int16_t font_use_ = kFontTitle;
    std::array<GraphFont, 4> fonts_{};
};

}  // namespace korvamo
