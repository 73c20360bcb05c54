/*
 * Maps MgSettings to and from its 364 stored bytes and runs the load steps. LoadFromText decodes
 * the text through the record codec and lets FromBytes check the text fields. On success it writes
 * the record's stamp out; otherwise SetDefaults fills the record. Either way loaded becomes 1, and
 * FitToWorkArea centres a window that would not fit. EncodedText is the saving direction.
 */
#include "shell/settings_record.h"

#include <cstring>

#include "shell/record_codec.h"

namespace {

// The stamp takes bytes 0 to 7, the window position 8 and 12, the clicks 16, the play time 20 and
// the last name 24 to 43. Ten 32-byte entries follow: 44 + 320 = 364.
constexpr int kScoresOffset = 44;

void PutU32(uint8_t* out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t GetU32(const uint8_t* in) {
    return uint32_t{in[0]} | uint32_t{in[1]} << 8 | uint32_t{in[2]} << 16 | uint32_t{in[3]} << 24;
}

bool Terminated(const uint8_t* text, size_t size) { return std::memchr(text, 0, size) != nullptr; }

template <size_t N>
void SetText(char (&field)[N], const char* text) {
    std::memset(field, 0, N);
    // The field is zeroed and at most N - 1 bytes are copied, so the last byte stays a terminator
    // and FromBytes accepts the field.
    std::strncpy(field, text, N - 1);
}

}  // namespace

void MgSettings::ToBytes(uint8_t* out) const {
    stamp.ToBytes(out);
    PutU32(out + 8, static_cast<uint32_t>(windowLeft));
    PutU32(out + 12, static_cast<uint32_t>(windowTop));
    PutU32(out + 16, totalClicks);
    PutU32(out + 20, totalPlayMs);
    std::memcpy(out + 24, lastPlayerName, sizeof lastPlayerName);
    for (int i = 0; i < kMgScoreCount; ++i) {
        // Each entry holds the 9-byte score text at 0, the 19-byte name at 9 and the score at 28,
        // which fills the 32 bytes.
        uint8_t* entry = out + kScoresOffset + MgScoreEntry::kSize * i;
        std::memcpy(entry, scores[i].scoreText, sizeof scores[i].scoreText);
        std::memcpy(entry + 9, scores[i].playerName, sizeof scores[i].playerName);
        PutU32(entry + 28, scores[i].score);
    }
}

bool MgSettings::FromBytes(const uint8_t* in) {
    // Readers treat the texts as C strings; an unterminated one is damage.
    if (!Terminated(in + 24, sizeof lastPlayerName)) return false;
    for (int i = 0; i < kMgScoreCount; ++i) {
        const uint8_t* entry = in + kScoresOffset + MgScoreEntry::kSize * i;
        if (!Terminated(entry, sizeof scores[i].scoreText) ||
            !Terminated(entry + 9, sizeof scores[i].playerName))
            return false;
    }
    stamp = MgStamp::FromBytes(in);
    windowLeft = static_cast<int32_t>(GetU32(in + 8));
    windowTop = static_cast<int32_t>(GetU32(in + 12));
    totalClicks = GetU32(in + 16);
    totalPlayMs = GetU32(in + 20);
    std::memcpy(lastPlayerName, in + 24, sizeof lastPlayerName);
    for (int i = 0; i < kMgScoreCount; ++i) {
        const uint8_t* entry = in + kScoresOffset + MgScoreEntry::kSize * i;
        std::memcpy(scores[i].scoreText, entry, sizeof scores[i].scoreText);
        std::memcpy(scores[i].playerName, entry + 9, sizeof scores[i].playerName);
        scores[i].score = GetU32(entry + 28);
    }
    return true;
}

std::string MgSettings::EncodedText() const {
    uint8_t bytes[kMgSettingsSize];
    ToBytes(bytes);
    return MgEncodeRecord(bytes, kMgSettingsSize);
}

void MgSettings::SetDefaults(const char* gameId, const MgWorkArea& area) {
    MgLoadStamp(gameId, &stamp);
    totalClicks = 0;
    totalPlayMs = 0;
    // Example: a 1920×1080 area gives (1920-406)/2 = 757 and (1080-361)/2 = 359. An area narrower
    // than 406 gives a negative left.
    windowLeft = (area.width - kMgPlacementWidth) / 2;
    windowTop = (area.height - kMgPlacementHeight) / 2;
    SetText(lastPlayerName, kMgDefaultPlayerName);
    for (MgScoreEntry& entry : scores) entry = MgScoreEntry{};
}

void MgSettings::FitToWorkArea(const MgWorkArea& area) {
    // Widened so that a stored position near the int32 limit cannot wrap.
    const bool fits = windowLeft >= 0 && windowTop >= 0 &&
                      int64_t{windowLeft} + kMgPlacementWidth <= area.width &&
                      int64_t{windowTop} + kMgPlacementHeight <= area.height;
    if (fits) return;
    windowLeft = (area.width - kMgPlacementWidth) / 2;
    windowTop = (area.height - kMgPlacementHeight) / 2;
}

void MgSettings::LoadFromText(std::string_view text, const char* gameId,
                              const std::function<MgWorkArea()>& workArea) {
    bool decoded = false;
    try {
        uint8_t bytes[kMgSettingsSize];
        // The catch sends any exception from decoding down the defaults path as well.
        if (MgDecodedLength(text) == kMgSettingsSize && MgDecodeRecord(text, bytes, kMgSettingsSize) &&
            FromBytes(bytes)) {
            // The record's stamp wins over the ini file's.
            MgSaveStamp(gameId, &stamp);
            decoded = true;
        }
    } catch (...) {
        decoded = false;
    }
    if (!decoded) SetDefaults(gameId, workArea());
    loaded = 1;
    FitToWorkArea(workArea());
}
