// The graph control drawn with Qt Charts.
#include "platform/graph_control.h"

#include <QChart>
#include <QFont>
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
const Qt::PenStyle kPatterns[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                  Qt::DashDotDotLine};

QColor Set_Color(size_t set) {
    return kSetColors[set % std::size(kSetColors)];
}

Qt::PenStyle Pattern_Style(int16_t pattern) {
    const auto n = static_cast<int16_t>(std::size(kPatterns));
    return kPatterns[((pattern % n) + n) % n];
}

QFont Make_Font(const GraphFont& f, const QFont& base) {
    QFont font = base;
    font.setPointSizeF(base.pointSizeF() * f.size / 100.0);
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
        default:
            break;
    }
    return font;
}

}  // namespace

Graph_Control::Graph_Control(const QString& name, QWidget* parent) : QChartView(parent) {
    setObjectName(name);
    setRenderHint(QPainter::Antialiasing, false);
    auto* c = new QChart();
    c->setBackgroundRoundness(0);
    c->setMargins(QMargins(4, 4, 4, 4));
    c->legend()->setAlignment(Qt::AlignRight);
    x_axis_ = new QValueAxis(c);
    y_axis_ = new QValueAxis(c);
    x_axis_->setTickType(QValueAxis::TicksDynamic);
    x_axis_->setTickAnchor(1);
    // The x labels are texts per point, drawn over the axis: the axis keeps its label row
    // for their room and draws its own numbers invisibly.
    x_axis_->setLabelsBrush(QBrush(Qt::transparent));
    x_axis_->setLabelFormat(QStringLiteral("%.0f"));
    x_axis_->setMinorTickCount(0);
    y_axis_->setLabelFormat(QStringLiteral("%.6g"));
    y_axis_->setTruncateLabels(false);
    c->addAxis(x_axis_, Qt::AlignBottom);
    c->addAxis(y_axis_, Qt::AlignLeft);
    setChart(c);
    Refresh();
}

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
    if (!scheduled_) {
        scheduled_ = true;
        QTimer::singleShot(0, this, [this] {
            scheduled_ = false;
            Refresh();
        });
    }
}

void Graph_Control::paintEvent(QPaintEvent* event) {
    Refresh();
    QChartView::paintEvent(event);
}

void Graph_Control::Refresh() {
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
    y_axis_->setRange(lo, hi);
    y_axis_->applyNiceNumbers();
    const double base = std::clamp(0.0, y_axis_->min(), y_axis_->max());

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
                stick.reserve(3 * points);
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
        cv.line->setPen(pen);
        QPen stick_pen(Set_Color(i));
        stick_pen.setCosmetic(true);
        cv.sticks->setPen(stick_pen);
        cv.marks->setColor(Set_Color(i));
        cv.marks->setBorderColor(Set_Color(i));
        // The legend names the set by its first drawn curve.
        const bool use_line = shown && lines;
        const bool use_sticks = shown && sticks;
        const bool use_marks = shown && !lines && !sticks;
        cv.line->replace(use_line ? line : QList<QPointF>());
        cv.sticks->replace(use_sticks ? stick : QList<QPointF>());
        cv.marks->replace(use_marks ? line : QList<QPointF>());
        cv.line->setVisible(use_line);
        cv.sticks->setVisible(use_sticks);
        cv.marks->setVisible(use_marks);
        const QString legend = shown ? QString::fromStdString(Legend(set)) : QString();
        QXYSeries* named = use_line     ? static_cast<QXYSeries*>(cv.line)
                           : use_sticks ? static_cast<QXYSeries*>(cv.sticks)
                                        : static_cast<QXYSeries*>(cv.marks);
        for (QXYSeries* s : {static_cast<QXYSeries*>(cv.line), static_cast<QXYSeries*>(cv.sticks),
                             static_cast<QXYSeries*>(cv.marks)}) {
            s->setName(s == named ? legend : QString());
            for (QLegendMarker* m : c->legend()->markers(s))
                m->setVisible(s == named && shown && !legend.isEmpty());
        }
    }

    x_axis_->setRange(points > 1 ? 1.0 : 0.5, points > 1 ? points : 1.5);
    x_axis_->setTickInterval(TickSpacing());
    const int16_t grid = GridStyle();
    x_axis_->setGridLineVisible((grid & kGridVertical) != 0);
    y_axis_->setGridLineVisible((grid & kGridHorizontal) != 0);
    x_axis_->setTitleText(QString::fromStdString(BottomTitle()));
    c->setTitle(QString::fromStdString(GraphTitle()));
    bool any_legend = false;
    for (int16_t s = 1; s <= NumSets(); ++s)
        any_legend = any_legend || (Filled(s) && !Legend(s).empty());
    c->legend()->setVisible(any_legend);
    Apply_Fonts();
    viewport()->update();
}

void Graph_Control::Apply_Fonts() {
    const QFont base = font();
    QChart* c = chart();
    c->setTitleFont(Make_Font(Font(kFontTitle), base));
    x_axis_->setTitleFont(Make_Font(Font(kFontOtherTitles), base));
    y_axis_->setLabelsFont(Make_Font(Font(kFontLabels), base));
    x_axis_->setLabelsFont(Make_Font(Font(kFontLabels), base));
    c->legend()->setFont(Make_Font(Font(kFontLegend), base));
}

void Graph_Control::drawForeground(QPainter* painter, const QRectF& rect) {
    QChartView::drawForeground(painter, rect);
    QChart* c = chart();
    const QRectF area = c->plotArea();
    if (area.isEmpty()) return;
    const int points = NumPoints();
    const QFont label_font = Make_Font(Font(kFontLabels), font());
    painter->save();
    painter->setFont(label_font);
    painter->setPen(Qt::black);
    const QFontMetrics metrics(label_font);
    const double y = area.bottom() + 4 + metrics.ascent();
    const std::vector<std::string>& labels = Labels();
    double last_right = -std::numeric_limits<double>::infinity();
    for (int p = 1; p <= points; ++p) {
        if (!HasLabel(p)) continue;
        const QString text = QString::fromStdString(labels[static_cast<size_t>(p - 1)]);
        if (text.isEmpty()) continue;
        const QPointF at = c->mapToScene(c->mapToPosition(QPointF(p, y_axis_->min()), nullptr));
        const double width = metrics.horizontalAdvance(text);
        const double left = at.x() - width / 2;
        if (left < last_right + 2) continue;  // never print one label over another
        painter->drawText(QPointF(left, y), text);
        last_right = left + width;
    }
    painter->restore();
}

void Graph_Control::mouseReleaseEvent(QMouseEvent* event) {
    QChartView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) emit Clicked();
}

int Graph_Control::Visible_Series() const {
    int n = 0;
    for (const Curves& cv : curves_)
        for (const QXYSeries* s :
             {static_cast<const QXYSeries*>(cv.line), static_cast<const QXYSeries*>(cv.sticks),
              static_cast<const QXYSeries*>(cv.marks)})
            if (s->isVisible() && s->count() > 0) ++n;
    return n;
}

QList<QPointF> Graph_Control::Series_Points(int16_t set) const {
    if (set < 1 || static_cast<size_t>(set) > curves_.size()) return {};
    const Curves& cv = curves_[static_cast<size_t>(set - 1)];
    if (cv.line->isVisible()) return cv.line->points();
    if (cv.marks->isVisible()) return cv.marks->points();
    return cv.sticks->points();
}

double Graph_Control::Y_Min() const {
    return y_axis_->min();
}
double Graph_Control::Y_Max() const {
    return y_axis_->max();
}

}  // namespace korvamo
