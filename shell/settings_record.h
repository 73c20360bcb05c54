// The persistent record of one game: window position, play statistics, the
// last name typed and the local top-10 table. Stored as exactly 364
// little-endian bytes through the record codec.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "shell/stamp.h"

inline constexpr int kMgSettingsSize = 364;
inline constexpr int kMgScoreCount = 10;
// The window size the default and fitted positions are worked out for, the
// same in every program.
inline constexpr int kMgPlacementWidth = 406;
inline constexpr int kMgPlacementHeight = 361;
// "あなた" in code page 932.
inline constexpr char kMgDefaultPlayerName[] = "\x82\xA0\x82\xC8\x82\xBD";

// Texts are NUL-terminated code page 932 bytes.
struct MgScoreEntry {
    static constexpr int kSize = 32;
    char scoreText[9] = {};    // as the game handed it over; empty = free entry
    char playerName[19] = {};
    uint32_t score = 0;        // orders the table, compared unsigned
};

// The desktop area outside the task bar, in screen pixels.
struct MgWorkArea {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};

struct MgSettings {
    MgStamp stamp;
    int32_t windowLeft = 0;
    int32_t windowTop = 0;
    uint32_t totalClicks = 0;
    uint32_t totalPlayMs = 0;
    char lastPlayerName[20] = {};
    MgScoreEntry scores[kMgScoreCount];
    // Not stored: 1 once LoadSettings ran, so that a program that never
    // loaded its record never overwrites the stored one.
    int32_t loaded = 0;

    // The 364 stored bytes.
    void ToBytes(uint8_t* out) const;
    // Takes the 364 bytes; refuses them (and changes nothing) when a text
    // field lacks its terminator.
    bool FromBytes(const uint8_t* in);
    std::string EncodedText() const;

    // Everything but the stamp's source: the stamp comes from "wconf.ini"
    // (or is made new), the window is centred in a work-area-sized box at
    // the screen origin, the name is the default and the table empty.
    void SetDefaults(const char* gameId, const MgWorkArea& area);
    // Centres the window again when it would reach past the work area or
    // stands at a negative position.
    void FitToWorkArea(const MgWorkArea& area);
    // The load steps after reading the stored text: the decoded record (its
    // stamp written to "wconf.ini") or the defaults, then the fit test.
    void LoadFromText(std::string_view text, const char* gameId,
                      const std::function<MgWorkArea()>& workArea);

    // Read and write the stored text (shell/wx/settings_storage.cpp).
    void LoadSettings(const char* gameId);
    void SaveSettings(const char* gameId);
};
