// Run-time errors of the program: an exception that carries the error number and its
// description, the way every trapping procedure expects to receive them.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace korvamo {

// Error numbers the program raises or tests.
enum ErrorNumber : int32_t {
    kErrInvalidCall = 5,
    kErrOverflow = 6,
    kErrOutOfMemory = 7,
    kErrSubscript = 9,
    kErrDivisionByZero = 11,
    kErrTypeMismatch = 13,
    kErrOutOfStringSpace = 14,
    kErrOutOfStack = 28,
    kErrFileNotFound = 53,
    kErrDeviceIO = 57,
    kErrDiskFull = 61,
    kErrInputPastEnd = 62,
    kErrBadFileName = 64,
    kErrTooManyFiles = 67,
    kErrDiskNotReady = 71,
    kErrPathFileAccess = 75,
    kErrPathNotFound = 76,
    kErrInvalidPropertyValue = 380,
    kErrFormAlreadyShown = 400,
    kErrCancel = 32755,  // a file, save or printer dialog was cancelled
};

class RuntimeError : public std::runtime_error {
  public:
    RuntimeError(int32_t number, std::string description);
    explicit RuntimeError(int32_t number);

    int32_t Number() const { return number_; }
    const std::string& Description() const { return description_; }

  private:
    int32_t number_;
    std::string description_;
};

// The usual description of an error number ("Overflow", "Division by zero", ...);
// "Application-defined or object-defined error" for a number without one.
std::string ErrorDescription(int32_t number);

[[noreturn]] void Raise(int32_t number);

}  // namespace korvamo
