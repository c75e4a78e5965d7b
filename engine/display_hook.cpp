// The texts the engine last wrote into other screens.
#include "engine/display_hook.h"

#include "foundation/start_records.h"

namespace korvamo {

TEngineTexts EngineTexts;
const Record_Start EngineTexts_start(EngineTexts);

}  // namespace korvamo
