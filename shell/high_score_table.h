// The local top-10 table kept in the settings record: where a new score
// goes, and how far the used rows reach.
#pragma once
#include <cstdint>

#include "shell/settings_record.h"

// The longest score text a row holds, in bytes.
inline constexpr int kMgScoreTextMax = 8;

// Inserts the score (CP932 bytes) by unsigned value, above equal scores;
// the first free entry ends the walk, and a full table loses entry 9. The
// inserted entry keeps the player name it had. Returns its index, or -1
// when the score is below all ten entries of a full table or its text is
// empty.
int MgInsertScore(MgSettings& settings, const char* scoreText, uint32_t score);

// Entries in use: those before the first free one.
int MgUsedScoreCount(const MgSettings& settings);
