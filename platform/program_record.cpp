/*
 * Keeps one process-wide program record, copied in by SetProgram and read by reference through
 * Program, and finds the program's directory through /proc/self/exe.
 */
#include "platform/program_record.h"

#include <filesystem>

namespace platform {
namespace {

ProgramRecord g_program;

}  // namespace

const ProgramRecord& Program() { return g_program; }
void SetProgram(const ProgramRecord& record) { g_program = record; }

std::string ProgramDirectory() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

}  // namespace platform
