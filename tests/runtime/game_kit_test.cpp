/*
 * Checks two game-kit pieces against a StateHost. wzHandOverScore submits the whole part of a
 * counting score of at least 1 and leaves the host Idle. The cursor task made by wzCursorCreate
 * moves its sprite to the pointer, shows it only while wzCursorShown is 0, and changes its source
 * cell while a button is held. The cursor fixture resets the task list, sprites, input and
 * wzCursorShown before each case and deletes every remaining task afterwards, because these are
 * shared globals.
 */
#include "runtime/game_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/game_interfaces.h"
#include "runtime/game_module.h"
#include "runtime/sprite_list.h"
#include "tests/support/test_support.h"

namespace {

// Keeps what the round hands over.
class ScoreHost : public testsupport::StateHost {
public:
    void SubmitScore(const char* text, int32_t value) override {
        // Each submission is recorded as "text=value", so the test sees both the formatted text
        // and the number.
        submitted.push_back(std::string(text) + "=" + std::to_string(value));
    }
    std::vector<std::string> submitted;
};

TEST(GameKitTest, HandOverSendsTheWholePartOfACountingScore) {
    struct Case {
        double score;
        bool counts;
        const char* format;
        std::vector<std::string> submitted;
    };
    // 0.99 truncates to 0 and is not sent, and neither is -5 or a score that does not count. "%5d"
    // pads the text but not the value. Every case ends with the host Idle.
    const Case cases[] = {
        {0.0, true, "%d", {}},
        {0.99, true, "%d", {}},
        {1.0, true, "%d", {"1=1"}},
        {37.9, true, "%d", {"37=37"}},
        {37.9, false, "%d", {}},  // a hidden mode
        {12.7, true, "%5d", {"   12=12"}},
        {-5.0, true, "%d", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        ScoreHost host;
        host.SetGameState(Playing);
        wzHandOverScore(c.score, c.counts, c.format);
        EXPECT_EQ(host.submitted, c.submitted);
        EXPECT_EQ(host.GetGameState(), Idle);
    }
}

class GameKitCursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        wzTaskInit();
        wzSpriteInit();
        wzInput = {};
        wzCursorShown = -1;
    }
    void TearDown() override {
        while (wzTaskHead.next != &wzTaskTail) wzTaskDelete(wzTaskHead.next);
        wzSpriteFree();
        wzCursorShown = 0;
    }
    static WzSprite* CursorSprite() {
        // The cursor task is the one whose first step is wzCursorStep, and the sprite pointer sits
        // at the start of its work area.
        for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next)
            if (t->table[0] == wzCursorStep) return *static_cast<WzSprite**>(t->work);
        return nullptr;
    }
    testsupport::StateHost host;
};

TEST_F(GameKitCursorTest, FollowsThePointerShowsWhileTheSystemCursorIsHiddenAndPressesWithAButton) {
    // The values after the key and object are the normal cell {10, 20, 26, 36}, then true, then
    // the cell {30, 20, 46, 36} used while a button is held.
    wzCursorCreate({10002, 3, 10, 20, 26, 36, true, 30, 20, 46, 36}, kWzCursorTaskPriority);
    WzSprite* s = CursorSprite();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->key, 10002u);
    EXPECT_EQ(s->object, 3);

    wzInput.mouseX = 120;
    wzInput.mouseY = 80;
    wzTaskRunStep();
    EXPECT_EQ(s->x, 120);
    EXPECT_EQ(s->y, 80);
    EXPECT_EQ(s->srcLeft, 10);
    // While wzCursorShown is -1 the sprite follows the pointer but stays hidden.
    EXPECT_EQ(s->visible, 0);

    wzCursorShown = 0;
    wzInput.rightHeld = 1;
    // Holding the right button selects the second cell, and releasing it returns the sprite to the
    // first.
    wzTaskRunStep();
    EXPECT_EQ(s->visible, 1);
    EXPECT_EQ(s->srcLeft, 30);
    EXPECT_EQ(s->srcRight, 46);

    wzInput.rightHeld = 0;
    wzTaskRunStep();
    EXPECT_EQ(s->srcLeft, 10);
}

TEST_F(GameKitCursorTest, ALookWithoutAPressedCellKeepsItsSource) {
    // Given only the normal cell, a held left button leaves the source at 365 to 521, and the
    // sprite stays visible.
    wzCursorCreate({10002, 1, 365, 505, 381, 521}, kWzCursorTaskPriority);
    WzSprite* s = CursorSprite();
    ASSERT_NE(s, nullptr);
    wzCursorShown = 0;
    wzInput.leftHeld = 1;
    wzTaskRunStep();
    EXPECT_EQ(s->srcLeft, 365);
    EXPECT_EQ(s->srcBottom, 521);
    EXPECT_EQ(s->visible, 1);
}

}  // namespace
