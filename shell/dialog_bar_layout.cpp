/*
 * Computes where the bar's children go. Buttons and separators run left to right in slot order
 * from x 5, and the logo sits at the right end unless that would crowd the Quit button.
 */
#include "shell/dialog_bar_layout.h"

std::array<BarRect, kBarSlots> MgBarLayout() {
    std::array<BarRect, kBarSlots> out{};
    int x = kBarFirstX;
    for (int slot = 0; slot < kBarSlots; ++slot) {
        // Separators are 8 wide and buttons 34, so e.g. highScore, the slot after Sep1, starts at
        // 5 + 34 + 34 + 8 = 81.
        if (slot == SlotSep1 || slot == SlotSep2) {
            out[slot] = {x, kBarTop, kBarSeparatorWidth, kBarButtonHeight};
            x += kBarSeparatorWidth;
        } else {
            out[slot] = {x, kBarTop, kBarButtonWidth, kBarButtonHeight};
            x += kBarButtonWidth;
        }
    }
    return out;
}

BarPoint MgLogoPosition(int cx, int logoWidth, int quitRight) {
    const int x = cx - logoWidth - 2;
    const int limit = quitRight + 8;
    // For example, cx 400, logo 100 and quitRight 230 give x = 298, which is at least 238, so the
    // logo goes at (298, 5).
    if (x >= limit) return {x, 5};
    return {limit, 4};
}
