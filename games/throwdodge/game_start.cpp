// The throw-dodge start: the round task, the scene sprites, the actors and
// the generator's warm-up by the second of the minute.
#include "games/throwdodge/dodge_game.h"
#include "games/throwdodge/dodge_tasks.h"
#include "platform/calendar.h"
#include "runtime/game_interfaces.h"
#include "runtime/random.h"

DodgeGame dodgeGame;
DodgeScene dodgeScene;

namespace {

WzSprite* CreateSprite(uint32_t key, int bitmap, int left, int top, int right, int bottom, int x,
                       int y, bool visible) {
    return wzSpriteMake(key, dodgeAssets.bitmaps[bitmap], left, top, right, bottom, x, y, visible);
}

}  // namespace

void MgGameStart() {
    wzTaskCreate(kDodgeRoundTable, kDodgeTaskPriority, 1, sizeof(DodgeRoundWork));

    DodgeScene& scene = dodgeScene;
    scene.background =
        CreateSprite(kDodgeKeyBackground, kDodgeBackground, 0, 0, 500, 375, 0, 0, true);
    scene.title = CreateSprite(kDodgeKeyTitle, kDodgeTitle, 0, 0, 500, 375, 0, 0, true);
    scene.banner = CreateSprite(kDodgeKeyBanner, kDodgeParts, 0, 505, 364, 561, 68, 159, false);
    scene.strip = CreateSprite(kDodgeKeyStrip, kDodgeParts, 0, 73, 249, 111, 114, 112, true);
    scene.indicator = CreateSprite(kDodgeKeyStrip, kDodgeParts, 0, 112, 68, 204, 432, 88, true);

    ScoreDigitsCreate();
    GameCursorCreate();
    RobotCreate();
    ThrowerCreate();

    // Never seeded: the discarded draws are the only thing that differs
    // between two runs.
    const int second = platform::GetLocalTime().second;
    for (int i = 0; i < second; ++i) wzRandom(0, 1000);

    wzGetHost()->SetGameState(Idle);
}
