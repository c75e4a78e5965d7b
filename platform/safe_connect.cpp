// The handler safety net: runs a handler body and reports whatever escaped from it.
#include "platform/safe_connect.h"

#include "foundation/error_reporter.h"

namespace korvamo {

bool Run_Handler(const std::string& name, const std::function<void()>& body) {
    try {
        return Trap(name, body);
    } catch (...) {
        // Not an error type the program knows; still never let it reach the event loop.
        Report_Error(RuntimeError(kErrInvalidCall), name);
        return false;
    }
}

}  // namespace korvamo
