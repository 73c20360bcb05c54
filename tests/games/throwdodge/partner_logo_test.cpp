// The partner-and-maker intro from the program's first step: the partner's
// logo for 120 steps, the maker's from the 121st, the load in the 122nd,
// the hold until 2500 ms after the load began, the two logo objects freed
// and the hand-over to the boot task.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "games/throwdodge/dodge_tasks.h"
#include "runtime/game_descriptor.h"
#include "runtime/game_module.h"
#include "runtime/sprite_list.h"
#include "runtime/startup.h"
#include "runtime/task_list.h"
#include "tests/runtime/bmp_builder.h"
#include "tests/runtime/display_fixture.h"

using namespace throwdodge;

namespace {

const WzStateFunc kRootTable[] = {wzRootStart, wzTaskIdle};

// What the game's side of the descriptor saw.
struct GameSide {
    platform::ManualClock* clock = nullptr;
    uint32_t loadMs = 0;
    int loads = 0;
    int loadStep = 0;
    int loadedObject = 0;
    int starts = 0;
    int startStep = 0;
    int step = 0;
} g_side;

void SlowLoad() {
    ++g_side.loads;
    g_side.loadStep = g_side.step;
    g_side.loadedObject = wzLoadObject("hubologo.bmp");
    g_side.clock->Advance(g_side.loadMs);
}

void CountStart() {
    ++g_side.starts;
    g_side.startStep = g_side.step;
}

class PartnerIntro : public displaytest::DisplayFixture {
protected:
    void SetUp() override {
        Start(32);
        logo_ = bmptest::StandardBmp(4, 4, 24, std::vector<uint32_t>(16, 0x3366CC), {}, false, false);
        InstallTable({{"BITMAP", "palologo.bmp", logo_.data(), logo_.size()},
                      {"BITMAP", "hubologo.bmp", logo_.data(), logo_.size()}});
        g_side = GameSide{};
        g_side.clock = &clock;
        game_ = MgGame();
        game_.loadAssets = SlowLoad;
        game_.start = CountStart;
        wzSetGame(&game_);
        wzLogoDone = 0;
        wzTaskInit();
        wzSpriteInit();
        wzTaskSetHeadTable(kRootTable);
    }
    void TearDown() override {
        while (wzTaskHead.next != &wzTaskTail) wzTaskDelete(wzTaskHead.next);
        wzSpriteFree();
        wzLogoDone = 0;
    }

    // One step of the program at 20 ms a step.
    void Step() {
        ++g_side.step;
        wzTaskRunStep();
        clock.Advance(20);
    }
    // Steps until the boot task has started the game; the intro's last step.
    int RunUntilStarted(int limit = 400) {
        int end = 0;
        while (g_side.starts == 0 && g_side.step < limit) {
            Step();
            if (wzLogoDone && !end) end = g_side.step;
        }
        return end;
    }
    const WzSprite* Logo() const {
        for (const WzSprite* s = wzSpriteHead->next; s; s = s->next)
            if (s->key == 10001) return s;
        return nullptr;
    }

    MgGameDescriptor game_;
    std::vector<uint8_t> logo_;
};

TEST_F(PartnerIntro, PartnersLogoForTheFirst120StepsThenTheMakersWhileLoading) {
    // The maker's logo is loaded first, the partner's second.
    Step();
    ASSERT_NE(Logo(), nullptr);
    EXPECT_STREQ(wzObjectTable[1].name, "palologo.bmp");
    EXPECT_STREQ(wzObjectTable[2].name, "hubologo.bmp");
    EXPECT_EQ(Logo()->object, 2);
    EXPECT_TRUE(Logo()->visible);
    EXPECT_EQ((std::array{Logo()->x, Logo()->y, Logo()->srcRight, Logo()->srcBottom}),
              (std::array{0, 0, 500, 375}));
    while (g_side.step < 120) Step();
    EXPECT_EQ(Logo()->object, 2);
    Step();
    EXPECT_EQ(Logo()->object, 1);
    EXPECT_EQ(g_side.loads, 0);
    Step();
    EXPECT_EQ(g_side.loads, 1);
    EXPECT_EQ(g_side.loadStep, 122);
    EXPECT_EQ(Logo()->object, 1);
}

TEST_F(PartnerIntro, MakersLogoStaysUntil2500MsAfterTheLoadBegan) {
    const struct {
        uint32_t loadMs;
        int lastStep;  // the step that sets the logo-done flag
    } cases[] = {{0, 248}, {1000, 198}, {2480, 124}, {2490, 123}, {4000, 123}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loadMs);
        TearDown();
        SetUp();
        g_side.loadMs = c.loadMs;
        const int end = RunUntilStarted();
        EXPECT_EQ(end, c.lastStep);
        // The boot task sees the flag in the next step and starts the game
        // in the one after.
        EXPECT_EQ(g_side.startStep, c.lastStep + 2);
        EXPECT_EQ(g_side.starts, 1);
    }
}

TEST_F(PartnerIntro, BothLogosAreFreedBeforeTheGameStartsAndTheGamesObjectsStay) {
    const int cursor = view.CursorCounter();
    RunUntilStarted();
    EXPECT_EQ(Logo(), nullptr);
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(wzObjectTable[i].name[0], '\0');
        EXPECT_EQ(wzObjectTable[i].surface, nullptr);
    }
    ASSERT_EQ(g_side.loadedObject, 3);
    EXPECT_NE(wzObjectTable[3].surface, nullptr);
    EXPECT_EQ(view.CursorCounter(), cursor - 1);
    // The two entries are the first free ones again.
    EXPECT_EQ(wzLoadObject("palologo.bmp"), 1);
    // The intro's task has ended; only the boot task's idle states remain.
    int tasks = 0;
    for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next) ++tasks;
    EXPECT_EQ(tasks, 1);
}

TEST_F(PartnerIntro, MissingLogoEndsTheProgramBeforeAnyGameAssetLoads) {
    InstallTable({{"BITMAP", "palologo.bmp", logo_.data(), logo_.size()}});
    Step();
    EXPECT_GE(displaytest::g_quits, 1);
    EXPECT_EQ(g_side.loads, 0);
}

}  // namespace
