// The grain-catch start: the round task, the scene sprites that live for
// the whole run, the score digits and the cursor.
#include "games/graincatch/grain_game.h"
#include "games/graincatch/grain_tasks.h"
#include "platform/calendar.h"
#include "runtime/game_interfaces.h"
#include "runtime/random.h"

GrainGame grainGame;
GrainAssets grainAssets;
GrainScene grainScene;

void MgGameStart() {
    const int* o = grainAssets.objects;
    wzSeedRandom(static_cast<uint32_t>(platform::UnixTime()));
    wzTaskCreate(kGrainRoundTable, kGrainTaskPriority, 1, sizeof(GrainRoundWork));
    wzSeedRandom(static_cast<uint32_t>(platform::UnixTime()));

    GrainScene& s = grainScene;
    s.title = wzSpriteMake(10001, o[kGrainTitle], 0, 0, 400, 300, 0, 0, true);
    s.background = wzSpriteMake(1, o[kGrainBg1], 0, 0, 400, 300, 0, 0, true);
    s.banner = wzSpriteMake(9001, o[kGrainHyouji], 0, 0, 361, 72, 19, 111, false);
    s.label = wzSpriteMake(9001, o[kGrainHyouji], 0, 180, 111, 193, 287, 285, true);
    s.upperCatwalk = wzSpriteMake(511, o[kGrainCatwalk], 0, 0, 400, 60, 0, 87, true);
    s.lowerCatwalk = wzSpriteMake(101, o[kGrainCatwalk], 0, 60, 400, 120, 0, 231, true);
    s.playerBody = wzSpriteMake(501, o[kGrainPemmo], 0, 0, 52, 120, 31, 0, true);
    s.bowl = wzSpriteMake(701, o[kGrainPemmo], 212, 0, 270, 58, 0, 37, true);
    s.dropperBody = wzSpriteMake(501, o[kGrainCherry], 0, 0, 67, 117, 29, 0, true);
    s.dropperPartA = wzSpriteMake(501, o[kGrainCherry], 272, 0, 301, 19, 21, 41, true);
    s.dropperPartB = wzSpriteMake(701, o[kGrainCherry], 272, 20, 307, 35, 34, 38, true);
    s.egg = wzSpriteMake(2, o[kGrainHyouji], 224, 194, 275, 280, 235, -86, false);

    ScoreDigitsCreate();
    GameCursorCreate();
    wzGetHost()->SetGameState(Idle);
}
