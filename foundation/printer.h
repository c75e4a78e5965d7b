// What the output code needs from a printer: the printer dialog that starts a document,
// lines of items in print zones, new page, end of document, the current page number and
// an image of a whole screen. A seam (foundation/seam.h): the program's wiring installs the
// printer on QPrinter; the defaults are a machine with nobody at it, whose printer dialog is
// always cancelled.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/runtime_error.h"
#include "foundation/seam.h"

namespace korvamo {

// An image of a screen: width x height pixels, row by row, as 0xAARRGGBB.
struct ScreenImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;
};

class PrinterServices {
  public:
    virtual ~PrinterServices() = default;
    // The printer dialog; starts a document on the chosen printer, or in a PDF file when
    // the machine has no printer or the user prints to a file. Cancel raises error 32755.
    virtual void ShowPrinter() { Raise(kErrCancel); }
    // One line of text: each item starts at the next print zone, the zones 14 average
    // character widths of the printer's font apart. A line below the page's foot goes on
    // a new page. Printing without a document starts one on the default printer.
    virtual void PrintLine(const std::vector<std::string>& /*items*/) {}
    virtual void NewPage() { ++page_; }
    // Ends the document and sends it to the printer (or closes the file).
    virtual void EndDoc() { page_ = 1; }
    // The current page of the open document, from 1.
    virtual int16_t Page() const { return page_; }
    // A screen's image, as large as fits the page's width and height, on the current page.
    virtual void PrintImage(const ScreenImage& /*image*/) {}

  protected:
    int16_t page_ = 1;
};

inline PrinterServices& Printer() {
    return Seam<PrinterServices>::Get();
}

}  // namespace korvamo
