// A combine-field run without a display: the round task and its objects on
// the real task and sprite lists, a host that records the hand-over, and
// sound-table entries that record every play and stop by file name.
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
#include "runtime/game_interfaces.h"
#include "runtime/game_module.h"
#include "runtime/random.h"
#include "runtime/sound_table.h"
#include "runtime/sprite_list.h"
#include "runtime/task_list.h"
#include "tests/support/test_support.h"

namespace orchardtest {

struct SoundEvent {
    std::string name;
    bool play;  // false: stopped
    bool loop;
    int step;  // the fixture's step count when it happened
};

class RecordingHost : public testsupport::StateHost {
public:
    void SubmitScore(const char* text, int32_t score) override {
        submissions.push_back({text, score, step ? *step : 0});
    }
    struct Submission {
        std::string text;
        int32_t score;
        int step;
    };
    std::vector<Submission> submissions;
    const int* step = nullptr;
};

// Object-table indices the fixture gives the seven pictures, so sprites
// show which picture they use: images[i] = kObjectBase + i.
inline constexpr int kObjectBase = 1;

namespace detail {

inline const char* const kSoundNames[] = {"bgm.wav", "ready.wav", "go.wav",
                                          "puu.wav", "hit.wav",   "bonus.wav"};
constexpr int kSoundCount = 6;

class RecordingBuffer : public platform::SoundBuffer {
public:
    RecordingBuffer(std::string name, std::vector<SoundEvent>* log, const int* step)
        : name_(std::move(name)), log_(log), step_(step) {}
    // A play is stop, rewind, play: the stop it begins with is not logged.
    void Play(bool looping) override {
        if (!log_->empty() && !log_->back().play && log_->back().name == name_) log_->pop_back();
        log_->push_back({name_, true, looping, *step_});
    }
    void Stop() override { stopped_ = true; }
    void SetCurrentPosition(std::uint32_t) override {
        if (stopped_) log_->push_back({name_, false, false, *step_});
        stopped_ = false;
    }
    std::uint32_t CurrentPosition() override { return 0; }
    bool IsPlaying() override { return false; }
    std::uint32_t Frequency() override { return 22050; }
    bool SetFrequency(std::uint32_t) override { return true; }

private:
    std::string name_;
    std::vector<SoundEvent>* log_;
    const int* step_;
    bool stopped_ = false;
};

}  // namespace detail

class OrchardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        sounds_.clear();
        host_.submissions.clear();
        host_.step = &stepCount_;
        stepCount_ = 0;
        platform::SetKeysHeldForTest("");
        platform::SetUnixTimeOverride(1000);
        wzTaskInit();
        wzSpriteInit();
        wzInput = WzInput{};
        wzCursorShown = 0;
        orchardWorld = OrchardWorld{};
        for (int i = 0; i < kOrchardImageCount; ++i) orchardWorld.images[i] = kObjectBase + i;

        wzSoundEnabled = 1;
        int32_t* indices[detail::kSoundCount] = {
            &orchardWorld.sounds.bgm, &orchardWorld.sounds.ready, &orchardWorld.sounds.go,
            &orchardWorld.sounds.puu, &orchardWorld.sounds.hit,   &orchardWorld.sounds.bonus};
        for (int i = 0; i < detail::kSoundCount; ++i) {
            wzSoundTable[i + 1].inUse = 1;
            wzSoundTable[i + 1].buffer = std::make_unique<detail::RecordingBuffer>(
                detail::kSoundNames[i], &sounds_, &stepCount_);
            *indices[i] = i + 1;
        }
    }

    void TearDown() override {
        while (wzTaskHead.next != &wzTaskTail) wzTaskDelete(wzTaskHead.next);
        wzSpriteFree();
        for (int i = 0; i <= detail::kSoundCount; ++i) wzSoundTable[i] = WzSoundEntry{};
        wzSoundEnabled = 0;
        platform::SetLocalTimeOverride(std::nullopt);
        platform::SetUnixTimeOverride(std::nullopt);
        platform::SetKeysHeldForTest("");
    }

    // Starts the game as the boot task would, on the given local date.
    void StartGame(int month = 6, int day = 10) {
        platform::LocalDateTime date;
        date.year = 2026;
        date.month = month;
        date.day = day;
        platform::SetLocalTimeOverride(date);
        host_.SetGameState(Starting);
        MgGameStart();
    }

    // One 20 ms step with the edge flags cleared afterwards, as Tick does.
    void Step() {
        wzTaskRunStep();
        wzInput.leftPressed = wzInput.rightPressed = 0;
        wzInput.leftReleased = wzInput.rightReleased = 0;
        ++stepCount_;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Step();
    }

    // From Idle into READY: the step that sees Playing.
    void StartRound(const char* heldKeys = "") {
        if (RoundState() == 0) Step();
        platform::SetKeysHeldForTest(heldKeys);
        host_.SetGameState(Playing);
        Step();
        platform::SetKeysHeldForTest("");
    }
    // Through READY: the round task is in the play state, not yet run.
    void ToPlay(const char* heldKeys = "") {
        StartRound(heldKeys);
        while (RoundState() == 2) Step();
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
    int RoundState() const { return RoundTask()->state; }

    WzTask* FindTask(WzStateFunc first) const {
        for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next) {
            if (t->table[0] == first && t->table[t->state] != wzTaskDeleteCurrent) return t;
        }
        return nullptr;
    }
    // Live tasks whose first state is the given one.
    int CountTasks(WzStateFunc first) const {
        int n = 0;
        for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next) {
            if (t->table[0] == first && t->table[t->state] != wzTaskDeleteCurrent) ++n;
        }
        return n;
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
    int CountSprites(const std::function<bool(const WzSprite&)>& match = {}) const {
        int n = 0;
        for (const WzSprite* s = wzSpriteHead->next; s; s = s->next) n += (!match || match(*s));
        return n;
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
            if (!e.play && e.name == name) out.push_back(e.step);
        return out;
    }

    RecordingHost host_;
    int stepCount_ = 0;
    std::vector<SoundEvent> sounds_;
};

}  // namespace orchardtest
