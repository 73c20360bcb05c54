// Turns the view's toolkit events into window messages with the Windows
// numbers and parameter packing, as the game module expects them.
#pragma once
#include <cstdint>
#include <optional>

#include <wx/event.h>

#include "platform/window_message.h"

// Windows numbers kept as data, beyond those of window_message.h.
inline constexpr uint32_t kWmMButtonDown = 0x0207;
inline constexpr uint32_t kWmMButtonUp = 0x0208;
inline constexpr uint32_t kWmMButtonDblClk = 0x0209;
enum : uintptr_t {
    MK_LBUTTON = 0x0001,
    MK_RBUTTON = 0x0002,
    MK_SHIFT = 0x0004,
    MK_CONTROL = 0x0008,
    MK_MBUTTON = 0x0010,
};
// Windows' double-click rectangle is 4 pixels wide and high around the
// first press; its default time is 500 ms.
inline constexpr uint32_t kMgDoubleClickMs = 500;
inline constexpr int kMgDoubleClickSlop = 2;

class MgViewMessageTranslator {
public:
    // The message for a mouse event; screenOrigin is where the view's
    // client area starts on the screen. wxGTK gives the second press of a
    // quick double-click only as its double-click event (press, release,
    // double-click, release): that event becomes the double-click message.
    // Where the toolkit sends the second press as well, that press becomes
    // the double-click message when it is soon enough and close enough, as
    // Windows sends it, and the toolkit's event that follows gives none.
    // The pointer entering the view is a mouse move, as on Windows.
    std::optional<platform::WindowMessage> Mouse(const wxMouseEvent& event,
                                                 platform::Point screenOrigin);
    // WM_KEYDOWN or WM_KEYUP with the virtual key; none for keys without one.
    std::optional<platform::WindowMessage> Key(const wxKeyEvent& event, bool down) const;

    void SetDoubleClickLimits(uint32_t ms, int slop) {
        doubleClickMs_ = ms;
        slop_ = slop;
    }

private:
    uint32_t PressMessage(int button, uint32_t downMessage, uint32_t doubleMessage,
                          uint32_t time, wxPoint at);
    std::optional<uint32_t> DoubleClickMessage(int button, uint32_t doubleMessage);

    uint32_t doubleClickMs_ = kMgDoubleClickMs;
    int slop_ = kMgDoubleClickSlop;
    int lastButton_ = 0;  // 0: the next press cannot complete a double-click
    uint32_t lastPressTime_ = 0;
    wxPoint lastPressAt_;
    bool down_[4] = {};  // per button 1..3: a press went out and no release yet
};
