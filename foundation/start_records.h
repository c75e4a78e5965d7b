// Start_Records puts every shared record back to what it holds before the program runs:
// every number 0, every text empty, every flag False, except where the record's struct gives
// a field its own initial value. Each record takes part by one Record_Start object defined
// beside the record itself, so a record cannot be forgotten by whoever resets them all.
#pragma once

#include <cstring>
#include <type_traits>

namespace korvamo {

void Start_Records();

// Beside a record's definition:  TFoo Foo;  const Record_Start foo_start(Foo);
class Record_Start {
  public:
    template <class Record>
    explicit Record_Start(Record& record) {
        Add(&Reset<Record>, &record);
    }

  private:
    using Reset_Fn = void (*)(void*);
    static void Add(Reset_Fn reset, void* record);

    template <class Record>
    static void Reset(void* record) {
        // Plain tables (the per-step arrays) are cleared in place rather than through a
        // temporary of their size.
        if constexpr (std::is_trivially_default_constructible_v<Record> &&
                      std::is_trivially_copyable_v<Record>) {
            std::memset(record, 0, sizeof(Record));
        } else {
            *static_cast<Record*>(record) = Record{};
        }
    }
};

}  // namespace korvamo
