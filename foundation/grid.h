// The data grid's state: a table of text cells, rows and columns counted from 0, with a
// width and an alignment per column and a number of fixed heading rows drawn apart from the
// data. Cells are set one at a time as the report procedures set them (TextMatrix); the
// screens' grid widget renders this state, tests read it back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/legacy_number.h"

namespace korvamo {

// Cell alignments (legacy codes).
enum GridAlign : int16_t { kAlignLeft = 1, kAlignCenter = 4, kAlignRight = 7 };

class Grid {
  public:
    virtual ~Grid() = default;

    // Row and column counts. New cells are empty; cells of dropped rows and columns are
    // gone. Below 0 is error 380.
    void Rows(int16_t count);
    int16_t Rows() const { return rows_; }
    void Cols(int16_t count);
    int16_t Cols() const { return static_cast<int16_t>(widths_.size()); }
    // The heading rows at the top, drawn as fixed cells.
    void FixedRows(int16_t count);
    int16_t FixedRows() const { return fixed_rows_; }

    // A cell's text; a row or column outside the counts is error 381.
    void TextMatrix(int16_t row, int16_t col, const std::string& text);
    const std::string& TextMatrix(int16_t row, int16_t col) const;

    // Column width in twips and the alignment of the column's data and heading cells.
    void ColWidth(int16_t col, Single twips);
    Single ColWidth(int16_t col) const;
    void ColAlignment(int16_t col, int16_t align);
    int16_t ColAlignment(int16_t col) const;
    void FixedAlignment(int16_t col, int16_t align);
    int16_t FixedAlignment(int16_t col) const;

    // The control's own width in twips, as designed.
    Single Width() const { return width_; }
    void Set_Width(Single twips) { width_ = twips; }

  protected:
    // Called after every change, for the widget that renders the state.
    virtual void Changed() {}

  private:
    size_t Cell(int16_t row, int16_t col) const;
    size_t Column(int16_t col) const;

    int16_t rows_ = 0;
    int16_t fixed_rows_ = 0;
    Single width_ = 0;
    std::vector<std::string> cells_;  // row by row
    std::vector<Single> widths_;
    std::vector<int16_t> align_, fixed_align_;
};

}  // namespace korvamo
