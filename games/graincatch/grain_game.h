// The grain-catch game's shared round record, its asset indices and the
// small sprite helpers its tasks use. The round task writes the record;
// the item, passer-by, hose, digit and cursor tasks read it.
#pragma once
#include <cstdint>

#include "runtime/sprite_list.h"
#include "runtime/truncation.h"

namespace graincatch {

// Positions in GrainAssets::objects, in the order the asset list loads them.
enum GrainObject : int {
    kGrainTitle = 0,
    kGrainBg1 = 1,
    kGrainBg2 = 2,
    kGrainBg3 = 3,
    kGrainCatwalk = 4,
    kGrainCherry = 5,
    kGrainKona = 6,
    kGrainHyouji = 7,
    kGrainPemmo = 8,
    kGrainPipe = 9,
    kGrainSonota = 10,
    kGrainObjectCount = 11,
};

// Sound-table indices (0 without a sound device).
struct GrainSounds {
    int bgm, bgm2, ready, go, puu, bonus, pemmo, ok1;
};

struct GrainAssets {
    int objects[kGrainObjectCount];
    GrainSounds sounds;
};

// The scene sprites made once by MgGameStart.
struct GrainScene {
    WzSprite* title;
    WzSprite* background;
    WzSprite* banner;
    WzSprite* label;
    WzSprite* upperCatwalk;
    WzSprite* lowerCatwalk;
    WzSprite* playerBody;
    WzSprite* bowl;
    WzSprite* dropperBody;
    WzSprite* dropperPartA;
    WzSprite* dropperPartB;
    WzSprite* egg;
};

struct GrainGame {
    float speed;
    float score;
    float playerX;
    float walkPhase;
    float bowlPhase;
    int32_t playerLook;
    float dropperX;
    float dropperTarget;
    int32_t dropperMoving;
    float pourFrame;
    int32_t dropperLook;
    float restLeft;
    float nextRestAt;
    int32_t grainCount;
    int32_t scene;
    int32_t missed;
    int32_t waiting;
    int32_t fastMode;
    int32_t swayMode;
    int32_t passerShown[3];
    int32_t eggFalling;
};

extern GrainGame grainGame;
extern GrainAssets grainAssets;
extern GrainScene grainScene;

// The round task's work area; the two words after the counter are only
// zeroed.
struct GrainRoundWork {
    float loseTimer;
    int32_t bannerCounter;
    int32_t spare[3];
};

}  // namespace graincatch
