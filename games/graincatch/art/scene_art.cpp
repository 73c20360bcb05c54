/*
 * Paints the grain-catch scenery with artgen shapes: the three scene backgrounds and the catwalk
 * strips. A scene index from 0 to 2 picks a Look from a static table. Each Look gives the banded
 * sky and ground colours and the steel, rail and deck base colours, and both public functions read
 * it. DrawBackground fills the sky above row 196 and the ground below it, adds the scenery for
 * that scene, and draws the two towers last. DrawCatwalk paints one 400 by 60 cell in layers:
 * posts, rails, deck, plate, rivets and truss.
 */
#include "games/graincatch/art/scene_art.h"

#include <cmath>
#include <vector>

#include "games/graincatch/art/grain_art.h"
#include "resources/art/series_palette.h"
#include "tools/artgen/paint.h"
#include "tools/artgen/shape.h"

namespace grainart {

using namespace artgen;

namespace {

constexpr float kPi = 3.14159265f;
// This is the row where the sky bands stop and the ground bands start, and scenery is placed
// relative to it; the sea glints, for example, land on rows 200 to 225.
constexpr int kHorizon = 196;

// Where the scaffold towers stand; the catwalks hang between them.
constexpr float kTowers[2] = {14, 386};

// These are the colours of one scene. The sky and ground lists go to FillRowsBanded, while steel,
// rail and deck are single base colours that MakeRamp turns into ramps.
struct Look {
    std::vector<Rgb> sky;      // top to horizon
    std::vector<Rgb> ground;   // horizon to bottom
    Rgb steel, rail, deck;
};

// The scene must be 0, 1 or 2, the three entries of the table, because the index goes straight
// into the array.
const Look& LookOf(int scene) {
    static const Look looks[3] = {
        {{{70, 150, 232}, {86, 164, 238}, {104, 178, 242}, {124, 192, 246}, {146, 206, 248}, {170, 220, 250},
          {194, 232, 252}},
         {{60, 146, 218}, {82, 166, 228}, {106, 184, 236}, {242, 218, 158}, {236, 204, 138}, {228, 190, 120}},
         {212, 222, 240}, series::kPink, {120, 170, 222}},
        {{{92, 64, 148}, {140, 78, 156}, {192, 96, 150}, {232, 124, 128}, {248, 156, 104}, {252, 188, 96},
          {254, 216, 120}},
         {{232, 150, 84}, {220, 130, 72}, {206, 112, 64}, {190, 96, 58}, {172, 82, 54}, {152, 70, 52}},
         {170, 116, 80}, {250, 196, 84}, {204, 140, 90}},
        {{{14, 20, 56}, {18, 28, 72}, {24, 38, 90}, {30, 50, 108}, {38, 64, 126}, {48, 80, 142}, {60, 96, 156}},
         {{70, 82, 140}, {62, 72, 128}, {54, 62, 116}, {46, 54, 104}, {40, 46, 92}, {34, 40, 80}},
         {100, 112, 150}, {255, 214, 96}, {80, 96, 140}},
    };
    return looks[scene];
}

// Builds a cloud of width w centred at (x, y): a flat w/2 by w/5 ellipse with a smaller puff
// raised on the left (radius 0.2w) and a larger one on the right (0.24w). For w 64 that gives a 32
// by 12.8 ellipse and puffs of radius 12.8 and 15.36.
Shape Cloud(float x, float y, float w) {
    return Union({Ellipse({x, y}, w * 0.5f, w * 0.2f), Circle({x - w * 0.18f, y - w * 0.12f}, w * 0.2f),
                  Circle({x + w * 0.12f, y - w * 0.16f}, w * 0.24f)});
}

// Each tower is a 14-pixel column from row -4 to 304, so it runs past both the top and bottom
// edges, with banded shading across its width. Rungs from row 8 to 296 give 13 per tower.
void DrawTowers(Canvas& c, const Look& look) {
    const Ramp steel = MakeRamp(look.steel);
    for (float x : kTowers) {
        Draw(c, RoundedRect(x - 7, -4, x + 7, 304, 2), {steel, Shading::Banded, 0, 2, {x - 7, 0}, {x + 7, 0}});
        // Cross braces in the tower, light rungs every 24 pixels.
        for (int y = 8; y < 300; y += 24) Fill(c, RoundedRect(x - 5, y, x + 5, y + 3, 1), steel.tones[0]);
    }
}

}  // namespace

// The daySun flag is only read in scene 0. Every shape is drawn over the banded fill, so the order
// of the calls below sets what covers what.
void DrawBackground(Canvas& c, int scene, bool daySun) {
    const Look& look = LookOf(scene);
    FillRowsBanded(c, 0, kHorizon, look.sky);
    FillRowsBanded(c, kHorizon, 300, look.ground);
    const Rgb white = series::kSnowWhite;
    if (scene == 0) {
        // The sun, clouds, and the sea's glints; a sandy beach in front.
        if (daySun) Draw(c, Circle({186, 48}, 20), {MakeRamp(series::kSunYellow), Shading::Pillow, 6, 0});
        for (Vec2 p : {Vec2{70, 56}, Vec2{262, 64}, Vec2{290, 120}, Vec2{120, 160}}) {
            const Ramp cloud{{white, {236, 244, 252}, {210, 226, 246}, {190, 210, 240}}, {150, 180, 226}};
            Draw(c, Cloud(p.x, p.y, 64), {cloud, Shading::Pillow, 5, 0});
        }
        for (int i = 0; i < 14; ++i) {
            // The x value spreads over 10 to 389 and y over rows 200 to 225. For example, i 1
            // gives x 107 and y 213.
            const float x = float((i * 97) % 380 + 10), y = float(kHorizon + 4 + (i * 13) % 26);
            Fill(c, Capsule({x, y}, {x + 10, y}, 0.8f), {200, 232, 250});
        }
        // Draws a 3-row white line on rows 229 to 232 across the full width.
        Fill(c, RoundedRect(0, kHorizon + 33, 400, kHorizon + 36, 0), white);
        // An island with a palm far out.
        const Ramp isle = MakeRamp({120, 190, 110});
        // The ellipse is centred on row 198 and clipped to rows above 197, so only a low cap shows
        // just over the horizon.
        Draw(c, Intersect(Ellipse({318, kHorizon + 2.0f}, 34, 9), RoundedRect(0, 0, 400, kHorizon + 1.0f, 0)),
             {isle, Shading::Flat, 0, 1});
        Draw(c, Stroke({{322, kHorizon - 6.0f}, {325, kHorizon - 16.0f}, {330, kHorizon - 24.0f}}, 1.6f),
             {MakeRamp({150, 110, 70}), Shading::Flat, 0, 1});
        // Angles are in degrees and converted to radians. Negative angles point upward because y
        // grows downward. For -150 the middle point lands at about (323.9, 167.5).
        for (float a : {-150.0f, -110.0f, -60.0f, -20.0f}) {
            const float rad = a * kPi / 180;
            Draw(c, Stroke({{330, kHorizon - 24.0f},
                            {330 + 7 * std::cos(rad), kHorizon - 24.0f + 5 * std::sin(rad) - 2},
                            {330 + 12 * std::cos(rad), kHorizon - 24.0f + 7 * std::sin(rad) + 3}},
                           1.6f),
                 {isle, Shading::Flat, 0, 1});
        }
        // A sail far out at sea.
        Draw(c, Polygon({{60, kHorizon + 8.0f}, {76, kHorizon + 8.0f}, {68, kHorizon - 12.0f}}),
             {MakeRamp(white), Shading::Flat, 0, 1});
    } else if (scene == 1) {
        // The setting sun on the horizon, dunes and cacti against it.
        const Shape sun = Intersect(Circle({250, kHorizon + 4.0f}, 46), RoundedRect(0, 0, 400, kHorizon, 0));
        // The sun circle is clipped at the horizon, so only its upper half shows. The four colour
        // bands run from row 146 down to row 196.
        FillBands(c, sun, {0, kHorizon - 50.0f}, {0, float(kHorizon)},
                  {{255, 252, 228}, {255, 244, 196}, {255, 234, 160}, {255, 222, 130}});
        const Ramp dune = MakeRamp({214, 120, 72});
        Draw(c, Union(Ellipse({80, kHorizon + 14.0f}, 140, 30), Ellipse({340, kHorizon + 20.0f}, 120, 34)),
             {dune, Shading::Pillow, 8, 1});
        // Pyramids far off in the haze.
        const Ramp stone = MakeRamp({200, 120, 100});
        // Each pyramid's half-base is 1.3 times its height p.y. For (150, 34) the base spans x
        // 105.8 to 194.2 and the apex sits on row 162.
        for (Vec2 p : {Vec2{150, 34}, Vec2{186, 22}})
            Draw(c, Polygon({{p.x - p.y * 1.3f, float(kHorizon)}, {p.x + p.y * 1.3f, float(kHorizon)},
                             {p.x, kHorizon - p.y}}),
                 {stone, Shading::Banded, 0, 1, {p.x - 20, 0}, {p.x + 20, 0}});
        const Ramp cactus = MakeRamp({70, 120, 70});
        for (float x : {48.0f, 352.0f}) {
            // A trunk from row 166 to 206, plus two arms, each made of an upright capsule joined
            // to the trunk by a horizontal one.
            const Shape cac = Union({Capsule({x, kHorizon - 30.0f}, {x, kHorizon + 10.0f}, 5),
                                     Capsule({x - 11, kHorizon - 18.0f}, {x - 11, kHorizon - 8.0f}, 3.5f),
                                     Capsule({x - 11, kHorizon - 6.0f}, {x, kHorizon - 6.0f}, 3.5f),
                                     Capsule({x + 10, kHorizon - 24.0f}, {x + 10, kHorizon - 12.0f}, 3.5f),
                                     Capsule({x + 10, kHorizon - 10.0f}, {x, kHorizon - 10.0f}, 3.5f)});
            Draw(c, cac, {cactus, Shading::Pillow, 2.5f, 1.5f});
        }
        for (Vec2 p : {Vec2{90, 50}, Vec2{300, 80}}) {
            const Ramp cloud{{{255, 210, 190}, {246, 170, 170}, {220, 130, 150}, {190, 104, 140}}, {150, 80, 130}};
            Draw(c, Cloud(p.x, p.y, 80), {cloud, Shading::Pillow, 5, 0});
        }
    } else {
        // Stars, the moon, and dunes under it.
        for (int i = 0; i < 40; ++i) {
            // The x value falls in 2 to 397 and y in 4 to 183; i 0 gives (39, 15). Every fifth
            // index, 8 of the 40, becomes a larger star; the rest are small dots.
            const float x = float((i * 151 + 37) % 396 + 2), y = float((i * 89 + 11) % 180 + 4);
            const float s = i % 5 == 0 ? 3.0f : 1.2f;
            if (i % 5 == 0)
                Fill(c, Star({x, y}, s * 1.4f, s * 0.5f), {255, 246, 200});
            else
                Fill(c, Circle({x, y}, s * 0.8f), {220, 226, 255});
        }
        // A shooting star.
        Fill(c, Capsule({250, 100}, {292, 82}, 0.9f), {150, 170, 230});
        // This thicker, brighter segment covers the last stretch of the trail, ending at the star
        // head.
        Fill(c, Capsule({270, 91.5f}, {292, 82}, 1.3f), {220, 226, 255});
        Fill(c, Star({293, 81.5f}, 4, 1.6f), {255, 246, 200});
        // The crescent is the circle minus a second circle shifted up and right.
        const Shape moon = Subtract(Circle({80, 60}, 24), Circle({92, 52}, 20));
        Draw(c, moon, {MakeRamp({255, 236, 150}), Shading::Pillow, 5, 0});
        const Ramp dune = MakeRamp({86, 96, 156});
        Draw(c, Union(Ellipse({120, kHorizon + 16.0f}, 160, 30), Ellipse({360, kHorizon + 12.0f}, 110, 26)),
             {dune, Shading::Pillow, 8, 1});
    }
    // The towers are drawn after the scenery, so they stand in front of the dunes, island and
    // clouds.
    DrawTowers(c, look);
}

// All positions are offsets from top, and everything is drawn inside the cell that InCell sets up
// at that row.
void DrawCatwalk(Canvas& c, int top, int scene, bool upper) {
    const Look& look = LookOf(scene);
    const Ramp steel = MakeRamp(look.steel);
    const Ramp rail = MakeRamp(look.rail);
    const Ramp deck = MakeRamp(look.deck);
    const float t = float(top);
    InCell(c, 0, top, 400, 60, [&](Canvas& s) {
        const float floorY = t + (upper ? 47.0f : 37.0f);
        // Railing: posts and two rails; in front of the dropper, behind the player.
        const float railTop = upper ? t + 22 : t + 8;
        // Places eight posts, at x 25, 75, …, 375.
        for (float x = 25; x < 400; x += 50)
            Draw(s, RoundedRect(x - 2, railTop, x + 2, floorY, 1), {steel, Shading::Flat, 0, 1});
        Draw(s, Capsule({-4, railTop}, {404, railTop}, 2.5f), {rail, Shading::Pillow, 1.5f, 1});
        Draw(s, Capsule({-4, (railTop + floorY) / 2}, {404, (railTop + floorY) / 2}, 1.5f),
             {rail, Shading::Flat, 0, 1});
        // The deck: a lit top surface, then its front plate with rivets.
        if (!upper) Draw(s, RoundedRect(-4, floorY - 7, 404, floorY + 1, 0), {deck, Shading::Banded, 0, 1,
                                                                              {0, floorY - 7}, {0, floorY + 1}});
        // The upper deck is thinner: it has only 13 rows below its top.
        const float plate = upper ? 5.0f : 9.0f;
        // The front plate's height is 5 rows on the upper strip and 9 on the lower one. It is
        // banded from its top row to its bottom row.
        Draw(s, RoundedRect(-4, floorY, 404, floorY + plate, 1), {steel, Shading::Banded, 0, 1.5f,
                                                                 {0, floorY}, {0, floorY + plate}});
        // Places twenty rivets, at x 10 to 390, centred vertically on the plate.
        for (float x = 10; x < 400; x += 20) Fill(s, Circle({x, floorY + plate / 2}, 1.0f), steel.tones[3]);
        // A truss under the deck.
        const float trussTop = floorY + plate, trussBottom = std::min(t + 59, floorY + 21);
        Draw(s, Capsule({-4, trussBottom - 1.5f}, {404, trussBottom - 1.5f}, 1.5f), {steel, Shading::Flat, 0, 1});
        const float bay = upper ? 12.0f : 20.0f;
        // Each bay is a V of two diagonals meeting at the middle of the bottom chord. Bays of 12
        // give 34 Vs on the upper strip; bays of 20 give 20 Vs on the lower one.
        for (float x = 0; x < 400; x += bay) {
            Draw(s, Capsule({x, trussTop}, {x + bay / 2, trussBottom - 1.5f}, 1.0f), {steel, Shading::Flat, 0, 1});
            Draw(s, Capsule({x + bay, trussTop}, {x + bay / 2, trussBottom - 1.5f}, 1.0f), {steel, Shading::Flat, 0, 1});
        }
        // Only the night scene gets lamps, at x 50, 150, 250 and 350, just above the top rail.
        if (scene == 2) {
            // Little lamps along the night railing.
            for (float x = 50; x < 400; x += 100)
                Draw(s, Circle({x, railTop - 3}, 2.5f), {MakeRamp({255, 230, 120}), Shading::Pillow, 1, 1});
        }
    });
}

}  // namespace grainart
