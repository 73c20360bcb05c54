/*
 * A process-wide provider answers IsKeyDown. The mutex guards only storing and copying it, so the
 * provider runs unlocked and may itself replace the provider.
 */
#include "platform/key_state.h"

#include <cctype>
#include <mutex>
#include <set>
#include <string>

namespace platform {
namespace {

std::mutex g_mutex;
std::function<bool(int)> g_provider;

}  // namespace

bool IsKeyDown(int virtualKey) {
    std::function<bool(int)> provider;
    {
        std::lock_guard lock(g_mutex);
        provider = g_provider;
    }
    return provider ? provider(virtualKey) : false;
}

void SetKeyStateProvider(std::function<bool(int)> provider) {
    std::lock_guard lock(g_mutex);
    g_provider = std::move(provider);
}

void SetKeysHeldForTest(const char* letters) {
    std::set<int> held;
    // Letters are uppercased to match key codes, so "ab" holds 'A' and 'B'; null means nothing
    // held.
    for (const char* p = letters ? letters : ""; *p; ++p)
        held.insert(std::toupper(static_cast<unsigned char>(*p)));
    SetKeyStateProvider([held](int vk) { return held.count(vk) != 0; });
}

}  // namespace platform
