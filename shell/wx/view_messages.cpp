/*
 * Translates the view's wx mouse and key events into Windows-numbered messages. Mouse messages
 * carry key flags in wParam and client coordinates in lParam, with a screen point alongside. The
 * translator keeps per-button press state and the last press's button, time and place. Between
 * them, each double-click reaches the game once, whether the toolkit sends the second press or
 * only its double-click event.
 */
#include "shell/wx/view_messages.h"

#include <cstdlib>

#include "platform/wx/wx_key_state.h"

using platform::MakePointLParam;
using platform::WindowMessage;

namespace {

// Buttons and modifiers as MK_ bits. Example: left button with Control gives 0x0009.
uintptr_t KeyFlags(const wxMouseState& state) {
    uintptr_t flags = 0;
    if (state.LeftIsDown()) flags |= MK_LBUTTON;
    if (state.RightIsDown()) flags |= MK_RBUTTON;
    if (state.ShiftDown()) flags |= MK_SHIFT;
    if (state.ControlDown()) flags |= MK_CONTROL;
    if (state.MiddleIsDown()) flags |= MK_MBUTTON;
    return flags;
}

}  // namespace

uint32_t MgViewMessageTranslator::PressMessage(int button, uint32_t downMessage,
                                               uint32_t doubleMessage, uint32_t time, wxPoint at) {
    // Marks the press as sent, so a toolkit double-click event for it that comes next gives no
    // message.
    down_[button] = true;
    // Unsigned subtraction gives the elapsed time even across tick wraparound. Example: first
    // press at (10,10), second at (12,9) within 500 ms completes; at (13,10) it starts a new
    // press.
    const bool completes = lastButton_ == button && time - lastPressTime_ <= doubleClickMs_ &&
                           std::abs(at.x - lastPressAt_.x) <= slop_ &&
                           std::abs(at.y - lastPressAt_.y) <= slop_;
    if (completes) {
        // A third press starts over.
        lastButton_ = 0;
        return doubleMessage;
    }
    // This press can be completed by the next press of the same button.
    lastButton_ = button;
    lastPressTime_ = time;
    lastPressAt_ = at;
    return downMessage;
}

std::optional<uint32_t> MgViewMessageTranslator::DoubleClickMessage(int button,
                                                                   uint32_t doubleMessage) {
    // The press of this double-click has already gone out.
    if (down_[button]) return std::nullopt;
    down_[button] = true;
    // A press following this double-click starts over.
    lastButton_ = 0;
    return doubleMessage;
}

std::optional<WindowMessage> MgViewMessageTranslator::Mouse(const wxMouseEvent& event,
                                                            platform::Point screenOrigin) {
    const wxPoint at = event.GetPosition();
    const auto time = static_cast<uint32_t>(event.GetTimestamp());
    WindowMessage msg;
    msg.time = time;
    // The point is in screen coordinates, lParam in client coordinates.
    msg.point = platform::Point{screenOrigin.x + at.x, screenOrigin.y + at.y};
    msg.wParam = KeyFlags(event);
    msg.lParam = MakePointLParam(at.x, at.y);

    const wxEventType type = event.GetEventType();
    if (type == wxEVT_MOTION || type == wxEVT_ENTER_WINDOW) {
        msg.message = platform::WM_MOUSEMOVE;
    } else if (type == wxEVT_LEFT_DOWN) {
        msg.message = PressMessage(1, platform::WM_LBUTTONDOWN, platform::WM_LBUTTONDBLCLK, time, at);
    } else if (type == wxEVT_RIGHT_DOWN) {
        msg.message = PressMessage(2, platform::WM_RBUTTONDOWN, platform::WM_RBUTTONDBLCLK, time, at);
    } else if (type == wxEVT_MIDDLE_DOWN) {
        msg.message = PressMessage(3, kWmMButtonDown, kWmMButtonDblClk, time, at);
    } else if (type == wxEVT_LEFT_DCLICK || type == wxEVT_RIGHT_DCLICK ||
               type == wxEVT_MIDDLE_DCLICK) {
        const int button = type == wxEVT_LEFT_DCLICK ? 1 : type == wxEVT_RIGHT_DCLICK ? 2 : 3;
        // Indexed by button number; index 0 is never read.
        const uint32_t doubles[] = {0, platform::WM_LBUTTONDBLCLK, platform::WM_RBUTTONDBLCLK,
                                    kWmMButtonDblClk};
        const std::optional<uint32_t> message = DoubleClickMessage(button, doubles[button]);
        if (!message) return std::nullopt;
        msg.message = *message;
    } else if (type == wxEVT_LEFT_UP) {
        down_[1] = false;
        msg.message = platform::WM_LBUTTONUP;
    } else if (type == wxEVT_RIGHT_UP) {
        down_[2] = false;
        msg.message = platform::WM_RBUTTONUP;
    } else if (type == wxEVT_MIDDLE_UP) {
        down_[3] = false;
        msg.message = kWmMButtonUp;
    } else if (type == wxEVT_MOUSEWHEEL && event.GetWheelAxis() == wxMOUSE_WHEEL_VERTICAL) {
        // The wheel message carries the delta in the high word and the
        // pointer in screen coordinates.
        msg.message = platform::WM_MOUSEWHEEL;
        // Example: a rotation of -120 becomes 0xFF88 in wParam's high word, with the key flags
        // kept in the low word.
        const auto delta = static_cast<uint16_t>(static_cast<int16_t>(event.GetWheelRotation()));
        msg.wParam = (static_cast<uintptr_t>(delta) << 16) | (msg.wParam & 0xFFFF);
        msg.lParam = MakePointLParam(msg.point.x, msg.point.y);
    } else {
        // Horizontal wheel and any other event give no message.
        return std::nullopt;
    }
    return msg;
}

std::optional<WindowMessage> MgViewMessageTranslator::Key(const wxKeyEvent& event, bool down) const {
    const std::optional<int> virtualKey = platform::VirtualKeyForWxKeyCode(event.GetKeyCode());
    // Keys without a virtual key give no message.
    if (!virtualKey) return std::nullopt;
    WindowMessage msg;
    msg.message = down ? platform::WM_KEYDOWN : platform::WM_KEYUP;
    msg.wParam = static_cast<uintptr_t>(*virtualKey);
    // Repeat count 1; a release also has the previous-state and
    // transition bits.
    msg.lParam = down ? 1 : static_cast<intptr_t>(0xC0000001u);
    msg.time = static_cast<uint32_t>(event.GetTimestamp());
    return msg;
}
