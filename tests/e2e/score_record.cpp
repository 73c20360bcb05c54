// Reads a game's stored settings record from its profile file and prints
// what the end-to-end test checks: the best entry and the ranking address
// Send must open for it.
//
//   e2e_score_record PROFILE_FILE GAME_ID
// prints "rows=<n>", "name=<UTF-8>", "text=<score text>", "score=<n>",
// "url=<address>" and "clicks=<n>"; exits 1 when the record is missing or
// damaged.
#include <cstdio>
#include <fstream>
#include <string>

#include "shell/cp932.h"
#include "shell/high_score_table.h"
#include "shell/ranking_upload.h"
#include "shell/record_codec.h"
#include "shell/settings_record.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: e2e_score_record PROFILE_FILE GAME_ID\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    const std::string key = std::string(argv[2]) + "=";
    std::string line, text;
    bool inSection = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '[') inSection = line == "[mgInfo]";
        if (inSection && line.rfind(key, 0) == 0) text = line.substr(key.size());
    }
    uint8_t bytes[kMgSettingsSize];
    MgSettings settings;
    if (text.empty() || MgDecodedLength(text) != kMgSettingsSize ||
        !MgDecodeRecord(text, bytes, kMgSettingsSize) || !settings.FromBytes(bytes)) {
        std::fprintf(stderr, "e2e_score_record: no usable record for %s\n", argv[2]);
        return 1;
    }
    const MgScoreEntry& best = settings.scores[0];
    std::printf("rows=%d\n", MgUsedScoreCount(settings));
    std::printf("name=%s\n", MgCp932ToUtf8Lossy(best.playerName).c_str());
    std::printf("text=%s\n", best.scoreText);
    std::printf("score=%u\n", best.score);
    std::printf("url=%s\n", MgRankingUrl(*MgRankingPath(""), argv[2], settings).c_str());
    std::printf("clicks=%u\n", settings.totalClicks);
    return 0;
}
