// The frame's six commands and accelerator table 131, the same in every
// program of the series.
#pragma once
#include <array>
#include <cstdint>

// Command ids (the bar's buttons carry the same ids).
enum MgCommand : int {
    ID_GAME_START = 1000,
    ID_GAME_RESET = 1002,
    ID_SHOW_HIGHSCORE = 1004,
    ID_SHOW_VERSION = 1006,
    ID_APP_QUIT = 1007,
    ID_SHOW_HELP = 1011,
};

inline constexpr int kMgAcceleratorTableId = 131;

// One plain virtual-key entry, no modifier keys.
struct MgAccelerator {
    int virtualKey;
    int command;
};

// Table 131 in resource order: ESC, F10, F5, F7, F8, F9.
const std::array<MgAccelerator, 6>& MgAcceleratorTable();
