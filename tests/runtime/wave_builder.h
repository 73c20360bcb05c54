// Builds RIFF WAVE bytes for tests, sound or damaged.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace wavetest {

// Writes only the low 16 bits, low byte first; any higher bits of v are dropped.
inline void PutU16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

inline void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    // Little-endian: 0x12345678 comes out as 78 56 34 12.
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

// One chunk; declaredSize replaces the true size in the header.
struct Chunk {
    std::string id;
    std::vector<uint8_t> body;
    std::optional<uint32_t> declaredSize;
};

inline std::vector<uint8_t> Bytes(const Chunk& c) {
    std::vector<uint8_t> out(c.id.begin(), c.id.end());
    // The size field holds declaredSize when set, otherwise the real body length, so a test can
    // give a size that disagrees with the bytes.
    PutU32(out, c.declaredSize.value_or(static_cast<uint32_t>(c.body.size())));
    out.insert(out.end(), c.body.begin(), c.body.end());
    // An odd-length body gets one zero pad byte that the size field does not count, keeping the
    // next chunk on an even offset as RIFF requires.
    if (c.body.size() % 2) out.push_back(0);
    return out;
}

// The 16-byte PCM record.
inline std::vector<uint8_t> FormatRecord(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    std::vector<uint8_t> r;
    // Bytes per frame, for example 1 channel × 16 bits / 8 = 2; the byte rate below is then 22050
    // × 2 = 44100.
    const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    PutU16(r, tag);
    PutU16(r, channels);
    PutU32(r, rate);
    PutU32(r, rate * align);
    PutU16(r, align);
    PutU16(r, bits);
    return r;
}

inline Chunk Fmt(uint16_t channels = 1, uint32_t rate = 22050, uint16_t bits = 16) {
    // Tag 1 is the PCM format tag; the empty optional keeps the true size.
    return {"fmt ", FormatRecord(1, channels, rate, bits), {}};
}

inline Chunk Data(std::vector<uint8_t> samples) { return {"data", std::move(samples), {}}; }

// "RIFF", its size, the form type, the chunks; riffSize replaces the size.
inline std::vector<uint8_t> Riff(std::initializer_list<Chunk> chunks, std::string form = "WAVE",
                                 std::optional<uint32_t> riffSize = {}) {
    std::vector<uint8_t> body(form.begin(), form.end());
    for (const Chunk& c : chunks) {
        std::vector<uint8_t> b = Bytes(c);
        body.insert(body.end(), b.begin(), b.end());
    }
    // The RIFF size counts the form type and every chunk with its header and padding; five mono
    // samples give 4 + (8 + 16) + (8 + 10) = 46.
    return Bytes({"RIFF", body, riffSize});
}

// 16-bit mono samples, little-endian.
inline std::vector<uint8_t> Pcm16(const std::vector<int16_t>& values) {
    std::vector<uint8_t> out;
    // The cast keeps the two's-complement bits, so -2 is written as FE FF.
    for (int16_t v : values) PutU16(out, static_cast<uint16_t>(v));
    return out;
}

inline std::vector<uint8_t> MonoWave(const std::vector<int16_t>& values, uint32_t rate = 22050) {
    return Riff({Fmt(1, rate, 16), Data(Pcm16(values))});
}

}  // namespace wavetest
