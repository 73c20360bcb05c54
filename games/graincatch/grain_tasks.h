// The grain-catch game's tasks: the round task's states and table, and
// the creators and states of the items, passers-by, hose, digits and cursor.
#pragma once
#include <cstdint>

#include "runtime/game_kit.h"
#include "runtime/sprite_list.h"
#include "runtime/task_list.h"

namespace graincatch {

inline constexpr int kGrainRoundStates = 22;

// Letters that, held when a round starts, select the hidden modes.
inline constexpr int kGrainFastKey = 'Q';
inline constexpr int kGrainSwayKey = 'W';

// Sprite keys of the scene and the actors, back to front.
inline constexpr uint32_t kGrainKeyEgg = 2;
inline constexpr uint32_t kGrainKeyLowerCatwalk = 101;
inline constexpr uint32_t kGrainKeyPasser = 102;
inline constexpr uint32_t kGrainKeyHoseBead = 201;
inline constexpr uint32_t kGrainKeyFigure = 501;  // the player's and the dropper's bodies
inline constexpr uint32_t kGrainKeyUpperCatwalk = 511;  // and the hose's first nozzle
inline constexpr uint32_t kGrainKeyItem = 601;
inline constexpr uint32_t kGrainKeyNozzle = 651;
inline constexpr uint32_t kGrainKeyHeld = 701;  // the bowl and the dropper's part

// The round task's states; the rest of its table idles.
enum class GrainRoundState : int16_t {
    Reset = 0,
    WaitStart = 1,  // for Playing
    Ready = 2,      // READY then GO
    Play = 3,
    AfterMiss = 4,
    LoseWait = 6,
    LoseHold = 7,
    HandOver = 8,
    Kill = 21,
};
static_assert(kGrainRoundStates == static_cast<int>(GrainRoundState::Kill) + 1);
extern const WzStateFunc kGrainRoundTable[kGrainRoundStates];

void GrainRoundInit();
void GrainRoundWaitStart();
void GrainRoundReady();
void GrainRoundPlay();
void GrainRoundAfterMiss();
void GrainRoundLoseWait();
void GrainRoundLoseHold();
void GrainRoundHandOver();
void IdleRoundState();

// True (after stopping both musics and sending the round back to its
// reset) when the host has gone back to Idle.
bool GrainIdleTest();

// Stretches the banner about the field centre to c tenths of its size.
void GrainBannerBox(int c);

// Items: kind 0 grain, 1..7 bonus items.
void SpawnGrainItem(float x, float y, int kind);
void GrainItemFall();
void GrainItemHeld();
void GrainItemFree();

void SpawnPasserBy(int kind);
void PasserByMove();

void HoseCreate();
void HoseUpdate();

void ScoreDigitsCreate();
void ScoreDigitsUpdate();

// The game's cursor, through the runtime's cursor task.
void GameCursorCreate();

// Work areas of the actor tasks.
struct GrainItem {
    WzSprite* sprite;
    float x, y;  // top-left in field pixels
    float velocity;
    int32_t kind;  // 0 grain, 1..7 bonus items
    float heldTime;
    float swayPhase;
};

struct PasserBy {
    WzSprite* sprite;
    float x, y;
    float phase;
    int32_t kind;
    int32_t velocity;  // pixels per unit of speed, signed
};

inline constexpr int kHoseSegments = 20;
inline constexpr int kPileTiles = 4;

struct Hose {
    WzSprite* tiles[kPileTiles];
    WzSprite* segments[kHoseSegments];  // 0 at the nozzle, 19 at the top
    WzSprite* nozzle1;
    WzSprite* nozzle2;
    int32_t pulse[kHoseSegments];  // 1: the segment shows the bulge
    float pulsePhase;
    float pulseAccumulator;
};

struct ScoreDigits {
    WzSprite* digits[5];
    WzSprite* unit;
    float phase;
};

// The entry points the descriptor names: the asset list and the start.
void MgLoadGameAssets();
void MgGameStart();

}  // namespace graincatch
