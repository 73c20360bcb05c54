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

namespace {

// "name:" at the front, as a URL's scheme is spelled; "host:8080" and
// "host:8080/path" are a host and its port, not a scheme.
bool HasScheme(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0])))
        return false;
    for (unsigned char c : text.substr(0, colon)) {
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    size_t digits = colon + 1;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
    // Example: in "host:8080/x" the digits run from 5 to 9 and stop at '/', so it is a port and
    // not a scheme; in "mailto:a" no digit follows the colon, so it counts as a scheme.
    const bool port = digits > colon + 1 && (digits == text.size() || text[digits] == '/' ||
                                             text[digits] == '?' || text[digits] == '#');
    return !port;
}

}  // namespace

std::optional<std::string> MgRankingPath(std::string_view typed) {
    if (typed.empty()) return std::string(MgLoadString(IDS_RANKING_CGI));
    if (MgIsWebAddress(typed)) return std::string(typed);
    if (HasScheme(typed)) return std::nullopt;
    std::string address = "http://" + std::string(typed);
    if (!MgIsWebAddress(address)) return std::nullopt;
    return address;
}

std::string MgRankingUrl(std::string_view path, const char* gameId, const MgSettings& settings) {
    const MgScoreEntry& best = settings.scores[0];
    return std::string(path) + "?Y" +
           MgMakeRankingQuery(gameId, best.scoreText, static_cast<int32_t>(best.score),
                              &settings.stamp);
}
