#include "shell/app_loop.h"

bool MgIdleMessageRule::IsIdleMessage(MgMessageKind kind, platform::Point at) {
    switch (kind) {
    case MgMessageKind::Paint:
    case MgMessageKind::CaretTimer:
        return false;
    case MgMessageKind::MouseMove: {
        const bool repeated = haveMove_ && at.x == lastMove_.x && at.y == lastMove_.y;
        haveMove_ = true;
        lastMove_ = at;
        return !repeated;
    }
    case MgMessageKind::Other:
        break;
    }
    return true;
}

void MgRunGameLoop(const MgLoopHooks& hooks) {
    int idleCount = 0;
    bool lastIdle = true;
    for (;;) {
        // Idle phase: until a message waits or OnIdle wants no more.
        while (!hooks.quitRequested() && !hooks.pending()) {
            hooks.tickCheck();
            if (!hooks.onIdle(idleCount++)) break;
        }
        // Pump phase: one tick check, then the whole burst; repeated
        // without idle calls while the burst's last message was not an
        // idle message.
        for (;;) {
            hooks.tickCheck();
            if (hooks.quitRequested()) return;
            // Posted messages count as idle messages.
            if (hooks.posted && hooks.posted()) lastIdle = true;
            if (hooks.quitRequested()) return;
            while (hooks.pending()) {
                hooks.dispatch();
                lastIdle = hooks.lastWasIdle();
                if (hooks.quitRequested()) return;
            }
            if (lastIdle) break;
        }
        idleCount = 0;
    }
}
