// Fuzz target of the model-file reader (libFuzzer): every input is read as a model file from
// the program's start-up state. Whatever the bytes, the read must not crash or hang, and a
// read that reports failure must leave every shared record exactly as it was. Built and run
// by scripts/fuzz.sh.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "animation/core/cognates.h"
#include "engine/catalogue.h"
#include "engine/display_hook.h"
#include "engine/dynamics_records.h"
#include "engine/kinematics.h"
#include "engine/synthesis_data.h"
#include "foundation/records.h"
#include "foundation/seqfile.h"
#include "foundation/start_records.h"
#include "foundation/startup.h"
#include "home/core/model_file.h"
#include "home/core/startup_wiring.h"

namespace korvamo {
namespace {

// Every shared record of the libraries the reader is built from (those of other layers,
// such as the dynamics layer's matrix labels, are out of its reach), copied as a whole and
// compared record by record.
struct AllRecords {
    TLinkageModel linkage = LinkageModel;
    TRunSettings run = RunSettings;
    TStatusFlags flags = StatusFlags;
    TFileInfo file = FileInfo;
    TUnitSettings units = UnitSettings;
    TColorTable colors = ColorTable;
    TPrintSettings print = PrintSettings;
    TAnimationState animation = AnimationState;
    TKinematicTables tables = KinematicTables;
    TStepState step = StepState;
    TMassProperties mass = MassProperties;
    TDynamicsResults dynamics = DynamicsResults;
    TBalanceData balance = BalanceData;
    TFourierData fourier = FourierData;
    TSynthesisData synthesis = SynthesisData;
    TEngineTexts engine = EngineTexts;
    TVariableCatalogue catalogue = VariableCatalogue;
    TOutputSelection selection = OutputSelection;
    TCognateData cognates = CognateData;

    void Restore() const {
        LinkageModel = linkage;
        RunSettings = run;
        StatusFlags = flags;
        FileInfo = file;
        UnitSettings = units;
        ColorTable = colors;
        PrintSettings = print;
        AnimationState = animation;
        KinematicTables = tables;
        StepState = step;
        MassProperties = mass;
        DynamicsResults = dynamics;
        BalanceData = balance;
        FourierData = fourier;
        SynthesisData = synthesis;
        EngineTexts = engine;
        VariableCatalogue = catalogue;
        OutputSelection = selection;
        CognateData = cognates;
    }

    // The names of the records that differ from the ones in force.
    std::string Changed() const {
        std::string changed;
        auto check = [&changed](bool same, const char* name) {
            if (!same) changed += std::string(changed.empty() ? "" : ", ") + name;
        };
        check(linkage == LinkageModel, "LinkageModel");
        check(run == RunSettings, "RunSettings");
        check(flags == StatusFlags, "StatusFlags");
        check(file == FileInfo, "FileInfo");
        check(units == UnitSettings, "UnitSettings");
        check(colors == ColorTable, "ColorTable");
        check(print == PrintSettings, "PrintSettings");
        check(animation == AnimationState, "AnimationState");
        check(tables == KinematicTables, "KinematicTables");
        check(step == StepState, "StepState");
        check(mass == MassProperties, "MassProperties");
        check(dynamics == DynamicsResults, "DynamicsResults");
        check(balance == BalanceData, "BalanceData");
        check(fourier == FourierData, "FourierData");
        check(synthesis == SynthesisData, "SynthesisData");
        check(engine == EngineTexts, "EngineTexts");
        check(catalogue == VariableCatalogue, "VariableCatalogue");
        check(selection == OutputSelection, "OutputSelection");
        check(cognates == CognateData, "CognateData");
        return changed;
    }
};

// The program's state after start-up, and a file in memory to read the input from.
struct Fixture {
    Fixture() {
        Install_Startup_Steps();
        Start_Records();
        Initialize();
        Set_Start_Units();
        start = new AllRecords();
        fd = ::memfd_create("model.kvx", 0);
        if (fd < 0) std::abort();
        path = "/proc/self/fd/" + std::to_string(fd);
    }
    AllRecords* start;
    int fd;
    std::string path;
};

}  // namespace
}  // namespace korvamo

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace korvamo;
    static Fixture fixture;
    fixture.start->Restore();
    if (::ftruncate(fixture.fd, 0) != 0 ||
        ::pwrite(fixture.fd, data, size, 0) != static_cast<ssize_t>(size))
        std::abort();
    FileInfo.LastFilePath = fixture.path;
    const AllRecords before;
    ReadResult result;
    {
        SeqFileReader in(fixture.path);
        result = Readfile(in);
    }
    if (result == ReadResult::kNotRead) {
        const std::string changed = before.Changed();
        if (!changed.empty()) {
            std::fprintf(stderr, "A failed read changed: %s\n", changed.c_str());
            std::abort();
        }
    }
    return 0;
}
