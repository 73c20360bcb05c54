// The lane-runner's round quantities, shared by the round task and every
// object task of the road. World units: lanes at x -10, 0 and 10, height 13
// is the ground, depth is the distance ahead of the rider.
#pragma once
#include <cstdint>

#include "runtime/sprite_list.h"

namespace lanerunner {

inline constexpr int kLaneItemSlots = 100;
inline constexpr float kLaneGround = 13.0f;

// Positions in LaneWorld::objects, in the order the asset list loads them.
enum LaneObject : int {
    kLaneSkyLow = 0,
    kLaneSkyMiddle = 1,
    kLaneSkyHigh = 2,
    kLaneItemSheet = 3,
    kLaneRiderSheet = 4,
    kLaneBannerSheet = 5,
    kLanePartsSheet = 6,
    kLanePropSheet = 7,
    kLaneTitle = 8,
    kLaneRareBalloonSheet = 9,
    kLaneObjectCount = 10,
};

// One slot of the item ring.
struct LaneItem {
    int32_t state;  // 0 free, 1 on the road
    float x;
    float height;
    float depth;
    int32_t kind;  // picture column 0..5
    int32_t mark;  // picture row: 0 untouched, 1 thrown at, 2 hit, 3 rare hit
};

// Sound-table indices of the asset list's waves (0 without a sound device).
struct LaneSounds {
    int bgm, ready, go, puu, hit, cow, bonus, poi, ok, jump, get;
};

struct LaneWorld {
    float speed;
    float score;
    float combo;
    float ammo;
    float riderX;
    float laneTarget;
    float height;
    float verticalSpeed;
    float hoverTimer;
    int32_t crashed;
    int32_t losePose;
    bool sweep;
    int32_t oneButtonMode;
    int32_t winter;
    int32_t nextItemSlot;
    LaneItem items[kLaneItemSlots];
    WzSprite* itemSprites[kLaneItemSlots];
    WzSprite* markerSprites[kLaneItemSlots];
    WzSprite* titleSprite;
    WzSprite* bannerSprite;
    WzSprite* indicatorSprite;
    int objects[kLaneObjectCount];
    LaneSounds sounds;
    int32_t flyerActive;
    float flyerX;
    float flyerY;
};

extern LaneWorld laneWorld;

// The round task's work area.
struct LaneRoundWork {
    float holdSteps;
    int32_t bannerSteps;
    float distance;
};

}  // namespace lanerunner
