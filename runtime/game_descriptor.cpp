/*
 * Keeps an optionally installed descriptor; wzGame falls back to the linked game's MgGame() when
 * none is installed.
 */
#include "runtime/game_descriptor.h"

namespace {

const MgGameDescriptor* g_installed = nullptr;

}  // namespace

const MgGameDescriptor& wzGame() { return g_installed ? *g_installed : MgGame(); }

void wzSetGame(const MgGameDescriptor* game) { g_installed = game; }
