// A private folder for the targets that read their input from a file,
// made once per process and removed at its end.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz {

inline const std::string& ScratchDir() {
    // Never destroyed: the removal at exit still needs the name.
    static const std::string* dir = [] {
        char pattern[] = "/tmp/penmo-fuzz-XXXXXX";
        if (!mkdtemp(pattern)) __builtin_trap();
        auto* name = new std::string(pattern);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ScratchDir(), ignored);
        });
        return name;
    }();
    return *dir;
}

// Replaces the file with exactly these bytes.
inline void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) __builtin_trap();
    if (size && std::fwrite(data, 1, size, f) != size) __builtin_trap();
    std::fclose(f);
}

inline void Require(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace fuzz
