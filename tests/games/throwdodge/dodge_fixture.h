// A throw-dodge run without a display: the round task and the actors on the
// shared rule fixture, with the game's pictures and sounds in its own
// order.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "games/throwdodge/dodge_game.h"
#include "games/throwdodge/dodge_tasks.h"
#include "platform/calendar.h"
#include "runtime/game_descriptor.h"
#include "runtime/game_interfaces.h"
#include "runtime/random.h"
#include "tests/support/game_rule_fixture.h"

using namespace throwdodge;

namespace dodgetest {

// Object-table indices the fixture gives the nine pictures, so sprites show
// which picture they use: bitmaps[i] = kObjectBase + i.
inline constexpr int kObjectBase = 1;

class DodgeFixture : public testsupport::GameRuleFixture {
protected:
    void SetUp() override {
        GameRuleFixture::SetUp();
        host_.SetGameState(Starting);
        dodgeGame = DodgeGame{};
        for (int i = 0; i < kDodgeBitmapCount; ++i) dodgeAssets.bitmaps[i] = kObjectBase + i;
        DodgeSounds& s = dodgeAssets.sounds;
        InstallSounds({{"bgm.wav", &s.bgm},
                       {"ready.wav", &s.ready},
                       {"go.wav", &s.go},
                       {"puu.wav", &s.puu},
                       {"poi.wav", &s.poi},
                       {"gon.wav", &s.gon},
                       {"oil.wav", &s.oil},
                       {"bonus.wav", &s.bonus}});
    }

    // Starts the game as the boot task would, on a date with the given
    // second of the minute; the generator is then put on a fixed seed.
    void StartGame(int month = 6, int day = 10, int second = 0) {
        platform::LocalDateTime date;
        date.year = 2026;
        date.month = month;
        date.day = day;
        date.second = second;
        platform::SetLocalTimeOverride(date);
        host_.SetGameState(Starting);
        // The generator's state would otherwise carry over from the test before.
        wzSeedRandom(1);
        MgGame().start();
        wzSeedRandom(12345);
    }

    // From Idle into the first play step (GO, `started` set), stepping
    // until the round task stands in its play state.
    void ToPlay() {
        if (RoundState() == 0) Step();
        host_.SetGameState(Playing);
        while (RoundState() != 3) Step();
    }

    // The live task whose first state is the given one.
    static WzTask* TaskStartingWith(WzStateFunc first) {
        for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next)
            if (t->table[0] == first && t->table[t->state] != wzTaskDeleteCurrent) return t;
        return nullptr;
    }
    int RoundState() const override { return TaskStartingWith(DodgeRoundInit)->state; }
    DodgeRoundWork* RoundWork() const {
        return static_cast<DodgeRoundWork*>(TaskStartingWith(DodgeRoundInit)->work);
    }
    // The robot's sprite: the one sprite of key 51.
    const WzSprite* Robot() const { return SpriteWithKey(kDodgeKeyRobot); }
    static const WzSprite* SpriteWithKey(uint32_t key) {
        return FindSprite([key](const WzSprite& s) { return s.key == key; });
    }
    // In list order: of one key the newest sprite comes first.
    static std::vector<const WzSprite*> Sprites(uint32_t key) {
        std::vector<const WzSprite*> out;
        for (const WzSprite* s = wzSpriteHead->next; s; s = s->next)
            if (s->key == key) out.push_back(s);
        return out;
    }
    // The work areas of the thrown objects still in flight, oldest first.
    static std::vector<ThrownObject*> Thrown() {
        std::vector<ThrownObject*> out;
        for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next)
            if (t->table[0] == ThrownObjectRise && t->state < 3)
                out.push_back(static_cast<ThrownObject*>(t->work));
        return out;
    }
    // Holds the thrower still: it never reaches its target.
    void HoldThrower() { Thrower()->target = -100000; }
    static ThrowerState* Thrower() {
        return static_cast<ThrowerState*>(TaskStartingWith(ThrowerWalk)->work);
    }
    static RobotState* RobotWork() {
        return static_cast<RobotState*>(TaskStartingWith(RobotUpdate)->work);
    }
};

}  // namespace dodgetest
