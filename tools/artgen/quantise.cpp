/*
 * Reduces a canvas to an indexed image with slot 0 reserved for transparency. Quantise counts each
 * opaque colour in an ordered histogram; up to 255 distinct colours are kept exactly, in key
 * order, and more are reduced by MedianCut to at most 255 averaged colours. Pixels then get their
 * exact colour's index or, failing that, the Nearest entry's, with results cached so each colour
 * is searched once.
 */
#include "tools/artgen/quantise.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace artgen {
namespace {

constexpr int kMaxColours = 255;
// Shown by editors for the transparent entry; the runtime never draws it.
constexpr Rgb kTransparentColour{255, 0, 255};

// Packs red, green and blue into one 24-bit number; ordering by it sorts by red, then green, then
// blue.
uint32_t Key(Rgb c) { return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b; }

struct Entry {
    Rgb colour;
    uint32_t count;
};

int Channel(Rgb c, int k) { return k == 0 ? c.r : k == 1 ? c.g : c.b; }

// Median cut over the colour histogram; boxes are split by their widest
// channel at the pixel-weighted median, ties broken by position.
std::vector<Rgb> MedianCut(std::vector<Entry> entries) {
    struct Range {
        size_t begin, end;
    };
    // Each box is a range of entries; splitting a box only reorders entries inside its range, so
    // the ranges never overlap.
    std::vector<Range> boxes{{0, entries.size()}};
    auto spread = [&entries](const Range& r, int* channel) {
        // Starting below any possible spread makes the first channel win; ties keep the earlier
        // channel, red before green before blue.
        int best = -1;
        for (int k = 0; k < 3; ++k) {
            int lo = 255, hi = 0;
            for (size_t i = r.begin; i < r.end; ++i) {
                lo = std::min(lo, Channel(entries[i].colour, k));
                hi = std::max(hi, Channel(entries[i].colour, k));
            }
            if (hi - lo > best) {
                best = hi - lo;
                *channel = k;
            }
        }
        return best;
    };
    while (static_cast<int>(boxes.size()) < kMaxColours) {
        size_t pick = boxes.size();
        // pick starting past the end means no box found; pickSpread starting at 0 means a box with
        // no spread in any channel is never split.
        int pickSpread = 0, pickChannel = 0;
        for (size_t b = 0; b < boxes.size(); ++b) {
            if (boxes[b].end - boxes[b].begin < 2) continue;
            int channel = 0;
            const int s = spread(boxes[b], &channel);
            // Strict comparison: among equally spread boxes, the first one wins.
            if (s > pickSpread) {
                pick = b;
                pickSpread = s;
                pickChannel = channel;
            }
        }
        // Stops early when no box can be split, so fewer than 255 colours can come out.
        if (pick == boxes.size()) break;
        Range r = boxes[pick];
        // Ordering by the channel and then by key makes the split independent of the entries'
        // earlier order.
        std::sort(entries.begin() + r.begin, entries.begin() + r.end,
                  [pickChannel](const Entry& a, const Entry& b) {
                      return std::make_tuple(Channel(a.colour, pickChannel), Key(a.colour)) <
                             std::make_tuple(Channel(b.colour, pickChannel), Key(b.colour));
                  });
        uint64_t total = 0;
        for (size_t i = r.begin; i < r.end; ++i) total += entries[i].count;
        uint64_t running = 0;
        size_t split = r.begin + 1;
        // Walks the counts until at least half the pixels lie below the split; stopping at end - 1
        // leaves the upper box at least one entry, and split starts at begin + 1 for the lower.
        // Counts 5, 1, 1, 1 split after the first entry.
        for (size_t i = r.begin; i < r.end - 1; ++i) {
            running += entries[i].count;
            split = i + 1;
            if (running * 2 >= total) break;
        }
        boxes[pick] = {r.begin, split};
        boxes.push_back({split, r.end});
    }
    std::vector<Rgb> palette;
    for (const Range& r : boxes) {
        uint64_t sum[3] = {0, 0, 0}, n = 0;
        for (size_t i = r.begin; i < r.end; ++i) {
            for (int k = 0; k < 3; ++k) sum[k] += uint64_t(Channel(entries[i].colour, k)) * entries[i].count;
            n += entries[i].count;
        }
        // Pixel-weighted mean rounded to nearest; n is never zero because each box holds at least
        // one entry with a count of at least 1.
        palette.push_back({uint8_t((sum[0] + n / 2) / n), uint8_t((sum[1] + n / 2) / n),
                           uint8_t((sum[2] + n / 2) / n)});
    }
    std::sort(palette.begin(), palette.end(), [](Rgb a, Rgb b) { return Key(a) < Key(b); });
    // Sorted by key and deduplicated, since two boxes can average to the same colour.
    palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
    return palette;
}

uint8_t Nearest(const std::vector<Rgb>& palette, Rgb c) {
    int best = 0;
    int bestDistance = 1 << 30;
    for (size_t i = 0; i < palette.size(); ++i) {
        const int dr = palette[i].r - c.r, dg = palette[i].g - c.g, db = palette[i].b - c.b;
        // Squared distance weighted 3, 4, 2 for red, green and blue; the first of equally near
        // entries wins.
        const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    // Plus one because palette slot 0 is the transparent entry.
    return static_cast<uint8_t>(best + 1);
}

}  // namespace

IndexedImage Quantise(const Canvas& canvas) {
    std::map<uint32_t, Entry> histogram;  // ordered: the palette does not depend on pixel order
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            const Pixel& p = canvas.At(x, y);
            if (!p.opaque) continue;
            // New colours enter with count 0 and every visit increments, so the first sighting
            // counts once.
            auto [it, added] = histogram.try_emplace(Key(p.colour), Entry{p.colour, 0});
            ++it->second.count;
        }
    std::vector<Rgb> palette;
    // Up to 255 distinct colours fit beside the transparent slot unchanged.
    if (histogram.size() <= kMaxColours) {
        for (const auto& [key, e] : histogram) palette.push_back(e.colour);
    } else {
        std::vector<Entry> entries;
        for (const auto& [key, e] : histogram) entries.push_back(e);
        palette = MedianCut(std::move(entries));
    }

    IndexedImage out;
    out.width = canvas.Width();
    out.height = canvas.Height();
    out.palette[0] = kTransparentColour;
    // Counts palette colours only, not the transparent slot.
    out.colours = static_cast<int>(palette.size());
    std::map<uint32_t, uint8_t> lookup;
    for (size_t i = 0; i < palette.size(); ++i) {
        out.palette[i + 1] = palette[i];
        lookup[Key(palette[i])] = static_cast<uint8_t>(i + 1);
    }
    out.indices.resize(size_t(out.width) * out.height);
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            const Pixel& p = canvas.At(x, y);
            uint8_t index = 0;
            if (p.opaque) {
                auto it = lookup.find(Key(p.colour));
                index = it != lookup.end() ? it->second : Nearest(palette, p.colour);
                // Caches the nearest match so later pixels of the same colour skip the search.
                if (it == lookup.end()) lookup[Key(p.colour)] = index;
            }
            out.indices[size_t(y) * out.width + x] = index;
        }
    return out;
}

}  // namespace artgen
