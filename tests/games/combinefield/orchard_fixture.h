// A combine-field run without a display, on the rule fixture every game's
// tests share.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/combinefield/orchard_draw.h"
#include "games/combinefield/orchard_tasks.h"
#include "games/combinefield/orchard_world.h"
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

using namespace combinefield;

namespace orchardtest {

using testsupport::SoundEvent;
using RecordingHost = testsupport::ScoreHost;

// Object-table indices the fixture gives the seven pictures, so sprites
// show which picture they use: images[i] = kObjectBase + i.
inline constexpr int kObjectBase = 1;

class OrchardFixture : public testsupport::GameRuleFixture {
protected:
    void SetUp() override {
        GameRuleFixture::SetUp();
        platform::SetUnixTimeOverride(1000);
        orchardWorld = OrchardWorld{};
        for (int i = 0; i < kOrchardImageCount; ++i) orchardWorld.images[i] = kObjectBase + i;
        OrchardSounds& s = orchardWorld.sounds;
        InstallSounds({{"bgm.wav", &s.bgm}, {"ready.wav", &s.ready}, {"go.wav", &s.go},
                       {"puu.wav", &s.puu}, {"hit.wav", &s.hit}, {"bonus.wav", &s.bonus}});
    }

    void TearDown() override {
        GameRuleFixture::TearDown();
        platform::SetUnixTimeOverride(std::nullopt);
    }

    // Starts the game as the boot task would, on the given local date.
    void StartGame(int month = 6, int day = 10) {
        SetDate(2026, month, day);
        host_.SetGameState(Starting);
        MgGame().start();
    }

    // Ends every field object, as if the field were empty.
    void ClearField() {
        for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next) {
            if (t->table[0] != OrchardObjectStep || t->state != 0) continue;
            wzSpriteDelete(static_cast<FieldObject*>(t->work)->sprite);
            t->state = 1;
        }
    }

    WzTask* RoundTask() const { return FindTask(kOrchardRoundTable[0]); }
    OrchardRoundWork* RoundWork() const {
        return static_cast<OrchardRoundWork*>(RoundTask()->work);
    }
    int RoundState() const override { return RoundTask()->state; }

    WzTask* FindTask(WzStateFunc first) const {
        for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next) {
            if (t->table[0] == first && t->table[t->state] != wzTaskDeleteCurrent) return t;
        }
        return nullptr;
    }
    // The live field objects in creation order.
    std::vector<FieldObject*> Objects() const {
        std::vector<FieldObject*> out;
        for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next) {
            if (t->table[0] == OrchardObjectStep && t->state == 0)
                out.push_back(static_cast<FieldObject*>(t->work));
        }
        return out;
    }
    // Live obstacles (kinds 5 and above) in creation order.
    std::vector<FieldObject*> Obstacles() const {
        std::vector<FieldObject*> out;
        for (FieldObject* o : Objects())
            if (o->kind >= 5) out.push_back(o);
        return out;
    }
    OrchardCombine* Combine() const {
        WzTask* t = FindTask(OrchardCombineStep);
        return t ? static_cast<OrchardCombine*>(t->work) : nullptr;
    }
    std::vector<int> PlaySteps(const std::string& name) const {
        std::vector<int> out;
        for (const SoundEvent& e : sounds_)
            if (e.play && e.name == name) out.push_back(e.step);
        return out;
    }
    std::vector<int> StopSteps(const std::string& name) const {
        std::vector<int> out;
        for (const SoundEvent& e : sounds_)
            if (e.what == "stop" && e.name == name) out.push_back(e.step);
        return out;
    }
};

}  // namespace orchardtest
