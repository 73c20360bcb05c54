// Feeds arbitrary bytes to the WAVE reader, and a format block it accepts
// to the device's format decoding.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/sound_device.h"
#include "runtime/wave_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Exact-size copy so that any read past the end is caught.
    const std::vector<uint8_t> file(data, data + size);
    uint32_t dataSize = 0;
    std::vector<uint8_t> format, samples;
    if (wzParseWave(file, &dataSize, &format, &samples) != 0) {
        if (!format.empty() || !samples.empty() || dataSize != 0) __builtin_trap();
        return 0;
    }
    if (samples.size() != dataSize) __builtin_trap();
    if (!platform::DecodeWaveFormat(format)) __builtin_trap();
    return 0;
}
