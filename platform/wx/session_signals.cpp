#include "platform/wx/session_signals.h"

#include <csignal>

#include <wx/app.h>

namespace platform {

void HandleSessionEndSignals(wxAppConsole& app, void (*handler)(int signal)) {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) app.SetSignalHandler(signal, handler);
}

}  // namespace platform
