// "sori.bmp": Penmo on its sled seen from behind, in six parts that the
// game places and bobs separately (all 184 wide, drawn at x 114):
//   0, 1  left and right flipper (184 x 117, drawn at y 154)
//   2     the sled's front rails curling up behind Penmo (184 x 43, y 223)
//   3     the scarf's tails (184 x 47, y 181)
//   4     Penmo's head and body (184 x 150, y 154)
//   5     the sled's back board and runners (184 x 56, y 248)
// Each in four poses at the origins the game uses: in the air leaning left,
// on the ground, in the air leaning right, crashed. The crashed body is
// also shown stretched to twice its width when the round is lost.
#include <cmath>

#include "resources/art/series_palette.h"
#include "games/lanerunner/art/lane_art.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;

enum Pose { AirLeft, Ground, AirRight, Crashed };

struct PartCell {
    int width, height, baseY;
    int origin[4][2];  // by pose
};

constexpr PartCell kParts[6] = {
    {184, 117, 154, {{0, 0}, {0, 117}, {0, 234}, {0, 117}}},
    {184, 117, 154, {{184, 0}, {184, 117}, {184, 234}, {184, 117}}},
    {184, 43, 223, {{0, 351}, {0, 394}, {0, 437}, {0, 394}}},
    {184, 47, 181, {{184, 351}, {184, 398}, {184, 445}, {184, 398}}},
    {184, 150, 154, {{0, 492}, {0, 642}, {0, 792}, {184, 642}}},
    {184, 56, 248, {{0, 942}, {0, 998}, {0, 1054}, {0, 998}}},
};

const Rgb kPenmo = series::kSkyBlue;
const Vec2 kHead{206, 204};
constexpr float kHeadR = 40;
const Vec2 kPivot{206, 292};

float Lean(Pose p) { return p == AirLeft ? -8.0f : p == AirRight ? 8.0f : p == Crashed ? 4.0f : 0.0f; }

Shape Lean(const Shape& s, Pose p) { return Lean(p) == 0 ? s : Transform(s, kPivot, 1, Lean(p)); }
Vec2 LeanPoint(Vec2 v, Pose p) {
    const float a = Lean(p) * 3.14159265f / 180;
    const float dx = v.x - kPivot.x, dy = v.y - kPivot.y;
    return {kPivot.x + dx * std::cos(a) - dy * std::sin(a), kPivot.y + dx * std::sin(a) + dy * std::cos(a)};
}

void Flipper(Canvas& s, int side, Pose p) {
    const Ramp body = MakeRamp(kPenmo);
    const float sx = side < 0 ? -1.0f : 1.0f;
    Shape f;
    if (p == Ground) {
        f = Transform(Ellipse({206 + sx * 50, 246}, 11, 24), {206 + sx * 46, 228}, 1, sx * -28);
    } else {
        // Flapping up and out in the air, the outer side higher; the outer
        // one kept far enough in that its tip stays inside the 184-pixel
        // cell.
        const bool outer = (p == AirLeft) == (side < 0);
        f = Transform(Ellipse({206 + sx * (outer ? 34.0f : 56.0f), outer ? 198.0f : 208.0f}, 10, 24),
                      {206 + sx * 44, 228}, 1, sx * (outer ? 40.0f : 38.0f));
    }
    Draw(s, Lean(f, p), {body, Shading::Pillow, 5, 2});
}

void Rails(Canvas& s, Pose p) {
    const Ramp wood = MakeRamp({214, 84, 96});
    for (float sx : {-1.0f, 1.0f}) {
        const Shape rail = Stroke({{206 + sx * 70, 262}, {206 + sx * 78, 246}, {206 + sx * 74, 232},
                                   {206 + sx * 64, 230}}, 4.5f);
        Draw(s, Lean(rail, p), {wood, Shading::Pillow, 2, 2});
    }
}

void Scarf(Canvas& s, Pose p) {
    const Ramp red = MakeRamp(series::kPink);
    // The tails stream back and up from the neck, away from the lean.
    const float sx = p == AirLeft ? 1.0f : p == AirRight ? -1.0f : 1.0f;
    const float lift = p == Ground ? 0.0f : 12.0f;
    for (int i = 0; i < 2; ++i) {
        const float o = i * 9.0f;
        const Shape tail = Stroke({{206 + sx * 24, 227}, {206 + sx * (46 + o), 214 - lift * 0.5f},
                                   {206 + sx * (64 + o), 202 - lift}, {206 + sx * (78 + o), 196 - lift}},
                                  4.5f - i);
        Draw(s, Lean(tail, p), {red, Shading::Pillow, 2, 2});
    }
}

void Body(Canvas& s, Pose p) {
    const Ramp body = MakeRamp(kPenmo);
    const Ramp scarf = MakeRamp(series::kPink);
    const Shape trunk = Lean(Ellipse({206, 262}, 50, 36), p);
    const Shape head = Lean(Circle(kHead, kHeadR), p);
    Draw(s, trunk, {body, Shading::Pillow, 12, 2});
    Draw(s, head, {body, Shading::Pillow, 14, 2});
    // A tuft on the crown, and the scarf round the neck.
    Draw(s, Lean(Stroke({{204, 166}, {200, 156}, {210, 152}}, 3), p), {body, Shading::Flat, 0, 2});
    Draw(s, Lean(Intersect(Ellipse({206, 240}, 44, 14), RoundedRect(150, 232, 262, 256, 0)), p),
         {scarf, Shading::Pillow, 4, 2});
    if (p == AirLeft || p == AirRight) {
        // Looking round toward the side it steers to: one eye and the beak.
        const float sx = p == AirLeft ? -1.0f : 1.0f;
        const Vec2 cheek = LeanPoint({kHead.x + sx * 26, kHead.y + 8}, p);
        Fill(s, Intersect(Offset(head, -2), Ellipse(cheek, 14, 16)), series::kSnowWhite);
        const Vec2 eye = LeanPoint({kHead.x + sx * 27, kHead.y + 2}, p);
        Fill(s, Ellipse(eye, 3.2f, 4), {44, 32, 64});
        Fill(s, Circle({eye.x - 1, eye.y - 1.5f}, 1.2f), series::kSnowWhite);
        const Vec2 beak = LeanPoint({kHead.x + sx * 40, kHead.y + 12}, p);
        Draw(s, Polygon({{beak.x - sx * 4, beak.y - 4}, {beak.x + sx * 7, beak.y}, {beak.x - sx * 4, beak.y + 4}}),
             {MakeRamp({255, 164, 48}), Shading::Flat, 0, 1});
    }
    if (p == Crashed) {
        // Stars circling over the dizzy head.
        for (int i = 0; i < 3; ++i) {
            const float a = (200 + i * 70) * 3.14159265f / 180;
            Draw(s, laneart::Star({206 + 44 * std::cos(a), 170 + 10 * std::sin(a)}, 8, 3.5f),
                 {MakeRamp(series::kSunYellow), Shading::Pillow, 2, 1.5f});
        }
    }
}

void Sled(Canvas& s, Pose p) {
    const Ramp wood = MakeRamp({214, 84, 96});
    const Ramp steel = MakeRamp({176, 186, 214});
    const float tilt = p == AirLeft ? -5.0f : p == AirRight ? 5.0f : 0.0f;
    auto T = [&](const Shape& sh) { return tilt == 0 ? sh : Transform(sh, {206, 280}, 1, tilt); };
    for (float sx : {-1.0f, 1.0f}) {
        Draw(s, T(RoundedRect(206 + sx * 58 - 4, 284, 206 + sx * 58 + 4, 296, 2)), {steel, Shading::Flat, 0, 2});
    }
    Draw(s, T(RoundedRect(128, 294, 284, 301, 3)), {steel, Shading::Pillow, 2, 2});
    Draw(s, T(RoundedRect(124, 256, 288, 288, 9)), {wood, Shading::Pillow, 7, 2});
    for (float y : {266.0f, 276.0f}) {
        Fill(s, T(Capsule({138, y}, {274, y}, 1.2f)), wood.tones[2]);
    }
    Draw(s, T(laneart::Star({206, 272}, 9, 4)), {MakeRamp(series::kSunYellow), Shading::Pillow, 2, 1.5f});
}

// Draws part `part` in pose `p` at its sheet origin: the drawing is made in
// field coordinates and moved into the cell.
void DrawPart(Canvas& c, int part, Pose p) {
    const PartCell& cell = kParts[part];
    const int ox = cell.origin[p][0], oy = cell.origin[p][1];
    Canvas field(400, 320);
    switch (part) {
    case 0: Flipper(field, -1, p); break;
    case 1: Flipper(field, 1, p); break;
    case 2: Rails(field, p); break;
    case 3: Scarf(field, p); break;
    case 4: Body(field, p); break;
    default: Sled(field, p); break;
    }
    for (int y = 0; y < cell.height; ++y)
        for (int x = 0; x < cell.width; ++x) {
            const Pixel& px = field.At(114 + x, cell.baseY + y);
            if (px.opaque) c.Set(ox + x, oy + y, px.colour);
        }
}

Canvas DrawRider() {
    Canvas c(368, 1110);
    for (int part = 0; part < 6; ++part) {
        for (Pose p : {AirLeft, Ground, AirRight}) DrawPart(c, part, p);
    }
    // Only the body has a crash cell of its own; the other parts keep
    // their ground cells.
    DrawPart(c, 4, Crashed);
    return c;
}

}  // namespace

int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawRider); }
