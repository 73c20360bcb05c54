// Reader of RIFF WAVE files (the sounds of the data pack).
#pragma once
#include <cstdint>
#include <span>
#include <vector>

// Reads the file at path (may be null). On success (0) format holds the
// WAVEFORMATEX block (the 16-byte record, the 16-bit extra size, 0 for PCM,
// and the extra bytes), samples the "data" chunk and dataSize its length.
// On failure (1) both blocks are empty and dataSize 0.
int wzReadWaveFile(const char* path, uint32_t* dataSize, std::vector<uint8_t>* format,
                   std::vector<uint8_t>* samples);

// The same reading over a file already in memory.
int wzParseWave(std::span<const uint8_t> file, uint32_t* dataSize, std::vector<uint8_t>* format,
                std::vector<uint8_t>* samples);
