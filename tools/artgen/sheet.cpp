/*
 * Quantises the canvas, writes the 8-bit BMP, then builds an RGBA preview at twice the size and
 * writes it as PNG. Pixels with index 0 show a grey checkerboard instead of a colour.
 */
#include "tools/artgen/sheet.h"

#include <cstdio>

#include "tools/artgen/bmp_writer.h"
#include "tools/artgen/picture_files.h"
#include "tools/artgen/quantise.h"

namespace artgen {

bool SaveSheet(const Canvas& canvas, const std::string& bmpPath, const std::string& previewPath) {
    const IndexedImage image = Quantise(canvas);
    // The BMP is written first, so a failed preview still leaves it on disk.
    if (!WriteFileBytes(bmpPath, EncodeBmp8(image))) return false;

    constexpr int kZoom = 2;
    const int w = image.width * kZoom, h = image.height * kZoom;
    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Each source pixel fills a 2 by 2 block, and the checker squares are 8 preview pixels
            // wide. Example: preview (17, 5) reads source (8, 2) and lies in square (2, 0), a
            // light one.
            const uint8_t index = image.indices[size_t(y / kZoom) * image.width + x / kZoom];
            const bool light = ((x / 8) + (y / 8)) % 2 == 0;
            Rgb c = index ? image.palette[index] : light ? Rgb{200, 200, 208} : Rgb{150, 150, 160};
            uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = 255;
        }
    return WriteRgbaPng(previewPath, w, h, rgba);
}

int SheetMain(int argc, char** argv, const std::function<Canvas()>& draw) {
    // Exits with 2 for a wrong argument count, 1 when a file cannot be written, and 0 otherwise.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUT.bmp PREVIEW.png\n", argc > 0 ? argv[0] : "sheet");
        return 2;
    }
    const Canvas canvas = draw();
    if (!SaveSheet(canvas, argv[1], argv[2])) {
        std::fprintf(stderr, "%s: cannot write %s or %s\n", argv[0], argv[1], argv[2]);
        return 1;
    }
    return 0;
}

}  // namespace artgen
