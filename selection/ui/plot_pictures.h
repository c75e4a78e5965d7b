// The small pictures of the plot layouts on the plot-type and selection screens: a box of
// four overlaid zig-zag curves, a box with one curve, and a polar picture (a cross of axes,
// six dotted circles and a closed red polygon). They answer clicks and double-clicks.
#pragma once

#include <QColor>
#include <QWidget>

namespace korvamo {

class Plot_Picture : public QWidget {
    Q_OBJECT

  public:
    enum class Kind { kOverlaid, kOneCurve, kPolar };
    Plot_Picture(const QString& name, Kind kind, QColor color, QWidget* parent);
    QSize sizeHint() const override;

  signals:
    void Clicked();
    void DoubleClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    Kind kind_;
    QColor color_;
};

}  // namespace korvamo
