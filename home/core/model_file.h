// The model file: the current layout (a title line, a release line and 78 items) written by
// Writefile, and Readfile, which recognises the current layout and the two older ones by
// their first two lines, reads the file into the shared records and hands the screens
// their part of the work.
#pragma once

#include "foundation/seam.h"
#include "foundation/seqfile.h"

namespace korvamo {

// The screen work of a read: filling the input and dynamics screens' boxes and options,
// the home screen's buttons, and showing the input screen. A seam (foundation/seam.h): the
// core reader calls these at their steps, the wiring installs the file commands' real
// screens, and without them nothing is shown.
class ModelFileScreens {
  public:
    virtual ~ModelFileScreens() = default;
    // A read starts: nothing of an earlier read is to be put back.
    virtual void Begin_Read() {}
    // Link and run boxes of the input screen, then its calculation-mode option CalcMode
    // (a change of option runs the mode switch as a click would).
    virtual void Fill_Input_Screen() {}
    // The mass-property and load boxes of the dynamics screen.
    virtual void Fill_Dynamics_Screen() {}
    // The input screen's circuit option for Circuit.
    virtual void Select_Circuit_Option() {}
    virtual void Enable_Commands() {}
    // Centres the input screen and shows it modally (it recalculates on activation);
    // FileLoading is still True while it is up.
    virtual void Show_Input_Screen() {}
    // The read failed after the screens were filled: their boxes, options and the labels
    // the engine writes go back to what they held before it (called with the records already put
    // back; whatever this changes in the records is put back again afterwards).
    virtual void Undo_Fill() {}
};

enum class ReadResult {
    kNotRead,     // refused or failed: every record is as it was before the read
    kPartlyRead,  // an older layout failed after a complete record: that record is in force
    kRead,        // the whole file was read
};

// Writes the current layout (80 lines) and shows the written-to message naming
// LastFilePath. A text that the line form cannot hold (a double quote or a line break) is
// refused with a message before anything is written. A run-time error is reported under
// "Writefile"; the target file then keeps its old contents. True when the file was written.
bool Writefile(SeqFileWriter& out);

inline ModelFileScreens& Model_File_Screens() {
    return Seam<ModelFileScreens>::Get();
}

// Reads the model file that LastFilePath names, opened as in. Returns what came of it; on
// kRead and kPartlyRead the input screen has been shown before it returns.
ReadResult Readfile(SeqFileReader& in);

// The layout readers: the items after the two identification lines. Each reports its own
// run-time error under its name and returns false; Read_Oldfile and Read_Tormelan repeat
// their record while the file holds more, and set complete_records to the number of
// records read whole.
bool Read_Version6(SeqFileReader& in);
bool Read_Oldfile(SeqFileReader& in, int& complete_records);
bool Read_Tormelan(SeqFileReader& in, int& complete_records);

// The incompatibility message for the product title in force.
std::string Incompatible_File_Message();

}  // namespace korvamo
