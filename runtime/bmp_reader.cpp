/*
 * Decodes BMP bytes read as little-endian fields. wzParsePackBmp only checks the fixed pack layout
 * and returns pointers into the caller's bytes. wzDecodeBmpFile and wzDecodeBitmapResource both
 * lead to DecodeDib, which copies the pixels into a new 0x00RRGGBB buffer with the top row first.
 * The file route takes the pixel offset from the file header, rebased past that header; the
 * resource route takes the pixels to follow the colour table. No state is kept between calls.
 */
#include "runtime/bmp_reader.h"

#include "platform/surface.h"

namespace {

// Little-endian reads with no bounds check; each caller first proves the bytes exist.
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
int32_t I32(const uint8_t* p) { return static_cast<int32_t>(U32(p)); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;

// Decodes an information header at data[0] whose pixels start at
// pixelOffset within data.
std::optional<WzBitmap> DecodeDib(std::span<const uint8_t> data, std::optional<size_t> pixelOffset) {
    // The fields read below sit at fixed offsets of the 40-byte header: width 4, height 8, bits
    // 14, compression 16, colours used 32. A larger header is accepted, and headerSize skips it.
    if (data.size() < kInfoHeaderSize) return std::nullopt;
    const uint8_t* h = data.data();
    const uint32_t headerSize = U32(h);
    const int32_t width = I32(h + 4);
    const int32_t rawHeight = I32(h + 8);
    const uint16_t bits = U16(h + 14);
    const uint32_t compression = U32(h + 16);
    const uint32_t colorsUsed = U32(h + 32);
    if (headerSize < kInfoHeaderSize || headerSize > data.size()) return std::nullopt;
    if (bits != 8 && bits != 24) return std::nullopt;
    if (compression != 0) return std::nullopt;
    if (width < 1 || width > platform::kMaxSurfaceSide) return std::nullopt;
    if (rawHeight == 0 || rawHeight < -platform::kMaxSurfaceSide ||
        rawHeight > platform::kMaxSurfaceSide) {
        return std::nullopt;
    }
    // A negative height marks rows stored top row first; e.g. -100 gives height 100 with topDown
    // set.
    const bool topDown = rawHeight < 0;
    const int32_t height = topDown ? -rawHeight : rawHeight;

    size_t paletteCount = 0;
    // A colours-used count of 0 means a full 256-entry table. 24-bit pictures have no table, so
    // their pixels may follow the header directly.
    if (bits == 8) {
        if (colorsUsed > 256) return std::nullopt;
        paletteCount = colorsUsed == 0 ? 256 : colorsUsed;
    }
    const size_t paletteEnd = headerSize + paletteCount * 4;
    if (paletteEnd > data.size()) return std::nullopt;
    const uint8_t* palette = h + headerSize;

    const size_t offset = pixelOffset.value_or(paletteEnd);
    // Rows are padded to 4 bytes: width 3 takes 12 bytes at 24 bits ((72+31)/32*4) and 4 bytes at
    // 8 bits.
    const size_t stride = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
    const size_t need = stride * static_cast<size_t>(height);
    // The size test subtracts after the offset test, so a huge offset cannot wrap the sum.
    if (offset > data.size() || data.size() - offset < need) return std::nullopt;

    WzBitmap out;
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<size_t>(width) * height);
    for (int32_t y = 0; y < height; ++y) {
        // A bottom-up file stores the last output row first, so output row 0 reads file row
        // height-1.
        const int32_t fileRow = topDown ? y : height - 1 - y;
        const uint8_t* src = h + offset + static_cast<size_t>(fileRow) * stride;
        uint32_t* dst = out.pixels.data() + static_cast<size_t>(y) * width;
        for (int32_t x = 0; x < width; ++x) {
            const uint8_t* c;
            if (bits == 8) {
                // Indices past the colour table read as black.
                if (src[x] >= paletteCount) {
                    dst[x] = 0;
                    continue;
                }
                c = palette + 4 * src[x];
            } else {
                c = src + 3 * x;
            }
            // Palette entries and 24-bit pixels both hold blue, green and red in that order.
            dst[x] = (static_cast<uint32_t>(c[2]) << 16) | (static_cast<uint32_t>(c[1]) << 8) | c[0];
        }
    }
    return out;
}

}  // namespace

std::optional<WzPackPicture> wzParsePackBmp(std::span<const uint8_t> file) {
    // Needs the whole fixed header. The colour table sits at byte 54 and the indices at 1078 with
    // no row padding, so need is plain width x height.
    if (file.size() < kWzPackBmpPixelOffset) return std::nullopt;
    const uint8_t* info = file.data() + kFileHeaderSize;
    const int32_t width = I32(info + 4);
    const int32_t height = I32(info + 8);
    if (U16(info + 14) != 8) return std::nullopt;
    if (width < 1 || height < 1 || width > platform::kMaxSurfaceSide ||
        height > platform::kMaxSurfaceSide) {
        return std::nullopt;
    }
    const size_t need = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (file.size() - kWzPackBmpPixelOffset < need) return std::nullopt;
    // The pointers view the file's bytes and are valid only while those bytes are.
    return WzPackPicture{width, height, info + kInfoHeaderSize, file.data() + kWzPackBmpPixelOffset};
}

std::optional<WzBitmap> wzDecodeBmpFile(std::span<const uint8_t> file) {
    if (file.size() < kFileHeaderSize || file[0] != 'B' || file[1] != 'M') return std::nullopt;
    const uint32_t pixelOffset = U32(file.data() + 10);
    // The offset is rebased past the 14-byte file header; e.g. 1078 becomes 1064, counted from the
    // information header.
    if (pixelOffset < kFileHeaderSize) return std::nullopt;
    return DecodeDib(file.subspan(kFileHeaderSize), pixelOffset - kFileHeaderSize);
}

std::optional<WzBitmap> wzDecodeBitmapResource(std::span<const uint8_t> data) {
    // A resource starting with the file signature is read as a whole file; otherwise its pixels
    // are taken to follow the colour table.
    if (data.size() >= 2 && data[0] == 'B' && data[1] == 'M') return wzDecodeBmpFile(data);
    return DecodeDib(data, std::nullopt);
}
