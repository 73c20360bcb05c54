// The ranking record sent to the internet ranking page: the game id, the
// score text, the score and the first-run stamp, in the record codec's form.
#pragma once
#include <cstdint>
#include <string>

#include "shell/stamp.h"

// Layout of the packed record: id length (1 byte), id, score-text length
// (1 byte), score text, score (int32 little-endian), the 8 stamp bytes.
// Each text is cut to 255 bytes so that its length fits its byte.
std::string MgMakeRankingQuery(const char* gameId, const char* scoreText, int32_t score,
                               const MgStamp* stamp);
