#include "platform/desktop_open.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <future>
#include <thread>
#include <vector>

#include "platform/diagnostics.h"

extern char** environ;

namespace platform {

namespace {

constexpr std::chrono::milliseconds kWaitSlice{10};

// The opener's standard streams: what it prints (a missing browser costs
// a screenful) is a diagnostic, so it reaches our standard error only when
// the diagnostic lines are asked for; nothing is ever read from ours.
class OpenerStreams {
public:
    OpenerStreams() : made_(posix_spawn_file_actions_init(&actions_) == 0) {
        if (!made_) return;
        auto toNull = [this](int fd, int flags) {
            return posix_spawn_file_actions_addopen(&actions_, fd, "/dev/null", flags, 0) == 0;
        };
        auto copy = [this](int from, int to) {
            return posix_spawn_file_actions_adddup2(&actions_, from, to) == 0;
        };
        ok_ = toNull(STDIN_FILENO, O_RDONLY) &&
              (DebugOutputRequested()
                   ? copy(STDERR_FILENO, STDOUT_FILENO)
                   : toNull(STDOUT_FILENO, O_WRONLY) && copy(STDOUT_FILENO, STDERR_FILENO));
    }
    ~OpenerStreams() {
        if (made_) posix_spawn_file_actions_destroy(&actions_);
    }
    OpenerStreams(const OpenerStreams&) = delete;
    OpenerStreams& operator=(const OpenerStreams&) = delete;

    const posix_spawn_file_actions_t* Actions() const { return ok_ ? &actions_ : nullptr; }

private:
    posix_spawn_file_actions_t actions_{};
    bool made_;
    bool ok_ = false;
};

}  // namespace

bool OpenWithDesktop(const std::string& target, const std::function<void()>& whileWaiting) {
    if (target.empty()) return false;
    std::vector<char> program{'x', 'd', 'g', '-', 'o', 'p', 'e', 'n', '\0'};
    std::vector<char> argument(target.begin(), target.end());
    argument.push_back('\0');
    char* argv[] = {program.data(), argument.data(), nullptr};
    const OpenerStreams streams;
    // Never with our terminal: an opener that cannot be given /dev/null
    // is not started.
    if (!streams.Actions()) return false;
    pid_t child = 0;
    if (posix_spawnp(&child, program.data(), streams.Actions(), nullptr, argv, environ) != 0)
        return false;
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
