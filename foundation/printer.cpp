// The printer in force, headless until the Qt layer installs its own.
#include "foundation/printer.h"

#include "foundation/runtime_error.h"

namespace korvamo {

namespace {

// Nobody there to pick a printer: the dialog is cancelled and nothing reaches paper.
class HeadlessPrinter : public PrinterServices {
  public:
    void ShowPrinter() override { Raise(kErrCancel); }
    void PrintLine(const std::vector<std::string>&) override {}
    void NewPage() override { ++page_; }
    void EndDoc() override { page_ = 1; }
    int16_t Page() const override { return page_; }
    void PrintImage(const ScreenImage&) override {}

  private:
    int16_t page_ = 1;
};

HeadlessPrinter g_headless;
PrinterServices* g_printer = &g_headless;

}  // namespace

PrinterServices& Printer() {
    return *g_printer;
}

PrinterServices* SetPrinterServices(PrinterServices* printer) {
    PrinterServices* previous = g_printer;
    g_printer = printer ? printer : &g_headless;
    return previous;
}

}  // namespace korvamo
