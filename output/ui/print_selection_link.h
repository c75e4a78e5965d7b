// How the output grid screen reaches the print selection screen above it, for Select
// Another. A seam (foundation/seam.h): the program's wiring answers with the print
// selection screen; the default has none.
#pragma once

#include "foundation/seam.h"

class QDialog;

namespace korvamo {

class PrintSelectionLink {
  public:
    virtual ~PrintSelectionLink() = default;
    // The print selection screen, loaded.
    virtual QDialog* Print_Selection() { return nullptr; }
};

inline PrintSelectionLink& Print_Selection_Link() {
    return Seam<PrintSelectionLink>::Get();
}

}  // namespace korvamo
