/*
 * Paints the throw-dodge characters and backdrop pieces with artgen shapes and ramps: the robot in
 * its pose cells, the thrower, banded sky, clouds, mirrored cells and lettering widths. DrawRobot
 * and DrawThrower each paint into a scratch canvas the size of the target, then copy only its
 * opaque pixels into their cell; the robot's copy also rotates it by a lean about its feet.
 * DrawFace is shared by both figures and scales with its radius. RobotSheet picks one colour set
 * through LookOf and calls DrawRobot once per table entry, so each cell's position comes from that
 * table.
 */
#include "games/throwdodge/art/dodge_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "resources/art/series_palette.h"
#include "tools/artgen/lettering.h"

namespace dodgeart {

using namespace artgen;

namespace {

const Rgb kBeak{255, 164, 48};
const Rgb kEyeDark{44, 32, 64};
const Rgb kCheek{255, 150, 170};
const Rgb kMetal{188, 198, 222};

// Four tones from snow white down, paired with the caller's outline: the robot's panel passes
// body.outline so its edge matches the body, and clouds pass their own colour.
Ramp WhiteRamp(Rgb outline) {
    return {{series::kSnowWhite, {236, 238, 248}, {206, 212, 234}, {176, 184, 220}}, outline};
}

// Dot eyes with a white highlight and pink cheeks, the series' face.
void DrawFace(Canvas& c, Vec2 centre, float r, float facing, bool happy) {
    // Eye spacing and size scale with r, but the eye radius never drops below 1.5: the robot face
    // (r = 30) gets 3.9, while the thrower (r = 10) computes 1.3 and is raised to 1.5.
    const float ex = r * 0.42f, er = std::max(1.5f, r * 0.13f);
    // look shifts the eyes fully, the cheeks by 0.6 and the beak by 1.3 toward facing; at r = 30
    // the eyes move 4.8 pixels.
    const float look = facing * r * 0.16f;
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 e{centre.x + side * ex + look, centre.y - r * 0.1f};
        if (happy) {
            // Happy eyes are a closed, upturned chevron stroke instead of dots.
            const float s = er * 1.3f, w = std::max(0.9f, r * 0.06f);
            Fill(c, Stroke({{e.x - s, e.y + s * 0.35f}, {e.x, e.y - s * 0.55f}, {e.x + s, e.y + s * 0.35f}}, w),
                 kEyeDark);
        } else {
            Fill(c, Ellipse(e, er, er * 1.3f), kEyeDark);
            // The highlight sits up and left of each pupil; its 0.7 floor keeps it visible at
            // small sizes.
            Fill(c, Circle({e.x - er * 0.35f, e.y - er * 0.5f}, std::max(0.7f, er * 0.42f)), series::kSnowWhite);
        }
        Fill(c, Ellipse({centre.x + side * r * 0.7f + look * 0.6f, centre.y + r * 0.26f}, r * 0.15f, r * 0.09f),
             kCheek);
    }
    // The beak points a little toward the way the figure faces.
    const float by = centre.y + r * 0.2f, bx = centre.x + look * 1.3f;
    const Shape beak = Polygon({{bx - r * 0.19f, by - r * 0.07f},
                                {bx + r * 0.19f, by - r * 0.07f},
                                {bx + facing * r * 0.08f, by + r * 0.18f}});
    // Offset grows the triangle a little so its sharp corners read rounded; the 0.5 floor keeps
    // that on small faces.
    Draw(c, Offset(beak, std::max(0.5f, r * 0.03f)), {MakeRamp(kBeak), Shading::Flat, 0, 1});
}

}  // namespace

RobotLook LookOf(int look) {
    static const RobotLook looks[6] = {
        {series::kSkyBlue, kMetal, series::kSunYellow},
        {series::kPink, {236, 196, 214}, series::kSkyBlue},
        {series::kSunYellow, {232, 214, 160}, series::kPink},
        {series::kGrassGreen, {196, 226, 176}, series::kSunYellow},
        {{168, 132, 236}, {214, 200, 240}, series::kGrassGreen},
        {{255, 146, 64}, {240, 206, 170}, series::kSkyBlue},
    };
    // Out-of-range looks clamp to the nearest end: -3 gives look 0 and 9 gives look 5.
    return looks[std::clamp(look, 0, 5)];
}

void DrawRobot(Canvas& out, int left, int top, RobotPose pose, int facing, const RobotLook& look) {
    // Drawing in absolute coordinates on a target-sized canvas lets the final copy rotate freely;
    // only opaque scratch pixels reach out.
    Canvas c(out.Width(), out.Height());
    // Any negative facing counts as left; zero or positive as right.
    const float f = facing < 0 ? -1.0f : 1.0f;
    // cx is the middle of the 166-wide cell and floor sits 2.5 pixels above its bottom; floor is
    // also the lean pivot.
    const float cx = left + 82.5f, floor = top + 192.5f;
    const Ramp body = MakeRamp(look.body);
    const Ramp trim = MakeRamp(look.trim);
    const Ramp boot = MakeRamp(Mix(look.trim, {90, 96, 130}, 0.45f));
    const Ramp lamp = MakeRamp(look.lamp);
    const Ramp white = WhiteRamp(body.outline);

    // Walking swings the legs like scissors through a stride s from -1 to
    // 1 (0 is the passing step, highest in its bob), and leans the robot
    // into the way it walks.
    float stride = 0;
    bool walking = true;
    switch (pose) {
    case RobotPose::StepNear: stride = 0.5f; break;
    case RobotPose::StepFar: stride = 1; break;
    case RobotPose::StepNearB: stride = -0.5f; break;
    case RobotPose::StepFarB: stride = -1; break;
    case RobotPose::Pass: break;
    // Stand, Cheer and CheerB are not walking: no bob, lean or leg swing. Pass walks with stride
    // 0.
    default: walking = false; break;
    }
    // bob = 4|s| - 2: the passing step lifts the body 2 pixels, half strides give 0 and full
    // strides drop it 2.
    const float bob = walking ? 4 * std::abs(stride) - 2 : 0;
    const float lean = walking ? 5 * f : 0;
    const float by = top + bob;  // body reference, moves with the bob

    // Legs and boots: the back leg first, so the front one overlaps it.
    struct Foot {
        float dx, lift;
        bool back;
    };
    // For s = 1 and f = 1, footA sits at +10 and footB at -10, and footA is the front foot because
    // s·f > 0.
    Foot footA{-16 + 26 * stride * f, 0, stride * f < 0}, footB{16 - 26 * stride * f, 0, stride * f > 0};
    // The foot swinging back rises a little off the floor.
    if (std::abs(stride) > 0.1f && std::abs(stride) < 0.9f) (stride > 0 ? footB : footA).lift = 7;
    // Non-walking poses drop the stride result and plant both feet 18 out, neither marked back.
    if (!walking) footA = {-18, 0, false}, footB = {18, 0, false};
    const Foot* order[2] = {&footA, &footB};
    // A is drawn first unless B is the back foot, so the back leg always lies under the front one.
    if (footA.back == false && footB.back) std::swap(order[0], order[1]);
    for (const Foot* foot : order) {
        // Each leg keeps its own hip whatever its foot's offset, so crossed feet give crossed
        // legs.
        const float hipX = cx + (foot == &footA ? -16.0f : 16.0f);
        const float ax = cx + foot->dx, ay = floor - 14 - foot->lift;
        const Ramp& b = foot->back && walking ? trim : boot;
        Draw(c, Capsule({hipX, by + 160}, {ax, ay}, 7), {trim, Shading::Pillow, 3, 2});
        const Shape bootShape = Union(Ellipse({ax + f * 5, floor - 9 - foot->lift}, 20, 10),
                                      RoundedRect(ax - 13, floor - 20 - foot->lift, ax + 13, floor - 8 - foot->lift, 6));
        // A walking back boot gets a ramp made from a blend of trim and boot tones, setting it
        // apart from the front boot.
        Draw(c, bootShape, {foot->back && walking ? MakeRamp(Mix(b.tones[1], boot.tones[2], 0.6f)) : boot, Shading::Pillow, 4, 2});
    }

    // Arms: shoulder to a round mitten; walking swings them against the legs.
    Vec2 handL{cx - 52, by + 152}, handR{cx + 52, by + 152};
    if (walking) {
        // Hands swing against the legs: with s·f = 1 the left hand goes to cx - 66 at by + 150,
        // and the right to cx + 66, raised 8 to by + 142.
        handL = {cx - 50 - 16 * stride * f, by + 150 - 8 * std::max(0.0f, -stride * f)};
        handR = {cx + 50 + 16 * stride * f, by + 150 - 8 * std::max(0.0f, stride * f)};
    }
    switch (pose) {
    case RobotPose::Cheer: handL = {cx - 60, by + 88}; handR = {cx + 60, by + 88}; break;
    case RobotPose::CheerB:
        // CheerB raises the hand on the facing side to about by + 86 and holds the other out at by
        // + 122.
        handL = f > 0 ? Vec2{cx - 66, by + 122} : Vec2{cx - 58, by + 86};
        handR = f > 0 ? Vec2{cx + 58, by + 86} : Vec2{cx + 66, by + 122};
        break;
    default: break;
    }
    const Vec2 shoulderL{cx - 38, by + 124}, shoulderR{cx + 38, by + 124};
    // Capsule first, mitten over it; hanging arms are drawn before the trunk, raised ones after
    // the collar.
    auto arm = [&](Vec2 shoulder, Vec2 hand) {
        Draw(c, Capsule(shoulder, hand, 7), {trim, Shading::Pillow, 3, 2});
        Draw(c, Circle(hand, 12), {body, Shading::Pillow, 5, 2});
    };

    // Arms behind the body when they hang, in front when raised.
    const bool raised = pose == RobotPose::Cheer || pose == RobotPose::CheerB;
    if (!raised) {
        arm(shoulderL, handL);
        arm(shoulderR, handR);
    }
    // Body: a rounded barrel with a chest panel and its lamp.
    const Shape trunk = RoundedRect(cx - 42, by + 106, cx + 42, by + 168, 20);
    Draw(c, trunk, {body, Shading::Pillow, 9, 2});
    // Panel, lamp and buttons shift 4 pixels toward the facing side.
    const Shape panel = RoundedRect(cx - 25 + 4 * f, by + 118, cx + 25 + 4 * f, by + 156, 10);
    Draw(c, panel, {white, Shading::Pillow, 4, 2});
    Draw(c, Circle({cx - 8 + 4 * f, by + 136}, 8), {lamp, Shading::Pillow, 4, 1.5f});
    Fill(c, Circle({cx - 10.5f + 4 * f, by + 133}, 2.4f), series::kSnowWhite);
    for (int i = 0; i < 2; ++i)
        Draw(c, RoundedRect(cx + 6 + 4 * f, by + 126 + i * 12, cx + 17 + 4 * f, by + 132 + i * 12, 3),
             {MakeRamp(i ? series::kPink : series::kGrassGreen), Shading::Flat, 0, 1});
    // A collar joins head and body.
    Draw(c, RoundedRect(cx - 22, by + 98, cx + 22, by + 112, 6), {trim, Shading::Pillow, 3, 2});
    if (raised) {
        arm(shoulderL, handL);
        arm(shoulderR, handR);
    }

    // Antenna, ear bolts, head, face.
    const Vec2 headC{cx, by + 60};
    const float r = 44;
    // The antenna tip trails by 5 while walking and leans 6 forward when still; its lamp ball uses
    // the same tip.
    const float tip = walking ? -5 * f : 6 * f;  // the antenna trails as it walks
    Draw(c, Capsule({cx + 2 * f, by + 20}, {cx + tip, by + 9}, 3), {trim, Shading::Flat, 0, 2});
    Draw(c, Circle({cx + tip, by + 9}, 7), {lamp, Shading::Pillow, 3, 2});
    for (float side : {-1.0f, 1.0f}) {
        // The ear bolt on the facing side is narrower, half-width 9 against 11.
        const float size = side == f ? 9 : 11;
        Draw(c, RoundedRect(headC.x + side * (r - 4) - size, headC.y - 12, headC.x + side * (r - 4) + size,
                            headC.y + 14, 6),
             {trim, Shading::Pillow, 4, 2});
    }
    const Shape head = Circle(headC, r);
    Draw(c, head, {body, Shading::Pillow, 14, 2});
    // A seam across the crown, and the pale face patch turned with the look.
    Fill(c, Intersect(Offset(head, -1), Subtract(Ellipse({cx, headC.y - 6}, r + 6, 30), Ellipse({cx, headC.y - 6}, r + 6, 26))),
         body.tones[2]);
    Fill(c, Intersect(Offset(head, -1), Subtract(Ellipse({cx, headC.y - 6}, r + 6, 25), Ellipse({cx, headC.y - 6}, r + 6, 23))),
         body.tones[0]);
    // The face patch sits 10 toward the facing side; DrawFace is happy in exactly the raised
    // poses.
    const Vec2 faceC{cx + f * 10, headC.y + 10};
    Draw(c, Ellipse(faceC, 32, 25), {white, Shading::Pillow, 5, 0});
    DrawFace(c, faceC, 30, f, pose == RobotPose::Cheer || pose == RobotPose::CheerB);
    // Highlight on the upper left of the head.
    Fill(c, Ellipse({cx - 22, headC.y - 24}, 6, 8), Mix(body.tones[0], series::kSnowWhite, 0.6f));

    // Copy into the cell, turned by the lean about the feet.
    const float a = -lean * 3.14159265f / 180, ca = std::cos(a), sa = std::sin(a);
    for (int y = std::max(top, 0); y < std::min(top + kRobotCellH - 1, out.Height()); ++y)
        for (int x = std::max(left, 0); x < std::min(left + kRobotCellW - 1, out.Width()); ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - floor;
            // floor rather than int truncation, so small negative coordinates become -1 and fail
            // Inside instead of landing on pixel 0.
            const int sx = int(std::floor(cx + dx * ca - dy * sa)), sy = int(std::floor(floor + dx * sa + dy * ca));
            if (c.Inside(sx, sy) && c.At(sx, sy).opaque) out.Set(x, y, c.At(sx, sy).colour);
        }
}

Canvas RobotSheet(int look) {
    Canvas c(kRobotSheetW, kRobotSheetH);
    const RobotLook colours = LookOf(look);
    struct CellPose {
        int col, row;
        RobotPose pose;
        int facing;
    };
    // The cells the walk cycles, the standing places and the poses use.
    const CellPose cells[] = {
        {2, 0, RobotPose::Pass, -1},     {0, 1, RobotPose::StepNear, -1}, {1, 1, RobotPose::StepFar, -1},
        {1, 0, RobotPose::StepNearB, -1}, {0, 0, RobotPose::StepFarB, -1}, {1, 2, RobotPose::Stand, -1},
        {2, 1, RobotPose::Cheer, -1},     {0, 2, RobotPose::CheerB, -1},   {1, 3, RobotPose::Pass, 1},
        {2, 3, RobotPose::StepNear, 1},   {0, 4, RobotPose::StepFar, 1},   {0, 3, RobotPose::StepNearB, 1},
        {2, 2, RobotPose::StepFarB, 1},   {0, 5, RobotPose::Stand, 1},     {1, 4, RobotPose::Cheer, 1},
        {2, 4, RobotPose::CheerB, 1},
    };
    // Positions come from this table: the 16 entries fill rows 0 to 4 and column 0 of row 5,
    // leaving row 5's other two cells untouched. Each call allocates its own sheet-sized scratch
    // canvas.
    for (const CellPose& cell : cells)
        DrawRobot(c, cell.col * kRobotCellW, cell.row * kRobotCellH, cell.pose, cell.facing, colours);
    return c;
}

void DrawThrower(Canvas& out, int left, int top, int frame, int facing) {
    Canvas c(out.Width(), out.Height());
    const float f = facing < 0 ? -1.0f : 1.0f;
    const float cx = left + 23, floor = top + 71;
    const Ramp body = MakeRamp({232, 98, 74});
    const Ramp feet = MakeRamp(kBeak);
    const Ramp white = WhiteRamp(body.outline);
    const Ramp cap = MakeRamp({74, 86, 150});
    // Only walk frame 1 lifts the body one pixel; feet and hands alternate between frames 0 and 1.
    const float bob = frame == 1 ? -1.0f : 0.0f;

    // Feet: one ahead of the other while walking.
    float footA = -6, footB = 6, liftA = 0, liftB = 0;
    // Frames 2 and 3 keep the default ±6 feet flat.
    if (frame == 0) { footA = -8 * f; footB = 5 * f; liftB = 2; }
    if (frame == 1) { footA = -4 * f; footB = 8 * f; liftA = 2; }
    Draw(c, Ellipse({cx + footA, floor - 3 - liftA}, 6, 3.2f), {feet, Shading::Pillow, 1.5f, 1});
    Draw(c, Ellipse({cx + footB, floor - 3 - liftB}, 6, 3.2f), {feet, Shading::Pillow, 1.5f, 1});

    const Vec2 bodyC{cx, floor - 15 + bob};
    const Vec2 headC{cx + f * 1, floor - 38 + bob};
    // Arms: swinging while walking, up over the head as it lets go.
    Vec2 handA{cx - 13, bodyC.y + 2}, handB{cx + 13, bodyC.y + 2};
    if (frame == 0) { handA = {cx - 12 - 2 * f, bodyC.y + 3}; handB = {cx + 12 - 2 * f, bodyC.y - 1}; }
    if (frame == 1) { handA = {cx - 12 + 2 * f, bodyC.y - 1}; handB = {cx + 12 + 2 * f, bodyC.y + 3}; }
    if (frame == 2) { handA = {cx - 9 + 9 * f, bodyC.y - 8}; handB = {cx + 9 + 9 * f, bodyC.y - 8}; }
    if (frame == 3) { handA = {cx - 17 + 2 * f, headC.y - 13}; handB = {cx + 17 + 2 * f, headC.y - 13}; }
    for (Vec2 h : {handA, handB}) {
        // The shoulder follows the hand's side of cx: in frame 2 with f = 1 both hands (cx and cx
        // + 18) use the right shoulder.
        const Vec2 shoulder{h.x < cx ? cx - 8 : cx + 8, bodyC.y - 6};
        Draw(c, Union(Capsule(shoulder, h, 3), Circle(h, 3.6f)), {body, Shading::Pillow, 1.5f, 1});
    }
    Draw(c, Ellipse(bodyC, 12, 12), {body, Shading::Pillow, 4, 1});
    Draw(c, Ellipse({bodyC.x + f * 2, bodyC.y + 1}, 7.5f, 8), {white, Shading::Flat, 0, 0});
    Draw(c, Circle(headC, 14), {body, Shading::Pillow, 5, 1});
    Draw(c, Ellipse({headC.x + f * 3, headC.y + 3}, 10, 8), {white, Shading::Pillow, 2, 0});
    DrawFace(c, {headC.x + f * 3, headC.y + 3}, 10, f, false);
    // A cap with its peak to the front.
    const Shape crown = Intersect(Circle({headC.x, headC.y + 1}, 15), RoundedRect(headC.x - 20, headC.y - 20, headC.x + 20, headC.y - 6, 0));
    Draw(c, crown, {cap, Shading::Pillow, 3, 1});
    Draw(c, Ellipse({headC.x + f * 11, headC.y - 6}, 8, 2.5f), {cap, Shading::Flat, 0, 1});
    Fill(c, Circle({headC.x - f * 2, headC.y - 12}, 2.2f), series::kSunYellow);

    // c has out's size, so any in-bounds x, y is valid in c; there is no lean, and transparent
    // pixels leave out unchanged.
    for (int y = std::max(top, 0); y < std::min(top + 72, out.Height()); ++y)
        for (int x = std::max(left, 0); x < std::min(left + 46, out.Width()); ++x)
            if (c.At(x, y).opaque) out.Set(x, y, c.At(x, y).colour);
}

Rgb SkyAt(float t) {
    static const Rgb kBands[] = {
        {222, 242, 252}, {200, 232, 250}, {178, 220, 248}, {156, 208, 246}, {134, 196, 242},
        {114, 184, 240}, {96, 172, 236},  {80, 158, 232},  {66, 144, 226},  {54, 128, 218},
    };
    constexpr int n = sizeof kBands / sizeof kBands[0];
    // t = 0.35 gives band 3; t = 1 would give 10 and clamps to band 9; negative t gives band 0.
    return kBands[std::clamp(static_cast<int>(t * n), 0, n - 1)];
}

void FillSky(Canvas& c, int top, int bottom, float tTop, float tBottom) {
    for (int y = top; y < bottom; ++y) {
        // t is sampled at each row's centre; an empty range (bottom ≤ top) runs no rows, so the
        // division by zero never happens.
        const float t = tTop + (tBottom - tTop) * (y + 0.5f - top) / float(bottom - top);
        const Rgb colour = SkyAt(t);
        for (int x = 0; x < c.Width(); ++x) c.Set(x, y, colour);
    }
}

void DrawCloud(Canvas& c, Vec2 at, float s) {
    const Ramp cloud = WhiteRamp({150, 176, 220});
    // Every offset is a multiple of s, so the whole cloud scales about at.
    const Shape puffs = Union({Circle({at.x - s * 0.9f, at.y + s * 0.15f}, s * 0.55f), Circle({at.x, at.y - s * 0.2f}, s * 0.8f),
                               Circle({at.x + s * 0.95f, at.y + s * 0.1f}, s * 0.6f),
                               RoundedRect(at.x - s * 1.4f, at.y, at.x + s * 1.5f, at.y + s * 0.7f, s * 0.35f)});
    Draw(c, puffs, {cloud, Shading::Pillow, s * 0.3f, 1.5f});
}

void MirrorCell(Canvas& c, int fromLeft, int fromTop, int toLeft, int toTop, int width, int height) {
    // Source column x lands at width - 1 - x: for width 46, column 0 goes to 45.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Off-canvas source pixels leave the target alone, while transparent ones clear it.
            // Reading and writing happen in one pass on one canvas, so the regions must not
            // overlap.
            if (!c.Inside(fromLeft + x, fromTop + y)) continue;
            const Pixel p = c.At(fromLeft + x, fromTop + y);
            if (p.opaque)
                c.Set(toLeft + width - 1 - x, toTop + y, p.colour);
            else
                c.Clear(toLeft + width - 1 - x, toTop + y);
        }
}

float LetteringWidth(const char* text, float height, float weight) {
    // The third style value is a tenth of the height; pass DrawLettering the same weight so the
    // measured width matches what it draws.
    return TextWidth(text, {height, weight, height / 10});
}

}  // namespace dodgeart
