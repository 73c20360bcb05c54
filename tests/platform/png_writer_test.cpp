/*
 * Checks PNG output three ways. EncodePng's alpha choice is read back from memory with libpng's
 * simplified API. A HeadlessView frame is written to a file and read back through ReadPng.
 * Failures are checked for a missing frame, an unwritable path and a zero width, and a symlink or
 * FIFO already under the target name must be replaced rather than followed. ReadPng packs each
 * pixel into one 0x00RRGGBB word, so whole images compare as plain vectors.
 */
#include "platform/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/headless_view.h"
#include "platform/pixel_format.h"
#include "platform/surface.h"
#include "tests/support/test_support.h"

namespace {

// Reads a PNG back as 0x00RRGGBB pixels through libpng's simplified API.
std::vector<uint32_t> ReadPng(const std::string& path, int* w, int* h) {
    // The simplified API needs version set before begin_read; on any failure the empty vector
    // returns and *w and *h stay untouched.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    // Asking for RGB makes libpng convert whatever the file stores, alpha included, to three bytes
    // per pixel, which the packing loop below assumes.
    image.format = PNG_FORMAT_RGB;
    // PNG_IMAGE_SIZE reads image.format, so it must come after the format is set above or the
    // buffer is sized for the file's own layout.
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return {};
    *w = static_cast<int>(image.width);
    *h = static_cast<int>(image.height);
    std::vector<uint32_t> out(image.width * image.height);
    for (size_t i = 0; i < out.size(); ++i) {
        // Bytes 0x11, 0x22, 0x33 of pixel i become 0x112233.
        out[i] = (bytes[3 * i] << 16) | (bytes[3 * i + 1] << 8) | bytes[3 * i + 2];
    }
    return out;
}

// The pictures the build draws keep their alpha; a frame has none.
TEST(PngWriterTest, AlphaIsKeptOnlyWhenAsked) {
    // Input words are 0xAARRGGBB: opaque, fully transparent black, half-transparent, and opaque
    // white.
    const uint32_t px[] = {0xFF102030, 0x00000000, 0x80405060, 0xFFFFFFFF};
    for (const auto alpha : {platform::PngAlpha::None, platform::PngAlpha::Keep}) {
        std::string bytes;
        ASSERT_TRUE(platform::EncodePng(2, 2, px, 2, &bytes, alpha));
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
        const bool keep = alpha == platform::PngAlpha::Keep;
        // The stored format carries an alpha channel only when Keep was asked for.
        EXPECT_EQ((image.format & PNG_FORMAT_FLAG_ALPHA) != 0, keep);
        // Reading back as RGBA either way gives 16 comparable bytes; libpng supplies 0xFF alpha
        // when the file has none.
        image.format = PNG_FORMAT_RGBA;
        std::vector<png_byte> rgba(PNG_IMAGE_SIZE(image));
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr));
        // With None only the alpha bytes differ, so the transparent black pixel comes back as
        // opaque black.
        const std::vector<png_byte> want =
            keep ? std::vector<png_byte>{0x10, 0x20, 0x30, 0xFF, 0, 0, 0, 0, 0x40, 0x50, 0x60, 0x80,
                                         0xFF, 0xFF, 0xFF, 0xFF}
                 : std::vector<png_byte>{0x10, 0x20, 0x30, 0xFF, 0, 0, 0, 0xFF, 0x40, 0x50, 0x60,
                                         0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        EXPECT_EQ(rgba, want);
    }
}

TEST(PngWriterTest, FrameRoundTripsThroughAFile) {
    testsupport::TempBase temp;
    platform::HeadlessView view(3, 2);
    auto s = platform::Surface::Create(3, 2, *platform::PixelFormatForDepth(32));
    // Rects are left, top, right, bottom with the far edges excluded: column 0 of both rows, then
    // columns 1 and 2 of row 1.
    s->Fill(platform::Rect{0, 0, 1, 2}, 0x112233);
    s->Fill(platform::Rect{1, 1, 3, 2}, 0xFFFFFF);
    ASSERT_TRUE(view.Present(*s, s->Bounds(), {0, 0}));
    const std::string path = temp.Path() + "/frame.png";
    ASSERT_TRUE(view.WriteFramePng(-1, path));
    int w = 0, h = 0;
    const auto pixels = ReadPng(path, &w, &h);
    ASSERT_EQ(w, 3);
    ASSERT_EQ(h, 2);
    // Row 0 is the dark colour then two untouched black pixels; row 1 is the dark colour then two
    // white ones.
    EXPECT_EQ(pixels, (std::vector<uint32_t>{0x112233, 0, 0, 0x112233, 0xFFFFFF, 0xFFFFFF}));
}

TEST(PngWriterTest, FailsWithoutFrameOrWritableFile) {
    platform::HeadlessView view(2, 2);
    // No frame has been presented and the directory does not exist, so this must fail.
    EXPECT_FALSE(view.WriteFramePng(0, "/nonexistent-dir/x.png"));
    const uint32_t px[4] = {};
    EXPECT_FALSE(platform::WritePng("/nonexistent-dir/x.png", 2, 2, px, 2));
    // A zero width is refused even with a writable path.
    EXPECT_FALSE(platform::WritePng("/tmp/never.png", 0, 2, px, 2));
}

// A link or a FIFO planted under a frame's name is replaced by the new file:
// the link's target keeps its bytes and nothing waits for a reader.
TEST(PngWriterTest, APlantedLinkOrFifoIsReplacedNotWrittenThrough) {
    testsupport::TempBase temp;
    const std::string victim = temp.Path() + "/victim";
    { std::FILE* f = std::fopen(victim.c_str(), "w"); std::fputs("keep", f); std::fclose(f); }
    const std::string link = temp.Path() + "/frame-000001.png";
    const std::string fifo = temp.Path() + "/frame-000002.png";
    // The link points at victim, so writing through it would overwrite "keep".
    ASSERT_EQ(symlink(victim.c_str(), link.c_str()), 0);
    // Opening a FIFO for writing blocks until a reader appears, so following it would hang this
    // test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const uint32_t px[4] = {0x010203, 0x040506, 0x070809, 0x0A0B0C};
    for (const std::string& path : {link, fifo}) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(platform::WritePng(path, 2, 2, px, 2));
        struct stat st {};
        // lstat rather than stat, so the check sees the directory entry itself, not a link's
        // target.
        ASSERT_EQ(lstat(path.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        int w = 0, h = 0;
        EXPECT_EQ(ReadPng(path, &w, &h), std::vector<uint32_t>(px, px + 4));
    }
    EXPECT_EQ(testsupport::ReadFileBytes(victim), (std::vector<uint8_t>{'k', 'e', 'e', 'p'}));
}

}  // namespace
