// The combine-field program's descriptor: what it tells the shell about
// itself and the runtime's options for it.
#include "games/combinefield/orchard_tasks.h"
#include "runtime/game_descriptor.h"

const MgGameDescriptor& MgGame() {
    using namespace combinefield;
    static const MgGameDescriptor game = [] {
        MgGameDescriptor g;
        g.program = "combinefield";
        g.info.title = "ペンモのオーチャード";
        g.info.version = "1.00";
        g.info.gameId = "QW100";
        g.info.scoreUnit = "ｈａ";
        g.info.width = 400;
        g.info.height = 300;
        g.info.frameInterval = 0;
        g.chance = WzChanceForm::EqualsN;
        g.recordsWheel = false;
        g.rankingUpload = true;
        g.soundControl = false;
        g.loadAssets = MgLoadGameAssets;
        g.start = MgGameStart;
        g.videoMemoryFactor = 3040000;
        g.primaryInSystemMemory = true;
        return g;
    }();
    return game;
}
