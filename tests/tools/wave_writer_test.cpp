/*
 * Checks that EncodeWave emits a 44-byte canonical RIFF/WAVE header for 16-bit mono PCM followed
 * by the samples in little-endian order, and that wzParseWave reads the result back to the same
 * data chunk. The small helpers read little-endian fields out of the byte vector at a given
 * offset.
 */
#include "tools/soundgen/wave_writer.h"

#include <gtest/gtest.h>

#include "runtime/wave_reader.h"

namespace {

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    // The top byte is widened to uint32_t before the 24-bit shift; as a promoted int, a byte of
    // 0x80 or more shifted that far would overflow.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24);
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | (b[at + 1] << 8)); }

TEST(WaveWriter, CanonicalHeaderAndLittleEndianSamples) {
    const std::vector<int16_t> samples = {0, 1, -1, 32767, -32767, 0x1234};
    const std::vector<uint8_t> w = soundgen::EncodeWave(samples, 22050);
    ASSERT_EQ(w.size(), 44u + 12u);
    EXPECT_EQ(std::string(w.begin(), w.begin() + 4), "RIFF");
    EXPECT_EQ(U32(w, 4), w.size() - 8);
    EXPECT_EQ(std::string(w.begin() + 8, w.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(U32(w, 16), 16u);
    EXPECT_EQ(U16(w, 20), 1);  // PCM
    EXPECT_EQ(U16(w, 22), 1);  // mono
    EXPECT_EQ(U32(w, 24), 22050u);
    // Byte rate is rate × channels × 2 bytes: 22050 × 1 × 2 = 44100; the block align below is
    // likewise 1 × 2.
    EXPECT_EQ(U32(w, 28), 44100u);
    EXPECT_EQ(U16(w, 32), 2);
    EXPECT_EQ(U16(w, 34), 16);
    EXPECT_EQ(std::string(w.begin() + 36, w.begin() + 40), "data");
    EXPECT_EQ(U32(w, 40), 12u);
    // Sample 2 is -1, whose two's-complement bytes are FF FF.
    EXPECT_EQ(U16(w, 44 + 2 * 2), 0xFFFF);
    EXPECT_EQ(U16(w, 44 + 5 * 2), 0x1234);

    uint32_t size = 0;
    std::vector<uint8_t> format, data;
    ASSERT_EQ(wzParseWave(w, &size, &format, &data), 0);
    EXPECT_EQ(size, 12u);
    EXPECT_EQ(std::vector<uint8_t>(w.begin() + 44, w.end()), data);
}

}  // namespace
