// The printer on QPrinter, writing a PDF that is read back: zoned text and a screen's
// image land on the page; Print Form through the scripted printer prints the whole
// screen, and a cancelled dialog prints nothing.
#include "platform/qt_printer.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <memory>

#include "foundation/error_reporter.h"
#include "foundation/runtime_error.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/scripted_printer.h"
#include "tests/support/scripted_ui.h"

namespace korvamo {
namespace {

// Waits up to 30 seconds and returns what the tool wrote to standard output. A tool that cannot
// start leaves the text empty, so the failure shows up in the caller's checks on the text or on
// the file it expected.
QString Run_Tool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(QtPrinter, TextInZonesAndAScreenImageLandInThePdf) {
    const std::string dir = testing::Scratch_Dir(KORVAMO_TEST_OUTPUT, "qt_printer");
    const QString pdf = QString::fromStdString(dir + "/page.pdf");
    QtPrinter printer;
    // Format and file name are set before the first print call, because QPrinter does not accept a
    // new output file while it is printing.
    printer.Device().setOutputFormat(QPrinter::PdfFormat);
    printer.Device().setOutputFileName(pdf);
    printer.PrintLine({"Step", "Theta3", "Omega3"});
    ScreenImage image;
    image.width = 40;
    image.height = 20;
    // One value per pixel: 40 * 20 = 800, opaque black.
    image.pixels.assign(800, 0xFF000000U);  // black
    printer.PrintImage(image);
    printer.NewPage();
    // Page() counts from 1: NewPage moves it to 2, and EndDoc below sets it back to 1 for the next
    // document.
    EXPECT_EQ(printer.Page(), 2);
    printer.PrintLine({"second page"});
    // The document has to be ended before the tools read it, since the PDF is complete only then.
    printer.EndDoc();
    EXPECT_EQ(printer.Page(), 1);

    ASSERT_TRUE(QFile::exists(pdf));
    // The -layout option keeps the horizontal gaps as blanks, which the zone check needs; the
    // final "-" sends the text to standard output.
    const QString text = Run_Tool(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // The three items stand in separate zones on one line, in order.
    const QString first = text.split(QLatin1Char('\n')).front();
    // Three or more blanks are required between the items, so words merely joined by a single
    // blank would fail.
    EXPECT_TRUE(
        first.contains(QRegularExpression(QStringLiteral("Step\\s{3,}Theta3\\s{3,}Omega3"))))
        << first.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("second page")));
    EXPECT_EQ(Run_Tool(QStringLiteral("pdfinfo"), {pdf})
                  .contains(QRegularExpression(QStringLiteral("Pages:\\s+2"))),
              true);

    const QString png = QString::fromStdString(dir + "/page");
    // Renders page 1 alone at 30 dots per inch, which keeps the pixel count small. The tool adds
    // the page number to the name it is given, hence "-1.png" below.
    Run_Tool(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-f"),
         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf, png});
    QImage page(png + QStringLiteral("-1.png"));
    ASSERT_FALSE(page.isNull());
    int dark = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 60) ++dark;
    // The black image fills the page's width: far more dark pixels than any text.
    EXPECT_GT(dark, page.width() * 20);
}

// An item longer than its zone pushes the rest of its line one zone to the right, as a
// function name longer than a zone does in the printed table's headings.
TEST(QtPrinter, AnItemLongerThanItsZonePushesTheNextOneZoneOn) {
    const std::string dir = testing::Scratch_Dir(KORVAMO_TEST_OUTPUT, "qt_printer");
    const QString pdf = QString::fromStdString(dir + "/long.pdf");
    QtPrinter printer;
    printer.Device().setOutputFormat(QPrinter::PdfFormat);
    printer.Device().setOutputFileName(pdf);
    printer.PrintLine({"", "Theta3", "Mark"});
    printer.PrintLine({"", "A much longer function name", "Mark"});
    printer.EndDoc();
    const QStringList lines =
        Run_Tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 2);
    const qsizetype short_at = lines[0].indexOf(QStringLiteral("Mark"));
    const qsizetype long_at = lines[1].indexOf(QStringLiteral("Mark"));
    ASSERT_GT(short_at, 0) << lines[0].toStdString();
    ASSERT_GT(long_at, 0) << lines[1].toStdString();
    // One zone (14 average character widths) further on, give or take the layout's rounding.
    EXPECT_GE(long_at - short_at, 10) << lines[0].toStdString() << "\n" << lines[1].toStdString();
    EXPECT_LE(long_at - short_at, 18);
}

// A printed table's page (13 header lines, 46 data lines and two closing lines) fits one
// sheet of either usual size: the printer never breaks it on its own.
TEST(QtPrinter, AWholeTablePageFitsOneSheet) {
    // Letter is the shorter sheet and A4 the narrower one, so both are tried.
    for (const QPageSize::PageSizeId size : {QPageSize::Letter, QPageSize::A4}) {
        const std::string dir = testing::Scratch_Dir(KORVAMO_TEST_OUTPUT, "qt_printer");
        const QString pdf = QString::fromStdString(dir + "/table.pdf");
        QtPrinter printer;
        printer.Device().setOutputFormat(QPrinter::PdfFormat);
        printer.Device().setOutputFileName(pdf);
        printer.Device().setPageSize(QPageSize(size));
        // 13 + 46 + 2 = 61 lines, each numbered so that the last one can be looked for on page 1.
        for (int line = 1; line <= 61; ++line)
            printer.PrintLine({"", "line " + std::to_string(line), "1,234.567"});
        // The one intended break. Had the 61 lines spilled over by themselves, the document would
        // have three pages instead of two.
        printer.NewPage();
        printer.PrintLine({"", "next page"});
        printer.EndDoc();
        EXPECT_TRUE(Run_Tool(QStringLiteral("pdfinfo"), {pdf})
                        .contains(QRegularExpression(QStringLiteral("Pages:\\s+2"))))
            << "page size " << size;
        const QString text =
            Run_Tool(QStringLiteral("pdftotext"),
                     {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                      QStringLiteral("1"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(text.contains(QStringLiteral("line 61"))) << "page size " << size;
    }
}

TEST(QtPrinter, ThePrintDialogOffersPrintToFile) {
    // Declared before the dialog, which refers to it, so that it is destroyed after the dialog.
    QPrinter device;
    std::unique_ptr<QPrintDialog> dialog(Make_Print_Dialog(device));
    EXPECT_EQ(dialog->objectName(), QStringLiteral("CommonDialog1"));
    EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintToFile));
}

TEST(PrintForm, PrintsTheWholeScreenAfterTheDialogAndNothingWhenCancelled) {
    // Print_Form is given only the screen, yet its actions are read from this object's events, so
    // the scripted printer must exist before the call.
    testing::ScriptedPrinter printer;
    testing::ScriptedUi ui;
    QDialog screen;
    auto* layout = new QVBoxLayout(&screen);
    layout->addWidget(new QLabel(QStringLiteral("Plot")));
    screen.resize(300, 200);
    Print_Form(screen);
    // The order matters: the dialog comes before any output, then one image of the screen's full
    // size, then the end of the document.
    EXPECT_EQ(printer.events, (std::vector<std::string>{"dialog", "image 300x200", "end"}));

    printer.events.clear();
    printer.Cancel_Next();
    // A cancelled dialog makes Trap return false. The events then hold no image and no end, and no
    // message box appears, because cancelling is not reported as an error.
    EXPECT_FALSE(Trap("frm_Plot1.PrintForm", [&] { Print_Form(screen); }));
    EXPECT_EQ(printer.events, (std::vector<std::string>{"cancelled"}));
    EXPECT_TRUE(ui.boxes.empty());
}

TEST(ScreenImage, HoldsTheScreenAsShownAndRoundTripsThroughQImage) {
    QWidget screen;
    // Filling the background from the palette gives the whole screen one known colour to look for.
    screen.setAutoFillBackground(true);
    QPalette palette = screen.palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 128));
    screen.setPalette(palette);
    screen.resize(7, 5);
    const ScreenImage image = Screen_Image(screen);
    ASSERT_EQ(image.width, 7);
    ASSERT_EQ(image.height, 5);
    // Pixels are stored row by row: x = 6, y = 4 in a 7 wide image is index 6 + 4 * 7 = 34, the
    // last of 35. The value is opaque, with blue 128 (0x80) in the lowest byte.
    EXPECT_EQ(image.pixels[6 * 1 + 4 * 7], 0xFF000080U);
    EXPECT_EQ(To_QImage(image).pixel(6, 4), qRgb(0, 0, 128));
}

}  // namespace
}  // namespace korvamo
