// The three reports of the print selection: the output grid's fill with its Min, Avg and
// Max rows, the printed table (a 13-line page header and 46 data lines a page) and the
// report data file (ten heading lines, then one tab-separated line per tabulated step, each
// line ended by CR LF). All three tabulate steps 0, PrintStep, 2 x PrintStep, ... up to N
// (every harmonic for the Fourier spectrum), every number through FNRoundStr with
// DecimalPlaces, and take their column heads from the print selection's slot labels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "output/core/graph_fill.h"

namespace korvamo {

class Grid;
class SeqFileWriter;

// The steps tabulated. A print step below 1 could never reach N: error 5.
std::vector<int16_t> Tabulated_Steps();
// The x value of a tabulated step: the time, the crank angle, or the harmonic number.
std::string Report_X_Value(int16_t step);
// The value of a slot at a step, rounded for the reports.
std::string Report_Value(int16_t step, int16_t slot);
// The unit of a slot whose component label reads `component`: the unit label of its table
// (the Fourier data's unit for the spectrum), "deg" for an angle component.
std::string Report_Unit(int16_t slot, const std::string& component);

// The three heading cells of the x column.
struct XHeadings {
    std::string name, sub, unit;
};
// On the grid: "Time" "Step" "sec", "Crank" "Angle" "deg", or "Harmonic" "Number" "".
XHeadings Grid_X_Headings();
// In the printed table and the data file: those of Output_Headings ("Sec", "Deg"), or
// "Harmonic" "Number" "" for the spectrum.
XHeadings Report_X_Headings();

// The current date and time as the reports show them.
std::string Report_Date();
std::string Report_Time();

// The output grid: its size and column layout (GridRows, GridCols, widths, alignments;
// the cells of a larger previous fill emptied), then its heading rows, tabulated rows and
// the Min, Avg and Max rows over every step 0 to N. Raise their errors; Multiprint traps.
void Size_Print_Grid(Grid& grid);
void Fill_Print_Grid(Grid& grid, const SlotLabels& labels);
// Empties the cells of rows 0 to rows - 1 and columns 0 to cols - 1 (as far as the grid
// has them). Traps its errors ("Clear_Grid").
void Clear_Grid(Grid& grid, int16_t rows, int16_t cols);

// The printed table, from the printer dialog's document to its end. Traps its errors
// ("Print_to_Printer").
void Print_to_Printer(const SlotLabels& labels);

// The data file into the writer, put in place over its target only when every line was
// written. Traps its errors ("Print_to_File"): the target then keeps what it held. True
// when the file was written.
bool Print_to_File(SeqFileWriter& out, const SlotLabels& labels);

}  // namespace korvamo
