// A small game for the headless runner's own tests: the intro, then rounds
// of 50 steps that hand over a score of 7 and go back to Idle.
#include <cstdint>

#include "runtime/game_descriptor.h"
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

void MgLoadGameAssets() { g_sound = wzSoundLoadObject("logo2.wav"); }

void MgGameStart() {
    static_cast<RoundWork*>(wzTaskCreate(kRoundTable, 257, 1, sizeof(RoundWork)))->steps = 0;
    wzGetHost()->SetGameState(Idle);
}

}  // namespace

const MgGameDescriptor& MgGame() {
    static const MgGameDescriptor game = [] {
        MgGameDescriptor g;
        g.program = "testgame";
        g.info = {"testgame", "1.00", "TST100", "", 400, 300, 0};
        g.loadAssets = MgLoadGameAssets;
        g.start = MgGameStart;
        return g;
    }();
    return game;
}
