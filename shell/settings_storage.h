// Where the settings record is stored: the application's profile (vendor
// "PALO-SVENTA", application = the game title), section "mgInfo", a value
// named by the game id; and the desktop work area the record is placed in.
#pragma once
#include <optional>
#include <string>

#include "shell/settings_record.h"

inline constexpr char kMgSettingsSection[] = "mgInfo";

// Opens the game's profile and makes it the application's configuration,
// replacing (and deleting) any previous one. On this desktop it is a file
// named after the title in the shared directory.
void MgOpenProfile(const std::string& title);
// Writes out and deletes the application's configuration.
void MgCloseProfile();

// The work area of the primary display, or the one tests set.
MgWorkArea MgGetWorkArea();
void MgSetWorkAreaForTest(std::optional<MgWorkArea> area);
