// The game loop's order of tick checks, dispatches and idle calls, with a
// scripted message queue in place of the toolkit's.
#include "shell/app_loop.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

TEST(IdleMessageRule, PaintsCaretBlinksAndRepeatedMovesAreNotIdleMessages) {
    MgIdleMessageRule rule;
    EXPECT_TRUE(rule.IsIdleMessage(MgMessageKind::Other));
    EXPECT_FALSE(rule.IsIdleMessage(MgMessageKind::Paint));
    EXPECT_FALSE(rule.IsIdleMessage(MgMessageKind::CaretTimer));
    EXPECT_TRUE(rule.IsIdleMessage(MgMessageKind::MouseMove, {10, 20}));
    EXPECT_FALSE(rule.IsIdleMessage(MgMessageKind::MouseMove, {10, 20}));
    EXPECT_TRUE(rule.IsIdleMessage(MgMessageKind::MouseMove, {11, 20}));
    // Another message between two moves at one place does not make the
    // second one new.
    EXPECT_TRUE(rule.IsIdleMessage(MgMessageKind::Other));
    EXPECT_FALSE(rule.IsIdleMessage(MgMessageKind::MouseMove, {11, 20}));
}

// The loop's calls over a scripted queue: T a tick check, Dp, Dm, Do the
// dispatch of a paint, a move or another message, In an idle call with
// count n. A burst arrives at every third tick check; quitting is asked at
// the last one.
class GameLoop : public testing::Test {
protected:
    std::string Run(std::vector<std::deque<MgMessageKind>> bursts, int maxChecks) {
        std::string log;
        int checks = 0;
        std::deque<MgMessageKind> queue;
        size_t next = 0;
        bool lastIdle = true;
        MgIdleMessageRule rule;
        MgLoopHooks hooks;
        hooks.pending = [&] { return !queue.empty(); };
        hooks.dispatch = [&] {
            const MgMessageKind kind = queue.front();
            queue.pop_front();
            log += kind == MgMessageKind::Paint ? "Dp " : kind == MgMessageKind::MouseMove ? "Dm " : "Do ";
            lastIdle = rule.IsIdleMessage(kind, {1, 1});
        };
        hooks.lastWasIdle = [&] { return lastIdle; };
        hooks.tickCheck = [&] {
            log += "T ";
            ++checks;
            if (checks % 3 == 0 && next < bursts.size()) queue = bursts[next++];
        };
        hooks.onIdle = [&](int count) {
            log += "I" + std::to_string(count) + " ";
            return count < 2 ? 1 : 0;
        };
        hooks.quitRequested = [&] { return checks >= maxChecks; };
        MgRunGameLoop(hooks);
        return log;
    }
};

TEST_F(GameLoop, IdleCallsFollowABurstEndingInAnIdleMessage) {
    using K = MgMessageKind;
    EXPECT_EQ(Run({{K::Paint, K::Other}}, 6), "T I0 T I1 T I2 T Dp Do T I0 T I1 T ");
}

TEST_F(GameLoop, AfterAPaintOrARepeatedMoveThePumpPhaseRepeatsWithoutIdleCalls) {
    using K = MgMessageKind;
    // The burst ends in a paint: tick checks only, until the next burst
    // ends in an idle message.
    EXPECT_EQ(Run({{K::Other, K::Paint}, {K::Other}}, 8),
              "T I0 T I1 T I2 T Do Dp T T Do T I0 T I1 T ");
    // A first move is an idle message, the same move again is not.
    EXPECT_EQ(Run({{K::MouseMove}, {K::MouseMove}}, 10),
              "T I0 T I1 T I2 T Dm T I0 T I1 T Dm T T T ");
}

// A posted message handled at the start of a pump pass is an idle message:
// after a burst ending in a paint, it brings the idle calls back.
TEST_F(GameLoop, PostedMessagesAreHandledInThePumpPhaseAsIdleMessages) {
    using K = MgMessageKind;
    std::string log;
    int checks = 0, posts = 0;
    std::deque<MgMessageKind> queue;
    MgIdleMessageRule rule;
    bool lastIdle = true;
    MgLoopHooks hooks;
    hooks.pending = [&] { return !queue.empty(); };
    hooks.dispatch = [&] {
        log += "Dp ";
        lastIdle = rule.IsIdleMessage(queue.front());
        queue.pop_front();
    };
    hooks.lastWasIdle = [&] { return lastIdle; };
    hooks.posted = [&] {
        if (posts == 0) return false;
        --posts;
        log += "P ";
        return true;
    };
    hooks.tickCheck = [&] {
        log += "T ";
        ++checks;
        if (checks == 1) queue = {K::Paint};
        if (checks == 3) posts = 1;
    };
    hooks.onIdle = [&](int count) {
        log += "I" + std::to_string(count) + " ";
        return 0;
    };
    hooks.quitRequested = [&] { return checks >= 5; };
    MgRunGameLoop(hooks);
    EXPECT_EQ(log, "T I0 T Dp T P T I0 T ");
}

}  // namespace
