/*
 * Shared game-side helpers built on the task list. The cursor is a one-state task that moves its
 * sprite to the mouse each step. The score hand-over sends the round's result to the host and
 * returns it to Idle. The credit print writes the framework's lines to the debug output on one day
 * of the year only.
 */
#include "runtime/game_kit.h"

#include <cstdio>

#include "platform/calendar.h"
#include "runtime/debug_print.h"
#include "runtime/game_interfaces.h"
#include "runtime/game_module.h"
#include "runtime/sprite_list.h"
#include "runtime/truncation.h"

namespace {

// Work block of a cursor task; the sprite pointer comes first, as the header describes.
struct CursorWork {
    WzSprite* sprite;
    WzCursorLook look;
};

// State 0 runs the step and state 1 deletes the task, matching WzOneStepState's Step and Kill.
const WzStateFunc kCursorTable[] = {wzCursorStep, wzTaskDeleteCurrent};

const char kFrameworkCredits[] =
    "Penmo mini-game framework version 3.0\n"
    "programmed by the Penmo series team\n";

}  // namespace

void wzCursorStep() {
    auto* c = static_cast<CursorWork*>(wzCurrentWork);
    WzSprite* s = c->sprite;
    if (!s) return;
    const WzCursorLook& look = c->look;
    // Without a held cell, the source set at creation stays unchanged.
    if (look.hasHeld) {
        if (wzInput.leftHeld || wzInput.rightHeld) {
            wzSpriteSetSource(s, look.heldLeft, look.heldTop, look.heldRight, look.heldBottom);
        } else {
            wzSpriteSetSource(s, look.left, look.top, look.right, look.bottom);
        }
    }
    // The game's cursor shows only while the system cursor is hidden (wzCursorShown 0).
    s->visible = wzCursorShown == 0 ? 1 : 0;
    wzSpritePlace(s, wzInput.mouseX, wzInput.mouseY);
}

void wzCursorCreate(const WzCursorLook& look, int16_t priority) {
    // If the task cannot be made, no sprite is made either.
    auto* c = static_cast<CursorWork*>(wzTaskCreate(kCursorTable, priority, 1, sizeof(CursorWork)));
    if (!c) return;
    c->look = look;
    c->sprite = wzSpriteMake(look.key, look.object, look.left, look.top, look.right, look.bottom, 0, 0,
                             true);
}

void wzHandOverScore(double score, bool counts, const char* format) {
    IMgHost* host = wzGetHost();
    // Only the whole part counts, so a score of 0.9 becomes 0 and is not submitted.
    const int32_t value = wzTrunc(score);
    if (counts && value >= 1) {
        char text[16];
        // The buffer holds 15 characters, and snprintf cuts any longer output.
        std::snprintf(text, sizeof text, format, static_cast<int>(value));
        host->SubmitScore(text, value);
    }
    // The host goes back to Idle whether or not a score was sent.
    host->SetGameState(Idle);
}

void wzPrintCreditsOnTheDay(const char* gameLines) {
    const platform::LocalDateTime today = platform::GetLocalTime();
    // Returns at once on every other day.
    if (today.month != 10 || today.day != 16) return;
    wzDebugPrint("%s", kFrameworkCredits);
    if (gameLines && *gameLines) wzDebugPrint("%s", gameLines);
}
