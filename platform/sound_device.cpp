/*
 * Decodes WAVEFORMATEX blocks and opens the sound device, either through a replaceable opener held
 * in a function-local static or through OpenAL.
 */
#include "platform/sound_device.h"

#include <utility>

namespace platform {

namespace {

SoundDeviceOpener& Opener() {
    static SoundDeviceOpener opener;
    return opener;
}

// Little-endian: the byte at is the low one, and at + 1 must still lie inside b.
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(U16(b, at)) | (static_cast<std::uint32_t>(U16(b, at + 2)) << 16);
}

}  // namespace

std::optional<WaveFormat> DecodeWaveFormat(std::span<const std::uint8_t> block) {
    if (block.size() < 16) return std::nullopt;
    WaveFormat f;
    f.formatTag = U16(block, 0);
    f.channels = U16(block, 2);
    f.samplesPerSec = U32(block, 4);
    f.avgBytesPerSec = U32(block, 8);
    f.blockAlign = U16(block, 12);
    f.bitsPerSample = U16(block, 14);
    // PCM ignores the extra size, as DirectSound does.
    if (f.formatTag == kWaveFormatPcm) return f;
    // Other tags need the 16-bit extra size at bytes 16 and 17; e.g. an 18-byte block announcing 2
    // extra bytes is refused, a 20-byte one accepted.
    if (block.size() < 18) return std::nullopt;
    const std::size_t extraSize = U16(block, 16);
    if (block.size() - 18 < extraSize) return std::nullopt;
    f.extra.assign(block.begin() + 18, block.begin() + 18 + static_cast<std::ptrdiff_t>(extraSize));
    return f;
}

std::unique_ptr<SoundDevice> OpenSoundDevice() {
    // An empty std::function tests false, so OpenAL is used until a non-empty opener is set.
    if (Opener()) return Opener()();
    return OpenOpenALSoundDevice();
}

void SetSoundDeviceOpener(SoundDeviceOpener opener) { Opener() = std::move(opener); }

}  // namespace platform
