// The throw-dodge start: the round task, the scene sprites, the actors and
// the generator's warm-up by the second of the minute.
#include "games/throwdodge/dodge_game.h"
#include "games/throwdodge/dodge_tasks.h"
#include "platform/calendar.h"
#include "runtime/game_interfaces.h"
#include "runtime/game_kit.h"
#include "runtime/random.h"

namespace throwdodge {

DodgeGame dodgeGame;
DodgeScene dodgeScene;

void MgGameStart() {
    wzTaskCreate(kDodgeRoundTable, kWzGameTaskPriority, 1, sizeof(DodgeRoundWork));

    DodgeScene& scene = dodgeScene;
    const int* b = dodgeAssets.bitmaps;
    scene.background =
        wzSpriteMake(kWzKeyBackground, b[kDodgeBackground], 0, 0, 500, 375, 0, 0, true);
    scene.title = wzSpriteMake(kWzKeyTitle, b[kDodgeTitle], 0, 0, 500, 375, 0, 0, true);
    scene.banner = wzSpriteMake(kWzKeyBanner, b[kDodgeParts], 0, 505, 364, 561, 68, 159, false);
    scene.strip = wzSpriteMake(kDodgeKeyStrip, b[kDodgeParts], 0, 73, 249, 111, 114, 112, true);
    scene.indicator = wzSpriteMake(kDodgeKeyStrip, b[kDodgeParts], 0, 112, 68, 204, 432, 88, true);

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

void GameCursorCreate() {
    wzCursorCreate({kWzKeyCursor, dodgeAssets.bitmaps[kDodgeParts], 365, 505, 381, 521},
                   kWzCursorTaskPriority);
}

}  // namespace throwdodge
