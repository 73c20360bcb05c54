// The file the settings record is stored in: the application's profile
// (vendor "PALO-SVENTA", application = the game title), an ini file named
// after the title in the shared directory, section "mgInfo", a value named
// by the game id.
#pragma once
#include <string>

inline constexpr char kMgSettingsSection[] = "mgInfo";

// Makes the game's profile the open one. Without a shared directory (no
// usable home) no profile is open: reads give nothing, writes do nothing.
void MgOpenProfile(const std::string& title);
// Closes the profile; nothing is written.
void MgCloseProfile();
// The open profile's file; empty when none is open.
const std::string& MgProfileFile();

// The stored value of the game id; empty when it, the file or the profile is
// missing or the file cannot be read.
std::string MgReadProfileValue(const char* gameId);
// Stores the value of the game id, keeping the file's other entries and
// dropping its damaged lines. The file is replaced whole or left as it was;
// false when nothing was written.
bool MgWriteProfileValue(const char* gameId, const std::string& value);
