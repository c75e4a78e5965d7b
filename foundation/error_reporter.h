// Reporting run-time errors to the user: the message box with the error's number, its
// description and advice, and the trap that procedures wrap their bodies in so that an
// error is reported under the procedure's name instead of ending the program.
#pragma once

#include <cstdint>
#include <exception>
#include <new>
#include <string>

#include "foundation/runtime_error.h"

namespace korvamo {

// Shows the error box for an error number under the name of the procedure that met it;
// the description is the usual one for the number.
void Report_Error(int32_t number, const std::string& name);
// The same, with the description the error carries.
void Report_Error(const RuntimeError& error, const std::string& name);

// Runs body; a RuntimeError (or std::bad_alloc as 7, or another std::exception as a
// generic error 5 with its what()) is reported under name unless it is 32755 (silent).
// Returns true when body finished without an error.
template <class F>
bool Trap(const std::string& name, F&& body) {
    try {
        body();
        return true;
    } catch (const RuntimeError& error) {
        if (error.Number() != kErrCancel) Report_Error(error, name);
    } catch (const std::bad_alloc&) {
        Report_Error(kErrOutOfMemory, name);
    } catch (const std::exception& error) {
        Report_Error(RuntimeError(kErrInvalidCall, error.what()), name);
    }
    return false;
}

}  // namespace korvamo
