// The combine-field tasks: the round task's states and table, and the
// creators and states of the field objects, the combine, the chaff, the
// score display and the cursor.
#pragma once
#include <cstdint>

#include "runtime/game_kit.h"
#include "runtime/task_list.h"

namespace combinefield {

inline constexpr int kOrchardRoundStates = 22;

// Sprite keys of the scenery and the actors, back to front; field objects
// are then ordered by their depth.
inline constexpr uint32_t kOrchardKeySky = 2;  // clouds and birds
inline constexpr uint32_t kOrchardKeyMountains = 3;
inline constexpr uint32_t kOrchardKeyHills = 4;
inline constexpr uint32_t kOrchardKeyFarBack = 5;   // the row behind the field
inline constexpr uint32_t kOrchardKeyFarFront = 6;  // the row before it
inline constexpr uint32_t kOrchardKeyField = 7;
inline constexpr uint32_t kOrchardKeyObject = 5001;
inline constexpr uint32_t kOrchardKeyChaffBehind = 7501;
inline constexpr uint32_t kOrchardKeyCombine = 8001;  // its parts 8001 to 8009
inline constexpr uint32_t kOrchardKeyChaffFront = 8008;
inline constexpr uint32_t kOrchardKeyRarePicture = 9000;
inline constexpr uint32_t kOrchardKeyLabel = 10000;

// The round task's (RoundTask's) states; the rest of its table idles.
enum class OrchardRoundState : int16_t {
    Reset = 0,
    WaitStart = 1,  // for Playing
    Countdown = 2,  // READY and GO
    Play = 3,
    CrashHold = 6,
    LoseHold = 7,  // the lose pose
    Submit = 8,    // the score hand-over
    Kill = 21,
};
static_assert(kOrchardRoundStates == static_cast<int>(OrchardRoundState::Kill) + 1);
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
// The game's cursor, through the runtime's cursor task.
void OrchardCursorCreate();

// The entry points the descriptor names: the asset list and the start.
void MgLoadGameAssets();
void MgGameStart();

}  // namespace combinefield
