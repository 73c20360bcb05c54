// The round task: the game's descriptor, the start, the reset, the wait with
// its hidden keys, READY and GO with the music, the lose timeline and the
// hand-over, and Reset from every state.
#include <string>

#include "runtime/game_descriptor.h"
#include "tests/games/graincatch/grain_fixture.h"

using namespace graincatch;

namespace graintest {
namespace {

// Left edge of the banner's box at c tenths of its size.
int BoxLeft(int c) { return wzTrunc(200 - static_cast<float>(c * 36.1) / 2); }

class RoundTaskTest : public GrainFixture {};

// Checks every field of the descriptor returned by MgGame(): the title and unit strings, the 400
// by 300 field, the chance form, the flags, and the asset-load and start function pointers. There
// is no intro start.
TEST(GrainDescriptor, HoldsTheGamesValuesAndOptions) {
    const MgGameDescriptor& d = MgGame();
    EXPECT_STREQ(d.program, "graincatch");
    EXPECT_EQ(d.info.title, "ペンモの砂");
    EXPECT_EQ(d.info.version, "1.00");
    EXPECT_EQ(d.info.gameId, "QEM100");
    EXPECT_EQ(d.info.scoreUnit, "砂ペンモ");
    EXPECT_EQ(d.info.width, 400);
    EXPECT_EQ(d.info.height, 300);
    EXPECT_EQ(d.info.frameInterval, 0);
    EXPECT_EQ(d.chance, WzChanceForm::EqualsN);
    EXPECT_FALSE(d.recordsWheel);
    EXPECT_TRUE(d.rankingUpload);
    EXPECT_TRUE(d.soundControl);
    EXPECT_EQ(d.introStart, nullptr);
    EXPECT_EQ(d.loadAssets, &MgLoadGameAssets);
    EXPECT_EQ(d.start, &MgGameStart);
    EXPECT_EQ(d.videoMemoryFactor, 3040000);
    EXPECT_FALSE(d.primaryInSystemMemory);
}

// StartGame alone builds the scene. It leaves the host Idle, with one instance of each of the
// three tasks, and does not start a round.
TEST_F(RoundTaskTest, StartMakesTheSceneAndLeavesTheGameIdle) {
    StartGame();
    EXPECT_EQ(host_.GetGameState(), Idle);
    // Twelve scene sprites, five digits and the unit, the cursor.
    EXPECT_EQ(CountSprites(), 19);
    EXPECT_EQ(CountTasks(GrainRoundInit), 1);
    EXPECT_EQ(CountTasks(ScoreDigitsUpdate), 1);
    EXPECT_EQ(CountTasks(wzCursorStep), 1);
    // The cursor runs first, then the round task, then the digits.
    EXPECT_EQ(wzTaskHead.next->table[0], wzCursorStep);
    EXPECT_EQ(wzTaskHead.next->next->table[0], GrainRoundInit);
    // Drawn back to front by key.
    std::vector<uint32_t> keys;
    // Starts at wzSpriteHead->next, so the head node itself is not counted. Equal keys (501, 701,
    // 9001, 9501) may sit in any order among themselves, but the list as a whole must be
    // non-decreasing.
    for (const WzSprite* s = wzSpriteHead->next; s; s = s->next) keys.push_back(s->key);
    EXPECT_EQ(keys, (std::vector<uint32_t>{1, 2, 101, 501, 501, 501, 511, 701, 701, 9001, 9001,
                                           9501, 9501, 9501, 9501, 9501, 9501, 10001, 11002}));
}

TEST_F(RoundTaskTest, ResetPlacesTheCharactersAndWaits) {
    StartGame();
    // One step takes the round task from state 0 (reset) to state 1 (waiting).
    Step();
    const GrainGame& g = grainGame;
    const GrainScene& s = grainScene;
    EXPECT_EQ(RoundState(), 1);
    EXPECT_FLOAT_EQ(g.speed, 0.5f);
    EXPECT_EQ(g.waiting, 1);
    EXPECT_FLOAT_EQ(g.playerX, 162);
    EXPECT_FLOAT_EQ(g.dropperX, 149);
    EXPECT_FLOAT_EQ(g.nextRestAt, 1000);
    EXPECT_EQ(s.title->visible, 1);
    EXPECT_EQ(s.banner->visible, 0);
    EXPECT_EQ(s.egg->visible, 0);
    struct Place {
        const WzSprite* sprite;
        int x, y;
    };
    // Each entry pairs a sprite with its expected top-left corner after the reset. Every sprite
    // must be unstretched, including the hidden egg parked above the field at y = -86.
    for (const Place p : {Place{s.playerBody, 193, 149}, Place{s.bowl, 162, 186},
                          Place{s.dropperBody, 178, 17}, Place{s.dropperPartA, 170, 58},
                          Place{s.dropperPartB, 183, 55}, Place{s.egg, 235, -86}}) {
        EXPECT_EQ(p.sprite->x, p.x);
        EXPECT_EQ(p.sprite->y, p.y);
        EXPECT_EQ(p.sprite->stretch, 0);
    }
    // Waiting for Playing draws one number a step and changes nothing.
    wzSeedRandom(77);
    for (int i = 0; i < 5; ++i) wzRand();
    const int32_t sixth = wzRand();
    wzSeedRandom(77);
    Steps(5);
    EXPECT_EQ(RoundState(), 1);
    EXPECT_EQ(wzRand(), sixth);
    EXPECT_EQ(PlayCount("ready.wav"), 0);
}

TEST_F(RoundTaskTest, CostumesAndSceneFollowTheirDraws) {
    // Each is 0 unless its one-in-101 chance hits; seeds are tried until
    // every value has shown up, and every reset must match its sprites.
    StartGame();
    bool seenScene[3] = {}, seenPlayer[3] = {}, seenDropper[3] = {};
    const GrainScene& s = grainScene;
    const int* o = grainAssets.objects;
    // Up to 20000 seeds are tried. The test returns as soon as all nine values (three scenes,
    // three player looks, three dropper looks) have appeared.
    for (uint32_t seed = 0; seed < 20000; ++seed) {
        wzSeedRandom(seed);
        // Forcing state 0 makes the next Step rerun the reset with the freshly seeded generator.
        RoundTask()->state = 0;
        Step();
        const GrainGame& g = grainGame;
        ASSERT_GE(g.scene, 0);
        ASSERT_LE(g.scene, 2);
        seenScene[g.scene] = seenPlayer[g.playerLook] = seenDropper[g.dropperLook] = true;
        // Source rectangles follow the drawn value. Scene 2, for example, puts the upper catwalk
        // at row 240 and the lower one at 300, each 60 high. The label sits at column 224, 111
        // wide. Player art rows are 121 apart and dropper rows 118 apart.
        ASSERT_EQ(s.background->object, o[kGrainBg1 + g.scene]);
        ASSERT_EQ(s.upperCatwalk->srcTop, 120 * g.scene);
        ASSERT_EQ(s.lowerCatwalk->srcTop, 120 * g.scene + 60);
        ASSERT_EQ(s.lowerCatwalk->srcBottom - s.lowerCatwalk->srcTop, 60);
        ASSERT_EQ(s.label->srcLeft, 112 * g.scene);
        ASSERT_EQ(s.label->srcRight - s.label->srcLeft, 111);
        ASSERT_EQ(s.playerBody->srcTop, 121 * g.playerLook);
        ASSERT_EQ(s.bowl->srcTop, 121 * g.playerLook);
        ASSERT_EQ(s.bowl->srcLeft, 212);
        ASSERT_EQ(s.dropperBody->srcTop, 118 * g.dropperLook);
        ASSERT_EQ(s.dropperPartA->srcTop, 118 * g.dropperLook + 20);
        ASSERT_EQ(s.dropperPartB->srcTop, 118 * g.dropperLook);
        bool all = true;
        for (int i = 0; i < 3; ++i) all = all && seenScene[i] && seenPlayer[i] && seenDropper[i];
        if (all) return;
    }
    ADD_FAILURE() << "some costume or scene never came up";
}

TEST_F(RoundTaskTest, RoundStartRestartsTheKeepAliveThenPlaysReady) {
    StartGame();
    Step();
    ClearSounds();
    StartRound();
    EXPECT_EQ(RoundState(), 2);
    EXPECT_EQ(grainGame.waiting, 0);
    EXPECT_EQ(grainScene.title->visible, 0);
    EXPECT_EQ(CountTasks(HoseUpdate), 1);
    // After ClearSounds, the round start must emit exactly two sound events: the keep-alive loop
    // first, then the READY cue.
    ASSERT_EQ(sounds_.size(), 2u);
    EXPECT_EQ(sounds_[0].name, "dmy.wav");
    EXPECT_EQ(sounds_[0].what, "loop");
    EXPECT_EQ(sounds_[1].name, "ready.wav");
    EXPECT_EQ(sounds_[1].what, "once");
}

TEST_F(RoundTaskTest, HiddenKeysChooseTheModesAtRoundStart) {
    struct Case {
        const char* keys;
        int fast, sway;
        float speed;
        int bonus;
        const char* music;
    };
    // Q selects the fast mode (speed 1.25), and W selects the sway mode. Each of these keys plays
    // bonus.wav once and switches the music to bgm2.wav. O is an unrelated key that changes
    // nothing.
    const Case cases[] = {
        {"", 0, 0, 0.5f, 0, "bgm.wav"},
        {"Q", 1, 0, 1.25f, 1, "bgm2.wav"},
        {"W", 0, 1, 0.5f, 1, "bgm2.wav"},
        {"QW", 1, 1, 1.25f, 2, "bgm2.wav"},
        {"O", 0, 0, 0.5f, 0, "bgm.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // Each case needs a fresh fixture, so the previous case's round, sounds and keys are
        // discarded.
        TearDown();
        SetUp();
        StartGame();
        Step();
        platform::SetKeysHeldForTest(c.keys);
        // Keys held while the host is Idle must not set either mode. Only the round start reads
        // them.
        Step();  // held while Idle: nothing
        EXPECT_EQ(grainGame.fastMode + grainGame.swayMode, 0);
        StartRound(c.keys);
        EXPECT_EQ(grainGame.fastMode, c.fast);
        EXPECT_EQ(grainGame.swayMode, c.sway);
        EXPECT_FLOAT_EQ(grainGame.speed, c.speed);
        EXPECT_EQ(PlayCount("bonus.wav"), c.bonus);
        while (RoundState() == 2) Step();
        const std::string other = std::string(c.music) == "bgm.wav" ? "bgm2.wav" : "bgm.wav";
        EXPECT_EQ(Events(c.music, "loop").size(), 1u);
        EXPECT_EQ(PlayCount(other), 0);
        // The normal music's rate is set at GO whatever plays.
        ASSERT_EQ(Events("bgm.wav", "freq").size(), 1u);
        EXPECT_EQ(Events("bgm.wav", "freq")[0].hz, 22050u);
    }
}

// BoxLeft(c) gives the banner's left edge. At c = 5: 200 - 5·36.1/2 = 109.75, truncated to 109. At
// c = 10: 200 - 180.5 = 19.5, giving 19. Height is 36 at c = 5 and 72 (114 to 186) at full size.
TEST_F(RoundTaskTest, ReadyGrowsForElevenStepsAndShowsFor91) {
    StartGame();
    StartRound();
    const WzSprite* b = grainScene.banner;
    Step();  // c = 0: a box of nothing at the centre
    EXPECT_EQ(b->visible, 1);
    EXPECT_EQ(b->stretch, 1);
    EXPECT_EQ(b->srcTop, 0);
    EXPECT_EQ(b->srcBottom, 72);
    EXPECT_EQ(b->x, 200);
    EXPECT_EQ(b->y, 150);
    EXPECT_EQ(b->x2, 200);
    EXPECT_EQ(b->y2, 150);
    Steps(5);  // c = 5
    EXPECT_EQ(b->x, BoxLeft(5));
    EXPECT_EQ(b->x2, 289);
    EXPECT_EQ(b->y2 - b->y, 36);
    Steps(5);  // c = 10: full size
    EXPECT_EQ(b->x, 19);
    EXPECT_EQ(b->y, 114);
    EXPECT_EQ(b->x2, 380);
    EXPECT_EQ(b->y2, 186);
    // The twelfth step, after growth steps c = 0 to 10, draws READY unstretched at its full-size
    // corner.
    Step();
    EXPECT_EQ(b->stretch, 0);
    EXPECT_EQ(b->x, 19);
    EXPECT_EQ(b->y, 114);
    // 1 + 5 + 5 + 1 + 78 = 90 steps stay in state 2. The next one is the 91st.
    Steps(78);
    EXPECT_EQ(RoundState(), 2);
    EXPECT_EQ(PlayCount("go.wav"), 0);
    // The GO events are stamped with this count, which is read before the 91st step runs.
    const int goStep = stepCount_;
    Step();  // the 91st
    EXPECT_EQ(RoundState(), 3);
    // GO uses the banner image's second strip, rows 73 to 145. Its counter starts at 30.
    EXPECT_EQ(b->srcTop, 73);
    EXPECT_EQ(b->srcBottom, 145);
    EXPECT_EQ(RoundWork()->bannerCounter, 30);
    ASSERT_EQ(Events("go.wav", "once").size(), 1u);
    ASSERT_EQ(Events("bgm.wav", "loop").size(), 1u);
    EXPECT_EQ(Events("bgm.wav", "loop")[0].step, goStep);
    ASSERT_EQ(Events("bgm.wav", "freq").size(), 1u);
    EXPECT_EQ(Events("bgm.wav", "freq")[0].step, goStep);
}

// The 30 steps of GO split into 19 held unstretched plus 11 shrinking steps, c = 10 down to 0. On
// the next step the banner is hidden.
TEST_F(RoundTaskTest, GoStaysNineteenStepsThenShrinksAndGoes) {
    StartGame();
    ToPlay();
    const WzSprite* b = grainScene.banner;
    for (int i = 1; i <= 19; ++i) {
        Step();
        ASSERT_EQ(b->visible, 1) << i;
        ASSERT_EQ(b->stretch, 0) << i;
    }
    for (int c = 10; c >= 0; --c) {
        Step();
        ASSERT_EQ(b->visible, 1) << c;
        ASSERT_EQ(b->stretch, 1) << c;
        ASSERT_EQ(b->x, BoxLeft(c)) << c;
    }
    Step();
    EXPECT_EQ(b->visible, 0);
}

// Sends every grain past the bowl: the player stands far from the pour.
class LoseTest : public GrainFixture {
protected:
    // Holding left walks the player away from the pour until the first grain is missed. The step
    // of that miss is recorded in missStep_.
    void MissFirstGrain() {
        StartGame();
        ToPlay();
        wzInput.leftHeld = 1;
        while (!grainGame.missed) Step();
        wzInput.leftHeld = 0;
        missStep_ = stepCount_;
    }
    int missStep_ = 0;
};

// The round moves from 3 to 4 one step after the miss, then to 6, skipping 5. It spends 121 steps
// in 6 and 121 in 7. Then 8 hands over while the host is still Playing, 0 is reached with the host
// Idle, and 1 follows.
TEST_F(LoseTest, TimelineFromTheMissToTheHandOver) {
    MissFirstGrain();
    ASSERT_EQ(RoundState(), 3);
    EXPECT_GE(StopCount("bgm.wav"), 1);
    EXPECT_GE(StopCount("bgm2.wav"), 1);
    Step();
    EXPECT_EQ(RoundState(), 4);
    Step();
    EXPECT_EQ(RoundState(), 6);
    Steps(120);
    EXPECT_EQ(RoundState(), 6);
    EXPECT_EQ(PlayCount("puu.wav"), 0);
    Step();  // the 121st
    EXPECT_EQ(RoundState(), 7);
    ASSERT_EQ(PlayCount("puu.wav"), 1);
    const WzSprite* body = grainScene.playerBody;
    const WzSprite* bowl = grainScene.bowl;
    EXPECT_EQ(body->stretch, 1);
    // The lose pose stretches the body to 104 by 120 from playerX + 5, and the bowl to 116 by 58
    // from playerX - 58 at y = 186.
    EXPECT_EQ(body->x, wzTrunc(grainGame.playerX + 5));
    EXPECT_EQ(body->x2 - body->x, 104);
    EXPECT_EQ(body->y2 - body->y, 120);
    EXPECT_EQ(bowl->stretch, 1);
    EXPECT_EQ(bowl->x, wzTrunc(grainGame.playerX - 58));
    EXPECT_EQ(bowl->y, 186);
    EXPECT_EQ(bowl->x2 - bowl->x, 116);
    EXPECT_EQ(bowl->y2 - bowl->y, 58);
    Steps(120);
    EXPECT_EQ(RoundState(), 7);
    Step();
    EXPECT_EQ(RoundState(), 8);
    EXPECT_EQ(host_.GetGameState(), Playing);
    Step();
    EXPECT_EQ(RoundState(), 0);
    EXPECT_EQ(host_.GetGameState(), Idle);
    // A result is submitted only when a tenth of the score, truncated, is at least 1.
    EXPECT_EQ(host_.submissions.size(), wzTrunc(grainGame.score * 0.1) >= 1 ? 1u : 0u);
    Step();
    EXPECT_EQ(RoundState(), 1);
}

TEST_F(LoseTest, HandOverFormatsATenthOfTheScore) {
    struct Case {
        float score;
        const char* keys;
        bool sent;
        const char* text;
        int value;
    };
    // 9.99 gives 0.999, which truncates to 0, so nothing is sent. 10 gives 1, right-aligned in
    // five places. 123.4 gives 12. 1234567 gives 123456, which fills six places. Either hidden
    // mode sends nothing, even for a score of 500.
    const Case cases[] = {
        {9.99f, "", false, "", 0},     {10.0f, "", true, "    1", 1},
        {123.4f, "", true, "   12", 12}, {1234567.0f, "", true, "123456", 123456},
        {500.0f, "Q", false, "", 0},   {500.0f, "W", false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        TearDown();
        SetUp();
        StartGame();
        ToPlay(c.keys);
        wzInput.leftHeld = 1;
        while (!grainGame.missed) Step();
        while (RoundState() != 8) Step();
        // The score is overwritten just before the step that leaves state 8, so the hand-over
        // reads this value.
        grainGame.score = c.score;
        Step();
        EXPECT_EQ(host_.GetGameState(), Idle);
        ASSERT_EQ(host_.submissions.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(host_.submissions[0].text, c.text);
            EXPECT_EQ(host_.submissions[0].score, c.value);
        }
    }
}

TEST_F(RoundTaskTest, ResetInEveryStateClearsTheFieldAndStopsTheMusic) {
    struct Case {
        const char* what;
        int state;
    };
    for (const Case c : {Case{"READY", 2}, Case{"play", 3}, Case{"after the miss", 4},
                         Case{"lose wait", 6}, Case{"hold", 7}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        StartGame();
        StartRound();
        if (c.state >= 3) {
            while (RoundState() != 3) Step();
            // Sixty steps of play put grains in the air without letting any reach the bowl.
            Steps(60);  // grains in the air, none at the bowl yet
        }
        if (c.state >= 4) {
            // States 4, 6 and 7 are reached only through a miss, so the player walks away from the
            // pour until the wanted state comes up.
            wzInput.leftHeld = 1;
            while (RoundState() != c.state) Step();
            wzInput.leftHeld = 0;
        }
        ASSERT_EQ(RoundState(), c.state);
        // A passer-by is added so the test also checks that one is freed by the reset.
        SpawnPasserBy(1);
        ClearSounds();
        // Switching the host to Idle is what drives the round task back to state 0 on the next
        // step.
        host_.SetGameState(Idle);
        Step();
        EXPECT_EQ(RoundState(), 0);
        // Items past the bowl line of a lost round stop the music too.
        if (c.state <= 3) {
            // Up to play, the reset itself is the only thing that stops each music, so each stops
            // exactly once.
            EXPECT_EQ(StopCount("bgm.wav"), 1);
            EXPECT_EQ(StopCount("bgm2.wav"), 1);
        } else {
            EXPECT_GE(StopCount("bgm.wav"), 1);
            EXPECT_GE(StopCount("bgm2.wav"), 1);
        }
        Step();  // the reset: waiting is set
        EXPECT_EQ(RoundState(), 1);
        Steps(3);  // the actors see it and free themselves
        EXPECT_EQ(CountTasks(GrainItemFall) + CountTasks(GrainItemHeld), 0);
        EXPECT_EQ(CountTasks(HoseUpdate), 0);
        EXPECT_EQ(CountTasks(PasserByMove), 0);
        // After the reset, only the 19 sprites made by StartGame remain.
        EXPECT_EQ(CountSprites(), 19) << "only the scene, digits and cursor are left";
        EXPECT_EQ(grainScene.title->visible, 1);
        EXPECT_EQ(grainScene.banner->visible, 0);
    }
}

TEST_F(RoundTaskTest, FillerStatesSendAnIdleRoundBackToItsReset) {
    StartGame();
    ToPlay();
    // States 5, 9 and 20 do nothing while Playing; the round stays in the state it was given. Once
    // the host is Idle, each returns to 0, stopping bgm.wav once and leaving bgm2.wav alone.
    for (int state : {5, 9, 20}) {
        SCOPED_TRACE(state);
        RoundTask()->state = static_cast<int16_t>(state);
        host_.SetGameState(Playing);
        Step();
        EXPECT_EQ(RoundState(), state);
        ClearSounds();
        host_.SetGameState(Idle);
        Step();
        EXPECT_EQ(RoundState(), 0);
        EXPECT_EQ(StopCount("bgm.wav"), 1);
        EXPECT_EQ(StopCount("bgm2.wav"), 0);
    }
}

}  // namespace
}  // namespace graintest
