// The lane-runner's tasks: the round task's states and table, and the
// creators and states of the object, decoration and display tasks.
#pragma once
#include <cstdint>

#include "runtime/task_list.h"

inline constexpr int16_t kLaneTaskPriority = 257;
inline constexpr int16_t kLaneCursorPriority = 256;
inline constexpr int kLaneRoundStates = 22;

// The round task (RoundTask): 0 reset, 1 wait for Playing, 2 READY and GO,
// 3 play, 6 crash, 7 hold, 8 score hand-over, 21 kill; the rest idle.
extern const WzStateFunc kLaneRoundTable[kLaneRoundStates];

void LaneStepReset();
void LaneStepWaitStart();
void LaneStepCountdown();
void LaneStepPlay();
void LaneStepCrash();
void LaneStepHold();
void LaneStepSubmit();
void LaneStepIdle();

// True (after stopping the music and returning the round task to its reset
// state) when the host has gone back to Idle.
bool LaneRoundIdleCheck();

// Stretches the READY or GO banner about the field centre to c tenths of
// its size.
void LaneBannerStretch(int c);

// The sparks (snowflakes in winter) of one step of READY or play.
void LaneSpawnParticles();

// The letter that, held when a round starts, selects the one-button mode.
inline constexpr int kLaneOneButtonKey = 'O';

// Props: kinds 0..8 scenery, 9 jump pad, 10..15 balloons.
void LanePropSpawn(int kind, float x, float height, float depth);
void LanePropStep();

// A throw from the rider at the item in the given slot of the ring.
void LaneTossSpawn(int itemSlot);
void LaneTossStep();

void LaneSparkSpawn(float x, float height, float depth);
void LaneSnowSpawn(float x, float height, float depth);
void LaneSparkStep();
void LaneSnowStep();

void LaneRiderCreate();
void LaneRiderStep();
void LaneSkyCreate();
void LaneSkyStep();
void LaneScoreboardCreate();
void LaneScoreboardStep();
void LaneCursorCreate();
void LaneCursorStep();
