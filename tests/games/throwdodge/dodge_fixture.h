// A throw-dodge run without a display: the round task and the actors on the
// real task and sprite lists, a host that records the hand-over, and
// sound-table entries that record every play and stop by file name.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/throwdodge/dodge_game.h"
#include "games/throwdodge/dodge_tasks.h"
#include "platform/calendar.h"
#include "runtime/game_interfaces.h"
#include "runtime/game_module.h"
#include "runtime/random.h"
#include "runtime/sound_table.h"
#include "runtime/sprite_list.h"
#include "runtime/task_list.h"
#include "tests/support/test_support.h"

namespace dodgetest {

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

// Object-table indices the fixture gives the nine pictures, so sprites show
// which picture they use: bitmaps[i] = kObjectBase + i.
inline constexpr int kObjectBase = 1;

namespace detail {

inline const char* const kSoundNames[] = {"bgm.wav", "ready.wav", "go.wav",  "puu.wav",
                                          "poi.wav", "gon.wav",   "oil.wav", "bonus.wav"};
constexpr int kSoundCount = 8;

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

class DodgeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        sounds_.clear();
        host_.submissions.clear();
        host_.SetGameState(Starting);
        stepCount_ = 0;
        wzTaskInit();
        wzSpriteInit();
        wzInput = WzInput{};
        wzCursorShown = 0;
        dodgeGame = DodgeGame{};
        for (int i = 0; i < kDodgeBitmapCount; ++i) dodgeAssets.bitmaps[i] = kObjectBase + i;
        wzSoundEnabled = 1;
        int* indices[detail::kSoundCount] = {
            &dodgeAssets.sounds.bgm, &dodgeAssets.sounds.ready, &dodgeAssets.sounds.go,
            &dodgeAssets.sounds.puu, &dodgeAssets.sounds.poi,   &dodgeAssets.sounds.gon,
            &dodgeAssets.sounds.oil, &dodgeAssets.sounds.bonus};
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
        MgGameStart();
        wzSeedRandom(12345);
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

    // From Idle into the first play step (GO, `started` set).
    void ToPlay() {
        if (RoundState() == 0) Step();
        host_.SetGameState(Playing);
        while (RoundState() != 3) Step();
    }

    WzTask* FindTask(WzStateFunc first) const {
        for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next)
            if (t->table[0] == first && t->table[t->state] != wzTaskDeleteCurrent) return t;
        return nullptr;
    }
    int CountTasks(WzStateFunc first) const {
        int n = 0;
        for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next)
            n += (t->table[0] == first && t->table[t->state] != wzTaskDeleteCurrent) ? 1 : 0;
        return n;
    }
    int RoundState() const { return FindTask(DodgeRoundInit)->state; }
    DodgeRoundWork* RoundWork() const {
        return static_cast<DodgeRoundWork*>(FindTask(DodgeRoundInit)->work);
    }
    // The robot's sprite: the one sprite of key 51.
    const WzSprite* Robot() const { return FindSprite(kDodgeKeyRobot); }
    const WzSprite* FindSprite(uint32_t key) const {
        for (const WzSprite* s = wzSpriteHead->next; s; s = s->next)
            if (s->key == key) return s;
        return nullptr;
    }
    // In list order: of one key the newest sprite comes first.
    std::vector<const WzSprite*> Sprites(uint32_t key) const {
        std::vector<const WzSprite*> out;
        for (const WzSprite* s = wzSpriteHead->next; s; s = s->next)
            if (s->key == key) out.push_back(s);
        return out;
    }
    // The work areas of the thrown objects still in flight, oldest first.
    std::vector<ThrownObject*> Thrown() const {
        std::vector<ThrownObject*> out;
        for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next)
            if (t->table[0] == ThrownObjectRise && t->state < 3)
                out.push_back(static_cast<ThrownObject*>(t->work));
        return out;
    }
    // Holds the thrower still: it never reaches its target.
    void HoldThrower() { Thrower()->target = -100000; }
    ThrowerState* Thrower() const {
        return static_cast<ThrowerState*>(FindTask(ThrowerWalk)->work);
    }
    RobotState* RobotWork() const { return static_cast<RobotState*>(FindTask(RobotUpdate)->work); }

    std::vector<SoundEvent> Plays(const std::string& name) const {
        std::vector<SoundEvent> out;
        for (const SoundEvent& e : sounds_)
            if (e.play && e.name == name) out.push_back(e);
        return out;
    }
    int PlayCount(const std::string& name) const { return static_cast<int>(Plays(name).size()); }
    int StopCount(const std::string& name) const {
        int n = 0;
        for (const SoundEvent& e : sounds_) n += (!e.play && e.name == name) ? 1 : 0;
        return n;
    }

    RecordingHost host_;
    int stepCount_ = 0;
    std::vector<SoundEvent> sounds_;
};

}  // namespace dodgetest
