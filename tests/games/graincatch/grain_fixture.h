// A grain-catch run without a display: the round task and its actors on
// the real task and sprite lists, a host that records the hand-over, and
// sound-table entries that record every play, stop and rate by file name.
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
#include "runtime/game_interfaces.h"
#include "runtime/game_module.h"
#include "runtime/random.h"
#include "runtime/sound_table.h"
#include "runtime/sprite_list.h"
#include "runtime/task_list.h"
#include "tests/support/test_support.h"

namespace graintest {

struct SoundEvent {
    std::string name;
    std::string what;  // "once", "loop", "stop" or "freq"
    uint32_t hz;       // for "freq"
    int step;          // the fixture's step count when it happened
};

class RecordingHost : public testsupport::StateHost {
public:
    void SubmitScore(const char* text, int32_t score) override {
        submissions.push_back({text, score});
    }
    struct Submission {
        std::string text;
        int32_t score;
    };
    std::vector<Submission> submissions;
};

// Object-table indices the fixture gives the eleven pictures, so sprites
// show which picture they use: objects[i] = kObjectBase + i.
inline constexpr int kObjectBase = 1;

namespace detail {

inline const char* const kSoundNames[] = {"bgm.wav",   "bgm2.wav",  "ready.wav", "go.wav",
                                          "puu.wav",   "bonus.wav", "pemmo.wav", "ok1.wav",
                                          "dmy.wav"};
constexpr int kSoundCount = 9;

class RecordingBuffer : public platform::SoundBuffer {
public:
    RecordingBuffer(std::string name, std::vector<SoundEvent>* log, const int* step)
        : name_(std::move(name)), log_(log), step_(step) {}
    // A play is stop, rewind, play: the stop it begins with is not logged.
    void Play(bool looping) override {
        if (!log_->empty() && log_->back().what == "stop" && log_->back().name == name_)
            log_->pop_back();
        log_->push_back({name_, looping ? "loop" : "once", 0, *step_});
    }
    void Stop() override { stopped_ = true; }
    void SetCurrentPosition(std::uint32_t) override {
        if (stopped_) log_->push_back({name_, "stop", 0, *step_});
        stopped_ = false;
    }
    std::uint32_t CurrentPosition() override { return 0; }
    bool IsPlaying() override { return false; }
    std::uint32_t Frequency() override { return 22050; }
    bool SetFrequency(std::uint32_t hz) override {
        log_->push_back({name_, "freq", hz, *step_});
        return true;
    }

private:
    std::string name_;
    std::vector<SoundEvent>* log_;
    const int* step_;
    bool stopped_ = false;
};

}  // namespace detail

class GrainFixture : public ::testing::Test {
protected:
    void SetUp() override {
        sounds_.clear();
        host_.submissions.clear();
        stepCount_ = 0;
        platform::SetKeysHeldForTest("");
        wzTaskInit();
        wzSpriteInit();
        wzInput = WzInput{};
        wzCursorShown = 0;
        grainGame = GrainGame{};
        grainScene = GrainScene{};
        for (int i = 0; i < kGrainObjectCount; ++i) grainAssets.objects[i] = kObjectBase + i;
        wzSoundEnabled = 1;
        int* indices[detail::kSoundCount] = {
            &grainAssets.sounds.bgm,   &grainAssets.sounds.bgm2,  &grainAssets.sounds.ready,
            &grainAssets.sounds.go,    &grainAssets.sounds.puu,   &grainAssets.sounds.bonus,
            &grainAssets.sounds.pemmo, &grainAssets.sounds.ok1,   &wzKeepAliveSound};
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
        wzKeepAliveSound = 0;
        platform::SetKeysHeldForTest("");
        platform::SetUnixTimeOverride(std::nullopt);
    }

    // Starts the game as the boot task would, then fixes the generator.
    void StartGame(uint32_t seed = 12345) {
        platform::SetUnixTimeOverride(1000);
        host_.SetGameState(Starting);
        MgGameStart();
        wzSeedRandom(seed);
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
    // From Idle to the first READY step (state 2), keys held at the start.
    void StartRound(const char* heldKeys = "") {
        if (RoundState() == 0) Step();
        platform::SetKeysHeldForTest(heldKeys);
        host_.SetGameState(Playing);
        Step();
        platform::SetKeysHeldForTest("");
    }
    // Through READY into play (state 3) with the GO banner at 30.
    void ToPlay(const char* heldKeys = "") {
        StartRound(heldKeys);
        while (RoundState() == 2) Step();
    }

    WzTask* RoundTask() const { return FindTask(GrainRoundInit); }
    GrainRoundWork* RoundWork() const { return static_cast<GrainRoundWork*>(RoundTask()->work); }
    int RoundState() const { return RoundTask()->state; }

    WzTask* FindTask(WzStateFunc first) const {
        for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next)
            if (t->table[0] == first) return t;
        return nullptr;
    }
    // Live tasks whose first state is the given one.
    int CountTasks(WzStateFunc first) const {
        int n = 0;
        for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next)
            if (t->table[0] == first && t->table[t->state] != wzTaskDeleteCurrent) ++n;
        return n;
    }
    int CountSprites(const std::function<bool(const WzSprite&)>& match = {}) const {
        int n = 0;
        for (const WzSprite* s = wzSpriteHead->next; s; s = s->next)
            if (!match || match(*s)) ++n;
        return n;
    }
    int CountKey(uint32_t key) const {
        return CountSprites([key](const WzSprite& s) { return s.key == key; });
    }

    std::vector<SoundEvent> Events(const std::string& name, const std::string& what) const {
        std::vector<SoundEvent> out;
        for (const SoundEvent& e : sounds_)
            if (e.name == name && e.what == what) out.push_back(e);
        return out;
    }
    int PlayCount(const std::string& name) const {
        return static_cast<int>(Events(name, "once").size() + Events(name, "loop").size());
    }
    int StopCount(const std::string& name) const {
        return static_cast<int>(Events(name, "stop").size());
    }
    void ClearSounds() { sounds_.clear(); }

    RecordingHost host_;
    int stepCount_ = 0;
    std::vector<SoundEvent> sounds_;
};

}  // namespace graintest
