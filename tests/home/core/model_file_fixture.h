// Shared set-up of the model-file tests: the program's start-up state, a scripted user, a
// folder for written files, and the model as the bytes Writefile would write, so that
// "nothing changed" can be checked for every item at once.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/records.h"
#include "foundation/seqfile.h"
#include "foundation/start_records.h"
#include "foundation/startup.h"
#include "foundation/units.h"
#include "home/core/model_file.h"
#include "home/core/startup_wiring.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/scripted_ui.h"

namespace korvamo::testing {

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The lines of a file without their CR LF ends.
inline std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

inline std::string DataFile(const std::string& name) {
    return std::string(KORVAMO_TEST_DATA) + "/" + name;
}

class ModelFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Install_Startup_Steps();
        Start_Records();
        Initialize();
        Set_Start_Units();
        dir_ = korvamo::testing::Scratch_Dir(KORVAMO_TEST_OUTPUT, "model_file");
        ui.boxes.clear();
    }

    std::string Out(const std::string& name) const { return dir_ + "/" + name; }

    // The model in memory as Writefile writes it (the written-to box is taken back off).
    std::string ModelBytes() {
        std::string path = Out("snapshot.kvx");
        std::string saved_path = FileInfo.LastFilePath;
        size_t boxes = ui.boxes.size();
        {
            SeqFileWriter out(path);
            EXPECT_TRUE(Writefile(out));
        }
        ui.boxes.resize(boxes);
        FileInfo.LastFilePath = saved_path;
        return ReadBytes(path);
    }

    ReadResult Read(const std::string& path, ModelFileScreens* screens = nullptr) {
        FileInfo.LastFilePath = path;
        SeqFileReader in(path);
        Seam<ModelFileScreens>::Scoped installed(screens);
        return Readfile(in);
    }

    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        for (const auto& box : ui.boxes) prompts.push_back(box.prompt);
        return prompts;
    }

    ScriptedUi ui;
    std::string dir_;
};

}  // namespace korvamo::testing
