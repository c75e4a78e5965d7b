// The data grid control on a QTableView: draws the state of a Grid (text cells, column
// widths in twips, alignments, fixed heading rows on grey) through a small table model
// that reads the cells where they are, so a fill of a thousand rows costs one reset of the
// view, made when the event loop next runs or when Refresh is called.
#pragma once

#include <QTableView>

#include "foundation/grid.h"

namespace korvamo {

class Grid_Model;

class Grid_Control : public QTableView, public Grid {
    Q_OBJECT

  public:
    explicit Grid_Control(const QString& name, QWidget* parent = nullptr);
    ~Grid_Control() override;

    // Shows the state now; does nothing when nothing changed since the last time.
    void Refresh();

  protected:
    void Changed() override;

  private:
    Grid_Model* model_;
    bool dirty_ = true;
    bool scheduled_ = false;
};

}  // namespace korvamo
