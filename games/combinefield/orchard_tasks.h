// The combine-field tasks: the round task's states and table, and the
// creators and states of the field objects, the combine, the chaff, the
// score display and the cursor.
#pragma once
#include <cstdint>

#include "runtime/task_list.h"

inline constexpr int16_t kOrchardTaskPriority = 257;
inline constexpr int16_t kOrchardCursorPriority = 256;
inline constexpr int kOrchardRoundStates = 22;

// The round task (RoundTask): 0 reset, 1 wait for Playing, 2 READY and GO,
// 3 play, 6 crash hold, 7 lose pose hold, 8 score hand-over, 21 kill; the
// rest idle.
extern const WzStateFunc kOrchardRoundTable[kOrchardRoundStates];

void OrchardStepReset();
void OrchardStepWaitStart();
void OrchardStepCountdown();
void OrchardStepPlay();
void OrchardStepCrashHold();
void OrchardStepLoseHold();
void OrchardStepSubmit();
void IdleRoundState();

// Steps of each hold of the lose sequence: the lose sound and pose come in
// the 121st step after the crash, the hand-over 121 steps later.
inline constexpr int kOrchardLoseHold = 120;

// True (after stopping the music and returning the round task to its reset
// state) when the host has gone back to Idle.
bool OrchardRoundIdleCheck();

// The letter that, held when a round starts, selects the fast mode.
inline constexpr int kOrchardHiddenKey = 'K';

// Field objects: kinds 0..3 crop tiles, 4 border post, 5..43 obstacles.
inline constexpr int kOrchardKindCount = 44;
void OrchardObjectSpawn(int kind, float x, float height, float depth);
void SpawnCropRow(float depth);
void OrchardObjectStep();

// One pattern event of the director for the pattern in force.
struct OrchardRoundWork;
void OrchardPatternEvent(OrchardRoundWork* work);
// The safe lane wanders one lane, bouncing back from the outer lanes.
void OrchardMoveSafeLane(OrchardRoundWork* work);

void OrchardCombineCreate();
void OrchardCombineStep();
void OrchardChaffSpawn(int x, int y, float vx, float vy, int front);
void OrchardChaffStep();
void OrchardScoreboardCreate();
void OrchardScoreboardStep();
void OrchardScoreboardFree();
void OrchardCursorCreate();
void OrchardCursorStep();
