// The throw-dodge game's tasks: the round task's table and states, the
// actors' creators and states, and the partner-and-maker intro.
#pragma once
#include <cstdint>

#include "runtime/sprite_list.h"
#include "runtime/task_list.h"
#include "runtime/truncation.h"

inline constexpr int16_t kDodgeTaskPriority = 257;
inline constexpr int16_t kDodgeCursorPriority = 256;
inline constexpr int kDodgeRoundStates = 22;

// Sprite keys, back to front.
inline constexpr uint32_t kDodgeKeyBackground = 1;
inline constexpr uint32_t kDodgeKeyThrower = 11;
inline constexpr uint32_t kDodgeKeyStrip = 12;
inline constexpr uint32_t kDodgeKeyThrown = 31;
inline constexpr uint32_t kDodgeKeyRobot = 51;
inline constexpr uint32_t kDodgeKeyBanner = 9001;
inline constexpr uint32_t kDodgeKeyDigits = 9501;
inline constexpr uint32_t kDodgeKeyTitle = 10001;
inline constexpr uint32_t kDodgeKeyCursor = 10002;

// The round task (RoundTask): 0 reset, 1 wait for Playing, 2 READY and GO,
// 3 play, 6 lose wait, 7 hold, 8 score hand-over, 21 kill; the rest idle.
extern const WzStateFunc kDodgeRoundTable[kDodgeRoundStates];

void DodgeRoundInit();
void DodgeRoundWaitStart();
void DodgeRoundReady();
void DodgeRoundPlay();
void DodgeRoundLoseWait();
void DodgeRoundLoseHold();
void DodgeRoundHandOver();
void IdleRoundState();

// The READY or GO banner squeezed into the box of banner counter n.
void DodgeBannerSqueeze(int n);

struct RobotState {
    float x;
    float phase;
    WzSprite* sprite;
    int32_t facing;  // 0 left, 1 right
};

void RobotCreate();
void RobotUpdate();

struct ThrowerState {
    float x;  // along the path, 0..224
    float phase;
    WzSprite* sprite;
    int32_t facing;  // 0 left, 1 right
    int32_t target;
};

void ThrowerCreate();
void ThrowerWalk();
void ThrowerThrow();

// One kind of thrown object: its first frame in the parts sheet, its size
// and the number of frames side by side, each width + 1 apart.
struct ThrownObjectKind {
    int sourceX, sourceY, width, height, frames;
};
inline constexpr int kThrownKindCount = 11;
inline constexpr int kThrownOil = 9;
inline constexpr int kThrownFreeze = 8;
inline constexpr int kThrownFlash = 10;
extern const ThrownObjectKind kThrownObjectKinds[kThrownKindCount];

struct ThrownObject {
    float x, y;  // top-left
    float throwerX;
    float bouncePhase;
    float framePhase;
    WzSprite* sprite;
    int32_t width, height;
    float drift;
    int32_t kind;
};

// The kind the next throw brings, drawing from the generator as a throw
// does; the score is the one before the throw's point.
int ThrownObjectPickKind(float score);
void SpawnThrownObject(int throwerX, int facing);
void ThrownObjectRise();
void ThrownObjectFall();
void ThrownObjectBounce();
void ThrownObjectFree();

void ScoreDigitsCreate();
void ScoreDigitsUpdate();
void ScoreDigitsFree();

void GameCursorCreate();
void GameCursorUpdate();

// The intro that wzStartUp continues in: the partner's logo, then the
// maker's while the game's assets load.
void PartnerLogoStart();
void PartnerLogoShow();
void PartnerLogoIdle();
void PartnerLogoLoad();
void PartnerLogoEnd();

