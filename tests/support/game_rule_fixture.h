// What every game's rule tests stand on: the real task and sprite lists
// without a display, a host that records the hand-over, sound-table
// entries that record each play and stop by file name, and counting
// helpers. Each game's fixture derives from GameRuleFixture.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/calendar.h"
#include "platform/key_state.h"
#include "platform/sound_device.h"
#include "runtime/game_module.h"
#include "runtime/sound_table.h"
#include "runtime/sprite_list.h"
#include "runtime/task_list.h"
#include "tests/support/test_support.h"

namespace testsupport {

struct SoundEvent {
    std::string name;
    bool play;         // a play, looping or once
    bool loop;
    int step;          // the fixture's step count when it happened
    std::string what;  // "once", "loop", "stop" or "freq"
    uint32_t hz = 0;   // for "freq"
};

class ScoreHost : public StateHost {
public:
    void SubmitScore(const char* text, int32_t score) override {
        submissions.push_back({text, score, step ? *step : 0});
    }
    struct Submission {
        std::string text;
        int32_t score;
        int step;  // the fixture's step count when it came
    };
    std::vector<Submission> submissions;
    const int* step = nullptr;
};

// A buffer that logs by name. A play is stop, rewind, play: the stop it
// begins with is not logged.
class NamedRecordingBuffer : public platform::SoundBuffer {
public:
    NamedRecordingBuffer(std::string name, std::vector<SoundEvent>* log, const int* step)
        : name_(std::move(name)), log_(log), step_(step) {}
    void Play(bool looping) override {
        if (!log_->empty() && log_->back().what == "stop" && log_->back().name == name_) log_->pop_back();
        log_->push_back({name_, true, looping, *step_, looping ? "loop" : "once"});
    }
    void Stop() override { stopped_ = true; }
    void SetCurrentPosition(std::uint32_t) override {
        if (stopped_) log_->push_back({name_, false, false, *step_, "stop"});
        stopped_ = false;
    }
    std::uint32_t CurrentPosition() override { return 0; }
    bool IsPlaying() override { return false; }
    std::uint32_t Frequency() override { return 22050; }
    // Rate changes are logged as "freq" events.
    bool SetFrequency(std::uint32_t hz) override {
        log_->push_back({name_, false, false, *step_, "freq", hz});
        return true;
    }

private:
    std::string name_;
    std::vector<SoundEvent>* log_;
    const int* step_;
    bool stopped_ = false;
};

class GameRuleFixture : public ::testing::Test {
protected:
    // Empty lists, no input, the keys and date left alone.
    void SetUp() override {
        sounds_.clear();
        host_.submissions.clear();
        host_.step = &stepCount_;
        stepCount_ = 0;
        platform::SetKeysHeldForTest("");
        wzTaskInit();
        wzSpriteInit();
        wzInput = WzInput{};
        wzCursorShown = 0;
    }
    // Sweeps every round object away, then frees what is left.
    void TearDown() override {
        while (wzTaskHead.next != &wzTaskTail) wzTaskDelete(wzTaskHead.next);
        wzSpriteFree();
        for (int i = 0; i <= soundCount_; ++i) wzSoundTable[i] = WzSoundEntry{};
        wzSoundEnabled = 0;
        wzKeepAliveSound = 0;
        platform::SetLocalTimeOverride(std::nullopt);
        platform::SetKeysHeldForTest("");
    }

    // Sound entries 1, 2, ... that log by name; each index goes into its
    // game's variable.
    void InstallSounds(const std::vector<std::pair<const char*, int*>>& sounds) {
        wzSoundEnabled = 1;
        soundCount_ = static_cast<int>(sounds.size());
        for (int i = 0; i < soundCount_; ++i) {
            wzSoundTable[i + 1].inUse = 1;
            wzSoundTable[i + 1].buffer =
                std::make_unique<NamedRecordingBuffer>(sounds[i].first, &sounds_, &stepCount_);
            *sounds[i].second = i + 1;
        }
    }

    // The local date the game sees.
    static void SetDate(int year, int month, int day) {
        platform::LocalDateTime date;
        date.year = year;
        date.month = month;
        date.day = day;
        platform::SetLocalTimeOverride(date);
    }

    // Where the game's round task stands: 0 Idle, 2 READY, then the game's
    // own play states.
    virtual int RoundState() const = 0;
    // From Idle into READY: the step that sees Playing, with the keys held
    // at its start.
    void StartRound(const char* heldKeys = "") {
        if (RoundState() == 0) Step();
        platform::SetKeysHeldForTest(heldKeys);
        host_.SetGameState(Playing);
        Step();
        platform::SetKeysHeldForTest("");
    }
    // Through READY: the round task is in its first play state, not yet run.
    void ToPlay(const char* heldKeys = "") {
        StartRound(heldKeys);
        while (RoundState() == 2) Step();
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

    // The first task running the given table, or null.
    static WzTask* FindTask(const WzStateFunc* table) {
        for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next)
            if (t->table == table) return t;
        return nullptr;
    }
    // Live tasks whose first state is the given one.
    static int CountTasks(WzStateFunc first) {
        int n = 0;
        for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next)
            if (t->table[0] == first && t->table[t->state] != wzTaskDeleteCurrent) ++n;
        return n;
    }
    static int CountAllTasks() {
        int n = 0;
        for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next) ++n;
        return n;
    }
    static int CountSprites(const std::function<bool(const WzSprite&)>& match = {}) {
        int n = 0;
        for (const WzSprite* s = wzSpriteHead->next; s; s = s->next)
            if (!match || match(*s)) ++n;
        return n;
    }
    static const WzSprite* FindSprite(const std::function<bool(const WzSprite&)>& match) {
        for (const WzSprite* s = wzSpriteHead->next; s; s = s->next)
            if (match(*s)) return s;
        return nullptr;
    }

    std::vector<SoundEvent> Plays(const std::string& name) const {
        std::vector<SoundEvent> out;
        for (const SoundEvent& e : sounds_)
            if (e.play && e.name == name) out.push_back(e);
        return out;
    }
    // The events of that sound of one kind ("once", "loop", "stop", "freq").
    std::vector<SoundEvent> Events(const std::string& name, const std::string& what) const {
        std::vector<SoundEvent> out;
        for (const SoundEvent& e : sounds_)
            if (e.name == name && e.what == what) out.push_back(e);
        return out;
    }
    int PlayCount(const std::string& name) const { return static_cast<int>(Plays(name).size()); }
    int StopCount(const std::string& name) const { return static_cast<int>(Events(name, "stop").size()); }
    void ClearSounds() { sounds_.clear(); }

    ScoreHost host_;
    int stepCount_ = 0;
    std::vector<SoundEvent> sounds_;

private:
    int soundCount_ = 0;
};

}  // namespace testsupport
