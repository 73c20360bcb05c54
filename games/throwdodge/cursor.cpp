// The game's own mouse cursor, shown while the runtime hides the system one.
#include "games/throwdodge/dodge_game.h"
#include "games/throwdodge/dodge_tasks.h"
#include "runtime/game_module.h"

namespace {

struct GameCursor {
    WzSprite* sprite;
};

// State 0 moves the cursor every frame, and state 1 deletes the task.
const WzStateFunc kCursorTable[] = {GameCursorUpdate, wzTaskDeleteCurrent};

}  // namespace

void GameCursorCreate() {
    auto* c = static_cast<GameCursor*>(
        wzTaskCreate(kCursorTable, kDodgeCursorPriority, 1, sizeof(GameCursor)));
    // The 16 x 16 cell from (365, 505) to (381, 521) on the parts sheet.
    c->sprite = wzSpriteMake(kDodgeKeyCursor, dodgeAssets.bitmaps[kDodgeParts], 365, 505, 381, 521,
                             0, 0, true);
}

void GameCursorUpdate() {
    WzSprite* s = static_cast<GameCursor*>(wzCurrentWork)->sprite;
    // The sprite is visible only while wzCursorShown is 0, and any other value hides it.
    s->visible = wzCursorShown == 0 ? 1 : 0;
    wzSpritePlace(s, wzInput.mouseX, wzInput.mouseY);
}
