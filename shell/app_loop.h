// The game loop of the application object, apart from the toolkit: it
// never waits for messages, makes a tick check before every burst of
// messages and in every idle pass, and goes back to idle processing only
// after a burst whose last message counts as an idle message.
#pragma once
#include <functional>

#include "platform/window_message.h"

// What the idle rule needs to know of one dispatched message.
enum class MgMessageKind {
    Other,       // any message the rule does not single out
    Paint,       // painting or erasing a window
    MouseMove,   // the pointer moved (or was reported) over a window
    CaretTimer,  // the caret's blink
};

// Whether a message counts as an idle message: not a paint, not a caret
// blink, not a mouse move reported at the place of the previous one.
class MgIdleMessageRule {
public:
    bool IsIdleMessage(MgMessageKind kind, platform::Point at = {});

private:
    bool haveMove_ = false;
    platform::Point lastMove_{};
};

struct MgLoopHooks {
    std::function<bool()> pending;        // a message waits (peek, nothing removed)
    std::function<void()> dispatch;       // removes and dispatches one message
    std::function<bool()> posted;         // handles posted messages; true if there were any
    std::function<bool()> lastWasIdle;    // the rule's answer for the message just dispatched
    std::function<void()> tickCheck;
    std::function<int(int)> onIdle;       // nonzero while more idle calls are wanted
    std::function<bool()> quitRequested;
};

// Runs until quitRequested answers true.
void MgRunGameLoop(const MgLoopHooks& hooks);
