/*
 * Packs the game id, the score text, the score and the stamp into one byte record and returns the
 * record codec's hex text for it.
 */
#include "shell/ranking_query.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "shell/record_codec.h"

namespace {

void PutText(std::vector<uint8_t>& record, const char* text) {
    const size_t length = std::min<size_t>(std::strlen(text), 255);
    record.push_back(static_cast<uint8_t>(length));
    record.insert(record.end(), text, text + length);
}

}  // namespace

std::string MgMakeRankingQuery(const char* gameId, const char* scoreText, int32_t score,
                               const MgStamp* stamp) {
    std::vector<uint8_t> record;
    PutText(record, gameId);
    PutText(record, scoreText);
    // Little-endian by shifts; the cast to uint32_t keeps the bit pattern, so a score of -1
    // becomes four 0xFF bytes.
    for (int i = 0; i < 4; ++i) record.push_back(static_cast<uint8_t>(static_cast<uint32_t>(score) >> (8 * i)));
    uint8_t stampBytes[MgStamp::kSize];
    stamp->ToBytes(stampBytes);
    record.insert(record.end(), stampBytes, stampBytes + MgStamp::kSize);
    return MgEncodeRecord(record.data(), static_cast<int>(record.size()));
}
