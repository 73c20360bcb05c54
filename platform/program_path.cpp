/*
 * Finds the running program's file by reading Linux's /proc/self/exe link; its directory is that
 * path with the last component removed.
 */
#include "platform/program_path.h"

#include <filesystem>

namespace platform {

std::string ProgramFile() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

std::string ProgramDirectory() {
    const std::string file = ProgramFile();
    return file.empty() ? file : std::filesystem::path(file).parent_path().string();
}

}  // namespace platform
