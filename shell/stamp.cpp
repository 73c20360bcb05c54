/*
 * Converts a game's first-run stamp to 8 bytes and 16 hex digits and back, and keeps it in the
 * stamp file. Loading reads the stored text, and when it is missing, the default marker or
 * undecodable, it makes a fresh stamp and saves it.
 */
#include "shell/stamp.h"

#include <ctime>

#include "platform/clock.h"
#include "shell/private_profile.h"
#include "shell/record_codec.h"

namespace {

// Lowest byte first: 0x12345678 is written as 78 56 34 12.
void PutU32(uint8_t* out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Each byte is widened before its shift, so byte 3 moved by 24 stays unsigned.
uint32_t GetU32(const uint8_t* in) {
    return uint32_t{in[0]} | uint32_t{in[1]} << 8 | uint32_t{in[2]} << 16 | uint32_t{in[3]} << 24;
}

}  // namespace

void MgStamp::ToBytes(uint8_t* out) const {
    PutU32(out, firstTick);
    PutU32(out + 4, firstTime);
}

MgStamp MgStamp::FromBytes(const uint8_t* in) { return MgStamp{GetU32(in), GetU32(in + 4)}; }

std::string MgStampText(const MgStamp& stamp) {
    uint8_t bytes[MgStamp::kSize];
    stamp.ToBytes(bytes);
    return MgHexEncode(bytes, MgStamp::kSize);
}

bool MgStampFromText(std::string_view text, MgStamp* out) {
    // The profile read returns the default marker for a missing key, so it counts as no stamp.
    if (text.empty() || text == kMgStampDefault) return false;
    uint8_t bytes[MgStamp::kSize];
    // Bad digits throw MgDecodeError; that becomes false and leaves out untouched.
    try {
        MgHexDecode(text, bytes, MgStamp::kSize);
    } catch (const MgDecodeError&) {
        return false;
    }
    *out = MgStamp::FromBytes(bytes);
    return true;
}

MgStamp MgNewStamp() {
    return MgStamp{platform::GetTickCount(), static_cast<uint32_t>(std::time(nullptr))};
}

void MgLoadStamp(const char* key, MgStamp* out) {
    char text[64];
    MgGetPrivateProfileString(kMgStampSection, key, kMgStampDefault, text, sizeof text, kMgStampFile);
    if (MgStampFromText(text, out)) return;
    *out = MgNewStamp();
    MgSaveStamp(key, out);
}

void MgSaveStamp(const char* key, const MgStamp* stamp) {
    MgWritePrivateProfileString(kMgStampSection, key, MgStampText(*stamp).c_str(), kMgStampFile);
}
