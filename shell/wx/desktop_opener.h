// The shell's one way to open an address or a page: the link, the help
// page and the ranking Send go through it.
#pragma once
#include <string>

// Opens url with the desktop's opener program, handed the address as its
// one argument (no shell), and waits a short while for its verdict with
// the windows repainting. False when it cannot be started or fails within
// the wait.
bool MgOpenUrlWithDesktop(const std::string& url);
