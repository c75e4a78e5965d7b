// The nine-equation system of a run's first position as the matrix screen shows it: each
// coefficient and right-hand side as its text and its colour. The force solution fills the
// record and then tells the display through a seam (foundation/seam.h); the screen layer's
// display copies the record into its labels, and until one is installed the call does
// nothing, so a screen shown later still finds the texts here.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/seam.h"

namespace korvamo {

struct TMatrixLabels {
    // A[j][i]: coefficient of solution variable i in equation j (label lbl_Aj(i)); B[j]: the
    // right-hand side of equation j (lbl_B(j)). Indices 1 to 9; 0 unused.
    std::string A[10][10];
    int32_t AColor[10][10] = {};
    std::string B[10];
    int32_t BColor[10] = {};
};
extern TMatrixLabels MatrixLabels;

// Grey for a value that shows as 0 to three decimals, red for any other.
constexpr int32_t kMatrixZeroColor = 128 + 256 * 128 + 65536 * 128;
constexpr int32_t kMatrixValueColor = 255;

class MatrixDisplay {
  public:
    virtual ~MatrixDisplay() = default;
    // MatrixLabels has just been rewritten: the labels of frm_Matrix.
    virtual void Show_Matrix_Labels(const TMatrixLabels& /*labels*/) {}
};

// The display in force; never null.
inline MatrixDisplay& Matrix_Display() {
    return Seam<MatrixDisplay>::Get();
}

}  // namespace korvamo
