/*
 * Makes a program's command-bar pictures: for each row of Commands it calls the caller's draw
 * function once per look and writes the result as <id>.bmp, then adds the PALO SVENTA logo as
 * 147.bmp and puts every picture, logo last, on one preview sheet. The glyph shapes use a 24 by 24
 * cell, and LookColour gives the tint for each look. Writing keeps going after a failed file, and
 * BarPicturesMain then returns 1.
 */
#include "resources/shell/bar_art.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "tools/artgen/lettering.h"
#include "tools/artgen/picture_files.h"

namespace shellart {
namespace {

using namespace artgen;

constexpr float kPi = 3.14159265f;
constexpr Rgb kMute{150, 156, 172};
constexpr Rgb kGrey{172, 174, 182};

// Degrees, with 0 along +x: OnCircle({12, 12}, 5, 0) gives (17, 12).
Vec2 OnCircle(Vec2 c, float r, float degrees) {
    const float a = degrees * kPi / 180;
    return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

std::vector<Vec2> Arc(Vec2 c, float r, float from, float to, int steps) {
    std::vector<Vec2> points;
    // Gives steps + 1 points, both ends included: Arc(c, 5, 20, 290, 24) yields 25 points 11.25
    // degrees apart.
    for (int i = 0; i <= steps; ++i) points.push_back(OnCircle(c, r, from + (to - from) * i / steps));
    return points;
}

// Glyphs in the 24 x 24 cell, centred on (12, 12).
Shape PlayGlyph() { return Offset(Polygon({{9.6f, 7.2f}, {17.4f, 12}, {9.6f, 16.8f}}), 0.9f); }

Shape ResetGlyph() {
    const Vec2 c{12, 12.4f};
    const float r = 5.0f;
    const Shape ring = Stroke(Arc(c, r, 20, 290, 24), 1.35f);
    const float end = 290 * kPi / 180;
    const Vec2 tip0 = OnCircle(c, r, 290);
    // At the ring's end, t points along increasing angle and n outward; the arrowhead's tip lies
    // 3.2 ahead along t and its base corners 3 to either side along n, so the head straddles the
    // stroke. The ring leaves a 90-degree gap from 290 back to 20.
    const Vec2 t{-std::sin(end), std::cos(end)};
    const Vec2 n{std::cos(end), std::sin(end)};
    const Shape head = Offset(Polygon({{tip0.x + t.x * 3.2f, tip0.y + t.y * 3.2f},
                                       {tip0.x + n.x * 3.0f, tip0.y + n.y * 3.0f},
                                       {tip0.x - n.x * 3.0f, tip0.y - n.y * 3.0f}}),
                              0.4f);
    return Union(ring, head);
}

Shape CrownGlyph() {
    // Three spikes with tips at x 6, 12 and 18 and valleys at y 12; each ball sits 1 pixel above a
    // tip.
    const Shape body = Offset(Polygon({{6, 16.5f}, {6, 9}, {9.3f, 12}, {12, 7}, {14.7f, 12},
                                       {18, 9}, {18, 16.5f}}),
                              0.6f);
    return Union({body, Circle({6, 8}, 1.3f), Circle({12, 6}, 1.3f), Circle({18, 8}, 1.3f)});
}

Shape HelpGlyph() {
    // A 210-degree hook ending near (14.6, 11.6), then a straight stem down to y 13.8 above the
    // dot.
    std::vector<Vec2> hook = Arc({12, 9.4f}, 3.4f, 190, 400, 18);
    hook.push_back({12, 12.6f});
    hook.push_back({12, 13.8f});
    return Union(Stroke(hook, 1.45f), Circle({12, 17.6f}, 1.55f));
}

Shape InfoGlyph() {
    return Union(Circle({12, 6.9f}, 1.75f), Capsule({12, 10.6f}, {12, 17.2f}, 1.6f));
}

Shape QuitGlyph() {
    return Union(Capsule({8.3f, 8.3f}, {15.7f, 15.7f}, 1.7f), Capsule({15.7f, 8.3f}, {8.3f, 15.7f}, 1.7f));
}

bool WriteSet(const std::string& dir, const std::string& preview,
              Canvas (*draw)(const Command&, Look), bool snowy) {
    std::vector<Canvas> sheet;
    bool ok = true;
    for (const Command& cmd : Commands()) {
        const std::pair<int, Look> pictures[] = {
            {cmd.normal, Look::Normal}, {cmd.hover, Look::Hover}, {cmd.disabled, Look::Disabled}};
        for (const auto& [id, look] : pictures) {
            // A zero id means no picture for that look, as in the last row of Commands.
            if (id == 0) continue;
            Canvas c = draw(cmd, look);
            // The write comes before && ok, so one failure doesn't stop the rest.
            ok = WriteBmp24(dir + "/" + std::to_string(id) + ".bmp", c) && ok;
            sheet.push_back(std::move(c));
        }
    }
    const Canvas logo = DrawLogo(snowy);
    ok = WriteBmp24(dir + "/147.bmp", logo) && ok;
    sheet.push_back(logo);
    return WriteContactSheet(preview, sheet, 4) && ok;
}

}  // namespace

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands{
        {139, 138, 145, series::kGrassGreen, PlayGlyph},
        {137, 136, 144, series::kSkyBlue, ResetGlyph},
        {135, 134, 179, {246, 150, 52}, CrownGlyph},
        {157, 156, 180, series::kPink, HelpGlyph},
        {143, 142, 181, series::kDeepSky, InfoGlyph},
        {133, 132, 0, {226, 76, 80}, QuitGlyph},
    };
    return commands;
}

// Normal is mixed 40 percent toward kMute, hover is the full base colour, disabled is flat grey; a
// value outside the three looks falls back to base.
Rgb LookColour(Rgb base, Look look) {
    switch (look) {
    case Look::Normal:
        return Mix(base, kMute, 0.4f);
    case Look::Hover:
        return base;
    case Look::Disabled:
        return kGrey;
    }
    return base;
}

void CatchLight(Canvas& c, Vec2 at) {
    Fill(c, Circle(at, 1.3f), series::kSnowWhite);
}

Canvas DrawLogo(bool snowy) {
    Canvas c(125, 27);
    const Shape all = RoundedRect(0, 0, 125, 27, 0);
    if (snowy) {
        FillBands(c, all, {0, 0}, {0, 27},
                  {{178, 214, 248}, {200, 226, 250}, {222, 238, 252}, {250, 251, 255}});
        // The drifts are centred below the 27-pixel bottom, so only their tops show, from y 23 and
        // y 25.
        Fill(c, Ellipse({96, 30}, 44, 7), series::kSnowWhite);
        Fill(c, Ellipse({20, 31}, 30, 6), {236, 242, 252});
    } else {
        FillBands(c, all, {0, 0}, {0, 27},
                  {{196, 228, 252}, {214, 236, 253}, {230, 244, 254}, {244, 250, 255}});
    }
    const Ramp pink = MakeRamp(series::kPink);
    const Ramp ochre = MakeRamp(series::kSandOchre);
    Draw(c, Capsule({10.5f, 18}, {11, 21}, 0.5f), {MakeRamp({150, 100, 60}), Shading::Flat, 0, 0});
    Draw(c, Capsule({15.5f, 18}, {15, 21}, 0.5f), {MakeRamp({150, 100, 60}), Shading::Flat, 0, 0});
    Draw(c, RoundedRect(9.5f, 20.5f, 16.5f, 25, 1.5f), {ochre, Shading::Flat, 0, 1});
    Draw(c, Union(Circle({13, 10}, 7.5f), Offset(Polygon({{7.5f, 13}, {18.5f, 13}, {15, 18.5f}, {11, 18.5f}}), 0.8f)),
         {pink, Shading::Pillow, 3, 1});
    Fill(c, Ellipse({10, 7}, 1.4f, 2), series::kSnowWhite);

    // Starting at 13, the height drops by half a pixel until the name plus 2 pixels fits the 95
    // pixels between the emblem's 27 and a 3-pixel right margin.
    TextStyle style{13, 0.27f, 1.0f};
    const char* name = "PALO SVENTA";
    while (TextWidth(name, style) + 2 > 125 - 27 - 3) style.height -= 0.5f;
    // Centres the fitted name in those 95 pixels, and vertically in the 27-pixel height.
    const float x = 27 + (125 - 27 - 3 - TextWidth(name, style)) / 2;
    const float y = (27 - style.height) / 2;
    const Ramp blue = MakeRamp(series::kDeepSky);
    Draw(c, TextShape(name, {x, y}, style), {blue, Shading::Pillow, 1.5f, 1});
    return c;
}

int BarPicturesMain(int argc, char** argv, Canvas (*draw)(const Command&, Look), bool snowyLogo) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUT_DIR PREVIEW_DIR\n", argc > 0 ? argv[0] : "bar");
        return 2;
    }
    if (!WriteSet(argv[1], std::string(argv[2]) + "/bar.png", draw, snowyLogo)) {
        std::fprintf(stderr, "%s: cannot write the pictures\n", argv[0]);
        return 1;
    }
    return 0;
}

}  // namespace shellart
