// Extremes and means over a range of table entries, with the index checks that the tables'
// declared bounds give.
#include "foundation/statistics.h"

#include <cmath>

#include "foundation/error_reporter.h"
#include "foundation/runtime_error.h"

namespace korvamo {

namespace {

Single At1(std::span<const Single> table, int32_t i) {
    if (i < 0 || static_cast<size_t>(i) >= table.size()) Raise(kErrSubscript);
    return table[static_cast<size_t>(i)];
}

}  // namespace

Single SingleTable2D::At(int32_t i, int32_t j) const {
    if (!data || i < first1 || i > last1 || j < first2 || j > last2) Raise(kErrSubscript);
    // Whole rows before i, plus the place within the row, in 64 bits so that large bounds do not
    // overflow. With first1 0 and j in 1..4 the width is 4, and element (2, 3) is at 2 * 4 + 2 =
    // 10.
    const int64_t width = static_cast<int64_t>(last2) - first2 + 1;
    return data[(static_cast<int64_t>(i) - first1) * width + (j - first2)];
}

void MaxMin1(std::span<const Single> table, int32_t first, int32_t last, Single& max_value,
             Single& min_value) {
    Trap("MaxMin1", [&] {
        // Starting from a real entry instead of 0 keeps an all-negative range right. This read
        // comes before the loop, so first must be a valid index even when last is below it.
        max_value = At1(table, first);
        min_value = max_value;
        for (int32_t i = first; i <= last; ++i) {
            const Single v = At1(table, i);
            if (v > max_value) max_value = v;
            if (v < min_value) min_value = v;
        }
    });
}

void GlobalMax(std::span<const Single> table1, std::span<const Single> table2, int32_t first,
               int32_t last, Single& result) {
    Trap("GlobalMax", [&] {
        Single max1 = 0, min1 = 0, max2 = 0, min2 = 0;
        MaxMin1(table1, first, last, max1, min1);
        MaxMin1(table2, first, last, max2, min2);
        // The largest magnitude lies at one of the four extremes: with 3 and -7 from table1, 5 and
        // -2 from table2, result goes from 3 to 7.
        result = std::fabs(max1);
        for (Single candidate : {std::fabs(min1), std::fabs(max2), std::fabs(min2)})
            if (candidate > result) result = candidate;
    });
}

void MaxMin2(const SingleTable2D& table, int32_t k, int32_t first, int32_t last, Single& max_value,
             Single& min_value) {
    Trap("MaxMin2", [&] {
        max_value = table.At(first, k);
        min_value = max_value;
        for (int32_t i = first; i <= last; ++i) {
            const Single v = table.At(i, k);
            if (v > max_value) max_value = v;
            if (v < min_value) min_value = v;
        }
    });
}

void Average2(int32_t first, int32_t last, const SingleTable2D& table, std::string_view mode,
              int32_t k, Single& result) {
    Trap("Average2", [&] {
        Single sum = 0;
        for (int32_t i = first; i <= last; ++i) {
            if (mode == "I_Pointer")
                sum += table.At(k, i);
            else if (mode == "Pointer_I")
                sum += table.At(i, k);
            // Tested after each addition, so an overflow raises before result is assigned.
            if (std::isinf(sum)) Raise(kErrOverflow);
        }
        const int32_t count = last - first + 1;
        // With last = first - 1 the loop adds nothing and count is 0, so the zero sum is returned
        // undivided.
        result = count == 0 ? sum : sum / static_cast<Single>(count);
    });
}

}  // namespace korvamo
