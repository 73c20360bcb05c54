// The round task of the combine-field: start-up scenery, READY and GO, the
// round start's credits and fast mode, Reset, and the lose sequence.
#include <cmath>
#include <tuple>

#include "tests/games/combinefield/orchard_fixture.h"

using namespace combinefield;

namespace orchardtest {
namespace {

using RoundTaskTest = OrchardFixture;

// Every scenery sprite (keys below 8) with its picture and place.
std::vector<std::tuple<uint32_t, int, int, int, int, int>> Scenery() {
    // Collects keys below 8 in sprite-list order with picture, source corner and place, so two
    // calls compare equal only if the same scenery sits in the same order and places.
    std::vector<std::tuple<uint32_t, int, int, int, int, int>> out;
    for (const WzSprite* s = wzSpriteHead->next; s; s = s->next)
        if (s->key < 8) out.emplace_back(s->key, s->object, s->srcLeft, s->srcTop, s->x, s->y);
    return out;
}

// StartGame leaves the host Idle with the title up. After a round is played and reset, the scenery
// at the next round start must match the first layout, so round starts neither add nor move it.
TEST_F(RoundTaskTest, StartLaysOutTheSceneryOnceAndDeclaresIdle) {
    StartGame();
    EXPECT_EQ(host_.GetGameState(), Idle);
    EXPECT_EQ(CountSprites([](const WzSprite& s) { return s.key == 5 || s.key == 6; }), 9);
    EXPECT_EQ(CountSprites([](const WzSprite& s) { return s.key == 2; }), 5);
    EXPECT_EQ(CountSprites([](const WzSprite& s) { return s.key == 3; }), 2);
    EXPECT_TRUE(orchardWorld.titleSprite->visible);
    EXPECT_FALSE(orchardWorld.rarePicture->visible);
    const auto layout = Scenery();

    Step();  // the reset
    EXPECT_FALSE(orchardWorld.bannerSprite->visible);
    EXPECT_TRUE(orchardWorld.titleSprite->visible);
    ToPlay();
    Steps(50);
    host_.SetGameState(Idle);
    Steps(3);
    StartRound();
    EXPECT_EQ(Scenery(), layout);
}

// The stretched READY banner narrows by 25 on each side per step, from -298..699 at n 0 to
// -48..449 at n 10, still wider than its 386-wide picture, while it grows taller around y 150. At
// n 11 it is drawn unstretched at 8, 109.
TEST_F(RoundTaskTest, ReadyBannerIsWiderThanItsPictureWhileItGrows) {
    StartGame();
    StartRound();
    // The countdown step that shows n is the (n + 1)th.
    const struct {
        int n;
        int left, top, right, bottom;
    } cases[] = {
        {0, -298, 150, 699, 150},
        {5, -173, 129, 574, 170},
        {10, -48, 109, 449, 191},
    };
    int shown = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        // shown starts at -1, so the first call runs a single step, the one showing n 0.
        Steps(c.n - shown);
        shown = c.n;
        const WzSprite* b = orchardWorld.bannerSprite;
        EXPECT_TRUE(b->visible);
        EXPECT_EQ(b->stretch, 1);
        EXPECT_EQ(std::make_tuple(b->x, b->y, b->x2, b->y2),
                  std::make_tuple(c.left, c.top, c.right, c.bottom));
        EXPECT_EQ(std::make_tuple(b->srcLeft, b->srcTop), std::make_tuple(0, 497));
    }
    Step();  // n = 11: its own size at its place
    const WzSprite* b = orchardWorld.bannerSprite;
    EXPECT_EQ(b->stretch, 0);
    EXPECT_EQ(std::make_tuple(b->x, b->y, b->srcRight - b->srcLeft), std::make_tuple(8, 109, 386));
}

// READY takes 91 steps. GO plays in the last of them, the music starts once and loops, and the
// banner switches to its GO picture with 30 steps to stand.
TEST_F(RoundTaskTest, ReadyLastsNinetyOneStepsAndTheFieldMovesMeanwhile) {
    StartGame();
    StartRound();
    const int start = stepCount_;
    while (RoundState() == 2) Step();
    EXPECT_EQ(stepCount_ - start, 91);
    EXPECT_EQ(PlaySteps("go.wav"), std::vector<int>{stepCount_ - 1});
    ASSERT_EQ(PlaySteps("bgm.wav").size(), 1u);
    EXPECT_TRUE(sounds_.back().loop);
    EXPECT_EQ(RoundWork()->bannerSteps, 30);
    EXPECT_EQ(orchardWorld.bannerSprite->srcTop, 580);
    // Eight rows came in at 100, one every 11 steps, while all but the
    // farthest of the first ten passed out; no obstacle and no score.
    EXPECT_EQ(Objects().size(), 9u * 15u);
    EXPECT_TRUE(Obstacles().empty());
    EXPECT_EQ(orchardWorld.score, 0);
    EXPECT_EQ(orchardWorld.playerX, 0);
}

// Each case restarts the fixture and opens the capture before the start, so it holds only this
// game's output. The text must be empty unless the date is the sixteenth of October, and a second
// round start must repeat it exactly.
TEST_F(RoundTaskTest, CreditLinesOnlyOnTheSixteenthOfOctoberAtEveryRoundStart) {
    const struct {
        int month, day;
        bool credits;
    } cases[] = {{10, 16, true}, {10, 17, false}, {11, 16, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        TearDown();
        SetUp();
        testsupport::DebugCapture debug;
        StartGame(c.month, c.day);
        StartRound();
        const std::string once = debug.Text();
        EXPECT_EQ(once.empty(), !c.credits);
        if (!c.credits) continue;
        EXPECT_NE(once.find("3.0"), std::string::npos);
        EXPECT_NE(once.find("11"), std::string::npos);
        EXPECT_EQ(once.back(), '\n');
        host_.SetGameState(Idle);
        Steps(2);
        StartRound();
        EXPECT_EQ(debug.Text(), once + once);
    }
}

// K held at the round start plays the bonus sound in that step and doubles the speed; the next
// round, started without K, has neither.
TEST_F(RoundTaskTest, FastModeKeyHeldAtTheStartLastsOneRound) {
    StartGame();
    StartRound("K");
    EXPECT_EQ(PlaySteps("bonus.wav"), std::vector<int>{stepCount_ - 1});
    EXPECT_EQ(orchardWorld.speed, 2.0f);
    EXPECT_EQ(orchardWorld.hiddenMode, 1);

    host_.SetGameState(Idle);
    Steps(2);
    StartRound();
    EXPECT_EQ(PlaySteps("bonus.wav").size(), 1u);
    EXPECT_EQ(orchardWorld.speed, 1.0f);
    EXPECT_EQ(orchardWorld.hiddenMode, 0);
}

// Going Idle stops the music in the very next step and sends the round to state 0, with the
// combine still there and the title hidden; the step after does the reset. The scoreboard task
// outlives the reset by one step.
TEST_F(RoundTaskTest, ResetDuringReadyOrPlayClearsTheFieldInTheStepAfter) {
    for (bool inPlay : {false, true}) {
        SCOPED_TRACE(inPlay ? "play" : "READY");
        TearDown();
        SetUp();
        StartGame();
        StartRound();
        Steps(20);
        if (inPlay) {
            while (RoundState() == 2) Step();
            Steps(5);
        }
        host_.SetGameState(Idle);
        Step();
        EXPECT_EQ(RoundState(), 0);
        EXPECT_EQ(StopSteps("bgm.wav"), std::vector<int>{stepCount_ - 1});
        EXPECT_FALSE(orchardWorld.titleSprite->visible);
        EXPECT_NE(Combine(), nullptr);

        Step();  // the reset
        EXPECT_TRUE(orchardWorld.titleSprite->visible);
        EXPECT_TRUE(Objects().empty());
        EXPECT_EQ(CountTasks(OrchardChaffStep), 0);
        EXPECT_EQ(Combine(), nullptr);
        EXPECT_EQ(CountTasks(OrchardScoreboardStep), 1);
        Step();
        EXPECT_EQ(CountTasks(OrchardScoreboardStep), 0);
        EXPECT_EQ(CountSprites([](const WzSprite& s) { return s.key == 9501; }), 0);
    }
}

// Spawns a kind-26 object at x 0 on the ground, one speed's advance beyond depth 10. The first
// step sets crashed, and the second is the play step that takes the crash without changing the
// score.
class LoseSequenceTest : public OrchardFixture {
protected:
    // Plays into a rock right in front of the combine; returns the step in
    // which the play state takes the crash.
    int Crash(float score, const char* keys = "") {
        StartGame();
        ToPlay(keys);
        ClearField();
        orchardWorld.score = score;
        OrchardObjectSpawn(26, 0.0f, 0.0f, 10.0f + orchardWorld.speed);
        Step();
        EXPECT_EQ(orchardWorld.crashed, 1);
        const float scored = orchardWorld.score;
        Step();
        EXPECT_EQ(RoundState(), 6);
        EXPECT_EQ(orchardWorld.score, scored);
        return stepCount_ - 1;
    }
};

// From the crash step c, the pose and its sound come at c + 121 in state 7. The score is handed
// over at c + 243 as its whole part, 12.75 giving 12, the host goes back to Idle, and the reset
// follows one step later.
TEST_F(LoseSequenceTest, PoseAfterOneHundredTwentyOneStepsThenTheWholeScoreAndIdle) {
    const int c = Crash(12.75f);
    EXPECT_EQ(StopSteps("bgm.wav"), std::vector<int>{c});
    EXPECT_EQ(PlaySteps("hit.wav"), std::vector<int>{c});

    Steps(120);
    EXPECT_TRUE(PlaySteps("puu.wav").empty());
    EXPECT_EQ(orchardWorld.losePose, 0);
    Step();
    EXPECT_EQ(PlaySteps("puu.wav"), std::vector<int>{c + 121});
    EXPECT_EQ(orchardWorld.losePose, 1);
    EXPECT_EQ(RoundState(), 7);

    Steps(121);
    EXPECT_TRUE(host_.submissions.empty());
    EXPECT_EQ(host_.GetGameState(), Playing);
    Step();
    ASSERT_EQ(host_.submissions.size(), 1u);
    EXPECT_EQ(host_.submissions[0].text, "12");
    EXPECT_EQ(host_.submissions[0].score, 12);
    EXPECT_EQ(host_.submissions[0].step, c + 243);
    EXPECT_EQ(host_.GetGameState(), Idle);
    EXPECT_EQ(RoundState(), 0);

    Step();
    EXPECT_TRUE(orchardWorld.titleSprite->visible);
    EXPECT_TRUE(Objects().empty());
    EXPECT_EQ(Combine(), nullptr);
}

// Below 1, and in fast mode even at 40, nothing is handed over, yet both still reach Idle and
// state 0 within the same 243 steps.
TEST_F(LoseSequenceTest, NoHandOverBelowOneOrInFastMode) {
    const struct {
        float score;
        const char* keys;
    } cases[] = {{0.9f, ""}, {40.0f, "K"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        TearDown();
        SetUp();
        Crash(c.score, c.keys);
        Steps(243);
        EXPECT_TRUE(host_.submissions.empty());
        EXPECT_EQ(host_.GetGameState(), Idle);
        EXPECT_EQ(RoundState(), 0);
    }
}

// After the crash the field objects keep their depths, and the chaff ages out within 31 steps with
// none replacing it, while the combine's track phase still changes each step.
TEST_F(LoseSequenceTest, FieldStandsAndTheCombineRunsWithoutChaff) {
    Crash(5.0f);
    std::vector<float> depths;
    for (FieldObject* o : Objects()) depths.push_back(o->depth);
    Steps(31);  // every chaff particle has aged out
    EXPECT_EQ(CountTasks(OrchardChaffStep), 0);
    std::vector<float> now;
    for (FieldObject* o : Objects()) now.push_back(o->depth);
    EXPECT_EQ(now, depths);

    const OrchardCombine* combine = Combine();
    ASSERT_NE(combine, nullptr);
    const float track = combine->trackPhase;
    Step();
    EXPECT_NE(combine->trackPhase, track);
    EXPECT_EQ(CountTasks(OrchardChaffStep), 0);
}

// Going Idle 60 steps after the crash comes before the pose at 121, and 200 steps comes after it,
// so puu.wav is heard only in the second case; neither hands a score over.
TEST_F(LoseSequenceTest, ResetDuringTheHoldsHandsNothingOver) {
    for (int after : {60, 200}) {
        SCOPED_TRACE(after);
        TearDown();
        SetUp();
        Crash(30.0f);
        Steps(after);
        host_.SetGameState(Idle);
        Step();
        EXPECT_EQ(RoundState(), 0);
        Steps(300);
        EXPECT_TRUE(host_.submissions.empty());
        EXPECT_EQ(PlaySteps("puu.wav").size(), after > 121 ? 1u : 0u);
    }
}

}  // namespace
}  // namespace orchardtest
