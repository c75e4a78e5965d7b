#include "foundation/records.h"

namespace korvamo {

TLinkageModel LinkageModel;
TRunSettings RunSettings;
TStatusFlags StatusFlags;
TFileInfo FileInfo;
TUnitSettings UnitSettings;
TColorTable ColorTable;
TPrintSettings PrintSettings;
TAnimationState AnimationState;

}  // namespace korvamo
