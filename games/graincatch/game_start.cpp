// The grain-catch start: the round task, the scene sprites that live for
// the whole run, the score digits and the cursor.
#include "games/graincatch/grain_game.h"
#include "games/graincatch/grain_tasks.h"
#include "platform/calendar.h"
#include "runtime/game_interfaces.h"
#include "runtime/game_kit.h"
#include "runtime/random.h"

namespace graincatch {

GrainGame grainGame;
GrainAssets grainAssets;
GrainScene grainScene;

// The steps run in this order: seed the generator, create the round task, seed again, make the
// scene sprites, create the score digits and cursor, and finally put the host into the Idle state.
void MgGameStart() {
    const int* o = grainAssets.objects;
    wzSeedRandom(static_cast<uint32_t>(platform::UnixTime()));
    wzTaskCreate(kGrainRoundTable, kWzGameTaskPriority, 1, sizeof(GrainRoundWork));
    wzSeedRandom(static_cast<uint32_t>(platform::UnixTime()));

    GrainScene& s = grainScene;
    // Each sprite takes a source rectangle as left, top, right, bottom in its bitmap, then a
    // screen position. The final flag is false only for the banner and the egg.
    s.title = wzSpriteMake(kWzKeyTitle, o[kGrainTitle], 0, 0, 400, 300, 0, 0, true);
    s.background = wzSpriteMake(kWzKeyBackground, o[kGrainBg1], 0, 0, 400, 300, 0, 0, true);
    s.banner = wzSpriteMake(kWzKeyBanner, o[kGrainHyouji], 0, 0, 361, 72, 19, 111, false);
    s.label = wzSpriteMake(kWzKeyBanner, o[kGrainHyouji], 0, 180, 111, 193, 287, 285, true);
    // Both catwalks come from one bitmap. Rows 0 to 60 are shown at y 87 and rows 60 to 120 at y
    // 231.
    s.upperCatwalk = wzSpriteMake(kGrainKeyUpperCatwalk, o[kGrainCatwalk], 0, 0, 400, 60, 0, 87, true);
    s.lowerCatwalk = wzSpriteMake(kGrainKeyLowerCatwalk, o[kGrainCatwalk], 0, 60, 400, 120, 0, 231, true);
    s.playerBody = wzSpriteMake(kGrainKeyFigure, o[kGrainPemmo], 0, 0, 52, 120, 31, 0, true);
    s.bowl = wzSpriteMake(kGrainKeyHeld, o[kGrainPemmo], 212, 0, 270, 58, 0, 37, true);
    s.dropperBody = wzSpriteMake(kGrainKeyFigure, o[kGrainCherry], 0, 0, 67, 117, 29, 0, true);
    s.dropperPartA = wzSpriteMake(kGrainKeyFigure, o[kGrainCherry], 272, 0, 301, 19, 21, 41, true);
    s.dropperPartB = wzSpriteMake(kGrainKeyHeld, o[kGrainCherry], 272, 20, 307, 35, 34, 38, true);
    // The egg starts at y -86, above the top edge of the screen.
    s.egg = wzSpriteMake(kGrainKeyEgg, o[kGrainHyouji], 224, 194, 275, 280, 235, -86, false);

    ScoreDigitsCreate();
    GameCursorCreate();
    wzGetHost()->SetGameState(Idle);
}

void GameCursorCreate() {
    // The two rectangles are the normal cursor image (x 132 to 148) and the held image (x 149 to
    // 165), both on rows 194 to 210 of hyouji.bmp.
    wzCursorCreate(
        {11002, grainAssets.objects[kGrainHyouji], 132, 194, 148, 210, true, 149, 194, 165, 210},
        kWzCursorTaskPriority);
}

}  // namespace graincatch
