// What the throw-dodge program tells the runtime and the shell about itself.
#include "games/throwdodge/dodge_game.h"
#include "games/throwdodge/dodge_tasks.h"
#include "runtime/game_descriptor.h"

const MgGameDescriptor& MgGame() {
    using namespace throwdodge;
    static const MgGameDescriptor game = [] {
        MgGameDescriptor d;
        d.program = "throwdodge";
        d.info.title = "ペンモのコロコロ計画";
        d.info.version = "1.00";
        d.info.gameId = "ZR100";
        d.info.scoreUnit = "コロ";
        d.info.width = kDodgeFieldWidth;
        d.info.height = kDodgeFieldHeight;
        d.info.frameInterval = 0;
        // The game never seeds the generator; this form decides which
        // drawn values are the chances' hits.
        d.chance = WzChanceForm::EqualsHalfN;
        d.recordsWheel = false;
        d.rankingUpload = false;
        d.soundControl = false;
        d.introStart = PartnerLogoStart;
        d.loadAssets = MgLoadGameAssets;
        d.start = MgGameStart;
        d.homePage = "https://example.org/";
        d.homePageTip = "HUBO Mediaホームページ";
        d.videoMemoryFactor = 3175000;
        d.primaryInSystemMemory = true;
        return d;
    }();
    return game;
}
