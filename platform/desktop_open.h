// Handing an address or a file to the desktop's opener.
#pragma once
#include <string>

namespace platform {

// Starts the desktop's opener (xdg-open) with target as its one argument,
// never through a command line; false when it cannot be started.
bool OpenWithDesktop(const std::string& target);

}  // namespace platform
