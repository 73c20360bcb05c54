// Decodes outside text as a stored settings value, a stamp and a wconf.ini
// file; a text that decodes must encode back to itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/private_profile.h"
#include "shell/record_codec.h"
#include "shell/settings_record.h"
#include "shell/stamp.h"

namespace {

// Traps instead of returning, so the fuzzer records any failed round trip as a crash.
void Require(bool condition) {
    if (!condition) __builtin_trap();
}

// The decoded length is asked for first so the output buffer is exactly that size; a text that
// then decodes must encode back to itself less any odd last character, e.g. a 7-character text
// compares as its first 6.
void DecodeRecord(std::string_view text) {
    const int length = MgDecodedLength(text);
    // Longer records only slow the quadratic rotation pass down.
    if (length < 1 || length > 2048) return;
    std::vector<uint8_t> out(static_cast<size_t>(length));
    if (!MgDecodeRecord(text, out.data(), length)) return;
    if (length >= 2) Require(MgEncodeRecord(out.data(), length) == text.substr(0, text.size() / 2 * 2));
    // A record of exactly the settings size must also come through FromBytes and then ToBytes byte
    // for byte unchanged.
    if (length == kMgSettingsSize) {
        MgSettings settings;
        if (settings.FromBytes(out.data())) {
            std::vector<uint8_t> again(kMgSettingsSize);
            settings.ToBytes(again.data());
            Require(again == out);
        }
    }
}

void DecodeStamp(std::string_view text) {
    MgStamp stamp;
    // Only the first 16 characters are compared, so a longer text that parses must begin with the
    // stamp's own text.
    if (MgStampFromText(text, &stamp)) Require(MgStampText(stamp) == text.substr(0, 16));
}

void ReadIni(std::string_view text) {
    if (auto value = MgProfileFind(text, kMgStampSection, "lanerunner")) DecodeStamp(*value);
    const std::string stamp = "0011223344556677";
    if (auto updated = MgProfileSet(text, kMgStampSection, "lanerunner", stamp))
        Require(MgProfileFind(*updated, kMgStampSection, "lanerunner") == stamp);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    DecodeRecord(text);
    DecodeStamp(text);
    ReadIni(text);
    return 0;
}
