// The shared records of the foundation, each registered with Start_Records.
#include "foundation/records.h"

#include "foundation/start_records.h"

namespace korvamo {

// Each record stands directly above its Record_Start because objects in one source file are
// constructed in the order they are defined; the record then exists before its registration refers
// to it.
TLinkageModel LinkageModel;
const Record_Start LinkageModel_start(LinkageModel);
TRunSettings RunSettings;
const Record_Start RunSettings_start(RunSettings);
TStatusFlags StatusFlags;
const Record_Start StatusFlags_start(StatusFlags);
TFileInfo FileInfo;
const Record_Start FileInfo_start(FileInfo);
TUnitSettings UnitSettings;
const Record_Start UnitSettings_start(UnitSettings);
TColorTable ColorTable;
const Record_Start ColorTable_start(ColorTable);
TPrintSettings PrintSettings;
const Record_Start PrintSettings_start(PrintSettings);
TAnimationState AnimationState;
const Record_Start AnimationState_start(AnimationState);

// DataValid, FileSaved and the remaining flags keep their values, and no stored result is erased.
void Clear_Dynamics_Flags() {
    StatusFlags.DynamicsDone = kFalse;
    StatusFlags.BalanceDone = kFalse;
    StatusFlags.FFTDone = kFalse;
}

}  // namespace korvamo
