// Where the running program's file lies.
#pragma once
#include <string>

namespace platform {

// The running program's file; empty when it cannot be told.
std::string ProgramFile();

// The directory the running program's file lies in, with no trailing
// separator; empty when it cannot be told.
std::string ProgramDirectory();

}  // namespace platform
