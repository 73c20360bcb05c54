/*
 * Supplies the frame's fixed key-to-command table as a static constexpr array, so every call
 * returns a reference to the same array.
 */
#include "shell/accelerators.h"

#include "platform/key_state.h"

const std::array<MgAccelerator, 6>& MgAcceleratorTable() {
    static constexpr std::array<MgAccelerator, 6> table{{
        {platform::VK_ESCAPE, ID_APP_QUIT},
        {platform::VK_F10, ID_SHOW_VERSION},
        {platform::VK_F5, ID_GAME_START},
        {platform::VK_F7, ID_GAME_RESET},
        {platform::VK_F8, ID_SHOW_HIGHSCORE},
        {platform::VK_F9, ID_SHOW_HELP},
    }};
    return table;
}
