#include "foundation/runtime_error.h"

namespace korvamo {

// The base class is initialized first and copies the text, so moving it into description_
// afterwards leaves what() and Description() with the same words.
RuntimeError::RuntimeError(int32_t number, std::string description)
    : std::runtime_error(description), number_(number), description_(std::move(description)) {}

RuntimeError::RuntimeError(int32_t number) : RuntimeError(number, ErrorDescription(number)) {}

std::string ErrorDescription(int32_t number) {
    switch (number) {
        case 5:
            return "Invalid procedure call or argument";
        case 6:
            return "Overflow";
        case 7:
            return "Out of memory";
        case 9:
            return "Subscript out of range";
        case 11:
            return "Division by zero";
        case 13:
            return "Type mismatch";
        case 14:
            return "Out of string space";
        case 28:
            return "Out of stack space";
        case 53:
            return "File not found";
        case 57:
            return "Device I/O error";
        case 61:
            return "Disk full";
        case 62:
            return "Input past end of file";
        case 64:
            return "Bad file name";
        case 67:
            return "Too many files";
        case 71:
            return "Disk not ready";
        case 75:
            return "Path/File access error";
        case 76:
            return "Path not found";
        case 380:
            return "Invalid property value";
        case 400:
            return "Form already displayed; can't show modally";
        case 32755:
            return "Cancel was selected.";
        default:
            return "Application-defined or object-defined error";
    }
}

void Raise(int32_t number) {
    throw RuntimeError(number);
}

}  // namespace korvamo
