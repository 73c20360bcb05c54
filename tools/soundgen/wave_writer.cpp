#include "tools/soundgen/wave_writer.h"

#include "tools/little_endian.h"

namespace soundgen {
namespace {

using tools::PutLe16;
using tools::PutLe32;

// Byte by byte: a range insert here makes GCC 12 warn of an overflow that
// cannot happen.
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> EncodeWave(const std::vector<int16_t>& samples, int rate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    PutLe32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLe32(out, 16);
    PutLe16(out, 1);  // PCM
    PutLe16(out, 1);  // mono
    PutLe32(out, uint32_t(rate));
    PutLe32(out, uint32_t(rate) * 2);
    PutLe16(out, 2);
    PutLe16(out, 16);
    PutTag(out, "data");
    PutLe32(out, dataBytes);
    for (int16_t s : samples) PutLe16(out, static_cast<uint16_t>(s));
    return out;
}

}  // namespace soundgen
