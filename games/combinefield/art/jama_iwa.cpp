// "jama_iwa.bmp": the rocks, six cells of 175 x 140, each rock standing on
// the cell's bottom row, centred. The last cell is the boulder that falls
// from the sky and the stone of the arch.
#include <cmath>
#include <vector>

#include "games/combinefield/art/orchard_art.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;

struct Lump {
    float dx, dy, rx, ry;  // from the cell's bottom centre
};

// grounded: a shadow, pebbles and grass at the foot; not for the stone that
// also flies and builds the arch.
void Rock(Canvas& c, int left, int top, Rgb colour, const std::vector<Lump>& lumps, bool moss,
          bool grounded = true) {
    orchardart::InCell(c, left, top, 175, 140, [&](Canvas& s) {
        const float cx = left + 87.5f, bottom = top + 139.0f;
        std::vector<Shape> parts;
        for (const Lump& l : lumps) parts.push_back(Ellipse({cx + l.dx, bottom - l.dy}, l.rx, l.ry));
        const Shape rock = Intersect(Union(parts), RoundedRect(left + 1, top + 1, left + 174, bottom + 0.5f, 0));
        const Ramp ramp = MakeRamp(colour);
        if (grounded) Fill(s, Ellipse({cx + 6, bottom - 3}, 80, 7), Mix(colour, {60, 50, 40}, 0.6f));
        Draw(s, rock, {ramp, Shading::Pillow, 18, 2});
        // Cracks and speckles.
        for (size_t i = 0; i < lumps.size(); ++i) {
            const Lump& l = lumps[i];
            const Vec2 p{cx + l.dx + l.rx * 0.2f, bottom - l.dy + l.ry * 0.1f};
            Fill(s, Intersect(Offset(rock, -4), Stroke({p, {p.x + 8, p.y + 7}, {p.x + 4, p.y + 16}}, 1.2f)),
                 ramp.tones[3]);
            Fill(s, Intersect(Offset(rock, -4), Circle({p.x - l.rx * 0.4f, p.y - l.ry * 0.3f}, 2.5f)), ramp.tones[2]);
        }
        if (!grounded) return;
        // Pebbles and tufts of grass around the foot.
        const Ramp pebble = MakeRamp(Mix(colour, {230, 220, 200}, 0.3f));
        for (float dx : {-70.0f, 62.0f}) Draw(s, Ellipse({cx + dx, bottom - 5}, 7, 5), {pebble, Shading::Pillow, 2, 1.5f});
        const Ramp grass = MakeRamp({110, 180, 80});
        for (float dx : {-58.0f, -20.0f, 30.0f, 74.0f}) {
            const Vec2 f{cx + dx, bottom - 1};
            Draw(s, Union({Polygon({{f.x - 6, f.y}, {f.x - 2, f.y}, {f.x - 7, f.y - 12}}),
                           Polygon({{f.x - 2, f.y}, {f.x + 2, f.y}, {f.x, f.y - 16}}),
                           Polygon({{f.x + 2, f.y}, {f.x + 6, f.y}, {f.x + 8, f.y - 11}})}),
                 {grass, Shading::Flat, 0, 1});
        }
        if (moss) {
            Fill(s, Intersect(Offset(rock, -1), RoundedRect(left, bottom - 16, left + 175, bottom + 1, 0)),
                 {112, 170, 80});
            for (int i = 0; i < 9; ++i)
                Fill(s, Intersect(Offset(rock, -1), Circle({left + 20 + i * 17.0f, bottom - 16}, 5)), {112, 170, 80});
        }
    });
}

Canvas DrawRocks() {
    Canvas c(351, 422);
    Rock(c, 0, 0, {150, 144, 160}, {{0, 50, 70, 50}, {-30, 34, 40, 34}, {34, 30, 38, 30}}, false);
    Rock(c, 176, 0, {168, 150, 128}, {{-10, 60, 54, 60}, {38, 36, 40, 36}, {-48, 22, 30, 22}}, true);
    Rock(c, 0, 141, {132, 138, 164}, {{-28, 44, 46, 44}, {26, 58, 48, 58}, {4, 22, 72, 22}}, false);
    Rock(c, 176, 141, {176, 160, 140}, {{0, 36, 78, 36}, {-18, 70, 40, 34}, {30, 62, 30, 26}}, true);
    Rock(c, 0, 282, {140, 130, 150}, {{-40, 30, 40, 30}, {10, 48, 46, 48}, {50, 28, 30, 28}}, false);
    // The round boulder: it falls and it builds the arch, so it is the same
    // from every side.
    Rock(c, 176, 282, {160, 146, 136}, {{0, 66, 72, 66}, {-20, 30, 50, 30}, {24, 36, 46, 36}}, false, false);
    return c;
}

}  // namespace

int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawRocks); }
