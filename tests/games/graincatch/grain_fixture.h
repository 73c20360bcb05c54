// A grain-catch run without a display, on the rule fixture every game's
// tests share.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/graincatch/grain_game.h"
#include "games/graincatch/grain_tasks.h"
#include "platform/calendar.h"
#include "platform/key_state.h"
#include "runtime/game_descriptor.h"
#include "runtime/game_interfaces.h"
#include "runtime/game_module.h"
#include "runtime/random.h"
#include "runtime/sound_table.h"
#include "runtime/sprite_list.h"
#include "runtime/task_list.h"
#include "tests/support/game_rule_fixture.h"

using namespace graincatch;

namespace graintest {

using testsupport::SoundEvent;
using RecordingHost = testsupport::ScoreHost;

// Object-table indices the fixture gives the eleven pictures, so sprites
// show which picture they use: objects[i] = kObjectBase + i.
inline constexpr int kObjectBase = 1;

class GrainFixture : public testsupport::GameRuleFixture {
protected:
    void SetUp() override {
        GameRuleFixture::SetUp();
        grainGame = GrainGame{};
        grainScene = GrainScene{};
        for (int i = 0; i < kGrainObjectCount; ++i) grainAssets.objects[i] = kObjectBase + i;
        GrainSounds& s = grainAssets.sounds;
        InstallSounds({{"bgm.wav", &s.bgm}, {"bgm2.wav", &s.bgm2}, {"ready.wav", &s.ready},
                       {"go.wav", &s.go}, {"puu.wav", &s.puu}, {"bonus.wav", &s.bonus},
                       {"pemmo.wav", &s.pemmo}, {"ok1.wav", &s.ok1}, {"dmy.wav", &wzKeepAliveSound}});
    }

    void TearDown() override {
        GameRuleFixture::TearDown();
        platform::SetUnixTimeOverride(std::nullopt);
    }

    // Starts the game as the boot task would, then fixes the generator.
    void StartGame(uint32_t seed = 12345) {
        platform::SetUnixTimeOverride(1000);
        host_.SetGameState(Starting);
        MgGame().start();
        wzSeedRandom(seed);
    }

    WzTask* RoundTask() const { return FindTask(GrainRoundInit); }
    GrainRoundWork* RoundWork() const { return static_cast<GrainRoundWork*>(RoundTask()->work); }
    int RoundState() const override { return RoundTask()->state; }

    WzTask* FindTask(WzStateFunc first) const {
        for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next)
            if (t->table[0] == first) return t;
        return nullptr;
    }
    int CountKey(uint32_t key) const {
        return CountSprites([key](const WzSprite& s) { return s.key == key; });
    }
};

}  // namespace graintest
