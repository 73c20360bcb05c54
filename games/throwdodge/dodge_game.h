// The throw-dodge game's round record, asset indices and the sprites that
// live for the whole run, shared by the round task and every actor.
#pragma once
#include <cstdint>

#include "runtime/sprite_list.h"

namespace throwdodge {

// Positions in DodgeAssets::bitmaps, in the order the asset list loads
// them; the oil effect picks the robot looks 3..8 by this position.
enum DodgeBitmap : int {
    kDodgeTitle = 0,
    kDodgeBackground = 1,
    kDodgeParts = 2,
    kDodgeRobot1 = 3,
    kDodgeRobot6 = 8,
    kDodgeBitmapCount = 9,
};

// Sound-table indices of the asset list's waves (0 without a sound device).
struct DodgeSounds {
    int bgm, ready, go, puu, poi, gon, oil, bonus;
};

struct DodgeAssets {
    int bitmaps[kDodgeBitmapCount];
    DodgeSounds sounds;
};

extern DodgeAssets dodgeAssets;

struct DodgeGame {
    float speed;
    float throwFactor;
    float score;
    int32_t started;
    int32_t hit;
    int32_t losePose;
    float oilTimer;
    float freezeTimer;
    float flashTimer;
    int32_t robotX;
};

extern DodgeGame dodgeGame;

// The scene sprites made by MgGameStart.
struct DodgeScene {
    WzSprite* background;
    WzSprite* title;
    WzSprite* banner;
    WzSprite* strip;
    WzSprite* indicator;
};

extern DodgeScene dodgeScene;

// The round task's work area: the indicator phase during play and the lose
// timer afterwards share the first word.
struct DodgeRoundWork {
    float phase;
    float bannerCounter;
};
static_assert(sizeof(DodgeRoundWork) == 8);

inline constexpr int kDodgeFieldWidth = 500;
inline constexpr int kDodgeFieldHeight = 375;

}  // namespace throwdodge
