// What every game's tasks do the same way: its mouse cursor, the score
// hand-over at the end of a round, the credit lines of the series' day,
// and naming a task table's states.
#pragma once
#include <cstdint>

#include "runtime/task_list.h"

// The priorities of every game's tasks: the cursor's task, then the rest.
inline constexpr int16_t kWzCursorTaskPriority = 256;
inline constexpr int16_t kWzGameTaskPriority = 257;

// Sprite keys (drawing order, back to front) that the games share.
inline constexpr uint32_t kWzKeyBackground = 1;
inline constexpr uint32_t kWzKeyBanner = 9001;  // READY and GO, and the field's label
inline constexpr uint32_t kWzKeyScore = 9501;   // the score's digits and unit
inline constexpr uint32_t kWzKeyTitle = 10001;
inline constexpr uint32_t kWzKeyCursor = 10002;

// The states of a task whose table is {its step, wzTaskDeleteCurrent}.
enum class WzOneStepState : int16_t { Step = 0, Kill = 1 };

// The task's next state is s, one of its table's named states.
template <typename State>
void wzTaskGoTo(State s) {
    *wzCurrentState = static_cast<int16_t>(s);
}

// The game's own mouse cursor: a sprite of the picture `object` that
// follows the pointer and shows only while the runtime hides the system
// cursor. Its source is (left, top, right, bottom); while a mouse button is
// held it is the held cell, when the look has one.
struct WzCursorLook {
    uint32_t key;
    int object;
    int left, top, right, bottom;
    bool hasHeld = false;
    int heldLeft = 0, heldTop = 0, heldRight = 0, heldBottom = 0;
};
void wzCursorCreate(const WzCursorLook& look, int16_t priority);
// The cursor task's one state; its work starts with the sprite.
void wzCursorStep();

// Hands the whole part of the round's score to the host, as text of the
// form `format` ("%d" unless the game pads it), when it is at least 1 and
// the round counts (not played in a hidden mode); then the host goes back
// to Idle.
void wzHandOverScore(double score, bool counts, const char* format = "%d");

// Writes the framework's credit lines and the game's own (gameLines, which
// may be empty) to the debug output on the series' day, October 16.
void wzPrintCreditsOnTheDay(const char* gameLines);
