// Reads a WAVE file of outside bytes from disk: the file reader must agree
// with the reading of the same bytes in memory.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "runtime/wave_reader.h"
#include "tests/fuzz/fuzz_scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::ScratchDir() + "/sound.wav";
    fuzz::WriteFile(path, data, size);
    uint32_t dataSize = 0;
    std::vector<uint8_t> format, samples;
    const int result = wzReadWaveFile(path.c_str(), &dataSize, &format, &samples);

    const std::vector<uint8_t> file(data, data + size);
    uint32_t memorySize = 0;
    std::vector<uint8_t> memoryFormat, memorySamples;
    fuzz::Require(result == wzParseWave(file, &memorySize, &memoryFormat, &memorySamples));
    fuzz::Require(dataSize == memorySize && format == memoryFormat && samples == memorySamples);
    if (result != 0) fuzz::Require(format.empty() && samples.empty() && dataSize == 0);
    return 0;
}
