/*
 * Keeps the game-state record behind IMgHost. State requests go through MgApplyGameStateRequest
 * with this host as its hooks, changes and scores go out through onState and onScore, and the
 * main-window destroy callback sets the quit flag of the current host.
 */
#include "tools/headless/headless_host.h"

#include "platform/clock.h"

namespace headless {

HeadlessHost* HeadlessHost::current_ = nullptr;

HeadlessHost::HeadlessHost(platform::HeadlessView& view, CMgGameBase& game)
    : view_(view), game_(game) {
    // The destroy callback is a static function, so it reaches the host through current_; a newer
    // host replaces an older one.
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
    const int32_t before = record_.gameState;
    MgApplyGameStateRequest(record_, request, platform::GetTickCount(), totalPlayMs_, *this);
    // Only an actual change of state is reported.
    if (record_.gameState != before && onState) onState(record_.gameState);
}

void HeadlessHost::SubmitScore(const char* scoreText, int32_t score) {
    if (onScore) onScore(scoreText ? scoreText : "", score);
}

void HeadlessHost::ResetCommand() {
    // A paused game is resumed before the move to Idle.
    if (record_.gameState == Paused) game_.Pause(0);
    SetGameState(Idle);
}

void HeadlessHost::CountClick(uint32_t message) { MgCountViewClick(message, *this, totalClicks_); }

}  // namespace headless
