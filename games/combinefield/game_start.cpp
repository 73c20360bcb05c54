// The combine-field start: the round task, the fixed scenery laid out once
// per run, the cursor and the screen of the projector.
#include "games/combinefield/orchard_draw.h"
#include "games/combinefield/orchard_tasks.h"
#include "games/combinefield/orchard_world.h"
#include "platform/calendar.h"
#include "runtime/game_interfaces.h"
#include "runtime/game_kit.h"
#include "runtime/projector.h"
#include "runtime/random.h"

namespace combinefield {

// The one shared state that every combine-field task reads and writes.
OrchardWorld orchardWorld;

namespace {

void SeedFromClock() { wzSeedRandom(static_cast<uint32_t>(platform::UnixTime())); }

// The small pieces standing on the horizon: bushes behind or barns before.
void CreateHorizonPiece() {
    // The first draw chooses either one of six pictures spaced 60 apart, placed at y 87 under the
    // back key, or one of four spaced 75 apart, at y 81 under the front key. The sprite is not
    // kept.
    int left, top, right, bottom, y;
    uint32_t key;
    if (wzRandom(0, 1) == 1) {
        const int n = wzRandom(0, 5);
        key = kOrchardKeyFarBack;
        left = 60 * n, top = 153, right = 60 * n + 59, bottom = 177, y = 87;
    } else {
        const int n = wzRandom(0, 3);
        key = kOrchardKeyFarFront;
        left = 75 * n, top = 178, right = 75 * n + 74, bottom = 208, y = 81;
    }
    // x runs from -59 so a piece can stand partly off the left edge.
    const int x = wzRandom(-59, 400);
    wzSpriteMake(key, orchardWorld.images[kOrchardParts], left, top, right, bottom, x, y, true);
}

// Clouds and birds of three sizes.
void CreateSkyObject() {
    // The first draw picks the small row of five pictures spaced 86 apart. Otherwise a second draw
    // picks the middle row (two at 122) or the large row (two at 200).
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
    wzSpriteMake(kOrchardKeySky, orchardWorld.images[kOrchardParts], left, top, right, bottom, x, y,
                 true);
}

}  // namespace

void MgGameStart() {
    OrchardWorld& w = orchardWorld;
    // The round task is created before any sprite, and its states drive the round from here on.
    wzTaskCreate(kOrchardRoundTable, kWzGameTaskPriority, 1, sizeof(OrchardRoundWork));
    SeedFromClock();

    const int32_t* images = orchardWorld.images;
    const int32_t parts = images[kOrchardParts];
    w.titleSprite = wzSpriteMake(kWzKeyTitle, parts, 0, 1281, 400, 1581, 0, 0, true);
    wzSpriteMake(kWzKeyBackground, parts, 0, 981, 400, 1281, 0, 0, true);
    wzSpriteMake(kOrchardKeyField, parts, 0, 789, 400, 981, 0, 108, true);
    // The left sheet stands at -60 and the right at 340. Together they show one unbroken 800-wide
    // range across the 400-wide screen.
    wzSpriteMake(kOrchardKeyMountains, images[kOrchardMountainsLeft], 0, 0, 400, 104, -60, 4, true);
    wzSpriteMake(kOrchardKeyMountains, images[kOrchardMountainsRight], 0, 0, 400, 104, 340, 4,
                 true);
    wzSpriteMake(kOrchardKeyHills, parts, 0, 122, 400, 152, 0, 92, true);
    // Nine horizon pieces and five sky objects are placed at random positions for the whole run.
    for (int i = 0; i < 9; ++i) CreateHorizonPiece();
    for (int i = 0; i < 5; ++i) CreateSkyObject();

    w.bannerSprite = wzSpriteMake(kWzKeyBanner, parts, 0, 497, 386, 579, 8, 109, true);
    wzSpriteMake(kOrchardKeyLabel, parts, 93, 454, 201, 467, 289, 284, true);
    // The rare picture is made with its last flag false, the same as field objects, whose Draw
    // later sets `visible`.
    w.rarePicture = wzSpriteMake(kOrchardKeyRarePicture, parts, 0, 663, 290, 788, 55, 87, false);

    OrchardCursorCreate();
    SeedFromClock();
    // The projector's screen matches the 400 x 300 game size.
    ProjSetScreen(400, 300);
    wzGetHost()->SetGameState(Idle);
}

// The runtime cursor task gets the normal picture (300, 178 to 316, 194) and the pressed one 17 to
// the right.
void OrchardCursorCreate() {
    wzCursorCreate(
        {kWzKeyCursor, orchardWorld.images[kOrchardParts], 300, 178, 316, 194, true, 317, 178, 333,
         194},
        kWzCursorTaskPriority);
}

}  // namespace combinefield
