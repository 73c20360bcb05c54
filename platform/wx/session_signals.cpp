#include "platform/wx/session_signals.h"

#include <unistd.h>

#include <csignal>

#include <wx/app.h>

namespace platform {

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Only what is safe inside a signal handler.
extern "C" void EndAtOnce(int) { _exit(0); }

}  // namespace

void EndAtOnceOnSessionEndSignals() {
    struct sigaction action = {};
    action.sa_handler = EndAtOnce;
    sigemptyset(&action.sa_mask);
    for (int signal : kEndSignals) sigaction(signal, &action, nullptr);
}

void HandleSessionEndSignals(wxAppConsole& app, void (*handler)(int signal)) {
    for (int signal : kEndSignals) app.SetSignalHandler(signal, handler);
}

}  // namespace platform
