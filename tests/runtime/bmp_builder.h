// Builders of BMP bytes for the picture tests.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bmptest {

inline void PutU16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = v & 0xFF;
    b[at + 1] = (v >> 8) & 0xFF;
}
inline void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}

// Colour tables are 0x00RRGGBB per index.
using Palette = std::array<uint32_t, 256>;

// The pack layout: 8 bits, pixels at byte 1078, rows of exactly width
// bytes, bottom row first. index(x, y) is in picture coordinates (y = 0 at
// the top).
inline std::vector<uint8_t> PackBmp(int32_t w, int32_t h, const Palette& palette,
                                    const std::function<uint8_t(int, int)>& index) {
    std::vector<uint8_t> b(1078 + static_cast<size_t>(w) * h);
    b[0] = 'B';
    b[1] = 'M';
    PutU32(b, 2, static_cast<uint32_t>(b.size()));
    PutU32(b, 10, 1078);
    PutU32(b, 14, 40);
    PutU32(b, 18, static_cast<uint32_t>(w));
    PutU32(b, 22, static_cast<uint32_t>(h));
    PutU16(b, 26, 1);
    PutU16(b, 28, 8);
    for (int i = 0; i < 256; ++i) {
        b[54 + 4 * i] = palette[i] & 0xFF;
        b[54 + 4 * i + 1] = (palette[i] >> 8) & 0xFF;
        b[54 + 4 * i + 2] = (palette[i] >> 16) & 0xFF;
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) b[1078 + static_cast<size_t>(h - 1 - y) * w + x] = index(x, y);
    }
    return b;
}

// A standard uncompressed bitmap of 8 or 24 bits with padded rows. For 8
// bits the palette holds the colours and pixels are indices; for 24 bits
// pixels are 0x00RRGGBB. withFileHeader false gives the resource form.
inline std::vector<uint8_t> StandardBmp(int32_t w, int32_t h, int bits,
                                        const std::vector<uint32_t>& pixelsTopDown,
                                        const std::vector<uint32_t>& palette = {},
                                        bool topDown = false, bool withFileHeader = true) {
    const size_t fh = withFileHeader ? 14 : 0;
    const size_t paletteBytes = bits == 8 ? palette.size() * 4 : 0;
    const size_t stride = ((static_cast<size_t>(w) * bits + 31) / 32) * 4;
    const size_t offset = fh + 40 + paletteBytes;
    std::vector<uint8_t> b(offset + stride * h);
    if (withFileHeader) {
        b[0] = 'B';
        b[1] = 'M';
        PutU32(b, 2, static_cast<uint32_t>(b.size()));
        PutU32(b, 10, static_cast<uint32_t>(offset));
    }
    PutU32(b, fh, 40);
    PutU32(b, fh + 4, static_cast<uint32_t>(w));
    PutU32(b, fh + 8, static_cast<uint32_t>(topDown ? -h : h));
    PutU16(b, fh + 12, 1);
    PutU16(b, fh + 14, static_cast<uint32_t>(bits));
    PutU32(b, fh + 32, bits == 8 ? static_cast<uint32_t>(palette.size()) : 0);
    for (size_t i = 0; i < palette.size() && bits == 8; ++i) {
        b[fh + 40 + 4 * i] = palette[i] & 0xFF;
        b[fh + 40 + 4 * i + 1] = (palette[i] >> 8) & 0xFF;
        b[fh + 40 + 4 * i + 2] = (palette[i] >> 16) & 0xFF;
    }
    for (int y = 0; y < h; ++y) {
        const int fileRow = topDown ? y : h - 1 - y;
        uint8_t* row = b.data() + offset + stride * fileRow;
        for (int x = 0; x < w; ++x) {
            const uint32_t p = pixelsTopDown[static_cast<size_t>(y) * w + x];
            if (bits == 8) {
                row[x] = static_cast<uint8_t>(p);
            } else {
                row[3 * x] = p & 0xFF;
                row[3 * x + 1] = (p >> 8) & 0xFF;
                row[3 * x + 2] = (p >> 16) & 0xFF;
            }
        }
    }
    return b;
}

}  // namespace bmptest
