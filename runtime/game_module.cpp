/*
 * Implements the game module that the shell drives. Init brings up the display, sound, sprites and
 * tasks, and installs the root task table. Tick clocks fixed steps against the system time and
 * draws one frame however many steps it runs. OnMessage records mouse input in wzInput for the
 * tasks to read, while Pause, OnStop and window moves restart the step clock. wzInput's pressed
 * and released edges last one step, wzCursorShown tracks the system cursor, and wzQuitting stops
 * Tick and Pause once Exit has run.
 */
#include "runtime/game_module.h"

#include <new>

#include "platform/clock.h"
#include "runtime/debug_print.h"
#include "runtime/display.h"
#include "runtime/game_descriptor.h"
#include "runtime/pack_reader.h"
#include "runtime/sound_table.h"
#include "runtime/sprite_list.h"
#include "runtime/startup.h"
#include "runtime/task_list.h"
#include "runtime/trig_tables.h"

WzInput wzInput;
int32_t wzStepPeriod = 20;
uint32_t wzNextStepTime = 0;
// 1 while the system cursor is showing; 0 while it is hidden and the game's cursor sprite draws in
// its place.
int32_t wzCursorShown = 0;
int32_t wzGamePaused = 0;
int32_t wzQuitting = 0;

namespace {

// Time to wait after wzSurfaceLossTime before the display is rebuilt.
constexpr uint32_t kRecoveryDelayMs = 1500;
// Lag beyond which Tick drops the missed steps instead of catching up on them.
constexpr uint32_t kMaxLagMs = 10000;

const WzStateFunc kRootTable[] = {wzRootStart, wzTaskIdle};

int FieldWidth() { return wzGame().info.width; }
int FieldHeight() { return wzGame().info.height; }

// The keep-alive sound is touched only in programs that control sound.
void KeepAlive() {
    if (wzGame().soundControl) wzSoundKeepAlive();
}

void DestroyView() {
    if (platform::ViewTarget* view = wzGetViewTarget()) view->Destroy();
}

void ShowSystemCursor(bool show) {
    if (platform::ViewTarget* view = wzGetViewTarget()) view->ShowCursor(show);
}

// A press also clears any pending release; pressed stays set until ClearEdges runs after the next
// step.
void ButtonDown(int32_t& held, int32_t& pressed, int32_t& released) {
    held = 1;
    pressed = 1;
    released = 0;
}

// pressed is left set, so a click that falls within one step shows both edges.
void ButtonUp(int32_t& held, int32_t& released) {
    released = 1;
    held = 0;
}

void ClearEdges() {
    wzInput.leftPressed = 0;
    wzInput.rightPressed = 0;
    wzInput.leftReleased = 0;
    wzInput.rightReleased = 0;
}

}  // namespace

// With nothrow new, a failed allocation yields null instead of throwing.
CMgGameBase* wzCreateGame() { return new (std::nothrow) CMgGame; }

int wzReleaseAll() {
    wzDrawRelease();
    wzSoundRelease();
    wzSpriteFree();
    return 1;
}

void CMgGame::GetInfo(MgGameInfo* info) { *info = wzGame().info; }

int32_t CMgGame::Init() {
    // wzGetHost() is dereferenced here, so a host must be registered before Init runs.
    wzViewWindow = wzGetHost()->GetViewWindow();
    // Result 1 means failure. The display comes first, and when it fails nothing else is started.
    if (!wzDrawInit(FieldWidth(), FieldHeight(), 8)) {
        wzDrawRelease();
        DestroyView();
        return 1;
    }
    wzSoundInit();
    wzSpriteInit();
    wzTaskInit();
    wzTaskSetHeadTable(kRootTable);
    wzInitTrigTables();
    if (wzGame().soundControl) {
        wzSetPackName("DATAFILE");
        wzKeepAliveSound = wzSoundLoadObject("dmy.wav");
        wzSoundPlay(wzKeepAliveSound, 1);
    }
    // Starting the clock at the current time makes the first advancing Tick run a step at once.
    wzNextStepTime = platform::TimeGetTime();
    wzStepPeriod = 20;
    wzCursorShown = 0;
    return 0;
}

void CMgGame::Exit() {
    wzReleaseAll();
    // From now on, Tick returns 1 at once and Pause does nothing.
    wzQuitting = 1;
}

int32_t CMgGame::Tick(int32_t advance) {
    if (wzQuitting) return 1;

    if (platform::ViewTarget* view = wzGetViewTarget()) {
        const platform::Point pointer = view->PointerPosition();
        const platform::Point origin = view->ClientOrigin();
        // The bounds are inclusive, so the pixel at origin plus width still counts as inside.
        const bool inside = pointer.x >= origin.x && pointer.x <= origin.x + FieldWidth() &&
                            pointer.y >= origin.y && pointer.y <= origin.y + FieldHeight();
        if (inside && wzCursorShown == 1) {
            if (advance == 0) return 1;
            // While paused, the system cursor stays visible over the field.
            if (wzGamePaused != 1) {
                view->ShowCursor(false);
                wzCursorShown = 0;
            }
        } else if (!inside && wzCursorShown == 0) {
            view->ShowCursor(true);
            wzCursorShown = 1;
        }
    }
    if (advance == 0) return 1;

    // The rebuild waits until the delay has passed. It then re-creates the display at the field
    // size and reloads every object.
    if (wzSurfacesLost && platform::TimeGetTime() > wzSurfaceLossTime + kRecoveryDelayMs) {
        wzSurfacesLost = 0;
        wzDrawRelease();
        if (!wzDrawInit(FieldWidth(), FieldHeight(), 8)) {
            wzDrawRelease();
            DestroyView();
            // A failed rebuild destroys the view, and Tick returns 0.
            return 0;
        }
        wzDebugPrint("dc %dbit\n", wzDisplayDepth);
        for (int i = 0; i < kWzObjectCount; ++i) wzReloadObject(i);
    }

    const uint32_t now = platform::TimeGetTime();
    if (now >= wzNextStepTime) {
        // Example with a period of 20: next is 1000 and now is 1045, so steps run at 1000, 1020
        // and 1040, leaving next at 1060. After a lag over 10 s the clock restarts at now, so only
        // one step runs.
        if (now - wzNextStepTime > kMaxLagMs) wzNextStepTime = now;
        // The surface is cleared once and the sprites drawn and flipped once, however many
        // catch-up steps run.
        wzDrawClear(0);
        do {
            wzTaskRunStep();
            // Clearing after each step means a press or release is seen only by the first catch-up
            // step.
            ClearEdges();
            wzNextStepTime += static_cast<uint32_t>(wzStepPeriod);
        } while (now >= wzNextStepTime);
        wzSpriteDrawAll();
        wzDrawFlip();
    }
    return 1;
}

int32_t CMgGame::OnMessage(const platform::WindowMessage* msg) {
    using namespace platform;
    switch (msg->message) {
        case WM_MOVE:
            // Restarting the clock keeps the time spent moving the window from being caught up as
            // steps.
            wzNextStepTime = TimeGetTime();
            KeepAlive();
            break;
        case WM_PAINT:
            wzDrawFlip();
            break;
        case WM_DISPLAYCHANGE:
            // Tick rebuilds the surfaces once the recovery delay has passed.
            wzMarkSurfacesLost();
            break;
        case WM_MOUSEMOVE:
            // The int16_t casts keep positions left of or above the client area negative.
            wzInput.mouseX = static_cast<int16_t>(LParamX(msg->lParam));
            wzInput.mouseY = static_cast<int16_t>(LParamY(msg->lParam));
            break;
        case WM_LBUTTONDOWN:
        // A double-click counts as an ordinary press.
        case WM_LBUTTONDBLCLK:
            ButtonDown(wzInput.leftHeld, wzInput.leftPressed, wzInput.leftReleased);
            break;
        case WM_LBUTTONUP:
            ButtonUp(wzInput.leftHeld, wzInput.leftReleased);
            break;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            ButtonDown(wzInput.rightHeld, wzInput.rightPressed, wzInput.rightReleased);
            break;
        case WM_RBUTTONUP:
            ButtonUp(wzInput.rightHeld, wzInput.rightReleased);
            break;
        case WM_MOUSEWHEEL:
            if (wzGame().recordsWheel) wzInput.wheel = 1;
            break;
        default:
            break;
    }
    return 1;
}

void CMgGame::OnStart() {}

void CMgGame::Pause(int32_t paused) {
    // A repeated value, or any call after Exit, changes nothing.
    if (wzQuitting || paused == wzGamePaused) return;
    wzNextStepTime = platform::TimeGetTime();
    KeepAlive();
    if (wzCursorShown == 0) {
        ShowSystemCursor(true);
        wzCursorShown = 1;
    }
    // One step and frame run while wzGamePaused still holds the old value; the new value is stored
    // only afterwards.
    wzTaskRunStep();
    wzSpriteDrawAll();
    wzDrawFlip();
    wzGamePaused = paused;
    wzDebugPrint("Stop%d\n", paused);
}

void CMgGame::OnStop() {
    wzNextStepTime = platform::TimeGetTime();
    KeepAlive();
}
