// The game's own mouse cursor, shown while the runtime hides the system one.
#include "games/lanerunner/lane_draw.h"
#include "games/lanerunner/lane_tasks.h"
#include "games/lanerunner/lane_world.h"
#include "runtime/game_module.h"

namespace {

struct LaneCursor {
    WzSprite* sprite;
};

// Entry 0 steps the cursor every frame and entry 1 deletes the task; nothing in this file moves
// the state to entry 1.
const WzStateFunc kCursorTable[] = {LaneCursorStep, wzTaskDeleteCurrent};

}  // namespace

void LaneCursorCreate() {
    auto* c = static_cast<LaneCursor*>(
        wzTaskCreate(kCursorTable, kLaneCursorPriority, 1, sizeof(LaneCursor)));
    c->sprite =
        wzSpriteMake(10002, laneWorld.objects[kLanePartsSheet], 260, 35, 276, 51, 0, 0, true);
}

void LaneCursorStep() {
    WzSprite* s = static_cast<LaneCursor*>(wzCurrentWork)->sprite;
    const bool held = wzInput.leftHeld || wzInput.rightHeld;
    // With either button held, the source shifts one 16-pixel cell to the right, from 260..276 to
    // 276..292, to show the pressed picture.
    wzSpriteSetSource(s, held ? 276 : 260, 35, held ? 292 : 276, 51);
    // Shown only while wzCursorShown is 0.
    s->visible = wzCursorShown == 0 ? 1 : 0;
    wzSpritePlace(s, wzInput.mouseX, wzInput.mouseY);
}
