/*
 * Builds the message shown for a new high-score row, fits typed UTF-8 text into a CP932 player
 * name of at most kMgPlayerNameMax bytes, and stores that name. MgFitPlayerName converts one UTF-8
 * sequence at a time, so a character code page 932 lacks drops out alone instead of failing the
 * whole name. MgStorePlayerName writes the same cut bytes into both the last-name field and the
 * score row.
 */
#include "shell/name_entry_rules.h"

#include <algorithm>
#include <cstring>

#include "shell/cp932.h"

namespace {

// Bytes of the UTF-8 sequence that starts with lead; 1 for a stray byte,
// which then fails conversion on its own.
size_t SequenceLength(unsigned char lead) {
    // Lead bytes at or above 0xF0 start 4-byte sequences, 0xE0 3-byte and 0xC0 2-byte;
    // continuation bytes 0x80–0xBF and ASCII count as 1.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

void CopyField(char* field, size_t fieldSize, std::string_view text) {
    // The field is zero-filled and at most fieldSize - 1 bytes are copied, so it always ends in a
    // NUL; fieldSize must be non-zero.
    std::memset(field, 0, fieldSize);
    std::memcpy(field, text.data(), std::min(text.size(), fieldSize - 1));
}

}  // namespace

std::string MgNameEntryMessage(const MgScoreEntry& entry, std::string_view unit, int index) {
    // The score text may fill its field with no terminator, so its length is bounded by the field
    // size.
    const std::string_view text(entry.scoreText, strnlen(entry.scoreText, sizeof entry.scoreText));
    const std::string score = MgCp932ToUtf8Lossy(text);
    return "ナイス！" + score + " " + std::string(unit) + "で " + std::to_string(index + 1) +
           " 位入賞！";
}

std::string MgFitPlayerName(std::string_view utf8) {
    std::string out;
    for (size_t at = 0; at < utf8.size();) {
        // A sequence cut short at the end of the text is clamped to the bytes that remain.
        const size_t length =
            std::min(SequenceLength(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
        const std::optional<std::string> bytes = MgUtf8ToCp932(utf8.substr(at, length));
        at += length;
        if (!bytes) continue;
        // This stops rather than skips: with 15 bytes taken, a 2-byte character gives 17 > 16, so
        // the name stays at 15 bytes and no later single-byte character is added.
        if (out.size() + bytes->size() > kMgPlayerNameMax) break;
        out += *bytes;
    }
    return out;
}

void MgStorePlayerName(MgSettings& settings, int index, std::string_view cp932) {
    const std::string_view name = MgCp932Prefix(cp932, kMgPlayerNameMax);
    CopyField(settings.lastPlayerName, sizeof settings.lastPlayerName, name);
    // When index names no row, only the last-name field changes.
    if (index >= 0 && index < kMgScoreCount)
        CopyField(settings.scores[index].playerName, sizeof settings.scores[index].playerName,
                  name);
}
