// Reads a game's stored settings record from its profile file and prints
// what the end-to-end test checks: the best entry and the ranking address
// Send must open for it.
//
//   e2e_score_record PROFILE_FILE GAME_ID
// prints "rows=<n>", "name=<UTF-8>", "text=<score text>", "score=<n>",
// "url=<address>" and "clicks=<n>"; exits 1 when the record is missing or
// damaged.
//   e2e_score_record --write PROFILE_FILE GAME_ID NAME SCORE
// writes a profile file whose record holds one entry, NAME (ASCII) with
// SCORE, for a test that needs a table with a row.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "shell/cp932.h"
#include "shell/high_score_table.h"
#include "shell/ranking_upload.h"
#include "shell/record_codec.h"
#include "shell/settings_record.h"

namespace {

int WriteRecord(const char* file, const char* gameId, const std::string& name, const char* score) {
    MgSettings settings;
    settings.SetDefaults(gameId, MgWorkArea{0, 0, 1024, 768});
    const int row = MgInsertScore(settings, score, static_cast<uint32_t>(std::stoul(score)));
    if (row < 0 || name.size() >= sizeof settings.scores[row].playerName) return 1;
    std::copy(name.begin(), name.end(), settings.scores[row].playerName);
    settings.loaded = 1;
    std::ofstream out(file);
    out << "[mgInfo]\n" << gameId << "=" << settings.EncodedText() << "\n";
    return out.good() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 6 && std::string(argv[1]) == "--write")
        return WriteRecord(argv[2], argv[3], argv[4], argv[5]);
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
