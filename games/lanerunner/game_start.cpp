// The lane-runner's start: the round task, the sprites that live for the
// whole run, the cursor, the season and the screen of the projector.

#include "games/lanerunner/lane_draw.h"
#include "games/lanerunner/lane_tasks.h"
#include "games/lanerunner/lane_world.h"
#include "platform/calendar.h"
#include "runtime/game_descriptor.h"
#include "runtime/game_kit.h"
#include "runtime/projector.h"
#include "runtime/random.h"

namespace lanerunner {

// The one world that every task shares; as a namespace-scope object it starts zeroed before
// MgGameStart fills it.
LaneWorld laneWorld;

void MgGameStart() {
    LaneWorld& w = laneWorld;
    wzSeedRandom(static_cast<uint32_t>(platform::UnixTime()));
    wzTaskCreate(kLaneRoundTable, kWzGameTaskPriority, 1, sizeof(LaneRoundWork));
    wzSeedRandom(static_cast<uint32_t>(platform::UnixTime()));

    w.titleSprite = wzSpriteMake(kWzKeyTitle, w.objects[kLaneTitle], 0, 0, 400, 300, 0, 0, true);
    // The 363 x 77 banner at 19, 111 sits centred on the 400 x 300 screen: (400 - 363) / 2 = 18.5
    // and (300 - 77) / 2 = 111.5.
    w.bannerSprite = wzSpriteMake(kWzKeyBanner, w.objects[kLaneBannerSheet], 0, 0, 363, 77, 19, 111, true);
    // Source 0, 122 is the grounded picture that StepVertical restores; this 95 x 13 cell ends at
    // 398, 297, the bottom-right corner.
    w.indicatorSprite =
        wzSpriteMake(kWzKeyBanner, w.objects[kLanePartsSheet], 0, 122, 95, 135, 303, 284, true);
    // Both sprites of each slot start hidden; StepItem shows a slot's pair only while its item is
    // on the road.
    for (int i = 0; i < kLaneItemSlots; ++i) {
        w.itemSprites[i] =
            wzSpriteMake(kLaneKeyRoad, w.objects[kLaneItemSheet], 0, 0, 56, 107, 0, 0, false);
        w.markerSprites[i] =
            wzSpriteMake(kLaneKeyRoad, w.objects[kLanePartsSheet], 308, 219, 367, 242, 0, 0, false);
    }

    LaneCursorCreate();

    const int month = platform::GetLocalTime().month;
    // December to March, counting months from 1; LaneSpawnParticles then makes snow instead of
    // sparks.
    w.winter = (month == 12 || month <= 3) ? 1 : 0;

    ProjSetScreen(wzGame().info.width, wzGame().info.height);
    wzGetHost()->SetGameState(Idle);
}

void LaneCursorCreate() {
    wzCursorCreate({kWzKeyCursor, laneWorld.objects[kLanePartsSheet], 260, 35, 276, 51, true, 276, 35, 292, 51},
                   kWzCursorTaskPriority);
}

}  // namespace lanerunner
