// The grain-catch asset list. The order is fixed: every index lands under
// its role, and the keep-alive sound restarts once the waves are in.
#include "games/graincatch/grain_game.h"
#include "runtime/display.h"
#include "runtime/game_interfaces.h"
#include "runtime/sound_table.h"

namespace graincatch {

void MgLoadGameAssets() {
    static const char* const kBitmaps[kGrainObjectCount] = {
        "title.bmp", "BG1.bmp",    "BG2.bmp",   "BG3.bmp",  "Catwalk.bmp", "Cherry.bmp",
        "kona.bmp",  "hyouji.bmp", "pemmo.bmp", "pipe.bmp", "sonota.bmp",
    };
    for (int i = 0; i < kGrainObjectCount; ++i) grainAssets.objects[i] = wzLoadObject(kBitmaps[i]);

    GrainSounds& s = grainAssets.sounds;
    s.bgm = wzSoundLoadObject("bgm.wav");
    s.bgm2 = wzSoundLoadObject("bgm2.wav");
    s.ready = wzSoundLoadObject("ready.wav");
    s.go = wzSoundLoadObject("go.wav");
    s.puu = wzSoundLoadObject("puu.wav");
    s.bonus = wzSoundLoadObject("bonus.wav");
    s.pemmo = wzSoundLoadObject("pemmo.wav");
    s.ok1 = wzSoundLoadObject("ok1.wav");
    wzSoundKeepAlive();
}

}  // namespace graincatch
