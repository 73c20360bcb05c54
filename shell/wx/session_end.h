// The end of the desktop session (a logout, a shutdown, a closed terminal,
// kill): the program ends the way its close button ends it.
#pragma once

// What a modal dialog ends with when the session ends: no choice of the
// player's, so the code after it takes no further step.
inline constexpr int kMgSessionEndResult = 0x5E55;
