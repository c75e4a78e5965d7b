// Header text, model names from paths, the colour table and the navigation hooks.
#include "foundation/screen_utils.h"

#include "foundation/error_reporter.h"
#include "foundation/legacy_number.h"
#include "foundation/records.h"
#include "foundation/runtime_error.h"
#include "foundation/ui_services.h"

namespace korvamo {

std::string Header_Text() {
    const char cr = '\r';
    std::string text = FileInfo.UserName + cr + " Design No. " + StrInt(FileInfo.DesignNo) + cr +
                       FileInfo.StartupDate + cr + " at " + FileInfo.StartupTime;
    // The file line is left out until LastFilePath is set, though the text it shows is
    // ModelBaseName.
    if (!FileInfo.LastFilePath.empty())
        text += std::string(1, cr) + " File: " + FileInfo.ModelBaseName;
    return text;
}

std::string StripFilename(const std::string& path) {
    std::string result;
    Trap("StripFilename", [&] {
        // The length test must come first: size() is unsigned, so size() - 4 would wrap round for
        // a shorter path and index far outside the text.
        if (path.size() < 4) Raise(kErrInvalidCall);
        if (path[path.size() - 4] != '.') return;
        const std::string head = path.substr(0, path.size() - 4);
        // Folders end at a backslash; the file dialogs of this platform also give slashes.
        const size_t cut = head.find_last_of("\\/");
        // For "C:\Models\Model_1.abc" the head is "C:\Models\Model_1", the last separator is at 9
        // and the result is "Model_1". A head without a separator is taken whole, and earlier
        // points stay in the name.
        result = cut == std::string::npos ? head : head.substr(cut + 1);
    });
    return result;
}

namespace {
// Red is the lowest byte, so each part must lie in 0..255 or it spills into the next. Purple (128,
// 0, 128) gives 128 + 8388608 = 8388736.
constexpr int32_t Rgb(int32_t r, int32_t g, int32_t b) {
    return r + 256 * g + 65536 * b;
}
}  // namespace

void Set_Colors() {
    ColorTable.ColorRed = Rgb(255, 0, 0);
    ColorTable.ColorGreen = Rgb(0, 255, 0);
    ColorTable.ColorBlue = Rgb(0, 0, 255);
    ColorTable.ColorPurple = Rgb(128, 0, 128);
    ColorTable.ColorWhite = Rgb(255, 255, 255);
    ColorTable.ColorBlack = Rgb(0, 0, 0);
    ColorTable.ColorCyan = Rgb(0, 255, 255);
    ColorTable.ColorYellow = Rgb(255, 255, 0);
    ColorTable.ColorGrey = Rgb(128, 128, 128);
    ColorTable.ColorMagenta = Rgb(255, 0, 255);
}

void Leave_Home() {
    Ui().Home_Left();
}
void Return_Home() {
    Ui().Home_Returned();
}

}  // namespace korvamo
