// The ranking upload's address: the ranking CGI path, "?Y" and the best
// entry's encoded ranking record.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "shell/settings_record.h"

// The hidden combination that asks for another ranking CGI path when held
// while Send is pressed: Ctrl and Shift, read from the key state then.
bool MgRankingPathKeysHeld();

// True for an "http://" or "https://" address (scheme in any case) with a
// host and no spaces or control characters.
bool MgIsWebAddress(std::string_view text);

// The address before "?Y" that the path dialog's text asks for: nothing
// typed gives the default (string 1103); an http or https address is used
// as typed; text without a scheme is taken as "http://" + text. Nothing for
// any other scheme (file:, javascript:, a command) or for text that makes
// no web address: it is refused, never opened.
std::optional<std::string> MgRankingPath(std::string_view typed);

// The message of the box that refuses a typed path.
inline constexpr char kMgRankingPathRefused[] =
    "ランキングのパスには http:// か https:// のアドレスを入れてください。";

// path + "?Y" + the ranking record of entry 0 and the settings' stamp.
std::string MgRankingUrl(std::string_view path, const char* gameId, const MgSettings& settings);
