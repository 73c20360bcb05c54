// Encodes a data pack in the layout the runtime's reader expects.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/pack_format.h"
#include "tools/little_endian.h"

namespace wzpack {

struct PackEntry {
    std::string name;
    std::vector<std::uint8_t> data;
};

// Names must be 1 to 259 bytes without a zero byte; the caller checks.
inline std::vector<std::uint8_t> EncodePack(const std::vector<PackEntry>& entries) {
    std::vector<std::uint8_t> pack = {'Z', 'Q', 'V', 'X'};
    tools::PutLe32(pack, static_cast<std::uint32_t>(entries.size()));
    for (const PackEntry& e : entries) {
        tools::PutLe32(pack, static_cast<std::uint32_t>(e.data.size()));
        for (char c : e.name) pack.push_back(Scramble(static_cast<std::uint8_t>(c), kNameKey));
        pack.push_back(Scramble(0, kNameKey));
    }
    for (const PackEntry& e : entries)
        for (std::uint8_t b : e.data) pack.push_back(Scramble(b, kDataKey));
    return pack;
}

}  // namespace wzpack
