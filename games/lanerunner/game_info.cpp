// The lane-runner's descriptor: what it tells the shell about itself and
// its choices of the shared runtime's options.
#include "games/lanerunner/lane_tasks.h"
#include "runtime/game_descriptor.h"

const MgGameDescriptor& MgGame() {
    using namespace lanerunner;
    static const MgGameDescriptor game = [] {
        MgGameDescriptor g;
        g.program = "lanerunner";
        g.info.title = "ペンモのキャッチ";
        g.info.version = "1.00";
        g.info.gameId = "QAL100";
        g.info.scoreUnit = "％引き";
        g.info.width = 400;
        g.info.height = 300;
        g.info.frameInterval = 0;
        g.chance = WzChanceForm::EqualsN;
        g.recordsWheel = true;
        g.rankingUpload = true;
        g.loadAssets = MgLoadGameAssets;
        g.start = MgGameStart;
        return g;
    }();
    return game;
}
