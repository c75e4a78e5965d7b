// The output grid's fill, the printed table and the report data file.
#include "output/core/reports.h"

#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>
#include <stdexcept>

#include "engine/catalogue.h"
#include "engine/dynamics_records.h"
#include "engine/kinematics.h"
#include "foundation/error_reporter.h"
#include "foundation/grid.h"
#include "foundation/legacy_number.h"
#include "foundation/printer.h"
#include "foundation/records.h"
#include "foundation/rounding.h"
#include "foundation/runtime_error.h"
#include "foundation/seqfile.h"
#include "foundation/statistics.h"
#include "output/core/headings.h"

namespace korvamo {

namespace {

// Writes the selected output functions as a table to the screen grid, the printer or a
// tab-separated file. The three outputs share Tabulated_Steps for their rows and Report_X_Value,
// Report_Value and Report_Unit for their cells, so the same settings give the same numbers in
// each. The grid needs Size_Print_Grid before Fill_Print_Grid, because the fill takes its row
// count from PrintSettings.GridRows. The printer and file paths call Refresh_Headings first, since
// Report_X_Headings reads the texts it stores in PrintSettings.
constexpr char kTab = '\t';
// Width of a print zone in characters; Print_to_File pads the title to a multiple of it.
constexpr size_t kZone = 14;
// The grid control's width as designed, in twips.
constexpr double kGridWidth = 5475;
// The printed page: 13 header lines, then data lines until the line counter reaches 60.
constexpr int kFirstDataLine = 14;
constexpr int kPageEnd = 60;

bool Harmonic() {
    return IsTrue(OutputSelection.HarmonicData);
}

// Harmonic data ignores PrintStep, so every harmonic gets a row.
int16_t Effective_Step() {
    return Harmonic() ? int16_t{1} : PrintSettings.PrintStep;
}

// A number printed as a number: a blank in place of a plus sign, then a trailing blank.
std::string Number_Item(int64_t n) {
    return StrInt(n) + " ";
}

// The current date or time in the formats of the user's locale (the environment's LC_TIME,
// LC_ALL or LANG; the classic formats when it names no installed locale).
std::string Now_Text(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::ostringstream out;
    try {
        out.imbue(std::locale(""));
    } catch (const std::runtime_error&) {
        out.imbue(std::locale::classic());
    }
    out << std::put_time(&local, format);
    return out.str();
}

// Slots count from 1 and the label array from 0. The index is not checked, so slot must be 1 to 4.
std::string Slot_Component(const SlotLabels& labels, int16_t slot) {
    return labels.component[static_cast<size_t>(slot - 1)];
}

void Refresh_Headings() {
    Output_Headings(PrintSettings.Heading2Text, PrintSettings.Heading3Text,
                    PrintSettings.XColumnName, PrintSettings.XColumnSub, PrintSettings.XColumnUnit);
}

// Writes exactly 13 lines, the count kFirstDataLine is built on; a line added or removed here must
// change that constant too. The page number is read from the printer on each call, so after a
// NewPage the header shows the new page. The empty first item of the filled lines keeps the first
// print column blank.
void Print_Page_Header(const SlotLabels& labels, const std::string& date, const std::string& time) {
    PrinterServices& p = Printer();
    Refresh_Headings();
    const XHeadings x = Report_X_Headings();
    p.PrintLine({});
    p.PrintLine({});
    p.PrintLine({"", FileInfo.ProductTitle, "File: " + FileInfo.ModelBaseName,
                 "Design #" + Number_Item(FileInfo.DesignNo), "Page " + Number_Item(p.Page())});
    p.PrintLine({"", "By: " + FileInfo.UserName, date, time});
    p.PrintLine({});
    p.PrintLine({});
    p.PrintLine({"", PrintSettings.Heading2Text});
    p.PrintLine({"", PrintSettings.Heading3Text});
    p.PrintLine({});
    std::vector<std::string> names{"", x.name}, subs{"", x.sub}, units{"", x.unit};
    // All four slots get a heading, whatever FunctionCount is.
    for (int16_t slot = 1; slot <= 4; ++slot) {
        names.push_back(labels.function[static_cast<size_t>(slot - 1)]);
        subs.push_back(Slot_Component(labels, slot));
        // The unit also goes through PrintSettings, which afterwards holds the unit of slot 4.
        PrintSettings.PrintUnitCell = Report_Unit(slot, Slot_Component(labels, slot));
        units.push_back(PrintSettings.PrintUnitCell);
    }
    p.PrintLine(names);
    p.PrintLine(subs);
    p.PrintLine(units);
    p.PrintLine({});
}

}  // namespace

std::vector<int16_t> Tabulated_Steps() {
    const int16_t every = Effective_Step();
    // Besides never reaching the end, a step of 0 would divide by zero in the reserve below.
    if (every < 1) Raise(kErrInvalidCall);
    const int16_t last = Last_Point();
    std::vector<int16_t> steps;
    steps.reserve(static_cast<size_t>(last / every) + 1);
    // The counter is an int, so adding a large step cannot overflow int16_t before the comparison.
    // Last point 10 with step 4 gives 0, 4, 8; the last point itself appears only when it is a
    // multiple of the step.
    for (int s = 0; s <= last; s += every) steps.push_back(static_cast<int16_t>(s));
    return steps;
}

// The harmonic test comes first because a spectrum counts harmonics in any mode. Mode 3 reads the
// crank angle from a table and so needs the range check, while the other modes compute the time:
// StartTime 0.5, DeltaTime 0.25 and step 4 give 1.5 before rounding.
std::string Report_X_Value(int16_t step) {
    if (Harmonic()) return std::to_string(step);
    if (RunSettings.CalcMode == 3) {
        if (step < 0 || step > kMaxStep) Raise(kErrSubscript);
        return FNRoundStr(KinematicTables.LinkAngle[0][step], PrintSettings.DecimalPlaces);
    }
    const Single time = RunSettings.StartTime + static_cast<Single>(step) * RunSettings.DeltaTime;
    return FNRoundStr(time, PrintSettings.DecimalPlaces);
}

std::string Report_Value(int16_t step, int16_t slot) {
    Single value = 0;
    Select_Variable(step, slot, value);
    return FNRoundStr(value, PrintSettings.DecimalPlaces);
}

std::string Report_Unit(int16_t slot, const std::string& component) {
    // Tested before the harmonic case, so an angle component of a spectrum reads "deg" and not the
    // Fourier data's unit.
    if (component == "Ang") return "deg";
    if (Harmonic()) return FourierData.DataUnit;
    // A slot outside SourceKind throws, whereas a kind without a label only gives an empty unit.
    const int16_t kind = OutputSelection.SourceKind.at(static_cast<size_t>(slot));
    if (kind < 0 || static_cast<size_t>(kind) >= UnitSettings.UnitLabels.size()) return "";
    return UnitSettings.UnitLabels[static_cast<size_t>(kind)];
}

XHeadings Grid_X_Headings() {
    if (RunSettings.CalcMode == 3) {
        if (Harmonic()) return {"Harmonic", "Number", ""};
        return {"Crank", "Angle", "deg"};
    }
    return {"Time", "Step", "sec"};
}

XHeadings Report_X_Headings() {
    if (Harmonic()) return {"Harmonic", "Number", ""};
    return {PrintSettings.XColumnName, PrintSettings.XColumnSub, PrintSettings.XColumnUnit};
}

std::string Report_Date() {
    return Now_Text("%x");
}

std::string Report_Time() {
    return Now_Text("%X");
}

void Size_Print_Grid(Grid& grid) {
    const int16_t last = Last_Point();
    const int16_t every = Effective_Step();
    if (every < 1) Raise(kErrInvalidCall);
    PrintSettings.GridCols = static_cast<int16_t>(OutputSelection.FunctionCount + 1);
    // About 94 percent of the designed width is shared equally by the columns; four functions and
    // the x column get roughly 1029 twips each.
    const double width = RoundHalfEven(kGridWidth * 0.94) / PrintSettings.GridCols;
    // Saved before GridRows is overwritten, as the test for a larger earlier fill below needs the
    // old count.
    const int16_t previous_rows = PrintSettings.GridRows;
    // The 7 covers three heading rows, three rows for Min, Avg and Max, and the row of step 0.
    // Rounding can add a row but never loses one: last point 10 with step 4 gives 9.5, hence 10
    // rows, while the steps 0, 4 and 8 need only 9.
    PrintSettings.GridRows = CInt(static_cast<double>(last) / every + 7);
    if (grid.Cols() != PrintSettings.GridCols) grid.Cols(PrintSettings.GridCols);
    for (int16_t c = 0; c < PrintSettings.GridCols; ++c) {
        grid.ColWidth(c, static_cast<Single>(width));
        grid.ColAlignment(c, kAlignRight);
        grid.FixedAlignment(c, kAlignCenter);
    }
    if (previous_rows > PrintSettings.GridRows)
        Clear_Grid(grid, PrintSettings.GridRows, PrintSettings.GridCols);
}

void Clear_Grid(Grid& grid, int16_t rows, int16_t cols) {
    Trap("Clear_Grid", [&] {
        // Both limits apply, so a count larger than the grid touches no cell outside it.
        for (int16_t r = 0; r < rows && r < grid.Rows(); ++r)
            for (int16_t c = 0; c < cols && c < grid.Cols(); ++c) grid.TextMatrix(r, c, "");
    });
}

void Fill_Print_Grid(Grid& grid, const SlotLabels& labels) {
    const XHeadings x = Grid_X_Headings();
    const int16_t columns = OutputSelection.FunctionCount;
    // Checked before anything is written: the grid must already have the x column and one column
    // per function.
    if (grid.Cols() < columns + 1) Raise(kErrSubscript);
    grid.Rows(PrintSettings.GridRows);
    grid.FixedRows(3);
    grid.TextMatrix(0, 0, x.name);
    grid.TextMatrix(1, 0, x.sub);
    grid.TextMatrix(2, 0, x.unit);
    for (int16_t i = 1; i <= columns; ++i) {
        const std::string& component = labels.component.at(static_cast<size_t>(i - 1));
        grid.TextMatrix(0, i, labels.function.at(static_cast<size_t>(i - 1)));
        grid.TextMatrix(1, i, component);
        grid.TextMatrix(2, i, Report_Unit(i, component));
    }
    // Rows 0 to 2 hold the headings and rows 3 to 5 the Min, Avg and Max written at the end, so
    // the data begins at row 6.
    int16_t row = 6;
    for (int16_t s : Tabulated_Steps()) {
        grid.TextMatrix(row, 0, Report_X_Value(s));
        for (int16_t i = 1; i <= columns; ++i) grid.TextMatrix(row, i, Report_Value(s, i));
        ++row;
    }
    // A row that the rounding of the row count left over shows nothing of an earlier fill.
    for (; row < grid.Rows(); ++row)
        for (int16_t c = 0; c < grid.Cols(); ++c) grid.TextMatrix(row, c, "");

    // Min, Avg and Max over every step, tabulated or not, of all four slots.
    const int16_t last = Last_Point();
    // Guards the step index of the table filled below.
    if (last < 0 || last > kMaxStep) Raise(kErrSubscript);
    // Static storage keeps the large table off the stack. It is shared between calls, but rows 0
    // to last are rewritten for slots 1 to 4 before they are read. Column 0 stays unused so that
    // the slot number is the column index.
    static Single values[kStepSlots][5];
    for (int16_t s = 0; s <= last; ++s)
        for (int16_t k = 1; k <= 4; ++k) {
            Single value = 0;
            int16_t step = s, slot = k;
            Select_Variable(step, slot, value);
            values[s][k] = value;
        }
    const SingleTable2D table = Table2D(values);
    grid.TextMatrix(3, 0, "Min");
    grid.TextMatrix(4, 0, "Avg");
    grid.TextMatrix(5, 0, "Max");
    // Slots beyond the grid's function columns have values in the table but no cell to show them.
    for (int16_t k = 1; k <= 4 && k <= columns; ++k) {
        Single max_value = 0, min_value = 0, mean = 0;
        // The statistics use the unrounded values, and rounding happens only on writing. With
        // print step 4, a peak at step 5 appears in Max although no row shows it.
        MaxMin2(table, k, 0, last, max_value, min_value);
        Average2(0, last, table, "Pointer_I", k, mean);
        grid.TextMatrix(3, k, FNRoundStr(min_value, PrintSettings.DecimalPlaces));
        grid.TextMatrix(4, k, FNRoundStr(mean, PrintSettings.DecimalPlaces));
        grid.TextMatrix(5, k, FNRoundStr(max_value, PrintSettings.DecimalPlaces));
    }
}

void Print_to_Printer(const SlotLabels& labels) {
    Trap("Print_to_Printer", [&] {
        // Taken once, so every page carries the same date and time even when printing runs on.
        const std::string date = Report_Date(), time = Report_Time();
        // The steps are built before the first header, so an invalid print step raises its error
        // with nothing printed yet.
        const std::vector<int16_t> steps = Tabulated_Steps();
        PrinterServices& p = Printer();
        Print_Page_Header(labels, date, time);
        // Counts lines on the page from 14 and breaks at 60, giving 46 data lines. A run of 100
        // tabulated steps fills pages of 46, 46 and 8 lines.
        int line = kFirstDataLine;
        for (int16_t s : steps) {
            // A full page is closed before the next line, so the last page is never empty.
            if (line >= kPageEnd) {
                p.PrintLine({});
                p.PrintLine({});
                p.NewPage();
                Print_Page_Header(labels, date, time);
                line = kFirstDataLine;
            }
            std::vector<std::string> items{"", Report_X_Value(s)};
            for (int16_t i = 1; i <= OutputSelection.FunctionCount; ++i)
                items.push_back(Report_Value(s, i));
            p.PrintLine(items);
            ++line;
        }
        p.EndDoc();
    });
}

bool Print_to_File(SeqFileWriter& out, const SlotLabels& labels) {
    return Trap("Print_to_File", [&] {
        const std::string& title = FileInfo.ProductTitle;
        const std::string tab(1, kTab);
        // The title is padded to the next multiple of 14 and always gets at least one blank: 20
        // characters get 8 blanks, and exactly 14 get another 14.
        out.PrintLine(title + std::string((title.size() / kZone + 1) * kZone - title.size(), ' ') +
                      "File " + tab + FileInfo.ModelBaseName + tab + tab + "Design #" + tab +
                      Number_Item(FileInfo.DesignNo));
        out.PrintLine(FileInfo.UserName + tab + tab + Report_Date() + tab + tab + Report_Time());
        out.PrintLine("");
        // Must come before the heading lines and Report_X_Headings, which would otherwise use the
        // texts of an earlier report.
        Refresh_Headings();
        out.PrintLine("   " + PrintSettings.Heading2Text);
        out.PrintLine("   " + PrintSettings.Heading3Text);
        out.PrintLine("");
        const XHeadings x = Report_X_Headings();
        // Each cell is followed by a tab, including the last one of a line; the data lines below
        // keep the same form, so headings and values fall in the same columns.
        std::string names = x.name + tab, subs = x.sub + tab, units = x.unit + tab;
        for (int16_t slot = 1; slot <= 4; ++slot) {
            const std::string& component = labels.component[static_cast<size_t>(slot - 1)];
            names += labels.function[static_cast<size_t>(slot - 1)] + tab;
            subs += component + tab;
            units += Report_Unit(slot, component) + tab;
        }
        out.PrintLine(names);
        out.PrintLine(subs);
        out.PrintLine(units);
        out.PrintLine("");
        std::string line;
        for (int16_t s : Tabulated_Steps()) {
            line = Report_X_Value(s) + tab;
            for (int16_t i = 1; i <= OutputSelection.FunctionCount; ++i)
                line += Report_Value(s, i) + tab;
            out.PrintLine(line);
        }
        // Reached only when every line went out without an error, because an exception above
        // leaves the block before the commit.
        out.Commit();
    });
}

}  // namespace korvamo
