/*
 * Renders text as geometry. ParsePath turns each glyph's path string into lists of centreline
 * points on a 10-unit grid, Glyphs holds the built-in table plus any glyphs added by DefineGlyph,
 * and Decode splits UTF-8 into code points. TextWidth and TextShape walk the decoded text with the
 * same advance rule, so the width reported matches the shape drawn. TextShape scales each stroke
 * by the style's unit, offsets it by the stroke radius and joins all strokes into one shape.
 */
#include "tools/artgen/lettering.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace artgen {
namespace {

constexpr float kGridHeight = 10;
// Advance, in grid units, for any character without a glyph; no stroke radius is added to it.
constexpr float kSpaceWidth = 3;

struct Glyph {
    float width = 0;
    // Each inner list is one polyline of grid points; width is the glyph's advance in grid units
    // before the stroke's own thickness.
    std::vector<std::vector<Vec2>> strokes;
};

std::vector<std::vector<Vec2>> ParsePath(std::string_view path) {
    std::vector<std::vector<Vec2>> strokes;
    // Copied into a std::string so strtof and the loop's end test see a terminating NUL.
    std::string text(path);
    const char* p = text.c_str();
    auto number = [&p]() {
        while (*p == ' ' || *p == ',') ++p;
        char* end = nullptr;
        // When no number can be read, strtof leaves end at p and returns 0, so the pointer does
        // not move and the next character is then treated as a command.
        const float v = std::strtof(p, &end);
        p = end;
        return v;
    };
    while (*p) {
        const char op = *p++;
        if (op == ' ') continue;
        if (op == 'M') {
            const float x = number(), y = number();
            // A move starts a new polyline holding just that point.
            strokes.push_back({{x, y}});
        } else if (op == 'L') {
            const float x = number(), y = number();
            // A line or arc before any move begins a stroke with no starting point.
            if (strokes.empty()) strokes.emplace_back();
            strokes.back().push_back({x, y});
        } else if (op == 'A') {
            const float cx = number(), cy = number(), rx = number(), ry = number();
            const float from = number(), to = number();
            if (strokes.empty()) strokes.emplace_back();
            // About one point every 7.5 degrees and never fewer than 4 steps: a full 360-degree
            // circle gets 48 steps, so 49 points.
            const int steps = std::max(4, static_cast<int>(std::abs(to - from) / 7.5f));
            for (int i = 0; i <= steps; ++i) {
                // Angles are in degrees; with y growing downwards, increasing angles turn
                // clockwise on screen. The first arc point is appended to the current stroke, so
                // it is joined to the previous point.
                const float a = (from + (to - from) * i / steps) * 3.14159265f / 180.0f;
                strokes.back().push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
            }
        } else {
            break;  // a malformed path ends the glyph rather than guessing
        }
    }
    return strokes;
}

std::map<char32_t, Glyph>& Glyphs() {
    // Built once on first use; the reference returned is writable so DefineGlyph can add or
    // replace entries later.
    static std::map<char32_t, Glyph> glyphs = [] {
        struct Def {
            char32_t code;
            float width;
            const char* path;
        };
        // A width of 0 leaves only the stroke thickness as the advance; a path such as M0,9.8
        // L0,9.8 is a zero-length stroke, used for a dot.
        static const Def defs[] = {
            {U'A', 6.4f, "M0,10 L3.2,0 L6.4,10 M1.3,6.4 L5.1,6.4"},
            {U'B', 6, "M0,10 L0,0 L3,0 A3,2.5,2.6,2.5,-90,90 L0,5 M3.2,5 A3.2,7.5,2.8,2.5,-90,90 L0,10"},
            {U'C', 6.2f, "A3.3,5,3.3,5,-42,-318"},
            {U'D', 6.2f, "M0,0 L0,10 L2.2,10 A2.2,5,4,5,90,-90 L0,0"},
            {U'E', 5.4f, "M5.4,0 L0,0 L0,10 L5.4,10 M0,5 L4.4,5"},
            {U'F', 5.4f, "M5.4,0 L0,0 L0,10 M0,5 L4.4,5"},
            {U'G', 6.6f, "A3.3,5,3.3,5,-42,-360 L3.6,5"},
            {U'H', 6, "M0,0 L0,10 M6,0 L6,10 M0,5 L6,5"},
            {U'I', 0, "M0,0 L0,10"},
            {U'J', 5, "M5,0 L5,7 A2.5,7,2.5,3,0,170"},
            {U'K', 6, "M0,0 L0,10 M5.6,0 L0,6.2 M1.9,4.2 L6,10"},
            {U'L', 5.2f, "M0,0 L0,10 L5.2,10"},
            {U'M', 7.4f, "M0,10 L0,0 L3.7,6.2 L7.4,0 L7.4,10"},
            {U'N', 6, "M0,10 L0,0 L6,10 L6,0"},
            {U'O', 6.8f, "A3.4,5,3.4,5,0,360"},
            {U'P', 5.8f, "M0,10 L0,0 L3,0 A3,2.8,2.8,2.8,-90,90 L0,5.6"},
            {U'Q', 6.8f, "A3.4,5,3.4,5,0,360 M4,7 L6.8,10"},
            {U'R', 6, "M0,10 L0,0 L3,0 A3,2.8,2.8,2.8,-90,90 L0,5.6 M3,5.6 L6,10"},
            {U'S', 6, "A3,2.5,2.9,2.5,-30,-270 A3,7.5,3,2.5,-90,150"},
            {U'T', 6.4f, "M0,0 L6.4,0 M3.2,0 L3.2,10"},
            {U'U', 6, "M0,0 L0,6.8 A3,6.8,3,3.2,180,0 L6,0"},
            {U'V', 6.4f, "M0,0 L3.2,10 L6.4,0"},
            {U'W', 8, "M0,0 L2,10 L4,3.2 L6,10 L8,0"},
            {U'X', 6, "M0,0 L6,10 M6,0 L0,10"},
            {U'Y', 6.4f, "M0,0 L3.2,5 L6.4,0 M3.2,5 L3.2,10"},
            {U'Z', 6, "M0,0 L6,0 L0,10 L6,10"},
            {U'0', 6, "A3,5,3,5,0,360"},
            {U'1', 6, "M1.4,1.8 L3.4,0 L3.4,10 M1.2,10 L5.6,10"},
            {U'2', 6, "A3,3,3,3,-165,25 L0,10 L6,10"},
            {U'3', 6, "A3,2.5,2.8,2.5,-160,90 A3,7.5,3,2.5,-90,160 M1.6,5 L3,5"},
            {U'4', 6, "M4.6,10 L4.6,0 L0,7 L6,7"},
            {U'5', 6, "M5.6,0 L0.6,0 L0.3,4.4 A3,6.8,3,3.2,-125,145"},
            {U'6', 6, "A3,6.8,3,3.2,0,360 M5.2,0.4 A5.2,6.8,5.2,6.4,-90,-180"},
            {U'7', 6, "M0,0 L6,0 L2.4,10"},
            {U'8', 6, "A3,2.5,2.6,2.5,0,360 M6.2,7.5 A3,7.5,3.2,2.5,0,360"},
            {U'9', 6, "A3,3.2,3,3.2,0,360 M0.8,9.6 A0.8,3.2,5.2,6.4,90,0"},
            {U'-', 4.4f, "M0,5.4 L4.4,5.4"},
            {U'!', 0, "M0,0 L0,6.2 M0,9.8 L0,9.8"},
            {U'.', 0, "M0,9.8 L0,9.8"},
            {U':', 0, "M0,3 L0,3 M0,9.6 L0,9.6"},
        };
        std::map<char32_t, Glyph> table;
        for (const Def& d : defs) table[d.code] = {d.width, ParsePath(d.path)};
        return table;
    }();
    return glyphs;
}

// Bytes that cannot start a sequence, and a lead byte whose sequence would run past the end, are
// skipped one at a time rather than failing the whole string.
std::u32string Decode(std::string_view text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Number of continuation bytes from the lead byte's high bits: 110xxxxx gives 1, 1110xxxx
        // gives 2, 11110xxx gives 3, anything else -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + extra >= text.size()) {
            ++i;
            continue;
        }
        // The lead byte keeps its low 5, 4 or 3 bits (0x3F shifted by 1, 2 or 3), then each
        // continuation byte adds six bits; e.g. C3 A9 gives 3 << 6 | 0x29 = 0xE9.
        char32_t code = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) code = (code << 6) | (text[i + k] & 0x3F);
        out.push_back(code);
        i += extra + 1;
    }
    return out;
}

// Pixel scale of the grid and stroke radius for a style.
void Metrics(const TextStyle& style, float* unit, float* radius) {
    // The strokes' outer extent is the grid height plus one stroke width.
    const float stroke = style.weight * style.height;
    *unit = (style.height - stroke) / kGridHeight;
    *radius = stroke / 2;
}

}  // namespace

void DefineGlyph(char32_t code, float width, std::string_view path) {
    Glyphs()[code] = {width, ParsePath(path)};
}

// With the default style, stroke = 0.26 × 24 = 6.24, unit = 1.776 and radius = 3.12, so "HI"
// measures (6 × 1.776 + 6.24) + 2 + (0 + 6.24) = 25.136 pixels; empty text measures 0.
float TextWidth(std::string_view text, const TextStyle& style) {
    float unit, radius;
    Metrics(style, &unit, &radius);
    float width = 0;
    bool first = true;
    for (char32_t c : Decode(text)) {
        auto it = Glyphs().find(c);
        // Spacing goes between glyphs only, never before the first or after the last.
        if (!first) width += style.spacing;
        first = false;
        // This advance rule must stay identical to TextShape's, or measured and drawn text will
        // disagree.
        width += it == Glyphs().end() ? kSpaceWidth * unit : it->second.width * unit + 2 * radius;
    }
    return width;
}

Shape TextShape(std::string_view text, Vec2 origin, const TextStyle& style) {
    float unit, radius;
    Metrics(style, &unit, &radius);
    std::vector<Shape> parts;
    float x = origin.x;
    bool first = true;
    for (char32_t c : Decode(text)) {
        if (!first) x += style.spacing;
        first = false;
        auto it = Glyphs().find(c);
        if (it == Glyphs().end()) {
            x += kSpaceWidth * unit;
            continue;
        }
        for (const std::vector<Vec2>& stroke : it->second.strokes) {
            std::vector<Vec2> points;
            // Grid points are scaled by unit and shifted by the radius, so the outer edge of a
            // stroke at grid x = 0 or y = 0 lands on the origin.
            for (Vec2 p : stroke) points.push_back({x + radius + p.x * unit, origin.y + radius + p.y * unit});
            parts.push_back(Stroke(points, radius));
        }
        // The advance adds a full stroke width so the right-hand round end fits before the next
        // glyph.
        x += it->second.width * unit + 2 * radius;
    }
    return Union(parts);
}

}  // namespace artgen
