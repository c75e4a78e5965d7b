// A scripted stand-in for the printer: records every dialog, line, page, image and end of
// document, and answers the printer dialog with Cancel when told to.
#pragma once

#include <string>
#include <vector>

#include "foundation/printer.h"

namespace korvamo::testing {

class ScriptedPrinter : public PrinterServices {
  public:
    // Installs itself for the lifetime of the object.
    ScriptedPrinter();
    ~ScriptedPrinter() override;
    ScriptedPrinter(const ScriptedPrinter&) = delete;
    ScriptedPrinter& operator=(const ScriptedPrinter&) = delete;

    // The next printer dialog is cancelled (error 32755).
    void Cancel_Next() { cancel_next_ = true; }

    void ShowPrinter() override;
    void PrintLine(const std::vector<std::string>& items) override;
    void NewPage() override;
    void EndDoc() override;
    void PrintImage(const ScreenImage& image) override;

    // What happened, in order: "dialog", "cancelled", "line a|b", "page", "image WxH", "end".
    std::vector<std::string> events;
    std::vector<ScreenImage> images;

  private:
    bool cancel_next_ = false;
    Seam<PrinterServices>::Scoped installed_{this};
};

}  // namespace korvamo::testing
