/*
 * Drives a game's headless runner from tests. PlayRunner writes the script into the RunRecord's
 * own ScratchDir and builds one shell command from the RunOptions. It runs that command with
 * std::system, then reads the trace file back and splits it into plain and debug lines. The
 * RunRecord queries work on those lines, each of which begins with its step number, and on the PNG
 * frames left in the same folder. ScratchDir's destructor deletes that folder, so the record's
 * files last only as long as the record.
 */
#include "tests/support/headless_run.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testsupport {

uint32_t PixelHash(const PngImage& image) {
    uint32_t h = 2166136261u;
    for (uint32_t p : image.pixels)
        for (int shift : {16, 8, 0}) {
            // Shifts 16, 8 and 0 take the red, green and blue bytes of 0xAARRGGBB in turn, so
            // alpha never changes the hash.
            h ^= (p >> shift) & 0xFF;
            h *= 16777619u;
        }
    return h;
}

ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "penmo-run-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer in place; if it fails, path_ stays empty and the
    // destructor removes nothing.
    if (mkdtemp(pattern.data())) path_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

PngImage RunRecord::Frame(long step) const {
    char name[32];
    // The zero-padded step has to match the runner's file names; for example, step 42 reads
    // <dir>/frames/frame-000042.png.
    std::snprintf(name, sizeof name, "/frames/frame-%06ld.png", step);
    return ReadPng(dir->Path() + name);
}

std::vector<long> RunRecord::StepsOf(const std::string& what) const {
    std::vector<long> steps;
    for (const std::string& line : trace) {
        const size_t space = line.find(' ');
        // Everything after the first space must equal what exactly, so "12 state 1" matches "state
        // 1" but not "state".
        if (space != std::string::npos && line.compare(space + 1, std::string::npos, what) == 0)
            steps.push_back(std::stol(line.substr(0, space)));
    }
    return steps;
}

std::vector<std::string> RunRecord::From(long step) const {
    std::vector<std::string> out;
    for (const std::string& line : trace)
        if (std::stol(line) >= step) out.push_back(line);
    return out;
}

std::vector<long> RunRecord::CreditSteps() const {
    std::vector<long> steps;
    for (const std::string& line : debug)
        if (line.find("version 3.0") != std::string::npos ||
            line.find("music") != std::string::npos)
            steps.push_back(std::stol(line));
    return steps;
}

// For example, at=5, again=9 and music playing give "5 state 0", "5 sound bgm.wav stop", "9 state
// 1" and "9 sound ready.wav once".
std::vector<std::string> ResetThenStartTrace(long at, long again, bool musicPlaying) {
    const std::string a = std::to_string(at), b = std::to_string(again);
    std::vector<std::string> lines = {a + " state 0"};
    if (musicPlaying) lines.push_back(a + " sound bgm.wav stop");
    lines.insert(lines.end(), {b + " state 1", b + " sound ready.wav once"});
    return lines;
}

RunRecord PlayRunner(const std::string& runnerPath, const std::string& program,
                     const std::string& script, const RunOptions& o) {
    RunRecord run;
    const std::string& dir = run.dir->Path();
    std::ofstream(dir + "/input.txt") << script;
    std::ostringstream cmd;
    // TMPDIR points the runner's temporary files at the run's folder. The quoted paths stay single
    // words, while the shell splits program and extra as they stand.
    cmd << "TMPDIR='" << dir << "' '" << runnerPath << "' --program " << program << " --steps "
        << o.steps << " --time " << o.time << " --date " << o.date << " --input '" << dir
        << "/input.txt' --trace '" << dir << "/trace.txt' " << o.extra;
    if (o.frameEvery > 0) {
        // The folder is made before the run, so it exists when its path is passed with --frames.
        std::filesystem::create_directory(dir + "/frames");
        cmd << " --frames '" << dir << "/frames' --every " << o.frameEvery;
    }
    // std::system returns a wait status, not the runner's plain exit code.
    run.status = std::system(cmd.str().c_str());
    std::ifstream in(dir + "/trace.txt");
    for (std::string line; std::getline(in, line);)
        (line.find(" debug ") == std::string::npos ? run.trace : run.debug).push_back(line);
    return run;
}

}  // namespace testsupport
