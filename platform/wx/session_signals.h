// The signals by which a desktop session ends a program: a logout or
// shutdown (TERM), a closed terminal (HUP) and an interrupt (INT). One
// that the program was started with ignored (nohup, a script's background
// job) stays ignored: neither function below takes it.
#pragma once

class wxAppConsole;

namespace platform {

// From the program's first line until the toolkit's handlers below take
// over: one of those signals ends the program at once with status 0.
// Nothing has been loaded then, so there is nothing to save.
void EndAtOnceOnSessionEndSignals();

// Has the toolkit call handler from its loop, never from the signal
// itself, when one of those signals arrives.
void HandleSessionEndSignals(wxAppConsole& app, void (*handler)(int signal));

}  // namespace platform
