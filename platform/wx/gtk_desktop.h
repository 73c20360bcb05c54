// What the shell needs of the desktop below the toolkit: GTK's backend
// choice, a window that never takes the keyboard focus, a window that the
// window manager leaves alone, and GDK's own read of the screen. GTK and
// GDK are loaded by the toolkit already; their functions are looked up
// there, so nothing here links them.
#pragma once
#include <cstdint>
#include <vector>

class wxRect;
class wxWindow;

namespace platform {

// Asks GTK for its X11 backend unless the user chose one; the
// single-instance guard and the view's drawing need X11. Called before the
// toolkit starts.
void PreferX11Backend();

// The top-level window is never given the keyboard focus, neither by a
// click nor when it is shown.
void RefuseKeyboardFocus(wxWindow& window);

// The still hidden top-level window is left alone by the window manager,
// as a popup is: it stands exactly where it is put, partly off the screen
// too, with no frame and no entry in any list of windows.
void KeepFromWindowManager(wxWindow& window);

// Copies the screen's area into out (side pixels wide, 0x00RRGGBB) at
// (dx, dy) through GDK's read of the root window. False when GDK cannot.
bool ReadScreenWithGdk(const wxRect& area, std::vector<uint32_t>& out, int side, int dx, int dy);

}  // namespace platform
