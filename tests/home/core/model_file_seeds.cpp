// Writes the fuzz target's seed model files into the folder it is given: the model of the
// program's start-up and each built-in example, in every calculation mode, as Writefile
// writes them. Built and run by scripts/fuzz.sh.
#include <cstdio>
#include <string>

#include "engine/examples.h"
#include "foundation/records.h"
#include "foundation/seqfile.h"
#include "foundation/start_records.h"
#include "foundation/startup.h"
#include "home/core/model_file.h"
#include "home/core/startup_wiring.h"

int main(int argc, char** argv) {
    using namespace korvamo;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    Install_Startup_Steps();
    struct {
        const char* name;
        void (*example)();
    } models[] = {{"start", nullptr},
                  {"grashof", &Example_Grashof},
                  {"hoekens", &Example_Hoekens},
                  {"roberts", &Example_Roberts},
                  {"watts", &Example_Watts},
                  {"chebychev", &Example_Chebychev},
                  {"syntest", &Example_Syntest}};
    int written = 0;
    for (const auto& model : models) {
        for (int16_t mode = 1; mode <= 3; ++mode) {
            Start_Records();
            Initialize();
            Set_Start_Units();
            if (model.example) model.example();
            RunSettings.CalcMode = mode;
            FileInfo.LastFilePath =
                dir + "/" + model.name + "_mode" + std::to_string(mode) + ".kvx";
            SeqFileWriter out(FileInfo.LastFilePath);
            if (Writefile(out)) ++written;
        }
    }
    std::printf("%d seed model files written to %s\n", written, dir.c_str());
    return written > 0 ? 0 : 1;
}
