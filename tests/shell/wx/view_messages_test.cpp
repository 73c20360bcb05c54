/*
 * Tests how MgViewMessageTranslator turns toolkit mouse and key events into Windows-style messages
 * for the game module. Each message carries the Windows message number, MK_* button and modifier
 * flags in wParam, a point packed by MakePointLParam in lParam, the event's timestamp, and a
 * screen point that is the view origin plus the event's client position. The translator keeps
 * state between presses so it can report double-clicks, which is why most cases use a fresh
 * translator.
 */
#include "shell/wx/view_messages.h"

#include <gtest/gtest.h>

#include <vector>

#include <wx/event.h>

#include "platform/key_state.h"

namespace {

using platform::MakePointLParam;

// Fields with defaults can be left out of a case, but the positional order (left, right, shift,
// control, wheel) decides which flag a brace list sets.
struct MouseCase {
    wxEventType type;
    int x, y;
    long time;
    bool left = false, right = false, shift = false, control = false;
    int wheel = 0;
};

// m_x and m_y are client coordinates; the translator adds the origin it is given to get the screen
// point.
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
    // A delta of 120 per notch on the vertical axis makes a rotation of 120 one notch away from
    // the user and -240 two notches toward them.
    e.m_wheelDelta = 120;
    e.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    return e;
}

// Plays the role of the view's screen origin, so a client point (5, 6) lies at (105, 206) on
// screen.
constexpr platform::Point kOrigin{100, 200};

TEST(ViewMessages, MouseEventsCarryWindowsNumbersAndPacking) {
    struct Case {
        const char* name;
        MouseCase event;
        uint32_t message;
        uintptr_t wParam;
        intptr_t lParam;
    };
    // For the wheel, wParam's high word holds the rotation as a signed 16-bit value (-240 becomes
    // 0xFF10), and lParam holds the screen point rather than the client point.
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
        // A fresh translator per case keeps press history from one case out of the next.
        MgViewMessageTranslator translator;
        const auto msg = translator.Mouse(MakeMouse(c.event), kOrigin);
        ASSERT_TRUE(msg);
        EXPECT_EQ(msg->message, c.message);
        EXPECT_EQ(msg->wParam, c.wParam);
        EXPECT_EQ(msg->lParam, c.lParam);
        EXPECT_EQ(msg->time, 5u);
        EXPECT_EQ(msg->point.x, kOrigin.x + c.event.x);
        EXPECT_EQ(msg->point.y, kOrigin.y + c.event.y);
    }
}

// Entering the view is reported as a move to the entry point, and leaving produces no message at
// all.
TEST(ViewMessages, EnteringIsAMoveLeavingGivesNothing) {
    MgViewMessageTranslator translator;
    const auto enter = translator.Mouse(MakeMouse({wxEVT_ENTER_WINDOW, 30, 40, 9}), kOrigin);
    ASSERT_TRUE(enter);
    EXPECT_EQ(enter->message, platform::WM_MOUSEMOVE);
    EXPECT_EQ(enter->lParam, MakePointLParam(30, 40));
    EXPECT_FALSE(translator.Mouse(MakeMouse({wxEVT_LEAVE_WINDOW, 30, 40, 9}), kOrigin));
}

// Event sequences of one button as the toolkit may deliver them, and the
// messages the game module must see: every press exactly once, the second
// press of a double-click as the double-click message.
TEST(ViewMessages, EveryPressOfADoubleClickReachesTheGame) {
    struct Event {
        wxEventType type;
        int x;
        long time;
    };
    struct Case {
        const char* name;
        std::vector<Event> events;
        std::vector<uint32_t> messages;
    };
    using namespace platform;
    // The cases bound the double-click test: a second press 400 ms after the first counts but 501
    // ms does not, and a shift of 1 pixel counts but 3 does not. A toolkit double-click event that
    // comes with its own press yields one message, not two. Only a press of the same button
    // counts, so a right press after a left click is plain, and the next right press is a
    // double-click.
    const Case cases[] = {
        // wxGTK: the second press comes only as the double-click.
        {"LeftAsGtkSendsIt",
         {{wxEVT_LEFT_DOWN, 10, 1000}, {wxEVT_LEFT_UP, 10, 1050}, {wxEVT_LEFT_DCLICK, 10, 1200},
          {wxEVT_LEFT_UP, 10, 1250}},
         {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}},
        {"RightAsGtkSendsIt",
         {{wxEVT_RIGHT_DOWN, 10, 1000}, {wxEVT_RIGHT_UP, 10, 1050}, {wxEVT_RIGHT_DCLICK, 10, 1200},
          {wxEVT_RIGHT_UP, 10, 1250}},
         {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, WM_RBUTTONUP}},
        {"MiddleAsGtkSendsIt",
         {{wxEVT_MIDDLE_DOWN, 10, 1000}, {wxEVT_MIDDLE_UP, 10, 1050},
          {wxEVT_MIDDLE_DCLICK, 10, 1200}},
         {kWmMButtonDown, kWmMButtonUp, kWmMButtonDblClk}},
        // A toolkit that sends the second press too: it is the double-click.
        {"SecondPressAndDoubleClick",
         {{wxEVT_LEFT_DOWN, 10, 1000}, {wxEVT_LEFT_UP, 10, 1050}, {wxEVT_LEFT_DOWN, 11, 1400},
          {wxEVT_LEFT_DCLICK, 11, 1400}, {wxEVT_LEFT_UP, 11, 1450}},
         {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}},
        // After a double-click, the next press starts over.
        {"TripleStartsOver",
         {{wxEVT_LEFT_DOWN, 10, 1000}, {wxEVT_LEFT_UP, 10, 1050}, {wxEVT_LEFT_DCLICK, 10, 1100},
          {wxEVT_LEFT_UP, 10, 1150}, {wxEVT_LEFT_DOWN, 10, 1200}},
         {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP, WM_LBUTTONDOWN}},
        {"TooSlow",
         {{wxEVT_LEFT_DOWN, 10, 1000}, {wxEVT_LEFT_UP, 10, 1050}, {wxEVT_LEFT_DOWN, 10, 1501}},
         {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN}},
        {"TooFar",
         {{wxEVT_LEFT_DOWN, 10, 1000}, {wxEVT_LEFT_UP, 10, 1050}, {wxEVT_LEFT_DOWN, 13, 1100}},
         {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN}},
        {"OtherButton",
         {{wxEVT_LEFT_DOWN, 10, 1000}, {wxEVT_LEFT_UP, 10, 1050}, {wxEVT_RIGHT_DOWN, 10, 1100},
          {wxEVT_RIGHT_UP, 10, 1150}, {wxEVT_RIGHT_DOWN, 10, 1200}},
         {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MgViewMessageTranslator translator;
        std::vector<uint32_t> messages;
        // Only the type, x and time vary here; y stays 0 and the events carry no button flags.
        for (const Event& e : c.events)
            if (const auto msg = translator.Mouse(MakeMouse({e.type, e.x, 0, e.time}), kOrigin))
                messages.push_back(msg->message);
        EXPECT_EQ(messages, c.messages);
    }
}

// Letters map to their upper-case virtual key ('q' becomes 'Q'), digits keep their character code,
// and named keys map to their VK_ codes; the message follows the down flag passed to Key.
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
    // One translator serves every key case.
    MgViewMessageTranslator translator;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wxKey);
        wxKeyEvent e(c.down ? wxEVT_KEY_DOWN : wxEVT_KEY_UP);
        e.m_keyCode = c.wxKey;
        const auto msg = translator.Key(e, c.down);
        ASSERT_TRUE(msg);
        EXPECT_EQ(msg->message, c.message);
        EXPECT_EQ(msg->wParam, c.virtualKey);
    }
    // A key without a mapping yields no message.
    wxKeyEvent unmapped(wxEVT_KEY_DOWN);
    unmapped.m_keyCode = WXK_NUMPAD_BEGIN;
    EXPECT_FALSE(translator.Key(unmapped, true));
}

}  // namespace
