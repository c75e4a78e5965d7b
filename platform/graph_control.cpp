// The graph control drawn with Qt Charts.
#include "platform/graph_control.h"

#include <QChart>
#include <QFont>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QScatterSeries>
#include <QTimer>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

namespace korvamo {

namespace {

// Curve colours by set, and the line patterns by pattern number.
const QColor kSetColors[] = {Qt::blue,      Qt::red,      Qt::darkMagenta, Qt::black,
                             Qt::darkGreen, Qt::darkCyan, Qt::darkYellow,  Qt::gray};
// Pattern_Style wraps a pattern number onto this list, so 0 is solid and 5 is solid again.
const Qt::PenStyle kPatterns[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                  Qt::DashDotDotLine};

// The set counts from 0 here. The colours repeat after eight sets: index 8 is blue again, like
// index 0.
QColor Set_Color(size_t set) {
    return kSetColors[set % std::size(kSetColors)];
}

Qt::PenStyle Pattern_Style(int16_t pattern) {
    const auto n = static_cast<int16_t>(std::size(kPatterns));
    // The remainder of a negative number is negative in C++, so n is added and the remainder taken
    // again to keep the index in range: -1 gives 4, the dash-dot-dot line, and 7 gives 2, the
    // dotted one.
    return kPatterns[((pattern % n) + n) % n];
}

// One call per set: the series gets its whole point list at once, and a series that
// stays empty is left alone.
void Feed(QXYSeries* series, const QList<QPointF>& points) {
    // A series that was never given points stays visible, as Qt creates it. Code that asks whether
    // something is drawn must therefore look at the point count as well as at the visibility.
    if (points.isEmpty() && series->count() == 0) return;
    series->replace(points);
    if (series->isVisible() != !points.isEmpty()) series->setVisible(!points.isEmpty());
}

// A y range on round numbers around the data: steps of 1, 2 or 5 times a power of ten,
// about four of them.
struct Nice_Range {
    double min, max;
    int ticks;
};

// Needs lo < hi and both finite, because a zero span would take the logarithm of 0; Refresh sees
// to that. For 0 to 7, raw is 1.75, power 1 and step 2, which gives a range of 0 to 8 with 5
// ticks.
Nice_Range Nice(double lo, double hi) {
    const double raw = (hi - lo) / 4;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double fraction = raw / power;
    const double step = (fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10) * power;
    // Rounded outwards on both sides, so no data point falls outside the range. With a step of 2,
    // a lowest value of -3 gives -4.
    const double min = std::floor(lo / step) * step;
    const double max = std::ceil(hi / step) * step;
    // The quotient can miss a whole number by a rounding error, so it is rounded and not cut off.
    // The added 1 counts the tick at the other end.
    return {min, max, static_cast<int>(std::lround((max - min) / step)) + 1};
}

QFont Make_Font(const GraphFont& f, const QFont& base) {
    QFont font = base;
    // The size is a percentage of the control's own font: 120 on a 10 point base gives 12 points.
    font.setPointSizeF(base.pointSizeF() * f.size / 100.0);
    // Style 1 is italic, 2 bold and 3 both; other values give neither.
    font.setBold(f.style == 2 || f.style == 3);
    font.setItalic(f.style == 1 || f.style == 3);
    switch (f.family) {
        case 1:
            font.setStyleHint(QFont::SansSerif);
            font.setFamily(QStringLiteral("Sans Serif"));
            break;
        case 2:
            font.setStyleHint(QFont::Serif);
            font.setFamily(QStringLiteral("Serif"));
            break;
        case 3:
            font.setStyleHint(QFont::Monospace);
            font.setFamily(QStringLiteral("Monospace"));
            break;
        // Any other family number keeps the family of the base font.
        default:
            break;
    }
    return font;
}

}  // namespace

// The view starts on an empty chart; its axes and series are made by the first drawing
// (a refresh, the first showing or a question about what it holds), so a screen that
// carries graphs loads without that work until a graph is wanted.
Graph_Control::Graph_Control(const QString& name, QWidget* parent)
    : QChartView(new QChart(), parent) {
    setObjectName(name);
    setRenderHint(QPainter::Antialiasing, false);
    // The ticks, x labels and bottom title are drawn over the chart: when its plot area moves
    // (a new width of the y labels), the whole view is drawn again, or the old ones would
    // stay beside the new.
    connect(chart(), &QChart::plotAreaChanged, this, [this] { viewport()->update(); });
}

void Graph_Control::Build() {
    if (x_axis_ != nullptr) return;
    QChart* c = chart();
    c->setBackgroundRoundness(0);
    c->setMargins(QMargins(4, 4, 4, 4));
    c->legend()->setAlignment(Qt::AlignRight);
    x_axis_ = new QValueAxis(c);
    y_axis_ = new QValueAxis(c);
    // The x axis carries up to 1025 ticks: the chart's own axis would lay out a text item
    // per tick at every change, so it shows only its line, and the ticks, the vertical grid
    // lines and the labels are drawn here.
    x_axis_->setTickCount(2);
    x_axis_->setGridLineVisible(false);
    x_axis_->setLabelsVisible(false);
    x_axis_->setTitleVisible(false);
    x_axis_->setMinorTickCount(0);
    y_axis_->setLabelFormat(QStringLiteral("%.6g"));
    y_axis_->setTruncateLabels(false);
    c->addAxis(x_axis_, Qt::AlignBottom);
    c->addAxis(y_axis_, Qt::AlignLeft);
    // The vertical grid lines, one series under the curves.
    vgrid_ = new QLineSeries(c);
    QPen grid_pen(QColor(200, 200, 200));
    grid_pen.setCosmetic(true);
    vgrid_->setPen(grid_pen);
    c->addSeries(vgrid_);
    vgrid_->attachAxis(x_axis_);
    vgrid_->attachAxis(y_axis_);
    dirty_ = true;
}

void Graph_Control::Drawn() const {
    if (x_axis_ == nullptr) const_cast<Graph_Control*>(this)->Refresh();
}

void Graph_Control::showEvent(QShowEvent* event) {
    Refresh();
    QChartView::showEvent(event);
}

bool Graph_Control::viewportEvent(QEvent* event) {
    // Drawn while hidden (a picture of the screen): the drawing is made first.
    if (event->type() == QEvent::Paint && x_axis_ == nullptr) Refresh();
    return QChartView::viewportEvent(event);
}

// Creates the series of every set up to this index (from 0) on first use; they are kept when the
// number of sets drops. The reference is good only until a later call adds another entry, since
// the vector may then move.
Graph_Control::Curves& Graph_Control::Curves_Of(size_t set) {
    while (curves_.size() <= set) {
        Curves made;
        made.line = new QLineSeries(chart());
        made.sticks = new QLineSeries(chart());
        made.marks = new QScatterSeries(chart());
        made.marks->setMarkerSize(4);
        for (QXYSeries* s :
             {static_cast<QXYSeries*>(made.line), static_cast<QXYSeries*>(made.sticks),
              static_cast<QXYSeries*>(made.marks)}) {
            chart()->addSeries(s);
            s->attachAxis(x_axis_);
            s->attachAxis(y_axis_);
        }
        curves_.push_back(made);
    }
    return curves_[set];
}

void Graph_Control::Changed() {
    dirty_ = true;
    // A graph never drawn and not on the screen waits for its first showing or drawing.
    if (x_axis_ == nullptr && !isVisible()) return;
    if (!scheduled_) {
        scheduled_ = true;
        QTimer::singleShot(0, this, [this] {
            scheduled_ = false;
            Refresh();
        });
    }
}

void Graph_Control::Refresh() {
    Build();
    if (!dirty_) return;
    dirty_ = false;
    QChart* c = chart();
    const int points = NumPoints();
    const int16_t style = GraphStyle();
    const bool lines = (style & kCurveLines) != 0;
    const bool sticks = (style & kCurveSticks) != 0;

    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    for (int16_t s = 1; s <= NumSets(); ++s) {
        if (!Filled(s)) continue;
        for (Single v : Data(s)) {
            lo = std::min(lo, static_cast<double>(v));
            hi = std::max(hi, static_cast<double>(v));
        }
    }
    if (!(lo <= hi) || !std::isfinite(lo) || !std::isfinite(hi)) {
        lo = -1;
        hi = 1;
    } else if (lo == hi) {
        lo -= 1;
        hi += 1;
    }
    // Every change of an axis range redraws every curve on it: the curves are emptied first
    // when a range changes, so each one is laid out once, with its new points.
    const Nice_Range y = Nice(lo, hi);
    const double x_min = points > 1 ? 1.0 : 0.5, x_max = points > 1 ? points : 1.5;
    if (y.min != y_axis_->min() || y.max != y_axis_->max() || x_min != x_axis_->min() ||
        x_max != x_axis_->max()) {
        for (Curves& cv : curves_)
            for (QXYSeries* s :
                 {static_cast<QXYSeries*>(cv.line), static_cast<QXYSeries*>(cv.sticks),
                  static_cast<QXYSeries*>(cv.marks)})
                Feed(s, {});
        Feed(vgrid_, {});
        y_axis_->setRange(y.min, y.max);
        y_axis_->setTickCount(y.ticks);
        x_axis_->setRange(x_min, x_max);
    }
    const double base = std::clamp(0.0, y.min, y.max);

    for (size_t i = 0; i < std::max(curves_.size(), static_cast<size_t>(NumSets())); ++i) {
        Curves& cv = Curves_Of(i);
        const auto set = static_cast<int16_t>(i + 1);
        const bool shown = set <= NumSets() && Filled(set);
        QList<QPointF> line, stick;
        if (shown) {
            const std::vector<Single>& values = Data(set);
            line.reserve(points);
            for (int p = 0; p < points; ++p)
                line.append(QPointF(p + 1, values[static_cast<size_t>(p)]));
            if (sticks) {
                stick.reserve(3 * static_cast<qsizetype>(points));
                for (int p = 0; p < points; ++p) {
                    stick.append(QPointF(p + 1, base));
                    stick.append(QPointF(p + 1, values[static_cast<size_t>(p)]));
                    stick.append(QPointF(p + 1, base));
                }
            }
        }
        QPen pen(Set_Color(i));
        pen.setWidth(IsTrue(ThickLines()) ? 2 : 1);
        pen.setCosmetic(true);
        if (IsTrue(PatternedLines()) && shown) pen.setStyle(Pattern_Style(Pattern(set)));
        // A pen or colour set again redraws the series: only changes are set.
        if (cv.line->pen() != pen) cv.line->setPen(pen);
        QPen stick_pen(Set_Color(i));
        stick_pen.setCosmetic(true);
        if (cv.sticks->pen() != stick_pen) cv.sticks->setPen(stick_pen);
        if (cv.marks->color() != Set_Color(i)) {
            cv.marks->setColor(Set_Color(i));
            cv.marks->setBorderColor(Set_Color(i));
        }
        // The legend names the set by its first drawn curve.
        const bool use_line = shown && lines;
        const bool use_sticks = shown && sticks;
        const bool use_marks = shown && !lines && !sticks;
        Feed(cv.line, use_line ? line : QList<QPointF>());
        Feed(cv.sticks, use_sticks ? stick : QList<QPointF>());
        Feed(cv.marks, use_marks ? line : QList<QPointF>());
        const QString legend = shown ? QString::fromStdString(Legend(set)) : QString();
        QXYSeries* named = use_line     ? static_cast<QXYSeries*>(cv.line)
                           : use_sticks ? static_cast<QXYSeries*>(cv.sticks)
                                        : static_cast<QXYSeries*>(cv.marks);
        for (QXYSeries* s : {static_cast<QXYSeries*>(cv.line), static_cast<QXYSeries*>(cv.sticks),
                             static_cast<QXYSeries*>(cv.marks)}) {
            const QString name = s == named ? legend : QString();
            if (s->name() != name) s->setName(name);
            for (QLegendMarker* m : c->legend()->markers(s))
                m->setVisible(s == named && shown && !legend.isEmpty());
        }
    }

    const int16_t grid = GridStyle();
    QList<QPointF> grid_lines;
    if ((grid & kGridVertical) != 0) {
        const double top = y_axis_->max(), foot = y_axis_->min();
        for (int p = 1; p <= points; ++p) {
            if (!HasTick(p)) continue;
            grid_lines.append(QPointF(p, foot));
            grid_lines.append(QPointF(p, top));
            grid_lines.append(QPointF(p, foot));
        }
    }
    Feed(vgrid_, grid_lines);
    for (QLegendMarker* m : c->legend()->markers(vgrid_)) m->setVisible(false);
    y_axis_->setGridLineVisible((grid & kGridHorizontal) != 0);
    // The chart's own title is rich text, which merges blanks: the title is drawn as plain
    // text, over a margin kept free for it or inside the plot's corner.
    title_ = QString::fromStdString(GraphTitle());
    bool any_legend = false;
    for (int16_t s = 1; s <= NumSets(); ++s)
        any_legend = any_legend || (Filled(s) && !Legend(s).empty());
    c->legend()->setVisible(any_legend);
    Apply_Fonts();
    // Without the chart's own margin (title inside), room on the right for half the last
    // x label; otherwise room above the plot for the title.
    const QMargins margins =
        title_inside_
            ? QMargins(4, 6, 12, bottom_room_)
            : QMargins(4, title_.isEmpty() ? 4 : QFontMetrics(fonts_[kFontTitle]).height() + 6, 4,
                       bottom_room_);
    if (c->margins() != margins) c->setMargins(margins);
    viewport()->update();
}

void Graph_Control::Apply_Fonts() {
    // Setting a font lays the chart's texts out again: only when one changed.
    const QFont base = font();
    const std::array<QFont, 4> fonts = {
        Make_Font(Font(kFontTitle), base), Make_Font(Font(kFontOtherTitles), base),
        Make_Font(Font(kFontLabels), base), Make_Font(Font(kFontLegend), base)};
    if (fonts_applied_ && fonts == fonts_) return;
    fonts_ = fonts;
    fonts_applied_ = true;
    QChart* c = chart();
    c->setTitleFont(fonts_[kFontTitle]);
    y_axis_->setLabelsFont(fonts_[kFontLabels]);
    c->legend()->setFont(fonts_[kFontLegend]);
    // Room under the plot for the x labels and the bottom title.
    bottom_room_ = QFontMetrics(fonts_[kFontLabels]).height() +
                   QFontMetrics(fonts_[kFontOtherTitles]).height() + 10;
}

void Graph_Control::Title_Inside() {
    if (title_inside_) return;
    title_inside_ = true;
    chart()->layout()->setContentsMargins(0, 0, 0, 0);
    fonts_applied_ = false;  // the margins are set again with the fonts
    Changed();
}

void Graph_Control::drawForeground(QPainter* painter, const QRectF& rect) {
    QChartView::drawForeground(painter, rect);
    if (x_axis_ == nullptr) return;
    QChart* c = chart();
    const QRectF area = c->plotArea();
    if (area.isEmpty()) return;
    const int points = NumPoints();
    const QFont& label_font = fonts_[kFontLabels];
    painter->save();
    painter->setFont(label_font);
    painter->setPen(Qt::black);
    const QFontMetrics metrics(label_font);
    // Ticks under the axis line.
    const double axis_y = c->mapToScene(QPointF(0, area.bottom())).y();
    painter->setPen(QPen(Qt::darkGray, 1));
    for (int p = 1; p <= points; ++p) {
        if (!HasTick(p)) continue;
        const double x = c->mapToScene(c->mapToPosition(QPointF(p, y_axis_->min()), nullptr)).x();
        painter->drawLine(QPointF(x, axis_y), QPointF(x, axis_y + 3));
    }
    painter->setPen(Qt::black);
    if (!title_inside_ && !title_.isEmpty()) {
        // Over the top margin kept for it, which the chart measures from the edge of its
        // white ground: the chart's layout leaves a border of the view's own ground around
        // that, so the title's place starts below the border, not at the chart's top.
        qreal left = 0, top = 0, right = 0, bottom = 0;
        c->layout()->getContentsMargins(&left, &top, &right, &bottom);
        const QRectF ground = c->geometry().adjusted(left, top, -right, -bottom);
        painter->save();
        painter->setFont(fonts_[kFontTitle]);
        const QFontMetrics title_metrics(fonts_[kFontTitle]);
        painter->drawText(
            QPointF(ground.center().x() - title_metrics.horizontalAdvance(title_) / 2.0,
                    ground.top() + 3 + title_metrics.ascent()),
            title_);
        painter->restore();
    }
    const QString bottom = QString::fromStdString(BottomTitle());
    if (!bottom.isEmpty()) {
        painter->save();
        painter->setFont(fonts_[kFontOtherTitles]);
        const QFontMetrics title_metrics(fonts_[kFontOtherTitles]);
        const QPointF centre = c->mapToScene(QPointF(area.center().x(), 0));
        painter->drawText(QPointF(centre.x() - title_metrics.horizontalAdvance(bottom) / 2.0,
                                  c->mapToScene(QPointF(0, area.bottom())).y() + 6 +
                                      metrics.height() + title_metrics.ascent()),
                          bottom);
        painter->restore();
    }
    if (title_inside_ && !GraphTitle().empty()) {
        // On a pale ground, so that a curve under it does not hide it.
        const QString title = QString::fromStdString(GraphTitle());
        const QFontMetrics title_metrics(fonts_[kFontTitle]);
        const QPointF corner = c->mapToScene(area.topLeft());
        const QRectF box(corner.x() + 2, corner.y() + 2, title_metrics.horizontalAdvance(title) + 6,
                         title_metrics.height());
        painter->save();
        painter->fillRect(box, QColor(255, 255, 255, 200));
        painter->setFont(fonts_[kFontTitle]);
        painter->drawText(box, Qt::AlignCenter, title);
        painter->restore();
    }
    const std::vector<std::string>& labels = Labels();
    double last_right = -std::numeric_limits<double>::infinity();
    for (int p = 1; p <= points; ++p) {
        if (!HasLabel(p)) continue;
        const QString text = QString::fromStdString(labels[static_cast<size_t>(p - 1)]);
        if (text.isEmpty()) continue;
        const QPointF at = c->mapToScene(c->mapToPosition(QPointF(p, y_axis_->min()), nullptr));
        const double text_y = c->mapToScene(QPointF(0, area.bottom())).y() + 4 + metrics.ascent();
        const double width = metrics.horizontalAdvance(text);
        const double left = at.x() - width / 2;
        if (left < last_right + 2) continue;  // never print one label over another
        painter->drawText(QPointF(left, text_y), text);
        last_right = left + width;
    }
    painter->restore();
}

void Graph_Control::mouseReleaseEvent(QMouseEvent* event) {
    QChartView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) emit Clicked();
}

int Graph_Control::Visible_Series() const {
    Drawn();
    int n = 0;
    for (const Curves& cv : curves_)
        for (const QXYSeries* s :
             {static_cast<const QXYSeries*>(cv.line), static_cast<const QXYSeries*>(cv.sticks),
              static_cast<const QXYSeries*>(cv.marks)})
            if (s->isVisible() && s->count() > 0) ++n;
    return n;
}

QList<QPointF> Graph_Control::Series_Points(int16_t set) const {
    Drawn();
    if (set < 1 || static_cast<size_t>(set) > curves_.size()) return {};
    const Curves& cv = curves_[static_cast<size_t>(set - 1)];
    if (cv.line->isVisible()) return cv.line->points();
    if (cv.marks->isVisible()) return cv.marks->points();
    return cv.sticks->points();
}

bool Graph_Control::Vertical_Grid() const {
    Drawn();
    return vgrid_->isVisible() && vgrid_->count() > 0;
}
bool Graph_Control::Horizontal_Grid() const {
    Drawn();
    return y_axis_->isGridLineVisible();
}

double Graph_Control::Y_Min() const {
    Drawn();
    return y_axis_->min();
}
double Graph_Control::Y_Max() const {
    Drawn();
    return y_axis_->max();
}

}  // namespace korvamo
