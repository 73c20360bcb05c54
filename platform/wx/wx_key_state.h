// The key state and key codes from the toolkit: Windows virtual-key codes
// to wx key codes and back, and the asynchronous key state provider.
#pragma once
#include <optional>

namespace platform {

// The wx key code for a virtual key; nullopt for keys without one.
std::optional<int> WxKeyCodeForVirtualKey(int virtualKey);
// The virtual key for a wx key code; nullopt for keys without one.
std::optional<int> VirtualKeyForWxKeyCode(int wxKeyCode);

// Makes IsKeyDown answer from wxGetKeyState and the mouse buttons' state.
void InstallWxKeyStateProvider();

}  // namespace platform
