// What the runtime needs of the game view: its place on the screen, the
// screen's depth, presenting a surface, the pointer, the cursor counter and
// message boxes. The shell's view implements it with the toolkit; the
// headless view implements it for tests and tools.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/surface.h"
#include "platform/window_message.h"

namespace platform {

struct Size {
    int32_t width = 0;
    int32_t height = 0;
};

// Message-box styles and answers, with the Windows values.
enum : uint32_t {
    MB_OK = 0x0000,
    MB_ICONERROR = 0x0010,
    MB_ICONEXCLAMATION = 0x0030,
    MB_SYSTEMMODAL = 0x1000,
};
inline constexpr int IDOK = 1;

class ViewTarget {
public:
    // Client area size in pixels.
    virtual Size ClientSize() const = 0;
    // Screen position of the client area's top-left corner.
    virtual Point ClientOrigin() const = 0;
    // Bits per pixel of the screen the view is on.
    virtual int ScreenDepth() const = 0;
    // Shows sourceRect of source with its top-left corner at clientPoint;
    // the caller has already limited the rectangle to the client area.
    // False when the picture could not be shown.
    virtual bool Present(const Surface& source, const Rect& sourceRect, Point clientPoint) = 0;
    // Pointer position in screen coordinates.
    virtual Point PointerPosition() const = 0;
    // The cursor display counter: adds 1 (show) or takes 1 away and returns
    // the new count; the cursor is hidden over the view while it is below 0.
    virtual int ShowCursor(bool show) = 0;
    // The window that owns message boxes raised for this view.
    virtual WindowHandle MessageBoxOwner() = 0;
    // A modal box owned by MessageBoxOwner; returns the button pressed.
    virtual int MessageBox(std::string_view text, std::string_view caption, uint32_t style) = 0;
    // Queues WM_CLOSE for the view, which destroys it when handled.
    virtual void PostClose() = 0;
    // Destroys the view at once.
    virtual void Destroy() = 0;

    // The handle under which the host hands this view to the runtime.
    WindowHandle Handle() { return static_cast<WindowHandle>(this); }

protected:
    ~ViewTarget() = default;
};

}  // namespace platform
