// The smallest game a folder can hold: its sheet over the whole field and
// one sound at the start. The build test adds it to a copy of the tree.
#include "runtime/display.h"
#include "runtime/game_descriptor.h"
#include "runtime/sound_table.h"
#include "runtime/sprite_list.h"

namespace {

int g_sheet = 0;
int g_beep = 0;

void MgLoadGameAssets() {
    g_sheet = wzLoadObject("dot.bmp");
    g_beep = wzSoundLoadObject("beep.wav");
}

void MgGameStart() {
    WzSprite* s = wzSpriteCreate(100);
    s->object = g_sheet;
    wzSpriteSetSource(s, 0, 0, 400, 300);
    wzSpritePlace(s, 0, 0);
    s->visible = 1;
    wzSoundPlay(g_beep, 0);
    wzGetHost()->SetGameState(Idle);
}

}  // namespace

const MgGameDescriptor& MgGame() {
    static const MgGameDescriptor game = [] {
        MgGameDescriptor g;
        g.program = "scratchgame";
        g.info = {"scratchgame", "1.00", "SCR100", "", 400, 300, 0};
        g.loadAssets = MgLoadGameAssets;
        g.start = MgGameStart;
        return g;
    }();
    return game;
}
