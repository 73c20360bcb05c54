/*
 * Translates between Windows virtual-key codes and wx key codes in both directions, and plugs a
 * key-state reader built on that translation into IsKeyDown. Letters and digits keep their codes
 * in both schemes, function keys are shifted by an offset, and the other keys go through one pair
 * table, searched either way.
 */
#include "platform/wx/wx_key_state.h"

#include <wx/defs.h>
#include <wx/utils.h>

#include "platform/key_state.h"

namespace platform {
namespace {

// Windows numbers kept as data.
constexpr int kVkBack = 0x08, kVkTab = 0x09, kVkReturn = 0x0D, kVkSpace = 0x20;
constexpr int kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27, kVkDown = 0x28;
constexpr int kVkF1 = 0x70, kVkF24 = 0x87;

struct KeyPair {
    int virtualKey;
    int wxKey;
};

constexpr KeyPair kNamedKeys[] = {
    {kVkBack, WXK_BACK},       {kVkTab, WXK_TAB},        {kVkReturn, WXK_RETURN},
    {VK_SHIFT, WXK_SHIFT},     {VK_CONTROL, WXK_CONTROL}, {VK_MENU, WXK_ALT},
    {VK_ESCAPE, WXK_ESCAPE},   {kVkSpace, WXK_SPACE},    {kVkLeft, WXK_LEFT},
    {kVkUp, WXK_UP},           {kVkRight, WXK_RIGHT},    {kVkDown, WXK_DOWN},
};

}  // namespace

std::optional<int> WxKeyCodeForVirtualKey(int virtualKey) {
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return virtualKey;
    // Relies on F1 to F24 being consecutive in both schemes: kVkF1 + 2 becomes WXK_F1 + 2.
    if (virtualKey >= kVkF1 && virtualKey <= kVkF24) return WXK_F1 + (virtualKey - kVkF1);
    for (const KeyPair& k : kNamedKeys)
        if (k.virtualKey == virtualKey) return k.wxKey;
    return std::nullopt;
}

std::optional<int> VirtualKeyForWxKeyCode(int wxKeyCode) {
    // A lower-case letter folds to the upper-case virtual key, so 'q' gives 'Q' and a round trip
    // returns 'Q'.
    if (wxKeyCode >= 'a' && wxKeyCode <= 'z') return wxKeyCode - 'a' + 'A';
    if ((wxKeyCode >= 'A' && wxKeyCode <= 'Z') || (wxKeyCode >= '0' && wxKeyCode <= '9'))
        return wxKeyCode;
    if (wxKeyCode >= WXK_F1 && wxKeyCode <= WXK_F24) return kVkF1 + (wxKeyCode - WXK_F1);
    for (const KeyPair& k : kNamedKeys)
        if (k.wxKey == wxKeyCode) return k.virtualKey;
    return std::nullopt;
}

void InstallWxKeyStateProvider() {
    SetKeyStateProvider([](int virtualKey) {
        // Mouse buttons have no wx key code, so they are read from the mouse state before the key
        // lookup.
        if (virtualKey == VK_LBUTTON) return wxGetMouseState().LeftIsDown();
        if (virtualKey == VK_RBUTTON) return wxGetMouseState().RightIsDown();
        const std::optional<int> key = WxKeyCodeForVirtualKey(virtualKey);
        return key && wxGetKeyState(static_cast<wxKeyCode>(*key));
    });
}

}  // namespace platform
