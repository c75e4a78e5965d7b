// The matrix screen's texts as the force solution last wrote them.
#include "dynamics/core/matrix_labels.h"

#include "foundation/start_records.h"

namespace korvamo {

TMatrixLabels MatrixLabels;
const Record_Start MatrixLabels_start(MatrixLabels);

}  // namespace korvamo
