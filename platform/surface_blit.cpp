/*
 * Supplies one table of row routines for each pixel size of 2, 3 or 4 bytes, which a Surface keeps
 * and calls for keyed or plain copies, nearest-neighbour stretches, fills and conversion to
 * 0x00RRGGBB. MakeLoops builds each table at compile time, with CopyRect and StretchRect walking
 * rows and leaving per-pixel work to the depth's routines. SSE2 paths are fixed when compiling; on
 * x86 the 32-bit table is picked once at run time, taking AVX2 routines when the processor has
 * them.
 */
#include "platform/surface_blit.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
// Defined for any x86 build; the AVX2 routines carry their own target attribute and run only after
// the CPU check in Loops32.
#define PENMO_BLIT_AVX2 1
#endif

namespace platform {
namespace {

// Going through memcpy lets pixels be read and written at any alignment without breaking strict
// aliasing.
template <typename T>
T Load(const uint8_t* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename T>
void Store(uint8_t* p, T v) {
    std::memcpy(p, &v, sizeof v);
}

// The vector blend is idempotent, so a row that does not end on a whole
// vector redoes its last full vector instead of a branchy scalar tail.
inline void KeyedRow16(uint8_t* dst, const uint8_t* src, int32_t n, uint32_t key) {
    int32_t i = 0;
#if defined(__SSE2__)
    // Rows under 8 pixels take the scalar loop. E.g. n = 13 blends at 0 then at 5, so pixels 5 to
    // 7 pass twice and stay as the first pass left them.
    if (n >= 8) {
        const __m128i k = _mm_set1_epi16(static_cast<int16_t>(key));
        auto blend = [&](int32_t at) {
            const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 2 * at));
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + 2 * at));
            // clear marks lanes equal to the key; those keep d, the others take s.
            const __m128i clear = _mm_cmpeq_epi16(s, k);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 2 * at),
                             _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, s)));
        };
        for (; i + 8 <= n; i += 8) blend(i);
        if (i < n) blend(n - 8);
        return;
    }
#endif
    // Only the low 16 bits of key count, as in the vector compare.
    const uint16_t k16 = static_cast<uint16_t>(key);
    for (; i < n; ++i) {
        const uint16_t s = Load<uint16_t>(src + 2 * i);
        if (s != k16) Store(dst + 2 * i, s);
    }
}

inline void KeyedRow32(uint8_t* dst, const uint8_t* src, int32_t n, uint32_t key) {
    int32_t i = 0;
#if defined(__SSE2__)
    // Same scheme with four pixels per vector; e.g. n = 6 blends at 0 and then at 2.
    if (n >= 4) {
        const __m128i k = _mm_set1_epi32(static_cast<int32_t>(key));
        auto blend = [&](int32_t at) {
            const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 4 * at));
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + 4 * at));
            const __m128i clear = _mm_cmpeq_epi32(s, k);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 4 * at),
                             _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, s)));
        };
        for (; i + 4 <= n; i += 4) blend(i);
        if (i < n) blend(n - 4);
        return;
    }
#endif
    for (; i < n; ++i) {
        const uint32_t s = Load<uint32_t>(src + 4 * i);
        if (s != key) Store(dst + 4 * i, s);
    }
}

inline void KeyedRow24(uint8_t* dst, const uint8_t* src, int32_t n, uint32_t key) {
    // Byte 0 of a pixel is compared with the key's low byte, byte 2 with its third byte.
    const uint8_t k0 = key & 0xFF, k1 = (key >> 8) & 0xFF, k2 = (key >> 16) & 0xFF;
    for (int32_t i = 0; i < n; ++i, src += 3, dst += 3) {
        if (src[0] != k0 || src[1] != k1 || src[2] != k2) {
            dst[0] = src[0];
            dst[1] = src[1];
            dst[2] = src[2];
        }
    }
}

// Only the low 16 bits of value are stored.
void FillRow16(uint8_t* dst, int32_t n, uint32_t value) {
    const uint16_t v = static_cast<uint16_t>(value);
    for (int32_t i = 0; i < n; ++i) Store(dst + 2 * i, v);
}

void FillRow32(uint8_t* dst, int32_t n, uint32_t value) {
    for (int32_t i = 0; i < n; ++i) Store(dst + 4 * i, value);
}

// Writes value's three low bytes, lowest first, so PixelAt on a little-endian host reads the same
// value back.
void FillRow24(uint8_t* dst, int32_t n, uint32_t value) {
    for (int32_t i = 0; i < n; ++i, dst += 3) {
        dst[0] = value & 0xFF;
        dst[1] = (value >> 8) & 0xFF;
        dst[2] = (value >> 16) & 0xFF;
    }
}

// columns index pixels from src, the left edge of a source row of the rectangle.
inline void GatherRow16(uint8_t* dst, const uint8_t* src, const int32_t* columns, int32_t n) {
    for (int32_t i = 0; i < n; ++i) Store(dst + 2 * i, Load<uint16_t>(src + 2 * columns[i]));
}

inline void GatherRow32(uint8_t* dst, const uint8_t* src, const int32_t* columns, int32_t n) {
    for (int32_t i = 0; i < n; ++i) Store(dst + 4 * i, Load<uint32_t>(src + 4 * columns[i]));
}

inline void GatherRow24(uint8_t* dst, const uint8_t* src, const int32_t* columns, int32_t n) {
    for (int32_t i = 0; i < n; ++i, dst += 3) std::memcpy(dst, src + 3 * columns[i], 3);
}

void ToRgb32Row16(uint32_t* dst, const uint8_t* src, int32_t n) {
    int32_t i = 0;
#if defined(__SSE2__)
    // Each channel widened by repeating its top bits, eight pixels at once.
    for (; i + 8 <= n; i += 8) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 2 * i));
        // Red: bits 11 to 15 move to bits 3 to 7 and its top three bits fill bits 0 to 2; green
        // and blue are widened the same way.
        const __m128i r = _mm_or_si128(_mm_and_si128(_mm_srli_epi16(p, 8), _mm_set1_epi16(0xF8)),
                                       _mm_srli_epi16(p, 13));
        const __m128i g = _mm_or_si128(_mm_and_si128(_mm_srli_epi16(p, 3), _mm_set1_epi16(0xFC)),
                                       _mm_and_si128(_mm_srli_epi16(p, 9), _mm_set1_epi16(0x03)));
        const __m128i b = _mm_or_si128(_mm_and_si128(_mm_slli_epi16(p, 3), _mm_set1_epi16(0xF8)),
                                       _mm_and_si128(_mm_srli_epi16(p, 2), _mm_set1_epi16(0x07)));
        // gb holds green high and blue low in each 16-bit lane; interleaving with r, whose high
        // byte is 0, gives 0x00RRGGBB lanes, four pixels per half.
        const __m128i gb = _mm_or_si128(_mm_slli_epi16(g, 8), b);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_unpacklo_epi16(gb, r));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 4), _mm_unpackhi_epi16(gb, r));
    }
#endif
    for (; i < n; ++i) {
        const uint32_t p = Load<uint16_t>(src + 2 * i);
        // E.g. red 31 becomes 255 and red 16 becomes 132, so full intensity maps to 255.
        const uint32_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
        dst[i] = (((r << 3) | (r >> 2)) << 16) | (((g << 2) | (g >> 4)) << 8) | ((b << 3) | (b >> 2));
    }
}

// Bytes lie blue, green, red in memory, so byte 0 becomes the low byte.
void ToRgb32Row24(uint32_t* dst, const uint8_t* src, int32_t n) {
    for (int32_t i = 0; i < n; ++i, src += 3) {
        dst[i] = static_cast<uint32_t>(src[0]) | (static_cast<uint32_t>(src[1]) << 8) |
                 (static_cast<uint32_t>(src[2]) << 16);
    }
}

void ToRgb32Row32(uint32_t* dst, const uint8_t* src, int32_t n) {
    int32_t i = 0;
#if defined(__SSE2__)
    // The top byte is cleared whatever it held.
    const __m128i rgb = _mm_set1_epi32(0x00FFFFFF);
    for (; i + 4 <= n; i += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 4 * i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_and_si128(p, rgb));
    }
#endif
    for (; i < n; ++i) dst[i] = Load<uint32_t>(src + 4 * i) & 0x00FFFFFFu;
}

using RowFn = void (*)(uint8_t*, const uint8_t*, int32_t, uint32_t);
using GatherFn = void (*)(uint8_t*, const uint8_t*, const int32_t*, int32_t);

// Unkeyed rows are a memmove of w * Bpp bytes; keyed rows go through the depth's keyed routine.
template <int Bpp, RowFn Keyed>
void CopyRect(uint8_t* dst, ptrdiff_t dstPitch, const uint8_t* src, ptrdiff_t srcPitch, int32_t w,
              int32_t h, bool keyed, uint32_t key) {
    for (int32_t y = 0; y < h; ++y, dst += dstPitch, src += srcPitch) {
        if (keyed) {
            Keyed(dst, src, w, key);
        } else {
            std::memmove(dst, src, static_cast<size_t>(w) * Bpp);
        }
    }
}

template <RowFn Keyed, GatherFn Gather>
void StretchRect(const StretchJob& job) {
    // Each source row is scaled once into the scratch row and laid over
    // every destination row it covers.
    Stepper row(0, job.sh, job.dh);
    // scaled is the source row last gathered into scratch; -1 forces the first gather. E.g. sh 2
    // onto dh 4 gives source rows 0,0,1,1, so two gathers feed four keyed rows.
    int32_t scaled = -1;
    uint8_t* dst = job.dst;
    for (int32_t j = 0; j < job.dh; ++j, row.Next(), dst += job.dstPitch) {
        const uint8_t* srcRow = job.src + static_cast<ptrdiff_t>(row.value) * job.srcPitch;
        // Unkeyed rows gather straight into the destination and never read scratch.
        if (!job.keyed) {
            Gather(dst, srcRow, job.columns, job.dw);
            continue;
        }
        if (row.value != scaled) {
            Gather(job.scratch, srcRow, job.columns, job.dw);
            scaled = row.value;
        }
        // Destination pixels stay wherever the scaled row holds the key.
        Keyed(dst, job.scratch, job.dw, job.key);
    }
}

#if defined(PENMO_BLIT_AVX2)
// Eight pixels a vector on processors that have AVX2; the 32-bit rows are
// where a full field of stretched sprites spends its time.
__attribute__((target("avx2"))) inline void Blend8(uint8_t* dst, const uint8_t* src, __m256i key) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src));
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
    // blendv takes d in lanes the compare set, otherwise s.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst),
                        _mm256_blendv_epi8(s, d, _mm256_cmpeq_epi32(s, key)));
}

__attribute__((target("avx2"))) void KeyedRow32Avx2(uint8_t* dst, const uint8_t* src, int32_t n,
                                                    uint32_t key) {
    // Rows of under eight pixels go to the SSE2 or scalar routine; longer rows redo their last
    // full vector, as KeyedRow16 does.
    if (n < 8) {
        KeyedRow32(dst, src, n, key);
        return;
    }
    const __m256i k = _mm256_set1_epi32(static_cast<int32_t>(key));
    int32_t i = 0;
    for (; i + 8 <= n; i += 8) Blend8(dst + 4 * i, src + 4 * i, k);
    if (i < n) Blend8(dst + 4 * (n - 8), src + 4 * (n - 8), k);
}

__attribute__((target("avx2"))) void GatherRow32Avx2(uint8_t* dst, const uint8_t* src,
                                                     const int32_t* columns, int32_t n) {
    int32_t i = 0;
    for (; i + 8 <= n; i += 8) {
        // Loads src + 4 * columns[i] for eight pixels at once; the scale of 4 is the pixel size,
        // and leftover pixels fall to the scalar gather.
        const __m256i at = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(columns + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 4 * i),
                            _mm256_i32gather_epi32(reinterpret_cast<const int*>(src), at, 4));
    }
    GatherRow32(dst + 4 * i, src, columns + i, n - i);
}
#endif

template <int Bpp, RowFn Keyed, GatherFn Gather, auto Fill, auto ToRgb>
constexpr BlitLoops MakeLoops() {
    // The aggregate follows BlitLoops' field order: size, copy, stretch, fill, conversion.
    return BlitLoops{Bpp, CopyRect<Bpp, Keyed>, StretchRect<Keyed, Gather>, Fill, ToRgb};
}

constexpr BlitLoops kLoops16 = MakeLoops<2, KeyedRow16, GatherRow16, FillRow16, ToRgb32Row16>();
constexpr BlitLoops kLoops24 = MakeLoops<3, KeyedRow24, GatherRow24, FillRow24, ToRgb32Row24>();
constexpr BlitLoops kLoops32 = MakeLoops<4, KeyedRow32, GatherRow32, FillRow32, ToRgb32Row32>();
#if defined(PENMO_BLIT_AVX2)
constexpr BlitLoops kLoops32Avx2 =
    MakeLoops<4, KeyedRow32Avx2, GatherRow32Avx2, FillRow32, ToRgb32Row32>();
#endif

const BlitLoops* Loops32() {
#if defined(PENMO_BLIT_AVX2)
    // The static is initialised once, thread-safely under C++ rules; __builtin_cpu_init runs first
    // so the CPU data is ready before it is queried.
    static const BlitLoops* chosen = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") ? &kLoops32Avx2 : &kLoops32;
    }();
    return chosen;
#else
    return &kLoops32;
#endif
}

}  // namespace

// Any other size, such as 1, gives null, which Surface::Create turns into a refused surface.
const BlitLoops* BlitLoopsFor(int bytesPerPixel) {
    switch (bytesPerPixel) {
        case 2: return &kLoops16;
        case 3: return &kLoops24;
        case 4: return Loops32();
        default: return nullptr;
    }
}

}  // namespace platform
