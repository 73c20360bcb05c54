/*
 * Drives the frame's game state from requests: each transition updates the record, calls the hooks
 * in a fixed order and keeps the play-time counter. The button and command tables and the click
 * rule read the same state values. MgCountViewClick goes through the host to request Playing when
 * a counted click arrives while Idle.
 */
#include "shell/game_state_machine.h"

#include "platform/window_message.h"
#include "shell/accelerators.h"

void MgApplyGameStateRequest(MgGameStateRecord& record, int32_t request, uint32_t now,
                             uint32_t& totalPlayMs, MgGameStateHooks& hooks) {
    const int32_t current = record.gameState;
    switch (request) {
    case Idle:
        // A stop request while Idle is ignored. From Playing or Paused, the time since
        // playStartTick is added; e.g. start 1000 and now 61000 add 60000 ms, and unsigned
        // subtraction keeps that right across a tick-count wrap.
        if (current == Idle) return;
        // A running pause counts as play time; the start tick is not moved.
        if (current == Playing || current == Paused) totalPlayMs += now - record.playStartTick;
        record.gameState = Idle;
        hooks.UpdateButtons();
        hooks.GameOnStop();
        return;
    case Playing:
        // Only an Idle game starts; the start tick is set after GameOnStart, so time spent inside
        // that call is not counted.
        if (current != Idle) return;
        record.gameState = Playing;
        hooks.UpdateButtons();
        hooks.GameOnStart();
        record.playStartTick = now;
        return;
    case Paused:
        // The same request toggles: from Playing it pauses, and from Paused (or any other non-Idle
        // state) it resumes.
        if (current == Idle) return;
        if (current == Playing) {
            record.gameState = Paused;
            hooks.UpdateButtons();
            hooks.GamePause(1);
            record.pauseStartTick = now;
            return;
        }
        record.gameState = Playing;
        hooks.UpdateButtons();
        hooks.GamePause(0);
        // Moving the start tick forward by the pause length keeps the paused span out of a later
        // stop's total; e.g. start 1000, paused from 5000 to 8000, gives start 4000.
        record.playStartTick += now - record.pauseStartTick;
        return;
    case Starting:
        // Starting is accepted from any state; it resets playStartTick without adding play time
        // and calls no game hook.
        record.playStartTick = now;
        record.gameState = Starting;
        hooks.UpdateButtons();
        return;
    default:
        return;
    }
}

MgButtonStates MgButtonsForState(int32_t state) {
    switch (state) {
    case Idle:
        // Field order is start, reset, highScore, help, version, so Idle enables all but reset.
        return {true, false, true, true, true};
    case Playing:
    case Paused:
        return {false, true, false, false, false};
    default:
        // Any other state, Starting included, turns all five off.
        return {};
    }
}

bool MgCommandEnabled(int command, int32_t state) {
    switch (command) {
    case ID_GAME_RESET:
        // In Starting every command listed here is off; any command not listed is always enabled.
        return state != Idle && state != Starting;
    case ID_GAME_START:
    case ID_SHOW_HIGHSCORE:
    case ID_SHOW_VERSION:
    case ID_SHOW_HELP:
        return state == Idle;
    default:
        return true;
    }
}

bool MgIsCountedClick(uint32_t message) {
    return message == platform::WM_LBUTTONDOWN || message == platform::WM_RBUTTONDOWN ||
           message == platform::WM_LBUTTONDBLCLK || message == platform::WM_RBUTTONDBLCLK;
}

void MgCountViewClick(uint32_t message, IMgHost& host, uint32_t& totalClicks) {
    if (!MgIsCountedClick(message)) return;
    const int32_t state = host.GetGameState();
    // A click while Paused or Starting neither counts nor changes the state.
    if (state == Idle) {
        host.SetGameState(Playing);
        totalClicks += 1;
    } else if (state == Playing) {
        totalClicks += 1;
    }
}
