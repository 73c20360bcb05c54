// Where the bar puts its children: pure arithmetic, shared by the bar and
// its tests.
#pragma once
#include <array>

// Control ids of the bar (those of the buttons are the frame's commands).
enum : int {
    IDC_BAR_START = 1000,
    IDC_BAR_RESET = 1002,
    IDC_BAR_HIGHSCORE = 1004,
    IDC_BAR_VERSION = 1006,
    IDC_BAR_QUIT = 1007,
    IDC_BAR_SEP1 = 1008,
    IDC_BAR_SEP2 = 1009,
    IDC_BAR_LOGO = 1010,
    IDC_BAR_HELP = 1011,
};

constexpr int kBarHeight = 36;
constexpr int kBarButtonWidth = 34;
constexpr int kBarButtonHeight = 30;
constexpr int kBarSeparatorWidth = 8;
constexpr int kBarTop = 4;
constexpr int kBarFirstX = 5;

struct BarRect {
    int x, y, w, h;
    friend bool operator==(const BarRect&, const BarRect&) = default;
};

// Left to right: start, reset, sep1, highScore, help, version, sep2, quit.
enum BarSlot { SlotStart, SlotReset, SlotSep1, SlotHighScore, SlotHelp, SlotVersion, SlotSep2,
               SlotQuit, kBarSlots };

std::array<BarRect, kBarSlots> MgBarLayout();

struct BarPoint {
    int x, y;
    friend bool operator==(const BarPoint&, const BarPoint&) = default;
};

// The logo's top-left for a bar cx wide: 2 pixels from the right end at
// top 5, or, when that would come closer than 8 pixels to the Quit button,
// 8 pixels right of it at top 4.
BarPoint MgLogoPosition(int cx, int logoWidth, int quitRight);
