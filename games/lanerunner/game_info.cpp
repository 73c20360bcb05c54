// What the lane-runner tells the shell about itself, and its program record.
#include "runtime/game_interfaces.h"

void MgGetGameInfo(MgGameInfo* info) {
    info->title = "ペンモのキャッチ";
    info->version = "1.00";
    info->gameId = "QAL100";
    info->scoreUnit = "％引き";
    info->width = 400;
    info->height = 300;
    info->frameInterval = 0;
}

const platform::ProgramRecord& MgProgram() {
    static const platform::ProgramRecord record = [] {
        platform::ProgramRecord r;
        r.name = "lanerunner";
        r.fieldWidth = 400;
        r.fieldHeight = 300;
        r.chance = platform::ChanceForm::CompareWithN;
        r.recordsWheel = true;
        r.keepAliveSound = false;
        r.rankingUpload = true;
        r.intro = platform::IntroKind::MakerLogo;
        return r;
    }();
    return record;
}
