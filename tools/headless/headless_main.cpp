/*
 * Hands the command line to RunHeadless and returns its exit code.
 */
#include "tools/headless/runner.h"

int main(int argc, char** argv) { return headless::RunHeadless(argc, argv); }
