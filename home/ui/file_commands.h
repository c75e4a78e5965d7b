// The File menu's commands: New resets the model, Open reads a model file, Save and Save as
// write it, Export writes the Vandrel file. They choose files with the common dialogs, keep
// LastFilePath, ModelBaseName and FileSaved, and ask before calculated results that were
// not saved would be lost. Each traps its own errors under the home screen's command name;
// a cancelled dialog ends its command silently.
#pragma once

namespace korvamo {

class ModelFileScreens;

// Save-first question, confirmation, New_Linkage. True when the model was reset (the home
// screen then runs its activation handling so its menus follow the reset).
bool File_New();
// Save-first question, open dialog, Readfile (which shows the input screen). A file that is
// refused or fails to read leaves LastFilePath and ModelBaseName as they were.
void File_Open();
// Writes to LastFilePath once the model has been saved, else runs Save as.
void File_Save();
// Save dialog, Writefile; FileSaved and ModelBaseName only when the file was written.
void File_SaveAs();
// Export dialog, Write_Five; LastFilePath and FileSaved stay.
void File_Export();

// The screen work of a model-file read on the input and home screens, for the wiring to
// install (home/core/model_file.h).
ModelFileScreens& Read_Screens();

// Every shared record back to its start value, the result tables cleared, nothing saved.
void New_Linkage();

// The texts of the commands' dialogs and questions.
extern const char* const kUnsavedQuestion;
extern const char* const kResetConfirmation;
extern const char* const kOpenFilter;

}  // namespace korvamo
