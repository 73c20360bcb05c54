// Converts outside bytes between code page 932 and UTF-8 both ways, and
// cuts them to prefixes of every length up to a bound.
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/cp932.h"
#include "tests/fuzz/fuzz_scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Exact-size copy so that any read past the end is caught.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string_view in(bytes);

    const auto utf8 = MgCp932ToUtf8(in);
    const std::string lossy = MgCp932ToUtf8Lossy(in);
    if (utf8) fuzz::Require(lossy == *utf8);
    // Every character of the lossy text came from code page 932 or is "?".
    fuzz::Require(MgUtf8ToCp932(lossy).has_value());

    // Text that converts to code page 932 reads back (not always to the
    // same characters: a few, like U+00A2, map to their full-width forms).
    if (const auto cp932 = MgUtf8ToCp932(in)) fuzz::Require(MgCp932ToUtf8(*cp932).has_value());

    for (size_t maxBytes = 0; maxBytes <= 24 && maxBytes <= in.size() + 1; ++maxBytes) {
        const std::string_view prefix = MgCp932Prefix(in, maxBytes);
        fuzz::Require(prefix.size() <= maxBytes && in.substr(0, prefix.size()) == prefix);
        if (utf8) fuzz::Require(MgCp932ToUtf8(prefix).has_value());
    }
    return 0;
}
