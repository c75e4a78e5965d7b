// The graph control's state and the legacy checks on its properties.
#include "foundation/graph.h"

#include <algorithm>

#include "foundation/runtime_error.h"

namespace korvamo {

namespace {

// Holds the properties of a line graph and rejects out-of-range values with an error before
// anything is stored. NumSets and NumPoints size the storage, ThisSet and ThisPoint then place a
// cursor counted from 1, and the per-set and per-point properties read or write at that cursor.
// The label list and the data of each set share one length, which the unchecked cursor access
// relies on, so a fill sets its counts before moving the cursor. Setters that change the look end
// in Changed, the hook a derived class overrides to redraw.
void Check(bool ok) {
    if (!ok) Raise(kErrInvalidPropertyValue);
}

}  // namespace

void Graph::DrawMode(int16_t mode) {
    draw_mode_ = mode;
    Changed();
}

void Graph::NumSets(int16_t count) {
    Check(count >= 1 && count <= kMaxSets);
    const size_t points = labels_.size();
    // Added sets start with a zero for each existing point and count as unfilled; sets beyond the
    // new count are lost with their legend and pattern.
    sets_.resize(static_cast<size_t>(count), Empty_Set(points));
    // Pulls the cursor back onto a surviving set: with set 5 current, a count of 3 makes set 3
    // current.
    this_set_ = std::min(this_set_, count);
    Changed();
}

void Graph::NumPoints(int16_t count) {
    Check(count >= 1 && count <= kMaxPoints);
    labels_.resize(static_cast<size_t>(count));
    // Shrinking discards the tail for good: going from 10 points to 5 and back leaves points 6 to
    // 10 zero with empty labels. The filled flag is kept.
    for (Set& set : sets_) set.data.resize(static_cast<size_t>(count), 0.0F);
    this_point_ = std::min(this_point_, count);
    Changed();
}

void Graph::ThisSet(int16_t set) {
    Check(set >= 1 && set <= NumSets());
    this_set_ = set;
}

void Graph::ThisPoint(int16_t point) {
    Check(point >= 1 && point <= NumPoints());
    this_point_ = point;
}

Graph::Set Graph::Empty_Set(size_t points) {
    Set set;
    set.data.assign(points, 0.0F);
    return set;
}

Graph::Set& Graph::Current() {
    // Needs no check, because ThisSet and NumSets keep the cursor between 1 and the number of
    // sets.
    return sets_[static_cast<size_t>(this_set_ - 1)];
}
const Graph::Set& Graph::Current() const {
    return sets_[static_cast<size_t>(this_set_ - 1)];
}

const Graph::Set& Graph::At(int16_t set) const {
    // Readers pass their own set number, so it is checked here and the cursor stays where it was.
    Check(set >= 1 && set <= NumSets());
    return sets_[static_cast<size_t>(set - 1)];
}

void Graph::GraphData(Single value) {
    Set& set = Current();
    set.data[static_cast<size_t>(this_point_ - 1)] = value;
    // Any value marks the set, even 0. The mark goes only when NumSets drops the set.
    set.filled = true;
    // No redraw per point: the widget draws all data of a fill at once.
}

Single Graph::GraphData() const {
    return Current().data[static_cast<size_t>(this_point_ - 1)];
}

void Graph::LabelText(const std::string& text) {
    // Does not call Changed; a later setter such as DrawMode does.
    labels_[static_cast<size_t>(this_point_ - 1)] = text;
}

const std::string& Graph::LabelText() const {
    return labels_[static_cast<size_t>(this_point_ - 1)];
}

void Graph::LegendText(const std::string& text) {
    Current().legend = text;
    Changed();
}

void Graph::PatternData(int16_t pattern) {
    Current().pattern = pattern;
    Changed();
}

void Graph::GraphTitle(const std::string& text) {
    graph_title_ = text;
    Changed();
}

void Graph::BottomTitle(const std::string& text) {
    bottom_title_ = text;
    Changed();
}

void Graph::TickEvery(int16_t every) {
    tick_every_ = every;
    Changed();
}

void Graph::LabelEvery(int16_t every) {
    label_every_ = every;
    Changed();
}

void Graph::GridStyle(int16_t style) {
    Check(style >= kGridNone && style <= kGridBoth);
    grid_style_ = style;
    Changed();
}

void Graph::GraphStyle(int16_t style) {
    // Admits every combination of three bits; 6, for example, is joined points with sticks.
    Check(style >= 0 && style <= 7);
    graph_style_ = style;
    Changed();
}

void Graph::PatternedLines(int16_t on) {
    patterned_lines_ = on;
    Changed();
}

void Graph::ThickLines(int16_t on) {
    thick_lines_ = on;
    Changed();
}

void Graph::FontUse(int16_t use) {
    Check(use >= kFontTitle && use <= kFontAll);
    // Only selects the target of later font calls, so nothing visible changes yet. It must come
    // before them, and the choice holds until the next FontUse.
    font_use_ = use;
}

namespace {

template <class F>
void For_Fonts(std::array<GraphFont, 4>& fonts, int16_t use, F&& set) {
    // kFontAll is 4, one past the last of the four groups, so it must be caught before it is used
    // as an index.
    if (use == kFontAll) {
        for (GraphFont& font : fonts) set(font);
    } else {
        set(fonts[static_cast<size_t>(use)]);
    }
}

}  // namespace

void Graph::FontSize(int16_t size) {
    Check(size >= 1 && size <= 1000);
    For_Fonts(fonts_, font_use_, [size](GraphFont& f) { f.size = size; });
    Changed();
}

void Graph::FontStyle(int16_t style) {
    Check(style >= 0 && style <= 3);
    For_Fonts(fonts_, font_use_, [style](GraphFont& f) { f.style = style; });
    Changed();
}

void Graph::FontFamily(int16_t family) {
    Check(family >= 0 && family <= 3);
    For_Fonts(fonts_, font_use_, [family](GraphFont& f) { f.family = family; });
    Changed();
}

const GraphFont& Graph::Font(int16_t group) const {
    // kFontAll is refused here because it names no single group to return.
    Check(group >= kFontTitle && group < kFontAll);
    return fonts_[static_cast<size_t>(group)];
}

const std::vector<Single>& Graph::Data(int16_t set) const {
    // The reference points into the graph's own storage, so do not hold it across a call to
    // NumSets or NumPoints, which may reallocate.
    return At(set).data;
}
bool Graph::Filled(int16_t set) const {
    return At(set).filled;
}
const std::string& Graph::Legend(int16_t set) const {
    return At(set).legend;
}
int16_t Graph::Pattern(int16_t set) const {
    return At(set).pattern;
}

}  // namespace korvamo
