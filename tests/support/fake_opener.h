// A stand-in for the desktop's opener: an xdg-open script in a private
// folder put first on PATH while the fake lives. Each run appends
// "pid|argument count|first argument" to its record, then runs the test's
// commands; wait_release there waits until Release(), and note TEXT adds
// a line to what Notes() reads.
#pragma once
#include <signal.h>
#include <stdlib.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class FakeOpener {
public:
    explicit FakeOpener(const std::string& commands) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "penmo-opener-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
        const std::string record = dir_ + "/record", release = dir_ + "/release",
                          notes = dir_ + "/notes";
        {
            std::ofstream script(dir_ + "/xdg-open");
            script << "#!/bin/sh\nPATH=/usr/bin:/bin\n"
                   << "wait_release() { while [ ! -e '" << release << "' ]; do sleep 0.01; done; }\n"
                   << "note() { printf '%s\\n' \"$*\" >> '" << notes << "'; }\n"
                   << "printf '%s|%s|%s\\n' \"$$\" \"$#\" \"$1\" >> '" << record << "'\n"
                   << commands << "\n";
        }
        std::filesystem::permissions(dir_ + "/xdg-open", std::filesystem::perms::owner_all);
        const char* path = getenv("PATH");
        hadPath_ = path != nullptr;
        oldPath_ = path ? path : "";
        setenv("PATH", (dir_ + (hadPath_ ? ":" + oldPath_ : "")).c_str(), 1);
    }
    ~FakeOpener() {
        Release();
        if (hadPath_) {
            setenv("PATH", oldPath_.c_str(), 1);
        } else {
            unsetenv("PATH");
        }
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    // Each run's "pid|count|argument", in order; only whole lines.
    std::vector<std::string> Runs() const { return Lines("record"); }
    // What the runs noted, in order; only whole lines.
    std::vector<std::string> Notes() const { return Lines("notes"); }
    // The process of run i, 0 before it is recorded.
    pid_t Pid(size_t i = 0) const {
        const std::vector<std::string> runs = Runs();
        return i < runs.size() ? static_cast<pid_t>(std::stol(runs[i])) : 0;
    }
    // What run i was handed: "count|first argument".
    std::string Handed(size_t i = 0) const {
        const std::vector<std::string> runs = Runs();
        return i < runs.size() ? runs[i].substr(runs[i].find('|') + 1) : std::string();
    }
    void Release() const { std::ofstream(dir_ + "/release").put('\n'); }

private:
    std::vector<std::string> Lines(const char* file) const {
        std::ifstream in(dir_ + "/" + file);
        std::ostringstream text;
        text << in.rdbuf();
        std::vector<std::string> lines;
        std::string s = text.str();
        for (size_t end; (end = s.find('\n')) != std::string::npos; s.erase(0, end + 1))
            lines.push_back(s.substr(0, end));
        return lines;
    }

    std::string dir_;
    std::string oldPath_;
    bool hadPath_ = false;
};

// True when pid is gone and reaped: a zombie still answers signal 0.
inline bool Reaped(pid_t pid) { return pid > 0 && kill(pid, 0) != 0 && errno == ESRCH; }

// Polls done in short sleeps; false when it stays false for a long while.
inline bool Eventually(const std::function<bool()>& done) {
    for (int i = 0; i < 3000; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

}  // namespace testsupport
