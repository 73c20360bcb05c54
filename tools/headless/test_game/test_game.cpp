// A small game for the headless runner's own tests: the intro, then rounds
// of 50 steps that hand over a score of 7 and go back to Idle.
#include <cstdint>

#include "runtime/game_interfaces.h"
#include "runtime/sound_table.h"
#include "runtime/task_list.h"

namespace {

struct RoundWork {
    int32_t steps;
};

int g_sound = 0;

RoundWork& Work() { return *static_cast<RoundWork*>(wzCurrentWork); }

void WaitForPlay() {
    if (wzGetHost()->GetGameState() == Playing) {
        Work().steps = 0;
        wzSoundPlay(g_sound, 0);
        ++*wzCurrentState;
    }
}

void Play() {
    if (wzGetHost()->GetGameState() == Idle) {
        *wzCurrentState = 0;
        return;
    }
    if (++Work().steps == 50) {
        wzGetHost()->SubmitScore("7", 7);
        wzGetHost()->SetGameState(Idle);
        *wzCurrentState = 0;
    }
}

const WzStateFunc kRoundTable[] = {WaitForPlay, Play, wzTaskDeleteCurrent};

}  // namespace

const platform::ProgramRecord& MgProgram() {
    static const platform::ProgramRecord record = [] {
        platform::ProgramRecord r;
        r.name = "testgame";
        return r;
    }();
    return record;
}

void MgGetGameInfo(MgGameInfo* info) {
    info->title = "testgame";
    info->version = "1.00";
    info->gameId = "TST100";
    info->scoreUnit = "";
    info->width = 400;
    info->height = 300;
    info->frameInterval = 0;
}

void MgLoadGameAssets() { g_sound = wzSoundLoadObject("logo2.wav"); }

void MgGameStart() {
    static_cast<RoundWork*>(wzTaskCreate(kRoundTable, 257, 1, sizeof(RoundWork)))->steps = 0;
    wzGetHost()->SetGameState(Idle);
}
