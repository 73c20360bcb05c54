// headless-run: starts the runner built for the program that --program
// names (headless-run-NAME beside this file), passing every argument on.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/program_path.h"

int main(int argc, char** argv) {
    std::string program;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--program") == 0) program = argv[i + 1];
    if (program.empty() || program.find('/') != std::string::npos) {
        std::cerr << "usage: headless-run --program NAME [options]\n";
        return 2;
    }
    std::string dir = platform::ProgramDirectory();
    if (dir.empty()) dir = std::filesystem::path(argv[0]).parent_path().string();
    const std::string runner = (std::filesystem::path(dir) / ("headless-run-" + program)).string();
    argv[0] = const_cast<char*>(runner.c_str());
    execv(runner.c_str(), argv);
    std::cerr << "headless-run: no runner for " << program << " (" << runner << ")\n";
    return 2;
}
