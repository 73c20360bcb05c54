// The lane-runner's tasks: the round task's states and table, and the
// creators and states of the object, decoration and display tasks.
#pragma once
#include <cstdint>

#include "runtime/game_kit.h"
#include "runtime/task_list.h"

namespace lanerunner {

inline constexpr int kLaneRoundStates = 22;

// Sprite keys, back to front; objects on the road are then ordered by
// their depth (LaneDepthKey).
inline constexpr uint32_t kLaneKeyFlyer = 2;
inline constexpr uint32_t kLaneKeyRoad = 1001;  // items, markers and particles
inline constexpr uint32_t kLaneKeyProp = 5001;
inline constexpr uint32_t kLaneKeyToss = 8001;

// The round task's (RoundTask's) states; the rest of its table idles.
enum class LaneRoundState : int16_t {
    Reset = 0,
    WaitStart = 1,  // for Playing
    Countdown = 2,  // READY and GO
    Play = 3,
    Crash = 6,
    Hold = 7,
    Submit = 8,  // the score hand-over
    Kill = 21,
};
static_assert(kLaneRoundStates == static_cast<int>(LaneRoundState::Kill) + 1);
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
// The game's cursor, through the runtime's cursor task.
void LaneCursorCreate();

// The entry points the descriptor names: the asset list and the start.
void MgLoadGameAssets();
void MgGameStart();

}  // namespace lanerunner
