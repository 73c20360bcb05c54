// Loads a stored settings text of outside bytes into the record, on a work
// area taken from the input: whatever the text, the record comes out loaded,
// its texts terminated and its window inside a work area it fits in.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "shell/private_profile.h"
#include "shell/settings_record.h"
#include "tests/fuzz/fuzz_scratch.h"

namespace {

int32_t Take16(const uint8_t* in, bool isSigned) {
    const uint16_t v = static_cast<uint16_t>(in[0] | in[1] << 8);
    return isSigned ? static_cast<int16_t>(v) : v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = [] {
        MgSetSharedProfileDirectory(fuzz::ScratchDir());
        return true;
    }();
    (void)once;
    if (size < 8) return 0;
    // A desktop's work area: a screen position and a size up to 65535.
    const MgWorkArea area{Take16(data, true), Take16(data + 2, true), Take16(data + 4, false),
                          Take16(data + 6, false)};
    const std::string_view text(reinterpret_cast<const char*>(data + 8), size - 8);

    MgSettings settings;
    settings.LoadFromText(text, "lanerunner", [&] { return area; });
    fuzz::Require(settings.loaded == 1);
    fuzz::Require(std::memchr(settings.lastPlayerName, 0, sizeof settings.lastPlayerName));
    for (const MgScoreEntry& entry : settings.scores) {
        fuzz::Require(std::memchr(entry.scoreText, 0, sizeof entry.scoreText));
        fuzz::Require(std::memchr(entry.playerName, 0, sizeof entry.playerName));
    }
    if (area.width >= kMgPlacementWidth && area.height >= kMgPlacementHeight) {
        fuzz::Require(settings.windowLeft >= 0 && settings.windowTop >= 0);
        fuzz::Require(settings.windowLeft + kMgPlacementWidth <= area.width);
        fuzz::Require(settings.windowTop + kMgPlacementHeight <= area.height);
    }
    return 0;
}
