// The host a headless run answers IMgHost with: the frame's game-state
// table with its play-time accounting, and a record of handed-over scores.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/headless_view.h"
#include "runtime/game_interfaces.h"
#include "shell/game_state_machine.h"

namespace headless {

class HeadlessHost : public IMgHost, private MgGameStateHooks {
public:
    HeadlessHost(platform::HeadlessView& view, CMgGameBase& game);
    ~HeadlessHost();

    platform::WindowHandle GetViewWindow() override { return view_.Handle(); }
    void SetGameState(int32_t state) override;
    int32_t GetGameState() override { return record_.gameState; }
    void SubmitScore(const char* scoreText, int32_t score) override;
    void SetFrameInterval(int32_t ms) override { frameInterval_ = ms; }
    int32_t GetFrameInterval() override { return frameInterval_; }

    // The frame's Start and Reset commands.
    void StartCommand() { SetGameState(Playing); }
    void ResetCommand();
    // The view's click rule for the message it passes on.
    void CountClick(uint32_t message);

    uint32_t TotalPlayMs() const { return totalPlayMs_; }
    uint32_t TotalClicks() const { return totalClicks_; }
    bool QuitRequested() const { return quit_; }

    std::function<void(int32_t)> onState;
    std::function<void(const std::string&, int32_t)> onScore;

private:
    static void Destroy();
    void UpdateButtons() override {}
    void GameOnStart() override { game_.OnStart(); }
    void GamePause(int32_t paused) override { game_.Pause(paused); }
    void GameOnStop() override { game_.OnStop(); }

    platform::HeadlessView& view_;
    CMgGameBase& game_;
    MgGameStateRecord record_;
    int32_t frameInterval_ = 0;
    uint32_t totalPlayMs_ = 0;
    uint32_t totalClicks_ = 0;
    bool quit_ = false;
    static HeadlessHost* current_;
};

}  // namespace headless
