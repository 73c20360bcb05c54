// The game's own mouse cursor, shown while the runtime hides the system one.
#include "games/combinefield/orchard_draw.h"
#include "games/combinefield/orchard_tasks.h"
#include "games/combinefield/orchard_world.h"
#include "runtime/game_module.h"

namespace {

struct OrchardCursor {
    WzSprite* sprite;
};

const WzStateFunc kCursorTable[] = {OrchardCursorStep, wzTaskDeleteCurrent};

}  // namespace

// One task at cursor priority owns a single sprite keyed 10002 from the parts sheet.
void OrchardCursorCreate() {
    auto* c = static_cast<OrchardCursor*>(
        wzTaskCreate(kCursorTable, kOrchardCursorPriority, 1, sizeof(OrchardCursor)));
    c->sprite = OrchardSprite(10002, kOrchardParts, 300, 178, 316, 194, 0, 0, true);
}

// Each step the pressed picture (317 to 333) shows while either button is held. The sprite is
// hidden whenever wzCursorShown is nonzero, and it follows the mouse.
void OrchardCursorStep() {
    WzSprite* s = static_cast<OrchardCursor*>(wzCurrentWork)->sprite;
    const bool held = wzInput.leftHeld || wzInput.rightHeld;
    wzSpriteSetSource(s, held ? 317 : 300, 178, held ? 333 : 316, 194);
    s->visible = wzCursorShown == 0 ? 1 : 0;
    wzSpritePlace(s, wzInput.mouseX, wzInput.mouseY);
}
