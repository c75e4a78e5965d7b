// The data grid's state and the legacy checks on its properties.
#include "foundation/grid.h"

#include "foundation/runtime_error.h"

namespace korvamo {

namespace {

constexpr int32_t kErrBadIndex = 381;

[[noreturn]] void Bad_Index() {
    throw RuntimeError(kErrBadIndex, "Subscript out of range");
}

}  // namespace

void Grid::Rows(int16_t count) {
    if (count < 0) Raise(kErrInvalidPropertyValue);
    rows_ = count;
    // Cells lie row by row, so a new row count only adds or drops cells at the end and the kept
    // ones hold their index: going from 2 to 3 rows of 3 columns grows the table from 6 to 9
    // cells.
    cells_.resize(static_cast<size_t>(rows_) * widths_.size());
    Changed();
}

void Grid::Cols(int16_t count) {
    if (count < 0) Raise(kErrInvalidPropertyValue);
    const size_t old_cols = widths_.size();
    const auto cols = static_cast<size_t>(count);
    // The column count is the stride between rows, so a plain resize would slide text into the
    // wrong cells. Each kept cell is moved instead: going from 3 columns to 2, cell (1, 0) goes
    // from index 3 to index 2.
    std::vector<std::string> cells(static_cast<size_t>(rows_) * cols);
    for (size_t r = 0; r < static_cast<size_t>(rows_); ++r)
        for (size_t c = 0; c < cols && c < old_cols; ++c)
            cells[r * cols + c] = std::move(cells_[r * old_cols + c]);
    cells_ = std::move(cells);
    // The three per-column vectors must keep one length, because Column checks an index against
    // widths_ alone and the callers then use it on any of them.
    widths_.resize(cols, 0);
    align_.resize(cols, kAlignLeft);
    fixed_align_.resize(cols, kAlignLeft);
    Changed();
}

void Grid::FixedRows(int16_t count) {
    if (count < 0) Raise(kErrInvalidPropertyValue);
    fixed_rows_ = count;
    Changed();
}

size_t Grid::Column(int16_t col) const {
    if (col < 0 || static_cast<size_t>(col) >= widths_.size()) Bad_Index();
    return static_cast<size_t>(col);
}

size_t Grid::Cell(int16_t row, int16_t col) const {
    if (row < 0 || row >= rows_) Bad_Index();
    // Column must check col here: with 3 columns, an unchecked (0, 3) would land on index 3, which
    // is cell (1, 0). A valid (2, 1) gives 2 * 3 + 1 = 7.
    return static_cast<size_t>(row) * widths_.size() + Column(col);
}

void Grid::TextMatrix(int16_t row, int16_t col, const std::string& text) {
    cells_[Cell(row, col)] = text;
    Changed();
}

const std::string& Grid::TextMatrix(int16_t row, int16_t col) const {
    // The reference points into cells_, so a later change of the row or column count can leave it
    // dangling.
    return cells_[Cell(row, col)];
}

void Grid::ColWidth(int16_t col, Single twips) {
    widths_[Column(col)] = twips;
    Changed();
}

Single Grid::ColWidth(int16_t col) const {
    return widths_[Column(col)];
}

void Grid::ColAlignment(int16_t col, int16_t align) {
    align_[Column(col)] = align;
    Changed();
}

int16_t Grid::ColAlignment(int16_t col) const {
    return align_[Column(col)];
}

void Grid::FixedAlignment(int16_t col, int16_t align) {
    fixed_align_[Column(col)] = align;
    Changed();
}

int16_t Grid::FixedAlignment(int16_t col) const {
    return fixed_align_[Column(col)];
}

}  // namespace korvamo
