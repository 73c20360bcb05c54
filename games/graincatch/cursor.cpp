// The game's own mouse cursor, shown while the runtime hides the system one.
#include "games/graincatch/grain_game.h"
#include "games/graincatch/grain_tasks.h"
#include "runtime/game_module.h"

namespace {

// This is the cursor task's work area, holding the sprite made at creation.
struct GameCursor {
    WzSprite* sprite;
};

// The first table entry runs every frame; the second deletes the task.
const WzStateFunc kCursorTable[] = {GameCursorUpdate, wzTaskDeleteCurrent};

}  // namespace

void GameCursorCreate() {
    auto* c = static_cast<GameCursor*>(
        wzTaskCreate(kCursorTable, kGrainCursorPriority, 1, sizeof(GameCursor)));
    if (!c) return;
    c->sprite =
        wzSpriteMake(11002, grainAssets.objects[kGrainHyouji], 132, 194, 148, 210, 0, 0, true);
}

// The sprite shows the pressed image (source x 149 to 165) while either button is held and the
// plain one (132 to 148) otherwise. It is only visible while wzCursorShown is 0, and it is moved
// to the mouse position.
void GameCursorUpdate() {
    WzSprite* s = static_cast<GameCursor*>(wzCurrentWork)->sprite;
    const bool held = wzInput.leftHeld || wzInput.rightHeld;
    wzSpriteSetSource(s, held ? 149 : 132, 194, held ? 165 : 148, 210);
    s->visible = wzCursorShown == 0 ? 1 : 0;
    wzSpritePlace(s, wzInput.mouseX, wzInput.mouseY);
}
