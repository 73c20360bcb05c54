// Each program's icon 128: Penmo's head on a rounded tile in the program's
// colours, with the thing its game is about. Drawn at the sizes a desktop
// uses; the 32-pixel one is the embedded icon, as the window and the about
// box show it.
//
//   icon_pictures OUT_DIR PREVIEW_DIR
// writes OUT_DIR/<program>.png (32 x 32) and OUT_DIR/<program>-16.png and
// -48.png for lanerunner, graincatch, combinefield and throwdodge, and a
// contact sheet PREVIEW_DIR/icons.png.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "resources/art/series_palette.h"
#include "tools/artgen/paint.h"
#include "tools/artgen/png_writer.h"
#include "tools/shellart/bmp24_writer.h"

namespace {

using namespace artgen;

// Penmo's face colours, plus the apple's red for the Apple motif.
constexpr Rgb kBeak{246, 160, 52};
constexpr Rgb kEyeDark{28, 32, 52};
constexpr Rgb kBlush{250, 150, 170};
constexpr Rgb kAppleRed{222, 64, 64};

// Chooses which case of DrawMotif draws the thing in the upper right.
enum class Motif { Fish, Grains, Apple, Ball };

// One program's icon set. name forms the file names, and tile needs at least three bands because
// tile[2] also gives the tile's outline ramp.
struct Program {
    const char* name;
    std::vector<Rgb> tile;  // bands from the top
    Rgb body;
    Motif motif;
};

// The order here sets the contact sheet's order: each program adds its 16, 32 and 48 pictures in
// turn, 12 in all.
const Program kPrograms[] = {
    {"lanerunner", {{84, 164, 236}, {110, 184, 242}, {150, 204, 246}}, series::kSkyBlue,
     Motif::Fish},
    {"graincatch", {{236, 196, 112}, {226, 176, 84}, {212, 156, 66}}, {120, 176, 236},
     Motif::Grains},
    {"combinefield", {{132, 214, 104}, {96, 196, 72}, {76, 170, 60}}, series::kSkyBlue, Motif::Apple},
    {"throwdodge", {{252, 150, 190}, {250, 112, 164}, {226, 90, 146}}, {112, 150, 236}, Motif::Ball},
};

// Everything is laid out on a 32-unit grid and scaled to the size.
void DrawMotif(Canvas& c, Motif motif, float u) {
    // Maps grid units to pixels. At size 48, u is 1.5, so (24.5, 7.5) becomes (36.75, 11.25).
    auto p = [u](float x, float y) { return Vec2{x * u, y * u}; };
    // At 16 pixels u is 0.5, so the motifs get no outline; at 32 and 48 they get a 1-pixel one.
    const float line = u < 0.75f ? 0.0f : 1.0f;
    switch (motif) {
    case Motif::Fish: {
        // An ellipse body with a triangle tail on its right; the eye is drawn only from 32 pixels
        // up.
        const Shape fish = Union(Ellipse(p(24.5f, 7.5f), 5 * u, 3 * u),
                                 Polygon({p(28.5f, 7.5f), p(31.5f, 4), p(31.5f, 11)}));
        Draw(c, fish, {MakeRamp(series::kSunYellow), Shading::Pillow, 1.2f * u, line});
        if (u >= 0.75f) Fill(c, Circle(p(22, 7), 0.8f * u), kEyeDark);
        break;
    }
    case Motif::Grains:
        // Four grains scattered over the upper right, clear of the head.
        for (Vec2 g : {Vec2{23, 4}, Vec2{27.5f, 7}, Vec2{24.5f, 10.5f}, Vec2{29, 12}})
            Draw(c, Circle(p(g.x, g.y), 1.7f * u),
                 {MakeRamp({250, 230, 170}), Shading::Pillow, 0.6f * u, line});
        break;
    case Motif::Apple: {
        // Two overlapping circles make the apple, with a brown stem and a green leaf on top.
        Draw(c, Union(Circle(p(23.5f, 9), 4.4f * u), Circle(p(27, 9), 4.4f * u)),
             {MakeRamp(kAppleRed), Shading::Pillow, 1.4f * u, line});
        Fill(c, Stroke({p(25.2f, 5.2f), p(26.2f, 2)}, 0.6f * u), {110, 70, 40});
        Fill(c, Ellipse(p(28, 3), 1.9f * u, 1 * u), series::kGrassGreen);
        break;
    }
    case Motif::Ball:
        // A yellow ball crossed by one pink stripe.
        Draw(c, Circle(p(26, 8), 5 * u),
             {MakeRamp(series::kSunYellow), Shading::Pillow, 1.6f * u, line});
        Fill(c, Stroke({p(22, 6), p(30, 10)}, 0.8f * u), series::kPink);
        break;
    }
}

// Penmo's head: big round head, pale face patch, dot eyes with a white
// highlight where there is room, a small beak and pink cheeks.
void DrawHead(Canvas& c, Rgb colour, float u) {
    auto p = [u](float x, float y) { return Vec2{x * u, y * u}; };
    const Ramp body = MakeRamp(colour);
    const Ramp face{{series::kSnowWhite, {236, 238, 248}, {206, 212, 234}, {176, 184, 220}},
                    body.outline};
    // Both smaller branches give 1, so 16 and 32 get a 1-pixel outline and 48 (u 1.5) gets 2.
    const float line = u < 0.75f ? 1.0f : u < 1.25f ? 1.0f : 2.0f;
    // Radius 11.5 around (14, 19) spans x 2.5 to 25.5 and y 7.5 to 30.5 at 32 pixels, leaving the
    // upper right for the motif.
    Draw(c, Circle(p(14, 19), 11.5f * u), {body, Shading::Pillow, 3.5f * u, line});
    Draw(c, Ellipse(p(14, 21), 8.6f * u, 6.6f * u), {face, Shading::Pillow, 1.2f * u, 0});
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 eye = p(14 + side * 3.8f, 19.5f);
        // The eye radii have floors of 1 and 1.2 pixels, so at 16 pixels (1.5 * 0.5 = 0.75) the
        // eyes still show.
        Fill(c, Ellipse(eye, std::max(1.5f * u, 1.0f), std::max(2.0f * u, 1.2f)), kEyeDark);
        if (u >= 0.75f)
            Fill(c, Circle({eye.x - 0.5f * u, eye.y - 0.8f * u}, 0.6f * u), series::kSnowWhite);
        if (u >= 0.75f) Fill(c, Ellipse(p(14 + side * 6.4f, 23.2f), 1.4f * u, 0.9f * u), kBlush);
    }
    // The beak is drawn after the face patch so it sits on top; it has no outline below 32 pixels.
    Draw(c, Polygon({p(12.4f, 21.6f), p(15.6f, 21.6f), p(14, 24)}),
         {MakeRamp(kBeak), Shading::Flat, 0, u < 0.75f ? 0.0f : 1.0f});
}

Canvas DrawIcon(const Program& program, int size) {
    Canvas c(size, size);
    const float u = size / 32.0f;
    const Shape tile = RoundedRect(0, 0, static_cast<float>(size), static_cast<float>(size), 6 * u);
    // The whole tile is first filled with the third band's ramp plus a 1-pixel outline. The bands
    // then fill one pixel inside it, so the outline stays as the border.
    Draw(c, tile, {MakeRamp(program.tile[2]), Shading::Flat, 0, 1});
    FillBands(c, Offset(tile, -1), {0, 0}, {0, static_cast<float>(size)}, program.tile);
    DrawHead(c, program.body, u);
    DrawMotif(c, program.motif, u);
    return c;
}

// Pixels never painted stay all zero, that is fully transparent; painted ones get alpha 255, with
// nothing in between.
bool WritePngIcon(const std::string& path, const Canvas& c) {
    std::vector<uint8_t> rgba(static_cast<size_t>(c.Width()) * c.Height() * 4, 0);
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            const Pixel& px = c.At(x, y);
            if (!px.opaque) continue;
            uint8_t* out = &rgba[(static_cast<size_t>(y) * c.Width() + x) * 4];
            out[0] = px.colour.r;
            out[1] = px.colour.g;
            out[2] = px.colour.b;
            out[3] = 255;
        }
    }
    return WritePng(path, c.Width(), c.Height(), rgba);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon_pictures OUT_DIR PREVIEW_DIR\n");
        return 2;
    }
    const std::string out = argv[1];
    const std::string preview = argv[2];
    bool ok = true;
    std::vector<Canvas> sheet;
    for (const Program& program : kPrograms) {
        for (int size : {16, 32, 48}) {
            const Canvas icon = DrawIcon(program, size);
            // Only the 32-pixel file has no suffix, e.g. lanerunner.png beside lanerunner-16.png.
            const std::string suffix = size == 32 ? "" : "-" + std::to_string(size);
            // The write comes before && so every file is attempted even after an earlier failure.
            ok = WritePngIcon(out + "/" + program.name + suffix + ".png", icon) && ok;
            sheet.push_back(icon);
        }
    }
    // The sheet is written even when some icons failed; any failure still ends with exit code 1.
    ok = shellart::WriteContactSheet(preview + "/icons.png", sheet, 4) && ok;
    if (!ok) {
        std::fprintf(stderr, "icon_pictures: cannot write the icons\n");
        return 1;
    }
    return 0;
}
