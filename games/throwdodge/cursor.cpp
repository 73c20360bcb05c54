// The game's own mouse cursor, shown while the runtime hides the system one.
#include "games/throwdodge/dodge_game.h"
#include "games/throwdodge/dodge_tasks.h"
#include "runtime/game_module.h"

namespace {

struct GameCursor {
    WzSprite* sprite;
};

const WzStateFunc kCursorTable[] = {GameCursorUpdate, wzTaskDeleteCurrent};

}  // namespace

void GameCursorCreate() {
    auto* c = static_cast<GameCursor*>(
        wzTaskCreate(kCursorTable, kDodgeCursorPriority, 1, sizeof(GameCursor)));
    c->sprite = wzSpriteCreate(kDodgeKeyCursor);
    c->sprite->object = dodgeAssets.bitmaps[kDodgeParts];
    wzSpriteSetSource(c->sprite, 365, 505, 381, 521);
    wzSpritePlace(c->sprite, 0, 0);
    c->sprite->visible = 1;
}

void GameCursorUpdate() {
    WzSprite* s = static_cast<GameCursor*>(wzCurrentWork)->sprite;
    s->visible = wzCursorShown == 0 ? 1 : 0;
    wzSpritePlace(s, wzInput.mouseX, wzInput.mouseY);
}
