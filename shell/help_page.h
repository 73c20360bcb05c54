// Where the help page lives: next to the program, named like it with
// ".html".
#pragma once
#include <string>
#include <string_view>

// The program's own file path; empty when it cannot be had.
std::string MgProgramPath();

// programPath with the text from the last "." of its file name replaced by
// ".html", or ".html" appended when the file name has no ".". Dots in the
// directories do not count.
std::string MgHelpPagePath(std::string_view programPath);

// True when path exists and is not a directory.
bool MgFileExists(const std::string& path);
