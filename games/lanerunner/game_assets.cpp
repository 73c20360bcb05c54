// The lane-runner's asset list. The order is fixed: the prop table picks its
// bitmap by the position in LaneWorld::objects.
#include "games/lanerunner/lane_world.h"
#include "runtime/display.h"
#include "runtime/game_interfaces.h"
#include "runtime/sound_table.h"

namespace lanerunner {

void MgLoadGameAssets() {
    static const char* const kBitmaps[kLaneObjectCount] = {
        "bg1.bmp",   "bg2.bmp",   "bg3.bmp",   "kopemmo.bmp", "sori.bmp",
        "parts1.bmp", "parts2.bmp", "parts3.bmp", "title.bmp",  "rare_bln.bmp",
    };
    for (int i = 0; i < kLaneObjectCount; ++i) laneWorld.objects[i] = wzLoadObject(kBitmaps[i]);

    LaneSounds& s = laneWorld.sounds;
    s.bgm = wzSoundLoadObject("bgm.wav");
    s.ready = wzSoundLoadObject("ready.wav");
    s.go = wzSoundLoadObject("go.wav");
    s.puu = wzSoundLoadObject("puu.wav");
    s.hit = wzSoundLoadObject("hit.wav");
    s.cow = wzSoundLoadObject("cow.wav");
    s.bonus = wzSoundLoadObject("bonus.wav");
    s.poi = wzSoundLoadObject("poi.wav");
    s.ok = wzSoundLoadObject("ok.wav");
    s.jump = wzSoundLoadObject("jump.wav");
    s.get = wzSoundLoadObject("get.wav");
}

}  // namespace lanerunner
