/*
 * Checks that MgViewMessageTranslator turns wx mouse and key events into Windows-style messages
 * carrying the message number, wParam flags, packed lParam, event time and a screen point offset
 * by the view's origin. It drops the toolkit's own double-clicks and enter or leave events, and
 * makes double-clicks itself from two close presses of one button. For that reason the mouse tests
 * start each case with a fresh translator.
 */
#include "shell/view_messages.h"

#include <gtest/gtest.h>

#include <wx/event.h>

#include "platform/key_state.h"

namespace {

using platform::MakePointLParam;

struct MouseCase {
    wxEventType type;
    int x, y;
    long time;
    // The defaults let a case give only type, position and time, with no buttons, modifiers or
    // wheel rotation.
    bool left = false, right = false, shift = false, control = false;
    int wheel = 0;
};

wxMouseEvent MakeMouse(const MouseCase& s) {
    wxMouseEvent e(s.type);
    e.m_x = s.x;
    e.m_y = s.y;
    e.SetTimestamp(s.time);
    e.SetLeftDown(s.left);
    e.SetRightDown(s.right);
    e.SetShiftDown(s.shift);
    e.SetControlDown(s.control);
    e.m_wheelRotation = s.wheel;
    // One notch is 120. As the wheel cases show, the rotation then lands unchanged in wParam's
    // high word.
    e.m_wheelDelta = 120;
    e.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    return e;
}

// This is the view's screen origin. The message point is this plus the event position, and a wheel
// lParam packs that screen point, so (5, 6) becomes (105, 206).
constexpr platform::Point kOrigin{100, 200};

TEST(ViewMessages, MouseEventsCarryWindowsNumbersAndPacking) {
    struct Case {
        const char* name;
        MouseCase event;
        uint32_t message;
        uintptr_t wParam;
        intptr_t lParam;
    };
    // A wheel rotation sits in wParam's high word as a signed 16-bit value, so -240 becomes
    // 0xFF10. The other messages pack the client position into lParam, with negatives kept signed.
    const Case cases[] = {
        {"Move", {wxEVT_MOTION, 10, 20, 5}, platform::WM_MOUSEMOVE, 0, MakePointLParam(10, 20)},
        {"MoveOutsideIsSigned", {wxEVT_MOTION, -3, -4, 5}, platform::WM_MOUSEMOVE, 0,
         MakePointLParam(-3, -4)},
        {"LeftDown", {wxEVT_LEFT_DOWN, 1, 2, 5, true}, platform::WM_LBUTTONDOWN, MK_LBUTTON,
         MakePointLParam(1, 2)},
        {"LeftUpWithShift", {wxEVT_LEFT_UP, 1, 2, 5, false, false, true}, platform::WM_LBUTTONUP,
         MK_SHIFT, MakePointLParam(1, 2)},
        {"RightDownWithControl", {wxEVT_RIGHT_DOWN, 3, 4, 5, false, true, false, true},
         platform::WM_RBUTTONDOWN, MK_RBUTTON | MK_CONTROL, MakePointLParam(3, 4)},
        {"RightUp", {wxEVT_RIGHT_UP, 3, 4, 5}, platform::WM_RBUTTONUP, 0, MakePointLParam(3, 4)},
        {"MiddleDown", {wxEVT_MIDDLE_DOWN, 3, 4, 5}, kWmMButtonDown, 0, MakePointLParam(3, 4)},
        {"MiddleUp", {wxEVT_MIDDLE_UP, 3, 4, 5}, kWmMButtonUp, 0, MakePointLParam(3, 4)},
        {"WheelAway", {wxEVT_MOUSEWHEEL, 5, 6, 5, false, false, false, false, 120},
         platform::WM_MOUSEWHEEL, uintptr_t{120} << 16, MakePointLParam(105, 206)},
        {"WheelToward", {wxEVT_MOUSEWHEEL, 5, 6, 5, false, false, false, false, -240},
         platform::WM_MOUSEWHEEL, uintptr_t{0xFF10} << 16, MakePointLParam(105, 206)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new translator per case, so no press from an earlier case can pair into a
        // double-click.
        MgViewMessageTranslator translator;
        const auto msg = translator.Mouse(MakeMouse(c.event), kOrigin);
        ASSERT_TRUE(msg);
        EXPECT_EQ(msg->message, c.message);
        EXPECT_EQ(msg->wParam, c.wParam);
        EXPECT_EQ(msg->lParam, c.lParam);
        // Every case uses timestamp 5, and the message time is the event's.
        EXPECT_EQ(msg->time, 5u);
        EXPECT_EQ(msg->point.x, kOrigin.x + c.event.x);
        EXPECT_EQ(msg->point.y, kOrigin.y + c.event.y);
    }
}

// Toolkit double-clicks and enter or leave events give no message, since the translator makes its
// double-clicks from plain presses.
TEST(ViewMessages, ToolkitDoubleClicksGiveNothing) {
    MgViewMessageTranslator translator;
    for (wxEventType type : {wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DCLICK, wxEVT_MIDDLE_DCLICK,
                             wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW})
        EXPECT_FALSE(translator.Mouse(MakeMouse({type, 1, 1, 1}), kOrigin));
}

// The toolkit sends press, release, press, its double-click, release; the
// view turns that into Windows' press, release, double-click, release.
TEST(ViewMessages, SecondPressBecomesTheDoubleClick) {
    // Each entry holds one press, its position and time, and the message it must give; the loop
    // feeds a release 50 ms before it.
    struct Press {
        wxEventType type;
        int x;
        long time;
        uint32_t message;
    };
    struct Case {
        const char* name;
        std::vector<Press> presses;
    };
    // Pairing needs the same button, a short gap and a near spot. Presses 400 ms and 1 pixel apart
    // pair, but 501 ms or 3 pixels do not. A third press after a double-click starts a new pair,
    // and a right press does not pair with an earlier left one.
    const Case cases[] = {
        {"Double", {{wxEVT_LEFT_DOWN, 10, 1000, platform::WM_LBUTTONDOWN},
                    {wxEVT_LEFT_DOWN, 11, 1400, platform::WM_LBUTTONDBLCLK}}},
        {"TripleStartsOver", {{wxEVT_LEFT_DOWN, 10, 1000, platform::WM_LBUTTONDOWN},
                              {wxEVT_LEFT_DOWN, 10, 1100, platform::WM_LBUTTONDBLCLK},
                              {wxEVT_LEFT_DOWN, 10, 1200, platform::WM_LBUTTONDOWN}}},
        {"TooSlow", {{wxEVT_LEFT_DOWN, 10, 1000, platform::WM_LBUTTONDOWN},
                     {wxEVT_LEFT_DOWN, 10, 1501, platform::WM_LBUTTONDOWN}}},
        {"TooFar", {{wxEVT_LEFT_DOWN, 10, 1000, platform::WM_LBUTTONDOWN},
                    {wxEVT_LEFT_DOWN, 13, 1100, platform::WM_LBUTTONDOWN}}},
        {"OtherButton", {{wxEVT_LEFT_DOWN, 10, 1000, platform::WM_LBUTTONDOWN},
                         {wxEVT_RIGHT_DOWN, 10, 1100, platform::WM_RBUTTONDOWN},
                         {wxEVT_RIGHT_DOWN, 10, 1200, platform::WM_RBUTTONDBLCLK}}},
        {"Middle", {{wxEVT_MIDDLE_DOWN, 10, 1000, kWmMButtonDown},
                    {wxEVT_MIDDLE_DOWN, 10, 1100, kWmMButtonDblClk}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MgViewMessageTranslator translator;
        for (const Press& p : c.presses) {
            // A left release 50 ms before each press, as the toolkit sends between presses; it
            // must still give a message.
            const auto up = translator.Mouse(MakeMouse({wxEVT_LEFT_UP, p.x, 0, p.time - 50}), kOrigin);
            ASSERT_TRUE(up);
            const auto msg = translator.Mouse(MakeMouse({p.type, p.x, 0, p.time}), kOrigin);
            ASSERT_TRUE(msg);
            EXPECT_EQ(msg->message, p.message) << "press at " << p.time;
        }
    }
}

// Key events give key down or up messages with the virtual key code in wParam. A lowercase letter
// maps to its uppercase code, a digit keeps its own, and an unmapped key gives nothing.
TEST(ViewMessages, KeysCarryVirtualKeyCodes) {
    struct Case {
        int wxKey;
        bool down;
        uint32_t message;
        uintptr_t virtualKey;
    };
    const Case cases[] = {
        {WXK_F5, true, platform::WM_KEYDOWN, platform::VK_F5},
        {WXK_F10, false, platform::WM_KEYUP, platform::VK_F10},
        {WXK_ESCAPE, true, platform::WM_KEYDOWN, platform::VK_ESCAPE},
        {'q', true, platform::WM_KEYDOWN, 'Q'},
        {'7', false, platform::WM_KEYUP, '7'},
        {WXK_SHIFT, true, platform::WM_KEYDOWN, platform::VK_SHIFT},
    };
    // One translator serves all key cases in turn.
    MgViewMessageTranslator translator;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wxKey);
        wxKeyEvent e(c.down ? wxEVT_KEY_DOWN : wxEVT_KEY_UP);
        e.m_keyCode = c.wxKey;
        // The down flag is passed alongside the event, and here it always matches the event's
        // type.
        const auto msg = translator.Key(e, c.down);
        ASSERT_TRUE(msg);
        EXPECT_EQ(msg->message, c.message);
        EXPECT_EQ(msg->wParam, c.virtualKey);
    }
    wxKeyEvent unmapped(wxEVT_KEY_DOWN);
    // The numpad begin key has no virtual key code in this translation, so Key returns nothing.
    unmapped.m_keyCode = WXK_NUMPAD_BEGIN;
    EXPECT_FALSE(translator.Key(unmapped, true));
}

}  // namespace
