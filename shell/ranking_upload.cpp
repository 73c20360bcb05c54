#include "shell/ranking_upload.h"

#include <cctype>

#include "platform/key_state.h"
#include "shell/ranking_query.h"
#include "shell/string_table.h"

bool MgRankingPathKeysHeld() {
    return platform::IsKeyDown(platform::VK_CONTROL) && platform::IsKeyDown(platform::VK_SHIFT);
}

bool MgIsWebAddress(std::string_view text) {
    auto startsWith = [text](std::string_view scheme) {
        if (text.size() <= scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(text[i])) != scheme[i]) return false;
        }
        return true;
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    const size_t host = text.find("//") + 2;
    if (text[host] == '/' || text[host] == '?' || text[host] == '#') return false;
    for (unsigned char c : text) {
        if (c <= 0x20 || c == 0x7F) return false;
    }
    return true;
}

std::string MgRankingPath(std::string_view typed) {
    if (MgIsWebAddress(typed)) return std::string(typed);
    return std::string(MgLoadString(IDS_RANKING_CGI));
}

std::string MgRankingUrl(std::string_view path, const char* gameId, const MgSettings& settings) {
    const MgScoreEntry& best = settings.scores[0];
    return std::string(path) + "?Y" +
           MgMakeRankingQuery(gameId, best.scoreText, static_cast<int32_t>(best.score),
                              &settings.stamp);
}
