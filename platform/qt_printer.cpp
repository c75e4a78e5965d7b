// The printer on QPrinter and Print Form.
#include "platform/qt_printer.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QWidget>
#include <cmath>

#include "foundation/runtime_error.h"
#include "platform/forms.h"

namespace korvamo {

namespace {

// Prints documents through a QPainter opened on a QPrinter, with y_ as the running height on the
// page. Begin opens the painter, the output methods draw at y_ and move it down, and EndDoc closes
// the painter. A set painter_ is the sign that a document is open, so an output method begins one
// itself when there is none. Print_Form joins the parts: it grabs a screen as 32-bit pixels, then
// runs the dialog, the image and the end of the document in that order.
constexpr int32_t kErrPrinter = 482;
constexpr int kZoneChars = 14;
constexpr int kPageLines = 62;

[[noreturn]] void Printer_Error() {
    throw RuntimeError(kErrPrinter, "Printer error");
}

void Use_Pdf_When_No_Printer(QPrinter& printer) {
    // An output file name that is already set is kept, which also makes a second call, from Begin
    // after the dialog, change nothing.
    if (QPrinterInfo::availablePrinters().isEmpty() && printer.outputFileName().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Default_Pdf_Path());
    }
}

}  // namespace

QString Default_Pdf_Path() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home directory when the documents location is unknown or does not exist on
    // disk.
    if (dir.isEmpty() || !QDir(dir).exists()) dir = QDir::homePath();
    return QDir(dir).filePath(QStringLiteral("KORVAMO print.pdf"));
}

QtPrinter::QtPrinter() = default;

QPrinter& QtPrinter::Device() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

QtPrinter::~QtPrinter() {
    // Ends an open document without checking the result, since EndDoc could throw and a destructor
    // must not. The painter has to end while the printer it draws on still exists.
    if (painter_ && painter_->isActive()) painter_->end();
}

QPrintDialog* Make_Print_Dialog(QPrinter& printer) {
    Use_Pdf_When_No_Printer(printer);
    // The caller owns the dialog although it has a parent; deleting it earlier than the parent
    // detaches it.
    auto* dialog = new QPrintDialog(&printer, Current_Window());
    dialog->setObjectName(QStringLiteral("CommonDialog1"));
    dialog->setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog;
}

void QtPrinter::ShowPrinter() {
    // A document still open is finished first, because a QPrinter's settings cannot be changed
    // freely while it is printing.
    if (painter_ && painter_->isActive()) EndDoc();
    QWidget* opener = Current_Window();
    std::unique_ptr<QPrintDialog> dialog(Make_Print_Dialog(Device()));
    const int result = dialog->exec();
    // Comes before the result is tested, so that it also runs on Cancel, where the next line
    // leaves the method with no document begun.
    Hand_Back_Activation(opener, dialog.get());
    if (result != QDialog::Accepted) Raise(kErrCancel);
    Begin();
}

void QtPrinter::Begin() {
    Use_Pdf_When_No_Printer(Device());
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        // Dropped before the error is raised: a painter left here would make the next output call
        // take the document for open.
        painter_.reset();
        Printer_Error();
    }
    // 10 points, or smaller when a page would hold fewer lines than a printed table's page:
    // its 13 header lines, 46 data lines and the two lines that close it.
    QFont font(QStringLiteral("Sans Serif"), 10);
    const double page_height =
        printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
    // Measured for the printer, so that the line height is in the same device pixels as the page
    // height.
    const double line = QFontMetricsF(font, printer_.get()).height();
    // If 62 lines need 6200 pixels and the page has 5000, the size becomes 10 * 5000 / 6200, about
    // 8 points. A page height of zero leaves the font alone, as a point size must be positive.
    if (line * kPageLines > page_height && page_height > 0)
        font.setPointSizeF(10.0 * page_height / (line * kPageLines));
    painter_->setFont(font);
    page_ = 1;
    y_ = 0;
}

void QtPrinter::PrintLine(const std::vector<std::string>& items) {
    if (!painter_) Begin();
    const QFontMetricsF metrics(painter_->font(), printer_.get());
    const double zone = kZoneChars * metrics.averageCharWidth();
    const double page_height =
        printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
    if (y_ + metrics.height() > page_height) NewPage();
    double x = 0;
    for (const std::string& item : items) {
        const QString text = QString::fromStdString(item);
        // drawText places the baseline, so the ascent is added to make y_ the top of the line.
        painter_->drawText(QPointF(x, y_ + metrics.ascent()), text);
        // The next item starts at the first zone after this one's end.
        const double end = x + metrics.horizontalAdvance(text);
        // With zones of 140, an item ending at 100 puts the next at 140, and one ending at exactly
        // 140 puts it at 280. An empty item therefore still uses up a zone.
        x = (std::floor(end / zone) + 1) * zone;
    }
    y_ += metrics.height();
}

void QtPrinter::NewPage() {
    if (!painter_) Begin();
    if (!printer_->newPage()) Printer_Error();
    ++page_;
    y_ = 0;
}

void QtPrinter::EndDoc() {
    if (painter_) {
        const bool ok = painter_->end();
        // Released before a failure is raised, so that the next output call begins a new document.
        painter_.reset();
        if (!ok) Printer_Error();
    }
    page_ = 1;
    y_ = 0;
}

void QtPrinter::PrintImage(const ScreenImage& image) {
    if (!painter_) Begin();
    if (image.width <= 0 || image.height <= 0) return;
    const QImage picture = To_QImage(image);
    const QRect page = printer_->pageLayout().paintRectPixels(printer_->resolution());
    const double room = page.height() - y_;
    // The smaller ratio keeps the proportions and fits both ways: a page 4000 wide with 5000 left
    // and an image of 800 by 500 give min(5, 10) = 5, so 4000 by 2500.
    const double scale = std::min(page.width() / double(image.width), room / double(image.height));
    const QRectF target(0, y_, image.width * scale, image.height * scale);
    painter_->drawImage(target, picture);
    y_ += target.height();
}

ScreenImage Screen_Image(QWidget& screen) {
    const QImage grabbed = screen.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ScreenImage image;
    image.width = grabbed.width();
    image.height = grabbed.height();
    image.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(grabbed.constScanLine(y));
        std::copy(row, row + image.width,
                  image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width);
    }
    return image;
}

QImage To_QImage(const ScreenImage& image) {
    // The pixels must hold width times height values, row after row from the top. They are copied,
    // so the result does not depend on the source staying alive.
    QImage out(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(out.scanLine(y));
        std::copy(image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width,
                  image.pixels.begin() + static_cast<std::ptrdiff_t>(y + 1) * image.width, row);
    }
    return out;
}

void Print_Form(QWidget& screen) {
    // The image is taken first: the dialog must not be in it.
    const ScreenImage image = Screen_Image(screen);
    Printer().ShowPrinter();
    Printer().PrintImage(image);
    Printer().EndDoc();
}

}  // namespace korvamo
