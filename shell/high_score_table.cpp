#include "shell/high_score_table.h"

#include <cstring>
#include <string_view>

#include "shell/cp932.h"

namespace {

bool IsFree(const MgScoreEntry& entry) { return entry.scoreText[0] == '\0'; }

}  // namespace

int MgInsertScore(MgSettings& settings, const char* scoreText, uint32_t score) {
    // The games never hand over more than 8 characters; a longer text is
    // cut without splitting a double-byte character. An empty text would
    // make a free entry in the middle of the table.
    const std::string_view text = MgCp932Prefix(scoreText ? scoreText : "", kMgScoreTextMax);
    if (text.empty()) return -1;
    MgScoreEntry* table = settings.scores;
    for (int i = 0; i < kMgScoreCount; ++i) {
        if (!IsFree(table[i])) {
            if (score < table[i].score) continue;
            for (int j = kMgScoreCount - 2; j >= i; --j) table[j + 1] = table[j];
        }
        std::memset(table[i].scoreText, 0, sizeof table[i].scoreText);
        std::memcpy(table[i].scoreText, text.data(), text.size());
        table[i].score = score;
        return i;
    }
    return -1;
}

int MgUsedScoreCount(const MgSettings& settings) {
    int count = 0;
    while (count < kMgScoreCount && !IsFree(settings.scores[count])) ++count;
    return count;
}
