// The printer on QPrinter: the print dialog picks the printer or a PDF file (a PDF is
// offered from the start when the machine has no printer), text goes in print zones 14
// average character widths of the printer's font apart, and a screen prints as its image.
// Install it once, after the QApplication exists.
#pragma once

#include <QImage>
#include <QString>
#include <memory>

#include "foundation/printer.h"

class QPainter;
class QPrinter;
class QPrintDialog;
class QWidget;

namespace korvamo {

class QtPrinter : public PrinterServices {
  public:
    QtPrinter();
    ~QtPrinter() override;

    void ShowPrinter() override;
    void PrintLine(const std::vector<std::string>& items) override;
    void NewPage() override;
    void EndDoc() override;
    void PrintImage(const ScreenImage& image) override;

    // The printer the next document goes to (tests point it at a PDF file); made at first
    // use, so the printer can be installed before the QApplication exists.
    QPrinter& Device();

  private:
    void Begin();
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    double y_ = 0;
};

// The print dialog that ShowPrinter runs, unshown, for the given printer.
QPrintDialog* Make_Print_Dialog(QPrinter& printer);
// The PDF the printer writes when the machine has no printer.
QString Default_Pdf_Path();

// An image of the whole screen as it is shown (its client area, unscaled).
ScreenImage Screen_Image(QWidget& screen);
QImage To_QImage(const ScreenImage& image);

// Print Form: the printer dialog, then the screen's image on one page, then the end of the
// document. Cancel raises error 32755; the caller's trap keeps it silent.
void Print_Form(QWidget& screen);

}  // namespace korvamo
