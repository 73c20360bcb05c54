#include "resources/shell/icon_art.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/artgen/picture_files.h"

namespace shellart {
namespace {

using namespace artgen;

// The pale face patch, lightest first.
const std::vector<Rgb> kFaceTones{series::kSnowWhite, {236, 238, 248}, {206, 212, 234}, {176, 184, 220}};

// Penmo's head: big round head, pale face patch, dot eyes with a white
// highlight where there is room, a small beak and pink cheeks.
void DrawHead(Canvas& c, Rgb colour, float u) {
    auto p = [u](float x, float y) { return Vec2{x * u, y * u}; };
    const Ramp body = MakeRamp(colour);
    const Ramp face{kFaceTones, body.outline};
    const float line = u < 0.75f ? 1.0f : u < 1.25f ? 1.0f : 2.0f;
    Draw(c, Circle(p(14, 19), 11.5f * u), {body, Shading::Pillow, 3.5f * u, line});
    Draw(c, Ellipse(p(14, 21), 8.6f * u, 6.6f * u), {face, Shading::Pillow, 1.2f * u, 0});
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 eye = p(14 + side * 3.8f, 19.5f);
        Fill(c, Ellipse(eye, std::max(1.5f * u, 1.0f), std::max(2.0f * u, 1.2f)), kEyeDark);
        if (u >= 0.75f)
            Fill(c, Circle({eye.x - 0.5f * u, eye.y - 0.8f * u}, 0.6f * u), series::kSnowWhite);
        if (u >= 0.75f) Fill(c, Ellipse(p(14 + side * 6.4f, 23.2f), 1.4f * u, 0.9f * u), kBlush);
    }
    Draw(c, Polygon({p(12.4f, 21.6f), p(15.6f, 21.6f), p(14, 24)}),
         {MakeRamp(kBeak), Shading::Flat, 0, u < 0.75f ? 0.0f : 1.0f});
}

// Penmo's head in 12 by 12 pixels, lit from the upper left: eyes of 2 by 3
// so that their light has dark on three sides and shows against the face.
const std::vector<const char*> kSmallHead{
    "....OOOO....",
    "..OOHHBBOO..",
    ".OHHBBBBBBO.",
    ".OHBFFFFBSO.",
    "OHBEEFFEEBSO",
    "OHFLEFFLEFSO",
    "OBFEEFFEEFSO",
    "OBPFFKKFFPSO",
    ".OBFFFFFFGSO",
    ".OBBGFFGGSO.",
    "..OOSSSDOO..",
    "....OOOO....",
};

Canvas DrawSmallIcon(const IconStyle& style) {
    constexpr int kSize = 16;
    Canvas c(kSize, kSize);
    // The bigger sizes' radius scaled down (3) leaves only the corner pixel
    // outside the tile, and the outline fills it. This one cuts the corner
    // pixel clear with an outline pixel either side, the 32-pixel corner
    // at half its size.
    const Shape tile = RoundedRect(0, 0, kSize, kSize, 4.5f);
    Draw(c, tile, {MakeRamp(style.tile[2]), Shading::Flat, 0, 1});
    FillBands(c, Offset(tile, -1), {0, 0}, {0, static_cast<float>(kSize)}, style.tile);
    PixelKeys head = RampKeys(MakeRamp(style.body));
    head.insert(head.end(), {{'F', kFaceTones[1]},
                             {'G', kFaceTones[2]},
                             {'E', kEyeDark},
                             {'L', series::kSnowWhite},
                             {'P', kBlush},
                             {'K', kBeak}});
    PaintPixels(c, 1, 3, kSmallHead, head);
    if (style.smallMotif) style.smallMotif(c);
    return c;
}

}  // namespace

PixelKeys RampKeys(const Ramp& ramp) {
    PixelKeys keys{{'O', ramp.outline}};
    const char names[] = "HBSD";
    for (size_t i = 0; i < ramp.tones.size() && i < 4; ++i) keys.push_back({names[i], ramp.tones[i]});
    return keys;
}

void PaintPixels(Canvas& c, int left, int top, const std::vector<const char*>& rows,
                 const PixelKeys& keys) {
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; rows[y][x] != '\0'; ++x) {
            const char name = rows[y][x];
            if (name == '.') continue;
            const auto key = std::find_if(keys.begin(), keys.end(),
                                          [name](const PixelKey& k) { return k.name == name; });
            if (key == keys.end()) {
                std::fprintf(stderr, "no colour named '%c' in row %zu of a pixel picture\n", name, y);
                std::abort();
            }
            c.Set(left + static_cast<int>(x), top + static_cast<int>(y), key->colour);
        }
    }
}

Canvas DrawIcon(const IconStyle& style, int size) {
    if (size == 16) return DrawSmallIcon(style);
    Canvas c(size, size);
    const float u = size / 32.0f;
    const Shape tile = RoundedRect(0, 0, static_cast<float>(size), static_cast<float>(size), 6 * u);
    Draw(c, tile, {MakeRamp(style.tile[2]), Shading::Flat, 0, 1});
    FillBands(c, Offset(tile, -1), {0, 0}, {0, static_cast<float>(size)}, style.tile);
    DrawHead(c, style.body, u);
    style.motif(c, u, u < 0.75f ? 0.0f : 1.0f);
    return c;
}

int IconMain(int argc, char** argv, const IconStyle& style) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUT_DIR PREVIEW_DIR\n", argc > 0 ? argv[0] : "icon");
        return 2;
    }
    const std::string out = argv[1];
    const std::string preview = argv[2];
    bool ok = true;
    std::vector<Canvas> sheet;
    for (int size : {16, 32, 48}) {
        const Canvas icon = DrawIcon(style, size);
        const std::string suffix = size == 32 ? "" : "-" + std::to_string(size);
        ok = WriteIconPng(out + "/128" + suffix + ".png", icon) && ok;
        sheet.push_back(icon);
    }
    ok = WriteContactSheet(preview + "/icon.png", sheet, 4) && ok;
    if (!ok) {
        std::fprintf(stderr, "%s: cannot write the icons\n", argv[0]);
        return 1;
    }
    return 0;
}

}  // namespace shellart
