// What the output code needs from a printer: the printer dialog that starts a document,
// lines of items in print zones, new page, end of document, the current page number and
// an image of a whole screen. The Qt layer installs the real printer; without one, a
// headless printer answers the dialog as if Cancel was pressed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
    virtual void ShowPrinter() = 0;
    // One line of text: each item starts at the next print zone, the zones 14 average
    // character widths of the printer's font apart. A line below the page's foot goes on
    // a new page. Printing without a document starts one on the default printer.
    virtual void PrintLine(const std::vector<std::string>& items) = 0;
    virtual void NewPage() = 0;
    // Ends the document and sends it to the printer (or closes the file).
    virtual void EndDoc() = 0;
    // The current page of the open document, from 1.
    virtual int16_t Page() const = 0;
    // A screen's image, as large as fits the page's width and height, on the current page.
    virtual void PrintImage(const ScreenImage& image) = 0;
};

// The printer in force; never null.
PrinterServices& Printer();
// Installs a printer (nullptr restores the headless one). Returns the previous one.
PrinterServices* SetPrinterServices(PrinterServices* printer);

}  // namespace korvamo
