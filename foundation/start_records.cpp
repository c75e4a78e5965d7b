// The records that registered their start values, and Start_Records.
#include "foundation/start_records.h"

#include <utility>
#include <vector>

namespace korvamo {

namespace {

// Filled while the program's static objects are made, before main; read after.
std::vector<std::pair<void (*)(void*), void*>>& Starts() {
    static std::vector<std::pair<void (*)(void*), void*>> starts;
    return starts;
}

}  // namespace

void Record_Start::Add(Reset_Fn reset, void* record) {
    Starts().emplace_back(reset, record);
}

void Start_Records() {
    for (const auto& [reset, record] : Starts()) reset(record);
}

}  // namespace korvamo
