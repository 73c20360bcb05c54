// The X11 side of the single-instance guard: a top-level window's X11 id,
// and bringing another process's window forward.
#pragma once
#include <cstdint>

class wxWindow;

namespace platform {

// The X11 id of a top-level window, realising it first when it is still
// hidden; 0 when the toolkit does not run on X11.
uint32_t X11WindowIdOf(wxWindow* topLevel);

// Restores the window when it is minimised, else raises and focuses it.
// False when there is no such window or no X11 display.
bool BringX11WindowForward(uint32_t windowId);

}  // namespace platform
