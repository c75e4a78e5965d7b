// How the plot screens reach the selection screens above them: the selection screen
// that feeds a plot screen, for its titles and legends and for Select Another. A seam
// (foundation/seam.h): the program's wiring answers with the selection screens; the
// defaults have none.
#pragma once

#include "foundation/seam.h"

class QDialog;

namespace korvamo {

class PlotSelectionLink {
  public:
    virtual ~PlotSelectionLink() = default;
    // The selection screen of the graph screen with `graphs` graphs (1, 2 or 4), loaded.
    virtual QDialog* Selection_For(int /*graphs*/) { return nullptr; }
    // The polar plot's selection screen, loaded.
    virtual QDialog* Polar_Selection() { return nullptr; }
};

inline PlotSelectionLink& Plot_Selection_Link() {
    return Seam<PlotSelectionLink>::Get();
}

}  // namespace korvamo
