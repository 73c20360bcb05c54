// Layout constants of the data pack, shared by the reader and the builder.
#pragma once
#include <cstdint>

namespace wzpack {

// A stored byte becomes the plain byte by subtracting the constant mod 256.
inline constexpr std::uint8_t kNameKey = 0x3B;
inline constexpr std::uint8_t kDataKey = 0xA5;

inline constexpr int kMaxEntries = 256;
inline constexpr int kNameBytes = 260;  // name buffer, terminator included
inline constexpr std::uint32_t kHeaderSize = 8;

inline constexpr std::uint8_t Scramble(std::uint8_t plain, std::uint8_t key) {
    return static_cast<std::uint8_t>(plain + key);
}
inline constexpr std::uint8_t Unscramble(std::uint8_t stored, std::uint8_t key) {
    return static_cast<std::uint8_t>(stored - key);
}

}  // namespace wzpack
