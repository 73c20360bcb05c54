// Runs one program's runtime and game without a window, step by step, with
// a manual clock, scripted input, PNG frames and a trace of what happened.
#pragma once

namespace headless {

// The whole command line of headless-run; returns the exit code.
int RunHeadless(int argc, char** argv);

}  // namespace headless
