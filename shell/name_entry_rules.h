// What the name entry shows and stores: the message for the inserted row,
// and the typed name fitted to the record's 16 code page 932 bytes.
#pragma once
#include <string>
#include <string_view>

#include "shell/settings_record.h"

// The longest name, in code page 932 bytes.
inline constexpr size_t kMgPlayerNameMax = 16;

// "ナイス！<score> <unit>で <index + 1> 位入賞！" in UTF-8; the entry's
// score text is CP932, the unit UTF-8.
std::string MgNameEntryMessage(const MgScoreEntry& entry, std::string_view unit, int index);

// The typed text (UTF-8) as CP932 bytes: characters code page 932 lacks
// are left out, and the text ends before the character that would pass
// 16 bytes, so a double-byte character is never split.
std::string MgFitPlayerName(std::string_view utf8);

// Copies the name (CP932, cut to 16 bytes on a character boundary) into
// the last-name field and into the player name of entry index (when index
// names an entry).
void MgStorePlayerName(MgSettings& settings, int index, std::string_view cp932);
