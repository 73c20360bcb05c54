// Builds a data pack from a list of files.
//
//   packbuild OUTPUT FILE...
//
// Each entry is named after its file's base name. The reader's limits are
// enforced here so that every pack we ship is one it reads whole.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/packbuild/pack_writer.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: packbuild OUTPUT [FILE...]\n";
        return 2;
    }
    if (argc - 2 > wzpack::kMaxEntries) {
        std::cerr << "packbuild: more than " << wzpack::kMaxEntries << " entries\n";
        return 1;
    }
    std::vector<wzpack::PackEntry> entries;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << "packbuild: cannot read " << argv[i] << "\n";
            return 1;
        }
        wzpack::PackEntry e;
        e.name = std::filesystem::path(argv[i]).filename().string();
        e.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (e.name.empty() || e.name.size() >= static_cast<size_t>(wzpack::kNameBytes)) {
            std::cerr << "packbuild: bad entry name for " << argv[i] << "\n";
            return 1;
        }
        entries.push_back(std::move(e));
    }
    const std::vector<std::uint8_t> pack = wzpack::EncodePack(entries);

    // Written beside the target and renamed, so a failed build never leaves
    // a half-written pack behind.
    const std::string tmp = std::string(argv[1]) + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(pack.data()), static_cast<std::streamsize>(pack.size()));
        if (!out) {
            std::cerr << "packbuild: cannot write " << tmp << "\n";
            return 1;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, argv[1], ec);
    if (ec) {
        std::cerr << "packbuild: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
