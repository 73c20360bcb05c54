#include "shell/dialog_bar_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogBarLayout, ButtonsAndSeparatorsFromTheLeft) {
    const auto r = MgBarLayout();
    const struct {
        BarSlot slot;
        BarRect rect;
    } cases[] = {
        {SlotStart, {5, 4, 34, 30}},     {SlotReset, {39, 4, 34, 30}},
        {SlotSep1, {73, 4, 8, 30}},      {SlotHighScore, {81, 4, 34, 30}},
        {SlotHelp, {115, 4, 34, 30}},    {SlotVersion, {149, 4, 34, 30}},
        {SlotSep2, {183, 4, 8, 30}},     {SlotQuit, {191, 4, 34, 30}},
    };
    for (const auto& c : cases) EXPECT_EQ(r[c.slot], c.rect) << c.slot;
    EXPECT_EQ(r[SlotQuit].x + r[SlotQuit].w, 225);
}

TEST(DialogBarLayout, LogoPosition) {
    const int logo = 127;  // 125 + the one-pixel sunken edge on each side
    const struct {
        int cx;
        BarPoint at;
    } cases[] = {
        {400, {271, 5}},  // 2 from the right end, top 5
        {500, {371, 5}},
        {362, {233, 5}},  // exactly at the limit (Quit's right edge + 8)
        {361, {233, 4}},  // narrower: stays at 233, top 4, cut off at the right
        {100, {233, 4}},
    };
    for (const auto& c : cases) EXPECT_EQ(MgLogoPosition(c.cx, logo, 225), c.at) << c.cx;
}

}  // namespace
