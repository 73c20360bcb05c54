// The ranking upload's address: the ranking CGI path, "?Y" and the best
// entry's encoded ranking record.
#pragma once
#include <string>
#include <string_view>

#include "shell/settings_record.h"

// The hidden combination that asks for another ranking CGI path when held
// while Send is pressed: Ctrl and Shift, read from the key state then.
bool MgRankingPathKeysHeld();

// True for an "http://" or "https://" address (scheme in any case) with a
// host and no spaces or control characters.
bool MgIsWebAddress(std::string_view text);

// The typed path when it is a web address, else the default (string 1103).
std::string MgRankingPath(std::string_view typed);

// path + "?Y" + the ranking record of entry 0 and the settings' stamp.
std::string MgRankingUrl(std::string_view path, const char* gameId, const MgSettings& settings);
