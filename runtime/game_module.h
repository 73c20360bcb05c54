// The runtime's game module: starts the display, sound, sprites and tasks,
// clocks the 20 ms steps, records the mouse and presents each frame.
#pragma once
#include <cstdint>

#include "runtime/game_interfaces.h"

struct WzInput {
    int16_t mouseX = 0;
    int16_t mouseY = 0;
    int32_t leftPressed = 0;
    int32_t rightPressed = 0;
    int32_t leftReleased = 0;
    int32_t rightReleased = 0;
    int32_t leftHeld = 0;
    int32_t rightHeld = 0;
    int32_t wheel = 0;
};

extern WzInput wzInput;
extern int32_t wzStepPeriod;
extern uint32_t wzNextStepTime;
extern int32_t wzCursorShown;
extern int32_t wzGamePaused;
extern int32_t wzQuitting;

class CMgGame : public CMgGameBase {
public:
    void GetInfo(MgGameInfo* info) override;
    int32_t Init() override;
    void Exit() override;
    int32_t Tick(int32_t advance) override;
    int32_t OnMessage(const platform::WindowMessage* msg) override;
    void OnStart() override;
    void Pause(int32_t paused) override;
    void OnStop() override;
};

// Display, then sound, then the sprite list. Result 1.
int wzReleaseAll();
