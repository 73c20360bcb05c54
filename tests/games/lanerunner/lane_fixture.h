// A lane-runner run without a display: the round task and its objects on
// the real task and sprite lists, a host that records the hand-over, and
// sound-table entries that record every play and stop by file name.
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
#include "tests/support/test_support.h"

namespace lanetest {

struct SoundEvent {
    std::string name;
    bool play;  // false: stopped
    bool loop;
    int step;  // the fixture's step count when it happened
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

class LaneFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the game as the boot task would; month and day set the local
    // date seen by the start and by every round start.
    void StartGame(int month = 6, int day = 10);
    // One 20 ms step with the edge flags cleared afterwards, as Tick does.
    void Step();
    void Steps(int n);
    // From Idle through READY into the first play step's state.
    void StartRound(const char* heldKeys = "");
    void ToPlay(const char* heldKeys = "");

    // Runs into an item in the first play step: the round ends up in its
    // crash state with no particles coming any more.
    void CrashRound();

    WzTask* RoundTask() const;
    LaneRoundWork* RoundWork() const;
    int RoundState() const;
    // Tasks whose first state is the given one.
    int CountTasks(WzStateFunc first) const;
    int CountAllTasks() const;
    int CountSprites(const std::function<bool(const WzSprite&)>& match = {}) const;
    const WzSprite* FindSprite(const std::function<bool(const WzSprite&)>& match) const;

    std::vector<SoundEvent> Plays(const std::string& name) const;
    int PlayCount(const std::string& name) const { return static_cast<int>(Plays(name).size()); }
    int StopCount(const std::string& name) const;
    void ClearSounds() { sounds_.clear(); }
    // No items, pads or balloons on the road; the rider stays alone.
    void ClearRoad();

    RecordingHost host_;
    int stepCount_ = 0;
    std::vector<SoundEvent> sounds_;
};

// Object-table indices the fixture gives the ten pictures, so sprites show
// which picture they use: objects[i] = kObjectBase + i.
inline constexpr int kObjectBase = 1;


namespace detail {

inline const char* const kSoundNames[] = {"bgm.wav", "ready.wav", "go.wav",    "puu.wav",
                                   "hit.wav", "cow.wav",   "bonus.wav", "poi.wav",
                                   "ok.wav",  "jump.wav",  "get.wav"};
constexpr int kSoundCount = 11;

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

inline void LaneFixture::SetUp() {
    sounds_.clear();
    host_.submissions.clear();
    stepCount_ = 0;
    platform::SetKeysHeldForTest("");
    wzTaskInit();
    wzSpriteInit();
    wzInput = WzInput{};
    wzCursorShown = 0;
    laneWorld = LaneWorld{};
    for (int i = 0; i < kLaneObjectCount; ++i) laneWorld.objects[i] = kObjectBase + i;

    wzSoundEnabled = 1;
    int* indices[detail::kSoundCount] = {
        &laneWorld.sounds.bgm, &laneWorld.sounds.ready, &laneWorld.sounds.go,
        &laneWorld.sounds.puu, &laneWorld.sounds.hit,   &laneWorld.sounds.cow,
        &laneWorld.sounds.bonus, &laneWorld.sounds.poi, &laneWorld.sounds.ok,
        &laneWorld.sounds.jump, &laneWorld.sounds.get};
    for (int i = 0; i < detail::kSoundCount; ++i) {
        wzSoundTable[i + 1].inUse = 1;
        wzSoundTable[i + 1].buffer =
            std::make_unique<detail::RecordingBuffer>(detail::kSoundNames[i], &sounds_, &stepCount_);
        *indices[i] = i + 1;
    }
}

inline void LaneFixture::TearDown() {
    // Sweep every round object away, then free what is left.
    while (wzTaskHead.next != &wzTaskTail) wzTaskDelete(wzTaskHead.next);
    wzSpriteFree();
    for (int i = 0; i <= detail::kSoundCount; ++i) wzSoundTable[i] = WzSoundEntry{};
    wzSoundEnabled = 0;
    platform::SetLocalTimeOverride(std::nullopt);
    platform::SetKeysHeldForTest("");
}

inline void LaneFixture::StartGame(int month, int day) {
    platform::LocalDateTime date;
    date.year = 2026;
    date.month = month;
    date.day = day;
    platform::SetLocalTimeOverride(date);
    host_.SetGameState(Starting);
    MgGameStart();
    wzSeedRandom(12345);
}

inline void LaneFixture::Step() {
    wzTaskRunStep();
    wzInput.leftPressed = wzInput.rightPressed = 0;
    wzInput.leftReleased = wzInput.rightReleased = 0;
    ++stepCount_;
}

inline void LaneFixture::Steps(int n) {
    for (int i = 0; i < n; ++i) Step();
}

inline void LaneFixture::StartRound(const char* heldKeys) {
    if (RoundState() == 0) Step();
    platform::SetKeysHeldForTest(heldKeys);
    host_.SetGameState(Playing);
    Step();
    platform::SetKeysHeldForTest("");
}

inline void LaneFixture::ToPlay(const char* heldKeys) {
    StartRound(heldKeys);
    while (RoundState() == 2) Step();
}

inline void LaneFixture::CrashRound() {
    StartGame();
    ToPlay();
    ClearRoad();
    laneWorld.items[0] = LaneItem{1, 0.0f, 0.0f, 1.0f, 2, 0};
    Step();
}

inline WzTask* LaneFixture::RoundTask() const {
    for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next) {
        if (t->table == kLaneRoundTable) return t;
    }
    return nullptr;
}

inline LaneRoundWork* LaneFixture::RoundWork() const {
    return static_cast<LaneRoundWork*>(RoundTask()->work);
}

inline int LaneFixture::RoundState() const { return RoundTask()->state; }

inline int LaneFixture::CountTasks(WzStateFunc first) const {
    int n = 0;
    for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next) {
        if (t->table[0] == first && t->table[t->state] != wzTaskDeleteCurrent) ++n;
    }
    return n;
}

inline int LaneFixture::CountAllTasks() const {
    int n = 0;
    for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next) ++n;
    return n;
}

inline int LaneFixture::CountSprites(const std::function<bool(const WzSprite&)>& match) const {
    int n = 0;
    for (const WzSprite* s = wzSpriteHead->next; s; s = s->next) {
        if (!match || match(*s)) ++n;
    }
    return n;
}

inline const WzSprite* LaneFixture::FindSprite(
    const std::function<bool(const WzSprite&)>& match) const {
    for (const WzSprite* s = wzSpriteHead->next; s; s = s->next) {
        if (match(*s)) return s;
    }
    return nullptr;
}

inline std::vector<SoundEvent> LaneFixture::Plays(const std::string& name) const {
    std::vector<SoundEvent> out;
    for (const SoundEvent& e : sounds_) {
        if (e.play && e.name == name) out.push_back(e);
    }
    return out;
}

inline int LaneFixture::StopCount(const std::string& name) const {
    int n = 0;
    for (const SoundEvent& e : sounds_) n += (!e.play && e.name == name) ? 1 : 0;
    return n;
}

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
