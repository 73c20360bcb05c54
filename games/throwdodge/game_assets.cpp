// The throw-dodge asset list. The order is fixed: the oil effect picks the
// robot looks by their position in DodgeAssets::bitmaps.
#include "games/throwdodge/dodge_game.h"
#include "runtime/display.h"
#include "runtime/game_interfaces.h"
#include "runtime/sound_table.h"

namespace throwdodge {

DodgeAssets dodgeAssets;

void MgLoadGameAssets() {
    static const char* const kBitmaps[kDodgeBitmapCount] = {
        "title.bmp", "bg.bmp",    "Parts_all.bmp", "ROBO1.bmp", "ROBO2.bmp",
        "ROBO3.bmp", "ROBO4.bmp", "ROBO5.bmp",     "ROBO6.bmp",
    };
    for (int i = 0; i < kDodgeBitmapCount; ++i) dodgeAssets.bitmaps[i] = wzLoadObject(kBitmaps[i]);

    DodgeSounds& s = dodgeAssets.sounds;
    s.bgm = wzSoundLoadObject("bgm.wav");
    s.ready = wzSoundLoadObject("ready.wav");
    s.go = wzSoundLoadObject("go.wav");
    s.puu = wzSoundLoadObject("puu.wav");
    s.poi = wzSoundLoadObject("poi.wav");
    s.gon = wzSoundLoadObject("gon.wav");
    s.oil = wzSoundLoadObject("oil.wav");
    s.bonus = wzSoundLoadObject("bonus.wav");
}

}  // namespace throwdodge
