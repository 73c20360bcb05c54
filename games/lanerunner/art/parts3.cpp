// "parts3.bmp": the scenery props beside the road, 3 x 3 cells of 106 x 147,
// kind k in column k / 3, row k % 3, each standing on the bottom centre of
// its cell. The score moves the road through them, one kind a stretch.
#include <cmath>

#include "resources/art/series_palette.h"
#include "games/lanerunner/art/lane_art.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;

// Three 106-wide columns take 318 of the sheet's 320 pixels.
constexpr int kW = 106, kH = 147;
// A hand-written white-to-blue ramp shared by snow, the snowman and the windmill tower.
const Ramp kSnow{{series::kSnowWhite, {232, 238, 250}, {198, 212, 240}, {168, 184, 226}}, {92, 104, 160}};

Ramp R(Rgb c) { return MakeRamp(c); }

// cx is the cell's centre column and b its bottom row; every shape is placed relative to these.
void Fir(Canvas& s, float cx, float b) {
    Draw(s, RoundedRect(cx - 7, b - 24, cx + 7, b - 1, 2), {R({150, 98, 60}), Shading::Pillow, 3, 2});
    const Ramp green = R({54, 150, 92});
    for (int i = 0; i < 3; ++i) {
        // Tiers rise 34 and narrow 11 each: bases at b - 20, b - 54, b - 88 and half widths 46,
        // 35, 24; the top apex at b - 140 is 6 rows below the cell top.
        const float base = b - 20 - i * 34.0f, half = 46 - i * 11.0f;
        const Shape tier = Offset(Polygon({{cx - half, base}, {cx + half, base}, {cx, base - 52}}), 2);
        Draw(s, tier, {green, Shading::Pillow, 7, 2});
        // A snow cap: an ellipse near each tier's peak, clipped to the tier shrunk by 1 so it
        // stays inside the outline.
        Fill(s, Intersect(Offset(tier, -1), Ellipse({cx, base - 40}, half * 0.5f, 14)), kSnow.tones[0]);
    }
}

void Snowman(Canvas& s, float cx, float b) {
    // The bottom ball (radius 30) touches b; the head (radius 22 at b - 78) reaches down to b -
    // 56, overlapping the ball by 4.
    Draw(s, Circle({cx, b - 30}, 30), {kSnow, Shading::Pillow, 9, 2});
    Draw(s, Circle({cx, b - 78}, 22), {kSnow, Shading::Pillow, 7, 2});
    Draw(s, RoundedRect(cx - 24, b - 64, cx + 24, b - 55, 4), {R({232, 72, 80}), Shading::Pillow, 3, 2});
    Draw(s, RoundedRect(cx + 8, b - 60, cx + 18, b - 36, 3), {R({232, 72, 80}), Shading::Pillow, 3, 2});
    // The hat brim goes before the crown so the crown covers its middle.
    Draw(s, RoundedRect(cx - 16, b - 104, cx + 16, b - 96, 2), {R({72, 76, 140}), Shading::Pillow, 2, 2});
    Draw(s, RoundedRect(cx - 10, b - 130, cx + 10, b - 98, 3), {R({72, 76, 140}), Shading::Pillow, 3, 2});
    for (float side : {-1.0f, 1.0f}) Fill(s, Circle({cx + side * 8, b - 82}, 2.6f), {44, 32, 64});
    Draw(s, Polygon({{cx - 3, b - 76}, {cx + 3, b - 76}, {cx, b - 66}}), {R({255, 150, 48}), Shading::Flat, 0, 1});
    // Buttons at b - 44, b - 34 and b - 24 down the front of the bottom ball.
    for (int i = 0; i < 3; ++i) Fill(s, Circle({cx, b - 44 + i * 10.0f}, 2.4f), {44, 32, 64});
}

void Cottage(Canvas& s, float cx, float b) {
    Draw(s, RoundedRect(cx - 40, b - 62, cx + 40, b - 1, 3), {R(series::kSandOchre), Shading::Pillow, 5, 2});
    // The roof is 100 wide over the 80-wide walls and peaks at b - 110.
    const Shape roof = Offset(Polygon({{cx - 50, b - 60}, {cx + 50, b - 60}, {cx, b - 110}}), 3);
    Draw(s, roof, {R({214, 84, 96}), Shading::Pillow, 8, 2});
    // Snow lies only on the roof's upper part, the shrunken roof clipped to the band b - 120..b -
    // 92.
    Fill(s, Intersect(Offset(roof, -1), RoundedRect(cx - 60, b - 120, cx + 60, b - 92, 0)), kSnow.tones[0]);
    // The chimney comes after the roof and its snow so it stands in front of both.
    Draw(s, RoundedRect(cx + 18, b - 118, cx + 30, b - 86, 2), {R({150, 98, 60}), Shading::Pillow, 3, 2});
    // A radius of 10 on a 24-wide door rounds its top into an arch.
    Draw(s, RoundedRect(cx - 12, b - 36, cx + 12, b - 1, 10), {R({150, 98, 60}), Shading::Pillow, 4, 2});
    for (float side : {-1.0f, 1.0f}) {
        Draw(s, RoundedRect(cx + side * 28 - 8, b - 50, cx + side * 28 + 8, b - 34, 2),
             {R(series::kSunYellow), Shading::Pillow, 3, 2});
    }
}

void RoundTree(Canvas& s, float cx, float b) {
    Draw(s, RoundedRect(cx - 6, b - 50, cx + 6, b - 1, 3), {R({150, 98, 60}), Shading::Pillow, 3, 2});
    // One large circle and two lower side circles make a lumpy crown.
    const Shape crown = Union({Circle({cx, b - 92}, 34), Circle({cx - 26, b - 70}, 22), Circle({cx + 26, b - 70}, 22)});
    Draw(s, crown, {R(series::kGrassGreen), Shading::Pillow, 10, 2});
    // Three red fruits on the crown, each drawn over the green.
    for (Vec2 p : {Vec2{cx - 14, b - 100}, Vec2{cx + 16, b - 84}, Vec2{cx - 24, b - 68}}) {
        Draw(s, Circle(p, 5), {R({236, 72, 84}), Shading::Pillow, 2, 1});
    }
}

void Signpost(Canvas& s, float cx, float b) {
    Draw(s, RoundedRect(cx - 5, b - 100, cx + 5, b - 1, 2), {R({150, 98, 60}), Shading::Pillow, 3, 2});
    Draw(s, RoundedRect(cx - 46, b - 130, cx + 46, b - 88, 8), {R(series::kSkyBlue), Shading::Pillow, 6, 2});
    // A small figure on the board's left half.
    laneart::DrawFigure(s, {{cx - 24, b - 92}, 9, series::kPink, laneart::Face::Calm, true, 0});
    // The label box starts at cx - 12 and is 54 wide, ending at cx + 42 inside the board's right
    // edge at cx + 46.
    laneart::CellText(s, "GO", int(cx - 12), int(b - 126), 54, 34, 20, series::kSnowWhite, 2);
}

void IceRock(Canvas& s, float cx, float b) {
    const Ramp ice = R({150, 206, 240});
    // A broad lump, then a tall spike to b - 110 drawn over it.
    Draw(s, Offset(Polygon({{cx - 44, b - 2}, {cx - 34, b - 56}, {cx - 12, b - 84}, {cx + 14, b - 70},
                            {cx + 40, b - 40}, {cx + 46, b - 2}}), 3),
         {ice, Shading::Pillow, 10, 2});
    Draw(s, Offset(Polygon({{cx - 4, b - 2}, {cx + 6, b - 110}, {cx + 22, b - 2}}), 2), {ice, Shading::Pillow, 6, 2});
    // A light streak along the lump's upper left edge.
    Fill(s, Capsule({cx - 24, b - 56}, {cx - 14, b - 70}, 2), ice.tones[0]);
}

void Lamp(Canvas& s, float cx, float b) {
    const Ramp iron = R({84, 92, 140});
    Draw(s, RoundedRect(cx - 12, b - 10, cx + 12, b - 1, 3), {iron, Shading::Pillow, 2, 2});
    Draw(s, RoundedRect(cx - 4, b - 118, cx + 4, b - 8, 2), {iron, Shading::Pillow, 2, 2});
    Draw(s, Circle({cx, b - 128}, 14), {R(series::kSunYellow), Shading::Pillow, 5, 2});
    // The cap's top at b - 144 lies 2 rows below the cell top, as b is the cell's last row.
    Draw(s, RoundedRect(cx - 16, b - 144, cx + 16, b - 136, 3), {iron, Shading::Pillow, 2, 2});
    // The pink banner goes last so it crosses the pole in front.
    Draw(s, RoundedRect(cx - 26, b - 96, cx + 26, b - 80, 4), {R(series::kPink), Shading::Pillow, 3, 2});
}

void Windmill(Canvas& s, float cx, float b) {
    Draw(s, Offset(Polygon({{cx - 26, b - 1}, {cx + 26, b - 1}, {cx + 14, b - 90}, {cx - 14, b - 90}}), 2),
         {kSnow, Shading::Pillow, 6, 2});
    Draw(s, RoundedRect(cx - 9, b - 30, cx + 9, b - 1, 8), {R({150, 98, 60}), Shading::Pillow, 3, 2});
    const Vec2 hub{cx, b - 92};
    for (int i = 0; i < 4; ++i) {
        // Sails at 45, 135, 225 and 315 degrees, 46 long, reach 32.5 from the hub on each axis,
        // well inside the 53-pixel half cell.
        const float a = (45 + i * 90) * 3.14159265f / 180;
        const Vec2 tip{hub.x + 46 * std::cos(a), hub.y + 46 * std::sin(a)};
        Draw(s, Capsule(hub, tip, 7), {R({214, 84, 96}), Shading::Pillow, 3, 2});
    }
    // The hub is drawn last to cover where the four sails meet.
    Draw(s, Circle(hub, 6), {R(series::kSunYellow), Shading::Pillow, 2, 2});
}

void Bush(Canvas& s, float cx, float b) {
    const Shape bush = Union({Circle({cx - 26, b - 24}, 22), Circle({cx + 26, b - 24}, 22), Circle({cx, b - 40}, 28)});
    Draw(s, Intersect(bush, RoundedRect(cx - 60, b - 80, cx + 60, b - 1, 0)), {R(series::kGrassGreen), Shading::Pillow, 9, 2});
    // Four pink star flowers with yellow centres on top of the green.
    for (Vec2 p : {Vec2{cx - 24, b - 36}, Vec2{cx + 6, b - 52}, Vec2{cx + 28, b - 30}, Vec2{cx - 4, b - 22}}) {
        Draw(s, laneart::Star(p, 6, 3), {R(series::kPink), Shading::Flat, 0, 1});
        Fill(s, Circle(p, 1.6f), series::kSunYellow);
    }
}

Canvas DrawProps() {
    // The height is three rows of 147.
    Canvas c(320, 3 * kH);
    using Painter = void (*)(Canvas&, float, float);
    // The order sets the layout: k goes to column k / 3 and row k % 3.
    const Painter kinds[9] = {Fir, Snowman, Cottage, RoundTree, Signpost, IceRock, Lamp, Windmill, Bush};
    for (int k = 0; k < 9; ++k) {
        // For example k = 5, the ice rock, gives left 106 and top 294.
        const int left = (k / 3) * kW, top = (k % 3) * kH;
        laneart::InCell(c, left, top, kW, kH, [&](Canvas& s) {
            // Each painter gets the cell's centre column and bottom row, so every prop stands on
            // its cell's bottom edge.
            kinds[k](s, left + kW / 2.0f, top + kH - 1.0f);
        });
    }
    return c;
}

}  // namespace

// SheetMain is handed the drawing function and produces the sheet from its canvas.
int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawProps); }
