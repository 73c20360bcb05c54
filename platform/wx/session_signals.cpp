#include "platform/wx/session_signals.h"

#include <unistd.h>

#include <csignal>

#include <wx/app.h>

namespace platform {

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Only what is safe inside a signal handler.
extern "C" void EndAtOnce(int) { _exit(0); }

// Whether the signal was ignored when the program started (nohup ignores
// HUP, a script's background jobs start with INT ignored): the user asked
// the program to go on through it, so it stays ignored. Read once, before
// anything here handles the signal.
bool IgnoredAtStart(int signal) {
    static const auto ignored = [] {
        unsigned mask = 0;
        for (int s : kEndSignals) {
            struct sigaction now = {};
            if (sigaction(s, nullptr, &now) == 0 && now.sa_handler == SIG_IGN) mask |= 1u << s;
        }
        return mask;
    }();
    return (ignored & (1u << signal)) != 0;
}

}  // namespace

void EndAtOnceOnSessionEndSignals() {
    struct sigaction action = {};
    action.sa_handler = EndAtOnce;
    sigemptyset(&action.sa_mask);
    for (int signal : kEndSignals) {
        if (!IgnoredAtStart(signal)) sigaction(signal, &action, nullptr);
    }
}

void HandleSessionEndSignals(wxAppConsole& app, void (*handler)(int signal)) {
    for (int signal : kEndSignals) {
        if (!IgnoredAtStart(signal)) app.SetSignalHandler(signal, handler);
    }
}

}  // namespace platform
