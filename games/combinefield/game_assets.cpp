// The combine-field asset list. The order is fixed: the kind table of the
// field objects picks its bitmap by the position in OrchardWorld::images.
#include "games/combinefield/orchard_world.h"
#include "runtime/display.h"
#include "runtime/game_interfaces.h"
#include "runtime/sound_table.h"

namespace combinefield {

void MgLoadGameAssets() {
    static const char* const kBitmaps[kOrchardImageCount] = {
        "parts.bmp",    "yama1.bmp",    "yama2.bmp",       "combine.bmp",
        "jama_big.bmp", "jama_iwa.bmp", "jama_pemmo.bmp",
    };
    for (int i = 0; i < kOrchardImageCount; ++i) orchardWorld.images[i] = wzLoadObject(kBitmaps[i]);

    OrchardSounds& s = orchardWorld.sounds;
    s.bgm = wzSoundLoadObject("bgm.wav");
    s.ready = wzSoundLoadObject("ready.wav");
    s.go = wzSoundLoadObject("go.wav");
    s.puu = wzSoundLoadObject("puu.wav");
    s.hit = wzSoundLoadObject("hit.wav");
    s.bonus = wzSoundLoadObject("bonus.wav");
}

}  // namespace combinefield
