// The combine-field play state: steering and lean, the director's clock
// and patterns, the crash step and the rare picture.
#include <algorithm>
#include <cmath>
#include <set>

#include "runtime/projector.h"
#include "tests/games/combinefield/orchard_fixture.h"

using namespace combinefield;

namespace orchardtest {
namespace {

// Every test here starts in the play state with an empty field: SetUp starts the game, runs
// through READY, then ends the rows that came in during READY, so only objects a test causes are
// on the field.
class PlayStepTest : public OrchardFixture {
protected:
    void SetUp() override {
        OrchardFixture::SetUp();
        StartGame();
        ToPlay();
        ClearField();
    }
    // Both flags may be set at once; as the steering table shows, holding both steers left.
    void Hold(bool left, bool right) {
        wzInput.leftHeld = left ? 1 : 0;
        wzInput.rightHeld = right ? 1 : 0;
    }
    // The next play step reaches a crop row and fires an event.
    void EventNextStep() {
        // eventClock is copied from the current speed, so a test that changes orchardWorld.speed
        // must do so before calling this, as the speed test below does.
        RoundWork()->distance = 10.0f;
        RoundWork()->eventClock = orchardWorld.speed;
    }
};

TEST_F(PlayStepTest, SteeringAndLeanFromTheButtons) {
    const struct {
        bool left, right;
        float x, tilt, speed;
        float wantX, wantTilt;
    } cases[] = {
        {true, false, 0, 0, 1, -1, -0.3f},
        {true, true, 0, 0, 1, -1, -0.3f},  // both held: left
        {false, true, 0, 0, 2, 2, 0.6f},
        {true, false, -29.5f, -0.9f, 1, -30, -1},  // at the edge the lean still grows
        {false, true, 30, 0.2f, 1, 30, 0.5f},
        {false, false, 5, 0.25f, 1, 5, 0.15f},
        {false, false, 5, -0.25f, 1, 5, -0.15f},
        {false, false, 5, 0.05f, 1, 5, 0},  // does not overshoot
        {false, false, 5, -0.05f, 1, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << c.right << " x " << c.x << " tilt " << c.tilt);
        orchardWorld.playerX = c.x;
        orchardWorld.tilt = c.tilt;
        orchardWorld.speed = c.speed;
        Hold(c.left, c.right);
        Step();
        EXPECT_FLOAT_EQ(orchardWorld.playerX, c.wantX);
        EXPECT_NEAR(orchardWorld.tilt, c.wantTilt, 1e-6);
        // EXPECT_NEAR alone would pass a tiny leftover, so the cases that settle also demand an
        // exact zero.
        if (c.wantTilt == 0) {
            EXPECT_EQ(orchardWorld.tilt, 0.0f);
        }
        // Ends whatever the step placed so the next case starts on an empty field.
        ClearField();
    }
}

// From a full lean of 1 at 0.1 per step the lean needs ten steps, and an eleventh is allowed for
// float rounding. The cap of 20 stops the loop if zero is never reached, and the lean must never
// pass below zero on the way.
TEST_F(PlayStepTest, LeanReturnsToExactlyZero) {
    orchardWorld.tilt = 1;
    Hold(false, false);
    int steps = 0;
    while (orchardWorld.tilt != 0 && steps < 20) {
        Step();
        ++steps;
        EXPECT_GE(orchardWorld.tilt, 0);
    }
    EXPECT_GE(steps, 10);
    EXPECT_LE(steps, 11);
}

TEST_F(PlayStepTest, CameraFollowsTheCombine) {
    Hold(false, true);
    Steps(10);
    float px = 0, py = 0;
    ProjectPoint(orchardWorld.playerX, 0, 10, &px, &py);
    EXPECT_NEAR(px, 200.0f, 0.01f);
    EXPECT_FLOAT_EQ(orchardWorld.playerX, 10.0f + 45 * 0.00025f);
}

// Lanes run from -2 to 2. From an outer lane the safe lane must step inward, and from the middle
// it must go to either side; eight seeds give the random choice several draws.
TEST_F(PlayStepTest, SafeLaneBouncesFromTheOuterLanes) {
    OrchardRoundWork work{};
    for (int seed = 1; seed <= 8; ++seed) {
        wzSeedRandom(seed);
        work.safeLane = 2;
        OrchardMoveSafeLane(&work);
        EXPECT_EQ(work.safeLane, 1);
        work.safeLane = -2;
        OrchardMoveSafeLane(&work);
        EXPECT_EQ(work.safeLane, -1);
        work.safeLane = 0;
        OrchardMoveSafeLane(&work);
        EXPECT_EQ(std::abs(work.safeLane), 1);
    }
}

// eventCount 65 makes this the last event of a pattern, so the step moves to the next pattern and
// both counters return to zero. Only the switch from 5 to 6 cuts speed, before the step's growth:
// 1.5 x 0.75 + 0.00025 = 1.12525. After pattern 10 the cycle returns to 1 with no cut.
TEST_F(PlayStepTest, SpeedGrowsAndIsCutOnceWhenPatternSixBegins) {
    const struct {
        int from;
        int to;
        float factor;
    } cases[] = {{5, 6, 0.75f}, {6, 7, 1}, {10, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        orchardWorld.pattern = c.from;
        orchardWorld.speed = 1.5f;
        RoundWork()->eventCount = 65;
        RoundWork()->patternCountA = 2;
        EventNextStep();
        Step();
        EXPECT_EQ(orchardWorld.pattern, c.to);
        EXPECT_FLOAT_EQ(orchardWorld.speed, 1.5f * c.factor + 0.00025f);
        EXPECT_EQ(RoundWork()->eventCount, 0);
        EXPECT_EQ(RoundWork()->patternCountA, 0);
    }
}

// Events 58 and 59 each place one obstacle, which with the 15 objects of the row makes 16; events
// 60 to 65 place none.
TEST_F(PlayStepTest, TheLastSixEventsOfAPatternPlaceNothing) {
    orchardWorld.pattern = 3;
    for (int event = 58; event <= 65; ++event) {
        SCOPED_TRACE(event);
        ClearField();
        RoundWork()->eventCount = static_cast<float>(event);
        EventNextStep();
        Step();
        EXPECT_EQ(Obstacles().size(), event < 60 ? 1u : 0u);
        // The event's obstacle comes before the row, at its depth.
        if (event < 60) {
            EXPECT_EQ(Objects().size(), 16u);
        }
    }
}

// Each mode reruns the fixture's own SetUp rather than this class's, since ToPlay must be given
// the K key. Over 400 steps speed grows 0.00025 per step from 1 to 1.1, and in fast mode 0.001 per
// step from 2 to 2.4.
TEST_F(PlayStepTest, SpeedGrowsEveryPlayStepFasterInFastMode) {
    for (bool fast : {false, true}) {
        SCOPED_TRACE(fast);
        TearDown();
        OrchardFixture::SetUp();
        StartGame();
        ToPlay(fast ? "K" : "");
        EXPECT_EQ(orchardWorld.speed, fast ? 2.0f : 1.0f);  // READY does not change it
        for (int i = 0; i < 400; ++i) {
            orchardWorld.crashed = 0;  // forgiven before the play step sees it
            Step();
        }
        EXPECT_EQ(RoundState(), 3);
        EXPECT_NEAR(orchardWorld.speed, fast ? 2.4f : 1.1f, 1e-4);
    }
}

// A row arrives on each step where distance is back to 0, and an event shows as a change in
// eventCount. Counting rows between events, the event's own row included, gives a steady gap of 2,
// or 3 in fast mode. The first event is not measured, as its gap would run from the loop's start.
TEST_F(PlayStepTest, EventsComeEveryThirdRowFromTheStartInFastMode) {
    for (bool fast : {false, true}) {
        SCOPED_TRACE(fast);
        TearDown();
        OrchardFixture::SetUp();
        StartGame();
        ToPlay(fast ? "K" : "");
        int rows = 0, events = 0;
        float lastCount = RoundWork()->eventCount;
        std::set<int> gaps;
        int sinceEvent = 0;
        for (int i = 0; i < 300; ++i) {
            Step();
            ClearField();
            if (RoundWork()->distance != 0) continue;
            ++rows;
            ++sinceEvent;
            if (RoundWork()->eventCount != lastCount) {
                if (events > 0) gaps.insert(sinceEvent);
                ++events;
                sinceEvent = 0;
                lastCount = RoundWork()->eventCount;
            }
        }
        EXPECT_GT(rows, 20);
        EXPECT_EQ(gaps, std::set<int>{fast ? 3 : 2});
    }
}

// Five steps in, the GO banner is still up and the rare picture is then shown by its timer, so the
// crash step can be seen hiding both. The hit sound and the music stop happen in the crash step
// itself, and that step neither steers, though left is held, nor scores nor speeds up.
TEST_F(PlayStepTest, CrashIsTakenInTheNextStepWithTheMusicStopped) {
    Steps(5);  // GO still shown
    ASSERT_TRUE(orchardWorld.bannerSprite->visible);
    RoundWork()->rareTimer = 20;
    Step();
    ASSERT_TRUE(orchardWorld.rarePicture->visible);
    orchardWorld.crashed = 1;  // as an object would, after the play step
    Hold(true, false);
    const float x = orchardWorld.playerX, score = orchardWorld.score, speed = orchardWorld.speed;
    Step();
    EXPECT_EQ(RoundState(), 6);
    EXPECT_EQ(PlaySteps("hit.wav"), std::vector<int>{stepCount_ - 1});
    EXPECT_EQ(StopSteps("bgm.wav"), std::vector<int>{stepCount_ - 1});
    EXPECT_EQ(RoundWork()->holdSteps, 0);
    EXPECT_FALSE(orchardWorld.bannerSprite->visible);
    EXPECT_FALSE(orchardWorld.rarePicture->visible);
    EXPECT_EQ(orchardWorld.playerX, x);
    EXPECT_EQ(orchardWorld.score, score);
    EXPECT_EQ(orchardWorld.speed, speed);
}

// The break keeps the step that hides the banner out of both counts, so 19 + 11 = 30 steps are
// counted and the 31st hides it.
TEST_F(PlayStepTest, GoBannerStandsThenSqueezesAway) {
    // 30 at the switch: 19 steps at its size, 11 squeezing, hidden from the 31st.
    int natural = 0, squeezed = 0, steps = 0;
    while (orchardWorld.bannerSprite->visible && steps < 40) {
        Step();
        ++steps;
        if (!orchardWorld.bannerSprite->visible) break;
        (orchardWorld.bannerSprite->stretch ? squeezed : natural) += 1;
    }
    EXPECT_EQ(natural, 19);
    EXPECT_EQ(squeezed, 11);
    EXPECT_EQ(steps, 31);
}

// After 40 steps the GO banner is gone. The picture stays at x 55 and hops up from y 87; its
// highest point, 87 - 15.96 = 71.04, is held by the integer y as 71.
TEST_F(PlayStepTest, RarePictureHopsForThirtySteps) {
    Steps(40);
    RoundWork()->rareTimer = 30;
    int shown = 0, lowest = 87;
    for (int i = 0; i < 40; ++i) {
        Step();
        const WzSprite* p = orchardWorld.rarePicture;
        if (!p->visible) continue;
        ++shown;
        EXPECT_EQ(p->x, 55);
        lowest = std::min(lowest, p->y);
        EXPECT_LE(p->y, 87);
    }
    EXPECT_EQ(shown, 30);
    EXPECT_EQ(lowest, 71);  // 16 x |sin| comes to 15.96
}

TEST_F(PlayStepTest, TenPatternsInTurnWithTheirKindsAndSixEmptyEvents) {
    // A whole cycle with every collision forgiven before the play step
    // sees it: each pattern has 66 events, places only its own kinds (or
    // the rare figures) and nothing in its last six events.
    const std::set<int> kinds[11] = {
        {},         {5, 6, 7, 8, 9}, {10, 11},          {12, 13}, {16, 17},
        {18, 19, 20, 21, 22, 23},    {14, 15},          {25, 27, 28},
        {24},       {14, 15},        {24, 26},
    };
    // kinds is indexed by pattern, with entry 0 unused, and kinds 30 and above are allowed only in
    // patterns 1 to 6. The loop stops once the twelfth run has begun, so runs 0 to 10 are patterns
    // 1 to 10 and then 1 again; 12000 steps is only a cap.
    struct Run {
        int pattern;
        int events = 0;
        float speedAtStart = 0;
    };
    std::vector<Run> runs{{1, 0, orchardWorld.speed}};
    std::set<FieldObject*> known;
    int placed = 0;
    for (int step = 0; step < 12000 && runs.size() < 12; ++step) {
        orchardWorld.crashed = 0;
        const int pattern = orchardWorld.pattern;
        const float count = RoundWork()->eventCount, speed = orchardWorld.speed;
        Step();
        // A step counts as an event when eventCount changed or the pattern switched.
        const bool event = RoundWork()->eventCount != count || orchardWorld.pattern != pattern;
        std::set<FieldObject*> live;
        // known holds last step's obstacles, so any obstacle missing from it was placed in this
        // step and must come from an event whose count, read before the step, is below 60.
        for (FieldObject* o : Obstacles()) {
            live.insert(o);
            if (known.count(o)) continue;
            ASSERT_TRUE(event) << "step " << step;
            ++placed;
            EXPECT_LT(count, 60) << "pattern " << pattern;
            EXPECT_TRUE(kinds[pattern].count(o->kind) || (o->kind >= 30 && pattern <= 6))
                << "pattern " << pattern << " kind " << o->kind;
        }
        known = live;
        if (!event) continue;
        runs.back().events += 1;
        if (orchardWorld.pattern != pattern) {
            runs.push_back({orchardWorld.pattern, 0, orchardWorld.speed});
            if (orchardWorld.pattern == 6) {
                EXPECT_FLOAT_EQ(orchardWorld.speed, speed * 0.75f + 0.00025f);
            }
        }
    }
    ASSERT_EQ(runs.size(), 12u);
    // Pattern 10 places 20 obstacles in each of its 60 placing events, 1200 in all, so more than
    // that shows other patterns placed too.
    EXPECT_GT(placed, 60 * 20);  // the arches alone
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(runs[i].pattern, i % 10 + 1);
        EXPECT_EQ(runs[i].events, 66) << "pattern " << runs[i].pattern;
    }
    // Pattern 6 starts slower than pattern 5 because of the cut, while the second pattern 1 starts
    // faster than pattern 10 because speed only grew in between.
    EXPECT_LT(runs[5].speedAtStart, runs[4].speedAtStart);
    EXPECT_GT(runs[10].speedAtStart, runs[9].speedAtStart);  // no cut after pattern 10
}

// ---- the patterns, one event at a time ----

class PatternTest : public PlayStepTest {
protected:
    // Runs n events of the pattern; the obstacles each placed, as (kind, x, height).
    std::vector<std::vector<std::tuple<int, float, float>>> Events(int pattern, int n) {
        // OrchardPatternEvent is called on work_, not on the round task's work, and takes the
        // pattern from orchardWorld. Clearing before each event means only that event's objects
        // are read.
        orchardWorld.pattern = pattern;
        std::vector<std::vector<std::tuple<int, float, float>>> out;
        for (int i = 0; i < n; ++i) {
            ClearField();
            OrchardPatternEvent(&work_);
            std::vector<std::tuple<int, float, float>> placed;
            for (FieldObject* o : Objects()) {
                EXPECT_EQ(o->depth, 100.0f);
                placed.emplace_back(o->kind, o->x, o->height);
            }
            out.push_back(placed);
        }
        ClearField();
        return out;
    }
    // Value-initialised, so the safe lane is 0 unless a test sets it; tests looping over patterns
    // reset it between them.
    OrchardRoundWork work_{};
};

// With the safe lane at 1, no rock may sit at x 15, and rocks keep to lane centres 15 apart.
// Between 200 and 300 placements in 300 events shows most events place a rock, but not all.
TEST_F(PatternTest, RocksNeverOnTheSafeLane) {
    work_.safeLane = 1;
    int placed = 0;
    for (const auto& e : Events(1, 300)) {
        ASSERT_LE(e.size(), 1u);
        if (e.empty()) continue;
        ++placed;
        const auto [kind, x, h] = e[0];
        EXPECT_NE(x, 15.0f);
        EXPECT_EQ(std::fmod(x, 15.0f), 0.0f);
        EXPECT_TRUE((kind >= 5 && kind <= 9) || kind >= 30);
    }
    EXPECT_GT(placed, 200);
    EXPECT_LT(placed, 300);
}

// Patterns 2 and 9 build a wall on the 2nd, 4th and 6th events only. A wall fills four of the five
// lanes; first-kind walls are built from lane -2 upward and the others from 2 downward, which the
// order of want checks.
TEST_F(PatternTest, WallsOnEverySecondEventWithTheSafeLaneOpen) {
    for (int pattern : {2, 9}) {
        SCOPED_TRACE(pattern);
        work_ = OrchardRoundWork{};
        const int first = pattern == 2 ? 11 : 15, second = pattern == 2 ? 10 : 14;
        const auto events = Events(pattern, 6);
        std::vector<int> openLanes;
        for (int i = 0; i < 6; ++i) {
            if (i % 2 == 0) {
                EXPECT_TRUE(events[i].empty());
                continue;
            }
            // Walls alternate in kind and in the side they are built from.
            const bool firstKind = i % 4 == 1;
            std::vector<float> xs;
            for (const auto& [kind, x, h] : events[i]) {
                EXPECT_EQ(kind, firstKind ? first : second);
                EXPECT_EQ(h, pattern == 9 ? -30.0f : 0.0f);  // the rising wall starts underground
                xs.push_back(x);
            }
            ASSERT_EQ(xs.size(), 4u);
            int open = 0;
            std::vector<float> want;
            for (int k = -2; k <= 2; ++k) {
                // Mirrors the lane order for the second kind so want lists x in placement order.
                const int lane = firstKind ? k : -k;
                if (std::find(xs.begin(), xs.end(), 15.0f * lane) == xs.end()) {
                    open = lane;
                } else {
                    want.push_back(15.0f * lane);
                }
            }
            EXPECT_EQ(xs, want);
            openLanes.push_back(open);
        }
        // The first wall leaves the middle open; the lane rule moves it one
        // lane after every wall.
        EXPECT_EQ(openLanes[0], 0);
        for (size_t i = 1; i < openLanes.size(); ++i)
            EXPECT_EQ(std::abs(openLanes[i] - openLanes[i - 1]), 1);
        // The sixth event was itself a wall, so work_ already holds the lane after that wall's
        // move.
        EXPECT_EQ(std::abs(work_.safeLane - openLanes.back()), 1);
    }
}

// With the combine at x 7, which lies on no lane, the third, sixth and ninth events aim exactly at
// 7; the rest sit on lane centres, each pattern within its own kinds.
TEST_F(PatternTest, EveryThirdEventIsAimedAtTheCombine) {
    orchardWorld.playerX = 7;
    const struct {
        int pattern, low, high;
    } cases[] = {{3, 12, 13}, {6, 14, 15}, {8, 24, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        work_ = OrchardRoundWork{};
        const auto events = Events(c.pattern, 9);
        for (int i = 0; i < 9; ++i) {
            ASSERT_EQ(events[i].size(), 1u);
            const auto [kind, x, h] = events[i][0];
            EXPECT_TRUE(kind >= c.low && kind <= c.high);
            if (i % 3 == 2) {
                EXPECT_EQ(x, 7.0f);
            } else {
                EXPECT_EQ(std::fmod(x, 15.0f), 0.0f);
            }
        }
    }
}

TEST_F(PatternTest, CrossingObjectsStartOnTheSideTheyLeave) {
    for (const auto& e : Events(4, 40)) {
        ASSERT_EQ(e.size(), 1u);
        const auto [kind, x, h] = e[0];
        if (kind == 16) {
            EXPECT_TRUE(x == 0 || x == 15 || x == 30);
        } else {
            EXPECT_EQ(kind, 17);
            EXPECT_TRUE(x == 0 || x == -15 || x == -30);
        }
    }
}

// x climbs from -30 to 15, falls from 30 to -15, then climbs again, one lane per event; climbing
// runs use kinds 21 to 23 and falling runs 18 to 20.
TEST_F(PatternTest, DiagonalRunsOfFourAlternate) {
    const auto events = Events(5, 12);
    const float want[12] = {-30, -15, 0, 15, 30, 15, 0, -15, -30, -15, 0, 15};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(events[i].size(), 1u);
        const auto [kind, x, h] = events[i][0];
        EXPECT_EQ(x, want[i]);
        const bool up = (i / 4) % 2 == 0;
        EXPECT_TRUE(up ? (kind >= 21 && kind <= 23) : (kind >= 18 && kind <= 20));
    }
}

// Kind 27 stays on the right half and kind 28 on the left, while kind 25 starts at height 100.
TEST_F(PatternTest, DriftersAtIntegerPlaces) {
    for (const auto& e : Events(7, 60)) {
        ASSERT_EQ(e.size(), 1u);
        const auto [kind, x, h] = e[0];
        EXPECT_EQ(x, std::floor(x));
        if (kind == 27) {
            EXPECT_TRUE(x >= 0 && x <= 30);
        }
        if (kind == 28) {
            EXPECT_TRUE(x >= -30 && x <= 0);
        }
        if (kind == 25) {
            EXPECT_EQ(h, 100.0f);
        }
        EXPECT_TRUE(kind == 25 || kind == 27 || kind == 28);
    }
}

// Nineteen arch pieces of kind 26 peak at height 25, and any piece lower than 5 stands at x -30 or
// 30. The twentieth object is a kind-24 rock on one of the three middle lanes.
TEST_F(PatternTest, ArchWithItsFeetOnTheOuterLanesAndOneFallingRock) {
    const auto events = Events(10, 1);
    ASSERT_EQ(events[0].size(), 20u);
    float top = 0;
    for (int i = 0; i < 19; ++i) {
        const auto [kind, x, h] = events[0][i];
        EXPECT_EQ(kind, 26);
        top = std::max(top, h);
        if (h < 5) {
            EXPECT_EQ(std::fabs(x), 30.0f);  // only the feet can hit
        }
    }
    EXPECT_EQ(top, 25.0f);
    const auto [kind, x, h] = events[0][19];
    EXPECT_EQ(kind, 24);
    EXPECT_TRUE(x == -15 || x == 0 || x == 15);
    EXPECT_EQ(h, 100.0f);
}

}  // namespace
}  // namespace orchardtest
