// The graph control of the output screens on Qt Charts: draws the state of a Graph (line
// graph of evenly spaced points, an x label every LabelEvery points and a tick every
// TickEvery, legends, title and bottom title, grid and curve styles, line patterns). Each
// set goes to its series in one call with a prepared point list; the drawing is rebuilt
// once per change of the state, when the event loop next runs or when Refresh is called,
// and first when the control is first shown or drawn.
#pragma once

#include <QChartView>
#include <QFont>
#include <QList>
#include <QPointF>
#include <array>
#include <vector>

#include "foundation/graph.h"

class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace korvamo {

class Graph_Control : public QChartView, public Graph {
    Q_OBJECT

  public:
    explicit Graph_Control(const QString& name, QWidget* parent = nullptr);

    // Rebuilds the drawing from the state now (the screens call it after a fill, so the
    // next paint shows it); does nothing when nothing changed since the last rebuild.
    void Refresh();
    // For graphs stacked tightly on one screen: the title is written inside the plot's top
    // left corner and the chart keeps no margin of its own, so the plot gets the height.
    // Once set, for the control's life.
    void Title_Inside();
    // What the drawing holds, for tests: the visible curve series of each set (line,
    // sticks or point marks), the grid lines shown, and the y range.
    int Visible_Series() const;
    QList<QPointF> Series_Points(int16_t set) const;
    bool Vertical_Grid() const;
    bool Horizontal_Grid() const;
    double Y_Min() const;
    double Y_Max() const;

  signals:
    void Clicked();

  protected:
    void Changed() override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool viewportEvent(QEvent* event) override;

  private:
    struct Curves {
        QLineSeries* line = nullptr;
        QLineSeries* sticks = nullptr;
        QScatterSeries* marks = nullptr;
    };
    Curves& Curves_Of(size_t set);
    void Apply_Fonts();
    // Makes the axes and the grid series once.
    void Build();
    // Draws the state once if it was never drawn, for the questions about the drawing.
    void Drawn() const;

    QValueAxis* x_axis_ = nullptr;
    QValueAxis* y_axis_ = nullptr;
    QLineSeries* vgrid_ = nullptr;
    std::vector<Curves> curves_;
    std::array<QFont, 4> fonts_{};
    QString title_;
    int bottom_room_ = 0;
    bool fonts_applied_ = false;
    bool dirty_ = true;
    bool title_inside_ = false;
    bool scheduled_ = false;
};

}  // namespace korvamo
