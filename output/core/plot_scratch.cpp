// The plot code's working values.
#include "output/core/plot_scratch.h"

#include "foundation/start_records.h"

namespace korvamo {

TPlotScratch PlotScratch;
const Record_Start PlotScratch_start(PlotScratch);

int16_t Scale_Decimals(Single R) {
    if (R < 1) return 3;
    if (R < 10) return 2;
    if (R < 100) return 1;
    return 0;
}

}  // namespace korvamo
