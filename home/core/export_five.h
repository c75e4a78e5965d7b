// The export of the current four-bar as an input file for the sibling five-bar program
// Vandrel: its title line, the release line and 66 items, 68 lines in the model file's
// line form.
#pragma once

#include "foundation/seqfile.h"

namespace korvamo {

// Writes the 68 lines, then shows the written-to message naming the file. A text that the
// line form cannot hold is refused with a message before anything is written; a run-time
// error is reported under "Write_Five" and the target keeps its old contents. True when the
// file was written.
bool Write_Five(SeqFileWriter& out);

}  // namespace korvamo
