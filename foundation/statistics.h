// Extremes and averages over a range of steps of a result table, for plot scaling, the
// Min/Avg/Max rows of the data grid and the mean crank torque. An index outside the table
// is error 9, reported under the function's name; the results then keep what they reached.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "foundation/legacy_number.h"

namespace korvamo {

// A read-only view of a two-dimensional single table, element (i, j) with i in
// first1..last1 and j in first2..last2, stored row by row (j varying fastest).
struct SingleTable2D {
    const Single* data = nullptr;
    int32_t first1 = 0, last1 = -1;
    int32_t first2 = 0, last2 = -1;

    // Raises 9 for an index outside the table.
    Single At(int32_t i, int32_t j) const;
};

// Views of C++ tables indexed from 0 (or from the given first indices).
template <size_t N1, size_t N2>
SingleTable2D Table2D(const std::array<std::array<Single, N2>, N1>& table, int32_t first1 = 0,
                      int32_t first2 = 0) {
    return {table[0].data(), first1, first1 + static_cast<int32_t>(N1) - 1, first2,
            first2 + static_cast<int32_t>(N2) - 1};
}
template <size_t N1, size_t N2>
SingleTable2D Table2D(const Single (&table)[N1][N2], int32_t first1 = 0, int32_t first2 = 0) {
    return {&table[0][0], first1, first1 + static_cast<int32_t>(N1) - 1, first2,
            first2 + static_cast<int32_t>(N2) - 1};
}

// Largest and smallest element of table[first..last] (the table indexed from 0).
void MaxMin1(std::span<const Single> table, int32_t first, int32_t last, Single& max_value,
             Single& min_value);

// Largest magnitude in either table over first..last.
void GlobalMax(std::span<const Single> table1, std::span<const Single> table2, int32_t first,
               int32_t last, Single& result);

// Largest and smallest of the elements (i, k) for i from first to last.
void MaxMin2(const SingleTable2D& table, int32_t k, int32_t first, int32_t last, Single& max_value,
             Single& min_value);

// Mean of the elements (k, i) for mode "I_Pointer", or (i, k) for mode "Pointer_I", for i
// from first to last; any other mode sums nothing. With no elements the result is the sum.
void Average2(int32_t first, int32_t last, const SingleTable2D& table, std::string_view mode,
              int32_t k, Single& result);

}  // namespace korvamo
