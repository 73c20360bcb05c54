// The signals by which a desktop session ends a program: a logout or
// shutdown (TERM), a closed terminal (HUP) and an interrupt (INT).
#pragma once

class wxAppConsole;

namespace platform {

// Has the toolkit call handler from its loop, never from the signal
// itself, when one of those signals arrives.
void HandleSessionEndSignals(wxAppConsole& app, void (*handler)(int signal));

}  // namespace platform
