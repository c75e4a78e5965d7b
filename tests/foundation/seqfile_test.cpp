// Sequential files: the written line form, reading field by field, the error numbers, and
// the temporary file that keeps a good target in place when writing fails.
#include "foundation/seqfile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/scratch_dir.h"

namespace korvamo {
namespace {

namespace fs = std::filesystem;

// The running test's own folder, made fresh the first time the test asks for it.
std::string OutDir() {
    // The statics remember the last test that asked, so repeated calls within one test give the
    // same folder and a file written through one call is found through the next. For a
    // parameterized test the name includes the row's name, so a new row asks for its folder again.
    static std::string dir, owner;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string who = info ? std::string(info->test_suite_name()) + "." + info->name() : "";
    if (who != owner) {
        dir = testing::Scratch_Dir(KORVAMO_TEST_OUTPUT, "seqfile");
        owner = who;
    }
    return dir;
}

// Binary mode keeps CR and LF as they are in the file. A file that cannot be opened reads as an
// empty text, not as an error.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stream closes on return, so the bytes are in the file before a reader opens it.
void Spit(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Turns a thrown RuntimeError into its number, and 0 means that nothing was thrown. Other
// exception types pass through and fail the test.
int ErrorOf(auto&& body) {
    try {
        body();
    } catch (const RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

struct NumberCase {
    const char* name;
    float value;
    const char* text;
};

class SingleText : public ::testing::TestWithParam<NumberCase> {};

// The first check fixes the exact form; the second makes sure that this form loses no bits when it
// is read back.
TEST_P(SingleText, IsTheShortestTextThatReadsBackExactly) {
    const auto& c = GetParam();
    EXPECT_EQ(SeqSingleText(c.value), c.text);
    EXPECT_EQ(std::strtof(SeqSingleText(c.value).c_str(), nullptr), c.value);
}

// 1234567 and 0.0001 stay plain, while 2.5e7 and 1e-5 take an exponent with a sign and at least
// two digits. A third needs eight digits to read back. The smallest positive single is about
// 1.4E-45, and "1E-45" is already enough to find it again.
INSTANTIATE_TEST_SUITE_P(
    Cases, SingleText,
    ::testing::Values(NumberCase{"Zero", 0, "0"}, NumberCase{"Whole", 46, "46"},
                      NumberCase{"Negative", -40, "-40"}, NumberCase{"BelowOne", 0.05f, "0.05"},
                      NumberCase{"NegativeFraction", -0.25f, "-0.25"},
                      NumberCase{"Third", 1.0f / 3, "0.33333334"},
                      NumberCase{"DegToRad", 0.017453292f, "0.017453292"},
                      NumberCase{"SevenDigitsWhole", 1234567, "1234567"},
                      NumberCase{"Large", 2.5e7f, "2.5E+07"},
                      NumberCase{"Huge", 3.4e38f, "3.4E+38"}, NumberCase{"Small", 1e-5f, "1E-05"},
                      NumberCase{"TenThousandth", 1e-4f, "0.0001"},
                      NumberCase{"Subnormal", 1e-45f, "1E-45"}),
    [](const auto& row) { return std::string(row.param.name); });

// The conversion to text itself raises the overflow error, so no text for such a value comes into
// being.
TEST(SeqFile, NonFiniteNumbersAreRefusedBeforeAnythingIsWritten) {
    EXPECT_EQ(ErrorOf([] { SeqSingleText(std::numeric_limits<float>::infinity()); }), 6);
    EXPECT_EQ(ErrorOf([] { SeqSingleText(std::nanf("")); }), 6);
}

// Text is quoted, numbers are bare and truth values stand between number signs. An empty text
// still takes a line of its own, so six calls count as six lines.
TEST(SeqFile, WritesOneValuePerLineWithCrLf) {
    std::string path = OutDir() + "/form.txt";
    {
        SeqFileWriter out(path);
        out.WriteText("A, title");
        out.WriteInt(-3);
        out.WriteSingle(0.5f);
        out.WriteBool(kTrue);
        out.WriteBool(kFalse);
        out.WriteText("");
        EXPECT_EQ(out.LinesWritten(), 6);
        // Without Commit the target would not receive the lines. The block then ends the writer
        // before the file is read.
        out.Commit();
    }
    EXPECT_EQ(Slurp(path), "\"A, title\"\r\n-3\r\n0.5\r\n#TRUE#\r\n#FALSE#\r\n\"\"\r\n");
}

TEST(SeqFile, EveryFloatBitPatternSampleReadsBack) {
    std::string path = OutDir() + "/roundtrip.txt";
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::vector<float> values;
    // Random bit patterns spread over the whole exponent range, subnormals included. Infinities
    // and NaNs are skipped because the writer refuses them.
    while (values.size() < 2000) {
        uint32_t bits = rng();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if (std::isfinite(f)) values.push_back(f);
    }
    {
        SeqFileWriter out(path);
        for (float f : values) out.WriteSingle(f);
        out.Commit();
    }
    SeqFileReader in(path);
    // ASSERT stops at the first difference; after it, the remaining fields could only repeat the
    // failure.
    for (float f : values) ASSERT_EQ(in.InputSingle(), f);
    EXPECT_TRUE(in.Eof());
}

TEST(SeqFile, ReadsFieldsAcrossCommasQuotesAndBlanks) {
    std::string path = OutDir() + "/fields.txt";
    // The lines end in CR LF, in a bare LF, and in a CR followed by CR LF. Blanks around fields
    // are skipped, and the D in 1D2 marks an exponent just as E does, so it reads as 100.
    Spit(path, "  \"a, b\" junk ,  12 , .5\r\n-1.5E+01,1D2,#TRUE#\n\"open\r\nx\",#FALSE#\r\r\n");
    SeqFileReader in(path);
    EXPECT_EQ(in.InputText(), "a, b");  // commas stay inside quotes; the rest is dropped
    EXPECT_EQ(in.InputInt16(), 12);
    EXPECT_EQ(in.InputSingle(), 0.5f);  // no zero before the point
    EXPECT_EQ(in.InputSingle(), -15.0f);
    EXPECT_EQ(in.InputSingle(), 100.0f);
    EXPECT_EQ(in.InputBool(), kTrue);
    EXPECT_EQ(in.InputText(), "open\r\nx");  // a quoted field runs to the next quote
    EXPECT_EQ(in.InputBool(), kFalse);
    EXPECT_EQ(in.InputSingle(), 0.0f);  // a lone CR ended the line; an empty line reads 0
    EXPECT_TRUE(in.Eof());
    // Reading past the last field is error 62, not an empty text.
    EXPECT_EQ(ErrorOf([&] { in.InputText(); }), 62);
}

struct BadNumber {
    const char* name;
    const char* text;
    int error;
};

class NumberFields : public ::testing::TestWithParam<BadNumber> {};

// All rows are read as 16-bit integers, so a row can fail while its text is parsed or when its
// value is narrowed.
TEST_P(NumberFields, AreRefusedWithTheirError) {
    std::string path = OutDir() + "/bad_number.txt";
    Spit(path, std::string(GetParam().text) + "\r\n");
    SeqFileReader in(path);
    EXPECT_EQ(ErrorOf([&] { in.InputInt16(); }), GetParam().error);
}

// Text that is not a number as a whole gives 13, so "12abc" does not read as 12. A well-formed
// number that is out of range gives 6: 40000 exceeds 32767, and 1E999 exceeds even a double.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFields,
    ::testing::Values(BadNumber{"Letters", "abc", 13}, BadNumber{"TrailingLetters", "12abc", 13},
                      BadNumber{"QuotedText", "\"Open\"", 13}, BadNumber{"BareExponent", "1E", 13},
                      BadNumber{"TwoPoints", "1.2.3", 13}, BadNumber{"Beyond16Bits", "40000", 6},
                      BadNumber{"BeyondDouble", "1E999", 6}),
    [](const auto& row) { return std::string(row.param.name); });

// 2.5 is the telling case, since rounding halves upwards would give 3; 3.5 gives 4 either way.
// 1E39 fits a double but not a single, whose limit is about 3.4E38, so the last read overflows.
TEST(SeqFile, IntegersRoundHalvesToEvenAndSinglesOverflow) {
    std::string path = OutDir() + "/int.txt";
    Spit(path, "2.5\r\n3.5\r\n1E39\r\n");
    SeqFileReader in(path);
    EXPECT_EQ(in.InputInt16(), 2);
    EXPECT_EQ(in.InputInt16(), 4);
    EXPECT_EQ(ErrorOf([&] { in.InputSingle(); }), 6);
}

TEST(SeqFile, AnOverlongFieldIsRefusedWithoutReadingTheFileWhole) {
    std::string path = OutDir() + "/long.txt";
    // The quote is never closed, so nothing in the data ends the field and only the length limit
    // can stop the reading.
    Spit(path, "\"" + std::string(SeqFileReader::kMaxField + 10, 'x'));
    SeqFileReader in(path);
    EXPECT_EQ(ErrorOf([&] { in.InputText(); }), 14);
}

TEST(SeqFile, EndOfDataIgnoresTrailingLineEndsAndEndMark) {
    std::string path = OutDir() + "/tail.txt";
    Spit(path, "1\r\n\r\n  \x1a");
    SeqFileReader in(path);
    in.InputInt16();
    // Bytes remain, so Eof is false, but they are only line ends, blanks and the end mark 0x1A. A
    // loop that reads records should therefore ask AtEndOfData.
    EXPECT_FALSE(in.Eof());
    EXPECT_TRUE(in.AtEndOfData());
}

// Filler between two fields: the test for the end of the data looks ahead only.
struct EndCase {
    const char* name;
    std::string between;  // after the first field's line
    std::string rest;     // the data after that, if any
};

// When rest is not empty, between must consist of CR LF pairs, because the test expects one empty
// field for each two characters.
class EndOfData : public ::testing::TestWithParam<EndCase> {};

// Asks for the end of the data twice and then reads on. Had the look-ahead consumed anything,
// fewer empty fields would come back than the row put in.
TEST_P(EndOfData, TakesNothingFromTheFile) {
    const EndCase& c = GetParam();
    const std::string path = OutDir() + "/end.txt";
    Spit(path, "1\r\n" + c.between + c.rest);
    SeqFileReader in(path);
    EXPECT_EQ(in.InputInt16(), 1);
    EXPECT_EQ(in.AtEndOfData(), c.rest.empty());
    EXPECT_EQ(in.AtEndOfData(), c.rest.empty());  // asking twice changes nothing
    if (c.rest.empty()) return;
    // The empty lines are fields: as many as there are, then the data.
    for (size_t at = 0; at + 1 < c.between.size(); at += 2) EXPECT_EQ(in.InputText(), "");
    EXPECT_EQ(in.InputText(), "data");
    EXPECT_TRUE(in.AtEndOfData());
}

// The long rows, 18,000 blanks and 12,000 bytes of line ends, make the look-ahead cover a long
// stretch and still return to where it began. In the row with many lines "data" has no line end,
// so the end of the file closes that field.
INSTANTIATE_TEST_SUITE_P(Filler, EndOfData,
                         ::testing::Values(EndCase{"OneEmptyLine", "\r\n", "data\r\n"},
                                           EndCase{"BlanksPastTheBuffer",
                                                   std::string(size_t{2} * 9000, ' '), ""},
                                           EndCase{"ManyEmptyLinesThenData",
                                                   [] {
                                                       std::string lines;
                                                       for (int i = 0; i < 6000; ++i)
                                                           lines += "\r\n";
                                                       return lines;
                                                   }(),
                                                   "data"},
                                           EndCase{"TrailingLineEnds", "\r\n\r\n", ""}),
                         [](const auto& row) { return std::string(row.param.name); });

// Reading never waits on something that is not a file, and writing never replaces one.
TEST(SeqFile, PipesDevicesAndSocketsAreRefusedWithoutWaiting) {
    const std::string fifo = OutDir() + "/m.kvx";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A socket's path must fit in sun_path (107 bytes), which a build folder deep in a long
    // checkout path need not: the socket gets a short folder of its own under /tmp.
    char short_dir[] = "/tmp/kvx-sockXXXXXX";
    // mkdtemp writes the final name over the six X characters, so short_dir has to be a writable
    // array and not a pointer to a literal.
    ASSERT_NE(::mkdtemp(short_dir), nullptr);
    const std::string socket_path = std::string(short_dir) + "/s.kvx";
    // Strictly less, so that the closing zero fits as well.
    ASSERT_LT(socket_path.size(), sizeof(sockaddr_un::sun_path));
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket_path.c_str(), sizeof address.sun_path - 1);
    // bind alone creates the socket's entry in the folder; nobody has to listen on it for the
    // test.
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Should the reader wait on the pipe, a writer comes along after a second and the test
    // fails instead of hanging.
    std::atomic<bool> rescued = false;
    std::thread rescue([&] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        // With O_NONBLOCK, opening a pipe for writing fails at once when no reader has it open. So
        // fd is valid only if the reader under test is stuck in its open, and rescued stays false
        // otherwise.
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            rescued = true;
            ::close(fd);
        }
    });
    // The kind is searched for within the description. The folder's row leaves out the name, since
    // that depends on the running test.
    struct {
        std::string path;
        const char* kind;
    } cases[] = {{fifo, "m.kvx is a named pipe"},
                 {"/dev/null", "null is a device"},
                 {socket_path, "s.kvx is a socket"},
                 {OutDir(), "is a folder"}};
    for (const auto& c : cases) {
        try {
            SeqFileReader in(c.path);
            ADD_FAILURE() << c.path << " was opened";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), 75) << c.path;
            EXPECT_NE(e.Description().find(c.kind), std::string::npos) << e.Description();
            // Finding the prefix at position 0 means that the description starts with it.
            EXPECT_EQ(e.Description().rfind("Path/File access error: ", 0), 0u);
        }
    }
    // Joining comes before rescued is read and before the locals used by the thread go away. Keep
    // ASSERTs out of the stretch since the thread's start: returning with it unjoined would end
    // the whole program.
    rescue.join();
    EXPECT_FALSE(rescued);
    EXPECT_EQ(ErrorOf([&] { SeqFileWriter out(fifo); }), 75);
    EXPECT_EQ(ErrorOf([&] { SeqFileWriter out(socket_path); }), 75);
    // Replacing the target by renaming a file over it would have turned the pipe or the socket
    // into a regular file.
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_socket(socket_path));
    ::close(sock);
    fs::remove_all(short_dir);
}

// A missing file is 53 but a missing folder on the way is 76. Names that cannot be used give 64:
// an empty one, one ending in a slash, or one of 300 characters, above the usual limit of 255
// bytes. A folder in place of a file gives 75 for reader and writer alike.
TEST(SeqFile, OpeningErrorsCarryTheLegacyNumbers) {
    EXPECT_EQ(ErrorOf([] { SeqFileReader in(OutDir() + "/no_such_file.kvx"); }), 53);
    EXPECT_EQ(ErrorOf([] { SeqFileReader in(""); }), 64);
    EXPECT_EQ(ErrorOf([] { SeqFileReader in(OutDir()); }), 75);
    EXPECT_EQ(ErrorOf([] { SeqFileWriter out(OutDir() + "/no_such_dir/x.kvx"); }), 76);
    EXPECT_EQ(ErrorOf([] { SeqFileWriter out(OutDir() + "/"); }), 64);
    EXPECT_EQ(ErrorOf([] { SeqFileWriter out(OutDir()); }), 75);
    EXPECT_EQ(ErrorOf([] { SeqFileWriter out(OutDir() + "/" + std::string(300, 'n')); }), 64);
    EXPECT_EQ(FileError(ENOSPC, true).Number(), 61);
    EXPECT_EQ(FileError(EIO, false).Number(), 57);
}

// The writer fails halfway and goes out of scope without Commit. The old content must survive, and
// so must the folder's count of one entry, which a temporary file left behind would raise to two.
TEST(SeqFile, AWriterThatIsNotCommittedLeavesTheTargetAsItWas) {
    std::string dir = OutDir() + "/keep";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string path = dir + "/model.kvx";
    Spit(path, "good\r\n");
    {
        SeqFileWriter out(path);
        out.WriteText("half");
        EXPECT_EQ(ErrorOf([&] { out.WriteText("a \"quoted\" text"); }), 5);
    }
    EXPECT_EQ(Slurp(path), "good\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// The mode 0640 differs from the 0644 that a new file commonly gets, so the check fails if the
// replacement does not take over the old file's mode.
TEST(SeqFile, CommitReplacesTheTargetAndKeepsItsMode) {
    std::string path = OutDir() + "/mode.kvx";
    Spit(path, "old\r\n");
    ::chmod(path.c_str(), 0640);
    {
        SeqFileWriter out(path);
        out.WriteInt(1);
        out.Commit();
    }
    EXPECT_EQ(Slurp(path), "1\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(SeqFile, FullDiskIsReportedAsDiskFull) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    // The device accepts no data, so the flush fails the way a full disk does.
    std::FILE* f = std::fopen("/dev/full", "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("x", f);
    // fputs only fills the buffer; the device refuses the data when the flush passes it on.
    int rc = std::fflush(f);
    // errno is saved at once because fclose may change it.
    int e = errno;
    std::fclose(f);
    ASSERT_NE(rc, 0);
    EXPECT_EQ(FileError(e, true).Number(), 61);
}

// A quote inside a text would end the field early on reading, and a line break would spoil the
// form of one value per line. Commas are allowed because the quotes protect them.
TEST(SeqFile, TextsWithQuotesOrLineBreaksAreNotWritable) {
    EXPECT_TRUE(SeqTextWritable("KORVAMO for Windows, 6.0"));
    EXPECT_FALSE(SeqTextWritable("6\" crank"));
    EXPECT_FALSE(SeqTextWritable("two\nlines"));
    EXPECT_FALSE(SeqTextWritable("cr\r"));
}

}  // namespace
}  // namespace korvamo
