// Drawing the layout pictures.
#include "selection/ui/plot_pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

namespace korvamo {

namespace {

// A zig-zag across the box at the given height and amplitude (fractions of the box).
QPolygonF Zig_Zag(const QRectF& box, double level, double amplitude, double phase) {
    // Eight teeth give nine points spaced an eighth of the width apart. Qt's y axis points down,
    // so up = -1 lifts a point and +1 lowers it. With level 0.25 and amplitude 0.1 the points
    // alternate between 0.15 and 0.35 of the height.
    QPolygonF line;
    const int teeth = 8;
    for (int i = 0; i <= teeth; ++i) {
        // The parity of i plus phase alone picks the side, so phase 1 mirrors phase 0 and phase 2
        // repeats it.
        const double up = ((i + static_cast<int>(phase)) % 2 == 0) ? -1 : 1;
        line << QPointF(box.left() + box.width() * i / teeth,
                        box.top() + box.height() * (level + up * amplitude));
    }
    return line;
}

}  // namespace

Plot_Picture::Plot_Picture(const QString& name, Kind kind, QColor color, QWidget* parent)
    : QWidget(parent), kind_(kind), color_(color) {
    setObjectName(name);
    // A one-curve picture may be much flatter than the others because Window_Selection stacks up
    // to four of them in one group box.
    setMinimumSize(kind == Kind::kOneCurve ? QSize(120, 28) : QSize(120, 90));
}

QSize Plot_Picture::sizeHint() const {
    return kind_ == Kind::kOneCurve ? QSize(150, 32) : QSize(150, 110);
}

void Plot_Picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The far edges come in one pixel more than the near ones so that the outline stays inside the
    // widget. At 150 by 110 the box starts at (1, 1) and measures 147 by 107.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -2, -2);
    p.fillRect(box, Qt::white);
    p.setPen(Qt::black);
    p.drawRect(box);
    const QRectF inner = box.adjusted(6, 4, -6, -4);
    switch (kind_) {
        case Kind::kOverlaid: {
            struct Curve {
                QColor color;
                Qt::PenStyle style;
                double level;
            };
            const Curve curves[] = {{Qt::red, Qt::DashLine, 0.25},
                                    {Qt::blue, Qt::SolidLine, 0.42},
                                    {Qt::magenta, Qt::DashDotLine, 0.6},
                                    {Qt::black, Qt::DotLine, 0.77}};
            int k = 0;
            for (const Curve& c : curves) {
                p.setPen(QPen(c.color, 1, c.style));
                // Raising the phase for each curve makes neighbours mirror each other. Where the
                // first dips to 0.35 the second rises to 0.32, so they cross; with one shared
                // phase they would run parallel.
                p.drawPolyline(Zig_Zag(inner, c.level, 0.1, k++));
            }
            break;
        }
        case Kind::kOneCurve:
            // Of the three kinds, this one alone uses color_; the other two draw in fixed colours.
            p.setPen(QPen(color_, 1));
            p.drawPolyline(Zig_Zag(inner, 0.5, 0.35, 0));
            break;
        case Kind::kPolar: {
            const QPointF c = inner.center();
            // Half of the shorter side keeps the outermost circle, at i = 6, inside the inner box
            // whatever the widget's proportions.
            const double r = std::min(inner.width(), inner.height()) / 2;
            p.setPen(QPen(Qt::black, 1));
            p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
            p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
            p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
            for (int i = 1; i <= 6; ++i) p.drawEllipse(c, r * i / 6, r * i / 6);
            QPolygonF shape;
            for (int i = 0; i < 7; ++i) {
                const double a = i * 2 * M_PI / 7;
                // Odd corners lie at 0.8 r and even ones at 0.625 r. With seven corners the last
                // and the first are both even, so the shape is not symmetric.
                const double radius = r * (0.45 + 0.35 * ((i % 2) ? 1.0 : 0.5));
                shape << QPointF(c.x() + radius * std::cos(a), c.y() - radius * std::sin(a));
            }
            p.setPen(QPen(Qt::red, 1));
            p.drawPolygon(shape);
            break;
        }
    }
}

// Qt sends a release for both presses of a double-click, so a slot on Clicked runs before
// DoubleClicked and once more after it.
void Plot_Picture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit Clicked();
}

void Plot_Picture::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit DoubleClicked();
}

}  // namespace korvamo
