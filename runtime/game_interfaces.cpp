/*
 * Keeps the registered host and window destroyer; ForceQuit runs the destroyer only when one is
 * registered, and otherwise does nothing.
 */
#include "runtime/game_interfaces.h"

namespace {

IMgHost* g_host = nullptr;
MgMainWindowDestroyer g_destroyer = nullptr;

}  // namespace

void IMgHost::ForceQuit() {
    if (g_destroyer) g_destroyer();
}

IMgHost* wzGetHost() { return g_host; }

void wzSetMainWindow(IMgHost* host, MgMainWindowDestroyer destroyer) {
    g_host = host;
    g_destroyer = destroyer;
}
