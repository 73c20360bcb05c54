/*
 * Finds the help page beside the program by swapping the program file's extension for ".html", and
 * checks that such a file exists. The program path comes from the platform layer.
 */
#include "shell/help_page.h"

#include <filesystem>
#include <system_error>

#include "platform/program_path.h"

std::string MgProgramPath() { return platform::ProgramFile(); }

std::string MgHelpPagePath(std::string_view programPath) {
    const size_t nameStart = programPath.find_last_of('/');
    const size_t dot = programPath.find_last_of('.');
    std::string path(programPath);
    // Only "/" separates directories; e.g. "/opt/a.b/game" gives "/opt/a.b/game.html" and
    // "/opt/game.exe" gives "/opt/game.html".
    if (dot != std::string_view::npos && (nameStart == std::string_view::npos || dot > nameStart))
        path.resize(dot);
    return path + ".html";
}

bool MgFileExists(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // Any error reported by status counts as the file not existing.
    return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}
