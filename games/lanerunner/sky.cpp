// The sky: three stacked layers that come down into view as the rider
// rises, and a rare flyer high above them.
#include "games/lanerunner/lane_draw.h"
#include "games/lanerunner/lane_tasks.h"
#include "games/lanerunner/lane_world.h"
#include "runtime/random.h"

namespace lanerunner {

namespace {

// The sky task's work block: three 400 × 300 layers and the flyer.
struct LaneSky {
    WzSprite* high;
    WzSprite* middle;
    WzSprite* low;
    WzSprite* flyer;
};

const WzStateFunc kSkyTable[] = {LaneSkyStep, wzTaskDeleteCurrent};

WzSprite* CreateLayer(int object, int y) {
    return wzSpriteMake(kWzKeyBackground, object, 0, 0, 400, 300, 0, y, true);
}

}  // namespace

// The layers start at y = -600, -300 and 0, stacking into one 900-high column. The flyer starts
// hidden at y = -744.
void LaneSkyCreate() {
    LaneWorld& w = laneWorld;
    auto* sky = static_cast<LaneSky*>(
        wzTaskCreate(kSkyTable, kWzGameTaskPriority, 1, sizeof(LaneSky)));
    sky->high = CreateLayer(w.objects[kLaneSkyHigh], -600);
    sky->middle = CreateLayer(w.objects[kLaneSkyMiddle], -300);
    sky->low = CreateLayer(w.objects[kLaneSkyLow], 0);
    sky->flyer = wzSpriteMake(kLaneKeyFlyer, w.objects[kLanePartsSheet], 39, 70, 133, 114, 400, -744, false);
    w.flyerActive = 0;
}

// Ends the task on sweep. Otherwise it shifts the whole column down by 1.3 × the height above
// kLaneGround. For example, 100 above ground moves the high layer from -600 to -470.
void LaneSkyStep() {
    LaneWorld& w = laneWorld;
    auto* sky = static_cast<LaneSky*>(wzCurrentWork);
    if (w.sweep) {
        wzSpriteDelete(sky->high);
        wzSpriteDelete(sky->middle);
        wzSpriteDelete(sky->low);
        wzSpriteDelete(sky->flyer);
        ++*wzCurrentState;
        return;
    }

    const float off = (w.height - kLaneGround) * 1.3f;
    wzSpritePlace(sky->high, 0, wzTrunc(-600.0f + off));
    wzSpritePlace(sky->middle, 0, wzTrunc(-300.0f + off));
    wzSpritePlace(sky->low, 0, wzTrunc(0.0f + off));

    // A new flyer can start only when none is active.
    if (wzChance(20000) && !w.flyerActive) {
        w.flyerX = 400;
        w.flyerY = 0;
        w.flyerActive = 1;
    }
    if (w.flyerActive) {
        // Adding off keeps the flyer moving with the layers. Starting at x = 400 and moving 8 left
        // per step, it passes -94 (its width) after 62 steps.
        wzSpritePlace(sky->flyer, wzTrunc(w.flyerX), wzTrunc(w.flyerY + off - 744.0f));
        sky->flyer->visible = 1;
        w.flyerX -= 8;
        w.flyerY += 4;
        if (w.flyerX < -94) w.flyerActive = 0;
    } else {
        sky->flyer->visible = 0;
    }
}

}  // namespace lanerunner
