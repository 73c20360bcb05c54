// The throw-dodge game's tasks: the round task's table and states, the
// actors' creators and states, and the partner-and-maker intro.
#pragma once
#include <cstdint>

#include "runtime/game_kit.h"
#include "runtime/sprite_list.h"
#include "runtime/task_list.h"
#include "runtime/truncation.h"

namespace throwdodge {

inline constexpr int kDodgeRoundStates = 22;

// Sprite keys, back to front.
inline constexpr uint32_t kDodgeKeyThrower = 11;
inline constexpr uint32_t kDodgeKeyStrip = 12;
inline constexpr uint32_t kDodgeKeyThrown = 31;
inline constexpr uint32_t kDodgeKeyRobot = 51;

// The round task's (RoundTask's) states; the rest of its table idles.
enum class DodgeRoundState : int16_t {
    Reset = 0,
    WaitStart = 1,  // for Playing
    Ready = 2,      // READY and GO
    Play = 3,
    LoseWait = 6,
    LoseHold = 7,
    HandOver = 8,  // the score hand-over
    Kill = 21,
};
static_assert(kDodgeRoundStates == static_cast<int>(DodgeRoundState::Kill) + 1);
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

// The game's cursor, through the runtime's cursor task.
void GameCursorCreate();

// The intro that wzStartUp continues in: the partner's logo, then the
// maker's while the game's assets load.
void PartnerLogoStart();
void PartnerLogoShow();
void PartnerLogoIdle();
void PartnerLogoLoad();
void PartnerLogoEnd();

// The entry points the descriptor names: the asset list and the start.
void MgLoadGameAssets();
void MgGameStart();

}  // namespace throwdodge
