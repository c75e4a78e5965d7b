// The picture box widget: drawing into a persistent image and painting from it.
#include "platform/picture_box_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

namespace korvamo {

namespace {

// Margin around the picture inside which lines are still handed to the painter whole.
constexpr double kClipMargin = 64;
// Circles larger than this (pixels) would be drawn as near-straight arcs across the
// picture; such radii come only from a scale that makes the drawing meaningless.
constexpr double kLargestRadius = 1e5;

QPainter::CompositionMode Composition(int16_t mode) {
    switch (mode) {
        case vbBlackness:
            return QPainter::RasterOp_ClearDestination;
        case vbNotMergePen:
            return QPainter::RasterOp_NotSourceAndNotDestination;
        case vbMaskNotPen:
            return QPainter::RasterOp_NotSourceAndDestination;
        case vbNotCopyPen:
            return QPainter::RasterOp_NotSource;
        case vbMaskPenNot:
            return QPainter::RasterOp_SourceAndNotDestination;
        case vbInvert:
            return QPainter::RasterOp_NotDestination;
        case vbXorPen:
            return QPainter::RasterOp_SourceXorDestination;
        case vbNotMaskPen:
            return QPainter::RasterOp_NotSourceOrNotDestination;
        case vbMaskPen:
            return QPainter::RasterOp_SourceAndDestination;
        case vbNotXorPen:
            return QPainter::RasterOp_NotSourceXorDestination;
        case vbMergeNotPen:
            return QPainter::RasterOp_NotSourceOrDestination;
        case vbMergePenNot:
            return QPainter::RasterOp_SourceOrNotDestination;
        case vbMergePen:
            return QPainter::RasterOp_SourceOrDestination;
        case vbWhiteness:
            return QPainter::RasterOp_SetDestination;
        default:
            return QPainter::CompositionMode_SourceOver;
    }
}

}  // namespace

QColor To_QColor(int32_t legacy_color) {
    const Rgb rgb = Legacy_To_Rgb(legacy_color);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

PictureBoxWidget::PictureBoxWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    const QSize size = sizeHint();
    resize(size);
    image_ = QImage(size, QImage::Format_RGB32);
    image_.fill(To_QColor(BackColor()));
    SetPixelSize(size.width(), size.height());
}

void PictureBoxWidget::paintEvent(QPaintEvent* event) {
    Prepare();
    End_Painting();
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}

const QImage& PictureBoxWidget::Image() {
    Prepare();
    End_Painting();
    return image_;
}

void PictureBoxWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Prepare();
}

// A hidden widget hears of its new size only when it is shown; drawing before that must
// already use it, so the image follows the widget's size whenever it is touched.
void PictureBoxWidget::Prepare() {
    const QSize size = this->size().expandedTo(QSize(1, 1));
    if (size == image_.size()) return;
    End_Painting();
    // What was drawn stays where it was; new area takes the background colour.
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(To_QColor(BackColor()));
    {
        QPainter painter(&grown);
        painter.drawImage(0, 0, image_);
    }
    image_ = std::move(grown);
    SetPixelSize(size.width(), size.height());
}

void PictureBoxWidget::End_Painting() {
    if (painter_) painter_->end();
    painter_.reset();
}

template <class Paint>
void PictureBoxWidget::Draw(const Pen& pen, Paint&& paint) {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        // Whole pixels only: a frame is erased by drawing it again in the background
        // colour, which must touch exactly the pixels of the first drawing and leave no
        // blended edge.
        painter_->setRenderHint(QPainter::Antialiasing, false);
    }
    QPainter& painter = *painter_;
    painter.setCompositionMode(Composition(pen.mode));
    QPen qpen(To_QColor(pen.color));
    qpen.setWidthF(pen.width);
    qpen.setCapStyle(Qt::RoundCap);
    qpen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(qpen);
    painter.setBrush(Qt::NoBrush);
    paint(painter);
    update();
}

void PictureBoxWidget::Fill(int32_t color) {
    End_Painting();
    image_.fill(To_QColor(color));
    update();
}

void PictureBoxWidget::DrawPoint(double px, double py, const Pen& pen) {
    if (!std::isfinite(px) || !std::isfinite(py)) return;
    const double half = pen.width / 2.0;
    if (px < -half || py < -half || px > image_.width() + half || py > image_.height() + half)
        return;
    Draw(pen, [&](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(To_QColor(pen.color));
        if (pen.width <= 1) {
            // One whole pixel, as a point of width 1 always is.
            painter.drawRect(QRectF(std::floor(px), std::floor(py), 1, 1));
        } else {
            painter.drawEllipse(QPointF(px, py), half, half);
        }
    });
}

void PictureBoxWidget::DrawLine(double px1, double py1, double px2, double py2, const Pen& pen) {
    if (!Clip_Line(px1, py1, px2, py2, -kClipMargin, -kClipMargin, image_.width() + kClipMargin,
                   image_.height() + kClipMargin))
        return;
    Draw(pen, [&](QPainter& painter) { painter.drawLine(QPointF(px1, py1), QPointF(px2, py2)); });
}

void PictureBoxWidget::DrawCircle(double px, double py, double pixel_radius, const Pen& pen) {
    if (!std::isfinite(px) || !std::isfinite(py) || !std::isfinite(pixel_radius)) return;
    if (pixel_radius > kLargestRadius) return;
    // Nothing of a circle whose box lies wholly outside the picture can show.
    const double reach = pixel_radius + pen.width;
    if (px + reach < 0 || py + reach < 0 || px - reach > image_.width() ||
        py - reach > image_.height())
        return;
    Draw(pen, [&](QPainter& painter) {
        painter.drawEllipse(QPointF(px, py), pixel_radius, pixel_radius);
    });
}

int32_t PictureBoxWidget::PixelColor(int ix, int iy) const {
    if (ix < 0 || iy < 0 || ix >= image_.width() || iy >= image_.height()) return -1;
    // The painter of the image draws straight into its pixels, so they read as drawn.
    const QRgb rgb = image_.pixel(ix, iy);
    return Legacy_Rgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

}  // namespace korvamo
