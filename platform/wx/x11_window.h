// The X11 side of top-level windows: a window's X11 id, bringing another
// process's window forward (the single-instance guard), and what the
// window manager puts around a window.
#pragma once
#include <chrono>
#include <cstdint>
#include <optional>

class wxRect;
class wxWindow;

namespace platform {

// The X11 id of a top-level window, realising it first when it is still
// hidden; 0 when the toolkit does not run on X11.
uint32_t X11WindowIdOf(wxWindow* topLevel);

// Restores the window when it is minimised, else raises and focuses it.
// False when there is no such window or no X11 display.
bool BringX11WindowForward(uint32_t windowId);

// The widths of the frame (caption and borders) that the window manager
// puts around a top-level window, in pixels.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    bool operator==(const FrameExtents&) const = default;
};

// Asks the window manager for the frame it will give the still hidden
// top-level window, of the fixed size of `client` and to open with its
// frame's corner at the rectangle's corner, and waits up to `limit` for
// the answer. Nothing where no window manager takes such a question (a
// bare X server), none answers in time, or the toolkit does not run on
// X11.
std::optional<FrameExtents> RequestFrameExtents(wxWindow* topLevel, const wxRect& client,
                                                std::chrono::milliseconds limit);

}  // namespace platform
