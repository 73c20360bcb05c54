// The desktop opener's verdict: its exit within the wait decides, one that
// runs on has opened and is reaped when it ends, and the wait lets the
// caller work between its slices.
#include "platform/desktop_open.h"

#include <gtest/gtest.h>

#include "tests/support/fake_opener.h"

namespace {

using testsupport::Eventually;
using testsupport::FakeOpener;
using testsupport::Reaped;

constexpr char kUrl[] = "https://www.example.com/";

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

}  // namespace
