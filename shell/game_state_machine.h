// The frame's game state machine without the toolkit: what a SetGameState
// request does, the play time it adds up, which bar buttons and commands
// each state enables, and how a click into the view starts and counts.
#pragma once
#include <cstdint>

#include "runtime/game_interfaces.h"

// What a state change calls back into, in the order the table gives.
class MgGameStateHooks {
public:
    virtual void UpdateButtons() = 0;
    virtual void GameOnStart() = 0;
    virtual void GamePause(int32_t paused) = 0;
    virtual void GameOnStop() = 0;

protected:
    ~MgGameStateHooks() = default;
};

struct MgGameStateRecord {
    int32_t gameState = Starting;
    // Tick counts (GetTickCount); differences are taken in unsigned 32 bits.
    uint32_t playStartTick = 0;
    uint32_t pauseStartTick = 0;
};

// Applies one request at tick now; totalPlayMs is the settings' counter.
void MgApplyGameStateRequest(MgGameStateRecord& record, int32_t request, uint32_t now,
                             uint32_t& totalPlayMs, MgGameStateHooks& hooks);

// Which of the five switchable bar buttons are on; Quit is always on.
struct MgButtonStates {
    bool start = false;
    bool reset = false;
    bool highScore = false;
    bool help = false;
    bool version = false;
    friend bool operator==(const MgButtonStates&, const MgButtonStates&) = default;
};
MgButtonStates MgButtonsForState(int32_t state);

// The command-update rule: whether a command may run in this state.
bool MgCommandEnabled(int command, int32_t state);

// True for the presses that count as clicks into the view (left and right
// button down and double-click; the middle button does not count).
bool MgIsCountedClick(uint32_t message);
// The view's click rule: a counted click while Idle starts a round and
// counts, while Playing only counts, otherwise does nothing.
void MgCountViewClick(uint32_t message, IMgHost& host, uint32_t& totalClicks);
