// What the grain-catch game tells the runtime and the shell about itself.
#include "games/graincatch/grain_tasks.h"
#include "runtime/game_descriptor.h"
#include "runtime/game_interfaces.h"

const MgGameDescriptor& MgGame() {
    using namespace graincatch;
    // The lambda runs once, on the first call, and every later call returns the same static
    // descriptor.
    static const MgGameDescriptor game = [] {
        MgGameDescriptor d;
        d.program = "graincatch";
        d.info.title = "ペンモの砂";
        d.info.version = "1.00";
        d.info.gameId = "QEM100";
        d.info.scoreUnit = "砂ペンモ";
        d.info.width = 400;
        d.info.height = 300;
        d.info.frameInterval = 0;
        d.chance = WzChanceForm::EqualsN;
        d.recordsWheel = false;
        d.rankingUpload = true;
        d.soundControl = true;
        // The runtime gets two hooks: MgLoadGameAssets fills the asset indices, and MgGameStart
        // reads them to build the sprites.
        d.loadAssets = MgLoadGameAssets;
        d.start = MgGameStart;
        d.videoMemoryFactor = 3040000;
        d.primaryInSystemMemory = false;
        return d;
    }();
    return game;
}
