// The combine's pictures and chaff, the score display and the cursor.
#include <cmath>
#include <map>
#include <set>

#include "tests/games/combinefield/orchard_fixture.h"

using namespace combinefield;

namespace orchardtest {
namespace {

// Starts a game and a round so the combine's parts exist; Part(5) is the part whose source corner
// CabPicture reports.
class CombineTest : public OrchardFixture {
protected:
    void SetUp() override {
        OrchardFixture::SetUp();
        StartGame();
        StartRound();
    }
    const WzSprite* Part(int i) const { return Combine()->parts[i]; }
    std::pair<int, int> CabPicture() const { return {Part(5)->srcLeft, Part(5)->srcTop}; }
};

// Alternates a zero tilt, which must give (269, 0), with a lean of ±0.5; negative leans only ever
// show column 176 and positive ones column 269, each at rows 97 and 194. Once crashed, (269, 388)
// shows whatever the tilt, zero included.
TEST_F(CombineTest, UprightUnlessLeaningAndCrashedWhateverTheLean) {
    std::set<std::pair<int, int>> left, right;
    for (int i = 0; i < 200; ++i) {
        orchardWorld.tilt = 0;
        Step();
        EXPECT_EQ(CabPicture(), std::make_pair(269, 0));
        orchardWorld.tilt = i % 2 ? -0.5f : 0.5f;
        Step();  // a fresh lean shows a lean picture at once
        (i % 2 ? left : right).insert(CabPicture());
    }
    EXPECT_EQ(left, (std::set<std::pair<int, int>>{{176, 97}, {176, 194}}));
    EXPECT_EQ(right, (std::set<std::pair<int, int>>{{269, 97}, {269, 194}}));

    orchardWorld.crashed = 1;
    for (float tilt : {0.0f, -1.0f, 0.4f}) {
        orchardWorld.tilt = tilt;
        Step();
        EXPECT_EQ(CabPicture(), std::make_pair(269, 388));
    }
}

TEST_F(CombineTest, LeanPictureChangesOnlyWithTheClock) {
    orchardWorld.tilt = -1;
    std::vector<int> changes;
    std::pair<int, int> last{-1, -1};
    for (int i = 0; i < 45; ++i) {
        Step();
        if (CombineTest::CabPicture() != last) changes.push_back(i);
        last = CabPicture();
    }
    // Each change is on an 11-step clock; a repeated picture does not show.
    for (int c : changes) EXPECT_EQ(c % 11, 0);
    // The first step always counts as a change, since last starts at (-1, -1), which no picture
    // has.
    EXPECT_EQ(changes.front(), 0);
}

// Holds tilt 1 for 40 steps; part 7's pictures must cover exactly three rows, 74 apart.
TEST_F(CombineTest, RollsBobsAndJittersAroundItsPlace) {
    orchardWorld.tilt = 1;
    std::set<int> tracks;
    for (int i = 0; i < 40; ++i) {
        Step();
        tracks.insert(Part(7)->srcTop);
        // Part 4: base 154, 136; lean 4; bob up to 8; jitter 0 or 1.
        EXPECT_GE(Part(4)->x, 158);
        EXPECT_LE(Part(4)->x, 159);
        EXPECT_GE(Part(4)->y, 136 - 8);
        EXPECT_LE(Part(4)->y, 137);
        // Part 1 only jitters.
        EXPECT_GE(Part(1)->x, 108);
        EXPECT_LE(Part(1)->x, 109);
        // Holds y at 254 or 255: the difference must be 0 when y is 254 and 1 otherwise.
        EXPECT_EQ(Part(1)->y - 254, Part(1)->y == 254 ? 0 : 1);
    }
    EXPECT_EQ(tracks, (std::set<int>{431, 505, 579}));
}

// In the lose pose part 5 is stretched to 184 by 96; 184 being twice 92, keeping its centre moves
// the left edge 46 left of 154 or 155, the extra 1 being jitter. Clearing the pose turns the
// stretch off again.
TEST_F(CombineTest, LosePoseIsTheCabAtDoubleWidthAroundItsCentre) {
    orchardWorld.crashed = 1;
    orchardWorld.losePose = 1;
    Step();
    const WzSprite* cab = Part(5);
    EXPECT_EQ(cab->stretch, 1);
    EXPECT_EQ(cab->x2 - cab->x, 184);
    EXPECT_EQ(cab->y2 - cab->y, 96);
    EXPECT_GE(cab->x, 154 - 46);
    EXPECT_LE(cab->x, 155 - 46);
    orchardWorld.losePose = 0;
    Step();
    EXPECT_EQ(Part(5)->stretch, 0);
}

// Each step adds two chaff tasks; the newest is the last OrchardChaffStep task in list order.
TEST_F(CombineTest, TwoChaffPerStepRisingFiftyFivePixelsForThirtySteps) {
    const int before = CountTasks(OrchardChaffStep);
    Step();
    EXPECT_EQ(CountTasks(OrchardChaffStep), before + 2);
    // A particle from the last step: from its spawn it rises for ten steps.
    WzTask* newest = nullptr;
    for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next)
        if (t->table[0] == OrchardChaffStep) newest = t;
    auto* p = static_cast<ChaffParticle*>(newest->work);
    const float y0 = p->y + 10;  // it ran once after its spawn
    const WzSprite* sprite = p->sprite;
    EXPECT_EQ(sprite->key, 7501u);
    EXPECT_EQ(sprite->srcRight - sprite->srcLeft, 3);
    Steps(9);
    // Ten moves in all take it 55 higher, 5.5 per step, with y falling as it rises.
    EXPECT_EQ(p->y, y0 - 55);
    Steps(20);
    EXPECT_EQ(p->age, 30);
    // At age 30 its state is back to 0, and the next step moves it off OrchardChaffStep.
    EXPECT_EQ(newest->state, 0);
    Step();
    EXPECT_NE(newest->table[newest->state], OrchardChaffStep);
    // In the steady state every particle lives 30 steps.
    EXPECT_EQ(CountTasks(OrchardChaffStep), 60);

    // After a crash no new chaff starts, and within 31 steps every particle has ended.
    orchardWorld.crashed = 1;
    Steps(31);
    EXPECT_EQ(CountTasks(OrchardChaffStep), 0);
}

// With the rare look, 90 live chaff tasks mean three per step over a 30-step life, 30 of them
// drawn with key 8008 at source x 37, while part 7 stays hidden but keeps changing picture.
TEST_F(CombineTest, RareLookHidesTheTracksAndDropsChaffInFront) {
    orchardWorld.rareLook = 1;
    Steps(31);
    EXPECT_FALSE(Part(7)->visible);
    EXPECT_EQ(CountTasks(OrchardChaffStep), 90);
    EXPECT_EQ(CountSprites([](const WzSprite& s) { return s.key == 8008 && s.srcLeft == 37; }),
              30);
    const int track = Part(7)->srcTop;
    Steps(5);
    EXPECT_NE(Part(7)->srcTop, track);  // it still rolls
    EXPECT_FALSE(Part(7)->visible);
}

// ---- the score display ----

class ScoreboardTest : public CombineTest {
protected:
    // The shown digits by their x, read back from their pictures.
    std::map<int, int> Shown() const {
        std::map<int, int> out;
        for (const WzSprite* s = wzSpriteHead->next; s; s = s->next) {
            if (s->key != 9501 || !s->visible || s->x >= 343) continue;
            EXPECT_EQ(s->srcRight - s->srcLeft, 40);
            EXPECT_EQ(s->srcBottom - s->srcTop, 42);
            // A picture at row 454 reads as 0; otherwise the digit is srcLeft / 41 + 1, so source
            // x 82 reads as 3.
            out[s->x] = s->srcTop == 454 ? 0 : s->srcLeft / 41 + 1;
        }
        return out;
    }
};

// Slots are 40 apart from x 143 to 303 and show from the highest nonzero digit only, with a lone 0
// at 303 for scores under 1 (0.99 truncates); 123456.7 fills all five slots with 1 to 5.
TEST_F(ScoreboardTest, LeadingZerosHiddenAndOnlyFiveDigits) {
    const struct {
        float score;
        std::map<int, int> shown;
    } cases[] = {
        {0, {{303, 0}}},
        {0.99f, {{303, 0}}},
        {305, {{223, 3}, {263, 0}, {303, 5}}},
        {10000, {{143, 1}, {183, 0}, {223, 0}, {263, 0}, {303, 0}}},
        {123456.7f, {{143, 1}, {183, 2}, {223, 3}, {263, 4}, {303, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        orchardWorld.score = c.score;
        Step();
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(ScoreboardTest, DigitsBobInAWaveAndTheUnitStands) {
    orchardWorld.score = 99999;
    std::set<int> heights;
    for (int i = 0; i < 70; ++i) {
        Step();
        for (const WzSprite* s = wzSpriteHead->next; s; s = s->next) {
            if (s->key != 9501) continue;
            // The sprite at x 343 is the unit: it keeps y 6 and picture (41, 454) while the digits
            // move.
            if (s->x == 343) {
                EXPECT_EQ(s->y, 6);
                EXPECT_EQ(std::make_pair(s->srcLeft, s->srcTop), std::make_pair(41, 454));
            } else {
                heights.insert(s->y);
            }
        }
    }
    // 6 only at a sine of exactly 0: the truncation lifts them off the line.
    EXPECT_EQ(heights, (std::set<int>{2, 3, 4, 5}));
}

// ---- the cursor ----

TEST_F(CombineTest, CursorPictureFollowsTheButtonsAndHidesWithTheSystemCursor) {
    // No button held shows picture 300 and either or both show 317; wzCursorShown set to 1 hides
    // the sprite, which follows the mouse to (123, 45) in every case.
    const struct {
        bool left, right;
        int shown;
        int srcLeft;
        int visible;
    } cases[] = {
        {false, false, 0, 300, 1}, {true, false, 0, 317, 1}, {false, true, 0, 317, 1},
        {true, true, 0, 317, 1},   {false, false, 1, 300, 0},
    };
    for (const auto& c : cases) {
        wzInput.leftHeld = c.left;
        wzInput.rightHeld = c.right;
        wzInput.mouseX = 123;
        wzInput.mouseY = 45;
        wzCursorShown = c.shown;
        Step();
        const WzSprite* s = nullptr;
        for (const WzSprite* t = wzSpriteHead->next; t; t = t->next)
            if (t->key == 10002) s = t;
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->srcLeft, c.srcLeft);
        EXPECT_EQ(s->srcRight - s->srcLeft, 16);
        EXPECT_EQ(s->visible, c.visible);
        EXPECT_EQ(std::make_pair(s->x, s->y), std::make_pair(123, 45));
    }
}

}  // namespace
}  // namespace orchardtest
