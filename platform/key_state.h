// Asynchronous key state (stands in for GetAsyncKeyState), settable in tests.
#pragma once
#include <functional>

namespace platform {

// Windows virtual-key codes used as data.
enum : int {
    VK_LBUTTON = 0x01,
    VK_RBUTTON = 0x02,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_ESCAPE = 0x1B,
    VK_F5 = 0x74,
    VK_F7 = 0x76,
    VK_F8 = 0x77,
    VK_F9 = 0x78,
    VK_F10 = 0x79,
};

// True while the key is held. Letters are 'A'..'Z', digits '0'..'9'.
bool IsKeyDown(int virtualKey);

// The toolkit (or a test) supplies the real answer; empty resets to
// "nothing held".
void SetKeyStateProvider(std::function<bool(int)> provider);

// Test helper: a provider that reports exactly the given keys as held.
void SetKeysHeldForTest(const char* letters);

}  // namespace platform
