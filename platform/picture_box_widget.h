// A picture box on the screen: a widget whose drawing goes into a persistent image, so
// that what was drawn stays until it is cleared, also while the window is covered or
// hidden, and is painted from that image. Successive drawing shares one painter on the
// image, so that a figure of many lines costs little more than its pixels. Everything is drawn in
// whole pixels, so that drawing a figure again in the background colour erases it exactly.
#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <memory>

#include "foundation/picture_box.h"

namespace korvamo {

class PictureBoxWidget : public QWidget, public PictureBox {
    Q_OBJECT

  public:
    explicit PictureBoxWidget(QWidget* parent = nullptr);

    // The drawing as it stands (the picture's pixels), at the widget's present size.
    const QImage& Image();

    QSize sizeHint() const override { return QSize(300, 300); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    void Prepare() override;
    void Fill(int32_t color) override;
    void DrawPoint(double px, double py, const Pen& pen) override;
    void DrawLine(double px1, double py1, double px2, double py2, const Pen& pen) override;
    void DrawCircle(double px, double py, double pixel_radius, const Pen& pen) override;
    int32_t PixelColor(int ix, int iy) const override;

  private:
    template <class Paint>
    void Draw(const Pen& pen, Paint&& paint);
    // Ends the painter that successive drawing keeps open on the image, before the image
    // is read, filled, replaced or shown.
    void End_Painting();

    QImage image_;
    std::unique_ptr<QPainter> painter_;
};

// The Qt colour of a legacy colour value.
QColor To_QColor(int32_t legacy_color);

}  // namespace korvamo
