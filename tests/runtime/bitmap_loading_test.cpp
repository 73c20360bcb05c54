/*
 * Tests loading pictures onto surfaces. Pack-format bitmaps are converted per screen depth, with
 * index 0 transparent. Damaged files give null. Pictures are loaded into wzObjectTable from an
 * embedded pack or a BITMAP resource, with a magenta key on the fallback route. Colour-key probing
 * and stretched copies are also covered. DisplayFixture supplies the temporary directory, the
 * display started at a given depth, the resource table and the debug log that these tests read.
 */
#include "runtime/bitmap_loading.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/runtime/bmp_builder.h"
#include "tests/runtime/display_fixture.h"
#include "tools/packbuild/pack_writer.h"

namespace {

using bmptest::Palette;

class BitmapLoadingTest : public displaytest::DisplayFixture {
protected:
    // Overwrites any file of the same name, so the damaged-file loop can reuse "bad.bmp".
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::string path = temp.Path() + "/" + name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    // Puts the entries into a pack resource "DATAFILE" and selects it.
    void InstallPack(const std::vector<wzpack::PackEntry>& entries,
                     std::vector<platform::EmbeddedResource> more = {}) {
        // The pack is kept in a member because the resource entry refers to its bytes by pointer
        // and size, so they must outlive the installed table.
        pack = wzpack::EncodePack(entries);
        more.push_back({"ZQV", "DATAFILE", pack.data(), pack.size()});
        InstallTable(std::move(more));
        wzSetPackName("DATAFILE");
    }
    std::vector<uint8_t> pack;
};

Palette TestPalette() {
    Palette p{};
    p[0] = 0xFFFFFF;  // index 0 is transparent whatever its colour
    p[1] = 0xFF00FF;
    p[2] = 0xFFFFFF;
    p[3] = 0xF6F6F6;  // 246
    p[4] = 0x102030;
    p[5] = 0x000000;  // black off index 0
    return p;
}

TEST_F(BitmapLoadingTest, PackPicturesConvertPerDepth) {
    struct Case {
        int depth;
        uint32_t want[6];
    } cases[] = {
        // 16 bits: (c + 8) >> shift below 247, else c >> shift.
        {16, {0, 0xF85F, 0xFFFF, 0xFFFF, (3u << 11) | (10u << 5) | 7u, 0x0841}},
        {24, {0, 0xFF00FF, 0xFFFFFF, 0xF6F6F6, 0x102030, 0x010101}},
        {32, {0, 0x01FF00FF, 0x01FFFFFF, 0x01F6F6F6, 0x01102030, 0x01010101}},
    };
    const std::string path =
        Write("p.bmp", bmptest::PackBmp(8, 1, TestPalette(), [](int x, int) { return x % 6; }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        // The display restarts at each depth, and the same file is loaded again.
        Start(c.depth);
        const auto s = wzDrawBMPToDirectDrawSurface(path.c_str());
        ASSERT_TRUE(s);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(s->PixelAt(i, 0), c.want[i]) << i;
    }
}

TEST_F(BitmapLoadingTest, PackPictureLoadsUpright) {
    Start(32);
    Palette p{};
    p[1] = 0x0000FF;
    p[2] = 0x00FF00;
    // 64 wide, top row index 1, the others index 2.
    const std::string path =
        Write("tall.bmp", bmptest::PackBmp(64, 3, p, [](int, int y) { return y == 0 ? 1 : 2; }));
    debug.Clear();
    const auto s = wzDrawBMPToDirectDrawSurface(path.c_str());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->PixelAt(63, 0), 0x010000FFu);
    EXPECT_EQ(s->PixelAt(0, 2), 0x0100FF00u);
    // The log must start with this line, naming the depth and path.
    EXPECT_EQ(debug.Text().rfind("wzDrawBMPToDirectDrawSurface start 32bpp " + path + "\n", 0), 0u);
}

TEST_F(BitmapLoadingTest, DamagedPackPicturesGiveNull) {
    Start(32);
    const Palette p{};
    const auto good = bmptest::PackBmp(8, 4, p, [](int, int) { return 1; });
    auto with = [&](auto change) {
        // Each case copies the good picture and changes one header field.
        auto b = good;
        change(b);
        return b;
    };
    const struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"shorter than the headers", std::vector<uint8_t>(good.begin(), good.begin() + 60)},
        {"short pixel data", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"24 bits", with([](auto& b) { bmptest::PutU16(b, 28, 24); })},
        {"4 bits", with([](auto& b) { bmptest::PutU16(b, 28, 4); })},
        {"zero width", with([](auto& b) { bmptest::PutU32(b, 18, 0); })},
        {"negative height", with([](auto& b) { bmptest::PutU32(b, 22, static_cast<uint32_t>(-4)); })},
        {"absurd width", with([](auto& b) { bmptest::PutU32(b, 18, 0x7FFFFFFF); })},
        {"absurd size within the limit", with([](auto& b) { bmptest::PutU32(b, 18, 16384); })},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(wzDrawBMPToDirectDrawSurface(Write("bad.bmp", c.bytes).c_str())) << c.what;
    }
    // A null path and a missing file also give null rather than failing hard.
    EXPECT_FALSE(wzDrawBMPToDirectDrawSurface(nullptr));
    EXPECT_FALSE(wzDrawBMPToDirectDrawSurface((temp.Path() + "/none.bmp").c_str()));
}

TEST_F(BitmapLoadingTest, PackRoadKeysIndexZeroAndDeletesTheTemporaryFile) {
    Start(16);
    InstallPack({{"pic.bmp", bmptest::PackBmp(4, 1, TestPalette(), [](int x, int) { return x; })}});
    // The name is found whatever its case, and index 1 is the first slot filled.
    const int index = wzLoadObject("PIC.bmp");
    ASSERT_EQ(index, 1);
    EXPECT_STREQ(wzObjectTable[1].name, "PIC.bmp");
    EXPECT_EQ(wzObjectTable[1].colorKey, 0);
    EXPECT_EQ(wzObjectTable[1].surface->ColorKey(), 0u);
    // The pack entry goes through a temporary file that must be gone after loading.
    EXPECT_FALSE(testsupport::FileExists(wzPackTempPath));
    // Drawn, index 0 leaves the field as it was.
    wzDrawClear(0x1234);
    wzDrawObject(0, 0, 0, 1, 0, 0, 4, 1);
    EXPECT_EQ(wzBackSurface->PixelAt(0, 0), 0x1234u);
    // Index 1, magenta, becomes 0xF85F by the rounding rule above.
    EXPECT_EQ(wzBackSurface->PixelAt(1, 0), 0xF85Fu);
}

TEST_F(BitmapLoadingTest, TwentyFourBitPackEntryFallsBackToTheBitmapResource) {
    Start(16);
    const auto photo = bmptest::StandardBmp(2, 1, 24, {0xFF00FF, 0x00FF00});
    InstallPack({{"photo.bmp", photo}}, {{"BITMAP", "photo.bmp", photo.data(), photo.size()}});
    // The pack route refuses 24-bit entries, so the BITMAP resource of the same name is loaded
    // instead.
    ASSERT_EQ(wzLoadObject("photo.bmp"), 1);
    EXPECT_EQ(wzObjectTable[1].colorKey, kWzMagentaKey);
    EXPECT_EQ(wzObjectTable[1].surface->ColorKey(), 0xF81Fu);
    // Here green converts to exactly 0x07E0, without the pack route's +8 rounding.
    EXPECT_EQ(wzObjectTable[1].surface->PixelAt(1, 0), 0x07E0u);
    // Magenta is transparent when drawn.
    wzDrawClear(5);
    wzDrawObject(0, 0, 0, 1, 0, 0, 2, 1);
    EXPECT_EQ(wzBackSurface->PixelAt(0, 0), 5u);
    EXPECT_EQ(wzBackSurface->PixelAt(1, 0), 0x07E0u);
}

TEST_F(BitmapLoadingTest, LooseBitmapFilesOfEightAndTwentyFourBits) {
    Start(24);
    // Pixel values are listed top row first: (0,0) is index 0 and (0,1) index 1.
    const std::string eight = Write("e.bmp", bmptest::StandardBmp(3, 2, 8, {0, 1, 1, 1, 0, 0}, {0x112233, 0x445566}));
    const std::string full = Write("f.bmp", bmptest::StandardBmp(1, 1, 24, {0xABCDEF}));
    ASSERT_EQ(wzLoadObject(eight.c_str()), 1);
    // Indices follow load order: 1, then 2.
    ASSERT_EQ(wzLoadObject(full.c_str()), 2);
    EXPECT_EQ(wzObjectTable[1].surface->PixelAt(0, 0), 0x112233u);
    EXPECT_EQ(wzObjectTable[1].surface->PixelAt(0, 1), 0x445566u);
    EXPECT_EQ(wzObjectTable[2].surface->PixelAt(0, 0), 0xABCDEFu);
}

TEST_F(BitmapLoadingTest, ColourKeyProbeKeepsTheTopLeftPixel) {
    for (int depth : {16, 24, 32}) {
        SCOPED_TRACE(depth);
        Start(depth);
        auto s = wzDirectDraw->CreateOffscreenSurface(2, 2);
        const uint32_t topLeft = platform::PixelFromColorRef(s->Format(), platform::MakeColorRef(10, 200, 30));
        s->Fill(platform::Rect{0, 0, 1, 1}, topLeft);
        // Black asked for: at 32 bits the key is magenta regardless.
        wzSetColorKey(s.get(), platform::MakeColorRef(0, 0, 0));
        EXPECT_EQ(s->ColorKey(), depth == 32 ? 0xFF00FFu : 0u);
        // wzColorMatch returns the surface's own pixel for the colour: 5-6-5 magenta at 16 bits,
        // 0xFF00FF otherwise.
        EXPECT_EQ(wzColorMatch(s.get(), kWzMagentaKey), depth == 16 ? 0xF81Fu : 0xFF00FFu);
        // With CLR_INVALID it returns the top-left pixel, and the next check shows that pixel is
        // left unchanged.
        EXPECT_EQ(wzColorMatch(s.get(), platform::CLR_INVALID), topLeft);
        EXPECT_EQ(s->PixelAt(0, 0), topLeft);
        s->MarkLost();
        // On a lost surface the probe gives all ones.
        EXPECT_EQ(wzColorMatch(s.get(), kWzMagentaKey), 0xFFFFFFFFu);
    }
}

TEST_F(BitmapLoadingTest, CopyStretchesOntoTheWholeSurface) {
    Start(32);
    WzBitmap bitmap{2, 1, {0x0000FF, 0xFF0000}};
    auto s = wzDirectDraw->CreateOffscreenSurface(4, 2);
    EXPECT_EQ(wzCopyBitmap(s.get(), &bitmap, 0, 0, 0, 0), platform::DD_OK);
    // The 2x1 bitmap stretched onto 4x2 gives columns 0-1 the first pixel and columns 2-3 the
    // second.
    EXPECT_EQ(s->PixelAt(1, 1), 0x0000FFu);
    EXPECT_EQ(s->PixelAt(2, 0), 0xFF0000u);
    EXPECT_EQ(wzCopyBitmap(nullptr, &bitmap, 0, 0, 0, 0), platform::E_FAIL);
    EXPECT_EQ(wzCopyBitmap(s.get(), nullptr, 0, 0, 0, 0), platform::E_FAIL);
    platform::LockedRect lock;
    s->Lock(&lock);
    // A locked target makes the copy report busy.
    EXPECT_EQ(wzCopyBitmap(s.get(), &bitmap, 0, 0, 0, 0), platform::DDERR_SURFACEBUSY);
}

}  // namespace
