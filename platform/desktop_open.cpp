#include "platform/desktop_open.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <future>
#include <thread>
#include <vector>

extern char** environ;

namespace platform {

namespace {

constexpr std::chrono::milliseconds kWaitSlice{10};

}  // namespace

bool OpenWithDesktop(const std::string& target, const std::function<void()>& whileWaiting) {
    if (target.empty()) return false;
    std::vector<char> program{'x', 'd', 'g', '-', 'o', 'p', 'e', 'n', '\0'};
    std::vector<char> argument(target.begin(), target.end());
    argument.push_back('\0');
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.data(), nullptr, nullptr, argv, environ) != 0) return false;
    // One waiter reaps the opener however long it runs; the open only
    // listens for its verdict for a while.
    std::promise<bool> failed;
    std::future<bool> verdict = failed.get_future();
    std::thread([child, failed = std::move(failed)]() mutable {
        int status = 0;
        pid_t ended;
        do {
            ended = waitpid(child, &status, 0);
        } while (ended < 0 && errno == EINTR);
        // Without a status (children reaped elsewhere) nothing says it failed.
        failed.set_value(ended == child && !(WIFEXITED(status) && WEXITSTATUS(status) == 0));
    }).detach();
    const auto deadline = std::chrono::steady_clock::now() + kDesktopOpenWait;
    for (;;) {
        if (whileWaiting) whileWaiting();
        const auto now = std::chrono::steady_clock::now();
        const auto until = std::min(deadline, now + kWaitSlice);
        if (verdict.wait_until(until) == std::future_status::ready) return !verdict.get();
        if (until == deadline) return true;
    }
}

}  // namespace platform
