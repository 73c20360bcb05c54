/*
 * Encodes rows of 32-bit pixels as PNG in memory through libpng. AppendBytes appends libpng's
 * output to a local string, and WritePng passes the finished bytes to ReplaceFileAtomically. Every
 * object with a destructor is created before setjmp, so returning after a libpng error still frees
 * them.
 */
#include "platform/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace platform {
namespace {

// Owns libpng's structures through the longjmp error path.
struct PngWriter {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngWriter() {
        // The info pointer is passed only when it was created.
        if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    }
};

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    // The io pointer is the local string that EncodePng registers with png_set_write_fn.
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void NoFlush(png_structp) {}

}  // namespace

bool EncodePng(int32_t width, int32_t height, const uint32_t* pixels, ptrdiff_t pitch, std::string* out,
               PngAlpha alpha) {
    if (width < 1 || height < 1 || !pixels) return false;
    const bool keepAlpha = alpha == PngAlpha::Keep;
    const size_t channels = keepAlpha ? 4 : 3;
    // One row buffer is reused for every row: width 100 with alpha needs 400 bytes.
    std::vector<png_byte> row(static_cast<size_t>(width) * channels);
    std::string bytes;
    PngWriter w;
    w.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!w.png) return false;
    w.info = png_create_info_struct(w.png);
    if (!w.info) return false;
    // Later libpng errors jump back here. The function then returns false and leaves *out
    // untouched.
    if (setjmp(png_jmpbuf(w.png))) return false;

    png_set_write_fn(w.png, &bytes, AppendBytes, NoFlush);
    png_set_IHDR(w.png, w.info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 keepAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(w.png, w.info);
    for (int32_t y = 0; y < height; ++y) {
        const uint32_t* src = pixels + y * pitch;
        for (int32_t x = 0; x < width; ++x) {
            png_byte* px = &row[channels * x];
            // Example: 0x00FF8040 gives the bytes FF, 80, 40. With alpha kept, the top byte
            // becomes the fourth byte.
            px[0] = static_cast<png_byte>(src[x] >> 16);
            px[1] = static_cast<png_byte>(src[x] >> 8);
            px[2] = static_cast<png_byte>(src[x]);
            if (keepAlpha) px[3] = static_cast<png_byte>(src[x] >> 24);
        }
        png_write_row(w.png, row.data());
    }
    png_write_end(w.png, nullptr);
    *out = std::move(bytes);
    return true;
}

// A failed encode returns before the file is touched. With Quick sync the file is not synced.
bool WritePng(const std::string& path, int32_t width, int32_t height, const uint32_t* pixels,
              ptrdiff_t pitch, PngAlpha alpha) {
    std::string bytes;
    // A new file renamed into place: a link or a FIFO planted under the
    // name is replaced, never written through or waited on.
    return EncodePng(width, height, pixels, pitch, &bytes, alpha) &&
           ReplaceFileAtomically(path, bytes, 0644, FileSync::Quick);
}

}  // namespace platform
