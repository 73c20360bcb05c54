// The desktop opener's verdict: its exit within the wait decides, one that
// runs on has opened and is reaped when it ends, and the wait lets the
// caller work between its slices. It never has the terminal: it reads
// nothing of ours, and prints to our standard error only when the
// diagnostic lines are asked for.
#include "platform/desktop_open.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

#include <gtest/gtest.h>

#include "platform/diagnostics.h"
#include "tests/support/fake_opener.h"

namespace {

using testsupport::Eventually;
using testsupport::FakeOpener;
using testsupport::Reaped;

constexpr char kUrl[] = "https://www.example.com/";

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct Heard {
    bool opened = false;
    std::string out, err;
};

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    lseek(fd, 0, SEEK_SET);
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    return text;
}

int TempFile() {
    std::string name = (std::filesystem::temp_directory_path() / "penmo-stream-XXXXXX").string();
    const int fd = mkstemp(name.data());
    if (fd >= 0) unlink(name.c_str());
    return fd;
}

// Opens kUrl as a terminal would see it: our standard input has a typed
// line waiting, and what reaches our standard output and error is caught.
// Nothing of the test may print in between.
Heard OpenWithOurStreamsCaught() {
    Heard heard;
    int typed[2];
    if (pipe(typed) != 0) return heard;
    const bool written = write(typed[1], "typed\n", 6) == 6;
    close(typed[1]);
    if (!written) {
        close(typed[0]);
        return heard;
    }
    const int out = TempFile(), err = TempFile();
    std::fflush(stdout);
    std::fflush(stderr);
    const int saved[3] = {dup(0), dup(1), dup(2)};
    dup2(typed[0], 0);
    dup2(out, 1);
    dup2(err, 2);
    heard.opened = platform::OpenWithDesktop(kUrl);
    std::fflush(stdout);
    std::fflush(stderr);
    for (int fd = 0; fd < 3; ++fd) {
        dup2(saved[fd], fd);
        close(saved[fd]);
    }
    close(typed[0]);
    heard.out = ReadAll(out);
    heard.err = ReadAll(err);
    close(out);
    close(err);
    return heard;
}

TEST(DesktopOpen, AnExitWithinTheWaitIsTheVerdict) {
    const struct {
        const char* commands;
        bool opened;
    } cases[] = {
        {"exit 0", true},
        {"exit 1", false},
        {"exit 4", false},
        {"kill -KILL $$", false},
        {"kill -TERM $$", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commands);
        FakeOpener fake(c.commands);
        EXPECT_EQ(platform::OpenWithDesktop(kUrl), c.opened);
        EXPECT_EQ(fake.Handed(), std::string("1|") + kUrl);
        EXPECT_TRUE(Reaped(fake.Pid())) << "its status was taken";
    }
}

TEST(DesktopOpen, AnOpenerStillRunningAfterTheWaitHasOpenedAndIsReapedWhenItEnds) {
    FakeOpener fake("wait_release; exit 1");
    int slices = 0;
    EXPECT_TRUE(platform::OpenWithDesktop(kUrl, [&slices] { ++slices; }));
    EXPECT_GT(slices, 0);
    ASSERT_TRUE(Eventually([&fake] { return fake.Pid() > 0; }));
    const pid_t pid = fake.Pid();
    EXPECT_FALSE(Reaped(pid)) << "it runs on";
    fake.Release();
    EXPECT_TRUE(Eventually([pid] { return Reaped(pid); })) << "no zombie is left";
}

TEST(DesktopOpen, TheCallerWorksDuringTheWaitAndTheVerdictStillCounts) {
    // Only the caller's work lets the opener end: the failure it then
    // reports is seen.
    FakeOpener fake("wait_release; exit 1");
    EXPECT_FALSE(platform::OpenWithDesktop(kUrl, [&fake] { fake.Release(); }));
}

TEST(DesktopOpen, TheOpenerHasNoTerminal) {
    // A failing opener that reads its input and talks on both streams, as
    // xdg-open does without a browser.
    constexpr char kChatty[] =
        "if read -r line; then note \"read $line\"; else note 'read nothing'; fi\n"
        "echo 'opener says on stdout'\n"
        "echo \"no method available for opening '$1'\" >&2\n"
        "exit 3";
    const struct {
        const char* debugOutput;  // nullptr: unset
        bool printed;             // the opener's lines reach our standard error
    } cases[] = {
        {nullptr, false},
        {"0", false},
        {"1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.debugOutput ? c.debugOutput : "unset");
        const ScopedEnv debug(platform::kDebugOutputSetting, c.debugOutput);
        FakeOpener fake(kChatty);
        const Heard heard = OpenWithOurStreamsCaught();
        EXPECT_FALSE(heard.opened) << "the opener's failure is still the verdict";
        EXPECT_EQ(fake.Notes(), std::vector<std::string>{"read nothing"}) << "it read our input";
        EXPECT_EQ(heard.out, "") << "standard output is ours alone";
        const std::string said =
            std::string("opener says on stdout\nno method available for opening '") + kUrl + "'\n";
        EXPECT_EQ(heard.err, c.printed ? said : "");
    }
}

}  // namespace
