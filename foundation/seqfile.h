// Sequential text files in the legacy line form: the writer puts one value on each line
// (texts in double quotes, Booleans as #TRUE# / #FALSE#, numbers as decimal text, every
// line ended by CR LF) into a temporary file beside its target and puts it in place only
// when every line was written; the reader takes the values back field by field.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "foundation/legacy_number.h"
#include "foundation/runtime_error.h"

namespace korvamo {

// The text a single-precision number is written as: the fewest significant digits that
// read back as exactly the same single, a point as the decimal separator, a zero before
// the point below 1, a minus sign when negative and no blank ("0.05", "-40", "2.5E+07").
// Raises 6 for a value that is not finite, which no file could hold.
std::string SeqSingleText(Single x);

// A text that the line form can hold: no double quote (there is no escape for it) and no
// line break (a value lives on one line).
bool SeqTextWritable(std::string_view text);

// The run-time error for a failed file operation, from the system's errno: 53 no such
// file, 64 bad file name, 57 device I/O error, 61 disk full, 71 disk not ready, 75 access
// refused, 76 path not found. for_writing tells a missing folder (76) from a missing file.
RuntimeError FileError(int os_error, bool for_writing);

// Error 75 for a path that names a folder, device, pipe or socket rather than a file of
// data, its description naming the file and what it is.
RuntimeError NotARegularFile(const std::string& path, unsigned mode);

class SeqFileWriter {
  public:
    // Creates the temporary file beside path; raises the mapped error when it cannot, and
    // NotARegularFile when path names something else than a file of data.
    explicit SeqFileWriter(std::string path);
    // A writer that was not committed removes its temporary file: the target stays as it was.
    ~SeqFileWriter();
    SeqFileWriter(const SeqFileWriter&) = delete;
    SeqFileWriter& operator=(const SeqFileWriter&) = delete;

    // One value on its own line. A text that SeqTextWritable refuses raises 5.
    void WriteText(std::string_view text);
    void WriteInt(int64_t value);
    void WriteSingle(Single value);
    void WriteBool(int16_t flag);
    // A print line: the text as it stands (tabs and blanks included), then CR LF.
    void PrintLine(std::string_view text) { WriteLine(text); }

    // Flushes, closes and renames the temporary file over the target. Raises the mapped
    // error (the target then keeps its old contents).
    void Commit();

    const std::string& Path() const { return path_; }
    int LinesWritten() const { return lines_; }

  private:
    void WriteLine(std::string_view text);
    void Discard();

    std::string path_;
    std::string temp_path_;
    std::FILE* file_ = nullptr;
    int lines_ = 0;
    bool committed_ = false;
};

class SeqFileReader {
  public:
    // Longest field kept; a longer one raises 14 (a model file holds short values only,
    // and a file of other content must not be read into memory whole).
    static constexpr size_t kMaxField = 65536;

    // Opens path for reading; raises the mapped error (53 when there is no such file), and
    // NotARegularFile, without waiting, for a folder, device, pipe or socket.
    explicit SeqFileReader(const std::string& path);
    ~SeqFileReader();
    SeqFileReader(const SeqFileReader&) = delete;
    SeqFileReader& operator=(const SeqFileReader&) = delete;

    // True when nothing is left to read.
    bool Eof();
    // True when nothing but blanks, line ends and an end-of-file mark is left; takes
    // nothing from the file.
    bool AtEndOfData();

    // The next field as text. Past the end: 62.
    std::string InputText();
    // The next field as a number: empty reads 0, #TRUE# -1, #FALSE# 0; anything that is not
    // wholly a number raises 13; a number outside the target's range raises 6.
    Single InputSingle();
    int16_t InputInt16();  // rounded halves to even
    // #TRUE# / #FALSE#, or a number (not 0 is True).
    int16_t InputBool();

  private:
    struct Field {
        std::string text;
        bool quoted = false;
    };
    Field InputField();
    double InputNumber();
    int Peek();
    int Get();
    void Fill();

    std::FILE* file_ = nullptr;
    char buffer_[8192];
    size_t pos_ = 0, len_ = 0;
    bool at_end_ = false;
};

}  // namespace korvamo
