// Feeds arbitrary bytes to the pack picture parser and the bitmap decoders;
// every index and pixel they hand back is read.
#include <cstddef>
#include <cstdint>
#include <span>

#include "runtime/bmp_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    volatile uint32_t sink = 0;
    if (const auto pack = wzParsePackBmp(bytes)) {
        const size_t count = static_cast<size_t>(pack->width) * pack->height;
        for (size_t i = 0; i < count; ++i) sink = sink + pack->colorTable[4 * pack->indices[i] + 2];
    }
    for (const auto& bitmap : {wzDecodeBmpFile(bytes), wzDecodeBitmapResource(bytes)}) {
        if (!bitmap) continue;
        for (uint32_t p : bitmap->pixels) sink = sink + p;
    }
    return 0;
}
