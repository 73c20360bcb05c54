// The grain-catch game's tasks: the round task's states and table, and
// the creators and states of the items, passers-by, hose, digits and cursor.
#pragma once
#include <cstdint>

#include "runtime/sprite_list.h"
#include "runtime/task_list.h"

inline constexpr int16_t kGrainTaskPriority = 257;
inline constexpr int16_t kGrainCursorPriority = 256;
inline constexpr int kGrainRoundStates = 22;

// Letters that, held when a round starts, select the hidden modes.
inline constexpr int kGrainFastKey = 'Q';
inline constexpr int kGrainSwayKey = 'W';

// 0 reset, 1 wait for Playing, 2 READY then GO, 3 play, 4 after the miss,
// 6 lose wait, 7 hold, 8 hand-over, 21 kill; the rest idle.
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

void GameCursorCreate();
void GameCursorUpdate();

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
