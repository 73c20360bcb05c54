// A canonical 44-byte-header RIFF WAVE file: 16-bit PCM, one channel.
#pragma once
#include <cstdint>
#include <vector>

namespace soundgen {

std::vector<uint8_t> EncodeWave(const std::vector<int16_t>& samples, int rate);

}  // namespace soundgen
