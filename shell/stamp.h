// The first-run stamp of a game, kept in "wconf.ini" beside the settings
// record so that it outlives a lost record.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr char kMgStampFile[] = "wconf.ini";
inline constexpr char kMgStampSection[] = "vertical settings";
inline constexpr char kMgStampDefault[] = "_default";

struct MgStamp {
    uint32_t firstTick = 0;  // millisecond tick count when it was made
    uint32_t firstTime = 0;  // seconds since 1970 at that moment

    static constexpr int kSize = 8;
    // The 8 bytes, each field little-endian, firstTick first.
    void ToBytes(uint8_t* out) const;
    static MgStamp FromBytes(const uint8_t* in);

    bool operator==(const MgStamp&) const = default;
};

// 16 upper-case digits of the 8 bytes in order.
std::string MgStampText(const MgStamp& stamp);

// True with out set when text is a usable stamp: neither empty nor the
// default marker, exactly 16 accepted digits (a 17th character ignored).
bool MgStampFromText(std::string_view text, MgStamp* out);

// A stamp of this moment.
MgStamp MgNewStamp();

// The stored stamp of a game; a new one is made and stored when there is
// none or it is unusable.
void MgLoadStamp(const char* key, MgStamp* out);

// Stores the stamp's 16 digits; a failed write is ignored.
void MgSaveStamp(const char* key, const MgStamp* stamp);
