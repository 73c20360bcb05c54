/*
 * Paints each thrown object's animation frames into its cell. DrawThrown looks up the kind in
 * kThrownKinds for the cell size, takes the cell centre, and does its drawing through InCell; a
 * switch sends kinds 0 to 9 to their painters and any other kind to the bonus star. Rolling
 * objects get a turn angle of frame times a fixed step for that kind, while the fish, ice cube,
 * oil can and star draw from the cell corner and size. Rotate turns points about a pivot; the
 * bottle alone paints upright on a scratch canvas and copies it back tilted.
 */
#include "games/throwdodge/art/thrown_art.h"

#include <cmath>
#include <vector>

#include "games/throwdodge/art/dodge_art.h"
#include "resources/art/series_palette.h"

namespace dodgeart {

using namespace artgen;

namespace {

constexpr float kPi = 3.14159265f;
const Rgb kEyeDark{44, 32, 64};

// Screen coordinates point y down, so positive degrees turn clockwise: (1, 0) turned 90 degrees
// about the origin lands at (0, 1), below the pivot.
Vec2 Rotate(Vec2 p, Vec2 pivot, float degrees) {
    const float a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
    const float dx = p.x - pivot.x, dy = p.y - pivot.y;
    return {pivot.x + dx * c - dy * s, pivot.y + dx * s + dy * c};
}

Ramp Tones(Rgb base) { return MakeRamp(base); }

// 0: a beach ball of six gores; 60 degrees of symmetry over four frames.
void BeachBall(Canvas& c, Vec2 o, float r, float turn) {
    const Shape ball = Circle(o, r);
    const Rgb gores[3] = {series::kPink, series::kSunYellow, series::kSkyBlue};
    Draw(c, ball, {Tones(series::kSnowWhite), Shading::Pillow, r * 0.3f, 1.5f});
    const Shape inside = Offset(ball, -0.5f);
    // Only even i are painted, so three coloured 60-degree gores alternate with white ball showing
    // between.
    for (int i = 0; i < 6; i += 2) {
        const float a0 = turn + i * 60, a1 = a0 + 60;
        std::vector<Vec2> wedge{o};
        for (int k = 0; k <= 8; ++k) {
            const float a = (a0 + (a1 - a0) * k / 8) * kPi / 180;
            // Fan points run at twice the radius so the wedge covers its whole sector before being
            // clipped to the ball.
            wedge.push_back({o.x + 2 * r * std::cos(a), o.y + 2 * r * std::sin(a)});
        }
        Draw(c, Intersect(inside, Polygon(wedge)), {Tones(gores[i / 2]), Shading::Pillow, r * 0.3f, 0});
    }
    Draw(c, Circle(o, r * 0.16f), {Tones(series::kSnowWhite), Shading::Flat, 0, 1});
    Fill(c, Ellipse({o.x - r * 0.42f, o.y - r * 0.48f}, r * 0.16f, r * 0.1f), series::kSnowWhite);
}

// 1: a tyre with a five-spoke wheel.
void Tyre(Canvas& c, Vec2 o, float rx, float ry, float turn) {
    const Ramp rubber = Tones({84, 84, 104});
    const Shape tyre = Ellipse(o, rx, ry);
    Draw(c, tyre, {rubber, Shading::Pillow, 6, 1.5f});
    // Tread notches around the rim.
    for (int i = 0; i < 12; ++i) {
        // Notches every 30 degrees and spokes every 72 follow turn; at 36 degrees a frame, two
        // frames move one spoke spacing.
        const float a = (turn + i * 30) * kPi / 180;
        // Points follow the ellipse, inset 2.5, since the tyre is wider than tall.
        const Vec2 p{o.x + (rx - 2.5f) * std::cos(a), o.y + (ry - 2.5f) * std::sin(a)};
        Fill(c, Circle(p, 1.6f), rubber.tones[3]);
    }
    const Shape rim = Ellipse(o, rx * 0.55f, ry * 0.55f);
    Draw(c, rim, {Tones({200, 206, 226}), Shading::Pillow, 4, 1.5f});
    for (int i = 0; i < 5; ++i) {
        const float a = (turn + i * 72) * kPi / 180;
        Fill(c, Capsule(o, {o.x + rx * 0.45f * std::cos(a), o.y + ry * 0.45f * std::sin(a)}, 2.2f), {150, 158, 186});
    }
    Draw(c, Circle(o, 5), {Tones(series::kPink), Shading::Pillow, 2, 1});
}

// 2: a milk bottle tumbling end over end: two tilts.
void Bottle(Canvas& out, Vec2 o, float h, float tilt) {
    // Upright on a target-sized scratch canvas; each out pixel is mapped back by -tilt about o, so
    // the copy appears turned by tilt, and only opaque pixels are written.
    Canvas c(out.Width(), out.Height());
    const Ramp glass = {{series::kSnowWhite, {232, 238, 250}, {200, 212, 238}, {168, 184, 224}}, {86, 100, 150}};
    const float w = h * 0.42f;
    // A wide rounded base joined to a narrower neck; w is 0.42 h, 18.48 for h = 44.
    const Shape body = Union(RoundedRect(o.x - w / 2, o.y - h * 0.12f, o.x + w / 2, o.y + h / 2, w * 0.35f),
                             RoundedRect(o.x - w * 0.26f, o.y - h / 2 + 3, o.x + w * 0.26f, o.y, 4));
    Draw(c, body, {glass, Shading::Pillow, 4, 1.5f});
    Draw(c, RoundedRect(o.x - w * 0.3f, o.y - h / 2, o.x + w * 0.3f, o.y - h / 2 + 6, 2),
         {Tones(series::kSkyBlue), Shading::Pillow, 2, 1.5f});
    Draw(c, RoundedRect(o.x - w / 2 + 2, o.y + h * 0.05f, o.x + w / 2 - 2, o.y + h * 0.3f, 2),
         {Tones(series::kSkyBlue), Shading::Flat, 0, 0});
    Fill(c, Circle({o.x, o.y + h * 0.175f}, 3), series::kSnowWhite);
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            const Vec2 p = Rotate({x + 0.5f, y + 0.5f}, o, -tilt);
            const int sx = int(std::floor(p.x)), sy = int(std::floor(p.y));
            if (c.Inside(sx, sy) && c.At(sx, sy).opaque) out.Set(x, y, c.At(sx, sy).colour);
        }
}

// 3: a spiky chestnut burr, ten spikes turning by 9 degrees a frame.
void Burr(Canvas& c, Vec2 o, float r, float turn) {
    const Ramp green = Tones({132, 176, 60});
    std::vector<Vec2> points;
    // Twenty points alternate between r and 0.74 r, 18 degrees apart, making ten spikes; 9 degrees
    // a frame is a quarter of the 36-degree spike pitch.
    for (int i = 0; i < 20; ++i) {
        const float a = (turn + i * 18) * kPi / 180;
        const float rr = i % 2 ? r * 0.74f : r;
        points.push_back({o.x + rr * std::cos(a), o.y + rr * std::sin(a)});
    }
    Draw(c, Offset(Polygon(points), 1), {green, Shading::Pillow, r * 0.3f, 1.5f});
    // The chestnut peeking out, with its angry brows.
    const Ramp nut = Tones({176, 104, 56});
    Draw(c, Ellipse({o.x, o.y + r * 0.1f}, r * 0.42f, r * 0.36f), {nut, Shading::Pillow, 4, 1.5f});
    for (float s : {-1.0f, 1.0f}) {
        Fill(c, Circle({o.x + s * r * 0.16f, o.y + r * 0.08f}, 2), kEyeDark);
        Fill(c, Capsule({o.x + s * r * 0.08f, o.y - r * 0.06f}, {o.x + s * r * 0.28f, o.y - r * 0.12f}, 0.9f), kEyeDark);
    }
}

// 4: a watermelon rolling a quarter turn a frame.
void Melon(Canvas& c, Vec2 o, float rx, float ry, float turn) {
    const Ramp rind = Tones({72, 168, 72});
    const Shape melon = Ellipse(o, rx, ry);
    Draw(c, melon, {rind, Shading::Pillow, rx * 0.35f, 1.5f});
    const Shape inside = Offset(melon, -1);
    // Five stripes built unrotated, then rotated by turn about o and clipped to the rind; the
    // near-round ellipse and the highlight stay unrotated.
    for (int i = -2; i <= 2; ++i) {
        std::vector<Vec2> zig;
        for (int k = -6; k <= 6; ++k) {
            // x alternates ±2.5 with k's parity; k % 2 is -1 for negative odd k, which still
            // counts as true.
            const Vec2 p{o.x + i * rx * 0.36f + (k % 2 ? 2.5f : -2.5f), o.y + k * ry / 5.5f};
            zig.push_back(Rotate(p, o, turn));
        }
        Fill(c, Intersect(inside, Stroke(zig, 2)), {36, 96, 52});
    }
    const Vec2 stem = Rotate({o.x, o.y - ry + 1}, o, turn);
    Draw(c, Capsule(stem, Rotate({o.x + 4, o.y - ry - 3}, o, turn), 1.8f), {Tones({150, 110, 60}), Shading::Flat, 0, 1});
    Fill(c, Ellipse({o.x - rx * 0.45f, o.y - ry * 0.5f}, rx * 0.14f, ry * 0.09f), {196, 236, 170});
}

// 5: a big boulder, a third of a turn a frame.
void Boulder(Canvas& c, Vec2 o, float r, float turn) {
    std::vector<Vec2> points;
    // Fixed radius factors keep one lumpy outline on every frame; turn only moves where it starts,
    // and 120 degrees a frame brings it round in three frames.
    const float bumps[9] = {1.0f, 0.9f, 0.97f, 0.86f, 1.0f, 0.92f, 0.84f, 0.98f, 0.9f};
    for (int i = 0; i < 9; ++i) {
        const float a = (turn + i * 40) * kPi / 180;
        points.push_back({o.x + r * bumps[i] * std::cos(a), o.y + r * bumps[i] * std::sin(a)});
    }
    const Shape rock = Offset(Polygon(points), 3);
    Draw(c, rock, {Tones({160, 146, 136}), Shading::Pillow, r * 0.35f, 2});
    const Rgb crack{96, 84, 88};
    // Cracks and speckle are rotated with turn, so they roll with the outline.
    Fill(c, Stroke({Rotate({o.x - r * 0.3f, o.y - r * 0.5f}, o, turn), Rotate({o.x - r * 0.1f, o.y - r * 0.1f}, o, turn),
                    Rotate({o.x - r * 0.3f, o.y + r * 0.2f}, o, turn)},
                   1.1f),
         crack);
    Fill(c, Stroke({Rotate({o.x + r * 0.2f, o.y + r * 0.3f}, o, turn), Rotate({o.x + r * 0.45f, o.y + r * 0.15f}, o, turn)}, 1.1f),
         crack);
    Fill(c, Circle(Rotate({o.x + r * 0.3f, o.y - r * 0.35f}, o, turn), r * 0.1f), {132, 120, 114});
}

// 6: a bowling ball with three finger holes, rare and heavy.
void BowlingBall(Canvas& c, Vec2 o, float r, float turn) {
    const Shape ball = Circle(o, r);
    Draw(c, ball, {Tones({112, 76, 176}), Shading::Pillow, r * 0.4f, 1.5f});
    const Vec2 holes[3] = {{0, -0.42f}, {-0.22f, -0.12f}, {0.2f, -0.14f}};
    for (Vec2 h : holes) {
        // The holes rotate with turn; the highlight drawn after them is unrotated, so the light
        // stays upper left.
        const Vec2 p = Rotate({o.x + h.x * r, o.y + h.y * r}, o, turn);
        Fill(c, Circle(p, r * 0.11f), {40, 24, 72});
    }
    Fill(c, Ellipse({o.x - r * 0.45f, o.y - r * 0.45f}, r * 0.15f, r * 0.1f), {230, 214, 250});
}

// 7: a whole big fish, rare.
void BigFish(Canvas& c, float left, float top, float w, float h) {
    const Ramp ramp = Tones({96, 140, 200});
    const Vec2 centre{left + w * 0.44f, top + h * 0.5f};
    const Shape body = Ellipse(centre, w * 0.36f, h * 0.34f);
    // The fish faces left: eye near 0.2 w, tail filling the right end from 0.76 w.
    const Shape tail = Offset(Polygon({{left + w * 0.76f, centre.y}, {left + w - 3, top + 5}, {left + w - 3, top + h - 5}}), 1.5f);
    const Shape fin = Offset(Polygon({{centre.x - w * 0.1f, top + h * 0.2f}, {centre.x + w * 0.12f, top + h * 0.2f},
                                      {centre.x + w * 0.16f, top + 3}}),
                             1);
    Draw(c, Union({body, tail, fin}), {ramp, Shading::Pillow, h * 0.18f, 1.5f});
    // Belly: the inset body below a line just under its centre, filled pale.
    Fill(c, Intersect(Offset(body, -1), RoundedRect(left, centre.y + h * 0.05f, left + w, top + h, 0)),
         {226, 234, 248});
    const Vec2 eye{left + w * 0.2f, centre.y - h * 0.07f};
    Fill(c, Circle(eye, 3.6f), series::kSnowWhite);
    Fill(c, Circle({eye.x - 0.5f, eye.y}, 2), kEyeDark);
    Fill(c, Capsule({left + w * 0.09f, centre.y + h * 0.08f}, {left + w * 0.15f, centre.y + h * 0.1f}, 0.9f), kEyeDark);
    Fill(c, Stroke({{left + w * 0.3f, top + h * 0.3f}, {left + w * 0.34f, centre.y}, {left + w * 0.3f, top + h * 0.7f}}, 0.9f),
         ramp.tones[3]);
}

// 8: an ice cube with a snowflake; the twinkle moves round three frames.
void IceCube(Canvas& c, float left, float top, float w, float h, int frame) {
    const Ramp ice = {{series::kSnowWhite, {200, 236, 252}, {150, 206, 240}, {112, 172, 226}}, {52, 104, 176}};
    const Shape cube = RoundedRect(left + 2, top + 5, left + w - 2, top + h - 2, 7);
    Draw(c, cube, {ice, Shading::Pillow, 6, 1.5f});
    const Vec2 o{left + w / 2, top + h / 2 + 1.5f};
    // Three capsules through the centre at 90, 150 and 210 degrees make a six-armed flake.
    for (int i = 0; i < 3; ++i) {
        const float a = (i * 60 + 90) * kPi / 180;
        const Vec2 d{std::cos(a) * 10, std::sin(a) * 10};
        Fill(c, Capsule({o.x - d.x, o.y - d.y}, {o.x + d.x, o.y + d.y}, 1.3f), {86, 150, 214});
    }
    Fill(c, Circle(o, 2.4f), series::kSnowWhite);
    const Vec2 spots[3] = {{left + 7, top + 5}, {left + w - 5, top + 14}, {left + 9, top + h - 6}};
    // frame % 3 picks one of three spots, so any frame number cycles.
    const Vec2 s = spots[frame % 3];
    const Shape twinkle = Union(Polygon({{s.x, s.y - 5}, {s.x + 1.4f, s.y}, {s.x, s.y + 5}, {s.x - 1.4f, s.y}}),
                                Polygon({{s.x - 5, s.y}, {s.x, s.y - 1.4f}, {s.x + 5, s.y}, {s.x, s.y + 1.4f}}));
    Draw(c, twinkle, {Tones(series::kSunYellow), Shading::Flat, 0, 1});
}

// 9: an oil can; the drop at its spout grows and falls over two frames.
void OilCan(Canvas& c, float left, float top, float w, float h, int frame) {
    const Ramp tin = Tones({226, 72, 72});
    const Shape can = RoundedRect(left + 6, top + 18, left + w - 12, top + h - 3, 6);
    const Shape spout = Capsule({left + w - 22, top + 22}, {left + w - 4, top + 6}, 3);
    const Shape handle = Subtract(Ellipse({left + 16, top + 19}, 10, 9), Ellipse({left + 16, top + 19}, 6, 5));
    // Spout and handle first, so the can body covers their joins.
    Draw(c, Union(spout, handle), {Tones({200, 206, 226}), Shading::Pillow, 2, 1.5f});
    Draw(c, can, {tin, Shading::Pillow, 6, 1.5f});
    Draw(c, RoundedRect(left + 9, top + 27, left + w - 15, top + 40, 3), {Tones(series::kSunYellow), Shading::Flat, 0, 1});
    // A drop on its label, and one at the spout.
    const Ramp oil = Tones({64, 56, 88});
    Draw(c, Union(Circle({left + (w - 6) / 2, top + 34.5f}, 3.5f),
                  Polygon({{left + (w - 6) / 2 - 3, top + 33}, {left + (w - 6) / 2 + 3, top + 33}, {left + (w - 6) / 2, top + 28}})),
         {oil, Shading::Flat, 0, 0});
    // Frame 0 has a small drop (radius 2.2) at the spout; any other frame has a larger one (3.0) 9
    // pixels lower.
    const float dy = frame == 0 ? 0.0f : 9.0f, dr = frame == 0 ? 2.2f : 3.0f;
    Draw(c, Union(Circle({left + w - 4, top + 7 + dy + dr}, dr),
                  Polygon({{left + w - 4 - dr, top + 7 + dy + dr}, {left + w - 4 + dr, top + 7 + dy + dr}, {left + w - 4, top + 5 + dy}})),
         {oil, Shading::Pillow, 1, 1});
}

// 10: a rainbow star: catch it for a flash.
void BonusStar(Canvas& c, float left, float top, float w, float h) {
    const Vec2 o{left + w / 2, top + h / 2 + 2};
    // The star is grown by 1.5; its face patch is clipped to the star inset by 5.
    const Shape star = Offset(dodgeart::Star(o, w * 0.47f, w * 0.22f), 1.5f);
    Draw(c, star, {Tones(series::kSunYellow), Shading::Pillow, 5, 1.5f});
    const Shape inside = Offset(star, -5);
    Fill(c, Intersect(inside, Circle(o, w * 0.16f)), Mix(series::kPink, series::kSnowWhite, 0.3f));
    for (float s : {-1.0f, 1.0f}) Fill(c, Ellipse({o.x + s * 5, o.y - 2}, 1.8f, 2.6f), kEyeDark);
    Fill(c, Stroke({{o.x - 3, o.y + 4}, {o.x, o.y + 6}, {o.x + 3, o.y + 4}}, 0.9f), kEyeDark);
}

}  // namespace

void DrawThrown(Canvas& c, int kind, int frame, float left, float top) {
    // kind indexes kThrownKinds before the switch, so it must be a valid index there even though
    // the switch sends any kind above 9 to the star.
    const ThrownKind& k = kThrownKinds[kind];
    const Vec2 o{left + k.w / 2.0f, top + k.h / 2.0f};
    dodgeart::InCell(c, int(left), int(top), k.w, k.h, [&](Canvas& s) {
        switch (kind) {
        case 0: BeachBall(s, o, 19.5f, frame * 15.0f); break;
        case 1: Tyre(s, o, 29.5f, 26, frame * 36.0f); break;
        // Frame 0 leans -14 degrees; every other frame leans +14.
        case 2: Bottle(s, o, 44, frame ? 14.0f : -14.0f); break;
        case 3: Burr(s, o, 27, frame * 9.0f); break;
        case 4: Melon(s, o, 26, 25, frame * 90.0f); break;
        case 5: Boulder(s, o, 29, frame * 120.0f); break;
        case 6: BowlingBall(s, o, 20.5f, frame * 90.0f); break;
        // Kinds 7 and up take the cell corner and size instead of o.
        case 7: BigFish(s, left, top, float(k.w), float(k.h)); break;
        case 8: IceCube(s, left, top, float(k.w), float(k.h), frame); break;
        case 9: OilCan(s, left, top, float(k.w), float(k.h), frame); break;
        default: BonusStar(s, left, top, float(k.w), float(k.h)); break;
        }
    });
}


}  // namespace dodgeart
