#include "platform/program_record.h"

namespace platform {
namespace {

ProgramRecord g_program;

}  // namespace

const ProgramRecord& Program() { return g_program; }
void SetProgram(const ProgramRecord& record) { g_program = record; }

}  // namespace platform
