// A lane-runner run without a display, on the rule fixture every game's
// tests share.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/calendar.h"
#include "platform/key_state.h"
#include "runtime/game_descriptor.h"
#include "runtime/game_interfaces.h"
#include "runtime/game_module.h"
#include "runtime/random.h"
#include "runtime/sound_table.h"

#include "games/lanerunner/lane_draw.h"
#include "games/lanerunner/lane_tasks.h"
#include "games/lanerunner/lane_world.h"
#include "runtime/sprite_list.h"
#include "runtime/task_list.h"
#include "tests/support/game_rule_fixture.h"

using namespace lanerunner;

namespace lanetest {

using testsupport::SoundEvent;
using RecordingHost = testsupport::ScoreHost;

class LaneFixture : public testsupport::GameRuleFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the game as the boot task would; month and day set the local
    // date seen by the start and by every round start.
    void StartGame(int month = 6, int day = 10);
    // Runs into an item in the first play step: the round ends up in its
    // crash state with no particles coming any more.
    void CrashRound();

    WzTask* RoundTask() const;
    LaneRoundWork* RoundWork() const;
    int RoundState() const override;
    // No items, pads or balloons on the road; the rider stays alone.
    void ClearRoad();
};

// Object-table indices the fixture gives the ten pictures, so sprites show
// which picture they use: objects[i] = kObjectBase + i.
inline constexpr int kObjectBase = 1;


inline void LaneFixture::SetUp() {
    GameRuleFixture::SetUp();
    laneWorld = LaneWorld{};
    for (int i = 0; i < kLaneObjectCount; ++i) laneWorld.objects[i] = kObjectBase + i;
    LaneSounds& s = laneWorld.sounds;
    InstallSounds({{"bgm.wav", &s.bgm}, {"ready.wav", &s.ready}, {"go.wav", &s.go},
                   {"puu.wav", &s.puu}, {"hit.wav", &s.hit}, {"cow.wav", &s.cow},
                   {"bonus.wav", &s.bonus}, {"poi.wav", &s.poi}, {"ok.wav", &s.ok},
                   {"jump.wav", &s.jump}, {"get.wav", &s.get}});
}

inline void LaneFixture::TearDown() { GameRuleFixture::TearDown(); }

inline void LaneFixture::StartGame(int month, int day) {
    SetDate(2026, month, day);
    host_.SetGameState(Starting);
    MgGame().start();
    wzSeedRandom(12345);
}

inline void LaneFixture::CrashRound() {
    StartGame();
    ToPlay();
    ClearRoad();
    laneWorld.items[0] = LaneItem{1, 0.0f, 0.0f, 1.0f, 2, 0};
    Step();
}

inline WzTask* LaneFixture::RoundTask() const { return FindTask(kLaneRoundTable); }

inline LaneRoundWork* LaneFixture::RoundWork() const {
    return static_cast<LaneRoundWork*>(RoundTask()->work);
}

inline int LaneFixture::RoundState() const { return RoundTask()->state; }

inline void LaneFixture::ClearRoad() {
    for (LaneItem& item : laneWorld.items) item.state = 0;
    for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next) {
        if (t->table[0] != LanePropStep || t->state != 0) continue;
        // A prop's work area begins with its sprite.
        wzSpriteDelete(*static_cast<WzSprite**>(t->work));
        t->state = 1;
    }
}

}  // namespace lanetest
