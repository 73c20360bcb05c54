// Speed of the software surfaces at 16 and 32 bits: keyed plain blit,
// keyed stretched blit, fill and one whole frame of about 700 sprites,
// beside SDL2's software blits on the same pixels and a plain memcpy of the
// same bytes. Items are pixels written (or copied).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "platform/diagnostics.h"
#include "platform/pixel_format.h"
#include "platform/surface.h"
#include "platform/view_target.h"
#include "runtime/display.h"
#include "runtime/sprite_list.h"

#if PENMO_BENCH_SDL2
#include <SDL.h>
#endif

namespace {

constexpr int kFieldW = 400;
constexpr int kFieldH = 300;
constexpr int kSprite = 64;
constexpr int kStretchFrom = 40;
constexpr int kStretchTo = 60;
constexpr int kFrameSprites = 700;

platform::PixelFormat Format(int depth) { return *platform::PixelFormatForDepth(depth); }

// A sprite sheet with about a third of its pixels transparent (value 0).
std::unique_ptr<platform::Surface> Sheet(int depth, int w, int h) {
    // The sheet is filled through a lock, and the colour key is set only after Unlock, once every
    // pixel has been written.
    auto s = platform::Surface::Create(w, h, Format(depth));
    // A fixed seed gives the same sheet on every run and for every benchmark that builds one.
    std::mt19937 rng(7);
    platform::LockedRect lock;
    s->Lock(&lock);
    const int bpp = depth / 8;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // About one pixel in three becomes the key value 0. Other pixels take a second draw
            // with the low bit set, then masked to the format's value bits.
            const uint32_t v = rng() % 3 == 0 ? 0 : (rng() | 1) & s->Format().ValueMask();
            // Rows are addressed through the lock's pitch, not width times bpp. The first bpp
            // bytes of v are copied: 2 at depth 16, 4 at depth 32.
            std::memcpy(lock.bits + y * lock.pitch + x * bpp, &v, bpp);
        }
    }
    s->Unlock();
    // Key 0 matches the transparent pixels written above, so keyed blits skip about a third of the
    // sheet.
    s->SetColorKey(0);
    return s;
}

std::unique_ptr<platform::Surface> Field(int depth) {
    return platform::Surface::Create(kFieldW, kFieldH, Format(depth));
}

void KeyedBlit(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    auto src = Sheet(depth, kSprite, kSprite);
    auto dst = Field(depth);
    int x = 0;
    for (auto _ : state) {
        dst->BltFast(x, 100, *src, src->Bounds(), true);
        // The x position steps 37 pixels and wraps modulo 336, so a 64-wide sprite never passes x
        // 399. For example, 333 goes to 370 % 336 = 34.
        x = (x + 37) % (kFieldW - kSprite);
        // Keeps the compiler from treating the blit's writes as dead between iterations.
        benchmark::ClobberMemory();
    }
    // Each iteration counts the full 64 by 64 = 4096 sprite pixels, transparent ones included.
    state.SetItemsProcessed(state.iterations() * kSprite * kSprite);
}
BENCHMARK(KeyedBlit)->Arg(16)->Arg(32);

void StretchBlit(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    auto src = Sheet(depth, kStretchFrom, kStretchFrom);
    auto dst = Field(depth);
    int x = 0;
    for (auto _ : state) {
        // The platform Rect takes right and bottom edges, so the 40 by 40 sheet is stretched to 60
        // by 60 at (x, 100).
        dst->Blt(platform::Rect{x, 100, x + kStretchTo, 100 + kStretchTo}, *src, src->Bounds(), true);
        x = (x + 37) % (kFieldW - kStretchTo);
        benchmark::ClobberMemory();
    }
    // Items are destination pixels: 60 by 60 = 3600 an iteration.
    state.SetItemsProcessed(state.iterations() * kStretchTo * kStretchTo);
}
BENCHMARK(StretchBlit)->Arg(16)->Arg(32);

void Fill(benchmark::State& state) {
    auto dst = Field(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        dst->Fill(dst->Bounds(), 0);
        benchmark::ClobberMemory();
    }
    // One fill writes all 400 by 300 = 120000 field pixels.
    state.SetItemsProcessed(state.iterations() * kFieldW * kFieldH);
}
BENCHMARK(Fill)->Arg(16)->Arg(32);

// memcpy of the bytes a sprite blit moves, row by row.
void MemcpySpriteRows(benchmark::State& state) {
    const int bpp = static_cast<int>(state.range(0)) / 8;
    std::vector<uint8_t> src(kSprite * kSprite * bpp, 1), dst(kFieldW * kFieldH * bpp);
    for (auto _ : state) {
        for (int y = 0; y < kSprite; ++y) {
            // This copies 64 rows into field rows 100 to 163 at x 0, one memcpy per row, with no
            // key test. It matches the bytes a keyed blit would move.
            std::memcpy(dst.data() + (100 + y) * kFieldW * bpp, src.data() + y * kSprite * bpp, kSprite * bpp);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSprite * kSprite);
}
BENCHMARK(MemcpySpriteRows)->Arg(16)->Arg(32);

// memcpy of a whole field, the bytes of one fill.
void MemcpyField(benchmark::State& state) {
    const int bpp = static_cast<int>(state.range(0)) / 8;
    std::vector<uint8_t> src(kFieldW * kFieldH * bpp, 1), dst(src.size());
    for (auto _ : state) {
        // One memcpy of the whole field, 240000 bytes at depth 16 and 480000 at depth 32.
        std::memcpy(dst.data(), src.data(), src.size());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kFieldW * kFieldH);
}
BENCHMARK(MemcpyField)->Arg(16)->Arg(32);

// The whole-frame scene: sprites of 10 to 60 pixels, four in five stretched,
// all at least partly on the field.
struct SceneSprite {
    int x, y, w, h;
    int srcLeft, srcTop, srcW, srcH;
    bool stretch;
};

std::vector<SceneSprite> Scene() {
    // Seed 11 gives Frame and SdlFrame the same 700 sprites.
    std::mt19937 rng(11);
    std::vector<SceneSprite> out;
    for (int i = 0; i < kFrameSprites; ++i) {
        SceneSprite s{};
        // Destination sizes run from 10 to 60 pixels on each axis.
        s.w = 10 + static_cast<int>(rng() % 51);
        s.h = 10 + static_cast<int>(rng() % 51);
        // The left edge can start up to a quarter of the width left of 0, so some sprites are
        // clipped at the field's edges.
        s.x = static_cast<int>(rng() % (kFieldW + s.w / 2)) - s.w / 4;
        s.y = static_cast<int>(rng() % (kFieldH + s.h / 2)) - s.h / 4;
        s.stretch = rng() % 5 != 0;
        // A stretched sprite takes a source of 8 to 57 pixels. A plain one takes its own size, so
        // no scaling happens.
        s.srcW = s.stretch ? 8 + static_cast<int>(rng() % 50) : s.w;
        s.srcH = s.stretch ? 8 + static_cast<int>(rng() % 50) : s.h;
        // The source rectangle always ends inside the 256-pixel sheet. With srcW 57, srcLeft is 0
        // to 198, so the right edge is at most 255.
        s.srcLeft = static_cast<int>(rng() % (256 - s.srcW));
        s.srcTop = static_cast<int>(rng() % (256 - s.srcH));
        out.push_back(s);
    }
    return out;
}

// Converts every present into one 32-bit RGB buffer, as the real view does.
class BufferView final : public platform::ViewTarget {
public:
    platform::Size ClientSize() const override { return {kFieldW, kFieldH}; }
    platform::Point ClientOrigin() const override { return {}; }
    // Reports the depth the benchmark sets, so the runtime draws at 16 or 32 bits.
    int ScreenDepth() const override { return depth; }
    bool Present(const platform::Surface& source, const platform::Rect& rect, platform::Point at) override {
        // Each presented rect is converted into rgb at the given point, with a row stride of
        // kFieldW pixels.
        platform::ConvertToRgb32(source, rect, rgb.data() + at.y * kFieldW + at.x, kFieldW);
        return true;
    }
    platform::Point PointerPosition() const override { return {}; }
    int ShowCursor(bool) override { return 0; }
    platform::WindowHandle MessageBoxOwner() override { return Handle(); }
    int MessageBox(std::string_view, std::string_view, uint32_t) override { return platform::IDOK; }
    void PostClose() override {}
    void Destroy() override {}

    int depth = 32;
    std::vector<uint32_t> rgb = std::vector<uint32_t>(kFieldW * kFieldH);
};

// Through the runtime: clear, the sprite list, present.
void Frame(benchmark::State& state) {
    // Debug output is dropped so that messages do not add to the timing.
    platform::SetDebugSink([](std::string_view) {});
    BufferView view;
    view.depth = static_cast<int>(state.range(0));
    // The runtime presents through this view. It must be set before wzDrawInit and cleared at the
    // end, while the view is still alive.
    wzSetViewTarget(&view);
    wzViewWindow = view.Handle();
    wzDrawInit(kFieldW, kFieldH, 8);
    // Object slot 1 holds the 256 by 256 sheet that every sprite below draws from.
    wzObjectTable[1].surface = Sheet(view.depth, 256, 256);
    std::snprintf(wzObjectTable[1].name, kWzObjectNameSize, "sheet");
    wzSpriteInit();
    std::vector<WzSprite*> sprites;
    for (const SceneSprite& s : Scene()) {
        // The argument to wzSpriteCreate cycles through 0 to 15 as sprites are added.
        WzSprite* sp = wzSpriteCreate(static_cast<uint32_t>(sprites.size() % 16));
        sp->visible = 1;
        sp->object = 1;
        sp->x = s.x;
        sp->y = s.y;
        // x2 and y2 are exclusive ends, so a sprite at x 5 with width 30 has x2 35.
        sp->x2 = s.x + s.w;
        sp->y2 = s.y + s.h;
        sp->srcLeft = s.srcLeft;
        sp->srcTop = s.srcTop;
        sp->srcRight = s.srcLeft + s.srcW;
        sp->srcBottom = s.srcTop + s.srcH;
        sp->stretch = s.stretch;
        sprites.push_back(sp);
    }
    // A timed frame clears the field, draws the sprite list and flips, which presents into the
    // view's rgb buffer.
    for (auto _ : state) {
        wzDrawClear(0);
        wzSpriteDrawAll();
        wzDrawFlip();
        benchmark::DoNotOptimize(view.rgb.data());
    }
    // Teardown resets the runtime globals in reverse order, so a second run of this benchmark
    // starts from the same state.
    wzSpriteFree();
    wzDrawRelease();
    wzObjectTable[1].name[0] = '\0';
    wzSetViewTarget(nullptr);
    wzViewWindow = nullptr;
}
BENCHMARK(Frame)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

#if PENMO_BENCH_SDL2

// Depth 16 maps to RGB565, and any other depth to XRGB8888.
uint32_t SdlFormat(int depth) { return depth == 16 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_XRGB8888; }

// An SDL surface holding a copy of the surface's pixels.
SDL_Surface* SdlCopy(const platform::Surface& s) {
    const int depth = s.Format().bitsPerPixel;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, s.Width(), s.Height(), depth, SdlFormat(depth));
    for (int y = 0; y < s.Height(); ++y) {
        // Only width times bytes per pixel is copied per row, because the two surfaces may have
        // different pitches.
        std::memcpy(static_cast<uint8_t*>(out->pixels) + y * out->pitch, s.Pixels() + y * s.Pitch(),
                    s.Width() * depth / 8);
    }
    // SDL gets the same key 0 as the platform sheet, so both sides skip the same pixels.
    SDL_SetColorKey(out, SDL_TRUE, 0);
    return out;
}

SDL_Surface* SdlField(int depth) {
    return SDL_CreateRGBSurfaceWithFormat(0, kFieldW, kFieldH, depth, SdlFormat(depth));
}

void SdlKeyedBlit(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    // The temporary sheet is destroyed at the end of this statement, which is fine because SdlCopy
    // has already copied its pixels.
    SDL_Surface* src = SdlCopy(*Sheet(depth, kSprite, kSprite));
    SDL_Surface* dst = SdlField(depth);
    int x = 0;
    for (auto _ : state) {
        // SDL_Rect takes a width and height, not edges. It is rebuilt every iteration because
        // SDL_BlitSurface writes the clipped rectangle back into it.
        SDL_Rect to{x, 100, kSprite, kSprite};
        SDL_BlitSurface(src, nullptr, dst, &to);
        x = (x + 37) % (kFieldW - kSprite);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSprite * kSprite);
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}
BENCHMARK(SdlKeyedBlit)->Arg(16)->Arg(32);

void SdlStretchBlit(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    SDL_Surface* src = SdlCopy(*Sheet(depth, kStretchFrom, kStretchFrom));
    SDL_Surface* dst = SdlField(depth);
    int x = 0;
    for (auto _ : state) {
        SDL_Rect to{x, 100, kStretchTo, kStretchTo};
        // SDL_BlitScaled stretches the whole 40 by 40 source into the 60 by 60 rectangle.
        SDL_BlitScaled(src, nullptr, dst, &to);
        x = (x + 37) % (kFieldW - kStretchTo);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kStretchTo * kStretchTo);
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}
BENCHMARK(SdlStretchBlit)->Arg(16)->Arg(32);

void SdlFill(benchmark::State& state) {
    SDL_Surface* dst = SdlField(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A null rectangle fills the whole surface.
        SDL_FillRect(dst, nullptr, 0);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kFieldW * kFieldH);
    SDL_FreeSurface(dst);
}
BENCHMARK(SdlFill)->Arg(16)->Arg(32);

// The same scene with SDL: fill, blits (scaled where stretched), then the
// field converted into a 32-bit RGB buffer.
void SdlFrame(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    SDL_Surface* sheet = SdlCopy(*Sheet(depth, 256, 256));
    SDL_Surface* field = SdlField(depth);
    std::vector<uint32_t> rgb(kFieldW * kFieldH);
    const auto scene = Scene();
    for (auto _ : state) {
        SDL_FillRect(field, nullptr, 0);
        for (const SceneSprite& s : scene) {
            SDL_Rect from{s.srcLeft, s.srcTop, s.srcW, s.srcH};
            SDL_Rect to{s.x, s.y, s.w, s.h};
            if (s.stretch) {
                SDL_BlitScaled(sheet, &from, field, &to);
            } else {
                SDL_BlitSurface(sheet, &from, field, &to);
            }
        }
        // The field is converted to XRGB8888 with a pitch of kFieldW times 4 bytes, the same
        // layout BufferView presents into.
        SDL_ConvertPixels(kFieldW, kFieldH, SdlFormat(depth), field->pixels, field->pitch,
                          SDL_PIXELFORMAT_XRGB8888, rgb.data(), kFieldW * 4);
        benchmark::DoNotOptimize(rgb.data());
    }
    SDL_FreeSurface(sheet);
    SDL_FreeSurface(field);
}
BENCHMARK(SdlFrame)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

#endif

}  // namespace

BENCHMARK_MAIN();
