// The combine-field game's shared quantities: what the round task, the
// field objects, the combine, the chaff and the score display all read.
// Field units: x is lateral, height is up, depth runs ahead; the combine
// sits at depth 10, the camera at depth -10.
#pragma once
#include <cstdint>

#include "runtime/sprite_list.h"

namespace combinefield {

// Positions in OrchardWorld::images, in the order the asset list loads them.
enum OrchardImage : int {
    kOrchardParts = 0,
    kOrchardMountainsLeft = 1,
    kOrchardMountainsRight = 2,
    kOrchardCombineSheet = 3,
    kOrchardBigSheet = 4,
    kOrchardRockSheet = 5,
    kOrchardFigureSheet = 6,
    kOrchardImageCount = 7,
};

// Sound-table indices (0 without a sound device), in asset-list order.
struct OrchardSounds {
    int32_t bgm, ready, go, puu, hit, bonus;
};

struct OrchardWorld {
    int32_t images[kOrchardImageCount];
    OrchardSounds sounds;
    float speed;    // field units per step
    float score;    // the display shows its whole part
    float playerX;  // -30..30, also the camera's x
    float tilt;     // -1..1
    int32_t pattern;  // 1..10
    float sweep;      // nonzero: every round object ends itself
    int32_t crashed;
    int32_t losePose;
    int32_t rareLook;
    int32_t hiddenMode;
    WzSprite* titleSprite;
    WzSprite* bannerSprite;
    WzSprite* rarePicture;
};

extern OrchardWorld orchardWorld;

// The round task's work area.
struct OrchardRoundWork {
    int32_t holdSteps;
    float eventCount;     // events of the pattern in force, 0..65
    float distance;       // field units since the last crop row
    float eventClock;     // crop rows since the last event
    float patternCountA;  // the pattern's own sub-counters
    float patternCountB;
    int32_t bannerSteps;
    int32_t safeLane;  // -2..2
    float rareTimer;
};

// Work areas of the round's object tasks; every one begins with its sprite
// (or sprites), which the reset's sweep deletes.
struct FieldObject {
    WzSprite* sprite;
    float x;
    float height;
    float depth;  // the camera at -10, the combine at 10; objects enter at 100
    float phase;  // animation, 0 <= phase < 2
    int32_t kind;
};

inline constexpr int kOrchardCombineParts = 9;

struct OrchardCombine {
    WzSprite* parts[kOrchardCombineParts];
    float trackPhase;
    float bobPhase;
    float leanClock;
};

struct ChaffParticle {
    WzSprite* sprite;
    float x, y;    // field pixels
    float vx, vy;  // pixels per step
    int32_t age;   // steps
};

struct OrchardScoreboard {
    WzSprite* digits[5];
    WzSprite* unit;
    float wobblePhase;
};

}  // namespace combinefield
