// The combine-field start: the round task, the fixed scenery laid out once
// per run, the cursor and the screen of the projector.
#include "games/combinefield/orchard_draw.h"
#include "games/combinefield/orchard_tasks.h"
#include "games/combinefield/orchard_world.h"
#include "platform/calendar.h"
#include "runtime/game_interfaces.h"
#include "runtime/projector.h"
#include "runtime/random.h"

OrchardWorld orchardWorld;

namespace {

void SeedFromClock() { wzSeedRandom(static_cast<uint32_t>(platform::UnixTime())); }

// The small pieces standing on the horizon: bushes or barns.
void CreateHorizonPiece() {
    int left, top, right, bottom, y;
    uint32_t key;
    if (wzRandom(0, 1) == 1) {
        const int n = wzRandom(0, 5);
        key = 5;
        left = 60 * n, top = 153, right = 60 * n + 59, bottom = 177, y = 87;
    } else {
        const int n = wzRandom(0, 3);
        key = 6;
        left = 75 * n, top = 178, right = 75 * n + 74, bottom = 208, y = 81;
    }
    const int x = wzRandom(-59, 400);
    OrchardSprite(key, kOrchardParts, left, top, right, bottom, x, y, true);
}

// Clouds and birds of three sizes.
void CreateSkyObject() {
    int left, top, right, bottom;
    if (wzRandom(0, 1) == 1) {
        const int n = wzRandom(0, 4);
        left = 86 * n, top = 0, right = 86 * n + 85, bottom = 28;
    } else if (wzRandom(0, 1) == 1) {
        const int n = wzRandom(0, 1);
        left = 122 * n, top = 29, right = 122 * n + 121, bottom = 68;
    } else {
        const int n = wzRandom(0, 1);
        left = 200 * n, top = 69, right = 200 * n + 199, bottom = 121;
    }
    const int x = wzRandom(-59, 400);
    const int y = wzRandom(-10, 80);
    OrchardSprite(2, kOrchardParts, left, top, right, bottom, x, y, true);
}

}  // namespace

void MgGameStart() {
    OrchardWorld& w = orchardWorld;
    wzTaskCreate(kOrchardRoundTable, kOrchardTaskPriority, 1, sizeof(OrchardRoundWork));
    SeedFromClock();

    w.titleSprite = OrchardSprite(10001, kOrchardParts, 0, 1281, 400, 1581, 0, 0, true);
    OrchardSprite(1, kOrchardParts, 0, 981, 400, 1281, 0, 0, true);
    OrchardSprite(7, kOrchardParts, 0, 789, 400, 981, 0, 108, true);
    OrchardSprite(3, kOrchardMountainsLeft, 0, 0, 400, 104, -60, 4, true);
    OrchardSprite(3, kOrchardMountainsRight, 0, 0, 400, 104, 340, 4, true);
    OrchardSprite(4, kOrchardParts, 0, 122, 400, 152, 0, 92, true);
    for (int i = 0; i < 9; ++i) CreateHorizonPiece();
    for (int i = 0; i < 5; ++i) CreateSkyObject();

    w.bannerSprite = OrchardSprite(9001, kOrchardParts, 0, 497, 386, 579, 8, 109, true);
    OrchardSprite(10000, kOrchardParts, 93, 454, 201, 467, 289, 284, true);
    w.rarePicture = OrchardSprite(9000, kOrchardParts, 0, 663, 290, 788, 55, 87, false);

    OrchardCursorCreate();
    SeedFromClock();
    ProjSetScreen(400, 300);
    wzGetHost()->SetGameState(Idle);
}
