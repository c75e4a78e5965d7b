// Sequential text files in the legacy line form: writer through a temporary file, and the
// field-by-field reader.
#include "foundation/seqfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace korvamo {

namespace {

bool IsBlank(int c) {
    return c == ' ' || c == '\t';
}

// The whole text is one number: sign, digits with at most one point, an optional exponent
// (E or D). Returns false for anything else.
bool ParseNumber(std::string_view text, double& value) {
    size_t i = 0, n = text.size();
    // The number is rebuilt in num because strtod does not know the exponent letter D: "1.5D+3"
    // becomes "1.5e+3" and reads as 1500.
    std::string num;
    if (i < n && (text[i] == '+' || text[i] == '-')) num += text[i++];
    bool digits = false;
    while (i < n && text[i] >= '0' && text[i] <= '9') num += text[i++], digits = true;
    if (i < n && text[i] == '.') {
        num += text[i++];
        while (i < n && text[i] >= '0' && text[i] <= '9') num += text[i++], digits = true;
    }
    // At least one digit is needed on either side of the point, so ".5" and "5." pass while "-"
    // and "." do not.
    if (!digits) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        num += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) num += text[i++];
        bool exp_digits = false;
        while (i < n && text[i] >= '0' && text[i] <= '9') num += text[i++], exp_digits = true;
        if (!exp_digits) return false;
    }
    // Leftover characters make the whole text no number; "12abc" is refused, not read as 12.
    if (i != n) return false;
    errno = 0;
    value = std::strtod(num.c_str(), nullptr);
    // A well-formed number too large for a double, such as "1E400", raises Overflow here instead
    // of returning false, which InputNumber would turn into a type mismatch.
    if (std::isinf(value)) Raise(kErrOverflow);
    return true;
}

// The result is a view into the caller's characters and is valid only as long as they are.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

// Builds the error without throwing it; the callers throw. The message names only the last part of
// the path.
RuntimeError NotARegularFile(const std::string& path, unsigned mode) {
    const char* kind = "not a regular file";
    if (S_ISDIR(mode))
        kind = "a folder";
    else if (S_ISFIFO(mode))
        kind = "a named pipe";
    else if (S_ISSOCK(mode))
        kind = "a socket";
    else if (S_ISCHR(mode) || S_ISBLK(mode))
        kind = "a device";
    const auto slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return RuntimeError(kErrPathFileAccess, ErrorDescription(kErrPathFileAccess) + ": " + name +
                                                " is " + kind + ", not a file of data");
}

std::string SeqSingleText(Single x) {
    // Must come before the conversion: the text of an infinity or NaN has no exponent for the code
    // below to find.
    if (!std::isfinite(x)) Raise(kErrOverflow);
    // Negative zero also compares equal to 0, so it is written without a sign.
    if (x == 0) return "0";
    char buf[64];
    // Shortest round-trip digits, as d.ddde+XX.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
    std::string s(buf, res.ptr);
    auto epos = s.find('e');
    int exp10 = std::atoi(s.c_str() + epos + 1);
    std::string digits;
    for (char c : s.substr(0, epos))
        if (c != '.') digits += c;
    std::string out = std::signbit(x) ? "-" : "";
    // Seven or more places up, or five or more down, use the exponent form: 10000000 gives "1E+07"
    // and 0.00001 gives "1E-05", while 0.0001 stays "0.0001".
    if (exp10 >= 7 || exp10 <= -5) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        char eb[16];
        std::snprintf(eb, sizeof eb, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
        return out + eb;
    }
    // 0.0123 has the digits "123" and exp10 -2, so one zero goes after the point.
    if (exp10 < 0) return out + "0." + std::string(static_cast<size_t>(-exp10 - 1), '0') + digits;
    // 1200 has the digits "12" and int_len 4, so two zeros are appended; 1234.5 has "12345" and is
    // split after the fourth digit.
    size_t int_len = static_cast<size_t>(exp10) + 1;
    if (digits.size() <= int_len) return out + digits + std::string(int_len - digits.size(), '0');
    return out + digits.substr(0, int_len) + "." + digits.substr(int_len);
}

// The line form has no escape for a quote, and a line end inside a text would break the
// one-line-per-value layout, so such texts cannot be stored.
bool SeqTextWritable(std::string_view text) {
    return text.find_first_of("\"\r\n") == std::string_view::npos;
}

RuntimeError FileError(int os_error, bool for_writing) {
    switch (os_error) {
        case ENOENT:
            // When writing, the file itself need not exist, so ENOENT means that its folder is
            // missing.
            if (for_writing) return RuntimeError(kErrPathNotFound);
            return RuntimeError(kErrFileNotFound);
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ:
            return RuntimeError(kErrBadFileName);
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
        case EBUSY:
            return RuntimeError(kErrPathFileAccess);
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return RuntimeError(kErrDiskFull);
        case ENOTDIR:
        case ELOOP:
            return RuntimeError(kErrPathNotFound);
        case ENXIO:
        case ENODEV:
        case ENOMEDIUM:
            return RuntimeError(kErrDiskNotReady);
        case EMFILE:
        case ENFILE:
            return RuntimeError(kErrTooManyFiles);
        default:
            return RuntimeError(kErrDeviceIO);
    }
}

// ---- writer ----

SeqFileWriter::SeqFileWriter(std::string path) : path_(std::move(path)) {
    if (path_.empty() || path_.back() == '/') throw RuntimeError(kErrBadFileName);
    auto slash = path_.rfind('/');
    std::string dir = slash == std::string::npos ? "." : path_.substr(0, slash + 1);
    if (dir.empty()) dir = "/";
    struct stat target {};
    if (::stat(path_.c_str(), &target) == 0) {
        // Only a file of data is replaced, never a folder, device, pipe or socket.
        if (!S_ISREG(target.st_mode)) throw NotARegularFile(path_, target.st_mode);
    } else if (errno != ENOENT) {
        throw FileError(errno, true);  // a name too long, a file used as a folder, ...
    }
    // The temporary file lies in the target's own folder because rename cannot move a file across
    // file systems.
    std::string name = dir + (dir.back() == '/' ? "" : "/") + ".korvamo-XXXXXX";
    // mkstemp replaces the X characters in name with the ones it chose, so temp_path_ is taken
    // only afterwards.
    int fd = ::mkstemp(name.data());
    if (fd < 0) throw FileError(errno, true);
    temp_path_ = name;
    // The new file gets the mode of the one it replaces, or the usual mode of a new file.
    mode_t mode;
    if (::stat(path_.c_str(), &target) == 0) {
        // Keeps the permission bits and drops the file-type bits of st_mode.
        mode = target.st_mode & 07777;
    } else {
        // umask can be read only by setting it, so it is set to 0 and put back at once. With a
        // mask of 022 a new file gets 0644; mkstemp alone would leave it at 0600.
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
        // Saved first, because close and unlink may overwrite errno.
        int e = errno;
        ::close(fd);
        // The destructor does not run for an object whose constructor throws, so the temporary
        // file is removed here.
        Discard();
        throw FileError(e, true);
    }
}

SeqFileWriter::~SeqFileWriter() {
    // A writer that goes out of scope without Commit, for instance during an exception, leaves the
    // target file as it was.
    if (!committed_) Discard();
}

// Can be called repeatedly: each part is cleared once released. After a failed Commit file_ is
// already null and only the unlink remains.
void SeqFileWriter::Discard() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temp_path_.empty()) {
        ::unlink(temp_path_.c_str());
        temp_path_.clear();
    }
}

void SeqFileWriter::WriteLine(std::string_view text) {
    if (!file_ || committed_) Raise(kErrDeviceIO);
    // Cleared so that an old error is not reported; if the library sets none, EIO stands for the
    // failure.
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() ||
        std::fwrite("\r\n", 1, 2, file_) != 2) {
        throw FileError(errno ? errno : EIO, true);
    }
    ++lines_;
}

void SeqFileWriter::WriteText(std::string_view text) {
    if (!SeqTextWritable(text)) Raise(kErrInvalidCall);
    std::string line;
    line.reserve(text.size() + 2);
    line += '"';
    line += text;
    line += '"';
    WriteLine(line);
}

void SeqFileWriter::WriteInt(int64_t value) {
    WriteLine(std::to_string(value));
}

void SeqFileWriter::WriteSingle(Single value) {
    WriteLine(SeqSingleText(value));
}

void SeqFileWriter::WriteBool(int16_t flag) {
    // InputNumber reads these two words back as -1 and 0.
    WriteLine(flag ? "#TRUE#" : "#FALSE#");
}

void SeqFileWriter::Commit() {
    if (!file_ || committed_) Raise(kErrDeviceIO);
    errno = 0;
    int e = 0;
    // The data is forced to disk before the rename, so the target's name does not come to stand
    // for contents that are still unwritten.
    if (std::fflush(file_) != 0 || ::fsync(::fileno(file_)) != 0) e = errno ? errno : EIO;
    // Closes the file even after a failed flush, but keeps the first error.
    if (std::fclose(file_) != 0 && e == 0) e = errno ? errno : EIO;
    file_ = nullptr;
    // The rename puts the new file in place of the old one in a single step; if it fails, the old
    // file is still there.
    if (e == 0 && std::rename(temp_path_.c_str(), path_.c_str()) != 0) e = errno ? errno : EIO;
    if (e != 0) {
        Discard();
        throw FileError(e, true);
    }
    // The temporary name no longer exists. With committed_ set, later writes or a second Commit
    // raise a device error.
    temp_path_.clear();
    committed_ = true;
}

// ---- reader ----

SeqFileReader::SeqFileReader(const std::string& path) {
    if (path.empty()) throw RuntimeError(kErrBadFileName);
    // Opening a pipe waits for a writer and a device may never answer: only a regular file
    // is opened. The open itself does not wait either, so a name that became something
    // else after this check is refused by the check on what was opened.
    struct stat st {};
    // A failing stat is passed over here; the open below then reports the reason.
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        throw NotARegularFile(path, st.st_mode);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw FileError(errno, false);
    if (::fstat(fd, &st) != 0) {
        const int e = errno;
        ::close(fd);
        throw FileError(e, false);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        throw NotARegularFile(path, st.st_mode);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file_ = ::fdopen(fd, "rb");
    if (!file_) {
        const int e = errno;
        ::close(fd);
        throw FileError(e, false);
    }
}

SeqFileReader::~SeqFileReader() {
    if (file_) std::fclose(file_);
}

void SeqFileReader::Fill() {
    // Refills only once every byte has been taken, so unread data is not overwritten. at_end_
    // stays set after the first empty read.
    if (at_end_ || pos_ < len_) return;
    pos_ = 0;
    len_ = std::fread(buffer_, 1, sizeof buffer_, file_);
    if (len_ == 0) {
        if (std::ferror(file_)) throw FileError(errno ? errno : EIO, false);
        at_end_ = true;
    }
}

int SeqFileReader::Peek() {
    Fill();
    // The cast keeps a byte such as 0xFF at 255 instead of a negative value that could be mistaken
    // for EOF.
    return pos_ < len_ ? static_cast<unsigned char>(buffer_[pos_]) : EOF;
}

int SeqFileReader::Get() {
    int c = Peek();
    if (c != EOF) ++pos_;
    return c;
}

bool SeqFileReader::Eof() {
    // True only when no byte is left; trailing blanks or empty lines still count as data here,
    // unlike in AtEndOfData.
    return Peek() == EOF;
}

namespace {
bool IsFiller(unsigned char c) {
    return IsBlank(c) || c == '\r' || c == '\n' || c == 0x1A;
}
}  // namespace

bool SeqFileReader::AtEndOfData() {
    // Looks ahead without taking anything: an empty line before more data is a field.
    Fill();
    for (size_t i = pos_; i < len_; ++i)
        if (!IsFiller(static_cast<unsigned char>(buffer_[i]))) return false;
    if (at_end_) return true;
    // The rest of the buffer is filler: read on in the file, then come back to where the
    // buffer ends (only regular files are read, so the position can be restored).
    const long resume = std::ftell(file_);
    if (resume < 0) throw FileError(errno ? errno : EIO, false);
    bool end = true;
    // A separate buffer, so that buffer_, pos_ and len_ still describe the unread bytes when the
    // search is over.
    char chunk[sizeof buffer_];
    size_t n;
    while (end && (n = std::fread(chunk, 1, sizeof chunk, file_)) > 0) {
        for (size_t i = 0; i < n && end; ++i)
            if (!IsFiller(static_cast<unsigned char>(chunk[i]))) end = false;
    }
    if (std::ferror(file_)) throw FileError(errno ? errno : EIO, false);
    // fseek also clears the stream's end-of-file state, so the next Fill reads the same bytes
    // again.
    if (std::fseek(file_, resume, SEEK_SET) != 0) throw FileError(errno ? errno : EIO, false);
    return end;
}

// Takes one field and its delimiter. From the line "a,b" ,5 with the quotes in the file, the first
// call gives a,b and the second gives 5.
SeqFileReader::Field SeqFileReader::InputField() {
    while (IsBlank(Peek())) Get();
    if (Peek() == EOF) Raise(kErrInputPastEnd);
    Field field;
    auto append = [&field](int c) {
        // Limits a field to kMaxField characters, so an unclosed quote cannot pull an arbitrarily
        // long rest of the file into memory.
        if (field.text.size() >= kMaxField)
            throw RuntimeError(kErrOutOfStringSpace, "Out of string space");
        field.text += static_cast<char>(c);
    };
    int c = Peek();
    if (c == '"') {
        field.quoted = true;
        Get();
        while ((c = Get()) != EOF && c != '"') append(c);
        // Whatever stands between the closing quote and the delimiter is dropped.
        while ((c = Peek()) != EOF && c != ',' && c != '\r' && c != '\n') Get();
    } else {
        while ((c = Peek()) != EOF && c != ',' && c != '\r' && c != '\n') append(Get());
        // Only unquoted fields lose their trailing blanks; inside quotes they belong to the text.
        std::string_view trimmed = Trim(field.text);
        // The view points into field.text itself, so a separate string is made before the
        // assignment.
        field.text = std::string(trimmed);
    }
    // Takes exactly one delimiter, with CR LF counted as one. Two commas in a row therefore give
    // an empty field between them.
    c = Get();
    if (c == '\r' && Peek() == '\n') Get();
    return field;
}

std::string SeqFileReader::InputText() {
    return InputField().text;
}

double SeqFileReader::InputNumber() {
    Field field = InputField();
    std::string_view text = Trim(field.text);
    // An empty field counts as 0, not as a type mismatch. The quoted mark is not consulted, so a
    // number in quotes is read as well.
    if (text.empty()) return 0;
    if (text == "#TRUE#") return -1;
    if (text == "#FALSE#") return 0;
    double value = 0;
    if (!ParseNumber(text, value)) Raise(kErrTypeMismatch);
    return value;
}

Single SeqFileReader::InputSingle() {
    // The field has already been consumed if the conversion raises, so a retry would read the next
    // one.
    return CSng(InputNumber());
}

int16_t SeqFileReader::InputInt16() {
    return CInt(InputNumber());
}

int16_t SeqFileReader::InputBool() {
    // Any number other than 0 counts as true, so a file may hold 1 or -1 as well as #TRUE#.
    return InputNumber() != 0 ? kTrue : kFalse;
}

}  // namespace korvamo
