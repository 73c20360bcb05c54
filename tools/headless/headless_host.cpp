#include "tools/headless/headless_host.h"

#include "platform/clock.h"

namespace headless {

HeadlessHost* HeadlessHost::current_ = nullptr;

HeadlessHost::HeadlessHost(platform::HeadlessView& view, CMgGameBase& game)
    : view_(view), game_(game) {
    current_ = this;
    wzSetMainWindow(this, &HeadlessHost::Destroy);
}

HeadlessHost::~HeadlessHost() {
    wzSetMainWindow(nullptr, nullptr);
    current_ = nullptr;
}

void HeadlessHost::Destroy() {
    if (current_) current_->quit_ = true;
}

void HeadlessHost::SetGameState(int32_t request) {
    const uint32_t now = platform::GetTickCount();
    const int32_t before = state_;
    switch (request) {
        case Idle:
            if (state_ == Playing || state_ == Paused) {
                totalPlayMs_ += now - playStartTick_;
                state_ = Idle;
                game_.OnStop();
            } else if (state_ == Starting) {
                state_ = Idle;
                game_.OnStop();
            }
            break;
        case Playing:
            if (state_ == Idle) {
                state_ = Playing;
                game_.OnStart();
                playStartTick_ = now;
            }
            break;
        case Paused:
            if (state_ == Playing) {
                state_ = Paused;
                game_.Pause(1);
                pauseStartTick_ = now;
            } else if (state_ == Paused || state_ == Starting) {
                state_ = Playing;
                game_.Pause(0);
                playStartTick_ += now - pauseStartTick_;
            }
            break;
        case Starting:
            playStartTick_ = now;
            state_ = Starting;
            break;
        default:
            break;
    }
    if (state_ != before && onState) onState(state_);
}

void HeadlessHost::SubmitScore(const char* scoreText, int32_t score) {
    if (onScore) onScore(scoreText ? scoreText : "", score);
}

void HeadlessHost::ResetCommand() {
    if (state_ == Paused) game_.Pause(0);
    SetGameState(Idle);
}

void HeadlessHost::CountClick() {
    if (state_ == Idle) {
        SetGameState(Playing);
        ++totalClicks_;
    } else if (state_ == Playing) {
        ++totalClicks_;
    }
}

}  // namespace headless
